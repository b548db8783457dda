/*
 * Builds the bust page: a column with one row of tools above empty space, its buttons kept in
 * public pointers so that code outside the page can place or connect them.
 */
#include "bust/bust_panel.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/object_names.h"

namespace talven {

BustTabPanel::BustTabPanel(QWidget* parent) : plat::LazyPage(parent) {
  setObjectName(QStringLiteral("sTabSheet_buste"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  auto* tools = new QHBoxLayout;
  sSpeedButton58005 =
      plat::namedButton(this, "sSpeedButton58005", "Afficher ou cacher le masque du dessin à reproduire", false);
  tools->addWidget(sSpeedButton58005);
  // The window shows it on its top bar, with the other bust commands.
  sSpeedButtonefface_buste =
      plat::namedButton(this, "sSpeedButtonefface_buste", "Voir buste", "Afficher ou masquer le buste d'habillage", false);
  // The stretch here and the one ending the column absorb spare space, which holds the button at
  // the left and the row at the top.
  tools->addStretch(1);
  column->addLayout(tools);
  column->addStretch(1);
}

}  // namespace talven

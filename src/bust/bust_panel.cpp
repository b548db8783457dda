#include "bust/bust_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/object_names.h"

namespace talven {

BustPanel::BustPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sTabSheet_buste"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Bustes personnels")), row, 0);
  sLabel80 = named(new QLabel(QStringLiteral("0"), this), "sLabel80");
  grid->addWidget(sLabel80, row++, 1);
  sComboBox_liste_memo = named(new QComboBox(this), "sComboBox_liste_memo");
  grid->addWidget(sComboBox_liste_memo, row++, 0, 1, 2);

  auto* tools = new QHBoxLayout;
  for (QToolButton* b :
       {sSpeedButton26 = plat::namedButton(this, "sSpeedButton26", "Suppression de la dernière modification", true),
        sSpeedButton58005 = plat::namedButton(this, "sSpeedButton58005",
                                              "Afficher ou cacher le masque du dessin à reproduire", false),
        sSpeedButtonefface_buste = plat::namedButton(this, "sSpeedButtonefface_buste",
                                                     "Afficher ou masquer le buste d'habillage", false)})
    tools->addWidget(b);
  tools->addStretch(1);
  grid->addLayout(tools, row++, 0, 1, 2);
  grid->setRowStretch(row, 1);
}

}  // namespace talven

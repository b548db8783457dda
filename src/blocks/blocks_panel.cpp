#include "blocks/blocks_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "editing/retouch_memos_panel.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

BaseBlocksPanel::BaseBlocksPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel40"));
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);
  col->addWidget(new QLabel(QStringLiteral("12 Talvens de base"), this));
  auto* create = new QHBoxLayout;
  sSpeedButton85_cre_bras_profil = plat::namedButton(this, "sSpeedButton85_cre_bras_profil",
                                                     "Création du tracé de base de la manche du buste", false);
  sSpeedButton85_cre_bras_profil->setText(QStringLiteral("Manche"));
  sSpeedButton85_cre_vur_derriere =
      plat::namedButton(this, "sSpeedButton85_cre_vur_derriere", "Création du tracé de base de derrière", false);
  sSpeedButton85_cre_vur_derriere->setText(QStringLiteral("Dos"));
  for (QToolButton* b : {sSpeedButton85_cre_bras_profil, sSpeedButton85_cre_vur_derriere}) {
    b->setCheckable(true);
    create->addWidget(b);
  }
  sSpeedButton88_affiche_profille = plat::namedButton(this, "sSpeedButton88_affiche_profille", "Moulage",
                                                      "Modification du moulage sur vue de profile", false);
  create->addWidget(sSpeedButton88_affiche_profille);
  create->addStretch(1);
  Label196 = new QLabel(QStringLiteral("FACE"), this);
  Label196->setObjectName(QStringLiteral("Label196"));
  create->addWidget(Label196);
  col->addLayout(create);

  memos = new RetouchMemosPanel(this);
  sListBox3 = memos->sListBox3;
  Label233 = memos->Label233;
  sUpDown12 = memos->sUpDown12;
  col->addWidget(memos);
  col->addStretch(1);
}

}  // namespace talven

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
  column_ = col;
  col->setContentsMargins(2, 2, 2, 2);
  sLabel81 = named(new QLabel(QStringLiteral("12 Talvens de base"), this), "sLabel81");
  col->addWidget(sLabel81);
  auto* type = new QHBoxLayout;
  type->addWidget(new QLabel(QStringLiteral("Type :"), this));
  Label310 = named(new QLabel(this), "Label310");
  type->addWidget(Label310, 1);
  col->addLayout(type);
  pickerRow_ = col->count();
  // The view and moulding buttons and the view's name, three to a row so that
  // each caption has the room the side bar gives.
  auto* create = new QGridLayout;
  create->setHorizontalSpacing(3);
  create->setVerticalSpacing(2);
  int cell = 0;
  auto add = [&](QWidget* w) {
    create->addWidget(w, cell / 3, cell % 3);
    ++cell;
  };
  sSpeedButton84_cre_bust_face =
      plat::namedButton(this, "sSpeedButton84_cre_bust_face", "Création du tracé de base de face", false);
  sSpeedButton84_cre_bust_face->setText(QStringLiteral("Face"));
  sSpeedButton84_cre_bust_face->setCheckable(true);
  add(sSpeedButton84_cre_bust_face);
  sSpeedButton85_cre_bras_profil = plat::namedButton(this, "sSpeedButton85_cre_bras_profil",
                                                     "Création du tracé de base de la manche du buste", false);
  sSpeedButton85_cre_bras_profil->setText(QStringLiteral("Manche"));
  sSpeedButton85_cre_vur_derriere =
      plat::namedButton(this, "sSpeedButton85_cre_vur_derriere", "Création du tracé de base de derrière", false);
  sSpeedButton85_cre_vur_derriere->setText(QStringLiteral("Dos"));
  for (QToolButton* b : {sSpeedButton85_cre_bras_profil, sSpeedButton85_cre_vur_derriere}) {
    b->setCheckable(true);
    add(b);
  }
  sSpeedButton88_affiche_profille = plat::namedButton(this, "sSpeedButton88_affiche_profille", "Moulage",
                                                      "Modification du moulage sur vue de profile", false);
  add(sSpeedButton88_affiche_profille);
  sSpeedButton82_moulage = plat::namedButton(
      this, "sSpeedButton82_moulage", "Développer la partie du talven en cours ( moulage sur le buste )", false);
  sSpeedButton82_moulage->setText(QStringLiteral("Mouler"));
  add(sSpeedButton82_moulage);
  sSpeedButton93_retour_tracer = plat::namedButton(this, "sSpeedButton93_retour_tracer", "Retour",
                                                   "Retour tracé avant moulage", false);
  add(sSpeedButton93_retour_tracer);
  sSpeedButton43_retouche = plat::namedButton(this, "sSpeedButton43_retouche", "Retouche",
                                              "Modifier les mesures et proportions de la pisèce de talven en cours",
                                              false);
  add(sSpeedButton43_retouche);
  SpeedButton25 = plat::namedButton(this, "SpeedButton25", "Revenir à la liste des tracés de base pour modification",
                                    true);
  SpeedButton25->setText(QStringLiteral("Liste"));
  add(SpeedButton25);
  Label196 = new QLabel(QStringLiteral("FACE"), this);
  Label196->setObjectName(QStringLiteral("Label196"));
  add(Label196);
  create->setColumnStretch(3, 1);
  col->addLayout(create);

  // "Mesure et Aisance" over its buttons: the measure panel in measure mode
  // or in ease mode, usable once the base trace is validated.
  col->addWidget(new QLabel(QStringLiteral("Mesure et Aisance"), this));
  auto* measures = new QHBoxLayout;
  sSpeedButton91 = plat::namedButton(this, "sSpeedButton91", "Mesures",
                                     "Modification d'une ou plusieurs mesures du tracé de base", false);
  sSpeedButton83_correction_point = plat::namedButton(this, "sSpeedButton83_correction_point", "Aisance",
                                                      "Aisance sure les mesures du tracé de base", false);
  measures->addWidget(sSpeedButton91);
  measures->addWidget(sSpeedButton83_correction_point);
  measures->addStretch(1);
  col->addLayout(measures);

  memos = new RetouchMemosPanel(this);
  sListBox3 = memos->sListBox3;
  Label233 = memos->Label233;
  sUpDown12 = memos->sUpDown12;
  col->addWidget(memos);
  col->addStretch(1);
}

void BaseBlocksPanel::placeGarmentPicker(QWidget* picker) {
  picker->setMinimumHeight(picker->height());
  column_->insertWidget(pickerRow_, picker);
}

}  // namespace talven

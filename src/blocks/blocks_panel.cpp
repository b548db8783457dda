#include "blocks/blocks_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "editing/retouch_memos_panel.h"
#include "platform/colors.h"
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
  sLabel92 = named(new QLabel(QStringLiteral("Type :"), this), "sLabel92");
  type->addWidget(sLabel92);
  Label310 = named(new QLabel(this), "Label310");
  type->addWidget(Label310, 1);
  // The hint that points at the list while no type is chosen: a small
  // arrow of our own, drawn once, hidden until the builders show it.
  Image70 = named(new plat::ImageView(this), "Image70");
  Image70->setImageSize(24, 16);
  plat::Canvas& arrow = Image70->canvas();
  arrow.clear(plat::clWhite);
  arrow.pen().color = plat::clFuchsia;
  arrow.brush().color = plat::clFuchsia;
  for (int x = 0; x < 12; ++x) {
    arrow.moveTo(x, 8 - x * 2 / 3);
    arrow.lineTo(x, 9 + x * 2 / 3);
  }
  arrow.fillRect(12, 6, 23, 10);
  Image70->hide();
  type->addWidget(Image70);
  col->addLayout(type);
  pickerRow_ = col->count();
  // The view and moulding buttons, three to a row under their headings so
  // that each caption has the room the side bar gives.
  auto threeToARow = [](QGridLayout* grid) {
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    return [grid, cell = 0](QWidget* w) mutable {
      grid->addWidget(w, cell / 3, cell % 3);
      ++cell;
    };
  };
  // The creation of the base pattern of each side of the bust.
  sLabel83 = named(new QLabel(QStringLiteral("Buste"), this), "sLabel83");
  col->addWidget(sLabel83);
  auto* create = new QGridLayout;
  auto addCreate = threeToARow(create);
  sSpeedButton84_cre_bust_face =
      plat::namedButton(this, "sSpeedButton84_cre_bust_face",
                        "Création du talven de base du buste (Face) partie haute", false);
  sSpeedButton84_cre_bust_face->setText(QStringLiteral("Face"));
  addCreate(sSpeedButton84_cre_bust_face);
  sSpeedButton85_cre_bras_profil = plat::namedButton(this, "sSpeedButton85_cre_bras_profil",
                                                     "Création du talven de base  de la manche du buste.", false);
  sSpeedButton85_cre_bras_profil->setText(QStringLiteral("Manche"));
  sSpeedButton85_cre_vur_derriere =
      plat::namedButton(this, "sSpeedButton85_cre_vur_derriere",
                        "Création du talven de base du buste (Derrière) partie haute", false);
  sSpeedButton85_cre_vur_derriere->setText(QStringLiteral("Dos"));
  addCreate(sSpeedButton85_cre_bras_profil);
  addCreate(sSpeedButton85_cre_vur_derriere);
  // The view being created shows its button pressed, one at a time: pressing
  // one releases the others, and a click on the pressed one keeps it down.
  auto* creation = new QButtonGroup(this);
  for (QToolButton* b :
       {sSpeedButton84_cre_bust_face, sSpeedButton85_cre_bras_profil, sSpeedButton85_cre_vur_derriere}) {
    b->setCheckable(true);
    creation->addButton(b);
  }
  SpeedButton25 = plat::namedButton(this, "SpeedButton25", "Revenir à la liste des tracés de base pour modification",
                                    true);
  SpeedButton25->setText(QStringLiteral("Liste"));
  addCreate(SpeedButton25);
  Label196 = new QLabel(QStringLiteral("FACE"), this);
  Label196->setObjectName(QStringLiteral("Label196"));
  addCreate(Label196);
  create->setColumnStretch(3, 1);
  col->addLayout(create);

  // The moulding of the block on the bust and the retouch of its measures.
  sLabel122 = named(new QLabel(QStringLiteral("Moulage"), this), "sLabel122");
  col->addWidget(sLabel122);
  auto* moulding = new QGridLayout;
  auto addMoulding = threeToARow(moulding);
  sSpeedButton88_affiche_profille = plat::namedButton(this, "sSpeedButton88_affiche_profille", "Moulage",
                                                      "Modification du moulage sur vue de profile", false);
  addMoulding(sSpeedButton88_affiche_profille);
  sSpeedButton82_moulage = plat::namedButton(
      this, "sSpeedButton82_moulage", "Développer la partie du talven en cours ( moulage sur le buste )", false);
  sSpeedButton82_moulage->setText(QStringLiteral("Mouler"));
  addMoulding(sSpeedButton82_moulage);
  sSpeedButton93_retour_tracer = plat::namedButton(this, "sSpeedButton93_retour_tracer", "Retour",
                                                   "Retour tracé avant moulage", false);
  addMoulding(sSpeedButton93_retour_tracer);
  sSpeedButton43_retouche = plat::namedButton(this, "sSpeedButton43_retouche", "Retouche",
                                              "Modifier les mesures et proportions de la pisèce de talven en cours",
                                              false);
  addMoulding(sSpeedButton43_retouche);
  // Recomputes the moulding distances; disabled in the design and never
  // enabled by the panel, it runs when the commands that need it call it.
  SpeedButton27_reconstruit =
      plat::namedButton(this, "SpeedButton27_reconstruit", "Recalcul", "Recalculer les distances du moulage", false);
  addMoulding(SpeedButton27_reconstruit);
  moulding->setColumnStretch(3, 1);
  col->addLayout(moulding);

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

  sLabel82 = named(new QLabel(QString::fromUtf8("Mémoire"), this), "sLabel82");
  col->addWidget(sLabel82);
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

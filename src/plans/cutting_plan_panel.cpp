/*
 * Builds every control of the cutting-plan page in one constructor, stacked row by row in a single
 * column, each under an object name equal to its member's name. No signal is connected here and no
 * plan data is read, so the counts and button states are starting values that outside code changes
 * through the public pointers. An empty layout near the bottom is kept back in borrowed_ for
 * controls that are moved in later.
 */
#include "plans/cutting_plan_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/object_names.h"

namespace talven {

namespace {

// Reads the bytes as UTF-8 because captions such as "Derrière" and "Pièces" carry accents. The
// parent owns the label, so the returned pointer must not be deleted by the caller.
QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  return named(new QLabel(QString::fromUtf8(text), parent), name);
}

}  // namespace

CuttingPlanPanel::CuttingPlanPanel(QWidget* parent) : plat::LazyPage(parent) {
  setObjectName(QStringLiteral("sTabSheet8"));
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);
  sLabel23 = Caption(this, "sLabel23", "Plan de coupe");
  col->addWidget(sLabel23);

  // The two captions sit in column 0 and the counts in column 1 from row 2 on, which leaves the
  // cells beside the captions empty.
  auto* grid = new QGridLayout;
  sLabel22 = Caption(this, "sLabel22", "Vue :");
  sLabel26 = Caption(this, "sLabel26", "Plans de coupe");
  grid->addWidget(sLabel22, 0, 0);
  grid->addWidget(sLabel26, 1, 0);
  Label227 = Caption(this, "Label227", "sur 9 vue de (Face)");
  Label229 = Caption(this, "Label229", "sur 9 vue de( Derrière)");
  Label230 = Caption(this, "Label230", "sur 9 vue de (Profile)");
  grid->addWidget(Label227, 2, 1);
  grid->addWidget(Label229, 3, 1);
  grid->addWidget(Label230, 4, 1);
  col->addLayout(grid);

  auto* store = new QHBoxLayout;
  sButton5_ajouter = named(new QPushButton(QStringLiteral("M"), this), "sButton5_ajouter");
  sButton5_ajouter->setToolTip(QStringLiteral(
      "Ajout le plan de coupe en cours à la liste des 10 plans de coupe maximum par projet"));
  // Stays disabled after construction; adding a plan has to be enabled from outside.
  sButton5_ajouter->setEnabled(false);
  sButton5_new = named(new QPushButton(QStringLiteral("NEW"), this), "sButton5_new");
  sButton5_new->setToolTip(QStringLiteral("Créer un nouveau plan de coupe"));
  sSpeedButton31_supprimer =
      plat::namedButton(this, "sSpeedButton31_supprimer", "Supprimer la mesure en cours", false);
  // The casts give the braced list one element type: QPushButton* and QToolButton* differ, so the
  // loop could not deduce it. The later list of tool buttons needs none.
  for (QWidget* w : {static_cast<QWidget*>(sButton5_ajouter), static_cast<QWidget*>(sButton5_new),
                     static_cast<QWidget*>(sSpeedButton31_supprimer)})
    store->addWidget(w);
  store->addStretch(1);
  col->addLayout(store);

  // The history of the plans: the heading, placed by hand in its strip so
  // that the languages can set its left position, and the complete save of
  // the plans and their sizes.
  auto* history = new QWidget(this);
  // The strip has no layout, so its label gives it no height; the fixed one keeps the row from
  // collapsing in the column.
  history->setFixedHeight(18);
  sLabel128 = Caption(history, "sLabel128", "Historique plan de coupe");
  sLabel128->move(60, 1);
  col->addWidget(history);
  auto* saves = new QHBoxLayout;
  sSpeedButton058 = plat::namedButton(this, "sSpeedButton058", "Sauve",
                                      "Sauvegarde complet des plans de coupe et des tailles déjà créées", true);
  saves->addWidget(sSpeedButton058);
  saves->addStretch(1);
  col->addLayout(saves);

  auto* page = new QHBoxLayout;
  sSpeedButton47 = plat::namedButton(this, "sSpeedButton47", "Affichage du talven complet avant isolation", true);
  SpeedButton21_raff = plat::namedButton(
      this, "SpeedButton21_raff", "Mise à jour des modifications faites sur le fichier mesure en cours", true);
  sSpeedButton27_dimension = plat::namedButton(
      this, "sSpeedButton27_dimension",
      "Affichage de toutes les longueurs du plan de coupe en cours de visualisation", true);
  // Naming the lines of the plan, once a plan is chosen.
  sSpeedButton460010 = plat::namedButton(this, "sSpeedButton460010", "Nommer",
                                         "Parcourrir et Nommer une ou plusieurs mesures du tracé", false);
  for (QWidget* w : {sSpeedButton47, SpeedButton21_raff, sSpeedButton27_dimension, sSpeedButton460010})
    page->addWidget(w);
  page->addStretch(1);
  col->addLayout(page);

  auto* sizes = new QGridLayout;
  // The addresses of the members let the loop fill them. The five arrays must stay in step: i = 1
  // creates Label321 with "0" in column 0 and Label322 beside it in column 1, both on row 1.
  QLabel** counts[] = {&Label319, &Label321, &Label323};
  QLabel** captions[] = {&Label320, &Label322, &Label324};
  const char* countNames[] = {"Label319", "Label321", "Label323"};
  const char* captionNames[] = {"Label320", "Label322", "Label324"};
  const char* captionTexts[] = {"Taille (s)", "Taille (s))", "Taille (s)"};
  for (int i = 0; i < 3; ++i) {
    *counts[i] = Caption(this, countNames[i], "0");
    *captions[i] = Caption(this, captionNames[i], captionTexts[i]);
    sizes->addWidget(*counts[i], i, 0);
    sizes->addWidget(*captions[i], i, 1);
  }
  col->addLayout(sizes);
  sCheckBox18 = named(new QCheckBox(QStringLiteral("Message si tracé de plan de coupe sur vue non développé"), this),
                      "sCheckBox18");
  sCheckBox18->setChecked(true);
  col->addWidget(sCheckBox18);

  sLabel24 = Caption(this, "sLabel24", "Isolation");
  col->addWidget(sLabel24);
  sLabel73 = Caption(this, "sLabel73", "Pièces");
  col->addWidget(sLabel73);
  // Placed before the final stretch, so whatever is added later appears directly under "Pièces".
  // The column owns this layout; borrowed_ only points to it.
  borrowed_ = new QVBoxLayout;
  col->addLayout(borrowed_);
  col->addStretch(1);
}

}  // namespace talven

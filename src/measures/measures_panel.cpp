#include "measures/measures_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "measures/measure_table_panel.h"
#include "platform/object_names.h"

namespace talven {

MeasuresPanel::MeasuresPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sTabSheet5"));
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);

  table = new MeasureTablePanel(this);
  col->addWidget(table, 1);

  auto* grid = new QGridLayout;
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Mesure")), row, 0);
  sComboBox8 = named(new QComboBox(this), "sComboBox8");
  grid->addWidget(sComboBox8, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Vue")), row, 0);
  sComboBox15 = named(new QComboBox(this), "sComboBox15");
  sComboBox15->addItems({QStringLiteral("Face"), QStringLiteral("Derrière"), QStringLiteral("Profile")});
  grid->addWidget(sComboBox15, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Plan")), row, 0);
  sComboBox14 = named(new QComboBox(this), "sComboBox14");
  grid->addWidget(sComboBox14, row++, 1);
  sComboBox3 = named(new QComboBox(this), "sComboBox3");
  grid->addWidget(sComboBox3, row++, 1);
  sComboBox1 = named(new QComboBox(this), "sComboBox1");
  grid->addWidget(sComboBox1, row++, 1);
  col->addLayout(grid);

  CheckListBox6 = named(new QListWidget(this), "CheckListBox6");
  CheckListBox6->setMaximumHeight(90);
  col->addWidget(CheckListBox6);
  auto* counts = new QHBoxLayout;
  sLabel31 = named(new QLabel(QStringLiteral("0"), this), "sLabel31");
  Label228 = named(new QLabel(QStringLiteral("0"), this), "Label228");
  Label231 = named(new QLabel(QStringLiteral("0"), this), "Label231");
  Label232 = named(new QLabel(QStringLiteral("0"), this), "Label232");
  Label93 = named(new QLabel(QStringLiteral("0"), this), "Label93");
  for (QLabel* l : {sLabel31, Label228, Label231, Label232, Label93}) counts->addWidget(l);
  col->addLayout(counts);

  auto* tools = new QHBoxLayout;
  for (QToolButton* b :
       {sSpeedButton52 = plat::namedButton(this, "sSpeedButton52", "Sélection du contour pas à pas", false),
        sSpeedButton50 = plat::namedButton(this, "sSpeedButton50", "Sélection précédente (N-1)", false),
        sSpeedButton57 = plat::namedButton(this, "sSpeedButton57", "Isoler la pièce", false),
        sSpeedButton53 = plat::namedButton(this, "sSpeedButton53", "Reprise du contour avant isolation", false),
        sSpeedButton10 = plat::namedButton(this, "sSpeedButton10", "Rappel la dernière isolation effectuée", false),
        sSpeedButton463 =
            plat::namedButton(this, "sSpeedButton463", "Modification proportionnelle des mesures", false),
        SpeedButton14 =
            plat::namedButton(this, "SpeedButton14", "Rappel du plan de coupe existant sur ce projet", false),
        SpeedButton12 = plat::namedButton(this, "SpeedButton12", "Archivage du plan de coupe", false),
        SpeedButton15 = plat::namedButton(this, "SpeedButton15", "Archivage du plan de coupe", false),
        sSpeedButton66 = plat::namedButton(this, "sSpeedButton66", "Accès aux tailles et à leur historiques", false),
        sSpeedButton700 =
            plat::namedButton(this, "sSpeedButton700", "Retour à la pièce de talven (Taille de Base)", true)})
    tools->addWidget(b);
  tools->addStretch(1);
  col->addLayout(tools);
}

}  // namespace talven

// The measurement page (measurement files, created sizes, cutting-plan
// choices and their buttons) and the bust page of the main window.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "main/form1.h"
#include "platform/object_names.h"

namespace talven {

namespace {

// Builds two pages of the main window from code, the measurement page and the bust page. Both
// build methods take a bare page, give it a layout and end with a row of tool buttons. Those rows
// are tables of ButtonDesign that addButtons turns into widgets, so a new button needs only a new
// table line. Some widgets are also kept in TForm1 members; the others can be found only by their
// object name, so changing a name breaks any lookup by it.
struct ButtonDesign {
  const char* name;
  const char* hint;
  // The state at start only: a button listed with false takes no click until a later setEnabled
  // turns it on.
  bool enabled;
};

// Buttons appear in table order. The parent widget owns them and the layout only places them; no
// click is connected here.
void addButtons(QWidget* parent, QLayout* layout, std::initializer_list<ButtonDesign> buttons) {
  for (const ButtonDesign& b : buttons) {
    auto* button = named(new QToolButton(parent), b.name);
    // The hints are UTF-8 bytes: the "é" of "Sélection" takes two of them, and a Latin-1 reading
    // would show two wrong characters.
    button->setToolTip(QString::fromUtf8(b.hint));
    button->setEnabled(b.enabled);
    layout->addWidget(button);
  }
}
}  // namespace

// Meant to run once for a page: Qt does not install a second layout on a widget that already has
// one.
void TForm1::buildMeasuresPanel(QWidget* page) {
  auto* col = new QVBoxLayout(page);
  col->setContentsMargins(2, 2, 2, 2);

  ListView1 = named(new QTreeWidget(page), "ListView1");
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({QStringLiteral("NR"), QStringLiteral("Number"), QStringLiteral("File name")});
  ListView1->setRootIsDecorated(false);
  // The only stretch in the column, so spare height goes to this table, while CheckListBox6 below
  // is capped at 90 pixels.
  col->addWidget(ListView1, 1);

  auto* grid = new QGridLayout;
  // A label takes row and its box takes row++, so both share a line: "Mesure" is row 0, "Vue" 1
  // and "Plan" 2. The last two boxes fill rows 3 and 4 without a label.
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Mesure")), row, 0);
  grid->addWidget(named(new QComboBox(page), "sComboBox8"), row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Vue")), row, 0);
  auto* views = named(new QComboBox(page), "sComboBox15");
  views->addItems({QStringLiteral("Face"), QStringLiteral("Derrière"), QStringLiteral("Profile")});
  grid->addWidget(views, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Plan")), row, 0);
  grid->addWidget(named(new QComboBox(page), "sComboBox14"), row++, 1);
  grid->addWidget(named(new QComboBox(page), "sComboBox3"), row++, 1);
  grid->addWidget(named(new QComboBox(page), "sComboBox1"), row++, 1);
  // The labels above were made without a parent; joining the grid to the page's layout gives them
  // the page as parent, which then deletes them.
  col->addLayout(grid);

  CheckListBox6 = named(new QListWidget(page), "CheckListBox6");
  CheckListBox6->setMaximumHeight(90);
  col->addWidget(CheckListBox6);
  auto* counts = new QHBoxLayout;
  sLabel31 = named(new QLabel(QStringLiteral("0"), page), "sLabel31");
  Label228 = named(new QLabel(QStringLiteral("0"), page), "Label228");
  Label231 = named(new QLabel(QStringLiteral("0"), page), "Label231");
  Label232 = named(new QLabel(QStringLiteral("0"), page), "Label232");
  Label93 = named(new QLabel(QStringLiteral("0"), page), "Label93");
  for (QLabel* l : {sLabel31, Label228, Label231, Label232, Label93}) counts->addWidget(l);
  col->addLayout(counts);

  auto* tools = new QHBoxLayout;
  addButtons(page, tools,
             {{"sSpeedButton52", "Sélection du contour pas à pas", false},
              {"sSpeedButton50", "Sélection précédente (N-1)", false},
              {"sSpeedButton57", "Isoler la pièce", false},
              {"sSpeedButton53", "Reprise du contour avant isolation", false},
              {"sSpeedButton10", "Rappel la dernière isolation effectuée", false},
              {"sSpeedButton463", "Modification proportionnelle des mesures", false},
              {"SpeedButton14", "Rappel du plan de coupe existant sur ce projet", false},
              {"SpeedButton12", "Archivage du plan de coupe", false},
              {"SpeedButton15", "Archivage du plan de coupe", false},
              {"sSpeedButton66", "Accès aux tailles et à leur historiques", false},
              {"sSpeedButton700", "Retour à la pièce de talven (Taille de Base)", true},
              {"sSpeedButton36", "Enregistrer le fichier de mesure en cours", true}});
  tools->addStretch(1);
  col->addLayout(tools);
}

void TForm1::buildBustPanel(QWidget* page) {
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(2, 2, 2, 2);
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Bustes personnels")), row, 0);
  sLabel80 = named(new QLabel(QStringLiteral("0"), page), "sLabel80");
  grid->addWidget(sLabel80, row++, 1);
  sComboBox_liste_memo = named(new QComboBox(page), "sComboBox_liste_memo");
  grid->addWidget(sComboBox_liste_memo, row++, 0, 1, 2);

  auto* tools = new QHBoxLayout;
  addButtons(page, tools,
             {{"sSpeedButton26", "Suppression de la dernière modification", true},
              {"sSpeedButton58005", "Afficher ou cacher le masque du dessin à reproduire", false},
              {"sSpeedButtonefface_buste", "Afficher ou masquer le buste d'habillage", false}});
  tools->addStretch(1);
  grid->addLayout(tools, row++, 0, 1, 2);
  // By now row is 3, an empty row below the counter, the chooser and the buttons. It takes all
  // spare height and keeps those three at the top.
  grid->setRowStretch(row, 1);
}

}  // namespace talven

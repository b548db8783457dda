// The settings controls of the drawing page and the default-settings record
// that stores their choices from one run to the next.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/object_names.h"
#include "program/program_state.h"
#include "main/preferences.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/records.h"
#include "projects/collections_panel.h"
#include "projects/new_project_panel.h"

namespace talven {

namespace {

QComboBox* sizeCombo(QWidget* parent, const char* name) {
  auto* c = named(new QComboBox(parent), name);
  for (int size = 34; size <= 52; size += 2) c->addItem(QString::number(size));
  return c;
}

// Selects `index` when the list has it; otherwise the selection stays.
void selectIfValid(QComboBox* combo, int index) {
  if (plat::inRange(index, combo->count())) combo->setCurrentIndex(index);
}
}  // namespace

void TForm1::buildSettingsPanel(QWidget* page) {
  // The project choices live on the new-project tab; the window keeps its
  // pointers to them.
  newProject_ = new NewProjectPanel;
  sComboBox2 = newProject_->sComboBox2;
  ComboBox8 = newProject_->ComboBox8;
  CheckBox17 = newProject_->CheckBox17;
  RadioButton3 = newProject_->RadioButton3;
  RadioButton7 = newProject_->RadioButton7;

  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);
  int row = 0;

  grid->addWidget(new QLabel(QStringLiteral("Taille par défaut")), row, 0);
  sComboBox_taille = sizeCombo(page, "sComboBox_taille");
  sComboBox_taille->setCurrentIndex(1);  // "36"
  grid->addWidget(sComboBox_taille, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Pixels / cm")), row, 0);
  sComboBox_pixel_cm = named(new QComboBox(page), "sComboBox_pixel_cm");
  for (int v = 60; v <= 90; v += 2) sComboBox_pixel_cm->addItem(QString::number(v));
  sComboBox_pixel_cm->addItem(QString());
  sComboBox_pixel_cm->setCurrentIndex(9);  // "78"
  grid->addWidget(sComboBox_pixel_cm, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Format")), row, 0);
  sComboBox4 = named(new QComboBox(page), "sComboBox4");
  sComboBox4->addItems({QStringLiteral("Feuille A4"), QStringLiteral("Feuille A3")});
  grid->addWidget(sComboBox4, row++, 1);

  sCheckBox9 = named(new QCheckBox(QStringLiteral("Correction horizontale et verticale +/- 20 Pixels"), page),
                     "sCheckBox9");
  sCheckBox9->setChecked(true);  // straightening is on until the settings say otherwise
  grid->addWidget(sCheckBox9, row++, 0, 1, 2);
  // "Zoom écart de taille": the share of the differences a created size gets.
  grid->addWidget(new QLabel(QStringLiteral("Zoom écart de taille")), row, 0);
  sComboBox18 = named(new QComboBox(page), "sComboBox18");
  sComboBox18->addItems({QStringLiteral("1"), QStringLiteral("0.5"), QString()});
  sComboBox18->setCurrentIndex(0);
  grid->addWidget(sComboBox18, row++, 1);

  // Each group of radio buttons sits in a box of its own.
  auto* baseGroup = named(new QWidget(page), "GroupBox_base");
  auto* baseLay = new QVBoxLayout(baseGroup);
  RadioButton1 = named(new QRadioButton(QStringLiteral("Projet avec accès tracé de base"), baseGroup), "RadioButton1");
  RadioButton2 = named(new QRadioButton(QStringLiteral("Projet sans accès tracé de base"), baseGroup), "RadioButton2");
  baseLay->addWidget(RadioButton1);
  baseLay->addWidget(RadioButton2);
  grid->addWidget(baseGroup, row++, 0, 1, 2);

  auto* traceGroup = named(new QWidget(page), "GroupBox_tracer");
  auto* traceLay = new QVBoxLayout(traceGroup);
  sRadioButton30_avec_tracer_base =
      named(new QRadioButton(QStringLiteral("Avec tracé de base"), traceGroup), "sRadioButton30_avec_tracer_base");
  sRadioButton31_sans_tracer =
      named(new QRadioButton(QStringLiteral("Sans tracé de base"), traceGroup), "sRadioButton31_sans_tracer");
  traceLay->addWidget(sRadioButton30_avec_tracer_base);
  traceLay->addWidget(sRadioButton31_sans_tracer);
  grid->addWidget(traceGroup, row++, 0, 1, 2);

  grid->addWidget(new QLabel(QStringLiteral("Trait")), row, 0);
  sComboBox20 = named(new QComboBox(page), "sComboBox20");
  sComboBox20->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()});
  sComboBox20->setCurrentIndex(1);
  grid->addWidget(sComboBox20, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Trait buste")), row, 0);
  sComboBox19 = named(new QComboBox(page), "sComboBox19");
  sComboBox19->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()});
  sComboBox19->setCurrentIndex(1);
  grid->addWidget(sComboBox19, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Couleur tracé Buste")), row, 0);
  sColorBox2_buste = named(new plat::ColorCombo(page), "sColorBox2_buste");
  sColorBox2_buste->addStandardColors();
  sColorBox2_buste->setSelectedColor(plat::clBlack);
  grid->addWidget(sColorBox2_buste, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Type de tracé")), row, 0);
  sComboBox17_filtre = named(new QComboBox(page), "sComboBox17_filtre");
  sComboBox17_filtre->addItems({QStringLiteral("Chemisier cintré"), QStringLiteral("Robe courte"),
                                QStringLiteral("Jupe courte"), QStringLiteral("Manteau court"),
                                QStringLiteral("Pantalon long"), QStringLiteral("T-shirts cintré"),
                                QStringLiteral("Chemisier droit"), QStringLiteral("Pantalon court (Short)"),
                                QStringLiteral("Manteau long"), QStringLiteral("T-shirts droit"),
                                QStringLiteral("Robe longue"), QStringLiteral("Robe cintrée"),
                                QStringLiteral("Tracé à plat (sans buste)"), QStringLiteral("Tous les types de tracé")});
  grid->addWidget(sComboBox17_filtre, row++, 1);

  // The line-catch zone: item i catches a line within 30 x (i + 1) pixels.
  grid->addWidget(new QLabel(QStringLiteral("Zone de détection")), row, 0);
  sListBox2 = named(new QListWidget(page), "sListBox2");
  sListBox2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
  sListBox2->setMaximumHeight(60);
  grid->addWidget(sListBox2, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Feuilles")), row, 0);
  sLabel20 = named(new QLabel(QStringLiteral("0"), page), "sLabel20");
  grid->addWidget(sLabel20, row++, 1);
  grid->setRowStretch(row, 1);
}

void TForm1::LoadFormatSettings() {
  ReadFormatSettingsRecord();
  const TFormatSettings& s = FormatSettings;
  if (s.UseStoredFormat == 1) {
    CheckBox17->setChecked(true);
    selectIfValid(sComboBox2, s.SizeIndex);
    selectIfValid(sComboBox_taille, s.SizeIndex);
    selectIfValid(sComboBox_pixel_cm, s.PixelsPerCmChoice);
    selectIfValid(ComboBox8, s.DpiChoice);
    selectIfValid(sComboBox4, s.SheetChoice);
    sCheckBox9->setChecked(s.StraightenFlag == 1);
    StraightenLines = s.StraightenFlag;
    if (s.BaseTracingFlag == 1) RadioButton1->setChecked(true);
    else RadioButton2->setChecked(true);
  } else {
    CheckBox17->setChecked(true);
    RadioButton3->setChecked(true);
  }
  selectIfValid(sComboBox2, s.SizeIndex);
  selectIfValid(sComboBox_taille, s.SizeIndex);
  FormatSettings.PixelsPerCmChoice = sComboBox_pixel_cm->currentIndex();
  selectIfValid(ComboBox8, s.DpiChoice);
  selectIfValid(sComboBox4, s.SheetChoice);
}

bool TForm1::SaveFormatSettings() {
  TFormatSettings& s = FormatSettings;
  // The collection stored is always the one whose name is stored with it.
  QListWidget* list = collections_->ListBox3;
  const QComboBox* years = collections_->ComboBox7;
  if (list->currentRow() < 0 && list->count() > 0) list->setCurrentRow(0);
  s.CollectionIndex = list->currentRow();
  bool yearOk = false;
  const int year = years->currentIndex() >= 0 ? years->currentText().toInt(&yearOk) : 0;
  s.WorkYear = yearOk ? year : plat::currentYear();
  plat::putField(s.CollectionName, list->currentItem() ? list->currentItem()->text() : QString());

  s.MenuModeFlag = 0;
  s.Reserved2 = 0;
  s.MenuImagesModeFlag = 0;
  if (ModeMenuImages1->isChecked()) s.MenuImagesModeFlag = 1;
  if (ModeMenu1->isChecked()) s.MenuModeFlag = 1;

  s.UseStoredFormat = CheckBox17->isChecked() ? 1 : 0;
  s.CanvasHeightPx = CanvasHeight;
  s.CanvasWidthPx = CanvasWidth;

  s.SizeIndex = sComboBox_taille->currentIndex();
  s.PixelsPerCmChoice = sComboBox_pixel_cm->currentIndex();
  s.DpiChoice = ComboBox8->currentIndex();
  s.SheetChoice = sComboBox4->currentIndex();
  s.StraightenFlag = sCheckBox9->isChecked() ? 1 : 0;
  s.BaseTracingFlag = RadioButton1->isChecked() ? 1 : 0;
  return WriteFormatSettingsRecord();
}

}  // namespace talven

// The settings panel of the settings tab, the choices of the drawing page,
// and the default-settings record that stores them from one run to the next.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "platform/object_names.h"
#include "program/program_state.h"
#include "main/preferences.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "texts/texts_state.h"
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

// ---- The settings panel ----------------------------------------------------------

namespace {

plat::ColorCombo* colourBox(QWidget* parent, QGridLayout* grid, int& row, const char* name, const char* caption,
                            plat::TColor start) {
  grid->addWidget(new QLabel(QString::fromUtf8(caption), parent), row, 0);
  auto* box = named(new plat::ColorCombo(parent), name);
  // The box asks room for a short colour name, leaving its caption the rest.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(7);
  box->addStandardColors();
  box->setSelectedColor(start);
  grid->addWidget(box, row++, 1);
  return box;
}

QComboBox* widthCombo(QWidget* parent, QGridLayout* grid, int& row, const char* name) {
  auto* box = named(new QComboBox(parent), name);
  box->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()});
  box->setCurrentIndex(1);  // "2"
  auto* line = new QHBoxLayout;
  line->addWidget(new QLabel(QStringLiteral("Trait"), parent));
  line->addWidget(box);
  line->addWidget(new QLabel(QStringLiteral("Pixel"), parent));
  grid->addLayout(line, row++, 1);
  return box;
}

constexpr plat::LocalText kDeviationZoomWarning{
    "Si le zoom d'écart de taille est changé, les tailles supplémentaires déjà créées sur un tracé ne sont pas "
    "modifiés. Supprimer et recréer les tailles ou les écarts doivent être modifiés",
    "If the size deviation zoom is changed, any additional sizes already created on a path are not changed. "
    "Delete and recreate sizes or deviations that need to be changed."};

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel31"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  int row = 0;

  grid->addWidget(new QLabel(QStringLiteral("Taille par défaut")), row, 0);
  sComboBox_taille = sizeCombo(this, "sComboBox_taille");
  sComboBox_taille->setCurrentIndex(1);  // "36"
  grid->addWidget(sComboBox_taille, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Pixels / cm")), row, 0);
  sComboBox_pixel_cm = named(new QComboBox(this), "sComboBox_pixel_cm");
  for (int v = 60; v <= 90; v += 2) sComboBox_pixel_cm->addItem(QString::number(v));
  sComboBox_pixel_cm->addItem(QString());
  sComboBox_pixel_cm->setCurrentIndex(9);  // "78"
  grid->addWidget(sComboBox_pixel_cm, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Format")), row, 0);
  sComboBox4 = named(new QComboBox(this), "sComboBox4");
  sComboBox4->addItems({QStringLiteral("Feuille A4"), QStringLiteral("Feuille A3")});
  grid->addWidget(sComboBox4, row++, 1);

  // The colours, as the window starts: the traces on the menu highlight,
  // the grid on the highlight, the others as "Paramètre par défaut" sets them
  // but the two upper bust fills.
  sColorBox_couleur_base =
      colourBox(this, grid, row, "sColorBox_couleur_base", "Couleur contour tracé de  Base", plat::clMenuHighlight);
  sComboBox20 = widthCombo(this, grid, row, "sComboBox20");
  sColorBox_couleur_taille =
      colourBox(this, grid, row, "sColorBox_couleur_taille", "Couleur contour tracé des Tailles", plat::clSkyBlue);
  sColorBox_couleur_marge =
      colourBox(this, grid, row, "sColorBox_couleur_marge", "Couleur contour tracé des Marges", plat::clScrollBar);
  sColorBox_couleur_grille =
      colourBox(this, grid, row, "sColorBox_couleur_grille", "Couleur de la grille (1, 5, 10 cm)", plat::clHighlight);
  sColorBox_couleur_element =
      colourBox(this, grid, row, "sColorBox_couleur_element", "Couleur tracé élémént", plat::clMenuHighlight);
  sColorBox2_buste = colourBox(this, grid, row, "sColorBox2_buste", "Couleur tracé Buste", plat::cl3DDkShadow);
  sComboBox19 = widthCombo(this, grid, row, "sComboBox19");
  sColorBox4_bras = colourBox(this, grid, row, "sColorBox4_bras", "Couleur de fond des bras", plat::clInactiveCaption);
  sColorBox2_corp_aut = colourBox(this, grid, row, "sColorBox2_corp_aut", "Couleur de fond partie haute",
                                  plat::clGradientActiveCaption);
  sColorBox3_corp_bas =
      colourBox(this, grid, row, "sColorBox3_corp_bas", "Couleur de fond partie basse", plat::clSkyBlue);

  // "Zoom écart de taille": the share of the differences a created size gets.
  grid->addWidget(new QLabel(QStringLiteral("Zoom écart de taille")), row, 0);
  sComboBox18 = named(new QComboBox(this), "sComboBox18");
  sComboBox18->addItems({QStringLiteral("1"), QStringLiteral("0.5"), QString()});
  sComboBox18->setCurrentIndex(0);
  grid->addWidget(sComboBox18, row++, 1);

  sCheckBox25 = named(new QCheckBox(QStringLiteral("Correction liaison"), this), "sCheckBox25");
  sCheckBox25->setToolTip(QStringLiteral("Correction des liaisons après moulage"));
  sCheckBox25->setChecked(true);
  grid->addWidget(sCheckBox25, row++, 0, 1, 2);

  grid->addWidget(new QLabel(QStringLiteral("Type de tracé")), row, 0);
  sComboBox17_filtre = named(new QComboBox(this), "sComboBox17_filtre");
  sComboBox17_filtre->addItems({QStringLiteral("Chemisier cintré"), QStringLiteral("Robe courte"),
                                QStringLiteral("Jupe courte"), QStringLiteral("Manteau court"),
                                QStringLiteral("Pantalon long"), QStringLiteral("T-shirts cintré"),
                                QStringLiteral("Chemisier droit"), QStringLiteral("Pantalon court (Short)"),
                                QStringLiteral("Manteau long"), QStringLiteral("T-shirts droit"),
                                QStringLiteral("Robe longue"), QStringLiteral("Robe cintrée"),
                                QStringLiteral("Tracé à plat (sans buste)"), QStringLiteral("Tous les types de tracé")});
  // Sized for a short type name; the list shows the whole names.
  sComboBox17_filtre->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sComboBox17_filtre->setMinimumContentsLength(10);
  grid->addWidget(sComboBox17_filtre, row++, 1);

  parametre = named(new QPushButton(QStringLiteral("Paramètre par défaut"), this), "parametre");
  grid->addWidget(parametre, row++, 0, 1, 2);

  plat::onClick(parametre, [this] { parametreClick(); });
  for (plat::ColorCombo* box : {sColorBox_couleur_base, sColorBox_couleur_element})
    plat::onComboChange(box, [this] { sColorBox_couleur_baseChange(); });
  plat::onComboChange(sColorBox2_buste, [this] { sColorBox2_busteChange(); });
  for (plat::ColorCombo* box : {sColorBox4_bras, sColorBox2_corp_aut, sColorBox3_corp_bas})
    plat::onComboChange(box, [this] { sColorBox4_brasChange(); });
  plat::onComboChange(sComboBox20, [this] { sComboBox20Change(); });
  plat::onComboChange(sComboBox19, [this] { sComboBox19Change(); });
  plat::onCheckClick(sCheckBox25, [this] { sCheckBox25Click(); });
}

void SettingsPanel::parametreClick() {
  sComboBox_taille->setCurrentIndex(1);
  sComboBox4->setCurrentIndex(0);
  sComboBox_pixel_cm->setCurrentIndex(9);
  sColorBox_couleur_taille->setSelectedColor(plat::clSkyBlue);
  sColorBox_couleur_marge->setSelectedColor(plat::clScrollBar);
  sColorBox_couleur_grille->setSelectedColor(plat::clMaroon);
  sColorBox4_bras->setSelectedColor(plat::clGradientActiveCaption);
  sColorBox2_corp_aut->setSelectedColor(plat::clActiveCaption);
  sColorBox3_corp_bas->setSelectedColor(plat::clSkyBlue);
  sColorBox2_buste->setSelectedColor(plat::cl3DDkShadow);
}

void SettingsPanel::sColorBox_couleur_baseChange() {
  if (calls_.applyZoom) calls_.applyZoom();
}

void SettingsPanel::sColorBox2_busteChange() {
  if (calls_.refreshBustImage) calls_.refreshBustImage();
  if (calls_.applyZoom) calls_.applyZoom();
}

void SettingsPanel::sColorBox4_brasChange() {
  if (calls_.redrawBustFill) calls_.redrawBustFill();
}

void SettingsPanel::sComboBox20Change() {
  if (calls_.setPenWidth) calls_.setPenWidth(sComboBox20->currentText().toInt());
  if (calls_.applyZoom) calls_.applyZoom();
}

void SettingsPanel::sComboBox19Change() {
  if (calls_.drawBustFrontView) calls_.drawBustFrontView();
}

void SettingsPanel::sComboBox18Message() {
  if (calls_.setInfo) calls_.setInfo(plat::localText(kDeviationZoomWarning, LanguageIndex), plat::clFuchsia);
}

void SettingsPanel::sCheckBox25Click() {
  if (sCheckBox25->isChecked() && calls_.joinBasePoints) calls_.joinBasePoints();
  if (calls_.redrawFigure) calls_.redrawFigure();
}

// ---- The drawing tab's own choices ---------------------------------------------------

void TForm1::buildSettingsPanel(QWidget* page) {
  // The project choices live on the new-project tab, the settings on the
  // settings tab; the window keeps its pointers to them.
  newProject_ = new NewProjectPanel;
  sComboBox2 = newProject_->sComboBox2;
  ComboBox8 = newProject_->ComboBox8;
  CheckBox17 = newProject_->CheckBox17;
  RadioButton3 = newProject_->RadioButton3;
  RadioButton7 = newProject_->RadioButton7;
  settings_ = new SettingsPanel;
  sComboBox_taille = settings_->sComboBox_taille;
  sComboBox_pixel_cm = settings_->sComboBox_pixel_cm;
  sComboBox4 = settings_->sComboBox4;
  sComboBox18 = settings_->sComboBox18;
  sComboBox20 = settings_->sComboBox20;
  sComboBox19 = settings_->sComboBox19;
  sComboBox17_filtre = settings_->sComboBox17_filtre;
  sColorBox2_buste = settings_->sColorBox2_buste;

  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);
  int row = 0;

  sCheckBox9 = named(new QCheckBox(QStringLiteral("Correction horizontale et verticale +/- 20 Pixels"), page),
                     "sCheckBox9");
  sCheckBox9->setChecked(true);  // straightening is on until the settings say otherwise
  grid->addWidget(sCheckBox9, row++, 0, 1, 2);

  // Each group of radio buttons sits in a box of its own.
  auto* baseGroup = named(new QWidget(page), "GroupBox_base");
  auto* baseLay = new QVBoxLayout(baseGroup);
  RadioButton1 = named(new QRadioButton(QStringLiteral("Projet avec accès tracé de base"), baseGroup), "RadioButton1");
  RadioButton2 = named(new QRadioButton(QStringLiteral("Projet sans accès tracé de base"), baseGroup), "RadioButton2");
  baseLay->addWidget(RadioButton1);
  baseLay->addWidget(RadioButton2);
  grid->addWidget(baseGroup, row++, 0, 1, 2);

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

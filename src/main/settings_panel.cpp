// The settings panel of the settings tab, the choices of the drawing page,
// and the default-settings record that stores them from one run to the next.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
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

// Selects `index` when the list has it; otherwise the selection stays.
void selectIfValid(QComboBox* combo, int index) {
  // A stored index may not fit the list. Qt would clear the selection for one out of range, so the
  // check keeps the choice already shown.
  if (plat::inRange(index, combo->count())) combo->setCurrentIndex(index);
}
}  // namespace

// ---- The settings panel ----------------------------------------------------------

namespace {

// The lists of the panel and the choices it starts with.
QStringList sizeItems() {
  // Ten sizes, 34 to 52, where the size is 34 + 2 * index: index 1 is 36. LoadFormatSettings
  // applies one stored SizeIndex to both this list and sComboBox2, so the two lists must keep the
  // same order.
  QStringList items;
  for (int size = 34; size <= 52; size += 2) items << QString::number(size);
  return items;
}
// Sixteen values, 60 + 2 * index, then an empty item at index 16. The choice is stored and
// converted by index, so the start and step here must agree with MinPixelsPerCm, MaxPixelsPerCm
// and PixelsPerCmForChoice.
QStringList pixelItems() {
  QStringList items;
  for (int v = 60; v <= 90; v += 2) items << QString::number(v);
  return items << QString();
}
// The position is what the settings record stores as SheetChoice: 0 for A4, 1 for A3. Changing the
// order would change the meaning of records already written.
QStringList sheetItems() { return {QStringLiteral("Feuille A4"), QStringLiteral("Feuille A3")}; }
// sComboBox20Change reads the text and not the index, so the items themselves must be plain whole
// numbers.
QStringList widthItems() { return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()}; }
QStringList deviationItems() { return {QStringLiteral("1"), QStringLiteral("0.5"), QString()}; }
// kStartFilter picks its entry by position, so inserting a name at the front changes the starting
// filter.
QStringList filterItems() {
  return {QStringLiteral("Chemisier cintré"), QStringLiteral("Robe courte"),
          QStringLiteral("Jupe courte"), QStringLiteral("Manteau court"),
          QStringLiteral("Pantalon long"), QStringLiteral("T-shirts cintré"),
          QStringLiteral("Chemisier droit"), QStringLiteral("Pantalon court (Short)"),
          QStringLiteral("Manteau long"), QStringLiteral("T-shirts droit"),
          QStringLiteral("Robe longue"), QStringLiteral("Robe cintrée"),
          QStringLiteral("Tracé à plat (sans buste)"), QStringLiteral("Tous les types de tracé")};
}
// The constants from here to kStartFilter, kStartJoinPoints aside, are positions in the lists
// above, not values; change a list and they must be checked again.
constexpr int kStartSize = 1;        // "36"
// 60 + 2 * 9 = 78.
constexpr int kStartPixels = 9;      // "78"
constexpr int kStartSheet = 0;       // A4
constexpr int kStartWidth = 1;       // "2"
constexpr int kStartDeviation = -1;  // none, while the box reads "1"
constexpr int kStartFilter = 0;
constexpr bool kStartJoinPoints = true;  // "Correction liaison"

// The colours, as the window starts: the traces on the menu highlight,
// the grid on the highlight, the others as "Paramètre par défaut" sets them
// but the two upper bust fills.
constexpr plat::TColor kStartBase = plat::clMenuHighlight;
constexpr plat::TColor kStartSizeColour = plat::clSkyBlue;
constexpr plat::TColor kStartMargin = plat::clScrollBar;
constexpr plat::TColor kStartGrid = plat::clHighlight;
constexpr plat::TColor kStartElement = plat::clMenuHighlight;
constexpr plat::TColor kStartBust = plat::cl3DDkShadow;
constexpr plat::TColor kStartArm = plat::clInactiveCaption;
constexpr plat::TColor kStartUpper = plat::clGradientActiveCaption;
constexpr plat::TColor kStartLower = plat::clSkyBlue;

// The start index is set here, before the constructor connects any handler, so filling the lists
// runs none of the change callbacks.
QComboBox* listCombo(QWidget* parent, const char* name, const QStringList& items, int start) {
  auto* box = named(new QComboBox(parent), name);
  box->addItems(items);
  box->setCurrentIndex(start);
  return box;
}

// Adds one line to the grid, caption in column 0 and box in column 1. The row counter is passed by
// reference and moves on by one, so the order of the calls decides the order on the page.
plat::ColorCombo* colourBox(QWidget* parent, QGridLayout* grid, int& row, const char* name, const char* caption,
                            plat::TColor start) {
  // The captions wrap rather than widen the narrow page.
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setWordWrap(true);
  grid->addWidget(label, row, 0);
  auto* box = named(new plat::ColorCombo(parent), name);
  // The box asks room for a short colour name, leaving its caption the rest.
  box->fitToContentsLength(7);
  box->addStandardColors();
  box->setSelectedColor(start);
  // Both cells of the line must use the same row, so the counter advances only with this second
  // one.
  grid->addWidget(box, row++, 1);
  return box;
}

// Puts "Trait", the list and "Pixel" together in column 1 and takes a grid row for itself. Called
// right after colourBox, it sits directly under the colour it belongs to.
QComboBox* widthCombo(QWidget* parent, QGridLayout* grid, int& row, const char* name) {
  auto* box = listCombo(parent, name, widthItems(), kStartWidth);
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

// Builds the panel from top to bottom, then connects the handlers. The work on the drawing is done
// by the callbacks in calls_, which the main window supplies later through setCalls; until then
// the handlers find them empty and skip them.
SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel31"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  sLabel54 = named(new QLabel(QString::fromUtf8("Paramètres par défaut"), this), "sLabel54");
  column->addWidget(sLabel54);

  column->addWidget(buildProjectGroup());

  // The calibration of the drawing.
  sLabel118 = named(new QLabel(QString::fromUtf8("Calibrage de l'écran"), this), "sLabel118");
  column->addWidget(sLabel118);
  {
    auto* line = new QHBoxLayout;
    sLabel119 = named(new QLabel(QStringLiteral("Pixels par cm"), this), "sLabel119");
    // No handler is connected to this list here; TForm1::sComboBox_pixel_cmChange is what turns
    // its choice into PixelsPerCm.
    sComboBox_pixel_cm = listCombo(this, "sComboBox_pixel_cm", pixelItems(), kStartPixels);
    line->addWidget(sLabel119);
    line->addWidget(sComboBox_pixel_cm);
    line->addStretch(1);
    column->addLayout(line);
  }

  column->addWidget(buildColourGroup());
  column->addWidget(buildOptionsGroup());

  parametre = named(new QPushButton(QStringLiteral("Paramètre par défaut"), this), "parametre");
  column->addWidget(parametre);

  // The connections come last because the three build functions create most of the boxes they
  // name; connected earlier, those pointers would not be set yet.
  plat::onClick(parametre, [this] { parametreClick(); });
  // The base and element colours share one handler, as both only need the figure redrawn. The
  // size, margin and grid colours get no handler in this constructor.
  for (plat::ColorCombo* box : {sColorBox_couleur_base, sColorBox_couleur_element})
    plat::onComboChange(box, [this] { sColorBox_couleur_baseChange(); });
  plat::onComboChange(sColorBox2_buste, [this] { sColorBox2_busteChange(); });
  for (plat::ColorCombo* box : {sColorBox4_bras, sColorBox2_corp_aut, sColorBox3_corp_bas})
    plat::onComboChange(box, [this] { sColorBox4_brasChange(); });
  plat::onComboChange(sComboBox20, [this] { sComboBox20Change(); });
  plat::onComboChange(sComboBox19, [this] { sComboBox19Change(); });
  plat::onCheckClick(sCheckBox25, [this] { sCheckBox25Click(); });
}

// The project: its default size and sheet, its kind, the straightening.
QGroupBox* SettingsPanel::buildProjectGroup() {
  sGroupBox3 = named(new QGroupBox(QStringLiteral("Projet"), this), "sGroupBox3");
  auto* project = new QGridLayout(sGroupBox3);
  project->setContentsMargins(4, 4, 4, 4);
  int row = 0;
  sLabel55 = named(new QLabel(QString::fromUtf8("Taille par défaut"), sGroupBox3), "sLabel55");
  // The label and its box share a row, so the counter is raised only when the box is added.
  sComboBox_taille = listCombo(sGroupBox3, "sComboBox_taille", sizeItems(), kStartSize);
  project->addWidget(sLabel55, row, 0);
  project->addWidget(sComboBox_taille, row++, 1);
  sLabel56 = named(new QLabel(QStringLiteral("Format"), sGroupBox3), "sLabel56");
  sComboBox4 = listCombo(sGroupBox3, "sComboBox4", sheetItems(), kStartSheet);
  project->addWidget(sLabel56, row, 0);
  project->addWidget(sComboBox4, row++, 1);
  sLabel154 = named(new QLabel(QStringLiteral("Type de projet"), sGroupBox3), "sLabel154");
  // Spans both columns, as do the two radio buttons below it.
  project->addWidget(sLabel154, row++, 0, 1, 2);
  // The two radio buttons exclude each other because they share the group box as parent. Neither
  // is ticked here: LoadFormatSettings ticks one when the stored format is in use, and
  // SaveFormatSettings writes 0 while neither is.
  RadioButton1 =
      named(new QRadioButton(QString::fromUtf8("Projet avec accès tracé de base"), sGroupBox3), "RadioButton1");
  RadioButton2 =
      named(new QRadioButton(QString::fromUtf8("Projet sans accès tracé de base"), sGroupBox3), "RadioButton2");
  project->addWidget(RadioButton1, row++, 0, 1, 2);
  project->addWidget(RadioButton2, row++, 0, 1, 2);
  return sGroupBox3;
}

// The colours and the widths of the pens, as the window starts.
QGroupBox* SettingsPanel::buildColourGroup() {
  sGroupBox4 = named(new QGroupBox(QStringLiteral("Couleurs et traits"), this), "sGroupBox4");
  auto* grid = new QGridLayout(sGroupBox4);
  grid->setContentsMargins(4, 4, 4, 4);
  // This one counter passes through each colourBox and widthCombo call: the base colour takes row
  // 0, its pen width row 1, the size colour row 2, and so on down.
  int row = 0;
  QWidget* box = sGroupBox4;
  sColorBox_couleur_base =
      colourBox(box, grid, row, "sColorBox_couleur_base", "Couleur contour tracé de  Base", kStartBase);
  sComboBox20 = widthCombo(box, grid, row, "sComboBox20");
  sColorBox_couleur_taille =
      colourBox(box, grid, row, "sColorBox_couleur_taille", "Couleur contour tracé des Tailles", kStartSizeColour);
  sColorBox_couleur_marge =
      colourBox(box, grid, row, "sColorBox_couleur_marge", "Couleur contour tracé des Marges", kStartMargin);
  sColorBox_couleur_grille =
      colourBox(box, grid, row, "sColorBox_couleur_grille", "Couleur de la grille (1, 5, 10 cm)", kStartGrid);
  sColorBox_couleur_element =
      colourBox(box, grid, row, "sColorBox_couleur_element", "Couleur tracé élémént", kStartElement);
  sColorBox2_buste = colourBox(box, grid, row, "sColorBox2_buste", "Couleur tracé Buste", kStartBust);
  // The pen width of the bust, on the row below the bust colour.
  sComboBox19 = widthCombo(box, grid, row, "sComboBox19");
  sColorBox4_bras = colourBox(box, grid, row, "sColorBox4_bras", "Couleur de fond des bras", kStartArm);
  sColorBox2_corp_aut = colourBox(box, grid, row, "sColorBox2_corp_aut", "Couleur de fond partie haute",
                                  kStartUpper);
  sColorBox3_corp_bas =
      colourBox(box, grid, row, "sColorBox3_corp_bas", "Couleur de fond partie basse", kStartLower);
  return sGroupBox4;
}

// The sizes, the joining after a change, the browser's filter.
QGroupBox* SettingsPanel::buildOptionsGroup() {
  sGroupBox5 = named(new QGroupBox(QStringLiteral("Options"), this), "sGroupBox5");
  auto* options = new QGridLayout(sGroupBox5);
  options->setContentsMargins(4, 4, 4, 4);
  int row = 0;
  // "Zoom écart de taille": the share of the differences a created size gets.
  sLabel57 = named(new QLabel(QString::fromUtf8("Zoom écart de taille"), sGroupBox5), "sLabel57");
  sComboBox18 = named(new QComboBox(sGroupBox5), "sComboBox18");
  sComboBox18->addItems(deviationItems());
  // At start no item is chosen (the differences are halved) while the box
  // reads "1".
  sComboBox18->setPlaceholderText(QStringLiteral("1"));
  // With no item chosen currentText is empty even though the placeholder shows "1", so code
  // reading this box must tell "none" from the real "1" at index 0.
  sComboBox18->setCurrentIndex(kStartDeviation);
  options->addWidget(sLabel57, row, 0);
  options->addWidget(sComboBox18, row++, 1);
  sCheckBox25 = named(new QCheckBox(QStringLiteral("Correction liaison"), sGroupBox5), "sCheckBox25");
  sCheckBox25->setToolTip(QStringLiteral("Correction des liaisons après moulage"));
  // Ticked before the constructor connects sCheckBox25Click, so the start state joins no points.
  sCheckBox25->setChecked(kStartJoinPoints);
  options->addWidget(sCheckBox25, row++, 0, 1, 2);
  sLabel64 = named(new QLabel(QString::fromUtf8("Type de tracé"), sGroupBox5), "sLabel64");
  sComboBox17_filtre = listCombo(sGroupBox5, "sComboBox17_filtre", filterItems(), kStartFilter);
  // Sized for a short type name; the list shows the whole names.
  sComboBox17_filtre->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sComboBox17_filtre->setMinimumContentsLength(10);
  options->addWidget(sLabel64, row, 0);
  options->addWidget(sComboBox17_filtre, row++, 1);
  return sGroupBox5;
}

// Restores the size (index 1, "36"), the sheet (index 0, A4), the pixels per centimetre (index 9,
// "78") and seven colours. The base and element colours, both pen widths, the deviation zoom, the
// joining, the drawing type and the project kind stay as they are. The indexes repeat the kStart
// constants as plain numbers, so a change to a list has to be made in both places.
void SettingsPanel::parametreClick() {
  sComboBox_taille->setCurrentIndex(1);
  sComboBox4->setCurrentIndex(0);
  sComboBox_pixel_cm->setCurrentIndex(9);
  sColorBox_couleur_taille->setSelectedColor(plat::clSkyBlue);
  sColorBox_couleur_marge->setSelectedColor(plat::clScrollBar);
  // Not the starting colour: the grid starts on kStartGrid, the highlight, and this button turns
  // it maroon.
  sColorBox_couleur_grille->setSelectedColor(plat::clMaroon);
  // The arm and upper body fills also differ here from kStartArm and kStartUpper.
  sColorBox4_bras->setSelectedColor(plat::clGradientActiveCaption);
  sColorBox2_corp_aut->setSelectedColor(plat::clActiveCaption);
  sColorBox3_corp_bas->setSelectedColor(plat::clSkyBlue);
  sColorBox2_buste->setSelectedColor(plat::cl3DDkShadow);
}

void SettingsPanel::sColorBox_couleur_baseChange() {
  // The callback is the zoom slider's handler; running it again at the same zoom is how a new
  // colour gets to the drawing.
  if (calls_.applyZoom) calls_.applyZoom();
}

void SettingsPanel::sColorBox2_busteChange() {
  // The bust colour shows in two places, so the bust image is repainted first and the zoom is then
  // applied again for the figure.
  if (calls_.refreshBustImage) calls_.refreshBustImage();
  if (calls_.applyZoom) calls_.applyZoom();
}

void SettingsPanel::sColorBox4_brasChange() {
  // The main window answers by repeating Image1's mouse-move handler at the last mouse position.
  if (calls_.redrawBustFill) calls_.redrawBustFill();
}

void SettingsPanel::sComboBox20Change() {
  // The width goes to the pens of both canvases and to PenWidth before the zoom is applied again,
  // so the redraw already uses it: choosing "3" passes 3. The other way round, the figure would be
  // redrawn with the old width.
  if (calls_.setPenWidth) calls_.setPenWidth(sComboBox20->currentText().toInt());
  if (calls_.applyZoom) calls_.applyZoom();
}

void SettingsPanel::sComboBox19Change() {
  // The new width is not passed along; the callback only asks for the front view to be drawn
  // again.
  if (calls_.drawBustFrontView) calls_.drawBustFrontView();
}

void SettingsPanel::sComboBox18Message() {
  // Only shows the warning in the information line, in the current language; it changes no size.
  if (calls_.setInfo) calls_.setInfo(plat::localText(kDeviationZoomWarning, LanguageIndex), plat::clFuchsia);
}

void SettingsPanel::sCheckBox25Click() {
  // Points are joined only when the box becomes ticked, and before the redraw so that the result
  // is seen. Unticking redraws the figure but does not take earlier joins back.
  if (sCheckBox25->isChecked() && calls_.joinBasePoints) calls_.joinBasePoints();
  if (calls_.redrawFigure) calls_.redrawFigure();
}

// ---- The drawing tab's own choices ---------------------------------------------------

void TForm1::buildSettingsPanel(QWidget* page) {
  // The project choices live on the new-project tab, the settings on the
  // settings tab; the window keeps its pointers to them.
  newProject_ = new NewProjectPanel;
  // These are second pointers to the new-project panel's widgets, not copies: a change made
  // through either one is seen by both, and they are valid only as long as the panel lives.
  sComboBox2 = newProject_->sComboBox2;
  ComboBox8 = newProject_->ComboBox8;
  CheckBox17 = newProject_->CheckBox17;
  RadioButton3 = newProject_->RadioButton3;
  RadioButton7 = newProject_->RadioButton7;
  // The settings panel goes on the settings tab once that page is made
  // (buildWorkPages); the start-up and the drawings read its choices.
  settings_ = new SettingsPanel;
  // The same kind of shared pointers into the settings panel. LoadFormatSettings and
  // SaveFormatSettings work through them, so this method must run before either.
  sComboBox_taille = settings_->sComboBox_taille;
  sComboBox_pixel_cm = settings_->sComboBox_pixel_cm;
  sComboBox4 = settings_->sComboBox4;
  sComboBox18 = settings_->sComboBox18;
  sComboBox20 = settings_->sComboBox20;
  sComboBox19 = settings_->sComboBox19;
  sComboBox17_filtre = settings_->sComboBox17_filtre;
  sColorBox2_buste = settings_->sColorBox2_buste;
  RadioButton1 = settings_->RadioButton1;
  RadioButton2 = settings_->RadioButton2;

  // The straightening of nearly horizontal and vertical lines sits on the
  // drawing tab.
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);
  int row = 0;
  sCheckBox9 = named(new QCheckBox(QStringLiteral("Correction horizontale et verticale +/- 20 Pixels"), page),
                     "sCheckBox9");
  sCheckBox9->setChecked(true);  // straightening is on until the settings say otherwise
  grid->addWidget(sCheckBox9, row++, 0, 1, 2);

  // The counter is now 1, an empty row; giving it all the stretch keeps the check box at the top
  // of the page.
  grid->setRowStretch(row, 1);
}

// Reads the stored record into the global FormatSettings and sets the boxes from it. The stored
// format flag decides whether the pixels per centimetre, the straightening and the project kind
// are taken over; size, print resolution and sheet are applied in either case.
void TForm1::LoadFormatSettings() {
  ReadFormatSettingsRecord();
  // A reference to the global record, not a copy, so it also sees the change made to
  // PixelsPerCmChoice further down.
  const TFormatSettings& s = FormatSettings;
  if (s.UseStoredFormat == 1) {
    CheckBox17->setChecked(true);
    selectIfValid(sComboBox2, s.SizeIndex);
    selectIfValid(sComboBox_taille, s.SizeIndex);
    selectIfValid(sComboBox_pixel_cm, s.PixelsPerCmChoice);
    selectIfValid(ComboBox8, s.DpiChoice);
    selectIfValid(sComboBox4, s.SheetChoice);
    sCheckBox9->setChecked(s.StraightenFlag == 1);
    // The drawing code's own flag is set next to the check box, as the two are separate values.
    StraightenLines = s.StraightenFlag;
    if (s.BaseTracingFlag == 1) RadioButton1->setChecked(true);
    else RadioButton2->setChecked(true);
  } else {
    // The box is ticked in this branch as well, so a later save stores the flag as 1 unless the
    // user has unticked it.
    CheckBox17->setChecked(true);
    RadioButton3->setChecked(true);
  }
  // After the first branch these selections change nothing; they matter when the stored format is
  // not in use.
  selectIfValid(sComboBox2, s.SizeIndex);
  selectIfValid(sComboBox_taille, s.SizeIndex);
  // Here the record follows the box. An index that could not be selected is replaced by the one
  // shown: a stored 40 leaves the box at 9, and the record then holds 9.
  FormatSettings.PixelsPerCmChoice = sComboBox_pixel_cm->currentIndex();
  selectIfValid(ComboBox8, s.DpiChoice);
  selectIfValid(sComboBox4, s.SheetChoice);
}

// Collects the current choices into the global record and writes it, returning what
// WriteFormatSettingsRecord reports. The values in memory are changed even if the write fails.
bool TForm1::SaveFormatSettings() {
  TFormatSettings& s = FormatSettings;
  // The collection stored is always the one whose name is stored with it.
  QListWidget* list = collections_->ListBox3;
  const QComboBox* years = collections_->ComboBox7;
  // Saving may select the first collection on screen when none is chosen. An empty list stores
  // index -1 and an empty name.
  if (list->currentRow() < 0 && list->count() > 0) list->setCurrentRow(0);
  s.CollectionIndex = list->currentRow();
  bool yearOk = false;
  // yearOk stays false when no year is selected or the text is not a number, and the current year
  // is then stored.
  const int year = years->currentIndex() >= 0 ? years->currentText().toInt(&yearOk) : 0;
  s.WorkYear = yearOk ? year : plat::currentYear();
  plat::putField(s.CollectionName, list->currentItem() ? list->currentItem()->text() : QString());

  // Cleared first, then raised by whichever menu mode is ticked, so no flag from an earlier save
  // remains.
  s.MenuModeFlag = 0;
  s.Reserved2 = 0;
  s.MenuImagesModeFlag = 0;
  if (ModeMenuImages1->isChecked()) s.MenuImagesModeFlag = 1;
  if (ModeMenu1->isChecked()) s.MenuModeFlag = 1;

  // Decides which branch LoadFormatSettings takes the next time the record is read.
  s.UseStoredFormat = CheckBox17->isChecked() ? 1 : 0;
  s.CanvasHeightPx = CanvasHeight;
  s.CanvasWidthPx = CanvasWidth;

  // Taken from the settings list and not from sComboBox2: a size picked only on the new-project
  // tab is not stored as the default.
  s.SizeIndex = sComboBox_taille->currentIndex();
  s.PixelsPerCmChoice = sComboBox_pixel_cm->currentIndex();
  s.DpiChoice = ComboBox8->currentIndex();
  s.SheetChoice = sComboBox4->currentIndex();
  s.StraightenFlag = sCheckBox9->isChecked() ? 1 : 0;
  // 0 covers both RadioButton2 ticked and neither ticked; when the stored format is used, loading
  // turns it into RadioButton2.
  s.BaseTracingFlag = RadioButton1->isChecked() ? 1 : 0;
  return WriteFormatSettingsRecord();
}

}  // namespace talven

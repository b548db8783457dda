#include "measures/size_difference_panel.h"

#include <QCheckBox>
#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/shaping.h"
#include "measures/measure_messages.h"
#include "measures/size_deviation_editor.h"
#include "measures/size_slots.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text) {
  return plat::named(new QLabel(QString::fromUtf8(text), parent), name);
}

const char* const kSizeLabels[MeasureSizes] = {"sLabel43", "sLabel44", "sLabel45", "sLabel46", "sLabel47",
                                               "sLabel48", "sLabel49", "sLabel51", "sLabel52", "sLabel53"};
const char* const kDimEdits[MeasureSizes] = {"Dim_34", "Dim_36", "Dim_38", "Dim_40", "Dim_42",
                                             "Dim_44", "Dim_46", "Dim_48", "Dim_50", "Dim_52"};

// The column of the size shown; -1 when it is not one of the ten.
int shownColumn() {
  const int c = (DisplayedGradeSize - 34) / 2;
  return DisplayedGradeSize % 2 == 0 && c >= 0 && c < MeasureSizes ? c : -1;
}

}  // namespace

// Rows of the panel: the caption of size k (34 + 2k) at top 137 + 20k, its
// difference edit at 134 + 20k.
constexpr int RowLabelTop = 137;
constexpr int RowEditTop = 134;
constexpr int RowMarkTop = 136;
constexpr int RowPitch = 20;

static int markerTop(int column) { return column == 0 ? RowEditTop : RowMarkTop + RowPitch * column; }

SizeDifferencePanel::SizeDifferencePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel27"));
  setAutoFillBackground(true);
  resize(417, 481);
  sLabel32 = label(this, "sLabel32", "Modification des écarts sur taille");
  sLabel32->setGeometry(8, 8, 400, 20);
  sLabel32->setAlignment(Qt::AlignHCenter);
  Label105 = label(this, "Label105", "Nom :");
  Label105->setGeometry(16, 44, 40, 20);
  sComboBox5 = plat::named(new QComboBox(this), "sComboBox5");
  sComboBox5->setEditable(true);
  sComboBox5->setEditText(QStringLiteral("Non renseigné"));
  sComboBox5->setEnabled(false);
  sComboBox5->setGeometry(60, 42, 160, 22);
  sComboBox5->hide();
  Label117 = label(this, "Label117", "");
  Label117->setGeometry(60, 44, 160, 20);
  // The caption of the line browser beside it.
  Label108 = label(this, "Label108", "Droite :");
  Label108->setGeometry(226, 44, 60, 20);
  sUpDown2 = plat::named(new plat::UpDown(this), "sUpDown2");
  sUpDown2->setToolTip(QStringLiteral("parcourir les droites"));
  // Lines past 100 are not reached by stepping up; a step down from the
  // first still shows the last line.
  sUpDown2->setRange(0, 100);
  sUpDown2->setPosition(1);  // the first line until the user browses
  sUpDown2->setGeometry(290, 40, 24, 28);
  // The measurement table whose values the panel changes, named as the
  // other file-name labels name it.
  Label109 = label(this, "Label109", "");
  Label109->setGeometry(16, 76, 390, 20);

  Label99 = label(this, "Label99", "Taille");
  Label99->setGeometry(16, 110, 50, 18);
  Label101 = label(this, "Label101", "Difference (cm)");
  Label101->setGeometry(70, 110, 110, 18);
  Label110 = label(this, "Label110", "Base");
  Label110->setGeometry(190, RowLabelTop, 40, 18);
  sImage3 = plat::named(new QLabel(QStringLiteral("◆"), this), "sImage3");
  sImage3->setGeometry(232, RowLabelTop, 16, 18);
  for (int c = 0; c < MeasureSizes; ++c) {
    sizeLabels[c] = plat::named(new QLabel(QString::number(34 + 2 * c), this), kSizeLabels[c]);
    sizeLabels[c]->setGeometry(24, RowLabelTop + RowPitch * c, 30, 18);
    Dim[c] = plat::named(new QLineEdit(QStringLiteral("00,00"), this), kDimEdits[c]);
    Dim[c]->setMaxLength(6);
    Dim[c]->setEnabled(false);
    Dim[c]->setGeometry(70, RowEditTop + RowPitch * c, 70, 20);
  }
  sImage7 = plat::named(new QLabel(QStringLiteral("◀"), this), "sImage7");
  sImage7->setGeometry(146, RowEditTop, 16, 18);
  sCheckBox10 = plat::named(new QCheckBox(QStringLiteral("H"), this), "sCheckBox10");
  sCheckBox10->setGeometry(256, RowEditTop, 40, 18);
  sCheckBox11 = plat::named(new QCheckBox(QStringLiteral("V"), this), "sCheckBox11");
  sCheckBox11->setGeometry(300, RowEditTop, 40, 18);

  const int below = RowEditTop + RowPitch * MeasureSizes + 12;
  sSpeedButton63 = plat::namedButton(this, "sSpeedButton63", "Appliquer",
                          "Modifier les paramètres de la droite ou courbe sélectionnée", false);
  sSpeedButton63->setGeometry(16, below, 120, 26);
  sSpeedButton58001 = plat::namedButton(this, "sSpeedButton58001", "Restaurer", "Restaurer les paramètres précédents", false);
  sSpeedButton58001->setGeometry(146, below, 120, 26);
  sSpeedButton46001 = plat::namedButton(this, "sSpeedButton46001", "Modifier le fichier de mesure source",
                             "Modifier le fichier de mesure source", false);
  sSpeedButton46001->setGeometry(16, below + 34, 250, 26);
  sSpeedButton67 = plat::namedButton(this, "sSpeedButton67", "Annuler", "Annule la dernière modification puis sortie", true);
  sSpeedButton67->setGeometry(16, below + 68, 120, 26);
  sSpeedButton64 = plat::namedButton(this, "sSpeedButton64", "Ok", "Sortie de l'outil de modification des paramètres", true);
  sSpeedButton64->setGeometry(146, below + 68, 120, 26);
  Label116 = label(this, "Label116", "");
  Label116->hide();

  QObject::connect(sUpDown2, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown2Click(); }); });
  for (int c = 0; c < MeasureSizes; ++c) plat::onEditChange(Dim[c], [this, c] { DimChange(c); });
  plat::onClick(sSpeedButton63, [this] { sSpeedButton63Click(); });
  plat::onClick(sSpeedButton58001, [this] { sSpeedButton58001Click(); });
  plat::onClick(sSpeedButton67, [this] { sSpeedButton67Click(); });
  plat::onClick(sSpeedButton64, [this] { sSpeedButton64Click(); });
  plat::onClick(sSpeedButton46001, [this] {
    if (calls_.writeTableBack) calls_.writeTableBack();
  });
  plat::onClick(sCheckBox10, [this] { sCheckBox10Click(); });
  plat::onClick(sCheckBox11, [this] { sCheckBox11Click(); });
  // Dragged by its background; a click that does not move it ends the tool.
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
  hide();
}

int SizeDifferencePanel::browsedLine() const {
  QComboBox* lines = calls_.lineList ? calls_.lineList() : nullptr;
  return lines ? lines->currentIndex() + 1 : 0;
}

void SizeDifferencePanel::moveToTop(QWidget* widget, int top) { widget->move(widget->x(), top); }

void SizeDifferencePanel::sizeShown() {
  sLabel32->setText(QStringLiteral("Ecart entre Base et Taille ") + QString::number(DisplayedSizeText.trimmed().toInt()));
  ShowLineSizeDifferences();
}

void SizeDifferencePanel::sSpeedButton04620Click() {
  const std::optional<PlanRef> p = plan();
  if (!p) return;
  const EditorOpening opening = OpenDeviationEditor(*p);
  if (calls_.refreshCreatedSizes) calls_.refreshCreatedSizes();
  switch (opening) {
    case EditorOpening::NoSize:
      return;
    case EditorOpening::OnlyBase:
      InformVardelis({"La Base est la taille d'origine du talven avec laquelle\ntoutes les autres tailles sont créées!\n"
                      "Il faut sélectionner une taille déjà créée pour y\nmodifier un écart.\nOu créer une nouvelle "
                      "taille puis y modifier ses écarts\nde taille si besoin.",
                      "Base is the original size of the pattern with which \n all other sizes are created! \nYou must "
                      "select a size already created for y \nchange a gap. \nOr create a new size and then change "
                      "its differences \nsize if necessary"});
      return;
    case EditorOpening::NoTable:
      InformVardelis({"Aucune fichier de mesure actif ! \nVeuillez sélectionner un des fichiers créé\nou en créer un "
                      "si inexistant.\n",
                      "No active measurement file! \nPlease select one of the files created \nor create one if "
                      "nonexistent. \n"});
      if (calls_.showMeasureFiles) calls_.showMeasureFiles();
      return;
    case EditorOpening::Opened:
      break;
  }
  setGeometry(872, 30, 417, 481);
  show();
  raise();
  if (calls_.hideMarginPanel) calls_.hideMarginPanel();
  if (calls_.showPieceLines) calls_.showPieceLines(ListPieceLineNames(*p));
  sLabel32->setText(QStringLiteral("Ecart entre Base et Taille ") + QString::number(DisplayedSizeText.trimmed().toInt()));
  // "Base" stands on the row of the project's base size.
  for (QWidget* w : {static_cast<QWidget*>(Label110), static_cast<QWidget*>(sImage3)})
    moveToTop(w, RowLabelTop + RowPitch * ((BaseSize - 34) / 2));
  if (calls_.hideLinkPanel) calls_.hideLinkPanel();
  // The line the browser stands on, kept from the last opening.
  sUpDown2Click();
}

void SizeDifferencePanel::sUpDown2Click() {
  const std::optional<PlanRef> p = plan();
  QComboBox* lines = calls_.lineList ? calls_.lineList() : nullptr;
  if (!p || !lines) return;
  const int line = WrapLinePosition(sUpDown2->position(), lines->count());
  if (line < 1) return;
  sUpDown2->setPosition(line);
  lines->setCurrentIndex(line - 1);
  // Only the base item and the size selected stay checked.
  for (std::size_t i = 0; i < CreatedSizeList.size(); ++i) CreatedSizeList[i].checked = i == 0;
  const bool selected = CreatedSizeSelection >= 0 && CreatedSizeSelection < int(CreatedSizeList.size());
  if (selected) CreatedSizeList[CreatedSizeSelection].checked = true;
  if (calls_.refreshCreatedSizes) calls_.refreshCreatedSizes();
  const QString name = PlanLineNameEntry(*p, line);
  sComboBox5->setEditText(name);
  if (calls_.showLineName) calls_.showLineName(name);
  plat::setFontColor(Label117, plat::clFuchsia);
  Label117->setText(name);
  const float* length = CutPlanLineLength[p->view][p->plan];
  const float* angle = CutPlanChordAngle[p->view][p->plan];
  if (calls_.showLineReadings) calls_.showLineReadings(plat::singleToStr(length[line]), std::nullopt);
  // Without a created size the browse shows the name and the length only.
  if (CreatedSizeList.empty()) return;
  LookupLineMeasure();
  if (!selected) {
    CreatedSizeSelection = 0;
    if (calls_.refreshCreatedSizes) calls_.refreshCreatedSizes();
  }
  if (const int size = SizeNamedInCaption(CreatedSizeList[CreatedSizeSelection].caption)) DisplayedGradeSize = size;
  ShowLineSizeDifferences();
  if (calls_.showLineReadings) calls_.showLineReadings(std::nullopt, plat::singleToStr(angle[line]));
  // The plan with the checked sizes, then the line marked with its points
  // and its length.
  plansService().DrawCuttingPlanBase();
  plansService().DrawCheckedSizes();
  if (calls_.highlightLine) calls_.highlightLine(line);
  CheckedSizesDrawn = 0;
}

float SizeDifferencePanel::LookupLineMeasure() {
  const std::optional<PlanRef> p = plan();
  if (!p) return 0.0f;
  const LineMeasureLookup found = talven::LookupLineMeasure(*p, browsedLine(), sComboBox5->currentText());
  measureFound_ = found.found;
  bool changed = false;
  showing_ = true;
  for (int c = 0; c < MeasureSizes; ++c)
    if (found.edits[c] && Dim[c]->text() != *found.edits[c]) {
      Dim[c]->setText(*found.edits[c]);
      changed = true;
    }
  showing_ = false;
  // A difference shown afresh changes its edit as typing does: "Modifier le
  // fichier de mesure source" is offered ("Appliquer" waits for a typed
  // difference).
  if (changed) sSpeedButton46001->setEnabled(true);
  return 0.0f;
}

void SizeDifferencePanel::ShowLineSizeDifferences() {
  const int line = browsedLine();
  if (const std::optional<PlanRef> p = plan(); p && line >= 1 && line < PlanLines)
    BrowsedCutLineLength = float(std::round(CutPlanLineLength[p->view][p->plan][line] * 100.0) / 100.0);
  const int entry = LineFlagEntry(line);
  showing_ = true;
  sCheckBox10->setChecked(entry >= 0 && LineHFlags[entry] == 1.0f);
  sCheckBox11->setChecked(entry >= 0 && LineVFlags[entry] == 1.0f);
  showing_ = false;
  const int S = DisplayedGradeSize;
  if (S == BaseSize && S == 34) {
    Dim[0]->setEnabled(false);
    moveToTop(sImage7, RowEditTop);
    moveToTop(sCheckBox10, RowMarkTop);
    moveToTop(sCheckBox11, RowMarkTop);
  }
  // Only the shown size's edit is open, never the base size's; the marker
  // and "H" and "V" stand on its row.
  for (int k = 0; k < MeasureSizes; ++k) {
    const int R = 34 + 2 * k;
    const bool shown = S == R && R != BaseSize;
    Dim[k]->setEnabled(shown);
    if (!shown) continue;
    moveToTop(sImage7, markerTop(k));
    moveToTop(sCheckBox10, RowMarkTop + RowPitch * k);
    moveToTop(sCheckBox11, RowMarkTop + RowPitch * k);
  }
  sSpeedButton63->setEnabled(false);
}

void SizeDifferencePanel::DimChange(int column) {
  (void)column;
  if (showing_) return;
  // A line whose measurement is not found has no row to write.
  sSpeedButton63->setEnabled(measureFound_);
  sSpeedButton46001->setEnabled(true);
}

void SizeDifferencePanel::sSpeedButton63Click() {
  const std::optional<PlanRef> p = plan();
  if (!p || !measureFound_) return;
  const int column = shownColumn();
  const QString typed = column >= 0 ? Dim[column]->text() : QString();
  switch (ApplySizeDeviation(typed)) {
    case DeviationApply::ProjectSize:
      InformVardelis(
          {"Les mesures de la taille de Base du projet en cours ne peuvent pas être \nmodifiées ici car se sont les "
           "mesures de base pour les autres tailles.\nSeul les mesures sur les tailles différentes que celles de la "
           "Base sont accessibles ici.\nIl faut modifier la mesure de base sur le dessin global avant isolation du "
           "tracé final pour pouvoir effectuer cette modification",
           "Measurements of the base size of the current project can not be  n modified here because are the basic "
           "measures for other sizes.  nOnly measurements on different sizes than the Base ones are available here. "
           " NWe must modify the basic measurement on the overall drawing before isolation of the final layoutin "
           "order to make this change"});
      sSpeedButton46001->setEnabled(false);
      return;
    case DeviationApply::NoSize:
      return;
    case DeviationApply::Applied:
      break;
  }
  // The typed differences are shown with a decimal point from now on; the
  // edits' change handlers only light "Modifier le fichier de mesure source"
  // ("Appliquer" stays off until a difference is typed again).
  showing_ = true;
  for (QLineEdit* edit : Dim)
    if (edit->text().contains(QLatin1Char(','))) edit->setText(edit->text().replace(QLatin1Char(','), QLatin1Char('.')));
  showing_ = false;
  sSpeedButton46001->setEnabled(true);
  Label116->setText(plat::getField(MeasurementTable.SizeValue[column][EditorMeasureRow]));
  if (calls_.selectSizeItem) calls_.selectSizeItem(column);
  sSpeedButton63->setEnabled(false);
  sSpeedButton58001->setEnabled(true);
  StoreShownSizeFlags(*p, CreatedSizeSelection);
  GradingChangedForOutline = 1;
  // Each rebuilt outline stands on the plan redrawn at base size, as a
  // created size does, not over the sizes drawn before.
  for (int pass = 0; pass < 2; ++pass) {
    RefreshEditedSize(*p, column);
    plansService().DrawCuttingPlanBase();
    outlinesService().DrawSizeOutline();
    if (IsolationMode == 1) outlinesService().DrawSizeLegend();
    if (calls_.sizeRebuilt) calls_.sizeRebuilt();
  }
  if (IsolationMode == 1) {
    GradingChangedForPlan = 1;
    plansService().DrawCuttingPlanBase();
  }
}

void SizeDifferencePanel::sSpeedButton58001Click() {
  RestoreSizeColumns();
  sSpeedButton58001->setEnabled(false);
  sSpeedButton63->setEnabled(false);
  if (calls_.selectSizeItem) calls_.selectSizeItem(shownColumn());
  GradingChangedForOutline = 1;
  if (calls_.createSize) calls_.createSize();
  if (calls_.showSelectedSize) calls_.showSelectedSize();
  if (IsolationMode == 1) {
    GradingChangedForPlan = 1;
    plansService().DrawCuttingPlanBase();
  }
  sUpDown2Click();
}

void SizeDifferencePanel::sSpeedButton67Click() {
  RestoreColumnsFromEditorOpening();
  const std::optional<PlanRef> p = plan();
  if (p) {
    if (!CreatedSizeList.empty() && CreatedSizeSelection < 0) {
      const int item = (DisplayedGradeSize - 34) / 2;
      if (item >= 0 && item < int(CreatedSizeList.size())) CreatedSizeSelection = item;
    }
    if (calls_.refreshCreatedSizes) calls_.refreshCreatedSizes();
    const int item = CreatedSizeSelection;
    const int size =
        item >= 0 && item < int(CreatedSizeList.size()) ? SizeNamedInCaption(CreatedSizeList[item].caption) : 0;
    if (size > 0 && calls_.selectSizeItem) calls_.selectSizeItem((size - 34) / 2);
    const int sizeItem = calls_.sizeItem ? calls_.sizeItem() : -1;
    const int last = WalkSizeBackToOpening(*p, item, sizeItem >= 0 ? 34 + 2 * sizeItem : 0);
    if (calls_.walkEnded) calls_.walkEnded(last);
  }
  GradingChangedForOutline = 1;
  if (calls_.showSelectedSize) calls_.showSelectedSize();
  if (IsolationMode == 1) {
    GradingChangedForPlan = 1;
    plansService().DrawCuttingPlanBase();
  }
  hide();
}

void SizeDifferencePanel::sSpeedButton64Click() {
  MeasureTableChanged = 0;
  for (QToolButton* b : {sSpeedButton58001, sSpeedButton63, sSpeedButton46001}) b->setEnabled(false);
  hide();
}

// "Annuler" and "Restaurer" write back the values the table had when the
// editor opened or before the last "Appliquer". Once the project is closed
// (which empties those backups) or another table is opened, created or
// rebuilt from the cutting plans, they would empty the values of the table
// now open or give it the replaced table's: the editor closes, and
// reopening it takes fresh backups.
void SizeDifferencePanel::closeWithItsTable() {
  measureFound_ = false;
  for (QToolButton* b : {sSpeedButton58001, sSpeedButton63}) b->setEnabled(false);
  hide();
}

void SizeDifferencePanel::flagClicked(float* flags, QCheckBox* box) {
  if (showing_) return;
  if (!SetLineFlag(flags, browsedLine(), box->isChecked())) return;
  plansService().DrawCheckedSizes();
}

void SizeDifferencePanel::sCheckBox10Click() { flagClicked(LineHFlags, sCheckBox10); }
void SizeDifferencePanel::sCheckBox11Click() { flagClicked(LineVFlags, sCheckBox11); }

}  // namespace talven

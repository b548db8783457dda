/*
 * Builds the panel that picks a size, creates it from the base and shows, redraws or deletes the
 * created sizes of the selected plan. CheckListBox6 mirrors CreatedSizeList row for row: creating,
 * deleting and toggling change the list first, and showCreatedSizes then rebuilds the widget from
 * it. A double click loads one size and draws it, and CheckListBox6ClickCheck replays that double
 * click for the checked rows to draw them together. While code changes the widget, showing_ mutes
 * the handlers of its signals. The callbacks in calls_ are optional: an unset one is skipped or
 * replaced by a default such as no plan.
 */
#include "measures/size_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "measures/measure_values.h"
#include "measures/size_grading_state.h"
#include "measures/size_slots.h"
#include "outlines/outlines_state.h"
#include "platform/messages.h"
#include "texts/texts_state.h"
#include "outlines/outlines_service.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

namespace {

// The text is decoded as UTF-8 because captions may carry accents; the parent given here owns the
// label.
QLabel* label(QWidget* parent, const char* name, const char* text) {
  return plat::named(new QLabel(QString::fromUtf8(text), parent), name);
}

}  // namespace

// Creates the widgets from top to bottom and connects their signals last, so that filling the
// lists runs no handler.
SizePanel::SizePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel21"));
  setMinimumWidth(240);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);

  auto* top = new QHBoxLayout;
  sSpeedButton700 = plat::namedButton(this, "sSpeedButton700", "Retour à la pièce de talven (Taille de Base)", true);
  sSpeedButton700->setText(QStringLiteral("<"));
  sLabel29 = label(this, "sLabel29", "Tailles");
  Label188 = label(this, "Label188", "Plan :");
  Label185 = label(this, "Label185", "...");
  top->addWidget(sSpeedButton700);
  top->addWidget(sLabel29, 1);
  top->addWidget(Label188);
  top->addWidget(Label185);
  sUpDown6 = plat::named(new plat::UpDown(this), "sUpDown6");
  sUpDown6->setRange(0, PlansPerView + 1);
  sUpDown6->setToolTip(QStringLiteral("Parcourir les plans de coupe"));
  top->addWidget(sUpDown6);
  col->addLayout(top);

  auto* choice = new QHBoxLayout;
  sListBox1 = plat::named(new QListWidget(this), "sListBox1");
  sListBox1->setToolTip(QStringLiteral("Liste des taille créées dans le fichier de mesure en cours"));
  // Ten rows, 34 to 52 in steps of two, so row r stands for size 34 + 2r: row 3 is size 40. The
  // row, not the number, is what ChooseSize and CreateSize are given, so the order and the step
  // must stay in line with them.
  for (int size = 34; size <= 52; size += 2) sListBox1->addItem(QString::number(size));
  sListBox1->setFixedWidth(48);
  sListBox1->setMaximumHeight(170);
  choice->addWidget(sListBox1);
  auto* chosen = new QGridLayout;
  Label90 = label(this, "Label90", "Taille :");
  Label91 = label(this, "Label91", "...");
  Label92 = label(this, "Label92", "...");
  Label92->setToolTip(QStringLiteral(
      "Si erreur : nombre de mesures inéxistantes sur la taille sélectionnée (à compléter dans le fichier de mesure)"));
  plat::setFontColor(Label92, plat::clRed);
  sSpeedButton65 = plat::namedButton(this, "sSpeedButton65",
                                     "Créer la taille sélectionnée dans la liste en fonction de la base de ce talven",
                                     false);
  sSpeedButton65->setText(QStringLiteral("Créer taille"));
  chosen->addWidget(Label90, 0, 0);
  chosen->addWidget(Label91, 0, 1);
  chosen->addWidget(Label92, 1, 0, 1, 2);
  chosen->addWidget(sSpeedButton65, 2, 0, 1, 2);
  chosen->setRowStretch(3, 1);
  choice->addLayout(chosen, 1);
  col->addLayout(choice);

  sLabel28 = label(this, "sLabel28", "Tailles créées");
  col->addWidget(sLabel28);
  CheckListBox6 = plat::named(new QListWidget(this), "CheckListBox6");
  CheckListBox6->setToolTip(QStringLiteral("Double cliquer sur la taille pour l'afficher"));
  CheckListBox6->setMaximumHeight(150);
  col->addWidget(CheckListBox6);
  auto* count = new QHBoxLayout;
  sLabel31 = label(this, "sLabel31", "(0)");
  sLabel30 = label(this, "sLabel30", " taille(s) créée(s)");
  count->addWidget(sLabel31);
  count->addWidget(sLabel30);
  count->addStretch(1);
  col->addLayout(count);

  auto* tools = new QHBoxLayout;
  SpeedButton2 = plat::namedButton(this, "SpeedButton2", "Afficher ou cacher les tailles créées", true);
  SpeedButton25220 = plat::namedButton(this, "SpeedButton25220",
                                       "Mise à jour des modifications faites sur le fichier mesure en cours", true);
  // Loads the project's measurement table when none is loaded; its hint is
  // the text tables' own.
  sSpeedButton652 = plat::namedButton(this, "sSpeedButton652", "Supprimer la taille sélectionnée", true);
  sSpeedButton0582 = plat::namedButton(this, "sSpeedButton0582", "Supprimer la taille en cours", false);
  sSpeedButton04620 = plat::namedButton(this, "sSpeedButton04620", "Modification des écarts de mesure entre Taille ",
                                        false);
  sSpeedButton06800 = plat::namedButton(this, "sSpeedButton06800", "Ajouter une Marges sur la taille en cours", false);
  sSpeedButton46002 = plat::namedButton(this, "sSpeedButton46002", "Retrait de la marge de la pièce de talven", false);
  sSpeedButton27 =
      plat::namedButton(this, "sSpeedButton27", "Sauvegarde complet des plans de coupe et des tailles déjà créées", true);
  // Short captions stand for the design's pictures.
  const std::pair<QToolButton*, const char*> captions[] = {
      {SpeedButton2, "Voir"},       {SpeedButton25220, "MAJ"}, {sSpeedButton652, "Fichier mesure"},
      {sSpeedButton0582, "Suppr. taille"},  {sSpeedButton04620, "Écarts"}, {sSpeedButton06800, "Marge"},
      {sSpeedButton46002, "Retrait"}, {sSpeedButton27, "Sauve"}};
  for (const auto& [b, caption] : captions) {
    b->setText(QString::fromUtf8(caption));
    tools->addWidget(b);
  }
  tools->addStretch(1);
  col->addLayout(tools);
  auto* correction = new QHBoxLayout;
  sLabel33 = label(this, "sLabel33", "Correction");
  sSpeedButton31_correction = plat::namedButton(
      this, "sSpeedButton31_correction",
      "Correction des liaisons angulaires pour les tailles ajoutées à la taille de base", false);
  sSpeedButton31_correction->setText(QStringLiteral("Liaisons"));
  correction->addWidget(sLabel33);
  correction->addWidget(sSpeedButton31_correction);
  correction->addStretch(1);
  col->addLayout(correction);
  col->addStretch(1);

  // A size is chosen by a click or by moving through the list with the keys.
  plat::onListClick(sListBox1, [this] { sListBox1Click(); });
  plat::onClick(sSpeedButton65, [this] { sSpeedButton65Click(); });
  plat::onClick(SpeedButton2, [this] { SpeedButton2Click(); });
  plat::onClick(SpeedButton25220, [this] { SpeedButton25220Click(); });
  plat::onClick(sSpeedButton0582, [this] { sSpeedButton0582Click(); });
  plat::onListClick(CheckListBox6, [this] { CheckListBox6Click(); });
  QObject::connect(CheckListBox6, &QListWidget::itemDoubleClicked, this,
                   [this] { plat::guard([this] { CheckListBox6DblClick(); }); });
  // Qt emits itemChanged for a tick made by code as well as by the user, which is why the handler
  // tests showing_ before it acts.
  QObject::connect(CheckListBox6, &QListWidget::itemChanged, this,
                   [this](QListWidgetItem* item) { plat::guard([this, item] { itemChanged(item); }); });
  // Keeps CreatedSizeSelection equal to the user's current row. Changes made under showing_ are
  // left out: clearing the widget there would otherwise overwrite the selection with -1 just
  // before it is needed.
  QObject::connect(CheckListBox6, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_) CreatedSizeSelection = row;
  });
}

// The colour is set on each call, because the label starts red and would keep the colour of the
// last warning.
void SizePanel::setWarning(const QString& text, bool red) {
  Label92->setText(text);
  plat::setFontColor(Label92, red ? plat::clRed : plat::clNone);
}

// Takes over what ChooseSize decides for the row. An invalid choice changes nothing. For a size
// already created only the button's state and the warning are updated, and the size text and the
// button caption keep their former values.
void SizePanel::sListBox1Click() {
  const SizeChoiceOutcome out = ChooseSize(sListBox1->currentRow(), calls_.projectSizeItem ? calls_.projectSizeItem() : -1);
  if (!out.valid) return;
  sSpeedButton65->setEnabled(out.createEnabled);
  setWarning(out.warning, out.warningRed);
  if (out.alreadyCreated) return;
  if (out.redrawBase) plansService().IsolatePieceAtBaseSize();
  Label91->setText(out.sizeText);
  sSpeedButton65->setText(out.createCaption);
}

// Creates the size of the chosen row on the selected plan and draws it. Without a plan, a piece, a
// table or a valid build it returns before anything is drawn or the list is rebuilt. The list
// widget is refreshed before sizeRebuilt, which takes its count from that widget.
void SizePanel::sSpeedButton65Click() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  const SizeCreationOutcome out = CreateSize(*plan, sListBox1->currentRow());
  if (out.kind == SizeCreationOutcome::NoPiece || out.kind == SizeCreationOutcome::NoTable) return;
  if (out.build.kind == SizeBuildOutcome::Invalid) return;
  if (calls_.sizeCreated) calls_.sizeCreated();
  // The build walks the lines in memory: the naming panel keeps the line the
  // user chose, with its name and readings, instead of ending on the last
  // line with the first line's readings.
  // The build walks the piece over the plan redrawn at base size: the new
  // size's outline stands on the base plan alone, not over the sizes drawn
  // before.
  plansService().DrawCuttingPlanBase();
  outlinesService().DrawSizeOutline();
  if (IsolationMode == 1) outlinesService().DrawSizeLegend();
  showCreatedSizes();
  sizeRebuilt();
  if (calls_.setInfo) calls_.setInfo(out.infoText, plat::clMaroon);
}

// Needs the widget already in step with the list, since the count shown is the widget's. The three
// tools enabled here work on a size that is shown, so a plain click on a row turns them off again.
void SizePanel::sizeRebuilt() {
  sLabel31->setText(QString::number(CheckListBox6->count()));
  for (QToolButton* b : {sSpeedButton04620, sSpeedButton06800, sSpeedButton31_correction}) b->setEnabled(true);
}

// Selects a row without running the row handler. A row outside CreatedSizeList becomes -1, no
// selection: with three sizes, row 3 gives -1. It ends with showing_ false, so it must not be
// called inside another stretch that still relies on showing_ being true.
void SizePanel::selectRow(int row) {
  CreatedSizeSelection = row >= 0 && row < int(CreatedSizeList.size()) ? row : -1;
  showing_ = true;
  CheckListBox6->setCurrentRow(CreatedSizeSelection);
  showing_ = false;
}

// No current item gives nullopt, which the receiver can tell apart from an item with an empty
// caption.
std::optional<QString> SizePanel::selectedItemText() const {
  const QListWidgetItem* item = CheckListBox6->currentItem();
  return item ? std::optional<QString>(item->text()) : std::nullopt;
}

// A single click selects a size without loading it; that takes the double click. The tools that
// work on the shown size are therefore switched off here, while deletion, which needs only the
// selected row, is switched on. An empty list gets its count refreshed and nothing more.
void SizePanel::CheckListBox6Click() {
  sLabel31->setText(QString::number(CheckListBox6->count()));
  if (CheckListBox6->count() == 0) return;
  sSpeedButton0582->setEnabled(true);
  if (calls_.enableDimensions) calls_.enableDimensions(false);
  if (calls_.setPlanPen) calls_.setPlanPen(CheckListBox6->currentRow() == 0);
  // The plan's dimensions give way to the size: the image is cleared and
  // the size drawn alone.
  if (CutPlanDimensionsShown == 1) {
    outlinesService().ClearPlanImage();
    outlinesService().DrawSizeOutline();
    if (MarginsShown == 1) outlinesService().DrawSizeMarginOutline();
    if (IsolationMode == 1) outlinesService().DrawSizeLegend();
    // Cleared so that further clicks leave the image alone until the dimensions are shown again.
    CutPlanDimensionsShown = 0;
  }
  for (QToolButton* b : {sSpeedButton04620, sSpeedButton06800, sSpeedButton31_correction}) b->setEnabled(false);
  if (calls_.sizeSelected) calls_.sizeSelected(selectedItemText());
}

// Loads the current row's size with ShowCreatedSize and then draws it, in that order because the
// drawing calls take no size of their own. If the loading fails, nothing is drawn and the row is
// not ticked. It is also called from code, which must select the row first.
void SizePanel::CheckListBox6DblClick() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  const int item = CheckListBox6->currentRow();
  if (!plan || CheckListBox6->count() == 0 || item < 0) return;
  if (calls_.enableDimensions) calls_.enableDimensions(true);
  if (!ShowCreatedSize(*plan, item)) return;
  // At 1 the image is wiped, so the size stands alone; CheckListBox6ClickCheck sets 0 around its
  // loop so that the sizes pile up on one image.
  if (GradingChangedForOutline == 1) outlinesService().ClearPlanImage();
  outlinesService().DrawSizeOutline();
  if (MarginsShown == 1) outlinesService().DrawSizeMarginOutline();
  if (IsolationMode == 1) outlinesService().DrawSizeLegend();
  for (QToolButton* b : {sSpeedButton04620, sSpeedButton06800, sSpeedButton31_correction}) b->setEnabled(true);
  // Indexing by the widget's row relies on the list and the widget having the same items in the
  // same order. The tick is stored here before the widget shows it, and showing_ keeps the change
  // below from starting a redraw of all checked sizes from within this one.
  CreatedSizeList[item].checked = true;
  showing_ = true;
  if (QListWidgetItem* it = CheckListBox6->item(item)) it->setCheckState(Qt::Checked);
  showing_ = false;
  if (calls_.sizeShown) calls_.sizeShown();
  plansService().SetLinkPoint(*plan, item, CutPlanLineIndex, calls_.zoom ? calls_.zoom() : 10);
}

// Redraws all checked sizes together, then restores the selection. Each pass selects a row and
// runs the double-click handler on it, so the loaded size changes with every pass and must be put
// back at the end.
void SizePanel::CheckListBox6ClickCheck() {
  const int selected = CheckListBox6->currentRow();
  GradingChangedForOutline = 0;
  // Every checked size on a white plan image, each legend a line lower.
  outlinesService().ClearPlanImage();
  // Counts the sizes gone through so far: with two sizes checked, the first is drawn while it is
  // 0, the second while it is 1, and it ends at 2.
  CheckedSizesDrawn = 0;
  for (int i = 0; i < int(CreatedSizeList.size()) && i < CheckListBox6->count(); ++i) {
    if (!CreatedSizeList[i].checked) continue;
    selectRow(i);
    CheckListBox6DblClick();
    ++CheckedSizesDrawn;
    sSpeedButton0582->setEnabled(true);
  }
  // Back to 1, so that the next double click by the user clears the image and shows its size
  // alone.
  GradingChangedForOutline = 1;
  // The loop left the last checked row selected. The former row returns, and if there was none, or
  // it no longer exists after a deletion, the first row is taken.
  selectRow(selected);
  if (CheckListBox6->count() > 0 && CheckListBox6->currentRow() < 0) selectRow(0);
  // The flags, differences and corner of the selected size are the shown
  // ones again, so that the handlers that write them back into the selected
  // size's slot never write another size's.
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (plan && ShowCreatedSize(*plan, CheckListBox6->currentRow()))
    plansService().SetLinkPoint(*plan, CheckListBox6->currentRow(), CutPlanLineIndex, calls_.zoom ? calls_.zoom() : 10);
  // The double clicks replayed above switched these two on, so they are switched off only after
  // the loop.
  sSpeedButton04620->setEnabled(false);
  sSpeedButton06800->setEnabled(false);
  if (calls_.sizeSelected) calls_.sizeSelected(selectedItemText());
}

// Deletes the selected size once the user has agreed. The row is checked against CreatedSizeList,
// as it will index it; with no valid row or no plan only the count is refreshed.
void SizePanel::sSpeedButton0582Click() {
  const int item = CheckListBox6->currentRow();
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (item < 0 || item >= int(CreatedSizeList.size()) || !plan) {
    sLabel31->setText(QString::number(CheckListBox6->count()));
    return;
  }
  const QString title = CreatedSizeList[item].caption;
  // Asked in English where the interface has no text of its own: a size is
  // never deleted unasked.
  const QString question = plat::localText({"Etes vous sure de vouloir supprimer cette taille de la liste ?",
                                            "Are you sure you want to delete this size from the list ?"},
                                           LanguageIndex);
  if (plat::ask(title, question, plat::Buttons::YesNo) == plat::Answer::Yes) {
    DeleteCreatedSize(*plan, item);
    // The widget must be rebuilt before the redraw, which walks list and widget by the same row
    // numbers; a stale widget would pair a caption with another size.
    showCreatedSizes();
    CheckListBox6ClickCheck();
    if (!CreatedSizeList.empty()) {
      // The redraw has left GradingChangedForOutline at 1, so this double click clears the image
      // and shows the first size alone, ticking it if it was not.
      selectRow(0);
      CheckListBox6DblClick();
    }
    // The last size gone: the base item comes back after the redraw, with
    // nothing selected.
    if (RecreateBaseSizeItem(*plan)) showCreatedSizes();
  }
  sLabel31->setText(QString::number(CheckListBox6->count()));
}

void SizePanel::SpeedButton2Click() {
  if (!ToggleCreatedSizes()) return;
  showCreatedSizes();
  CheckListBox6ClickCheck();
  // Comes last because each size shown during the redraw switches this button on, which would
  // override the state asked for here.
  sSpeedButton31_correction->setEnabled(SizeCorrectionEnabled());
}

void SizePanel::SpeedButton25220Click() {
  // The redraw goes first: every double click it replays enables the dimensions, so disabling them
  // earlier would be undone.
  CheckListBox6ClickCheck();
  // The redraw shows sizes, not the plan's dimensions.
  if (calls_.enableDimensions) calls_.enableDimensions(false);
}

void SizePanel::itemChanged(QListWidgetItem* item) {
  if (showing_ || !item) return;
  const int row = CheckListBox6->row(item);
  if (row < 0 || row >= int(CreatedSizeList.size())) return;
  const bool checked = item->checkState() == Qt::Checked;
  // itemChanged also fires for changes other than the tick, and those must not cost a full redraw.
  if (CreatedSizeList[row].checked == checked) return;
  CreatedSizeList[row].checked = checked;
  CheckListBox6ClickCheck();
}

// Rebuilds the widget from CreatedSizeList and CreatedSizeSelection. showing_ is raised before the
// clearing, so neither the vanishing rows nor the new ticks write back into the state being read.
void SizePanel::showCreatedSizes() {
  showing_ = true;
  CheckListBox6->clear();
  for (const CreatedSizeItem& size : CreatedSizeList) {
    // Building the item with the list as parent appends it at once and gives the list its
    // ownership, so the flags and the tick set next already emit itemChanged.
    auto* item = new QListWidgetItem(size.caption, CheckListBox6);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(size.checked ? Qt::Checked : Qt::Unchecked);
  }
  // A selection past the end, such as 2 with two items left, shows no row; the variable itself
  // keeps its value, since the handler is muted.
  if (CreatedSizeSelection >= 0 && CreatedSizeSelection < CheckListBox6->count())
    CheckListBox6->setCurrentRow(CreatedSizeSelection);
  else
    CheckListBox6->setCurrentRow(-1);
  sLabel31->setText(QString::number(CheckListBox6->count()));
  showing_ = false;
}

// The list is emptied before the widget is rebuilt, otherwise the old items would come straight
// back.
void SizePanel::clearCreatedSizes() {
  ClearCreatedSizeList();
  showCreatedSizes();
}

}  // namespace talven

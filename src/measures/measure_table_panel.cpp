/*
 * Shows the working measurement table as a row list, a file list and a row editor, and turns
 * clicks into calls that change, save or load it. The constructor builds the widgets, connects
 * their handlers and registers a small service through which other code reaches load and save.
 * Handlers pass the editor's texts or the selected item to free functions and redraw from the
 * outcome; the host is told what to show outside the panel. MeasureFileModified and
 * EditedMeasureRow are shared with those functions. Filling the editor by code runs its change
 * handlers, so the order of filling, flag setting and button disabling matters.
 */
#include "measures/measure_table_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "measures/measure_file.h"
#include "measures/measure_openers.h"
#include "measures/measure_rows.h"
#include "measures/measure_save.h"
#include "measures/measures_dialogs.h"
#include "measures/measures_service.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/object_names.h"

namespace talven {

namespace {

constexpr int kFileImage = 213;  // image of a row and of a file entry

// Runs the window's commands for the rest of the program.
class PageService final : public MeasuresService {
 public:
  // The panel owns this object through service_, so the reference stays valid for the service's
  // whole life.
  explicit PageService(MeasureTablePanel& page) : page_(page) {}
  void LoadProjectMeasurementTable() override { page_.LoadMeasurementTable(); }
  void SaveMeasurementTable() override { page_.sSpeedButton36Click(); }
  void RunMeasureAccess(QWidget* caller) override { RunMeasureAccessDialog(caller); }

 private:
  MeasureTablePanel& page_;
};

// Stand-by host used until setHost gives a real one. With it host_ is never null, and the handlers
// call it without a test.
MeasureTableHost& noHost() {
  static MeasureTableHost host;
  return host;
}

}  // namespace

// Builds a flat, read-only list with single-row selection. A negative width leaves that column at
// its default: {30, -1, 250} sets columns 0 and 2 only.
QTreeWidget* MeasureReportList(QWidget* parent, const char* name, const QStringList& columns,
                               const QList<int>& widths) {
  auto* list = named(new QTreeWidget(parent), name);
  list->setColumnCount(int(columns.size()));
  list->setHeaderLabels(columns);
  {
    // The widths go to the header alone: the list takes them when it is
    // shown, instead of measuring its header at once (a list on a hidden
    // page would measure it for nobody).
    QHeaderView* header = list->header();
    // The block ends with these braces, so the header signals normally once the widths are set.
    const QSignalBlocker quiet(header);
    // A width narrower than the style's least section width holds too.
    int narrowest = header->minimumSectionSize();
    // Negative widths are skipped, otherwise the -1 that means "default" would become the minimum.
    for (int w : widths)
      if (w >= 0) narrowest = std::min(narrowest, w);
    header->setMinimumSectionSize(narrowest);
    for (int c = 0; c < widths.size() && c < columns.size(); ++c)
      if (widths[c] >= 0) list->setColumnWidth(c, widths[c]);
  }
  list->setRootIsDecorated(false);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

// Qt can keep a current item that is no longer selected. That counts as no selection here, so the
// callers get -1 instead of acting on a row the user does not see marked.
int SelectedListItem(const QTreeWidget* list) {
  QTreeWidgetItem* item = list->currentItem();
  if (!item || !item->isSelected()) return -1;
  return list->indexOfTopLevelItem(item);
}

MeasureTablePanel::MeasureTablePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MeasureTablePage"));
  // Set before anything else, so that host_ is usable from the first handler call on.
  host_ = &noHost();
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(2);

  buildFileBar();
  col->addWidget(sPanel10);
  buildLists();
  col->addWidget(sPageControl3, 1);
  buildRowEditor();
  col->addWidget(sPanel36);
  // Connected after all three build steps, because the handlers use widgets from each of them.
  connectHandlers();

  service_ = std::make_unique<PageService>(*this);
  // Registered last: from here on other code can run load and save, which need the finished
  // widgets.
  setMeasuresPage(service_.get());
}

void MeasureTablePanel::buildFileBar() {
  sPanel10 = named(new QWidget(this), "sPanel10");
  auto* bar = new QHBoxLayout(sPanel10);
  bar->setContentsMargins(2, 2, 2, 2);
  SpeedButton6 = plat::namedButton(sPanel10, "SpeedButton6", "Créer un nouveau tableau de mesure", true);
  SpeedButton6->setText(QStringLiteral("Nouveau"));
  sSpeedButton35 =
      plat::namedButton(sPanel10, "sSpeedButton35", "Ajouter cette nouvelle mesure au fichier mesure en cours", true);
  sSpeedButton35->setText(QStringLiteral("Ajouter"));
  sSpeedButton38 = plat::namedButton(sPanel10, "sSpeedButton38", "Supprimer la mesure en cours", false);
  sSpeedButton38->setText(QStringLiteral("Supprimer"));
  sSpeedButton36 = plat::namedButton(sPanel10, "sSpeedButton36", "Enregistrer le fichier de mesure en cours", true);
  sSpeedButton36->setText(QStringLiteral("Enregistrer"));
  sSpeedButton37 = plat::namedButton(sPanel10, "sSpeedButton37", "Ouvrir un fichier de mesure", false);
  sSpeedButton37->setText(QStringLiteral("Ouvrir"));
  sSpeedButton46 = plat::namedButton(sPanel10, "sSpeedButton46", "Import Excel measurement file", false);
  sSpeedButton46->setText(QStringLiteral("Import"));
  for (QToolButton* b : {SpeedButton6, sSpeedButton35, sSpeedButton38, sSpeedButton36, sSpeedButton37, sSpeedButton46})
    bar->addWidget(b);
  sLabel9 = named(new QLabel(QStringLiteral("Fichier :"), sPanel10), "sLabel9");
  sLabel10 = named(new QLabel(sPanel10), "sLabel10");
  bar->addWidget(sLabel9);
  bar->addWidget(sLabel10, 1);
}

void MeasureTablePanel::buildLists() {
  sPageControl3 = named(new QTabWidget(this), "sPageControl3");
  sTabSheet6 = named(new QWidget, "sTabSheet6");
  auto* rowsCol = new QVBoxLayout(sTabSheet6);
  rowsCol->setContentsMargins(0, 0, 0, 0);
  Label122 = named(new QLabel(QStringLiteral("Mesures du fichier en cours"), sTabSheet6), "Label122");
  rowsCol->addWidget(Label122);
  // The list has 15 columns: number, calculation, name, ten sizes and two narrow ones at the end.
  // Columns 1 to 12 match the twelve row texts in order, which appendRowItem relies on; a column
  // inserted among them would shift the values under wrong headings.
  QStringList rowColumns{QString(), QStringLiteral("Calcul de base"), QStringLiteral("Nom de la mesure")};
  for (int s = 34; s <= 52; s += 2) rowColumns << QString::number(s);
  rowColumns << QStringLiteral("..") << QStringLiteral("...");
  rowColumns[0] = QStringLiteral("NR");
  // The first three widths are fixed; the loop below gives 50 to each of the other twelve columns.
  QList<int> rowWidths{30, 400, 150};
  while (rowWidths.size() < rowColumns.size()) rowWidths << 50;
  Mesure_enregistrer = MeasureReportList(sTabSheet6, "Mesure_enregistrer", rowColumns, rowWidths);
  Mesure_enregistrer->setMinimumHeight(160);
  Mesure_enregistrer->setToolTip(QStringLiteral("Enregistrer les mesures"));
  rowsCol->addWidget(Mesure_enregistrer, 1);
  sPageControl3->addTab(sTabSheet6, QStringLiteral("Les mesures"));

  sTabSheet7 = named(new QWidget, "sTabSheet7");
  auto* filesCol = new QVBoxLayout(sTabSheet7);
  filesCol->setContentsMargins(0, 0, 0, 0);
  // Column 2 holds the file name. selectedFileName and the delete command read it back from there,
  // so its position must stay in step with them.
  ListView1 = MeasureReportList(sTabSheet7, "ListView1",
                                {QStringLiteral("NR"), QStringLiteral("Number"), QStringLiteral("File name")},
                                {30, -1, 250});
  ListView1->setMinimumHeight(160);
  filesCol->addWidget(ListView1, 1);
  SpeedButton17 = plat::namedButton(sTabSheet7, "SpeedButton17", "Mise à jour de la liste des fichiers", true);
  SpeedButton17->setText(QStringLiteral("Actualiser"));
  filesCol->addWidget(SpeedButton17, 0, Qt::AlignLeft);
  sPageControl3->addTab(sTabSheet7, QStringLiteral("Fichier mesure  "));
}

void MeasureTablePanel::buildRowEditor() {
  sPanel36 = named(new QWidget(this), "sPanel36");
  auto* grid = new QGridLayout(sPanel36);
  grid->setContentsMargins(2, 2, 2, 2);
  auto* caption = new QLabel(QStringLiteral("Information sur la mesure"), sPanel36);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  grid->addWidget(caption, 0, 0, 1, 4);
  Label94 = named(new QLabel(QStringLiteral("Calcul de la mesure :"), sPanel36), "Label94");
  calcul_mesure = named(new QLineEdit(sPanel36), "calcul_mesure");
  calcul_mesure->setMaxLength(99);
  grid->addWidget(Label94, 1, 0);
  grid->addWidget(calcul_mesure, 1, 1, 1, 3);
  Label11 = named(new QLabel(QStringLiteral("Nom de la mesure:"), sPanel36), "Label11");
  Name_cours = named(new QLineEdit(QStringLiteral("Name"), sPanel36), "Name_cours");
  Name_cours->setMaxLength(30);
  grid->addWidget(Label11, 2, 0);
  grid->addWidget(Name_cours, 2, 1, 1, 3);
  Label12 = named(new QLabel(QStringLiteral("Valeurs par taille (cm)"), sPanel36), "Label12");
  grid->addWidget(Label12, 3, 0, 1, 4);
  // The three name tables run in parallel: index k stands for size 34 + 2k in each, as it does in
  // sizeLabels and dimensions.
  static const char* kLabelNames[MeasureSizes] = {"Label14", "Label15", "Label16", "Label62", "Label63",
                                                  "Label64", "Label65", "Label95", "Label96", "Label97"};
  static const char* kLabelTexts[MeasureSizes] = {"Taille 34 :", "Taille 36 :",  "Taille 38 :", "Taille 40 :",
                                                  "Taille 42  :", "Taille 44 :", "Taille 46 ;", "Taille 48 ;",
                                                  "Taille 50 ;", "Taille 52 ;"};
  static const char* kEditNames[MeasureSizes] = {"dimension_344", "dimension_366", "dimension_388", "dimension_400",
                                                 "dimension_422", "dimension_444", "dimension_466", "dimension_488",
                                                 "dimension_500", "dimension_522"};
  // Two blocks of five sizes stand side by side. For k = 7 (size 48) the row is 4 + 7 % 5 = 6 and
  // the columns are 2 and 3. The blocks fill rows 4 to 8, which leaves row 9 for the button.
  for (int k = 0; k < MeasureSizes; ++k) {
    sizeLabels[k] = named(new QLabel(QString::fromUtf8(kLabelTexts[k]), sPanel36), kLabelNames[k]);
    dimensions[k] = named(new QLineEdit(QStringLiteral("0"), sPanel36), kEditNames[k]);
    grid->addWidget(sizeLabels[k], 4 + k % 5, (k / 5) * 2);
    grid->addWidget(dimensions[k], 4 + k % 5, (k / 5) * 2 + 1);
  }
  sSpeedButton42 = plat::namedButton(sPanel36, "sSpeedButton42", "Modifier l'enregistrement en cours", false);
  sSpeedButton42->setText(QStringLiteral("Modifier"));
  grid->addWidget(sSpeedButton42, 9, 3, Qt::AlignRight);
  memoCaption = new QLabel(QStringLiteral("Information sur la création des cadres et autres mesures du tracé"), sPanel36);
  memoCaption->setWordWrap(true);
  grid->addWidget(memoCaption, 10, 0, 1, 4);
  Memo_calcul_complementaire = named(new QPlainTextEdit(sPanel36), "Memo_calcul_complementaire");
  Memo_calcul_complementaire->setMaximumHeight(80);
  grid->addWidget(Memo_calcul_complementaire, 11, 0, 1, 4);
}

// Calculation and name share one handler, which marks the table modified. The size entries go to
// handlers that only concern "Modifier".
void MeasureTablePanel::connectHandlers() {
  plat::onClick(SpeedButton6, [this] { SpeedButton6Click(); });
  plat::onClick(sSpeedButton35, [this] { sSpeedButton35Click(); });
  plat::onClick(sSpeedButton38, [this] { sSpeedButton38Click(); });
  plat::onClick(sSpeedButton36, [this] { sSpeedButton36Click(); });
  plat::onClick(SpeedButton17, [this] { SpeedButton17Click(); });
  plat::onClick(sSpeedButton42, [this] { sSpeedButton42Click(); });
  plat::onEditChange(calcul_mesure, [this] { Name_coursChange(); });
  plat::onEditChange(Name_cours, [this] { Name_coursChange(); });
  plat::onEditChange(dimensions[0], [this] { dimension_344Change(); });
  for (int k = 1; k < MeasureSizes; ++k) plat::onEditChange(dimensions[k], [this] { dimension_366Change(); });
  // Double clicks are connected directly to Qt's signal, hence the explicit guard around the
  // handler. The clicked item in the signal is not used; the handler reads the list's selection
  // instead.
  QObject::connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
                   [this] { plat::guard([this] { ListView1DblClick(); }); });
  plat::onListClick(ListView1, [this] { ListView1Click(); });
  QObject::connect(Mesure_enregistrer, &QTreeWidget::itemDoubleClicked, this,
                   [this] { plat::guard([this] { Mesure_enregistrerDblClick(); }); });
  plat::onListClick(Mesure_enregistrer, [this] { Mesure_enregistrerClick(); });
  QObject::connect(sPageControl3->tabBar(), &QTabBar::tabBarDoubleClicked, this,
                   [this] { plat::guard([this] { sPageControl3DblClick(); }); });
}

// The service is withdrawn while it still exists; service_ itself is destroyed only after this
// body has run.
MeasureTablePanel::~MeasureTablePanel() { releaseMeasuresPage(service_.get()); }

// Null puts the stand-by host back, so a host can be detached before it goes away.
void MeasureTablePanel::setHost(MeasureTableHost* host) { host_ = host ? host : &noHost(); }

// The memo is read from the widget, not from the table: typed text reaches the table's memo field
// when SaveWorkingMeasurementTable stores it.
MeasureSaveInputs MeasureTablePanel::saveInputs() const {
  return MeasureSaveInputs{Memo_calcul_complementaire->toPlainText(), host_->checkedFamily()};
}

// Index 0 is the calculation, 1 the name and 2 + k the size 34 + 2k, so texts[9] is size 48.
// setEditorTexts uses the same layout.
MeasureRowTextArray MeasureTablePanel::editorTexts() const {
  MeasureRowTextArray texts;
  texts[0] = calcul_mesure->text();
  texts[1] = Name_cours->text();
  for (int k = 0; k < MeasureSizes; ++k) texts[2 + k] = dimensions[k]->text();
  return texts;
}

// Filling the entries runs their change handlers: the table may become marked as modified, and
// "Modifier" may be enabled while EditedMeasureRow is 0 or more. Callers that want neither have to
// put the flag and the button right afterwards, not before.
void MeasureTablePanel::setEditorTexts(const MeasureRowTextArray& texts) {
  calcul_mesure->setText(texts[0]);
  Name_cours->setText(texts[1]);
  for (int k = 0; k < MeasureSizes; ++k) dimensions[k]->setText(texts[2 + k]);
}

// Sets the panel's own label first; showTable later passes that label's text on to the host again.
void MeasureTablePanel::showFileLabels(const QString& text) {
  sLabel10->setText(text);
  host_->showFileLabels(text);
  host_->fileNameChanged();
}

void MeasureTablePanel::clearRowList() { Mesure_enregistrer->clear(); }

// Text i goes to column 1 + i, so the name (i = 1) lands in column 2 and size 34 in column 3.
// Items are appended in row order, which makes an item's index the list position that
// LoadMeasureRowIntoEditor and DeleteMeasureRow expect.
void MeasureTablePanel::appendRowItem(const MeasureRowTextArray& texts) {
  auto* item = new QTreeWidgetItem(Mesure_enregistrer);
  for (int i = 0; i < MeasureRowTexts; ++i) item->setText(1 + i, texts[i]);
  item->setData(0, Qt::UserRole, kFileImage);
}

// ---- The lists ----------------------------------------------------------------------

void MeasureTablePanel::FillMeasurementList() {
  // Refilling drops the old items and with them the selection.
  clearRowList();
  for (const MeasureRowTextArray& texts : MeasurementListRows()) appendRowItem(texts);
}

void MeasureTablePanel::FillMeasurementFileList() { ShowMeasurementFileList(ListMeasurementFileEntries()); }

// The number shown counts from 1, while item indexes count from 0.
void MeasureTablePanel::ShowMeasurementFileList(const QStringList& files) {
  ListView1->clear();
  for (int i = 0; i < files.size(); ++i) {
    auto* item = new QTreeWidgetItem(ListView1);
    item->setText(1, QString::number(i + 1));
    item->setText(2, files[i]);
    item->setData(0, Qt::UserRole, kFileImage);
  }
}

// Shows a table that has just been loaded; callers empty the row list and set the file label
// before. `freshDeviation` is false when the table was chosen through sSpeedButton652Click, which
// leaves the deviation as it is.
void MeasureTablePanel::showTable(bool freshDeviation, bool withDrawingChooser) {
  // The editor is reset first: its change handlers mark the table modified,
  // which the table's state then clears.
  setEditorTexts(EditorTextsAfterLoad());
  const QStringList names = ShowMeasurementTableState();
  host_->fillNameChoosers(names, withDrawingChooser);
  // Follows ShowMeasurementTableState, so the list is drawn when the flags already describe the
  // loaded table.
  FillMeasurementList();
  Memo_calcul_complementaire->setPlainText(MeasureTableMemo());
  sPageControl3->setCurrentWidget(sTabSheet6);
  // Has to come after the editor reset: at that point EditedMeasureRow may still hold the old
  // item, and the size handler could enable the button again.
  sSpeedButton42->setEnabled(false);
  host_->showFileLabels(sLabel10->text());
  host_->tableShown();
  if (freshDeviation) host_->deviationReset();
}

void MeasureTablePanel::ShowMeasurementTable() { showTable(true, true); }

// ---- Save, open, reload -------------------------------------------------------------

void MeasureTablePanel::sSpeedButton36Click() {
  // The rows are packed in list order: the list shows them as before.
  showSaveOutcome(SaveWorkingMeasurementTable(Memo_calcul_complementaire->toPlainText(), host_->checkedFamily()));
}

// A cancel changes nothing on screen. A save that stopped at a refused name carries an empty
// label, so the old label stays.
void MeasureTablePanel::showSaveOutcome(const MeasureSaveOutcome& out) {
  if (out.kind == MeasureSaveOutcome::Cancelled) return;
  if (!out.fileLabel.isEmpty()) showFileLabels(out.fileLabel);
  // Reads the folder again instead of using out.fileList, which is empty after a refused name.
  FillMeasurementFileList();
}

// Switches the display over to a newly created table, whose save has already been tried: `save`
// only tells what to show.
void MeasureTablePanel::showCreatedTable(const MeasureRowTextArray& editor, const MeasureSaveOutcome& save) {
  setEditorTexts(editor);
  // The old table's memo must not reach the new table's file at its next save.
  Memo_calcul_complementaire->clear();
  showSaveOutcome(save);
  sSpeedButton42->setEnabled(false);
  sPageControl3->setCurrentWidget(sTabSheet6);
}

// With `firstWhenNone` and nothing selected, the first entry is selected and used. An empty string
// means that there was nothing to take, for example in an empty list.
QString MeasureTablePanel::selectedFileName(bool firstWhenNone) {
  int index = SelectedListItem(ListView1);
  if (index < 0 && firstWhenNone && ListView1->topLevelItemCount() > 0) {
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
    index = 0;
  }
  if (index < 0) return {};
  return ListView1->topLevelItem(index)->text(2);
}

void MeasureTablePanel::ListView1DblClick() {
  const QString name = selectedFileName(true);
  // The memo and family are collected before the call, while the widgets still show the old table.
  const MeasureOpenOutcome out = OpenMeasurementFileFromList(name, saveInputs());
  // Stands before the test of the outcome, so "Supprimer" is switched off even when nothing was
  // opened.
  sSpeedButton38->setEnabled(false);
  if (out.kind != MeasureOpenOutcome::Opened && out.kind != MeasureOpenOutcome::NamedOnly) return;
  clearRowList();
  showFileLabels(out.labelText);
  host_->info(out.infoText, plat::clMaroon);
  // NamedOnly brings a file name but no table to show: the row list stays empty and only the
  // label, the info text and the deviation change.
  if (out.kind != MeasureOpenOutcome::Opened) {
    host_->deviationReset();
    return;
  }
  showTable(true, true);
  host_->fileOpenedFromList(out.labelText);
}

void MeasureTablePanel::ListView1Click() { sSpeedButton38->setEnabled(true); }

// Double-clicking a tab reads the file again. Unlike showTable it leaves the memo, the name
// choosers and the current tab alone.
void MeasureTablePanel::sPageControl3DblClick() {
  const MeasureOpenOutcome out = ReloadMeasurementFile();
  if (out.kind != MeasureOpenOutcome::Opened) return;
  host_->fileNameChanged();
  FillMeasurementList();
  setEditorTexts({});
  // Emptying the editor runs its change handlers: the reload leaves the
  // table as read.
  MeasureFileModified = 0;
  // Comes after the emptying, whose size handlers may have enabled the button.
  sSpeedButton42->setEnabled(false);
}

// NotSaved returns before anything is touched, so the old table stays on display. NotFound empties
// the row list, shows the label and puts the message in the host's Label125, without running
// showTable.
void MeasureTablePanel::LoadMeasurementTable() {
  const MeasureOpenOutcome out = LoadProjectMeasurementTable(saveInputs());
  if (out.kind == MeasureOpenOutcome::NotSaved) return;
  sSpeedButton38->setEnabled(false);
  clearRowList();
  showFileLabels(out.labelText);
  if (out.kind == MeasureOpenOutcome::NotFound) {
    host_->showLabel125(out.infoText);
    return;
  }
  if (out.kind == MeasureOpenOutcome::Opened) showTable(true, true);
}

void MeasureTablePanel::sSpeedButton652Click() {
  const MeasureSelectOutcome out = SelectProjectMeasurementTable(saveInputs());
  // With no table named by the project, the file tab is brought up so that the user can pick one.
  if (out.noProjectTable) {
    host_->showMeasurePage();
    sPageControl3->setCurrentWidget(sTabSheet7);
    return;
  }
  if (out.open.kind != MeasureOpenOutcome::Opened && out.open.kind != MeasureOpenOutcome::NamedOnly) return;
  clearRowList();
  showFileLabels(out.open.labelText);
  // False keeps the current deviation, in contrast to the other ways of loading a table.
  if (out.open.kind == MeasureOpenOutcome::Opened) showTable(false, true);
}

// Only a written table refreshes the label, the choosers and the row list. The host's
// writeBackDone runs for every outcome.
void MeasureTablePanel::sSpeedButton46001Click() {
  const MeasureWriteBackOutcome out = WriteBackMeasurementTable();
  if (out.kind == MeasureWriteBackOutcome::Written) {
    sLabel10->setText(out.labelText);
    host_->showLabel125(out.labelText);
    host_->fileNameChanged();
    // False leaves the drawing chooser out, whereas showTable's callers ask for it too.
    host_->fillNameChoosers(out.names, false);
    FillMeasurementList();
  }
  host_->writeBackDone();
}

void MeasureTablePanel::SpeedButton6Click() {
  // The open table is saved first when it has changes and passes the file test, before the
  // creation panel comes up.
  if (MeasureFileModified == 1 && HasMeasurementFile(MeasureFileMinChars + 1)) sSpeedButton36Click();
  host_->showCreationPanel();
  sPageControl3->setCurrentWidget(sTabSheet7);
}

void MeasureTablePanel::SpeedButton17Click() {
  FillMeasurementFileList();
  // The refill has removed the selection, so there is no entry left to delete.
  sSpeedButton38->setEnabled(false);
}

// ---- The row editor -----------------------------------------------------------------

void MeasureTablePanel::showEditorOutcome(int kind, const MeasureRowTextArray& editor, int rejectedEntry,
                                          const QString& infoText) {
  // TableFull falls to the default: the user has been told by then, and the typed texts stay in
  // the editor. NoName keeps them as well, so the user only has to add the name.
  switch (kind) {
    case MeasureEditOutcome::Done:
      // The reset sets the modified flag to 1 through the handlers, which agrees with what adding
      // or changing a row has just set.
      setEditorTexts(editor);
      sSpeedButton42->setEnabled(false);
      break;
    case MeasureEditOutcome::Rejected:
      if (rejectedEntry >= 0 && rejectedEntry < MeasureSizes) {
        // Only the refused entry is replaced. For rejectedEntry 3 (size 40) the text comes from
        // editor[5]; the other entries keep what was typed.
        dimensions[rejectedEntry]->setText(editor[2 + rejectedEntry]);
        dimensions[rejectedEntry]->setFocus();
      }
      break;
    case MeasureEditOutcome::NoName:
      host_->info(infoText, plat::clMaroon);
      break;
    case MeasureEditOutcome::NotEditing:
      sSpeedButton42->setEnabled(false);
      break;
    default:
      break;
  }
}

void MeasureTablePanel::sSpeedButton35Click() {
  const MeasureEditOutcome out = AddMeasureRow(editorTexts());
  // The whole list is redrawn because adding packs the rows first; on other outcomes the list
  // keeps its items and selection.
  if (out.kind == MeasureEditOutcome::Done) FillMeasurementList();
  showEditorOutcome(out.kind, out.editor, out.rejectedEntry, out.infoText);
}

void MeasureTablePanel::sSpeedButton42Click() {
  // The target is the row double-clicked earlier, held in EditedMeasureRow, and not the item
  // selected now.
  const MeasureEditOutcome out = ChangeMeasureRow(editorTexts());
  if (out.kind == MeasureEditOutcome::Done) FillMeasurementList();
  showEditorOutcome(out.kind, out.editor, out.rejectedEntry, out.infoText);
}

// Without a selected item the index is -1, no texts come back and the editor stays as it is.
void MeasureTablePanel::Mesure_enregistrerDblClick() {
  const int item = SelectedListItem(Mesure_enregistrer);
  const std::optional<MeasureRowTextArray> texts = LoadMeasureRowIntoEditor(item);
  if (!texts) return;
  // Kept across the filling, whose handlers set the flag to 1: looking at a row must not make the
  // table count as changed.
  const int modified = MeasureFileModified;
  setEditorTexts(*texts);
  MeasureFileModified = modified;
  Memo_calcul_complementaire->setPlainText(MeasureTableMemo());
  // LoadMeasureRowIntoEditor has set EditedMeasureRow, so "Modifier" now has a row to write to.
  sSpeedButton42->setEnabled(true);
  sSpeedButton38->setEnabled(true);
}

void MeasureTablePanel::Mesure_enregistrerClick() { sSpeedButton38->setEnabled(true); }

// One button serves both tabs: with the file tab in front it deletes the selected file, otherwise
// the selected row.
void MeasureTablePanel::sSpeedButton38Click() {
  if (sPageControl3->currentWidget() == sTabSheet7) {
    const int index = SelectedListItem(ListView1);
    const QString name = index >= 0 ? ListView1->topLevelItem(index)->text(2) : QString();
    // takeTopLevelItem hands ownership of the item to the caller, which is why it is deleted here.
    if (DeleteMeasurementFile(name) == MeasureFileDeletion::Deleted) delete ListView1->takeTopLevelItem(index);
    sSpeedButton38->setEnabled(false);
    return;
  }
  const int item = SelectedListItem(Mesure_enregistrer);
  if (DeleteMeasureRow(item) == MeasureRowDeletion::Deleted) {
    FillMeasurementList();
    // Read after the deletion, so the value restored below is the one DeleteMeasureRow left.
    const int modified = MeasureFileModified;
    setEditorTexts({});
    MeasureFileModified = modified;
    sSpeedButton42->setEnabled(false);
  }
  // Switched off after a refusal too; the next click on a list item enables it again.
  sSpeedButton38->setEnabled(false);
}

// Runs for texts set by code as well as typed ones, which is why several methods restore or clear
// the flag after filling the editor.
void MeasureTablePanel::Name_coursChange() { MeasureFileModified = 1; }

// "Modifier" follows a double-clicked row only: a size typed without one
// leaves it disabled.
void MeasureTablePanel::dimension_344Change() {
  if (EditedMeasureRow >= 0) sSpeedButton42->setEnabled(true);
}

// Serves the nine sizes from 36 to 52, which follow the same rule as size 34.
void MeasureTablePanel::dimension_366Change() { dimension_344Change(); }

}  // namespace talven

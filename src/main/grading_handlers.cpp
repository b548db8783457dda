// The main window's part of the size grading and of the new measurement
// tables: the switch between the contour panel and the size panel, the
// plan choice, "Nouveau fichier de mesure" with its creation panel, the
// tracing picture of "Affichage du talven complet" and the difference
// scale of the settings.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>

#include "bust/bust_panel.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/trace_snapshot.h"
#include "editing/line_panel.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "main/settings_panel.h"
#include "measures/measure_deviation_panel.h"
#include "measures/measure_deviations.h"
#include "measures/measure_families.h"
#include "measures/measure_rows.h"
#include "measures/measures_panel.h"
#include "measures/measure_table_panel.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "measures/size_slots.h"
#include "measures/table_creation_panel.h"
#include "outlines/margins_panel.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/cutting_plan_panel.h"
#include "plans/link_correction_panel.h"
#include "plans/plan_commands.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_service.h"
#include "plans/plans_snapshot.h"
#include "plans/plans_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/widgets.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// The ten value edits of the row editor, sizes 34 ... 52.
const char* const kValueEdits[MeasureSizes] = {"dimension_344", "dimension_366", "dimension_388", "dimension_400",
                                               "dimension_422", "dimension_444", "dimension_466", "dimension_488",
                                               "dimension_500", "dimension_522"};

// Every release of the cutting-plan zoom bar, on its handle or its groove,
// once the bar has taken its position.
class PlanZoomRelease : public QObject {
 public:
  explicit PlanZoomRelease(TForm1* form) : QObject(form), form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_->sTrackBar2 && event->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(0, form_, [f = form_] { plat::guard([f] { f->sTrackBar2MouseUp(); }); });
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* form_;
};

}  // namespace

std::optional<int> TForm1::selectedView() const {
  const QComboBox& views = *measures_->sComboBox15;
  const int slot = PlanViewSlotOfItem(views.currentIndex(), views.currentData());
  if (slot < 0 || slot >= PlanViews) return std::nullopt;
  return slot;
}

std::optional<PlanRef> TForm1::selectedPlan() const {
  const QComboBox& plans = *measures_->sComboBox14;
  return SelectedPlan(selectedView().value_or(-1), PlanSlotOfItem(plans.currentIndex(), plans.currentData()));
}

PlanRef TForm1::lineNamesPlan() const {
  const QComboBox& plans = *measures_->sComboBox14;
  return LineNamesPlan(selectedView().value_or(-1), PlanSlotOfItem(plans.currentIndex(), plans.currentData()));
}

void TForm1::bindGrading() {
  bindSizePanel();
  bindMeasureTableCommands();
  bindSizeDifferences();
}

// The size panel sPanel21 on the plan image, the information line and the
// margins.
void TForm1::bindSizePanel() {
  SizePanel::Calls calls;
  calls.selectedPlan = [this] { return selectedPlan(); };
  calls.projectSizeItem = [this] { return sComboBox2->currentIndex(); };
  calls.setInfo = [this](const QString& text, plat::TColor colour) {
    setInfo(text, colour);
    message_info->repaint();
  };
  calls.sizeCreated = [this] {
    for (const char* name : TraceSaveButtonsAfterRecall) controls().setEnabled(name, true);
    for (const char* name : {"sSpeedButton046", "sSpeedButton86", "sSpeedButton33"}) controls().setEnabled(name, false);
    // The piece's lines listed afresh by the build leave "Avec droite
    // suivante" the only join choice.
    if (planLines_.isBuilt()) planLines_->resetJoinChoices();
  };
  calls.setPlanPen = [this](bool base) {
    plat::Canvas& canvas = Image3->canvas();
    const plat::TColor colour =
        (base ? settings_->sColorBox_couleur_base : settings_->sColorBox_couleur_marge)->selectedColor();
    canvas.brush().color = colour;
    canvas.pen().color = colour;
    canvas.pen().width = 2;
  };
  calls.zoom = [this] { return sTrackBar2->value(); };
  calls.sizeShown = [this] {
    sizeDifferences_->sizeShown();
    margins_->sLabel38->move(103, margins_->sLabel38->y());
    margins_->sLabel38->setText(QStringLiteral("Marge sur Taille: ") + QString::number(DisplayedSizeText.trimmed().toInt()));
  };
  calls.sizeSelected = [this](const std::optional<QString>& text) {
    plat::setFontColor(linkCorrections_->Label190, plat::clFuchsia);
    if (text) linkCorrections_->Label190->setText(*text);
  };
  calls.enableDimensions = [this](bool on) { cuttingPlan_->sSpeedButton27_dimension->setEnabled(on); };
  sizes_->setCalls(std::move(calls));
  plat::onClick(sizes_->sSpeedButton31_correction, [this] { linkCorrections_->sSpeedButton31_correctionClick(); });
}

SizePanel& TForm1::sizes() const { return *sizes_; }

void TForm1::clearCreatedSizes() { sizes_->clearCreatedSizes(); }

// The angular-link panel on the selected plan and the size list.
void TForm1::wireLinkCorrections(LinkCorrectionPanel& panel) {
  LinkCorrectionPanel::Calls links;
  links.selectedPlan = [this] { return selectedPlan(); };
  links.zoom = [this] { return sTrackBar2->value(); };
  links.planImage = [this] { return &Image3->canvas(); };
  links.sizeItem = [this] { return sizes_->CheckListBox6->currentRow(); };
  links.sizeItemText = [this] {
    const QListWidgetItem* item = sizes_->CheckListBox6->currentItem();
    return item ? item->text() : QString();
  };
  links.redrawCheckedSizes = [this] { sizes_->CheckListBox6ClickCheck(); };
  panel.setCalls(links);
}

// The measurement page's commands, the table creation and the deviations.
void TForm1::bindMeasureTableCommands() {
  plat::onClick(sizes_->sSpeedButton700, [this] { sSpeedButton700Click(); });
  plat::onClick(sizes_->sSpeedButton652, [this] { measureTable().sSpeedButton652Click(); });
  plat::onClick(measures_->sSpeedButton66, [this] { sSpeedButton66Click(); });
  plat::onComboChange(measures_->sComboBox14, [this] { sComboBox14Change(); });
  deviations_->setRowsChanged(
      [this](const std::vector<MeasureRowTextArray>& rows) { showMeasureRows(rows, nullptr); });
  deviations_->setSaveTable([this] { sSpeedButton36Click(); });
  plat::onClick(sSpeedButton69, [this] { sSpeedButton69Click(); });
  plat::onComboChange(settings_->sComboBox18, [this] { sComboBox18Change(); });
  sTrackBar2->installEventFilter(new PlanZoomRelease(this));
  setCutPlanSnapshotCommand([this] { sSpeedButton058Click(); });
}

// A table made by the table-creation panel is shown on the measurement page.
void TForm1::wireTableCreation(TableCreationPanel& panel) {
  panel.setTableCreated([this](const MeasureCreationOutcome& out) {
    // The size deviation editor's backups belong to the table replaced.
    closeSizeDifferenceEditor();
    showMeasureRows(out.rows, &out.columns);
    deviations_->tableCreated();
    measureTable().showCreatedTable(out.editor, out.save);
  });
}

// The line naming panel on the plan image and the measurement list.
void TForm1::wirePlanLines(PlanLinesPanel& panel) {
  plat::onClick(panel.SpeedButton27_all, [this] { SpeedButton27_allClick(); });
  PlanLinesPanel::Calls lines;
  lines.selectedPlan = [this] { return selectedPlan(); };
  lines.zoom = [this] { return sTrackBar2->value(); };
  lines.planImage = [this] { return &Image3->canvas(); };
  lines.planImageChanged = [this] { Image3->update(); };
  lines.listedRows = [] { return MeasurementListRows(); };
  lines.setInfo = [this](const QString& text, plat::TColor colour) { setInfo(text, colour); };
  lines.planListEmpty = [this] { return measures_->sComboBox14->count() == 0; };
  lines.viewSlots = [this] {
    const QComboBox& views = *measures_->sComboBox15;
    std::vector<int> viewSlots;
    for (int i = 0; i < views.count(); ++i) viewSlots.push_back(PlanViewSlotOfItem(i, views.itemData(i)));
    return viewSlots;
  };
  // Rows were added through the row editor's add: the list follows, and the
  // editor is left as the add leaves it ("..." and zeros, "Modifier" off).
  lines.rowsChanged = [this] {
    showMeasureRows(MeasurementListRows(), nullptr);
    MeasureTablePanel& page = measureTable();
    page.setEditorTexts(EditorTextsAfterEdit());
    page.sSpeedButton42->setEnabled(false);
  };
  // The size deviation editor's backups belong to the rows replaced.
  lines.tableRebuilt = [this] { closeSizeDifferenceEditor(); };
  lines.storeBaseMeasures = [this] { sSpeedButton81Click(); };
  lines.showReadout = [this](const QString& text) { controls().setCaption("sLabel16", text); };
  // The line browser of the angular-link panel stands on the line browsed.
  lines.lineBrowsed = [this](int line) {
    if (auto* browser = controls().get<plat::UpDown>("sUpDown7")) browser->setPosition(line);
  };
  panel.setCalls(lines);
}

// The size difference editor's buttons on the plan page and the sizes.
void TForm1::bindSizeDifferences() {
  plat::onClick(cuttingPlan_->sSpeedButton058, [this] { sSpeedButton058Click(); });
  plat::onClick(sizes_->sSpeedButton04620, [this] { sizeDifferences_->sSpeedButton04620Click(); });
  plat::onClick(sizes_->sSpeedButton27, [this] { sSpeedButton058Click(); });
  plat::onClick(cuttingPlan_->sSpeedButton460010, [this] { planLines_->sSpeedButton460010Click(); });
}

// The size difference editor on the line naming panel and the sizes.
void TForm1::wireSizeDifferences(SizeDifferencePanel& panel) {
  SizeDifferencePanel::Calls editor;
  editor.selectedPlan = [this] { return selectedPlan(); };
  editor.lineList = [this] { return planLines_->sComboBox1; };
  editor.highlightLine = [this](int line) { planLines_->markLine(line); };
  editor.showLineReadings = [this](std::optional<QString> length, std::optional<QString> angle) {
    if (length) planLines_->sEdit2->setText(*length);
    if (angle) planLines_->sEdit1->setText(*angle);
  };
  editor.createdSizeCount = [this] { return sizes_->CheckListBox6->count(); };
  editor.sizeItem = [this] { return sizes_->sListBox1->currentRow(); };
  editor.selectSizeItem = [this](int item) {
    if (item >= 0 && item < sizes_->sListBox1->count()) sizes_->sListBox1->setCurrentRow(item);
  };
  editor.createSize = [this] { sizes_->sSpeedButton65Click(); };
  editor.showSelectedSize = [this] { sizes_->CheckListBox6DblClick(); };
  editor.writeTableBack = [this] { measureTable().sSpeedButton46001Click(); };
  editor.hideMarginPanel = [this] {
    controls().hide("sPanel22");
  };
  editor.refreshCreatedSizes = [this] { sizes_->showCreatedSizes(); };
  editor.sizeRebuilt = [this] { sizes_->sizeRebuilt(); };
  editor.showMeasureFiles = [this] {
    sPageControl2->setCurrentWidget(measures_);
    measureTable().sPageControl3->setCurrentWidget(measureTable().sTabSheet7);
  };
  editor.showPieceLines = [this](const PieceLineList& lines) {
    planLines_->showPieceLines(lines.items, lines.firstLength, lines.firstAngle);
  };
  editor.walkEnded = [this](int line) {
    planLines_->sUpDown1->setPosition(0);
    const std::optional<PlanRef> plan = selectedPlan();
    if (!plan || line < 1 || line > planLines_->sComboBox1->count()) return;
    const QSignalBlocker quiet(planLines_->sComboBox1);
    planLines_->sComboBox1->setCurrentIndex(line - 1);
    planLines_->sComboBox3->setEditText(PlanLineNameEntry(*plan, line));
  };
  editor.hideLinkPanel = [this] { linkCorrections_->hide(); };
  editor.showLineName = [this](const QString& name) {
    const QSignalBlocker quiet(planLines_->sComboBox3);
    planLines_->sComboBox3->setEditText(name);
  };
  panel.setCalls(editor);
}

void TForm1::sSpeedButton058Click() {
  for (const char* name : {"sSpeedButton046", "sSpeedButton31"}) controls().setEnabled(name, true);
  auto text = [this](const char* name) {
    auto* edit = controls().get<QLineEdit>(name);
    return edit ? edit->text() : QString();
  };
  CutPlanSnapshotInputs in;
  in.view = selectedView().value_or(-1);
  in.zoom = zoom();
  in.tour_bras1 = text("tour_bras1");
  in.longueur_bras1 = text("longueur_bras1");
  in.hauteur_jupe11 = text("hauteur_jupe11");
  in.hauteur_jupe111 = text("hauteur_jupe111");
  in.tour_hanche11 = text("tour_hanche11");
  in.tour_hanche111 = text("tour_hanche111");
  in.contour_bas11 = text("contour_bas11");
  in.hauteur_sous_bras11 = text("hauteur_sous_bras11");
  in.storeFigureInActiveView = [this] { StoreFigureInActiveView(); };
  TakeCutPlanSnapshot(in);
  for (const char* name : TraceRecallButtons) controls().setEnabled(name, true);
  plansService().DrawCuttingPlanBase();
  if (MarginActive == 1) outlinesService().DrawBaseMarginOutline();
}

void TForm1::showMeasureRows(const std::vector<MeasureRowTextArray>& rows, const MeasureColumnHeadings* columns) {
  auto* list = controls().get<QTreeWidget>(QStringLiteral("Mesure_enregistrer"));
  if (!list) return;
  list->setColumnCount(std::max(list->columnCount(), 1 + MeasureRowTexts));
  if (columns) {
    auto* header = list->headerItem();
    header->setText(0, QStringLiteral("NR"));
    header->setText(1, QStringLiteral("Calcul de base"));
    header->setText(2, QStringLiteral("Nom de la mesure"));
    for (int c = 0; c < MeasureSizes; ++c) {
      header->setText(3 + c, columns->headings[c]);
      list->setColumnWidth(3 + c, columns->widths[c]);
    }
  }
  list->clear();
  for (const MeasureRowTextArray& texts : rows) {
    QStringList cells{QString()};
    for (const QString& t : texts) cells << t;
    new QTreeWidgetItem(list, cells);
  }
  MeasurementRowCount = int(rows.size());
}

// "Retour à la pièce de talven (Taille de Base)": back to the base-size piece.
void TForm1::sSpeedButton700Click() {
  if (!CreatedSizeList.empty()) {
    for (CreatedSizeItem& item : CreatedSizeList) item.checked = false;
    CreatedSizeList[0].checked = true;
  }
  // The plan is chosen again as its box does it (the piece kept, the plan
  // buttons, the naming panel), margins off first; then no size is selected
  // or checked.
  MarginActive = 0;
  sComboBox14Change();
  const bool isolate = ReturnToBaseSize(selectedPlan());
  sPanel16->show();
  sizes_->hide();
  sizes_->showCreatedSizes();
  if (isolate) plansService().IsolatePieceAtBaseSize();
}

// "Accès aux tailles et à leur historiques": opens the size panel.
void TForm1::sSpeedButton66Click() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  outlinesService().EndMarginEditing();
  sPanel16->hide();
  sizes_->show();
  const SizePanelOpening out = OpenSizePanel(*plan);
  if (out.noTable) {
    if (auto* label = controls().get<QLabel>("Label61")) {
      label->setText(QStringLiteral("Aucun !"));
      plat::setFontColor(label, plat::clRed);
      label->repaint();
    }
    setInfo(out.infoText, plat::clMaroon);
  } else if (auto* label = controls().get<QLabel>("Label61")) {
    plat::setFontColor(label, plat::clNone);
  }
  if (!out.planLabel.isEmpty()) sizes_->Label185->setText(out.planLabel);
  sizes_->showCreatedSizes();
  if (out.returnToBase) sSpeedButton700Click();
}

// The plan chosen in the plan list: its point count, the whole drawing with
// the piece, its created sizes; the naming panel follows it.
void TForm1::sComboBox14Change() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  const bool naming = controls().isShown("sPanel18");
  sizes_->sUpDown6->setPosition(measures_->sUpDown6_isolation->position());
  PieceMemorised = 1;
  SelectCuttingPlan(*plan);
  sSpeedButton53Click();
  sizes_->showCreatedSizes();
  if (measures_->sComboBox14->count() > 0) measures_->sSpeedButton57->setEnabled(true);
  if (naming) planLines_->sSpeedButton460010Click();
}

// "Nouveau fichier de mesure": a modified named table is saved, then the
// creation panel is shown.
// "Nouveau" of the measurement page (its button is the page's own).
void TForm1::SpeedButton6Click() { measureTable().SpeedButton6Click(); }

// "Affichage du talven complet": a picture of the whole pattern behind the
// drawing, and a table of the common measures for a project without one.
void TForm1::sSpeedButton69Click() {
  const QString folder = TracingPictureFolder();
  plat::makeFolder(folder);
  OverlayImage = plat::Canvas();
  OverlayImage.setSize(CanvasWidth, CanvasHeight);
  ToolMode = ToolNone;
  Image1->setCursor(Qt::PointingHandCursor);

  plat::FileRequest request;
  request.kind = plat::FileRequest::Open;
  request.folder = folder;
  request.filter = TracingPictureFilter();
  const std::optional<QString> path = plat::messages().chooseFile(request);
  if (!path) return;

  Image3->canvas().clear(plat::clWhite);
  Image3->update();
  const std::optional<QImage> picture = ReadTracingPicture(*path);
  if (!picture) return;
  OverlayImage.setSize(picture->width(), picture->height());
  OverlayImage.clear(plat::clWhite);
  OverlayImage.draw(0, 0, *picture);

  const TracingOutcome out = AdoptTracingPicture(*path);
  Image1->setTransparent(true);
  bust_->sSpeedButton58005->setEnabled(true);
  sTrackBar1Change();
  setInfo(out.infoText, plat::clHighlight);
  if (!out.offerTable || !AskForCommonMeasureTable()) return;

  SpeedButton6Click();
  std::array<QString, MeasureSizes> values;
  for (int c = 0; c < MeasureSizes; ++c) {
    auto* edit = controls().get<QLineEdit>(kValueEdits[c]);
    values[c] = edit ? edit->text() : QStringLiteral("0");
  }
  AppendCommonMeasureRows(values);
  showMeasureRows(MeasurementListRows(), nullptr);
  // The page's own save: the file-name labels and the file list follow.
  sSpeedButton36Click();
  const QStringList names = FinishCommonMeasureTable();
  // Appended to the three name boxes (naming panel, size deviation editor,
  // drawing page) without changing what is chosen (an empty box would take
  // its first).
  QComboBox* const boxes[] = {planLines_->sComboBox3, sizeDifferences_->sComboBox5, linePanel_->sComboBox8};
  for (QComboBox* box : boxes) {
    const int chosen = box->currentIndex();
    box->addItems(names);
    SelectQuietly(box, chosen);
  }
  controls().hide("sPanel37");
}

void TForm1::sSpeedButton81Click() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  const MeasureDeviationOutcome out = StoreBaseMeasuresInTable(*plan);
  if (out.kind == MeasureDeviationOutcome::Applied) showMeasureRows(out.rows, nullptr);
}

void TForm1::sTrackBar2MouseUp() {
  if (IsolationMode == 1) outlinesService().DrawSizeLegend();
  if (CheckedSizesDrawn > 0) sizes_->CheckListBox6ClickCheck();
}

// "Zoom écart de taille": the scale of the differences a created size gets.
void TForm1::sComboBox18Change() {
  GradeScaleItem = sComboBox18->currentIndex();
  settings_->sComboBox18Message();
}

}  // namespace talven

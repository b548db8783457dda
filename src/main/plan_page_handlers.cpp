// The main window's part of the cutting-plan page as a whole: its
// preparation for a new isolation ("Affichage du talven complet avant
// isolation"), the plan zoom with "+", "-", the wheel and the fit, the
// length label of the selected line, the dimension overlay, the archive of
// the plans beside the project file with its recall, and the recall of the
// last isolation. The logic is plans/plan_page.h; these handlers read the
// controls, run it and show what it returns.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>

#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "bust/bust_commands.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_panel.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/contour_steps.h"
#include "plans/cutting_plan_panel.h"
#include "plans/plan_commands.h"
#include "plans/plan_lines_panel.h"
#include "plans/plan_page.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "printing/printing_state.h"
#include "projects/collections_panel.h"
#include "projects/new_project_panel.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Reads LanguageIndex at each call, so a text built after a change of language comes out in the
// new one.
QString Local(const plat::LocalText& text) { return plat::localText(text, LanguageIndex); }
QString VardelisTitle() { return Local({"Message de Vardelis", "Message from Vardelis"}); }
QString TalvenTitle() { return Local({"Message de Talven", " Message of Talven"}); }

constexpr plat::LocalText kNoUsableTrace{"Aucun tracé utilisable pour\ncréer une pièce de talven !\n",
                                         "No usable paths for  n create a Pattern piece!  n"};
constexpr plat::LocalText kNoMeasureFile{
    "Aucune fichier de mesure actif ! \nVeuillez sélectionner un des fichiers créé\nou en créer un si inexistant.\n",
    "No active measurement file! \nPlease select one of the files created \nor create one if nonexistent. \n"};
constexpr plat::LocalText kCreateDeveloped{
    "Le tracé en cours est en mode normal.\nCertains tracés risquent de ne pas être reconnus!\nVoulez-vous créer le "
    "mode développé?\n",
    "The current track is in normal mode. \n some traces may not be recognized! \n Do you want to create the "
    "expanded mode? \n "};
constexpr plat::LocalText kShowDevelopment{
    "Pour le Pantalon, la Chemise la Robe cintrée ou\nla Jupe, les plans de coupe se font sur le développé. \nA "
    "défaut, certaines droite ou courbes ne sont pas reconus. \nVoulez-vous afficher le développement du tracé en "
    "cours ?",
    "For the Pants, the Shirt, the Fitted Dress or\nthe Skirt, the cutting planes are done on the developed. "
    "\nOtherwise, some lines or curves are not recognized. \nDo you want to display the development of the current "
    "plot "};
constexpr plat::LocalText kArchiveFound{
    "Un ou plusieurs plans de coupe ont déjà été créés, vous pouvez les rappeler et poursuivre ce projet.",
    "One or more cutting plans have already been created, you can recall them and continue this project."};
constexpr plat::LocalText kSizeDifferencesMissing{
    "Certains écarts de taille sont manquants dans le fichier de mesure actif, à défaut les tailles concernées "
    "seront erronées à leur création!",
    "Some size differences are missing from the active measurement file, otherwise the sizes concerned will be "
    "incorrect when they are created!"};
constexpr plat::LocalText kPantsNotDeveloped{
    "Seul le mode dévceloppé du Pantalon long ou du Short sont reconnus, créer leur développé pour la création de "
    "plan de coupe!",
    "Only the developed mode of the long pants or the short are recognized, create their developed for the "
    "creation of cutting plan!"};
constexpr plat::LocalText kFreeTrace{"sur 9 (Tracé libre)", "of 9 (Free trace)"};
constexpr plat::LocalText kFrontViewOf{"sur 9 vue de (Face)", "on 9 view from (Front)"};
constexpr plat::LocalText kRecallOverPlans{
    "Un ou plusieurs plans de coupe sont en cours de création.\nSi vous rappelé l'historique de ce projet, vous les "
    "supprimé! \nvoulez vous rappeler l'historique des plans de coupe de ce projet?",
    "One or several plans of cut are under creation. \n If recalled you the historic of this project, suppressed "
    "them to you! \n Do you want to recall the historic of the plans of cut of this project? "};
constexpr plat::LocalText kNoMeasureFileLabel{"Aucun fichier mesure !", "No measurement file !"};
constexpr plat::LocalText kNoArchive{"Aucun plan de coupe archivé n'a été trouvé pour ce projet.",
                                     "No archived cutting plan was found for this project."};
constexpr plat::LocalText kBadArchive{
    "L'archive des plans de coupe de ce projet est incomplète ou endommagée : rien n'a été rappelé.",
    "The cutting-plan archive of this project is incomplete or damaged: nothing was recalled."};
constexpr plat::LocalText kArchiveNotWritten{"L'archive des plans de coupe n'a pas été enregistrée.",
                                             "The cutting-plan archive was not saved."};

// Looks the button up by name. One that is not found counts as disabled, so the negated tests in
// the page preparation hold for it as well.
bool ButtonEnabled(const TForm1& f, const char* name) {
  auto* b = f.controls().get<QWidget>(name);
  return b && b->isEnabled();
}

// A null area is accepted and ignored. Qt's scroll bars limit each value to their present range,
// so the picture must already have its final size when this is called.
void SetScroll(QScrollArea* scroll, int h, int v) {
  if (!scroll) return;
  scroll->horizontalScrollBar()->setValue(h);
  scroll->verticalScrollBar()->setValue(v);
}

// The labels of the plan counts per view, hidden for a free trace.
void ShowViewCountLabels(TForm1& f, bool freeTrace) {
  for (QLabel* l : {f.cuttingPlan().Label229, f.cuttingPlan().Label230, f.measures().Label231, f.measures().Label232})
    l->setVisible(!freeTrace);
  f.cuttingPlan().Label227->setText(Local(freeTrace ? kFreeTrace : kFrontViewOf));
}

// The project's folder made current (the year folder, and below it the
// collection chosen in ComboBox10 other than "Utilisateur"), the
// collection's name in Edit1.
void EnterPlansProjectFolder(TForm1& f) {
  EnterYearAndCollectionFolder();
  f.collections().Edit1->setText(f.collections().ComboBox10->currentText());
}

}  // namespace

// Looked up by name at each call and null when no such area exists, which is why the callers test
// it before they touch a scroll bar.
QScrollArea* TForm1::planScroll() const { return controls().get<QScrollArea>("ScrollBox7"); }

// Connects the page's controls to their handlers. sSpeedButton47 and SpeedButton21_raff share the
// whole page preparation, and SpeedButton12 and SpeedButton15 share one command too, so a change
// in either handler reaches both of its buttons.
void TForm1::bindPlanPage() {
  plat::onSliderChange(sTrackBar2, [this] { sTrackBar2Change(); });
  plat::onClick(sButton3, [this] { sButton3Click(); });
  plat::onClick(sButton4, [this] { sButton4Click(); });
  plat::onClick(sSpeedButton49, [this] { sSpeedButton49Click(); });
  plat::onClick(cuttingPlan_->sSpeedButton47, [this] { sSpeedButton47Click(); });
  plat::onClick(cuttingPlan_->SpeedButton21_raff, [this] { sSpeedButton47Click(); });
  plat::onClick(cuttingPlan_->sSpeedButton27_dimension, [this] { sSpeedButton27_dimensionClick(); });
  plat::onClick(measures_->SpeedButton12, [this] { SpeedButton12Click(); });
  plat::onClick(measures_->SpeedButton15, [this] { SpeedButton12Click(); });
  plat::onClick(measures_->SpeedButton14, [this] { SpeedButton14Click(); });
  plat::onClick(measures_->sSpeedButton10, [this] { sSpeedButton10Click(); });
  if (QScrollArea* scroll = planScroll())
    plat::onWheel(scroll->viewport(), [this](int delta) { ScrollBox4MouseWheel(delta); });
  // The slider's handler writes this label when the value changes; the starting value has to be
  // written here.
  Label19->setText(QString::number(sTrackBar2->value()));
}

// "Archivage du plan de coupe": the plans written beside the project file.
void TForm1::archiveCutPlans() {
  // "Sauver" first when the project changed (Cancel ends the command), "M"
  // when a piece waits to be stored.
  if (ProjectModified == 1) SaveProjectIfModified();
  if (cuttingPlan_->sButton5_ajouter->isEnabled()) sButton5_ajouterClick();
  EnterPlansProjectFolder(*this);
  const QString archive = CutPlanArchivePath(ProjectFileName);
  // An empty path ends the command without a message, before ProjectNameWork is overwritten.
  if (archive.isEmpty()) return;
  // The working copy of the project's name, which the recall falls back on.
  ProjectNameWork = ProjectFileName;
  QString error;
  // The index of the chosen size goes in with the plans. On failure the reason, if the writer
  // gives one, is put on a line below the general message.
  if (!WriteCutPlanArchive(archive, newProject().sComboBox2->currentIndex(), &error)) {
    QString text = Local(kArchiveNotWritten);
    if (!error.isEmpty()) text += QLatin1Char('\n') + error;
    plat::inform(TalvenTitle(), text, plat::Icon::Warning);
  }
}

// ---- Plan zoom ----------------------------------------------------------------

void TForm1::sButton3Click() { sTrackBar2->setValue(sTrackBar2->value() + 1); }
// Moves the slider one step and leaves the redraw to its change handler. At the end of the
// slider's range the value stays as it is, so nothing is redrawn.
void TForm1::sButton4Click() { sTrackBar2->setValue(sTrackBar2->value() - 1); }

void TForm1::ScrollBox4MouseWheel(int wheelDelta) {
  if (QScrollArea* scroll = planScroll())
    scroll->verticalScrollBar()->setValue(WheelScrollPosition(scroll->verticalScrollBar()->value(), wheelDelta));
}

// Redraws the whole plan page for the current zoom, in layers: white ground, model picture,
// isolated plan or full figure, outlines, checked sizes, dimensions. The order matters, since each
// layer is drawn over those before it and the clearing at the start wipes all of them. Other
// handlers set the slider and rely on this one for the drawing.
void TForm1::sTrackBar2Change() {
  const int z = std::clamp(sTrackBar2->value(), 1, 10);
  plat::Canvas& plan = Image3->canvas();
  // A request that is served once: both flags go back to 0 and the canvas returns to four pages
  // each way. It must come before PlanImageSize, which works from these two measures.
  if (ZoomResetRedraw == 1) {
    ZoomResetActive = 0;
    ZoomResetRedraw = 0;
    CanvasWidth = 4 * PageWidth;
    CanvasHeight = 4 * PageHeight;
  }
  Label19->setText(QString::number(z));
  // White at the new size: clearing drops the picture's tiles, so the
  // resize costs nothing until the plan is drawn again.
  plan.clear(plat::clWhite);
  const QSize size = PlanImageSize(CanvasWidth, CanvasHeight, z);
  Image3->setImageSize(size.width(), size.height());
  // The copy taken by the page preparation is stretched over the full new size, so it fits the
  // plan at whichever zoom it was copied. It goes down first, to lie under the lines.
  if (ModelTraceActive == 1 && OverlayImage.width() > 0)
    plan.stretchDraw(QRect(0, 0, size.width(), size.height()), OverlayImage,
                     QRect(0, 0, OverlayImage.width(), OverlayImage.height()));
  // The drawing follows: both show the model at one scale.
  if (sTrackBar1->value() != z) sTrackBar1->setValue(z);
  // The drawing held its zoom elsewhere (the move-lines tool): the plan
  // zoom was set to it and that change drew the page.
  if (sTrackBar2->value() != z) return;
  // With an isolation the plan is drawn by the handler of sSpeedButton46; without one, all points
  // and curves of the figure are drawn.
  if (IsolationMode == 1) {
    sSpeedButton46Click();
  } else {
    const ContourSurfaces s = planSurfaces();
    DrawFigurePoints(s.figure, MouseX, MouseY);
    DrawFigureCurves(s.figure, MouseX, MouseY);
  }
  if (MarginActive == 1) outlinesService().DrawBaseMarginOutline();
  if (GradedOutlineShown == 1) outlinesService().DrawSizeOutline();
  // The sizes checked in the size panel's list.
  std::vector<int> checked;
  // The checked rows are gathered before any is drawn, because the drawing loop moves the current
  // row and runs a handler for each.
  SizePanel* panel = sizes_;
  QListWidget* sizes = panel->CheckListBox6;
  for (int i = 0; i < sizes->count(); ++i)
    if (sizes->item(i)->checkState() == Qt::Checked) checked.push_back(i);
  if (!checked.empty() && panel->isVisible()) {
    GradingChangedForOutline = 0;
    // Clears a second time: with sizes checked and the panel visible, the page starts again from
    // white and what was drawn above is dropped.
    plan.clear(plat::clWhite);
    for (int i : checked) {
      // The double-click handler takes no argument, so the row is made current before the call.
      sizes->setCurrentRow(i);
      panel->CheckListBox6DblClick();
    }
    panel->sSpeedButton0582->setEnabled(true);
  }
  // The dimension handler is a toggle. With the flag left at 1 it would switch the dimensions off
  // and call this method again; set to 0 first, it takes its drawing branch and puts the flag back
  // to 1.
  if (CutPlanDimensionsShown == 1) {
    CutPlanDimensionsShown = 0;
    sSpeedButton27_dimensionClick();
  }
  Image3->update();
}

// Back to zoom 1 and to the top of whichever page is shown. The zoom is set first because it
// changes the picture's size, and the scroll positions below apply to the new one. For a bust
// trace the last step replaces the top position with the computed one.
void TForm1::sSpeedButton49Click() {
  sTrackBar2->setValue(1);
  QScrollArea* scroll = planScroll();
  if (sPageControl2->currentWidget() == cuttingPlan_ && scroll) {
    scroll->setFocus();
    scroll->verticalScrollBar()->setValue(0);
  } else if (sPageControl2->currentWidget() == sTabSheet4) {
    ScrollBox5->setFocus();
    ScrollBox5->verticalScrollBar()->setValue(0);
  }
  // A bust trace: down to where its garment lies, as the drawing's recentring.
  if (BustViewActive() && scroll)
    scroll->verticalScrollBar()->setValue(ComputeRecentre(garmentTypeIndex()).verticalScroll);
}

// ---- Page preparation --------------------------------------------------------

void TForm1::sSpeedButton47Click() {
  // Prepares the page for a new isolation: checks that there is a figure and a measurement file,
  // offers the developed form, resets the tool state, draws the figure, fills the view box and
  // recalls an archive if there is one. The early returns come before the zoom is touched, so they
  // have nothing to put back.
  QScrollArea* scroll = planScroll();
  // Zoom and scroll are kept here because the recentring and the filling of the view box below set
  // the zoom to 1; both are restored after that.
  const int z = sTrackBar2->value();
  const int vpos = scroll ? scroll->verticalScrollBar()->value() : 0;
  const int hpos = scroll ? scroll->horizontalScrollBar()->value() : 0;
  // Copied before the calls below can change the view flags; the view chosen in the box near the
  // end still follows the view shown at the click.
  const int front = BustFrontView, back = BustBackView, profile = BustProfileView;
  const bool bustView = front == 1 || back == 1 || profile == 1;
  controls().setEnabled("sSpeedButton20", true);
  controls().setEnabled("sSpeedButton60", true);

  if (FigureTop == 0) {
    plat::inform(VardelisTitle(), Local(kNoUsableTrace));
    sPageControl2->setCurrentWidget(sTabSheet4);
    sSpeedButton16Click();
    return;
  }
  // A contour selection still open is stored first, before the modes it depends on are reset
  // below.
  if (StepContourSelection == 1) sButton5_ajouterClick();
  // A name of fewer than five characters, the empty one included, counts as no measurement file.
  if (std::strlen(MeasurementFileName) < 5) {
    plat::inform(VardelisTitle(), Local(kNoMeasureFile));
    return;
  }
  // Cleared before any redraw, so that the zoom handler draws the full figure and not the last
  // isolated plan.
  IsolationMode = 0;
  MarginActive = 0;
  const bool withArm = controls().isChecked("sRadioButton25");
  if (bustView && FigureTop != 0 && BaseTraceValidated == 0) blocksService().BuildMissingBaseViewsForPlans(withArm);
  GradedOutlineShown = 0;
  // Taken after the base views may have been built, so it matches the figure as it stands now and
  // not as it was at the click.
  UndoTop = FigureTop;

  const int garment = garmentTypeIndex();
  // The question stands last in the condition, so it is put to the user only when the other tests
  // hold. A garment index below 0 means that none is chosen.
  if (!ButtonEnabled(*this, "sSpeedButton93_retour_tracer") && sCheckBox9->isChecked() && garment >= 0 &&
      plat::ask(TalvenTitle(), Local(kCreateDeveloped), plat::Buttons::YesNo) == plat::Answer::Yes) {
    Image3->canvas().clear(plat::clWhite);
    bustProjectCommands().DevelopMoulding();
  }
  // A second offer, for the three garments named here in a bust view. MouldedMode is read after
  // the first offer, so a development that has just set it keeps this question away.
  if ((garment == gtFittedDress || garment == gtLongPants || garment == gtShortPants) && MouldedMode == 0 &&
      cuttingPlan_->sCheckBox18->isChecked() && bustView &&
      plat::ask(TalvenTitle(), Local(kShowDevelopment), plat::Buttons::YesNo) == plat::Answer::Yes) {
    Image3->canvas().clear(plat::clWhite);
    bustProjectCommands().DevelopMoulding();
  }

  LineHitFlag = 0;
  ToolMode = ToolNone;
  // Copies the plan picture as it is at this moment; the zoom handler stretches this copy under
  // the lines while ModelTraceActive is 1.
  OverlayImage.copyFrom(Image3->canvas());
  Image3->setCursor(ImageCursor(CursorDrag));
  TraceStateReserved = 0;
  PointHit = 0;

  cuttingPlan_->sButton5_new->setEnabled(FigureTop != 0);
  // These commands start disabled for the new isolation. Some of them are set again by the archive
  // recall, which may run further down.
  for (QWidget* w : std::initializer_list<QWidget*>{measures_->sSpeedButton50, measures_->sSpeedButton57,
                                                    measures_->sSpeedButton53, measures_->sSpeedButton10,
                                                    measures_->sSpeedButton463, sizes_->sSpeedButton04620,
                                                    sizes_->sSpeedButton06800, sizes_->sSpeedButton31_correction})
    w->setEnabled(false);
  controls().setEnabled("sSpeedButton460010", false);

  {
    const ContourSurfaces s = planSurfaces();
    DrawFigurePoints(s.figure, MouseX, MouseY);
    DrawFigureCurves(s.figure, MouseX, MouseY);
  }
  sSpeedButton49Click();
  measures_->sSpeedButton66->setEnabled(false);

  EnterPlansProjectFolder(*this);
  ProjectNameWork = ProjectFileName;
  const QString archive = CutPlanArchivePath(ProjectFileName);
  // Only the file's presence is tested here. Whether its content can be used is decided by
  // ReadCutPlanArchive during the recall.
  const bool archived = !archive.isEmpty() && QFileInfo(archive).isFile();
  if (archived) {
    measures_->SpeedButton14->setEnabled(true);
    measures_->SpeedButton12->setEnabled(true);
    setInfo(Local(kArchiveFound), plat::clMaroon);
  }

  if (sizes_->CheckListBox6->count() > 0) sizes_->CheckListBox6->setCurrentRow(0);
  if (measures_->sComboBox14->count() > 0) sComboBox14Change();

  // The view box, in every language; each item holds its view slot.
  sTrackBar2->setValue(1);
  QComboBox* views = measures_->sComboBox15;
  views->clear();
  views->setEnabled(true);
  // Each item carries its view slot as data, so a view is found by slot and not by its place in
  // the list, which varies with the views present.
  const std::vector<PlanViewItem> items = PlanViewItems(LanguageIndex);
  for (const PlanViewItem& item : items) views->addItem(item.text, item.slot);
  // With several flags set, front goes before back and back before profile: back and profile both
  // at 1 give plvBack. With none set the front is looked for.
  const int wanted = front == 1 ? plvFront : back == 1 ? plvBack : profile == 1 ? plvProfile : plvFront;
  int selected = views->findData(wanted);
  // The wanted view may not be listed. Then the second item is taken if there is one, and
  // otherwise the single item at index 0.
  if (selected < 0) selected = items.size() > 1 ? 1 : 0;
  SelectQuietly(views, selected);

  // Zoom before scroll: the bars' ranges follow the picture's size, and a position set at zoom 1
  // could be cut down to the smaller range.
  sTrackBar2->setValue(z);
  SetScroll(scroll, hpos, vpos);

  // The recall sets CutPlanRecalled to 1 as its first step, even when the user then declines it. A
  // later preparation therefore does not start it again while the flag stays at 1.
  if (archived && CutPlanRecalled == 0) SpeedButton14Click();

  auto* rows = controls().get<QTreeWidget>("Mesure_enregistrer");
  // A missing table counts as one with no rows.
  if (SizeDifferencesMissing(rows ? rows->topLevelItemCount() : 0, CurrentSize)) {
    setInfo(Local(kSizeDifferencesMissing), plat::clRed);
    // Repainted at once, without waiting for the event loop, because the steps that follow still
    // hold it up.
    if (auto* label = controls().get<QLabel>("Label61")) label->repaint();
  }
  if (ButtonEnabled(*this, "sSpeedButton82_moulage") && (garment == gtLongPants || garment == gtShortPants)) {
    setInfo(Local(kPantsNotDeveloped), plat::clRed);
    if (auto* label = controls().get<QLabel>("Label61")) label->repaint();
  }
  // A view box with a single item is taken as a free trace, for which the counts per view are
  // hidden.
  ShowViewCountLabels(*this, views->count() == 1);
  // Only a view of a bust has a developed form to warn about. A free trace
  // never has one, and the warning would stand over the red notes above
  // (size differences missing, trousers not developed) on every free trace,
  // so it is kept for bust views. The button is read now, after the
  // questions above may have developed the trace.
  if (!ButtonEnabled(*this, "sSpeedButton93_retour_tracer") && bustView) setInfo(NotDevelopedText(), plat::clRed);

  QLabel* counts[] = {cuttingPlan_->Label319, cuttingPlan_->Label321, cuttingPlan_->Label323};
  // View slots start at 1 and the labels at 0: the label at index 0 shows the count of slot 1, the
  // last one that of slot 3.
  for (int v = 0; v < 3; ++v) {
    counts[v]->setText(QString::number(CreatedSizeCount(v + 1)));
    plat::setFontColor(counts[v], plat::clHighlight);
  }
  Image1->update();
  Image3->update();
}

// ---- Length label and dimensions ------------------------------------------------

void TForm1::DrawCuttingPlanLineLength() {
  // Without a selected plan no label is written and the picture is merely refreshed.
  if (const std::optional<PlanRef> plan = selectedPlan()) planLines_->writeLengthLabel(*plan, DrawCursor);
  Image3->update();
}

// Switches the dimensions on and off. They are drawn straight into the plan picture, so switching
// them off means redrawing the whole page through the zoom handler, with the flag already at 0 so
// that it does not draw them again.
void TForm1::sSpeedButton27_dimensionClick() {
  LineMaskShown = 0;
  AllLengthsShown = 0;
  LengthsShown = 0;
  DimensionsShown = 0;
  if (CutPlanDimensionsShown == 1) {
    CutPlanDimensionsShown = 0;
    sTrackBar2Change();
    return;
  }
  // Set before the tests for a figure and a plan. When these end the method early the flag stays
  // at 1, and the next zoom change tries the drawing again.
  CutPlanDimensionsShown = 1;
  ToolMode = ToolNone;
  plat::Canvas& canvas = Image3->canvas();
  canvas.pen().width = 1;
  canvas.brush().color = plat::clWhite;
  canvas.pen().color = plat::clWhite;
  // The texts at size 10; the printing's holder follows.
  canvas.font().setPointSize(10);
  GetTextAttributes() = canvas.font();
  if (FigureTop <= 0) return;
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  // Returns the last length text when it has one. Both labels then show it; with no value they
  // keep what they had.
  if (const std::optional<QString> last =
          DrawPlanDimensions(canvas, *plan, std::clamp(sTrackBar2->value(), 1, 10), Image2->canvas().width())) {
    controls().setCaption("Label179", *last);
    controls().setCaption("sLabel16", QStringLiteral("Long = ") + *last);
  }
  Image3->update();
}

// ---- Archive recall and the last isolation ------------------------------------------

void TForm1::SpeedButton14Click() {
  // Reads the archived plans back, rebuilds the page from them and fills the plan box twice: first
  // with the plans of the selected view, so that the isolation handler runs on the last of them,
  // then with the front and free-trace plans that the user sees at the end.
  CutPlanRecalled = 1;
  QScrollArea* scroll = planScroll();
  const int z = sTrackBar2->value();
  const int vpos = scroll ? scroll->verticalScrollBar()->value() : 0;
  QComboBox* plans = measures_->sComboBox14;
  // Asked only when the box lists at least one plan, since the recall replaces the plans in work.
  if (plans->count() >= 1 && plat::ask(TalvenTitle(), Local(kRecallOverPlans), plat::Buttons::YesNo) != plat::Answer::Yes)
    return;
  // ProjectFileName goes first and the working copy stands in when it is empty. Both hold the same
  // name afterwards, before the folder is entered.
  const QString archive = CutPlanArchivePath(ProjectFileName.isEmpty() ? ProjectNameWork : ProjectFileName);
  if (ProjectFileName.isEmpty()) ProjectFileName = ProjectNameWork;
  ProjectNameWork = ProjectFileName;
  EnterPlansProjectFolder(*this);
  // Only a restored archive goes on. The two other results show their message and leave before any
  // button, size or plan box is changed.
  switch (ReadCutPlanArchive(archive)) {
    case ArchiveRecall::Missing: plat::inform(TalvenTitle(), Local(kNoArchive)); return;
    case ArchiveRecall::WrongSize: plat::inform(TalvenTitle(), Local(kBadArchive), plat::Icon::Warning); return;
    case ArchiveRecall::Restored: break;
  }
  // Stays at 1 while the recalled plans are drawn and listed, and goes back to 0 before the zoom
  // is set again.
  CutPlanRecallActive = 1;
  for (const char* name : {"sSpeedButton32", "sSpeedButton87", "sSpeedButton058", "sSpeedButton57", "SpeedButton9"})
    controls().setEnabled(name, true);
  for (const char* name : {"sSpeedButton046", "sSpeedButton86", "sSpeedButton33", "sSpeedButton52", "sSpeedButton50"})
    controls().setEnabled(name, false);
  measures_->sSpeedButton66->setEnabled(CutPlanPointCount > 0);
  // Turns a size into its index in steps of two: 34 gives 0, 42 gives (42 - 34) / 2 = 4 and 52
  // gives 9. A size outside this range leaves the box and ProjectSizeText as they are.
  if (BaseSize >= 34 && BaseSize <= 52) {
    QComboBox* size = newProject().sComboBox2;
    SelectQuietly(size, (BaseSize - 34) / 2);
    ProjectSizeText = size->currentText();
  }
  // Set before the drawing and the later zoom changes, so that the zoom handler takes its
  // isolation branch.
  IsolationMode = 1;
  CutPlanReady = 1;
  plansService().DrawCuttingPlanBase();
  if (MarginActive == 1) outlinesService().DrawBaseMarginOutline();
  sSpeedButton46Click();

  // The sizes go with the list: a view without plans shows none.
  clearCreatedSizes();
  planLines_->sComboBox3->clear();
  planLines_->sComboBox3->addItems(ListedMeasureNames());
  // An empty box that takes items selects its first: no name is chosen.
  SelectQuietly(planLines_->sComboBox3, -1);
  // No selected view counts as slot 0.
  const int v = selectedView().value_or(0);
  // Appends the stored plans of one slot to the box, numbered on from numberFrom and each with its
  // plan slot as data, and returns how many were added. With stored slots 0 and 2 and numberFrom
  // 3, the items get the numbers 4 and 5 and the result is 2.
  auto fillPlans = [&](int slot, int numberFrom) {
    int listed = numberFrom;
    for (int p : StoredPlanSlots(slot)) plans->addItem(PlanItemText(++listed), p);
    return listed - numberFrom;
  };
  {
    const QSignalBlocker quiet(plans);
    plans->clear();
  }
  int listed = fillPlans(v, 0);
  // The last plan is chosen. With none listed the index is -1, which leaves the box without a
  // selection.
  SelectQuietly(plans, listed - 1);
  // The position counts from 1, so the number of plans is also the position of the last one; it is
  // set before the handler runs.
  measures_->sUpDown6_isolation->setPosition(listed);
  sUpDown6_isolationClick();
  const QString count = QStringLiteral("(") + QString::number(listed) + QStringLiteral(")");
  measures_->Label93->setText(count);
  measures_->Label87->setText(count);
  setInfo(PlansOfViewText(listed), plat::clMaroon);
  if (auto* label = controls().get<QLabel>("Label61")) {
    if (std::strlen(MeasurementFileName) < 4) {
      label->setText(Local(kNoMeasureFileLabel));
      plat::setFontColor(label, plat::clRed);
    } else {
      plat::setFontColor(label, plat::clNone);
    }
  }
  controls().setCaption("Label98",
                        QStringLiteral("(") + QString::number(planLines_->sComboBox3->count()) + QStringLiteral(")"));
  CutPlanRecallActive = 0;
  // A slider reports only real changes. With z at 4, going to 1 and back runs the zoom handler for
  // both values, the second time at the zoom the user had.
  sTrackBar2->setValue(1);
  // Disabled a second time, so that the two buttons end up off whatever the calls since the first
  // time did to them.
  for (const char* name : {"sSpeedButton52", "sSpeedButton50"}) controls().setEnabled(name, false);
  sTrackBar2->setValue(z);
  if (scroll) scroll->verticalScrollBar()->setValue(vpos);

  QLabel* perView[] = {measures_->Label228, measures_->Label231, measures_->Label232};
  for (int slot = 1; slot <= 3; ++slot) {
    perView[slot - 1]->setText(QString::number(StoredPlanSlots(slot).size()));
    plat::setFontColor(perView[slot - 1], plat::clHighlight);
  }
  // The plan box shows the front view's plans, then a free trace's. The
  // plan shown stays the one chosen where the box lists it among its
  // view's plans; otherwise none is, never another plan than the one shown.
  const std::optional<PlanRef> shown = selectedPlan();
  {
    // The shown plan was read just above, before this clearing empties the box's selection.
    // Signals are blocked so that the clearing runs no change handler.
    const QSignalBlocker quiet(plans);
    plans->clear();
  }
  const int frontPlans = fillPlans(plvFront, 0);
  measures_->Label228->setText(QString::number(frontPlans));
  // A first plan with at least one line is the sign that a free trace has plans.
  const bool freeTrace = PlanLineCount[plvFreeTrace][0] > 0;
  int freePlans = 0;
  if (freeTrace) {
    // The numbering goes on after the front plans: with two of those, the first free-trace plan is
    // number 3. The label then shows the free-trace count instead of the front one.
    freePlans = fillPlans(plvFreeTrace, frontPlans);
    measures_->Label228->setText(QString::number(freePlans));
  }
  // The stretch of the box that belongs to view v. With 2 front and 3 free-trace plans, the front
  // has items 0 to 1 and the free trace items 2 to 4. For another view both ends equal the item
  // count and the search finds nothing.
  const int from = v == plvFront ? 0 : v == plvFreeTrace ? frontPlans : plans->count();
  const int to = v == plvFront ? frontPlans : v == plvFreeTrace ? frontPlans + freePlans : plans->count();
  int keep = -1;
  // Slots are numbered within their view, so the same slot can occur in both parts of the box;
  // searching only the view's own stretch avoids a match in the wrong one.
  for (int i = from; shown && i < to; ++i)
    if (PlanSlotOfItem(i, plans->itemData(i)) == shown->plan) keep = i;
  SelectQuietly(plans, keep);
  if (keep >= 0) {
    // Box indexes start at 0 and these positions at 1, so item 2 is position 3. The label below
    // shows 0 when no plan is kept.
    measures_->sUpDown6_isolation->setPosition(keep + 1);
    sizes_->sUpDown6->setPosition(keep + 1);
  }
  sizes_->Label185->setText(QString::number(keep + 1));
  ShowViewCountLabels(*this, freeTrace);
  if (ButtonEnabled(*this, "sSpeedButton93_retour_tracer")) MouldedMode = 1;
  Image3->update();
}

// Brings back the last isolation of the selected plan at the present zoom. IsolationMode is set
// before the plan is looked up, so it is 1 even when there is none. The point count is tested
// after SnapLastIsolation, and with no points nothing is drawn.
void TForm1::sSpeedButton10Click() {
  IsolationMode = 1;
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  SnapLastIsolation(*plan, sTrackBar2->value());
  // Drawn once, in its final state.
  if (CutPlanPointCount > 0) plansService().DrawCuttingPlanBase();
  Image3->update();
}

}  // namespace talven

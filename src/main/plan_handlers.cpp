// The main window's part of the cutting plans: the page "Plan de coupe  "
// (sTabSheet8), the step-by-step contour selection on Image3, the isolation
// of the piece, and the view and plan boxes with "M", "NEW" and the delete.
// The logic is in src/plans; these handlers read the controls, run it and
// show what it returns.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "blocks/blocks_service.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "editing/shaping.h"
#include "elements/elements_state.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "measures/measures_panel.h"
#include "main/settings_panel.h"
#include "measures/measures_state.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/contour_steps.h"
#include "plans/cutting_plan_panel.h"
#include "plans/plan_commands.h"
#include "plans/plan_lines.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "program/program_state.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The plan slots the items of the plan box stand for, in item order.
std::vector<int> ListedSlots(const QComboBox& plans) {
  std::vector<int> out;
  for (int i = 0; i < plans.count(); ++i) out.push_back(PlanSlotOfItem(i, plans.itemData(i)));
  return out;
}

}  // namespace

// As code does: its change handler does not run.
void SelectQuietly(QComboBox* box, int item) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(item);
}

ContourSurfaces TForm1::planSurfaces() {
  ContourSurfaces s;
  s.plan.canvas = &Image3->canvas();
  s.plan.zoom = std::clamp(sTrackBar2->value(), 1, 10);
  s.figure = WindowSurfaces(*this);
  s.plan.baseColour = s.figure.baseColour;
  // The figure is drawn on the plan image only, at the plan zoom.
  s.figure.image1 = nullptr;
  s.figure.workImage = nullptr;
  s.figure.image3 = s.plan.canvas;
  s.figure.zoom = s.plan.zoom;
  return s;
}

void TForm1::showPlanMessage(const PlanMessage& message) {
  if (message.shown()) setInfo(message.text, message.colour);
}

void TForm1::bindCuttingPlan() {
  CuttingPlanPanel& page = *cuttingPlan_;
  MeasuresPanel& m = *measures_;
  m.sUpDown6_isolation->setRange(0, PlansPerView + 1);  // one past the last: the step wraps
  plat::onClick(m.sSpeedButton52, [this] { sSpeedButton52Click(); });
  plat::onClick(m.sSpeedButton50, [this] { sSpeedButton50Click(); });
  plat::onClick(m.sSpeedButton53, [this] { sSpeedButton53Click(); });
  plat::onClick(m.sSpeedButton57, [this] { sSpeedButton46Click(); });
  QObject::connect(m.sUpDown6_isolation, &plat::UpDown::clicked, this,
                   [this] { plat::guard([this] { sUpDown6_isolationClick(); }); });
  QObject::connect(sizes_->sUpDown6, &plat::UpDown::clicked, this,
                   [this] { plat::guard([this] { sUpDown6Click(); }); });
  QObject::connect(m.sComboBox15, &QComboBox::activated, this,
                   [this] { plat::guard([this] { sComboBox15Change(); }); });
  QObject::connect(page.sButton5_ajouter, &QPushButton::clicked, this,
                   [this] { plat::guard([this] { sButton5_ajouterClick(); }); });
  QObject::connect(page.sButton5_new, &QPushButton::clicked, this,
                   [this] { plat::guard([this] { sButton5_newClick(); }); });
  plat::onClick(page.sSpeedButton31_supprimer, [this] { sSpeedButton31_supprimerClick(); });
  QObject::connect(sPageControl2, &QTabWidget::currentChanged, this, [this] {
    if (sPageControl2->currentWidget() == cuttingPlan_) plat::guard([this] { sTabSheet8Enter(); });
  });
  // The plan image and the hidden profile-view image share their mouse.
  for (plat::ImageView* image : {Image3, Image_vue_profil}) {
    QObject::connect(image, &plat::ImageView::mouseMove, this,
                     [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
                       plat::guard([this, x, y] { Image3MouseMove(x, y); });
                     });
    QObject::connect(image, &plat::ImageView::mouseDown, this,
                     [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                       plat::guard([this, x, y] { Image3MouseDown(x, y); });
                     });
    QObject::connect(image, &plat::ImageView::doubleClick, this, [this] { plat::guard([this] { Image3DblClick(); }); });
    QObject::connect(image, &plat::ImageView::mouseUp, this,
                     [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                       plat::guard([this] { Image3MouseUp(); });
                     });
  }

  PlanPageAccess access;
  access.selectedPlan = [this] { return selectedPlan(); };
  access.image = [this] { return planSurfaces().plan; };
  access.imageChanged = [this] { Image3->update(); };
  access.isolate = [this] { sSpeedButton46Click(); };
  access.stepToIsolationPosition = [this] { sUpDown6_isolationClick(); };
  access.storePlan = [this] { sButton5_ajouterClick(); };
  access.drawCheckedSizes = [this] { sizes_->CheckListBox6ClickCheck(); };
  access.archive = [this] { archiveCutPlans(); };
  setPlanPageAccess(std::move(access));
  OutlinePageAccess outlines;
  outlines.selectedPlan = [this] { return selectedPlan(); };
  outlines.image = [this] { return planSurfaces().plan; };
  outlines.sizeColour = [this] {
    const plat::TColor c = settings_->sColorBox_couleur_taille->selectedColor();
    return c == plat::clNone ? plat::clSkyBlue : c;
  };
  outlines.selectedSizeSlot = [this] {
    const int row = sizes_->CheckListBox6->currentRow();
    return row >= 0 && row < int(CreatedSizeList.size()) ? CreatedSizeList[row].slot : -1;
  };
  outlines.imageChanged = [this] { Image3->update(); };
  setOutlinePageAccess(std::move(outlines));
}

// ---- Contour selection on the plan image --------------------------------------

// "Sélection du contour pas à pas": the figure on a white plan image, the
// selection tool on.
void TForm1::sSpeedButton52Click() {
  if (ModelTraceActive != 1) OverlayImage.copyFrom(Image3->canvas());
  const PlanMessage rule = StartContourSelection(planSurfaces());
  Image1->setCursor(ImageCursor(10));
  measures_->sSpeedButton50->setEnabled(true);
  showPlanMessage(rule);
  Image3->update();
}

void TForm1::Image3MouseMove(int x, int y) {
  if (auto* grid = controls().get<QWidget>("sPanel19")) grid->hide();
  MouseX = x;
  MouseY = y;
  if (ToolMode == ToolRepositionDrawing && DragInProgress == 1) outlinesService().RedrawFigureOnCuttingPlanImage();
  if (ToolMode != ToolContourStep) return;
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  std::optional<PointReadout> readout;
  HoverContourStep(planSurfaces(), *plan, x, y, &readout);
  if (readout) showPointReadout(*readout);
  Image3->update();
}

// The length panel of the drawing page beside the point picked on the plan
// image.
void TForm1::showPointReadout(const PointReadout& readout) {
  if (readout.angle) controls().setCaption("sLabel17", *readout.angle);
  controls().setCaption("sLabel16", readout.length);
  sPanel7->adjustSize();
  sPanel7->move(readout.left, readout.top);
  sPanel7->show();
  sPanel7->raise();
}

void TForm1::Image3MouseDown(int x, int y) {
  if (auto* box = controls().get<QWidget>("ScrollBox7")) box->setFocus();
  const std::optional<PlanRef> plan = selectedPlan();
  // Without a plan chosen the selection has nowhere to put its points.
  if (ToolMode == ToolContourStep && !plan) return;
  const ContourClick click = AppendContourPoint(planSurfaces(), plan.value_or(PlanRef{}), x, y);
  if (click.refused) {
    plat::inform(FigureLimitTitle(), FigureLimitText());
    return;
  }
  if (click.readout) showPointReadout(*click.readout);
  if (!click.appended) return;
  measures_->sSpeedButton50->setEnabled(true);
  measures_->sSpeedButton57->setEnabled(true);
  showPlanMessage(click.warning);
}

// The double click ends the selection (the press that follows it finds no
// tool).
void TForm1::Image3DblClick() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (ToolMode == ToolContourStep && !plan) {
    ToolMode = ToolNone;
    return;
  }
  const bool selecting = ToolMode == ToolContourStep;
  const PlanMessage naming = EndContourSelection(plan.value_or(PlanRef{}));
  if (selecting) {
    controls().setEnabled("sSpeedButton460010", true);
    measures_->sSpeedButton463->setEnabled(true);
  }
  showPlanMessage(naming);
}

// "Sélection précédente (N-1)".
void TForm1::sSpeedButton50Click() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  const bool points = RemoveLastContourPoint(planSurfaces(), *plan);
  measures_->sSpeedButton52->setEnabled(true);
  if (points && measures_->sSpeedButton52->isEnabled()) cuttingPlan_->sButton5_ajouter->setEnabled(true);
  Image3->update();
}

// "Reprise du contour avant isolation".
void TForm1::sSpeedButton53Click() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (plan) ShowContourBeforeIsolation(planSurfaces(), *plan);
  if (measures_->sComboBox14->count() > 0) measures_->sSpeedButton52->setEnabled(true);
  Image3->update();
}

// "Isoler la pièce de talven de l'ensemble du tracer".
void TForm1::sSpeedButton46Click() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  IsolatePiece(planSurfaces(), *plan);
  for (const char* name : {"sSpeedButton60", "SpeedButton12", "SpeedButton15", "sSpeedButton66", "sSpeedButton463",
                           "sSpeedButton460010", "sSpeedButton50"})
    controls().setEnabled(name, true);
  measures_->sSpeedButton52->setEnabled(false);
  Image3->update();
}

// ---- Plan box, view box and their commands ---------------------------------------

void TForm1::updatePlanCountLabels() {
  const int plans = measures_->sComboBox14->count();
  const QString count = QStringLiteral("(") + QString::number(plans) + QStringLiteral(")");
  measures_->Label93->setText(count);
  measures_->Label87->setText(count);
  const int v = selectedView().value_or(-1);
  QLabel* perView[] = {measures_->Label228, measures_->Label231, measures_->Label232};
  if (v >= 1 && v <= 3) perView[v - 1]->setText(QString::number(plans));
  if (measures_->sComboBox15->count() == 1) measures_->Label228->setText(QString::number(plans));
}

// "M": the piece being isolated becomes the selected plan.
void TForm1::sButton5_ajouterClick() {
  const std::optional<PlanRef> plan = selectedPlan();
  if (!plan) return;
  StoreIsolatedPlan(*plan);
  sUpDown6_isolationClick();
  updatePlanCountLabels();
  FinishStoringPlan();
  measures_->sSpeedButton57->setEnabled(true);
}

// The step through the plans of the view, wrapping at both ends.
void TForm1::sUpDown6_isolationClick() {
  if (StepContourSelection == 1) {
    // Asked in English where the interface language has no text, so that a
    // pending piece is never dropped unasked.
    if (plat::ask(PlanDialogTitle(), SavePendingIsolationText(), plat::Buttons::YesNo) == plat::Answer::Yes) {
      StepContourSelection = 0;
      sButton5_ajouterClick();
    }
    StepContourSelection = 0;
  }
  QComboBox* plans = measures_->sComboBox14;
  const int k = plans->count();
  const int q = k > 0 ? WrapLinePosition(measures_->sUpDown6_isolation->position(), k) : 1;
  measures_->sUpDown6_isolation->setPosition(q);
  SelectQuietly(plans, k > 0 ? q - 1 : -1);
  PieceMemorised = 1;
  const std::optional<PlanRef> plan = selectedPlan();
  CutPlanPointCount = k > 0 && plan ? std::clamp(int(PlanLineCount[plan->view][plan->plan]), 0, PlanLines) : 0;
  sComboBox14Change();
  sizes_->Label185->setText(QString::number(plans->currentIndex() + 1));  // "0" for an empty box
  cuttingPlan_->sSpeedButton31_supprimer->setEnabled(k > 0);
  if (k > 0) measures_->sSpeedButton57->setEnabled(true);
  if (auto* links = controls().get<QWidget>("sPanel57"); links && links->isVisible()) planLines_->sSpeedButton462Click();
  if (planLines_->isVisible()) planLines_->sSpeedButton460010Click();
  if (auto* margins = controls().get<QWidget>("sPanel22"); margins && margins->isVisible())
    sSpeedButton463Click();
  if (k > 0) sSpeedButton46Click();
}

void TForm1::sUpDown6Click() {
  measures_->sUpDown6_isolation->setPosition(sizes_->sUpDown6->position());
  sUpDown6_isolationClick();
  sizes_->CheckListBox6ClickCheck();
  sizes_->sSpeedButton31_correction->setEnabled(false);
  if (auto* links = controls().get<QWidget>("sPanel57")) links->hide();
}

// A view chosen: its figure becomes the working figure and its stored plans
// are listed, the last one shown.
void TForm1::sComboBox15Change() {
  auto* scroll = controls().get<QScrollArea>("ScrollBox7");
  const int h = scroll ? scroll->horizontalScrollBar()->value() : 0;
  const int vpos = scroll ? scroll->verticalScrollBar()->value() : 0;
  const int zoom = sTrackBar2->value();
  const int moulded = MouldedMode;
  if (StepContourSelection == 1) sButton5_ajouterClick();
  // At zoom 1 while the view changes; the zoom given back at the end
  // redraws the view's whole figure over the plan isolated meanwhile.
  sTrackBar2->setValue(1);
  Image3->canvas().clear(plat::clWhite);
  // The chosen view becomes the working figure through its builder.
  const int v = selectedView().value_or(-1);
  if (v == 1) sSpeedButton84_cre_bust_faceClick();
  if (v == 2) blocksService().BuildBackBaseBlock();
  if (v == 3) blocksService().BuildSleeveBaseBlock();
  if (moulded == 1) blocksService().DevelopMouldingAgain();
  QComboBox* plans = measures_->sComboBox14;
  plans->clear();
  // The sizes go with the list: a view without plans shows none.
  clearCreatedSizes();
  planLines_->sComboBox3->clear();
  planLines_->sComboBox3->addItems(ListedMeasureNames());
  // An empty box that takes items selects its first: no name is chosen.
  SelectQuietly(planLines_->sComboBox3, -1);
  int listed = 0;
  for (int slot : StoredPlanSlots(v)) {
    plans->addItem(PlanItemText(++listed), slot);
    SelectQuietly(plans, listed - 1);
    measures_->sUpDown6_isolation->setPosition(listed);
  }
  sUpDown6_isolationClick();
  // Label93 and Label87, and the view's own count label, which shows this
  // same number of plans.
  updatePlanCountLabels();
  setInfo(PlansOfViewText(listed), plat::clMaroon);
  SelectQuietly(plans, plans->count() - 1);
  IsolationMode = 0;
  DrawFigurePoints(WindowSurfaces(*this), MouseX, MouseY);
  DrawFigureCurves(WindowSurfaces(*this), MouseX, MouseY);
  measures_->sSpeedButton50->setEnabled(false);
  measures_->sSpeedButton52->setEnabled(false);
  if (measures_->sComboBox15->count() > 1)
    cuttingPlan_->sButton5_new->setEnabled(measures_->sComboBox15->currentText() != QStringLiteral("Sélection") &&
                                           listed < PlansPerView);
  sSpeedButton46Click();
  IsolationMode = 0;
  MarginActive = 0;
  sTrackBar2->setValue(zoom);
  if (scroll) {
    scroll->horizontalScrollBar()->setValue(h);
    scroll->verticalScrollBar()->setValue(vpos);
  }
  setInfo(ViewChangedText(), plat::clRed);
  Image1->update();
  Image3->update();
}

// "NEW": a new plan in the first free slot of the view.
void TForm1::sButton5_newClick() {
  // The zoom and the place on the plan are the user's again at the end,
  // whatever the page preparation (and the recall it may run) did to them.
  QScrollArea* scroll = planScroll();
  const int zoom = sTrackBar2->value();
  const int h = scroll ? scroll->horizontalScrollBar()->value() : 0;
  const int vpos = scroll ? scroll->verticalScrollBar()->value() : 0;
  if (StepContourSelection == 1) sButton5_ajouterClick();
  const int v = selectedView().value_or(-1);
  QComboBox* plans = measures_->sComboBox14;
  const int slot = OpenNewPlan(v, ListedSlots(*plans));
  if (slot < 0) {
    cuttingPlan_->sButton5_new->setEnabled(false);
    plat::inform(PlanDialogTitle(), TenPlansText());
    return;
  }
  for (const char* name : {"sSpeedButton26", "sSpeedButton52", "sSpeedButton4600", "sButton5_ajouter", "sSpeedButton32",
                           "sSpeedButton87", "sSpeedButton058", "SpeedButton12"})
    controls().setEnabled(name, true);
  for (const char* name : {"sSpeedButton046", "sSpeedButton86", "sSpeedButton33"}) controls().setEnabled(name, false);
  plans->addItem(PlanItemText(plans->count() + 1), slot);
  SelectQuietly(plans, plans->count() - 1);
  measures_->sUpDown6_isolation->setPosition(plans->count());
  sSpeedButton47Click();
  cuttingPlan_->sSpeedButton31_supprimer->setEnabled(true);
  DrawFigurePoints(WindowSurfaces(*this), MouseX, MouseY);
  DrawFigureCurves(WindowSurfaces(*this), MouseX, MouseY);
  setInfo(NewPlanText(), plat::clNone);
  auto* back = controls().get<QToolButton>("sSpeedButton93_retour_tracer");
  if (back && back->isEnabled() && AddedElementCount > 0) setInfo(DevelopedModeText(), plat::clFuchsia);
  sTrackBar2->setValue(zoom);
  if (scroll) {
    scroll->horizontalScrollBar()->setValue(h);
    scroll->verticalScrollBar()->setValue(vpos);
  }
  if (back && !back->isEnabled()) setInfo(NotDevelopedText(), plat::clRed);
  if (plans->count() >= PlansPerView) cuttingPlan_->sButton5_new->setEnabled(false);
  Image1->update();
  Image3->update();
}

void TForm1::disableEmptyPlanButtons() {
  if (measures_->sComboBox14->count() > 0) return;
  cuttingPlan_->sSpeedButton31_supprimer->setEnabled(false);
  cuttingPlan_->sButton5_ajouter->setEnabled(false);
  for (QToolButton* b : {measures_->sSpeedButton52, measures_->sSpeedButton50, measures_->sSpeedButton463})
    b->setEnabled(false);
  controls().setEnabled("sSpeedButton460010", false);
}

// The delete of the selected plan: the plans after it move down a slot.
void TForm1::sSpeedButton31_supprimerClick() {
  QComboBox* plans = measures_->sComboBox14;
  const std::optional<PlanRef> plan = selectedPlan();
  if (plan && plat::ask(DeletePlanTitle(), DeletePlanText(), plat::Buttons::YesNo) == plat::Answer::Yes) {
    const int item = plans->currentIndex();
    DeletePlan(*plan);
    {
      const QSignalBlocker quiet(plans);
      plans->removeItem(item);
      // The items after it are numbered again and stand for the slot below.
      for (int i = 0; i < plans->count(); ++i) {
        const int slot = PlanSlotOfItem(i, plans->itemData(i));
        plans->setItemText(i, PlanItemText(i + 1));
        plans->setItemData(i, slot > plan->plan ? slot - 1 : slot);
      }
    }
    if (plans->count() > 0) {
      SelectQuietly(plans, 0);
      const std::optional<PlanRef> first = selectedPlan();
      CutPlanPointCount = first ? std::clamp(int(PlanLineCount[first->view][first->plan]), 0, PlanLines) : 0;
    } else {
      plans->setEditText(QString());
      cuttingPlan_->sSpeedButton31_supprimer->setEnabled(false);
      CutPlanPointCount = 0;
    }
    updatePlanCountLabels();
    const ContourSurfaces s = planSurfaces();
    DrawFigureLinesOnPlanImage(s);
    DrawFigureCurvesOnPlanImage(s);
    if (const std::optional<PlanRef> shown = selectedPlan()) DrawCuttingPlanPieces(s.plan, *shown);
    // The step shows the plan that took the deleted one's place, the
    // first after the last.
    measures_->sUpDown6_isolation->setPosition(item + 1);
    sUpDown6_isolationClick();
  }
  disableEmptyPlanButtons();
  Image3->update();
}

// The cutting-plan page entered: its guidance, and a white plan image. The
// drawing page's guidance is kept for its return (sTabSheet4Show).
void TForm1::sTabSheet8Enter() {
  if (SavedGuidanceCaption.size() < 2) SavedGuidanceCaption = message_info->text().left(SavedGuidanceCaptionSize);
  setInfo(TabGuidanceText(), plat::clMaroon);
  if (!measures_->sSpeedButton66->isEnabled()) setInfo(RecallGlobalTraceText(), plat::clHighlight);
  if (FigureTop == 0) message_info->setText(NoUsableTraceText());  // colour as it is
  for (QLabel* l : {measures_->Label228, measures_->Label231, measures_->Label232, measures_->Label93}) {
    plat::setFontColor(l, plat::clHighlight);
    l->repaint();
  }
  // The size count has that colour from the start.
  plat::setFontColor(sizes_->sLabel31, plat::clHighlight);
  Image3->canvas().clear(plat::clWhite);
  // The plan zoom applied: the figure on the plan image at its scale.
  sTrackBar2Change();
  Image3->update();
}

}  // namespace talven

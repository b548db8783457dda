// The main window's part of the seam allowance: the margins panel sPanel22
// with its opener "Ajouter une Marges sur la taille en cours" and the
// removal button of the size panel, and the release of the mouse on the
// plan image, which ends the drag of the drawing there and redraws the view.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "measures/size_slots.h"
#include "outlines/margins.h"
#include "outlines/margins_panel.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/contour_steps.h"
#include "plans/plan_drawing.h"
#include "plans/plan_lines.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "platform/events.h"
#include "platform/widgets.h"

namespace talven {

// The margins panel, as it is made.
void TForm1::wireMargins(MarginsPanel& panel) {
  MarginsPanel::Calls calls;
  calls.clearPlanImage = [this] { Image3->canvas().clear(plat::clWhite); };
  calls.planImageChanged = [this] { Image3->update(); };
  calls.planLineBrowsed = [this](int line) {
    if (auto* browser = controls().get<plat::UpDown>("sUpDown7")) browser->setPosition(line);
  };
  calls.removalEnabled = [this](bool on) { sizes_->sSpeedButton46002->setEnabled(on); };
  calls.sizeMarginEnabled = [this](bool on) { controls().setEnabled("sRadioButton41", on); };
  panel.setCalls(calls);
}

void TForm1::bindMargins() {
  plat::onClick(sizes_->sSpeedButton06800, [this] { sSpeedButton06800Click(); });
  plat::onClick(sizes_->sSpeedButton46002, [this] { sSpeedButton46002Click(); });
  MarginPanelCommands commands;
  commands.endMarginEditing = [this] { margins_->sSpeedButton73Click(); };
  commands.redrawDraggedFigure = [this] {
    RedrawFigureOnCuttingPlanImage(Image3->canvas(), sTrackBar2->value(), Image1->canvas().height());
    Image3->update();
  };
  setMarginPanelCommands(std::move(commands));
}

// "Ajouter une Marges sur la taille en cours": the margins panel on the
// size selected, filled with the plan's points and lines.
void TForm1::sSpeedButton06800Click() {
  ReselectCreatedSize();
  for (CreatedSizeItem& item : CreatedSizeList) item.checked = false;
  sizes_->showCreatedSizes();
  QListWidget* sizeList = sizes_->CheckListBox6;
  if (sizeList->count() > 0 && sizeList->currentRow() >= 0) sizes_->CheckListBox6DblClick();
  MarginPanelLive = 0;
  const std::optional<PlanRef> plan = selectedPlan();
  if (plan && CutPlanPointCount > 0) {
    margins_->fill(MarginPointRows(*plan), PlanLineListItems(std::clamp(CutPlanPointCount, 1, PlanLines) - 1));
    planLines_->sComboBox1->clear();
  }
  margins_->setGeometry(1168, 240, 324, 313);
  if (sizeList->currentRow() < 0 && sizeList->count() > 1) sizeList->setCurrentRow(1);
  margins_->sLabel38->setText(QStringLiteral("Marge sur Taille: ") + QString::number(DisplayedSizeText.toInt()));
  margins_->sLabel38->adjustSize();
  margins_->sLabel38->move(103, margins_->sLabel38->y());
  sizeDifferences_->hide();
  margins_->show();
  margins_->raise();
  planLines_->hide();
  // The stored widths of the first line, shown as they are: their edits
  // store what they show, so opening changes no width.
  margins_->showFirstLineWidths();
  MarginEditsLive = 0;
  if (auto* links = controls().get<QWidget>("sPanel57")) links->hide();
}

// "Retrait de la marge de la pièce de talven": "Annuler" of the margins,
// then the button is off whatever the check found.
void TForm1::sSpeedButton46002Click() {
  margins_->sSpeedButton73Click();
  sizes_->sSpeedButton46002->setEnabled(false);
}

void TForm1::Image3MouseUp() {
  if (ToolMode == ToolRepositionDrawing && DragInProgress == 1) {
    ToolMode = ToolNone;
    DragInProgress = 0;
    MoveFigureByPlanDrag(sTrackBar2->value());
  }
  if (IsolationMode == 0) {
    DrawFigurePoints(WindowSurfaces(*this), MouseX, MouseY);
    DrawFigureCurves(WindowSurfaces(*this), MouseX, MouseY);
    if (const std::optional<PlanRef> plan = selectedPlan()) DrawCuttingPlanPieces(planSurfaces().plan, *plan);
  } else if (MarginActive == 1) {
    outlinesService().DrawBaseMarginOutline();
  }
  if (GradedOutlineShown == 1) outlinesService().DrawSizeOutline();
  Image1->update();
  Image3->update();
}

}  // namespace talven

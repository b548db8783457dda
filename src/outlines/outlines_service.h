// What the rest of the program asks of the size and seam-allowance outlines.
//
// Other parts of the program call these through outlinesService(); a test
// installs its own implementation with setOutlinesService() to see the calls.
#pragma once

#include <functional>
#include <optional>

#include "outlines/corner_links.h"
#include "plans/plan_drawing.h"

namespace talven {

class OutlinesService {
 public:
  virtual ~OutlinesService() = default;
  // Draws on the plan image the outline of the size whose differences are
  // in DisplayedSizeDifference, hatched when it is the base size
  // (DrawSizeOutline).
  virtual void DrawSizeOutline() {}
  // The same outline grown by the seam margin of each line
  // (DrawSizeMarginOutline).
  virtual void DrawSizeMarginOutline() {}
  // Draws the corner link of line DrawCursor from LinkCornerPoints with the
  // current pen (DrawCornerLink).
  virtual void DrawCornerLink() {}
  // Writes the legend of the plan view ("BASE : ", "Taille : ") (DrawSizeLegend).
  virtual void DrawSizeLegend() {}
  // Draws the seam-allowance outline of the base-size piece on the plan
  // image (DrawBaseMarginOutline).
  virtual void DrawBaseMarginOutline() {}
  // Fills the plan image white before one size is shown alone.
  virtual void ClearPlanImage() {}
  // Ends the margin editing and redraws the plan ("Annuler" of the margins,
  // sSpeedButton73Click).
  virtual void EndMarginEditing();
  // Redraws the figure on the plan image while the drawing is dragged there
  // (RedrawFigureOnCuttingPlanImage).
  virtual void RedrawFigureOnCuttingPlanImage();
  // Around the corner corrections stored by the link panel
  // (sTrackBar3Change, sTrackBar4Change): see outlines/corner_links.h.
  virtual void BeginCornerStore();
  virtual void FinishCornerStore(int line, const CornerStoreDone& done);
};

// What the own service runs for the two entries above: the margins panel's
// "Annuler" and the drag preview on the plan image, both of the window.
struct MarginPanelCommands {
  std::function<void()> endMarginEditing;
  std::function<void()> redrawDraggedFigure;
};
void setMarginPanelCommands(MarginPanelCommands commands);

// The service in force: the subsystem's own unless a test installed another.
OutlinesService& outlinesService();
// Installs `service` (null: the subsystem's own again).
void setOutlinesService(OutlinesService* service);

// What the own service draws on: the window's cutting-plan page. Without it
// (no window) the drawing entries change nothing.
struct OutlinePageAccess {
  std::function<std::optional<PlanRef>()> selectedPlan;
  std::function<PlanImage()> image;               // Image3 at the plan zoom
  std::function<plat::TColor()> sizeColour;       // sColorBox_couleur_taille
  // Size slot of the item selected in CheckListBox6 (-1: none).
  std::function<int()> selectedSizeSlot;
  std::function<void()> imageChanged;             // repaint Image3
};
void setOutlinePageAccess(OutlinePageAccess access);

}  // namespace talven

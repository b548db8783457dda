// What the rest of the program asks of the size and seam-allowance outlines.
//
// Other parts of the program call these through outlinesService(); a test
// installs its own implementation with setOutlinesService() to see the calls.
#pragma once

#include <functional>

#include "outlines/corner_links.h"

namespace talven {

class OutlinesService {
 public:
  virtual ~OutlinesService() = default;
  // Draws on the plan image the outline of the size whose differences are
  // in DisplayedSizeDifference (DrawSizeOutline).
  virtual void DrawSizeOutline() {}
  // The same outline with each line's seam margin added
  // (DrawSizeMarginOutline).
  virtual void DrawSizeMarginOutline() {}
  // Draws the corner link of line DrawCursor of the size shown, with its
  // corrections (DrawCornerLink).
  virtual void DrawCornerLink() {}
  // Writes the legend of the plan view ("BASE : ", "Taille : ") (DrawSizeLegend).
  virtual void DrawSizeLegend() {}
  // Draws the seam-allowance outline of the base-size piece on the plan
  // image (DrawBaseMarginOutline).
  virtual void DrawBaseMarginOutline() {}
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

}  // namespace talven

// What the rest of the program asks of the cutting plans.
//
// Other parts of the program call these through plansService(); a test installs
// its own implementation with setPlansService() to see the calls.
#pragma once

#include <functional>
#include <optional>

#include "plans/plan_drawing.h"

namespace talven {

class PlansService {
 public:
  virtual ~PlansService() = default;
  // Archives the project's cutting plans (the archive a placed plan point
  // or a created size left pending; the "SpeedButton12" command).
  virtual void ArchiveCuttingPlan() = 0;
  // The full save of the cutting plans and sizes ("sSpeedButton058").
  virtual void TakeCutPlanSnapshot() = 0;
  // Isolates the piece of the current cutting plan and draws it at base
  // size with its margin outline and legend (sSpeedButton46Click).
  virtual void IsolatePieceAtBaseSize() {}
  // Clears the plan image and draws every checked created size
  // (CheckListBox6ClickCheck).
  virtual void DrawCheckedSizes() {}
  // Draws the current plan at base size on the plan image
  // (DrawCuttingPlanBase).
  virtual void DrawCuttingPlanBase() {}
  // Shows the cutting plan at the position of the plan browser
  // sUpDown6_isolation, as its next arrow does (sUpDown6_isolationClick).
  // Stores the piece being isolated as the selected plan ("M",
  // sButton5_ajouterClick).
  virtual void StoreCuttingPlan() {}
  virtual void ShowPlanAtIsolationPosition() {}
  // LinkPoint := the corner correction of line `line` of created-size item
  // `item` at plan zoom `zoom` (SetLinkPoint of plans/link_corrections.h);
  // every service, a test's too, sets it.
  virtual void SetLinkPoint(const PlanRef& plan, int item, int line, int zoom);
};

// The service in force: the subsystem's own unless a test installed another.
PlansService& plansService();
// Installs `service` (null: the subsystem's own again).
void setPlansService(PlansService* service);
// The window's snapshot command (sSpeedButton058Click), which reads the
// measure edits; the own service runs it, or the snapshot without the bust
// measures while there is none (an empty function).
void setCutPlanSnapshotCommand(std::function<void()> command);

// What the own service draws on and runs: the window's cutting-plan page.
// Without it (no window) the drawing entries change nothing.
struct PlanPageAccess {
  std::function<std::optional<PlanRef>()> selectedPlan;
  std::function<PlanImage()> image;             // Image3 at the plan zoom
  std::function<void()> imageChanged;           // repaint Image3
  std::function<void()> isolate;                // sSpeedButton46Click
  std::function<void()> stepToIsolationPosition;  // sUpDown6_isolationClick
  std::function<void()> storePlan;                // sButton5_ajouterClick
  std::function<void()> drawCheckedSizes;         // CheckListBox6ClickCheck
  std::function<void()> archive;                // writes the plans' archive
};
void setPlanPageAccess(PlanPageAccess access);

}  // namespace talven

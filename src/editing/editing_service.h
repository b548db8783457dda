// What the rest of the program asks of the figure editing aids.
//
// Other parts of the program call these through editingService(); a test installs
// its own implementation with setEditingService() to see the calls.
#pragma once

namespace talven {

class EditingService {
 public:
  virtual ~EditingService() = default;
  // The full save of the trace ("sSpeedButton32") before a print run
  // moves the figure.
  virtual void TakeFullTraceSnapshot() = 0;
  // The proportional change of the measures on the plan shown, opened again
  // on a new plan while the margins panel is open (sSpeedButton463Click).
  virtual void OpenProportionalChange() {}
};

// The service in force: the subsystem's own unless a test installed another.
EditingService& editingService();
// Installs `service` (null: the subsystem's own again).
void setEditingService(EditingService* service);

}  // namespace talven

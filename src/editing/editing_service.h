// What the rest of the program asks of the figure editing aids.
//
// Other parts of the program call these through editingService(); a test installs
// its own implementation with setEditingService() to see the calls.
#pragma once

#include <functional>

namespace talven {

class EditingService {
 public:
  virtual ~EditingService() = default;
  // The full save of the trace ("sSpeedButton32") before a print run
  // moves the figure.
  virtual void TakeFullTraceSnapshot() = 0;
  // HighlightPieceLine: line `line` (1..119) of the cutting plan shown,
  // thick in fuchsia with its point names on the plan image. The
  // subsystem's own runs the window's command (setPieceLineHighlighter).
  virtual void HighlightPieceLine(int line);
};

// The window's command that draws the highlight (empty: none).
void setPieceLineHighlighter(std::function<void(int)> command);
// The window's full save of the trace, which the own service's
// TakeFullTraceSnapshot runs (empty: none).
void setFullTraceSnapshotCommand(std::function<void()> command);

// The service in force: the subsystem's own unless a test installed another.
EditingService& editingService();
// Installs `service` (null: the subsystem's own again).
void setEditingService(EditingService* service);

}  // namespace talven

// What the rest of the program asks of the base pattern blocks.
//
// Other parts of the program call these through blocksService(); a test installs
// its own implementation with setBlocksService() to see the calls.
#pragma once

namespace talven {

class BlocksService {
 public:
  virtual ~BlocksService() = default;
  // Builds the front base block ("sSpeedButton84_cre_bust_face").
  virtual void BuildFrontBaseBlock() = 0;
  // Gives back the trace before moulding ("sSpeedButton93_retour_tracer").
  virtual void ReturnToTraceBeforeMoulding() = 0;
  // Stores the working figure in the view that is active.
  virtual void StoreFigureInActiveView() = 0;
  // Builds the base views a press on the drawing needs that are missing.
  virtual void RegenerateBaseViews() = 0;
};

// The service in force: the subsystem's own unless a test installed another.
BlocksService& blocksService();
// Installs `service` (null: the subsystem's own again).
void setBlocksService(BlocksService* service);

}  // namespace talven

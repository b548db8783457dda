#include "printing/printing_state.h"

namespace talven {

void ResetPrintingState(StateReset what) {
  if (what == StateReset::ProjectClosed || what == StateReset::CollectionChanged) return;
  PrintDpi = 120;
  if (what == StateReset::Start) PrintPageCount = 16;
}

}  // namespace talven

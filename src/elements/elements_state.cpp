/*
 * Zeroes the shared element state as far as the kind of reset asks, from nothing at all to the
 * whole bank.
 */
#include "elements/elements_state.h"

namespace talven {

void ResetElementsState(StateReset what) {
  if (what == StateReset::ProjectClosed || what == StateReset::CollectionChanged) return;
  if (what == StateReset::Start) {
    ZeroState(SavedAddedElements);
    SavedAddedElementCount = 0;
    ElementColouring = 0;
    BaseTraceTop = 0;
    ElementHistoryCount = 0;
    ZeroState(ElementSavedButtons);
    ZeroState(ElementBank);
    BankElementCount = 0;
    ZeroState(ElementTypeCounts);
    ElementEntryCount = 0;
  }
  // Start goes on to here, so its block above lists only what a new project keeps.
  ZeroState(AddedElements);
  ZeroState(ElementTraceCopy);
  ElementTraceCopyTop = 0;
  AddedElementCount = 0;
  ShownElementNumber = 0;
}

}  // namespace talven

// What a subsystem's reset function puts back. Every subsystem's state
// header declares one `Reset<Subsystem>State(StateReset)`; the commands that
// empty the program's state (the new project, the project reset before
// another project, the choice of another collection) and the test fixtures
// call those functions and nothing else, so a value a subsystem adds is
// cleared in one place.
#pragma once

#include <type_traits>

#include "platform/pages.h"

namespace talven {

enum class StateReset {
  // Every value back to what the started program holds once the main
  // window's start-up tables are set (used by tests between cases).
  Start,
  // "Créer": the state of a new, empty project.
  NewProject,
  // The window emptied for another project (open, recall, collection).
  ProjectClosed,
  // Another collection chosen: the previous collection's figure emptied.
  CollectionChanged,
};

// Every subsystem's reset, in the order canvas, editing, blocks, bust,
// measures, plans, outlines, elements, printing, projects, texts, and the
// program's own records.
void ResetAllState(StateReset what);

// Sets every byte of a record or array of the state to 0 (pages that never
// held anything are left as they are).
template <class T>
void ZeroState(T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  plat::zeroBytes(static_cast<void*>(&value), sizeof value);
}

}  // namespace talven

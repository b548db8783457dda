// Process-wide state of the interface texts and auxiliary windows.
#pragma once

#include "program/state_reset.h"

namespace talven {

// 0 French, 1 English, 2 Italian, 3 German, 4 Spanish.
inline int LanguageIndex = 0;

// Topic of the next help window (12 = example download page).
inline int HelpTopic = 1;

// Start puts the language back to French and the help topic to 1; the
// other scopes keep them.
void ResetTextsState(StateReset what);

}  // namespace talven

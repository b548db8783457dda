// Process-wide state of the interface texts and auxiliary windows.
#pragma once

namespace talven {

// 0 French, 1 English, 2 Italian, 3 German, 4 Spanish.
inline int LanguageIndex = 0;

// Topic of the next help window (12 = example download page).
inline int HelpTopic = 1;

}  // namespace talven

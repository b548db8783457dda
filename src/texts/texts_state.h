// Process-wide state of the interface texts and auxiliary windows.
#pragma once

namespace talven {

// Topic of the next help window (12 = example download page).
inline int HelpTopic = 1;

}  // namespace talven

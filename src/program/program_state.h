// Process-wide state of the program start, the main window and the
// preference records. Paths are kept as text in this system's own form
// (forward slashes); everything else keeps the fixed shapes of the records.
// The work folders are the projects' (projects/workspace_state.h).
#pragma once

#include <QString>

#include "program/preference_records.h"
#include "platform/canvas.h"
#include "program/state_reset.h"
#include "printing/printing_state.h"

namespace talven {

// The three records, as read at start and written at exit.
inline TPreferences Preferences{};
inline TFormatSettings FormatSettings{};
inline TProgramInfo ProgramInfo{};

// The recent-project table, slot i = entry i of the preference record.
inline char RecentProjectMenu[RecentProjectSlots][PathFieldSize]{};
// The value carried from the preference record to the next one.
inline int CarriedValue = 0;
// The program path handed to outside programs; nothing sets it.
inline char ProgramInfoPath[PathFieldSize]{};

// Buffer of the logged-on user's name for the greeting.
constexpr int UserNameSize = 256;
inline char UserNameBuffer[UserNameSize]{};

// "Correction horizontale et verticale": straightening of nearly level lines.
inline int StraightenLines = 0;

// The information line's text kept while the measurement tab is shown
// (at most SavedGuidanceCaptionSize characters), given back on the
// drawing tab.
constexpr int SavedGuidanceCaptionSize = 255;
inline QString SavedGuidanceCaption;

// Start puts every value above back (empty records and recent list, offset
// choices 11, no straightening, the print picture released); the other
// scopes keep them.
void ResetProgramState(StateReset what);

// File names of the records.
inline constexpr const char* PreferencesFileName = "para_windows_1.bin";
inline constexpr const char* FormatSettingsFileName = "stat7.fig";
inline constexpr const char* ProgramInfoFileName = "prog.inf";

}  // namespace talven

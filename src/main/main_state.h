// Process-wide state of the program start, the main window and the
// preference records. Paths are kept as text in this system's own form
// (forward slashes); everything else keeps the fixed shapes of the records.
#pragma once

#include <QString>

#include "main/preference_records.h"
#include "platform/canvas.h"
#include "printing/printing_state.h"

namespace talven {

// Folders found at start.
inline QString StartupFolder;       // current folder when the program started
inline QString HomePath;            // the user's home ("HOMEPATH")
inline QString WorkspaceFolder;     // home/Documents/Vardelis
inline QString AppDocumentsFolder;  // the same folder, reached again before the settings are read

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

// File names of the records.
inline constexpr const char* PreferencesFileName = "para_windows_1.bin";
inline constexpr const char* FormatSettingsFileName = "stat7.fig";
inline constexpr const char* ProgramInfoFileName = "prog.inf";

// Folders made below the work folder at start.
inline constexpr const char* WorkspaceName = "Vardelis";

}  // namespace talven

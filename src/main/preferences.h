// Reading and writing the preference records. The window-level parts (which
// controls take which stored choice) are methods of the main window.
#pragma once

#include <QString>

namespace talven {

// home/Documents/para_windows_1.bin
QString PreferencesPath();

// Reads the window preferences into Preferences, takes the language, the
// carried value and the recent-project table from them, and rewrites the
// file as one whole record (a first start thus creates it full size; a
// file that is that record already is not written again).
// A short or missing file leaves the rest of the record zero. Returns false
// when the rewrite failed.
bool LoadPreferences();
// Writes the window preferences from the current state. False on failure.
bool SavePreferences();

// Reads "stat7.fig" of the current folder into FormatSettings; the file is
// never created here. A stored size index outside 0..9 is taken as 0.
void ReadFormatSettingsRecord();
// Writes FormatSettings to "stat7.fig" of the current folder.
bool WriteFormatSettingsRecord();

// Writes "prog.inf" into the current folder. False on failure.
bool WriteProgramInfo();

// The size (34 ... 52) of a size index; indexes outside 0..9 give 34.
int SizeOfIndex(int sizeIndex);

}  // namespace talven

/*
 * Empties the preference records and the main window's own values, but only for the Start scope;
 * other scopes return before touching anything.
 */
#include "program/program_state.h"

namespace talven {

void ResetProgramState(StateReset what) {
  if (what != StateReset::Start) return;
  ZeroState(Preferences);
  ZeroState(FormatSettings);
  ZeroState(ProgramInfo);
  ZeroState(RecentProjectMenu);
  CarriedValue = 0;
  ZeroState(ProgramInfoPath);
  ZeroState(UserNameBuffer);
  PrintDeltaXChoice = PrintDeltaYChoice = 11;
  PrintCanvasImage = QImage();
  StraightenLines = 0;
  SavedGuidanceCaption.clear();
}

}  // namespace talven

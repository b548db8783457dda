/*
 * Returns the language and help topic to their starting values on Start only.
 */
#include "texts/texts_state.h"

namespace talven {

void ResetTextsState(StateReset what) {
  if (what != StateReset::Start) return;
  LanguageIndex = 0;
  HelpTopic = 1;
}

}  // namespace talven

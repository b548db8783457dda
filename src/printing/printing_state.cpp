/*
 * Puts the shared print values back by scope and holds the font used for printed texts.
 */
#include "printing/printing_state.h"

namespace talven {

void ResetPrintingState(StateReset what) {
  if (what == StateReset::ProjectClosed || what == StateReset::CollectionChanged) return;
  PrintDpi = 120;
  // A new project stops here and keeps the sheet choice, format and corrections.
  if (what != StateReset::Start) return;
  PrintPageCount = 16;
  PrintConfirmed = 0;
  PrintFormatCode = 1;
  for (int& flag : PrintPageSelected) flag = 1;
  PrintDeltaX = PrintDeltaY = 0;
  PrintPageImage = QImage();
}

QFont& GetTextAttributes() {
  static QFont attributes;
  return attributes;
}

}  // namespace talven

/*
 * Serves the retouch of horizontal measures: it pairs figure points of equal height, turns a typed
 * shift into a new length and circumference, and records the outcome for the view shown. The
 * pairing reads the current figure and leaves its results in shared globals, while the shift entry
 * returns an outcome for the caller to apply. ShiftEntryChanged runs ValidateShiftEntry first,
 * whose true means that the text was refused.
 */
#include "bust/measure_retouch.h"

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/editing_state.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "texts/texts_state.h"

namespace talven {

std::optional<QString> SelectHorizontalSections(bool horizontal) {
  for (float* a : {RetouchPointX, RetouchPointY, RetouchMatchX, RetouchMatchY}) std::fill(a, a + 120, 0.0f);
  ToolMode = ToolNone;
  const int top = FigureScanTop();
  DimensionLineY = 0;
  for (int e = 1; e < top; e += 2)
    if (FigureX[e] > 20 && FigureY[e] > 10 && DimensionLineY < FigureY[e]) DimensionLineY = static_cast<int>(FigureY[e]);
  if (!horizontal || top == 0) return std::nullopt;
  std::optional<QString> label;
  for (int e = 0; e < top; e += 2) {
    if (!(FigureX[e] > 20)) continue;
    // The scan runs on after a match, so the last point at this height wins; a start point with no
    // other partner pairs with itself and gives a length of 0.
    for (int j = 0; j < top; ++j) {
      if (!(FigureX[j] > 20) || FigureY[j] != FigureY[e]) continue;
      RetouchPointX[e] = FigureX[e];
      RetouchPointY[e] = FigureY[e];
      RetouchMatchX[e] = FigureX[j];
      RetouchMatchY[e] = FigureY[j];
      // The length is signed: a start at 100 matched at 164 gives -64 pixels, or -2.56 at 25
      // pixels per cm.
      label = "L=" + plat::floatToStr(plat::round2((FigureX[e] - FigureX[j]) / static_cast<double>(PixelsPerCm)));
      MessageBuffer = *label + " cm";
    }
  }
  return label;
}

bool ValidateShiftEntry(const QString& text) {
  if (text.isEmpty()) return false;
  // A whole number in its plain form.
  const std::optional<int> whole = plat::strToInt(text);
  // A text such as 007 fails this comparison and is refused below, as is 12.5; 12,5 passes through
  // its comma.
  if (whole && QString::number(*whole) == text) return false;
  if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('+')))
    return false;
  plat::inform(plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex),
               plat::localText({"La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que "
                                "des chiffres et (, - +).",
                                "The length contains one or more Alphanumeric characters! Please enter only numbers "
                                "an (, - +)."},
                               LanguageIndex));
  return true;
}

ShiftEntryOutcome ShiftEntryChanged(const QString& text, float current) {
  ShiftEntryOutcome out;
  if (ValidateShiftEntry(text)) {
    out.modifyEnabled = false;
    out.clearEntries = true;
    return out;
  }
  // A lone sign waits for its digits.
  if (text == QLatin1String("-") || text == QLatin1String("+")) return out;
  if (text.isEmpty()) {
    out.modifyEnabled = false;
    return out;
  }
  const std::optional<double> shift = plat::strToFloat(text);
  if (!shift) {
    plat::reportNotANumber(text, LanguageIndex);
    return out;
  }
  // The circumference doubles the unrounded length: 10.004 gives 10 and 20.01.
  const float length = static_cast<float>(*shift) + current;
  out.newLength = plat::floatToStr(plat::round2(length));
  out.circumference = plat::floatToStr(plat::round2(2.0 * length));
  return out;
}

void SetRetouchValidated(bool kept) {
  const int flag = kept ? 1 : 0;
  // Cancelling resets the flag of the view shown but leaves TraceRetouched as it was.
  if (kept) TraceRetouched = 1;
  if (BustFrontView == 1) RetouchValidatedFront = flag;
  if (BustBackView == 1) RetouchValidatedBack = flag;
  if (BustProfileView == 1) RetouchValidatedProfile = flag;
}

}  // namespace talven

/*
 * Checks the texts typed in the line and move-point dialogs, keeps accepted line entries in shared
 * globals, and computes from those globals where a line ends or a point goes. The line dialog's
 * values pass from ValidateLineDialogEntries to StoreLineDialogEntries and then to DrawTrialLine,
 * which writes into the SecondFigure working copy. PlaceDialogPoint reads DialogDistance and
 * writes into the main figure instead. Both drawing functions test DialogCancelled first and reset
 * it, so one cancel is answered once. Mouse positions are screen pixels at the current zoom, while
 * stored points are in model units.
 */
#include "editing/line_by_numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_state.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "editing/length_entries.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"

namespace talven {

namespace {

// Holds the same text for both languages, so the box for an empty length has this title whatever
// `language` is.
constexpr plat::LocalText kTitleFr{"Message de Vardelis", "Message de Vardelis"};
constexpr plat::LocalText kTitle{"Message de Vardelis", "Message from Vardelis"};
constexpr plat::LocalText kLengthEmpty{"Vous devez renseigner la longueur de la droite! au format (00,00) !",
                                       "You must enter the length of the line! In the format (00,00) !"};
constexpr plat::LocalText kNotDigits{
    "La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des chiffres.",
    "The length contains one or more Alphanumeric characters! Please enter only numbers."};
constexpr plat::LocalText kAngleEmpty{"Vous devez renseigner l'angle de la droite! ",
                                      "You must enter the angle of the right! "};
constexpr plat::LocalText kLengthRange{"La longueur saisie est hors limite ! Veuillez saisir un nombre < 200.",
                                       "The length entered is out of range! Please enter a number <200."};
constexpr plat::LocalText kAngleRange{"L'angle saisi est hors limite ! \nVeuillez saisir un nombre entre 0 et 360",
                                      "The angle entered is out of range! \nPlease enter a number between 0 and 360"};
const char* const kShiftNotDigits =
    "Le déplacement contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des chiffres.";
const char* const kShiftRange = "La longueur saisie est hors limite ! Veuillez saisir un nombre < à la longueur maxi!";

// The result is always true, so that a validator can show the message and report the refusal in a
// single return statement.
bool Refuse(const plat::LocalText& title, const plat::LocalText& text, int language) {
  plat::inform(plat::localText(title, language), plat::localText(text, language));
  return true;
}

bool InElements(int e) { return e >= 0 && e < FigureCapacity; }

// After a cancelled dialog: Image1 white all over, with a dashed pen and a
// solid white brush for what is drawn next.
plat::Canvas& ClearDashed(CanvasHost& host) {
  plat::Canvas& cv = host.image1();
  cv.pen().style = plat::PenStyle::Dash;
  cv.brush().color = plat::clWhite;
  cv.brush().style = plat::BrushStyle::Solid;
  // The pen and brush are set even when the canvas has no image yet; the fill alone depends on
  // one.
  if (cv.isAllocated()) cv.fillRect(0, 0, cv.width(), cv.height());
  return cv;
}

}  // namespace

// INT_MIN has no positive counterpart in an int and negating it would overflow, so it is answered
// with INT_MAX.
int AbsInt(int v) { return v < 0 ? (v == INT_MIN ? INT_MAX : -v) : v; }

// One comma is enough to pass, whatever stands around it: "1,2,3" is accepted here and is stopped
// later by the conversion in StoreLineDialogEntries.
bool IsNumberEntry(const QString& text) { return IsWholeNumberEntry(text) || text.contains(QLatin1Char(',')); }

// The order of the tests decides which message appears when several entries are bad: the length's
// form, the angle's form, then the two ranges. The result is true for a refusal, the opposite
// sense of StoreLineDialogEntries, where true means stored.
bool ValidateLineDialogEntries(const QString& length, const QString& angle, int language) {
  if (length.isEmpty()) return Refuse(kTitleFr, kLengthEmpty, language);
  if (!IsNumberEntry(length)) return Refuse(kTitle, kNotDigits, language);
  if (angle.isEmpty()) return Refuse(kTitle, kAngleEmpty, language);
  if (!IsNumberEntry(angle)) return Refuse(kTitle, kNotDigits, language);
  const int l = LeadingInteger(length);
  // The limits are tested on the leading whole number and both ends are accepted: 1 to 200 for the
  // length, 0 to 360 for the angle. The sign chosen in the dialog is not part of this check.
  if (l < 1 || l > 200) return Refuse(kTitle, kLengthRange, language);
  const int a = LeadingInteger(angle);
  if (a < 0 || a > 360) return Refuse(kTitle, kAngleRange, language);
  return false;
}

bool StoreLineDialogEntries(const LineDialogEntries& e, int language) {
  // The sign is joined to the text before the conversion, so "-" and "45" give -45, and an error
  // message shows the signed text.
  const QString signedAngle = e.sign + e.angle;
  const std::optional<double> angle = plat::strToFloat(signedAngle);
  if (!angle) {
    plat::reportNotANumber(signedAngle, language);
    return false;
  }
  const std::optional<double> length = plat::strToFloat(e.length);
  if (!length) {
    plat::reportNotANumber(e.length, language);
    return false;
  }
  const std::optional<double> distance = plat::strToFloat(e.distance);
  if (!distance) {
    plat::reportNotANumber(e.distance, language);
    return false;
  }
  // All three conversions have succeeded by now. Storing earlier would leave the globals half
  // changed when a later text fails. The angle loses its decimals towards zero, so -45.7 becomes
  // -45; length and distance keep theirs.
  LineAngle = std::trunc(*angle);
  DialogLength = *length;
  DialogDistance = *distance;
  LineContinuity = e.continuity ? 1 : 0;
  CumulativeAngles = e.cumulative ? 1 : 0;
  return true;
}

bool ValidateShiftDialogEntry(const QString& text, float maxShift) {
  const QString title = QStringLiteral("Message de Vardelis");
  if (!IsNumberEntry(text)) {
    plat::inform(title, QString::fromUtf8(kShiftNotDigits));
    return true;
  }
  const int v = LeadingInteger(text);
  // The whole number must stay at least 1 below the limit: with maxShift 12.5 the values 1 to 11
  // pass and 12 is refused. A limit under 2 leaves no acceptable value.
  if (v < 1 || v > maxShift - 1) {
    plat::inform(title, QString::fromUtf8(kShiftRange));
    return true;
  }
  return false;
}

float PointShiftLimit(int zoom) { return static_cast<float>(ComputeLineAngleAndLength(zoom)); }

void DrawTrialLine(CanvasHost& host, int x, int y) {
  const int S = SecondFigureCount;
  const int z = ZoomOf(host);
  // The direction formula divides by the tangent, which is 0 at angle 0. A full turn has the same
  // direction and keeps the formula usable.
  if (LineAngle == 0) LineAngle = 360;
  // A cancel adds no element: the cleared image also becomes the tool's start image, the line
  // state is reset and the working copy is drawn again as it stands.
  if (DialogCancelled == 1) {
    plat::Canvas& cv = ClearDashed(host);
    LineDialogContinue = 0;
    LineHitFlag = 0.0f;
    if (plat::Canvas* start = host.toolStartImage()) *start = cv;
    host.setCursor(CursorCurseur1);
    TraceStateReserved = PointHit = 0;
    ToolStartedFlag = 1;
    TwoPointState = TwoPointFirstSet = LineChosen = 0;
    const FigureSurfaces s = SurfacesOf(host);
    DrawSecondFigurePoints(s, x, y);
    DrawSecondFigureCurves(s, x, y);
    DialogCancelled = 0;
    return;
  }
  if (DialogLength == 0) return;
  // Every element written below lies within the working copy, or nothing is.
  const bool fresh = !(S > 0 && LineContinuity == 0) && S < 2;
  if (S < 0 || !InElements(S + 2) || (fresh && !InElements(FigureTop + 1))) return;

  if (S > 0 && LineContinuity == 1) {
    LastClickX = plat::truncToInt(SecondFigure.X[S]);
    LastClickY = plat::truncToInt(SecondFigure.Y[S]);
  }
  if (S > 0 && LineContinuity == 0) {
    SecondFigure.X[S + 1] = static_cast<float>(ScreenToModel(LastClickX, z));
    SecondFigure.Y[S + 1] = static_cast<float>(ScreenToModel(LastClickY, z));
  } else if (S < 2) {
    SecondFigure.X[FigureTop + 1] = static_cast<float>(ScreenToModel(LastClickX, z));
    SecondFigure.Y[FigureTop + 1] = static_cast<float>(ScreenToModel(LastClickY, z));
  } else {
    // In this branch the last click was just replaced by the model coordinates of element S, so
    // they are stored unconverted. Dividing by the zoom step gives back the screen position from
    // which the end is computed.
    SecondFigure.X[S + 1] = static_cast<float>(LastClickX);
    SecondFigure.Y[S + 1] = static_cast<float>(LastClickY);
    x = LastClickX / ZoomStep(z);
    y = LastClickY / ZoomStep(z);
  }
  StrokeStarted = 1;
  SecondFigure.LineAngle[S + 1] = static_cast<float>(LineAngle);
  SecondFigure.LineLength[S + 1] = static_cast<float>(DialogLength);
  RedoLimit = FigureTop;
  if (S > 1 && CumulativeAngles == 1) {
    int sum = 0;
    for (int e = 1; e <= S; ++e) sum = static_cast<int>(sum + SecondFigure.LineAngle[e]);
    // A sum of 0 (lines drawn without the dialog keep angle 0) is 360, as
    // a typed 0 is: the direction formula has no value at 0.
    LineAngle = sum == 0 ? 360 : sum;
  }
  const double a = LineAngle * static_cast<double>(DegToRad);
  // Length on the screen in pixels. With 40 pixels per cm and a length of 5, zoom 10 gives 200 and
  // zoom 5 gives 100.
  const double L = UsablePixelsPerCm(PixelsPerCm) * DialogLength / (10.0 / z);
  // sin(a) / tan(a) is cos(a), so these are the usual two components: 60 degrees and L = 200 give
  // dx = 100 and dy = 173.2. A positive dy goes towards larger y, down the screen.
  double dx = std::sin(a) * L / std::tan(a);
  double dy = std::sin(a) * L;
  // The sine of a full turn and the cosine of a right angle come out as tiny residues instead of
  // 0. As the end is truncated to int, a slightly negative residue could turn 100 into 99 and tilt
  // the line by a pixel.
  if (LineAngle == 360 || LineAngle == -360) dy = 0;
  if (LineAngle == 90 || LineAngle == -90) dx = 0;
  const int ex = static_cast<int>(x + dx), ey = static_cast<int>(y + dy);

  SecondFigureCount = S + 1;
  ++AngleToolLineCount;
  SecondFigure.X[S + 2] = static_cast<float>(ScreenToModel(ex, z));
  SecondFigure.Y[S + 2] = static_cast<float>(ScreenToModel(ey, z));
  PreviewLineToPoint(host, ex, ey);
  // The end point is counted only while the two draw calls run. Afterwards both counters step
  // back, leaving each of them one higher than at entry.
  SecondFigureCount = S + 2;
  ++AngleToolLineCount;
  AngleToolTop = S + 2;
  const FigureSurfaces s = SurfacesOf(host);
  DrawSecondFigurePoints(s, MouseX, MouseY);
  DrawSecondFigureCurves(s, MouseX, MouseY);
  SecondFigureCount = S + 1;
  --AngleToolLineCount;
  AngleToolTop = S + 1;
}

bool PlaceDialogPoint(CanvasHost& host, int x, int y, bool axis) {
  const int z = ZoomOf(host);
  const int d = ZoomStep(z);
  if (LineAngle == 0) LineAngle = 360;
  if (DialogCancelled == 1) {
    ClearDashed(host);
    ToolMode = ToolNone;
    host.setCursor(CursorHandPoint);
    StrokeStarted = TraceStateReserved = PointHit = ToolStartedFlag = 0;
    SelectionArmed = LineHitFlag = 0.0f;
    HoverHitReady = FirstChosenLine = LineChosen = ChosenLine = 0;
    const FigureSurfaces s = SurfacesOf(host);
    DrawSecondFigurePoints(s, x, y);
    DrawSecondFigureCurves(s, x, y);
    DrawFigureLines(s, x, y);
    DialogCancelled = 0;
    return false;
  }
  const int T = FigureTop;
  // The axis case also writes element T + 1 further down, so that element must exist as well.
  if (T < 0 || !InElements(T + (axis ? 1 : 0))) return false;
  if (DialogDistance != 0) {
    LineContinuity = 0;
    const int toX = axis ? SecondPointX : x, toY = axis ? SecondPointY : y;
    LineDirectionWork.DeltaX = toX - FirstPointX;
    LineDirectionWork.DeltaY = toY - FirstPointY;
    LineDirectionWork.DirectionDeg =
        std::atan2(LineDirectionWork.DeltaY, LineDirectionWork.DeltaX) * 180 / 3.14159265358979323846;
    // The distance in model units. At 40 pixels per cm a distance of 3 gives 120.
    const double D = DialogDistance * UsablePixelsPerCm(PixelsPerCm);
    const auto model = [&](int v) { return static_cast<double>(axis ? ScreenToModel(v, z) : d * v); };
    // The direction is taken once, from the two points pressed: the new
    // entry lies from the first point towards the second, whatever the
    // distance.
    if (std::abs(FirstPointX - SecondPointX) < 7) {
      const double sign = FirstPointY < SecondPointY ? 1 : SecondPointY < FirstPointY ? -1 : 0;
      if (sign != 0) {
        FigureY[T] = static_cast<float>(model(FirstPointY) + sign * D);
        FigureX[T] = static_cast<float>(model(FirstPointX));
        if (!axis) {
          FirstPointX = plat::truncToInt(FigureX[T]);
          FirstPointY = plat::truncToInt(FigureY[T]);
        }
      }
    } else if (std::abs(FirstPointY - SecondPointY) < 7) {
      const double sign = FirstPointX < SecondPointX ? 1 : SecondPointX < FirstPointX ? -1 : 0;
      if (sign != 0) {
        FigureX[T] = static_cast<float>(model(FirstPointX) + sign * D);
        FigureY[T] = static_cast<float>(model(FirstPointY));
        if (!axis) {
          FirstPointX = plat::truncToInt(FigureX[T]);
          FirstPointY = plat::truncToInt(FigureY[T]);
        }
      }
    } else if (FirstPointX != SecondPointX && FirstPointY != SecondPointY) {
      const double a = LineDirectionWork.DirectionDeg;
      // A shallow slope such as 0.6 degrees truncates to 0, which the next call would turn into
      // 360, so 1 is kept instead. The computation below uses the untruncated angle.
      LineAngle = static_cast<int>(a) == 0 ? 1 : static_cast<int>(a);
      // The offset is worked out in screen pixels and brought back by 10 / z when stored: D = 120
      // at zoom 5 is 60 on the screen and 120 again in the figure.
      const double L = D * z / 10;
      const double r = a * static_cast<double>(DegToRad);
      double dx = L * std::sin(r) / std::tan(r);
      double dy = L * std::sin(r);
      if (dx > 0 && dx < 10) dx = 0;
      if (dy > 0 && dy < 10) dy = 0;
      FigureX[T] = static_cast<float>((AbsInt(FirstPointX) + dx) * 10 / z);
      FigureY[T] = static_cast<float>((AbsInt(FirstPointY) + dy) * 10 / z);
    }
    LineContinuity = 0;
    if (axis) {
      // The point is stored as a line of length 0.
      ++FigureTop;
      ++LineCount;
      FigureX[T + 1] = FigureX[T];
      FigureY[T + 1] = FigureY[T];
    }
  }
  return true;
}

}  // namespace talven

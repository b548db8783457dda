/*
 * Keeps one complete save of the drawing, its plans, measures and build values in global
 * variables, and brings it back. FullTraceSave first has the live figure stored in the active
 * view, copies figure, views and names, then converts the typed measures; a refused text ends it
 * early with complete set to false. RecallFullTraceSave copies the other way, has the figure
 * loaded from the active view, and returns the edit texts to its caller instead of writing them to
 * controls. CancelElementCreation adds button states to that recall. Saves do not stack: a new one
 * overwrites the one before.
 */
#include "texts/texts_state.h"
#include "editing/trace_snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "plans/plans_state.h"

namespace talven {

// The fifteen leading members of the figure are laid out as a snapshot.
static_assert(offsetof(TFigureArrays, FigureCurveControlY) == offsetof(TFigureSnapshot, ControlY));
// The line lengths begin exactly where the snapshot ends, so a copy of sizeof(TFigureSnapshot)
// bytes leaves them out. That is why lengths and angles are copied separately on saving and on
// giving back.
static_assert(offsetof(TFigureArrays, FigureLineLength) == sizeof(TFigureSnapshot));
static_assert(offsetof(TViewFigure, LineNames) == sizeof(TFigureSnapshot));

// The position in this table is the slot in SavedBaseMeasureEdits, so reordering the names would
// send saved values to the wrong edits.
const char* const BaseMeasureEditNames[BaseMeasureEditCount] = {
    "largeur_epaule_epaule11",        "tour_de_cou11",
    "largeur_epaule11",               "longueur_emmenchure11",
    "contour_sous_bas11",             "tour_hanche11",
    "hauteur_dos11",                  "tour_taille11",
    "tour_taille1111",                "hauteur_jupe11",
    "contour_bas11",                  "tour_bras111",
    "longueur_bras111",               "tour_bras11111",
    "tour_hanche_pantalon",           "sEdit16_taille_hanche_pantalon",
    "sEdit14_montant_pantalon",       "sEdit18_hauteur_genoux_pantalon",
    "sEdit17_taille_chevile_pantalon", "sEdit14_contour_cuisse_pantalon",
    "sEdit19_contour_genous_pantalon", "sEdit22_contour_cheville_pantalon",
    "tour_taille_pantalon"};

const char* const TraceRecallButtons[3] = {"sSpeedButton33", "sSpeedButton86", "sSpeedButton77"};
const char* const TraceSaveButtonsAfterRecall[3] = {"sSpeedButton32", "sSpeedButton87", "sSpeedButton058"};

namespace {

// A fixed text field copied up to and including its terminating zero; the
// bytes after the terminator in the destination keep their contents.
template <std::size_t N>
void CopyText(char (&dst)[N], const char (&src)[N]) {
  // A text that fills the field without a terminator is copied for its N bytes and no further.
  for (std::size_t i = 0; i < N; ++i) {
    dst[i] = src[i];
    if (src[i] == '\0') break;
  }
}

template <std::size_t A, std::size_t B, std::size_t C, std::size_t N>
void CopyNames(char (&dst)[A][B][C][N], const char (&src)[A][B][C][N]) {
  for (std::size_t a = 0; a < A; ++a)
    for (std::size_t b = 0; b < B; ++b)
      for (std::size_t c = 0; c < C; ++c) CopyText(dst[a][b][c], src[a][b][c]);
}

void Run(const std::function<void()>& f) {
  if (f) f();
}

// The platform's text-to-float conversion: a refused text is reported to the
// user and stops the caller.
struct Converter {
  // Once a text is refused, ok stays false and later reads return at once, so the user sees one
  // message per save and bad keeps the first refused text. A failed read leaves out untouched.
  bool ok = true;
  QString bad;
  bool read(const QString& text, double& out) {
    if (!ok) return false;
    const auto v = plat::strToFloat(text);
    if (!v) {
      ok = false;
      bad = text;
      plat::reportNotANumber(text, LanguageIndex);
      return false;
    }
    out = *v;
    return true;
  }
};

// Converts the typed measures in a fixed order and returns at the first refused text. Live
// measures and slots written before that point keep their new values, and the caller learns of the
// stop through cv.ok.
void SaveMeasures(const TraceSaveEdits& e, Converter& cv) {
  const long double ppc = UsablePixelsPerCm(PixelsPerCm);
  float* s = SavedBustMeasures;
  TBustMeasures& m = BustMeasures;
  SaveNeckMeasureSlots();
  double v = 0;
  if (!cv.read(e.longueur_emmenchure1, v)) return;
  // Rounded down to a whole number, 42.7 giving 42. It must be set before SaveBodyMeasureSlots,
  // which copies the live armhole into slot 4.
  m.ArmholeLength = static_cast<float>(std::floor(v));
  SaveBodyMeasureSlots();
  if (!cv.read(e.tour_bras1, v)) return;
  // Typed value to pixels at the current zoom: with 40 pixels per cm, 30 gives 1200 at zoom 10 and
  // 600 at zoom 5.
  m.ArmCircumference = static_cast<float>(v * ppc * 0.1L * e.zoom);
  s[12] = m.ArmCircumference;
  // Two sevenths of the value just stored, so 1200 gives about 342.86.
  m.ArmTwoSevenths = static_cast<float>(s[12] * 0.2857142857142857);
  s[13] = m.ArmTwoSevenths;
  if (!cv.read(e.longueur_bras1, v)) return;
  m.ArmLength = static_cast<float>(v * ppc * 0.1L * e.zoom);
  s[14] = m.ArmLength;
  if (!cv.read(e.hauteur_jupe11, v)) return;
  // The live height is a whole number, so 57.5 is kept as 57 here and in slot 15, while the base
  // measure slots below keep decimals.
  SkirtHeight = plat::truncToInt(v, SkirtHeightLimit);
  s[15] = static_cast<float>(SkirtHeight);
  if (!cv.read(e.contour_bas11, v)) return;
  s[18] = static_cast<float>(v);

  // Slot 4 is left to the next loop, which passes over an empty text; here an empty text goes to
  // the converter like any other.
  for (int slot = 1; slot <= 21; ++slot) {
    if (slot == 4) continue;
    if (!cv.read(e.baseMeasures[slot], v)) return;
    SavedBaseMeasureEdits[slot] = static_cast<float>(v);
  }
  for (int slot = 1; slot <= 13; ++slot) {
    if (e.baseMeasures[slot].isEmpty()) continue;
    if (!cv.read(e.baseMeasures[slot], v)) return;
    SavedBaseMeasureEdits[slot] = static_cast<float>(v);
  }
}

QString Text(float v) { return plat::floatToStr(v); }

// What the blocks are built from besides the figure, the key points and
// their shifts (the next Apply or block builder starts from these), each
// with its copy in the save.
template <class Visit>
void ForEachBuildValue(Visit visit) {
  // Each pair is named live value first, saved copy second, and both directions walk this one
  // list. A value added here is therefore saved and given back alike; swapping a pair would
  // reverse both copies for it.
  TBustBuildCopy& b = BustBuildBackup;
  visit(BustMeasures, b.Measures);
  visit(KeyPointReference, b.Reference);
  visit(KeyPointDelta, b.Delta);
  visit(BustConstructionPoints, b.ConstructionPoints);
  visit(BustGuidePoints, b.GuidePoints);
  visit(NeckCircleFactor, b.EllipseAxis);
  visit(SkirtHeight, b.SkirtHeight);
  visit(BustOffsetX, b.OffsetX);
  TBlockBuildCopy& k = BlockBuildBackup;
  visit(FrontNeckHeight, k.FrontNeckHeight);
  visit(BackNeckHeight, k.BackNeckHeight);
  visit(NeckAdjustEnabled, k.NeckAdjustEnabled);
  visit(FrontBustBuilt, k.FrontBustBuilt);
  visit(FrontValidatedOnce, k.FrontValidatedOnce);
}

// One type T for both sides makes the compiler refuse a pair of different types or array sizes.
// The byte copy also serves plain arrays, which cannot be assigned, but suits only trivially
// copyable types.
template <class T>
void CopyValue(T& to, const T& from) {
  std::memcpy(&to, &from, sizeof(T));
}

void TakeBuildState() {
  ForEachBuildValue([](auto& live, auto& saved) { CopyValue(saved, live); });
}

// The bust measures are given back from their slots afterwards, as every
// recall of a full save gives them.
void GiveBackBuildState() {
  ForEachBuildValue([](auto& live, auto& saved) { CopyValue(live, saved); });
}

}  // namespace

// Besides filling slots 0 to 3, this recomputes the live neck radius and offset in pixels: at 40
// pixels per cm a diameter of 12 gives a radius of 240, and the offset is 360.
void SaveNeckMeasureSlots() {
  const long double ppc = UsablePixelsPerCm(PixelsPerCm);
  float* s = SavedBustMeasures;
  TBustMeasures& m = BustMeasures;
  s[0] = m.NeckCircumference;
  s[1] = m.NeckDiameter;
  m.NeckRadiusPx = static_cast<float>(ppc * m.NeckDiameter * 0.5L);
  s[2] = m.NeckRadiusPx;
  m.NeckOffsetPx = static_cast<float>(9 * ppc);
  s[3] = m.NeckOffsetPx;
}

// Only reads the live measures, so they must be up to date before the call.
void SaveBodyMeasureSlots() {
  float* s = SavedBustMeasures;
  const TBustMeasures& m = BustMeasures;
  s[4] = m.ArmholeLength;
  s[5] = m.BackHeight;
  s[6] = m.WaistSixth;
  s[7] = m.HipSixth;
  s[8] = m.ShoulderWidth;
  s[9] = m.BustCircumference;
  s[10] = m.BustSeventh;
  s[11] = m.BustHeight;
}

TraceSaveResult FullTraceSave(const TraceSaveEdits& edits, const ActiveViewHooks& hooks) {
  SavedAddedElements = AddedElements;
  SavedAddedElementCount = AddedElementCount;
  // Has to precede the loop that copies Current to Saved for every view, or the active view would
  // be saved without the latest edits to the live figure.
  Run(hooks.storeFigureInActiveView);
  TakeTraceState(SavedTraceState);
  std::memcpy(&SavedTrace.Arrays, &Figure, sizeof(TFigureSnapshot));
  CopyNames(SavedPlanLineNames, PlanLineNames);
  std::memcpy(SavedTrace.LineLength, FigureLineLength, sizeof(SavedTrace.LineLength));
  std::memcpy(SavedTrace.LineAngle, FigureLineAngle, sizeof(SavedTrace.LineAngle));
  for (TViewFigureSlot& view : ViewFigures) view.Saved = view.Current;
  SavedSizeLinkCorrections = SizeLinkCorrections;
  SavedMarginLinkCorrections = MarginLinkCorrections;
  CopyNames(SavedSizeSlotNames, SizeSlotNames);
  std::memcpy(SavedPlanLineCount, PlanLineCount, sizeof(SavedPlanLineCount));

  TraceSaveResult r;
  Converter cv;
  SaveMeasures(edits, cv);
  // On a refused text the figure, views and names are already replaced, while the key points,
  // build values and under-arm text still belong to the previous save.
  if (!cv.ok) {
    r.complete = false;
    r.badText = cv.bad;
    return r;
  }
  KeyPointBackup = BustKeyPoints;
  KeyPointShiftBackup = KeyPointShifts;
  TakeBuildState();
  SavedUnderArmLineText = edits.ligne_emmenchure1111;
  Run(hooks.storeFigureInActiveView);
  return r;
}

void GiveBackSavedTraceFigure() {
  std::memcpy(&Figure, &SavedTrace.Arrays, sizeof(TFigureSnapshot));
  std::memcpy(FigureLineLength, SavedTrace.LineLength, sizeof(SavedTrace.LineLength));
  std::memcpy(FigureLineAngle, SavedTrace.LineAngle, sizeof(SavedTrace.LineAngle));
  SizeLinkCorrections = SavedSizeLinkCorrections;
  MarginLinkCorrections = SavedMarginLinkCorrections;
  CopyNames(SizeSlotNames, SavedSizeSlotNames);
  std::memcpy(PlanLineCount, SavedPlanLineCount, sizeof(PlanLineCount));
}

// Gives back the names of one view and leaves the others alone, unlike the full recall, which
// copies the whole table. A view outside the table is ignored.
void GiveBackSavedPlanLineNames(int view) {
  if (view < 0 || view >= PlanViews) return;
  for (int p = 0; p < PlansPerView; ++p)
    for (int line = 0; line < PlanLines; ++line) CopyText(PlanLineNames[view][p][line], SavedPlanLineNames[view][p][line]);
}

// The slot numbers must match those written by the save methods; slots 15 and 18 are not bust
// measures and return as edit texts.
void GiveBackSavedBustMeasures() {
  const float* s = SavedBustMeasures;
  TBustMeasures& m = BustMeasures;
  m.NeckCircumference = s[0];
  m.NeckDiameter = s[1];
  m.NeckRadiusPx = s[2];
  m.NeckOffsetPx = s[3];
  m.ArmholeLength = s[4];
  m.BackHeight = s[5];
  m.WaistSixth = s[6];
  m.HipSixth = s[7];
  m.ShoulderWidth = s[8];
  m.BustCircumference = s[9];
  m.BustSeventh = s[10];
  m.BustHeight = s[11];
  m.ArmCircumference = s[12];
  m.ArmTwoSevenths = s[13];
  m.ArmLength = s[14];
}

TraceRecallResult RecallFullTraceSave(const ActiveViewHooks& hooks) {
  TraceRecallResult r;
  AddedElements = SavedAddedElements;
  AddedElementCount = SavedAddedElementCount;
  ShownElementNumber = AddedElementCount;
  r.addedElementCount = AddedElementCount;
  std::memcpy(PlanLineNames, SavedPlanLineNames, sizeof(PlanLineNames));
  GiveBackSavedTraceFigure();
  // Must come before the load hook below, so that the active view already holds the saved figure
  // when it is loaded.
  for (TViewFigureSlot& view : ViewFigures) view.Current = view.Saved;
  GiveBackBuildState();
  GiveBackSavedBustMeasures();
  // Apply works its side shifts out from the key points as they stand.
  BustKeyPoints = KeyPointBackup;
  KeyPointShifts = KeyPointShiftBackup;

  const float* s = SavedBustMeasures;
  // Its change handler sets the armhole, which the texts below give back.
  if (!SavedUnderArmLineText.isEmpty())
    r.editTexts.emplace_back(QStringLiteral("ligne_emmenchure1111"), SavedUnderArmLineText);
  // These two names also occur in BaseMeasureEditNames, so the list carries each twice, with the
  // base measure value later.
  r.editTexts.emplace_back(QStringLiteral("hauteur_jupe11"), Text(s[15]));
  r.editTexts.emplace_back(QStringLiteral("contour_bas11"), Text(s[18]));
  for (int slot = 0; slot < BaseMeasureEditCount; ++slot)
    r.editTexts.emplace_back(QString::fromLatin1(BaseMeasureEditNames[slot]), Text(SavedBaseMeasureEdits[slot]));

  Run(hooks.loadFigureFromActiveView);
  GiveBackTraceState(SavedTraceState);
  // Keeps the count of entries in use between 0 and FigureCapacity before anything indexes the
  // arrays with it.
  FigureTop = std::clamp(FigureTop, 0, FigureCapacity);
  return r;
}

// Drops the element being created by recalling the last full save, then derives the button states
// from the flags in ElementSavedButtons, where only the value 1 means enabled.
ElementCancelResult CancelElementCreation(const ActiveViewHooks& hooks) {
  ElementCancelResult r;
  r.recall = RecallFullTraceSave(hooks);
  r.creBustFaceEnabled = ElementSavedButtons[0] == 1;
  r.creVurDerriereEnabled = ElementSavedButtons[1] == 1;
  r.creBrasProfilEnabled = false;
  if (r.creBustFaceEnabled || r.creVurDerriereEnabled) r.copieBusteEnabled = true;
  return r;
}

}  // namespace talven

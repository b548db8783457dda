/*
 * Applies typed segment lengths to the trousers figure and resets them. Apply first reads the
 * typed values, then lets the block build refresh the figure and the compared lengths, writes the
 * typed values back, and shifts figure points by the whole-centimetre differences. That order
 * matters because the build overwrites the active view's segment fields. Points and lengths are
 * shared global arrays, while the window's edits carry intermediate results from one step to the
 * next.
 */
#include "blocks/trousers_apply.h"

#include <cmath>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The four heights of the leg: the window's, the measurement panel's and the
// dressing bust's edits.
constexpr const char* kWindowHeights[4] = {
    TrousersSegmentEdits[TrousersMeasureFirst], TrousersSegmentEdits[TrousersMeasureFirst + 1],
    TrousersSegmentEdits[TrousersMeasureFirst + 2], TrousersSegmentEdits[TrousersMeasureFirst + 3]};
// Same hip, crotch, knee, ankle order as the other two tables, since the heights are copied by
// index. The block build reads its leg heights from these edits.
constexpr const char* kMeasureHeights[4] = {"sEdit16_taille_hanche_pantalon", "sEdit14_montant_pantalon",
                                            "sEdit18_hauteur_genoux_pantalon", "sEdit17_taille_chevile_pantalon"};
constexpr const char* kBustHeights[4] = {"sEdit16_taille_hanche", "sEdit14_montant", "sEdit18_hauteur_genoux",
                                         "sEdit17_taille_chevile"};

// The fields of one view and the slots of TrousersSegmentBase they are
// compared with. The back shifts are compared with the front ones.
struct Side {
  const char *AB, *AM, *MB, *Ax, *Ay, *CD, *ND, *CN, *EH, *OH, *GO, *EG, *IJ, *PJ, *KL, *QL;
  // CN, GO, EG and PJ have no slot because they only enter sums or are rewritten, never compared.
  int sAB, sAM, sMB, sCD, sND, sEH, sOH, sIJ, sKL, sQL;
};
// Initialised by position: the order must match Side, or fields of the same type swap without a
// compile error.
constexpr Side SideOf(const TrousersViewFields& v) {
  return {v.segment(trAB), v.segment(trAM), v.segment(trMB), v.shiftX,           v.shiftY,
          v.segment(trCD), v.segment(trND), v.segment(trCN), v.segment(trEH),    v.segment(trOH),
          v.segment(trGO), v.segment(trEG), v.segment(trIJ), v.segment(trPJ),    v.segment(trKL),
          v.segment(trQL), v.slotOf[trAB], v.slotOf[trAM], v.slotOf[trMB], v.slotOf[trCD],
          v.slotOf[trND],  v.slotOf[trEH], v.slotOf[trOH], v.slotOf[trIJ], v.slotOf[trKL],
          v.slotOf[trQL]};
}
constexpr Side kFront = SideOf(TrousersFrontFields);
constexpr Side kBack = SideOf(TrousersBackFields);
// The back view's own shift slots are -1 and cannot index the array.
constexpr int kShiftXSlot = TrousersFrontFields.shiftSlotOf[0], kShiftYSlot = TrousersFrontFields.shiftSlotOf[1];

// A text that is not a number ends "Appliquer" once its report is shown.
struct NotANumber {};

// Nothing is cached, so a read after r2 sees the edit's current text.
class Fields {
 public:
  explicit Fields(TrousersWindow& w) : w_(w) {}
  double v(const char* name) const {
    const QString t = w_.text(name);
    const std::optional<double> n = plat::strToFloat(t);
    if (!n) {
      plat::reportNotANumber(t, LanguageIndex);
      throw NotANumber{};
    }
    return *n;
  }
  // The build floors its stored lengths too: 25.4 against a base of 25 gives no move.
  double whole(const char* name) const { return std::floor(v(name)); }
  void r2(const char* name, double x) { w_.setText(name, plat::floatToStr(plat::round2(x))); }

 private:
  TrousersWindow& w_;
};

// The moves of one view's twelve steps on the working figure.
void ApplySide(Fields& f, const Side& s) {
  const float c = static_cast<float>(PixelsPerCm);
  // The difference is halved after flooring: 28 typed over a base of 25 gives 1.5 cm for each end.
  const auto half = [&](const char* field, int slot) {
    return static_cast<float>((f.whole(field) - TrousersSegmentBase[slot]) * 0.5);
  };
  const auto full = [&](const char* field, int slot) {
    return static_cast<float>(f.whole(field) - TrousersSegmentBase[slot]);
  };
  const auto moveA = [&](float by) {
    FigureX[0] -= by * c;
    // Entry 17 closes the outline on A, so it must follow entry 0 or a gap opens.
    FigureX[17] = FigureX[0];
  };
  const auto moveB = [&](float by) {
    FigureX[1] += by * c;
    FigureCurveStartX[2] = FigureX[1];
  };

  float t = half(s.AB, s.sAB);
  moveA(t);
  moveB(t);
  // These sums feed the comparisons below, so the steps cannot be reordered.
  f.r2(s.AM, f.v(s.AM) + t);
  f.r2(s.MB, f.v(s.MB) + t);
  f.r2(s.AM, f.v(s.Ax) + f.v(s.AM));

  moveA(full(s.AM, s.sAM));
  moveA(full(s.Ax, kShiftXSlot));
  FigureY[0] += full(s.Ay, kShiftYSlot) * c;
  FigureY[17] = FigureY[0];

  moveB(full(s.MB, s.sMB));
  f.r2(s.AB, f.v(s.AM) + f.v(s.MB) + f.v(s.Ax));

  t = half(s.CD, s.sCD);
  FigureX[16] -= t * c;
  FigureCurveEndX[15] -= t * c;
  FigureCurveControlX[3] += t * c;

  FigureCurveControlX[3] += full(s.ND, s.sND) * c;
  f.r2(s.CD, f.v(s.CN) + f.v(s.ND));

  t = half(s.EH, s.sEH);
  FigureCurveStartX[14] -= t * c;
  FigureX[13] -= t * c;
  FigureCurveEndX[11] -= t * c;
  FigureCurveStartX[4] += t * c;
  FigureCurveEndX[3] += t * c;
  f.r2(s.OH, f.v(s.OH) + t);
  f.r2(s.GO, f.v(s.GO) + t);

  float d = full(s.OH, s.sOH);
  FigureCurveStartX[4] += d * c;
  FigureCurveEndX[3] += d * c;
  f.r2(s.EH, f.v(s.EG) + f.v(s.GO) + f.v(s.OH));

  t = half(s.IJ, s.sIJ);
  FigureCurveStartX[13] -= t * c;
  FigureCurveControlX[11] -= t * c;
  FigureX[6] += t * c;
  FigureCurveEndX[5] += t * c;
  f.r2(s.PJ, f.v(s.IJ) * 0.5);
  f.r2(s.IJ, f.v(s.PJ) * 2);

  t = half(s.KL, s.sKL);
  FigureX[9] -= t * c;
  FigureX[10] -= t * c;
  FigureCurveStartX[10] -= t * c;
  FigureX[8] += t * c;
  FigureX[7] += t * c;

  // QL must be compared before it is replaced by half of KL.
  d = full(s.QL, s.sQL);
  FigureX[8] += d * c;
  FigureX[7] += d * c;
  f.r2(s.QL, f.v(s.KL) * 0.5);
  f.r2(s.KL, f.v(s.QL) * 2);
}

}  // namespace

bool ApplyTrousersChanges(TrousersWindow& w) {
  Fields f(w);
  try {
    // Taken before the build overwrites fields; a bad text here stops with nothing changed.
    for (int i = 0; i < TrousersSegmentCount; ++i)
      TrousersSegmentPrevious[i] = static_cast<float>(f.whole(TrousersSegmentEdits[static_cast<std::size_t>(i)]));
    for (int k = 0; k < 4; ++k) w.setText(kMeasureHeights[k], w.text(kWindowHeights[k]));
    w.buildBlock();
    // Stops before the four window heights, which were copied above. Decimals are lost: 25.4 comes
    // back as 25.
    for (int i = 0; i < TrousersMeasureFirst; ++i)
      w.setText(TrousersSegmentEdits[static_cast<std::size_t>(i)], plat::floatToStr(TrousersSegmentPrevious[i]));
    w.setEnabled("sSpeedButton56_old", true);
    w.setEnabled("sSpeedButton56_modif_pantalon", false);
    for (const char* name : {"sSpeedButton43_retouche", "sSpeedButton4_correction3", "sSpeedButton94_memo"})
      w.setEnabled(name, true);
    // The crotch and knee heights follow the height fields as written back.
    const double mn = f.whole("sEdit_MN_MP_NP"), no = f.whole("sEdit_NO_NP_OP"), op = f.whole("sEdit_OP_OP_QP");
    // Levels add up from the waist: 20, 8 and 32 give a crotch at 28 and a knee at 60.
    w.setText("sEdit14_montant_pantalon", plat::floatToStr(no + mn));
    w.setText("sEdit18_hauteur_genoux_pantalon", plat::floatToStr(op + no + mn));
    // Both views' steps run on the figure of the active view.
    ApplySide(f, kFront);
    // The back shifts and GO are first read in these steps, so a bad text there stops after the
    // rebuild, before the repaint.
    ApplySide(f, kBack);
  } catch (const NotANumber&) {
    return false;
  }
  w.setEnabled("sSpeedButton93_retour_tracer", true);
  w.setEnabled("sSpeedButton43_retouche", true);
  w.setEnabled("sSpeedButton82_moulage", false);
  w.repaintWithCreaseLine();
  return true;
}

void ResetTrousersChanges(TrousersWindow& w) {
  // Slots 0 to 29 hold both views' segments and the front shifts; the back shifts have no slot and
  // are not restored here.
  for (int slot = 0; slot < 30; ++slot)
    w.setText(TrousersBaseSlotEdit(slot), plat::floatToStr(TrousersSegmentBase[slot]));
  for (int k = 0; k < 4; ++k) w.setText(kWindowHeights[k], w.text(kBustHeights[k]));
  // Must precede the build, which takes its heights from these edits.
  for (int k = 0; k < 4; ++k) w.setText(kMeasureHeights[k], w.text(kWindowHeights[k]));
  w.buildBlock();
  w.repaintWithCreaseLine();
  w.setEnabled("sSpeedButton56_old", false);
  w.setEnabled("sSpeedButton56_modif_pantalon", true);
}

}  // namespace talven

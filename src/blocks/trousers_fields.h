// The fields of the trousers window (sPanel62), named once: the heights of
// the leg, both views' segments, shifts and the window's leg heights in the
// order of TrousersSegmentPrevious, and each view's rows by the slot of
// TrousersSegmentBase they are kept in.
#pragma once

#include <array>
#include <cstddef>

namespace talven {

constexpr int TrousersSegmentCount = 39;
// The edit of each slot of TrousersSegmentPrevious ("M N" ... "Q' L'", then
// the window's hip, crotch, knee and ankle heights).
inline constexpr std::array<const char*, TrousersSegmentCount> TrousersSegmentEdits = {
    "sEdit_MN_MP_NP",  "sEdit_NO_NP_OP",   "sEdit_OP_OP_QP",   "sEdit_PQ_PP_QP",   "sEdit66_MQ_MP_QP",
    "sEdit_AB",        "sEdit_AM",         "sEdit_MB",         "sEdit25_CD",       "sEdit_ND",
    "sEditCN",         "sEdit26_EH",       "sEdit_QH",         "sEdit_EF",         "sEdit14_EG",
    "sEdit_IJ",        "sEdit_PJ",         "sEdit_KL",         "sEdit_QL",         "sEdit38_AP_BP",
    "sEdit43_AP_MP",   "sEdit65_MP_BP",    "sEdit14_DeltaX_F", "sEdit16_deltaY_F", "sEdit39_CP_DP",
    "sEdit44_NP_DP",   "sEdit63_CP_NP",    "sEdit40_EP_HP",    "sEdit45_OP_HP",    "sEdit51_EP_FP",
    "sEdit14_EP_GP",   "sEdit41_IP_JP",    "sEdit46_PP_JP",    "sEdit42_KP_LP",    "sEdit47_QP_LP",
    "sEdit16_taille_hanche_pantalon_1", "sEdit14_montant_pantalon_1", "sEdit18_hauteur_genoux_pantalon_1",
    "sEdit17_taille_chevile_pantalon_1"};
// The five heights of the leg ("M N" ... "M Q", their sum last) come first.
constexpr int TrousersHeightCount = 5;
// The first of the four window heights among them.
constexpr int TrousersMeasureFirst = 35;
// The slots of TrousersSegmentBase taken from the edits (0 "A B" ... 33 the
// window's ankle height): the same edits as TrousersSegmentEdits from "A B"
// on, five places earlier.
constexpr int TrousersBaseSlots = 34;
constexpr const char* TrousersBaseSlotEdit(int slot) {
  return TrousersSegmentEdits[static_cast<std::size_t>(slot + TrousersHeightCount)];
}

// The segment rows of one view, in the order of the window's rows.
constexpr int TrousersViewSegments = 15;
enum TrousersRow { trAB, trAM, trMB, trCD, trND, trCN, trEH, trOH, trGO, trEF, trEG, trIJ, trPJ, trKL, trQL };
// The rows the user may type in while their view is active; the others only
// show what the build computes from them.
inline constexpr TrousersRow TrousersEditableRows[] = {trAB, trAM, trMB, trCD, trND, trEH, trOH, trIJ, trKL};
constexpr bool TrousersRowEditable(int row) {
  for (TrousersRow r : TrousersEditableRows)
    if (r == row) return true;
  return false;
}

// One view's fields: each row by its slot of TrousersSegmentBase (-1 for the
// row "G O", which has none and is named apart), the shifts of A (kept in
// slots only for the front), the curve box and the label's left edge.
struct TrousersViewFields {
  int slotOf[TrousersViewSegments];
  const char* unslotted;
  const char* shiftX;
  const char* shiftY;
  int shiftSlotOf[2];
  const char* curve;
  int labelLeft;
  constexpr const char* segment(int row) const {
    const int slot = slotOf[row];
    return slot >= 0 ? TrousersBaseSlotEdit(slot) : unslotted;
  }
};

inline constexpr TrousersViewFields TrousersFrontFields = {
    {0, 1, 2, 3, 4, 5, 6, 7, -1, 8, 9, 10, 11, 12, 13}, "sEdit_GO", TrousersBaseSlotEdit(17),
    TrousersBaseSlotEdit(18), {17, 18}, "sCheckBox23", 126};
inline constexpr TrousersViewFields TrousersBackFields = {
    {14, 15, 16, 19, 20, 21, 22, 23, -1, 24, 25, 26, 27, 28, 29}, "sEdit50_GP_OP", "sEdit14_DeltaX_D",
    "sEdit16_deltaY_D", {-1, -1}, "sCheckBox24", 350};

}  // namespace talven

/*
 * Reads and writes the link flags and corner corrections held in global tables. Each access turns
 * the created-size item into a slot and checks the indexes first, so an item without a slot
 * changes no table. Flags are edited in the displayed table, which is then copied whole into the
 * size's slot. Corrections are written directly, as a base taken earlier plus a position, so
 * TakeLinkCornerBase must run before StoreCornerCorrection for the same line and size.
 */
#include "plans/link_corrections.h"

#include <algorithm>
#include <cstdint>

#include "measures/measures_state.h"
#include "measures/size_deviation_editor.h"
#include "measures/size_grading_state.h"

namespace talven {

namespace {

// Gives -1 for an item outside the list, such as -1 for no selection, and for an entry whose slot
// is out of range. Callers must test for a negative result before indexing.
int slotOf(int item) {
  if (item < 0 || item >= int(CreatedSizeList.size())) return -1;
  const int slot = CreatedSizeList[item].slot;
  return slot >= 0 && slot < SizeSlots ? slot : -1;
}

bool validPlan(const PlanRef& plan) {
  return plan.view >= 0 && plan.view < PlanViews && plan.plan >= 0 && plan.plan < PlansPerView;
}

std::int32_t* shownTable(LineFlag flag) {
  switch (flag) {
    case LineFlag::Link:
      return LinkFlags;
    case LineFlag::InvertPn:
      return InvertPnFlags;
    case LineFlag::InvertPnNext:
      return InvertPnNextFlags;
  }
  // Reached only by a value outside the enumeration.
  return LinkFlags;
}

// Returns the start of one slot's row and checks nothing: plan and slot must already be validated.
std::int32_t* slotTable(LineFlag flag, const PlanRef& plan, int slot) {
  switch (flag) {
    case LineFlag::Link:
      return SizeSlotLinkFlags[plan.view][plan.plan][slot];
    case LineFlag::InvertPn:
      return SizeSlotInvertPnFlags[plan.view][plan.plan][slot];
    case LineFlag::InvertPnNext:
      return SizeSlotInvertPnNextFlags[plan.view][plan.plan][slot];
  }
  return SizeSlotLinkFlags[plan.view][plan.plan][slot];
}

bool validLine(int line) { return line >= 0 && line < PlanLines; }

void copyLine(TLinkCorrections& c, int plan, int from, int to, int line) {
  for (auto* t : {c.CornerDx, c.CornerDy, c.NextStartDx, c.NextStartDy, c.PrevEndDx, c.PrevEndDy})
    t[plan][to][line] = t[plan][from][line];
}

}  // namespace

// Only the value 1 counts as set.
bool ShownLineFlag(LineFlag flag, int line) {
  const int e = LineFlagEntry(line);
  return e >= 0 && shownTable(flag)[e] == 1;
}

bool StoreLineFlag(const PlanRef& plan, LineFlag flag, int line, int item, bool set) {
  const int slot = slotOf(item);
  if (slot < 0 || !validPlan(plan)) return false;
  std::int32_t* shown = shownTable(flag);
  const int e = LineFlagEntry(line);
  if (e >= 0 && (flag != LineFlag::Link || LinkChoiceEnabled == 1)) shown[e] = set ? 1 : 0;
  // The slot takes over the flags of all lines, not just this one, so the displayed table must
  // belong to the same size.
  std::copy_n(shown, PlanLines, slotTable(flag, plan, slot));
  return true;
}

// The division comes first and drops the units: 237 at zoom 3 gives 23 x 3 = 69, and -237 gives
// -69.
int CorrectionPixels(int value, int zoom) { return (value / 10) * zoom; }

void SetLinkPoint(const PlanRef& plan, int item, int line, int zoom) {
  LinkPoint = {};
  const int slot = slotOf(item);
  if (slot < 0 || !validPlan(plan) || !validLine(line)) return;
  LinkPoint.x = CorrectionPixels(SizeLinkCorrections.CornerDx[plan.plan][slot][line], zoom);
  LinkPoint.y = CorrectionPixels(SizeLinkCorrections.CornerDy[plan.plan][slot][line], zoom);
}

void TakeLinkCornerBase(const PlanRef& plan, int item, int line) {
  LinkCornerBase = {};
  const int slot = slotOf(item);
  if (slot < 0 || !validPlan(plan) || !validLine(line)) return;
  // Cuts toward zero to a multiple of 10: 237 becomes 230 and -15 becomes -10.
  LinkCornerBase.x = SizeLinkCorrections.CornerDx[plan.plan][slot][line] / 10 * 10;
  LinkCornerBase.y = SizeLinkCorrections.CornerDy[plan.plan][slot][line] / 10 * 10;
}

bool StoreCornerCorrection(const PlanRef& plan, CornerAxis axis, int item, int line, int position,
                           CornerTarget target) {
  const int slot = slotOf(item);
  if (slot < 0 || !validPlan(plan) || !validLine(line) || line < 1) return false;
  const bool horizontal = axis == CornerAxis::Horizontal;
  // Added to the base, not to the stored value, so repeating a store does not accumulate: base 230
  // and position -3 give 200 each time.
  const std::int32_t value = (horizontal ? LinkCornerBase.x : LinkCornerBase.y) + 10 * position;
  for (TLinkCorrections* c : {target.size ? &SizeLinkCorrections : nullptr,
                              target.margin ? &MarginLinkCorrections : nullptr}) {
    if (!c) continue;
    (horizontal ? c->CornerDx : c->CornerDy)[plan.plan][slot][line] = value;
  }
  return true;
}

int CopyCornerToAllSizes(const PlanRef& plan, int item, int line, CornerTarget target) {
  const int from = slotOf(item);
  if (from < 0 || !validPlan(plan) || !validLine(line)) return 0;
  int written = 0;
  for (int i = 1; i < int(CreatedSizeList.size()); ++i) {
    const int to = slotOf(i);
    // Skips entries without a slot and the source itself, which are not counted either.
    if (to < 0 || to == from) continue;
    if (target.size) copyLine(SizeLinkCorrections, plan.plan, from, to, line);
    if (target.margin) copyLine(MarginLinkCorrections, plan.plan, from, to, line);
    ++written;
  }
  return written;
}

void SaveLinkCorrections() {
  SavedSizeLinkCorrections = SizeLinkCorrections;
  SavedMarginLinkCorrections = MarginLinkCorrections;
}

// Puts back whole tables, not just the line being edited. The saved copies are left unchanged.
void RestoreLinkCorrections() {
  SizeLinkCorrections = SavedSizeLinkCorrections;
  MarginLinkCorrections = SavedMarginLinkCorrections;
}

}  // namespace talven

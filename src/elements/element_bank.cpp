/*
 * Keeps the user's drawn elements in ElementBank and moves them between the bank and the figure. A
 * slot is chosen by view, tracing type, element type and number; packing copies the figure entries
 * from BaseTraceTop upwards into it, and unpacking writes them back at FigureTop. StartNewElement
 * comes before StoreDrawnElement, and StartChangingElement before SaveChangedElement, because
 * BaseTraceTop marks where the element begins. A copy of the trace is taken before a change so
 * that it can be undone. Entries go in pairs, line start then line end, and counting and drawing
 * both rely on a positive end X.
 */
#include "elements/element_bank.h"

#include <cstring>
#include <vector>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "platform/colors.h"
#include "platform/pages.h"

namespace talven {

namespace {

using Member = TElementBank::Member;

// The ten members in their stored order.
Member* BankMember(int k) {
  // The position k is shared with FigureMember and with the kHorizontal and kCoordinate tables, so
  // a change of order here must be made in all of them. The index is not checked.
  Member* members[BankMembers] = {&ElementBank.X,          &ElementBank.Y,          &ElementBank.CurveFlag,
                                  &ElementBank.LineFlag,   &ElementBank.CurveStartX, &ElementBank.CurveStartY,
                                  &ElementBank.ControlX,   &ElementBank.ControlY,   &ElementBank.CurveEndX,
                                  &ElementBank.CurveEndY};
  return members[k];
}

// Gives the first of BankEntries consecutive values, which is why callers can copy or clear a slot
// in one block. Nothing is checked here: the selection and the slot must have been validated
// before.
std::int32_t* SlotEntries(Member& m, const ElementSelection& sel, int slot) {
  return m[sel.view][TracingTypeSlot(sel.tracingItem)][sel.elementType][slot];
}

// The figure members in the order of the bank's members; the first six are
// read on the element's own entry, the last four one entry later.
float* FigureMember(int k) {
  float* members[BankMembers] = {FigureX,           FigureY,           FigureCurveFlag,     FigureLineFlag,
                                 FigureCurveStartX, FigureCurveStartY, FigureCurveControlX, FigureCurveControlY,
                                 FigureCurveEndX,   FigureCurveEndY};
  return members[k];
}
// Positions 0 to 5 are X to CurveStartY; positions 6 to 9, the control point and the curve end,
// sit one entry further on in the figure.
constexpr int kSameEntryMembers = 6;

// Slot 0 passes here, so an element that a file put there can still be counted and drawn.
bool SlotValid(int slot) { return slot >= 0 && slot < BankSlots; }
// Element numbers 1..98 are the ones the window can store, change or delete.
bool ElementNumberValid(int slot) { return slot >= 1 && slot < BankSlots; }

}  // namespace

// Converting a float outside the int32 range is undefined in C++, hence the limits; 2147483520 is
// the largest float below 2 to the power 31. NaN is the one value unequal to itself and becomes 0.
// Fractions are cut towards zero: 12.9 gives 12 and -12.9 gives -12.
std::int32_t StoredBankValue(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483520.0f) return 2147483520;
  if (v <= -2147483520.0f) return -2147483520;
  return std::int32_t(v);
}

// Item 2 gives slot 2, while 4, 7 or -1 (no selection) share slot 4. Since the result is always 0
// to 4, SelectionValid has no need to look at tracingItem.
int TracingTypeSlot(int itemIndex) { return itemIndex >= 0 && itemIndex <= 3 ? itemIndex : 4; }

bool SelectionValid(const ElementSelection& sel) {
  return sel.view >= 0 && sel.view < BankViews && sel.elementType >= 0 && sel.elementType < BankElementTypes;
}

// Entry 1 is the end of the element's first line, so a slot counts as used once that X is above
// zero. The indexes are not checked.
bool BankSlotInUse(int view, int tracingSlot, int elementType, int slot) {
  return ElementBank.X[view][tracingSlot][elementType][slot][1] > 0;
}

// The result also stays in BankElementCount, which BankLimitReached and StoreDrawnElement read
// afterwards. It is reset before the check, so an invalid selection leaves 0 there.
int CountSelectionElements(const ElementSelection& sel) {
  BankElementCount = 0;
  if (!SelectionValid(sel)) return 0;
  const int t = TracingTypeSlot(sel.tracingItem);
  for (int s = 0; s < BankSlots; ++s)
    if (BankSlotInUse(sel.view, t, sel.elementType, s)) ++BankElementCount;
  return BankElementCount;
}

// Ignores the element type of the selection and fills one count for each type. The old counts are
// cleared even when the view is out of range.
void CountElementTypes(const ElementSelection& sel) {
  for (int& c : ElementTypeCounts) c = 0;
  if (sel.view < 0 || sel.view >= BankViews) return;
  const int t = TracingTypeSlot(sel.tracingItem);
  for (int s = 0; s < BankSlots; ++s)
    for (int e = 0; e < BankElementTypes; ++e)
      if (BankSlotInUse(sel.view, t, e, s)) ++ElementTypeCounts[e];
}

int ElementTypeCountSum() {
  int sum = 0;
  for (int c : ElementTypeCounts) sum += c;
  return sum;
}

int CountElementEntries(const ElementSelection& sel, int slot) {
  if (!SelectionValid(sel) || !SlotValid(slot)) return 0;
  const std::int32_t* x = SlotEntries(ElementBank.X, sel, slot);
  int count = 0;
  // Steps over the line ends at 1, 3, 5 and so on, each standing for two entries: three lines with
  // positive end X give 6.
  for (int e = 1; e < BankEntries; e += 2)
    if (x[e] > 0) count += 2;
  return count;
}

// Writes just the entries that are drawn and leaves the rest of the slot as it was, which is why
// SaveChangedElement clears the tail afterwards.
void PackElementEntries(const ElementSelection& sel, int slot) {
  if (!SelectionValid(sel) || !SlotValid(slot) || BaseTraceTop < 0) return;
  const int top = FigureScanTop();
  for (int e = BaseTraceTop; e < top && e - BaseTraceTop < BankEntries; ++e) {
    const int j = e - BaseTraceTop;
    for (int k = 0; k < BankMembers; ++k) {
      // With BaseTraceTop at 40, bank entry 0 takes X from figure entry 40 but ControlX from entry
      // 41. The last figure entry has no successor, so 0 is stored for these members there.
      const int from = k < kSameEntryMembers ? e : e + 1;
      SlotEntries(*BankMember(k), sel, slot)[j] = from < FigureCapacity ? StoredBankValue(FigureMember(k)[from]) : 0;
    }
  }
}

// Does not move FigureTop, so the caller adds the count itself once the entries are written.
void UnpackElementEntries(const ElementSelection& sel, int slot, int count, bool mirrored) {
  if (!SelectionValid(sel) || !SlotValid(slot) || FigureTop < 0) return;
  // X, CurveStartX, ControlX and CurveEndX are the members read across the axis.
  constexpr bool kHorizontal[BankMembers] = {true, false, false, false, true, false, true, false, true, false};
  for (int j = 0; j < count && j < BankEntries; ++j)
    for (int k = 0; k < BankMembers; ++k) {
      // Undoes the shift made by PackElementEntries, so the control point and curve end return one
      // entry after the line start they belong to.
      const int to = FigureTop + j + (k < kSameEntryMembers ? 0 : 1);
      if (to >= FigureCapacity) continue;
      // Held in 64 bits because 6600 - v would overflow 32 bits for a very negative v. Mirroring
      // turns X 3000 into 3600 and leaves 3300, the axis, where it is.
      const std::int64_t v = SlotEntries(*BankMember(k), sel, slot)[j];
      FigureMember(k)[to] = float(mirrored && kHorizontal[k] ? 6600 - v : v);
    }
}

// ---- The bank in the personal bank file ---------------------------------------

int CountAllBankElements() {
  // Counts over the whole bank and leaves BankElementCount, the count of one selection, untouched.
  int count = 0;
  for (int v = 0; v < BankViews; ++v)
    for (int t = 0; t < BankTracingTypes; ++t)
      for (int e = 0; e < BankElementTypes; ++e)
        for (int s = 0; s < BankSlots; ++s)
          if (BankSlotInUse(v, t, e, s)) ++count;
  return count;
}

void LoadElementBank(const TElementBank& stored) {
  // The bank itself may be passed in to be clamped in place; memcpy onto the same memory is
  // undefined, so the copy is skipped then.
  if (&stored != &ElementBank) std::memcpy(&ElementBank, &stored, sizeof ElementBank);
  // The two flag members are left as stored, because drawing merely compares them with 1. The
  // other eight are held within BankCoordinateLimit on either side of zero.
  constexpr bool kCoordinate[BankMembers] = {true, true, false, false, true, true, true, true, true, true};
  for (int k = 0; k < BankMembers; ++k) {
    if (!kCoordinate[k]) continue;
    // The member is one unbroken block of integers, so it is walked as a flat array instead of
    // with five nested loops.
    std::int32_t* v = &(*BankMember(k))[0][0][0][0][0];
    constexpr std::size_t n = sizeof(Member) / sizeof(std::int32_t);
    for (std::size_t i = 0; i < n; ++i)
      v[i] = v[i] < -BankCoordinateLimit ? -BankCoordinateLimit : v[i] > BankCoordinateLimit ? BankCoordinateLimit : v[i];
  }
}

void ClearElementBank() { plat::zeroBytes(&ElementBank, sizeof ElementBank); }

void LoadBankElementCount(std::int32_t stored) {
  constexpr int kAllSlots = BankViews * BankTracingTypes * BankElementTypes * BankSlots;
  // A stored -3 becomes 0. The upper limit is the number of slots in the whole bank, not in one
  // selection, and the next CountSelectionElements replaces the value.
  BankElementCount = stored < 0 ? 0 : stored > kAllSlots ? kAllSlots : stored;
}

// ---- The trace copy -------------------------------------------------------------

namespace {
// The members of the copy: all but CurveFlag, the spare value and the
// control point.
template <class F>
void ForTraceCopyMembers(F&& f) {
  // Taking and giving back share this list, so a member added here is both saved and restored. The
  // callback gets the copy first and the figure second.
  TFigureSnapshot& c = ElementTraceCopy;
  f(c.X, FigureX);
  f(c.Y, FigureY);
  f(c.LineFlag, FigureLineFlag);
  f(c.Aux1, FigureAux1);
  f(c.Aux2, FigureAux2);
  f(c.Aux3, FigureAux3);
  f(c.Aux4, FigureAux4);
  f(c.CurveEndX, FigureCurveEndX);
  f(c.CurveEndY, FigureCurveEndY);
  f(c.CurveStartX, FigureCurveStartX);
  f(c.CurveStartY, FigureCurveStartY);
}
}  // namespace

// Copies the arrays at full capacity, not just up to FigureTop, so entries overwritten above the
// old top come back too.
void TakeTraceCopy() {
  ForTraceCopyMembers([](float* copy, const float* figure) { std::memcpy(copy, figure, sizeof(float) * FigureCapacity); });
  ElementTraceCopyTop = FigureTop;
}

// Needs an earlier TakeTraceCopy. The members left out of the copy keep what the figure holds at
// this moment.
void GiveTraceCopyBack() {
  ForTraceCopyMembers([](const float* copy, float* figure) { std::memcpy(figure, copy, sizeof(float) * FigureCapacity); });
  // The top is used as an index into the figure arrays, so it is brought within 0 to
  // FigureCapacity first.
  const int top = ElementTraceCopyTop;
  FigureTop = top < 0 ? 0 : top > FigureCapacity ? FigureCapacity : top;
  AddedElementCount = ShownElementNumber;
}

// ---- Actions ------------------------------------------------------------------

bool BankLimitReached() { return BankElementCount >= BankSlots - 1; }

// Can be negative when the scan top lies below BaseTraceTop; SaveChangedElement allows for that.
int DrawnElementEntries() { return FigureScanTop() - BaseTraceTop; }

// An element starts at entry 28 at the earliest: a FigureTop of 10 is raised to 28, one of 40
// stays. Setting both tops equal is what StoreDrawnElement later recognises as nothing drawn.
void StartNewElement() {
  if (FigureTop < 28) FigureTop = 28;
  BaseTraceTop = FigureTop;
  ElementColouring = 1;
}

StoreOutcome StoreDrawnElement(const ElementSelection& sel, int* slot) {
  ElementColouring = 0;
  if (BaseTraceTop == FigureTop) return StoreOutcome::NothingDrawn;
  // The count may date from another selection, so it is taken afresh before the limit and the new
  // number are worked out from it.
  CountSelectionElements(sel);
  if (BankLimitReached()) return StoreOutcome::LimitReached;
  if (DrawnElementEntries() > ElementEntryCapacity) {
    // The element stays on the figure, to be shortened.
    ElementColouring = 1;
    return StoreOutcome::TooLong;
  }
  // An invalid selection counts as 0 elements and so passes the limit check; it is stopped here,
  // before the bank is touched.
  if (!SelectionValid(sel)) return StoreOutcome::NoSlot;
  // The next free number: slots are filled from 1 without gaps, except when
  // a file filled slot 0, which then counts as one of them.
  int s = BankElementCount + 1;
  // With 97 elements the new one gets number 98, the last allowed.
  if (!ElementNumberValid(s)) return StoreOutcome::LimitReached;
  ++BankElementCount;
  PackElementEntries(sel, s);
  // The caller may pass a null pointer when it does not need the number.
  if (slot) *slot = s;
  return StoreOutcome::Stored;
}

StoreOutcome StartChangingElement(const ElementSelection& sel, int slot) {
  if (!SelectionValid(sel) || !ElementNumberValid(slot)) return StoreOutcome::NoSlot;
  ElementEntryCount = CountElementEntries(sel, slot);
  // Checked before the figure changes, so a refusal leaves the trace, its copy and BaseTraceTop
  // alone; ElementEntryCount is already set by then.
  if (FigureTop + ElementEntryCount > FigureCapacity) return StoreOutcome::DoesNotFit;
  // The order matters from here: the copy must hold the trace without the element, BaseTraceTop
  // must take the old top, and unpacking writes at FigureTop, so the top moves last.
  TakeTraceCopy();
  BaseTraceTop = FigureTop;
  ElementColouring = 1;
  UnpackElementEntries(sel, slot, ElementEntryCount);
  FigureTop += ElementEntryCount;
  return StoreOutcome::Stored;
}

// Overwrites the slot in place, so the number of elements does not change. It relies on
// BaseTraceTop still being where StartChangingElement put it.
StoreOutcome SaveChangedElement(const ElementSelection& sel, int slot) {
  if (!SelectionValid(sel) || !ElementNumberValid(slot)) return StoreOutcome::NoSlot;
  const int drawn = DrawnElementEntries();
  if (drawn > ElementEntryCapacity) return StoreOutcome::TooLong;
  PackElementEntries(sel, slot);
  // Lines removed while changing the element do not come back.
  for (int k = 0; k < BankMembers; ++k) {
    std::int32_t* entries = SlotEntries(*BankMember(k), sel, slot);
    // An element cut from 6 entries to 4 has entry 4 onwards set to 0 in each member; otherwise
    // its old third line would be counted and drawn again.
    for (int j = drawn < 0 ? 0 : drawn; j < BankEntries; ++j) entries[j] = 0;
  }
  return StoreOutcome::Stored;
}

// Deleting number 3 moves 4 to 3, 5 to 4 and so on up to 98 to 97, then clears 98. This closes the
// gap, which StoreDrawnElement needs because it takes the count plus one as the free number.
// BankElementCount is not lowered here; CountSelectionElements brings it up to date.
bool DeleteBankElement(const ElementSelection& sel, int slot) {
  if (!SelectionValid(sel) || !ElementNumberValid(slot)) return false;
  for (int k = 0; k < BankMembers; ++k) {
    Member& m = *BankMember(k);
    for (int s = slot; s < BankSlots - 1; ++s)
      std::memcpy(SlotEntries(m, sel, s), SlotEntries(m, sel, s + 1), sizeof(std::int32_t) * BankEntries);
    std::memset(SlotEntries(m, sel, BankSlots - 1), 0, sizeof(std::int32_t) * BankEntries);
  }
  return true;
}

// ---- Drawing -------------------------------------------------------------------

void DrawPreviewAxis(plat::Canvas& preview) {
  preview.brush().color = plat::clFuchsia;
  preview.pen().color = plat::clFuchsia;
  // Dashes of 10 pixels with gaps of 5, the last one running from 300 to 310.
  for (int y = 15; y <= 300; y += 15) {
    preview.moveTo(150, y);
    preview.lineTo(150, y + 10);
  }
  // The canvas is left without a colour, so whatever draws next has to set its own, as
  // DrawBankElement does for the pen.
  preview.brush().color = plat::clNone;
  preview.pen().color = plat::clNone;
}

namespace {
struct Mapping {
  int div;
  int mul;
  int dx;
  int dy;
  // Whole-number division comes first and drops the remainder: with div 10 and mul 3, 125 gives 12
  // * 3 = 36, not 37. With the preview's 15, 1, -72, -50 the point (3000, 1500) lands on (128,
  // 50).
  QPoint operator()(std::int32_t x, std::int32_t y) const { return {x / div * mul + dx, y / div * mul + dy}; }
};

void DrawLines(const ElementSelection& sel, int slot, plat::Canvas& c, const Mapping& map) {
  const std::int32_t* x = SlotEntries(ElementBank.X, sel, slot);
  const std::int32_t* y = SlotEntries(ElementBank.Y, sel, slot);
  const std::int32_t* line = SlotEntries(ElementBank.LineFlag, sel, slot);
  const std::int32_t* curve = SlotEntries(ElementBank.CurveFlag, sel, slot);
  const std::int32_t* sx = SlotEntries(ElementBank.CurveStartX, sel, slot);
  const std::int32_t* sy = SlotEntries(ElementBank.CurveStartY, sel, slot);
  const std::int32_t* cx = SlotEntries(ElementBank.ControlX, sel, slot);
  const std::int32_t* cy = SlotEntries(ElementBank.ControlY, sel, slot);
  const std::int32_t* ex = SlotEntries(ElementBank.CurveEndX, sel, slot);
  const std::int32_t* ey = SlotEntries(ElementBank.CurveEndY, sel, slot);
  // e is the end of a line and e - 1 its start; both flags and the curve points are read on the
  // start entry.
  for (int e = 1; e < BankEntries; e += 2) {
    // The same test as in CountElementEntries, so the lines drawn agree with the count that
    // DrawBankElement returns.
    if (x[e] <= 0) continue;
    if (line[e - 1] == 1) {
      const QPoint a = map(x[e - 1], y[e - 1]);
      const QPoint b = map(x[e], y[e]);
      c.moveTo(a.x(), a.y());
      c.lineTo(b.x(), b.y());
    }
    // Independent of the line flag, so an entry with both flags set gets its straight line and its
    // curve.
    if (curve[e - 1] == 1) {
      const QPoint control = map(cx[e - 1], cy[e - 1]);
      // The curve end is read at e - 1 because packing already removed the one-entry shift. The
      // single control point serves as both inner points of the cubic, which pulls the curve
      // closer to it than a quadratic would: with ends at height 0 and control at 80, the middle
      // reaches 60, not 40.
      const QPoint pts[4] = {map(sx[e - 1], sy[e - 1]), control, control, map(ex[e - 1], ey[e - 1])};
      c.polyBezier(pts, 4);
    }
  }
}
}  // namespace

// The preview has a fixed scale, whereas the echo, which may be null, follows the zoom: at zoom 2,
// X 3000 falls on 600. An invalid selection or slot returns 0 before either canvas is touched.
int DrawBankElement(const ElementSelection& sel, int slot, plat::Canvas& preview, plat::Canvas* echo, int zoom) {
  if (!SelectionValid(sel) || !SlotValid(slot)) return 0;
  preview.pen().color = plat::clBlack;
  preview.pen().width = 1;
  DrawLines(sel, slot, preview, Mapping{15, 1, -72, -50});
  if (echo) {
    echo->pen().width = 2;
    echo->pen().color = plat::clMenuHighlight;
    echo->brush().color = plat::clMenuHighlight;
    DrawLines(sel, slot, *echo, Mapping{10, zoom, 0, 0});
  }
  return CountElementEntries(sel, slot);
}

// ---- Texts ---------------------------------------------------------------------

namespace element_texts {
const plat::LocalText LimitTitle{"Message de TALVEN v3", "Message from TALVEN v3"};
const plat::LocalText LimitText{
    "Vous avez atteint la quantité maximum de 99 éléments \npar type sur cette version de Talven! \n"
    "Supprimer des éléments non utilisés afin de permettre de nouvelles sauvegardes.",
    "You have reached the maximum amount of 99 items \n by type on this version of Talven!  n"
    "Delete unused items to allow new backups."};
// A line takes two entries, so 15 lines are 30 entries. The number is written into the text and
// does not follow ElementEntryCapacity if that changes.
const plat::LocalText TooLongText{"Un élément ne peut contenir que 15 droites.", "An element holds at most 15 lines."};
const plat::LocalText NothingDrawnText{
    "Aucun tracé supplémentaire n'a été ajouté au tracé de base! \nUtiliser les outils de tracé afin de créer "
    "l'élément supplémentaire\nà sauvegarder dans la banque des éléments personnels.",
    "No additional plots has been added to the base plots! \notUse the drawing tools to create the additional "
    "element  nto save in the personal items bank."};
// Goes with DoesNotFit, which StartChangingElement returns on comparing with FigureCapacity; the
// 120 is fixed text and has to be kept in step by hand.
const plat::LocalText DoesNotFitText{"L'élément ne tient pas sur le tracé : 120 points au plus.",
                                     "The element does not fit on the trace: 120 points at most."};
const plat::LocalText TalvenTitle{"Message de Talven", "Message de Talven"};
const plat::LocalText NewOnFlatTitle{"Message de Talven", "Message from Talven"};
const plat::LocalText NewOnFlatText{
    "il est conseillé de créer les éléments sur un tracé (moulé) pour\n ensuite être déposé sur le tracé final "
    "(avant plan de coupe).\nCette méthode permet de créer des éléments d'une dimension se rapprochant au mieux "
    "des dimensions du tracé final.",
    "it is advisable to create the elements on a path (molded) for \n then be placed on the final path (before "
    "cutting plane). \nThis method allows you to create elements of a dimensioncloser to the dimensions of the "
    "final layout."};
const plat::LocalText ViewBoxText{
    "Pour créer un élément d'une des trois vues, il faut,\n tout d'abort être dans la vue correspondante!\nExp: si "
    "vous voulez créer une poche, sélectionner \nla vue de Face.",
    "To create an element of one of the three views, you must, \n all first be in the corresponding view! \nExp: "
    "if you want to create a pocket, select \nthe Front view."};
const plat::LocalText DeleteQuestion{"Etes vous sure de vouloir supprimer cet élément de la liste?",
                                     "Are you sure to want to suppress this element of the list?"};
const plat::LocalText CreateHint{
    "Pour créer un élément d'habillage, sélectionner le type de tracé, le type d'élément puis utiliser les outils "
    "de dessin pour le créer. Enfin sauvegarder l'élément un fois créé",
    "To create a dressing element, select the type of path, the type of element then use the drawing tools to "
    "create it. Finally save the item once created."};
const plat::LocalText CurvedHint{
    "Important : Pour les élements à courbure, veillez à créer l'élément de base puis le sauvegarder, ensuite "
    "modifier , courber les droites puis sauvegarder l'élément modifié. ",
    "Important: For curved elements, be sure to create the base element then save it, then modify, bend the "
    "straight lines then save the modified element."};
const plat::LocalText SavedHint{
    "Elément sauvegardé dans le stock des éléments personnels, selon les paramètres sélectionnés (Vue, Type et "
    "élément.",
    "Element saved in the personal elements store, according to the selected parameters (View, Type and "
    "element."};
const plat::LocalText MouldedHint{
    "Toutes modifications faites sur le tracé en mode (moulé) seront perdues si retour en mode (non moulé). Il est "
    "conseillé de se remettre en mode non moulé pour conserver les modifications faites sur le tracé.",
    "Any changes made to the plot in (molded) mode will be lost if you return to (non-molded) mode. It is "
    "advisable to go back to non-molded mode to keep the modifications made to the layout."};
const plat::LocalText SortHint{
    "Trie d'élément pour rappelle ou ajout sur tracé selon les critères de sélection: Vue, Type de tracé, élément.",
    "Sorts an element to recall or add to a plot according to the selection criteria: View, Type of plot, "
    "element."};
const plat::LocalText OthersHint{
    "Les éléments créés sur ce type de tracé seront sauvegardés sur le type (Autres) sur cette version de Talven, "
    "la correction sera faite sur la version suivante de Talven.",
    "The elements created on this type of layout will be saved on the (Others) type on this version of Talven, "
    "the correction will be made on the next version of Talven."};
const plat::LocalText ZoomHint{
    "Vérifier que le zoom soit bien défini pour permettre d'afficher le tracé dans la fenêtre de visualisation.",
    "Check that the zoom is well defined to allow the plot to be displayed in the viewing window."};

// The rows follow the element type numbers, as in RestoredTypeName, but the wording differs
// ("Ceinture(s)" here), so the two tables cannot simply be merged. A type out of range gives an
// empty text.
QString CountLabel(int elementType, int language) {
  static const plat::LocalText labels[BankElementTypes] = {{"Col(s)", "Collar"},
                                                           {"Ceinture(s)", "Belt"},
                                                           {"Poche(s)", "Pocket"},
                                                           {"Trou(s) pour bouton", "Hole for button"},
                                                           {"Autre(s)", "Other"}};
  if (elementType < 0 || elementType >= BankElementTypes) return {};
  return plat::localText(labels[elementType], language);
}
}  // namespace element_texts

}  // namespace talven

// The element bank in use: which slots of a selection are in use, how the
// figure entries of an element become stored integers and back, and the
// actions of the elements window on the bank (store a drawn element, put a
// stored one on the trace and write it back, delete one), with the trace
// copy they keep and give back, and the preview and echo drawings.
//
// A selection is the view (item of sComboBox16), the item of the tracing
// type list (sComboBox14_type_tracer) and the element type
// (sComboBox14_type_element); callers read the three lists when they run.
#pragma once

#include <cstdint>

#include "elements/elements_state.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace talven {

struct ElementSelection {
  int view = 0;         // 0 Face, 1 Derrière, 2 Profile
  int tracingItem = 0;  // item index of the tracing type list
  int elementType = 0;  // 0 collars .. 4 others
};

// A figure value as the bank stores it: truncated toward zero, held to the
// 32-bit range, 0 for a value that is not a number.
std::int32_t StoredBankValue(float v);

// The first four garment types have a tracing-type slot of their own; every
// later one is kept in slot 4, "Autres".
int TracingTypeSlot(int itemIndex);
// A selection whose indexes all lie inside the bank.
bool SelectionValid(const ElementSelection& sel);
// A slot is in use when X of its entry 1 is above 0.
bool BankSlotInUse(int view, int tracingSlot, int elementType, int slot);

// BankElementCount = in-use slots 0..98 of the selection (0 for a selection
// outside the bank); returns it.
int CountSelectionElements(const ElementSelection& sel);
// ElementTypeCounts = in-use slots of each element type for the selection's
// view and tracing type.
void CountElementTypes(const ElementSelection& sel);
int ElementTypeCountSum();
// 2 x the odd entries of the slot whose X is above 0.
int CountElementEntries(const ElementSelection& sel, int slot);

// Figure entries BaseTraceTop..FigureTop - 1 into element entries 0.. of the
// slot, truncated toward zero: X, Y, flags and curve start of figure entry
// b + j, control and curve end of b + j + 1 (0 past the figure's last entry).
// At most 30 entries are written; entries of the slot past them keep what
// they held.
void PackElementEntries(const ElementSelection& sel, int slot);
// Element entries 0..count - 1 of the slot onto the figure from FigureTop on
// (control and curve end one entry later); FigureTop is left to the caller.
// Nothing is written past the figure's last entry. With `mirrored`, X,
// CurveStartX, ControlX and CurveEndX become 6600 minus the stored value.
void UnpackElementEntries(const ElementSelection& sel, int slot, int count, bool mirrored = false);

// ---- The bank in the personal bank file ---------------------------------------

// Coordinates read from a bank file are kept within +-10,000,000, as in the
// project file.
constexpr std::int32_t BankCoordinateLimit = 10000000;
// Slots in use over the whole bank: every view, tracing type and element type.
int CountAllBankElements();
// ElementBank := a file's element part, coordinates limited (flags as read).
void LoadElementBank(const TElementBank& stored);
// ElementBank := all zero, as loaded from an all-zero element part, without
// reading or writing its pages (the bank is 14.85 MB).
void ClearElementBank();
// BankElementCount from a file's count, kept within the bank's 12,375 slots.
void LoadBankElementCount(std::int32_t stored);

// ---- The trace copy ---------------------------------------------------------

// X, Y, LineFlag, the four reserved values, CurveEndX/Y and CurveStartX/Y of
// the figure into ElementTraceCopy, FigureTop into ElementTraceCopyTop. The
// trace kept before moulding stays as it is.
void TakeTraceCopy();
// The copy back into the figure, FigureTop from ElementTraceCopyTop, and
// AddedElementCount from ShownElementNumber.
void GiveTraceCopyBack();

// ---- Actions ------------------------------------------------------------------

// 98 elements in the selection: no further one is stored.
bool BankLimitReached();
// An element holds at most 30 figure entries (15 lines).
constexpr int ElementEntryCapacity = BankEntries;
// Entries drawn since BaseTraceTop.
int DrawnElementEntries();

// "New": FigureTop raised to 28, BaseTraceTop = FigureTop, colouring on.
void StartNewElement();

enum class StoreOutcome { Stored, NothingDrawn, LimitReached, TooLong, NoSlot, DoesNotFit };
// "Enregistrer": the drawn entries into the next slot of the selection
// (BankElementCount + 1, after a fresh count). Returns the slot in *slot.
StoreOutcome StoreDrawnElement(const ElementSelection& sel, int* slot);
// "M": the viewed element onto the figure after the trace; the trace copy
// is taken first. Refused for a slot outside 1..98 or when it would pass
// the figure's 120 entries.
StoreOutcome StartChangingElement(const ElementSelection& sel, int slot);
// "S": the changed element back into its slot; entries of the slot past the
// packed ones are cleared. Refused for more than 30 entries.
StoreOutcome SaveChangedElement(const ElementSelection& sel, int slot);
// Delete: slots slot..97 take the content of the next slot, slot 98 is
// cleared. False (nothing changed) for a slot outside 1..98.
bool DeleteBankElement(const ElementSelection& sel, int slot);

// ---- Drawing -------------------------------------------------------------------

// Fuchsia dashes at x 150 for y = 15, 30, .. 300, each 10 pixels long;
// brush and pen colour end as clNone.
void DrawPreviewAxis(plat::Canvas& preview);
// The lines and curves of the slot on the preview at (X div 15 - 72,
// Y div 15 - 50) in black, and, with `echo`, on the drawing at
// ((X div 10) x zoom, (Y div 10) x zoom) in clMenuHighlight, pen 2. Returns
// the element's entry count (ElementEntryCount).
int DrawBankElement(const ElementSelection& sel, int slot, plat::Canvas& preview, plat::Canvas* echo, int zoom);

// ---- Texts ---------------------------------------------------------------------

namespace element_texts {
extern const plat::LocalText LimitTitle;       // "Message de TALVEN v3"
extern const plat::LocalText LimitText;
extern const plat::LocalText TooLongText;
extern const plat::LocalText NothingDrawnText;
extern const plat::LocalText DoesNotFitText;
extern const plat::LocalText TalvenTitle;       // "Message de Talven"
extern const plat::LocalText NewOnFlatTitle;    // "Message de Talven" / "Message from Talven"
extern const plat::LocalText NewOnFlatText;
extern const plat::LocalText ViewBoxText;
extern const plat::LocalText DeleteQuestion;
extern const plat::LocalText CreateHint;
extern const plat::LocalText CurvedHint;
extern const plat::LocalText SavedHint;
extern const plat::LocalText MouldedHint;
extern const plat::LocalText SortHint;
extern const plat::LocalText OthersHint;
extern const plat::LocalText ZoomHint;
// The count label of an element type ("Col(s)" ...).
QString CountLabel(int elementType, int language);
}  // namespace element_texts

}  // namespace talven

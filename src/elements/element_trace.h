// Stored elements put on the current trace and taken off again: "Ajouter"
// copies the viewed element after the figure's last entry, "Sym" copies it
// mirrored about X = 3300, the browser of the added elements selects the
// lines of one of them, and "Tout retirer" takes them all off. Each added
// element keeps its row in AddedElements and owns its figure entries in
// EntryOwner; rows run from 1 to MaxAddedElements.
#pragma once

#include "elements/element_bank.h"

namespace talven {

// Rows 1..29 of EntryOwner hold the added elements.
constexpr int MaxAddedElements = 29;
// The mirror axis: a mirrored X is 2 x 3300 - X.
constexpr int MirrorSum = 6600;

enum class AddOutcome { Added, DoesNotFit, TooMany };

// Whether one more element of ElementEntryCount entries can go on the trace.
AddOutcome CanAddElement();
// Adds entries 0..ElementEntryCount - 1 of the slot as row AddedElementCount
// + 1 (mirrored with `mirrored`): the figure entries from FigureTop on, their
// owner marks, the row's packed values and the line selection; FigureTop
// grows by the count. "Sym" does not raise ShownElementNumber. Refused (and
// nothing changed) as CanAddElement says.
AddOutcome AddElementToTrace(const ElementSelection& sel, int slot, bool mirrored);

// Takes every owned entry out of the figure arrays, closing the gaps, lowers
// FigureTop by their number, empties the element rows and the line
// selection, and sets the counts to 0. Returns the number of entries taken.
int RemoveAddedElements();

// The wrapped position of the added-element browser for `position` with
// `count` elements (1 when there are none).
int WrapAddedPosition(int position, int count);
// The line selection of row `row`: cleared, then every entry it owns takes
// the row's values (flags from the figure). Nothing for a row outside 1..29.
void SelectAddedElement(int row);
// The lines and curves of row `row` on the drawing at ((X div 10) x zoom,
// (Y div 10) x zoom) in clMenuHighlight, pen 2.
void DrawAddedElement(int row, plat::Canvas& image1, int zoom);

namespace element_texts {
extern const plat::LocalText AddQuestionTitle;
extern const plat::LocalText AddQuestion;
extern const plat::LocalText AddedNotice;
extern const plat::LocalText RemoveQuestionTitle;
extern const plat::LocalText RemoveQuestion;
extern const plat::LocalText TooManyText;
}  // namespace element_texts

}  // namespace talven

// Grading a cutting plan to other sizes: the size slots of a plan, the
// created-size list, the choice of a size, the creation of a size from the
// per-line differences of the working measurement table, and the return to
// the base-size piece. The size panel shows what these leave.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "measures/size_grading_state.h"
#include "plans/plan_selection_state.h"

namespace talven {

// Lines of a piece that have a difference pair (entries 2L - 1 and 2L).
constexpr int GradedLineCount = 59;
// A slot is in use while its caption is longer than this.
constexpr int FreeSlotCaptionChars = 5;

// The caption of slot `slot` of `plan`; empty for a slot outside 0..14.
QString SizeSlotCaption(const PlanRef& plan, int slot);
bool SizeSlotInUse(const PlanRef& plan, int slot);
// The first slot of `plan` not in use; -1 when all 15 are.
int FirstFreeSizeSlot(const PlanRef& plan);
// The size (34 ... 52) a caption ends with; 0 when none.
int SizeOfCaption(const QString& caption);

// The created-size list refilled from the slots of `plan` in slot order,
// every item checked, none selected. Returns the item count (sLabel31).
int FillCreatedSizeList(const PlanRef& plan);
// Empties the created-size list, nothing selected.
void ClearCreatedSizeList();

// sComboBox14Change as far as the grading needs it: CutPlanPointCount :=
// the point count of `plan` (within 0..120), then the list refilled.
int SelectCuttingPlan(const PlanRef& plan);

// The line list of the isolated piece (ListPieceLineNames).
struct PieceLineList {
  QStringList items;     // "P0->P1", "P1->P2", ...
  QString firstLength;   // sEdit2: the length of line 1, two decimals
  QString firstAngle;    // sEdit1: the chord angle of line 1, two decimals
};
// Keeps the plan's lines for "Restaurer" (CutPlanLineBackup in the order X,
// Y, control X, control Y, kind, angle, curve end X, curve end Y, curve
// start X, curve start Y; SavedCutPlanPointCount; SavedCutPlanLineLength)
// and lists its lines: one per line 1 .. CutPlanPointCount - 1.
PieceLineList ListPieceLineNames(const PlanRef& plan);

// What the choice of a size in the size list leaves for the panel.
struct SizeChoiceOutcome {
  bool valid = false;          // a size of the list was chosen
  bool createEnabled = false;  // "Créer taille"
  bool alreadyCreated = false; // the list holds the size: Label92 in red
  bool redrawBase = false;     // isolate and draw the piece at base size again
  QString sizeText;            // Label91: the size, " (base)" for the base size
  QString warning;             // Label92
  bool warningRed = false;
  QString createCaption;       // caption of "Créer taille"
  int missingValues = 0;       // missing values of the chosen size
};
// sListBox1Click for size item `sizeItem` (0 = 34 ... 9 = 52), the project's
// size being item `projectSizeItem`. A value text that is empty, not a
// number or 0 is missing (for 52: its whole part is 0); missing values
// are told in a box, and creation stays possible.
SizeChoiceOutcome ChooseSize(int sizeItem, int projectSizeItem);

// The difference of row DeviationRow between TargetSize and the base size,
// halved unless GradeScaleItem is 0. An empty target value gives 0, and so
// does an empty base value; a text that is no number reads as 0.
float ComputeSizeDeviations();

// For lines 1 .. `lineCount` of the piece (at most 59), each named after
// rows 0 .. `rowLimit` - 1 of the table (entry L of its names; the last
// matching row wins): entries 2L - 1 and 2L of DisplayedSizeDifference :=
// ComputeSizeDeviations for TargetSize. A line whose name matches no row
// keeps its pair.
void FillLineDeviationPairs(const PlanRef& plan, int lineCount, int rowLimit);

// FindCreatedSizeCaption: CreatedSizeIsNew := 0 when an item of the list
// equals CreatedSizeText, non-zero otherwise (-1 for an empty list).
int FindCreatedSizeCaption();

// What a build of a size did.
struct SizeBuildOutcome {
  enum Kind {
    Built,        // stored in `slot`
    NoFreeSlot,   // a new size with all 15 slots in use: nothing stored
    NoSlot,       // the caption exists and no item stands for it
    Invalid,      // no size chosen: nothing done
  };
  Kind kind = Invalid;
  int slot = -1;
  bool itemAdded = false;
  int lineCount = 0;  // lines of the piece listed
};

// BuildSizeFromBase for size item `sizeItem`: for every line L (1 .. 59) of
// the piece named after a row of the table (entry L of its names, rows 0 ..
// 119, the last matching row wins), entries 2L - 1 and 2L of
// DisplayedSizeDifference := ComputeSizeDeviations. A new size takes the
// first free slot of the plan and a new item of the list; an existing one
// is rewritten in the slot of the item with its caption (whichever item is
// selected).
SizeBuildOutcome BuildSizeFromBase(const PlanRef& plan, int sizeItem);

// RebuildSizeAfterEdit: the same (every row searched); an existing size
// keeps its caption.
SizeBuildOutcome RebuildSizeAfterEdit(const PlanRef& plan, int sizeItem);

// "Créer taille" (sSpeedButton65Click) without its drawing.
struct SizeCreationOutcome {
  enum Kind { Created, NoPiece, NoTable, Failed };
  Kind kind = Failed;
  SizeBuildOutcome build;
  int itemCount = 0;   // sLabel31
  QString infoText;    // message_info
};
// No isolated piece, or no table for the project: the user is told and
// nothing changes. Otherwise SizeTableChanged := 1, the size is built,
// GradedOutlineShown and CutPlanArchivePending := 1.
SizeCreationOutcome CreateSize(const PlanRef& plan, int sizeItem);

// RefreshEditedSize without its drawing: SizeTableChanged := 1, the size
// rebuilt, GradedOutlineShown := 1. Returns the item count.
int RefreshEditedSize(const PlanRef& plan, int sizeItem);

// Rows of the ten size columns kept by the size deviation editor: all 120.
void BackupSizeColumns();
void RestoreSizeColumns();

// When the list has items and one is selected, item DisplayedSizeItem (when
// it is an item) becomes the selected one.
void ReselectCreatedSize();

// CheckListBox6DblClick without its drawing: item `item` becomes the size
// shown (DisplayedGradeSize, DisplayedSizeItem), its slot's differences go
// into DisplayedSizeDifference and its flags into LinkFlags,
// InvertPnNextFlags and InvertPnFlags, and the last two characters of its
// slot's name into DisplayedSizeText. False for no such item.
bool ShowCreatedSize(const PlanRef& plan, int item);

// The size slot created-size item `item` stands for; -1 for no such item.
int SlotOfCreatedSizeItem(int item);

// What the delete of a created size left.
struct SizeDeletion {
  bool deleted = false;  // an item was removed
  int itemCount = 0;     // items left
};
// sSpeedButton0582Click after its question was answered Yes: the slot the
// item carries loses its caption and its 120 differences (its flags and
// corrections stay), DisplayedSizeDifference is zeroed and the item goes.
// SizeTableChanged and ProjectModified := 1. No such item: nothing changes.
SizeDeletion DeleteCreatedSize(const PlanRef& plan, int item);
// The end of the delete, once the remaining sizes are drawn again: a list
// left empty on a plan with points gets the base item back ("Base : " in
// French, "Based : " otherwise, + ProjectSizeText), appended unchecked and
// unselected, in slot 0 with zero differences. False when the list has
// items or the plan no points: nothing changes.
bool RecreateBaseSizeItem(const PlanRef& plan);

// "Afficher ou cacher les tailles créées" (SpeedButton2Click): with an
// empty list the user is told and false is returned. Otherwise every item
// is unchecked when item 1 is checked, else every item is checked; item 0
// is checked. The caller redraws the checked sizes.
bool ToggleCreatedSizes();
// sSpeedButton31_correction is enabled unless item 0 is selected.
bool SizeCorrectionEnabled();

// Opening the size panel (sSpeedButton66Click) without its controls.
struct SizePanelOpening {
  bool noTable = false;          // Label61 "Aucun !" in red and `infoText`
  QString infoText;
  QString planLabel;             // Label185 (empty: unchanged)
  int itemCount = 0;             // sLabel31
  bool returnToBase = false;     // an unnamed line: told, back to the base piece
};
// Checks item 0 only; with a piece, keeps the slots in the project record,
// adds the base item ("Base : " + the project size, slot 0) to an empty
// list; selects item 0; requires lines 1 .. N - 3 to be named (else the
// user is told and `returnToBase`); IsolationMode := 1 otherwise.
SizePanelOpening OpenSizePanel(const PlanRef& plan);

// sSpeedButton700Click without its controls: MarginActive := 0; with a
// plan, the plan is selected again and its list refilled; nothing selected,
// nothing checked. True when the piece is to be isolated and drawn again
// at base size (CutPlanPointCount > 0).
bool ReturnToBaseSize(const std::optional<PlanRef>& plan);

}  // namespace talven

/*
 * Puts stored elements on the current figure, keeps a record of each one, and takes them all off
 * again. Adding first copies the bank slot onto the figure at FigureTop, then reads the figure
 * back into the row's integer values, the owner marks and the line selection. The owner marks tie
 * the rest together: removal uses them to find the entries to drop, and selection uses them to
 * find the figure positions of a row. ElementEntryCount must already hold the size of the viewed
 * element, since both the check and the copy depend on it.
 */
#include "elements/element_trace.h"

#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "platform/colors.h"

namespace talven {

namespace {

// The value arrays have 99 rows but EntryOwner only 30, so the upper limit also keeps owner
// lookups inside their array.
bool RowValid(int row) { return row >= 1 && row <= MaxAddedElements; }

std::int32_t Truncated(float v) { return StoredBankValue(v); }

// Entries outside the figure read as 0, which lets callers ask for e + 1 on the last entry.
float At(const float* member, int e) { return e >= 0 && e < FigureCapacity ? member[e] : 0.0f; }

// Row `row`, entry `j` of AddedElements from figure entry `e`, by the packing
// rule: control and curve end are read one entry later.
void KeepRowEntry(int row, int j, int e) {
  TAddedElements& a = AddedElements;
  a.X[row][j] = Truncated(At(FigureX, e));
  a.Y[row][j] = Truncated(At(FigureY, e));
  a.CurveFlag[row][j] = Truncated(At(FigureCurveFlag, e));
  a.LineFlag[row][j] = Truncated(At(FigureLineFlag, e));
  a.CurveStartX[row][j] = Truncated(At(FigureCurveStartX, e));
  a.CurveStartY[row][j] = Truncated(At(FigureCurveStartY, e));
  // With e = 28, X and the curve start come from entry 28 but the control point and curve end from
  // 29. The shift gathers a curve's data on one row entry, as in the bank.
  a.ControlX[row][j] = Truncated(At(FigureCurveControlX, e + 1));
  a.ControlY[row][j] = Truncated(At(FigureCurveControlY, e + 1));
  a.CurveEndX[row][j] = Truncated(At(FigureCurveEndX, e + 1));
  a.CurveEndY[row][j] = Truncated(At(FigureCurveEndY, e + 1));
}

// Selection position e + 1 from figure entry e (control and curve end from
// e + 1), position e from X and Y of entry e - 1; positions outside the
// figure are skipped.
void SelectAddedEntry(int e) {
  TLineSelection& s = LineSelection;
  const int p = e + 1;
  // The figure's last entry has no position after it, so only its predecessor is selected below.
  if (p >= 0 && p < FigureCapacity) {
    s.X[p] = At(FigureX, e);
    s.Y[p] = At(FigureY, e);
    s.CurveStartX[p] = At(FigureCurveStartX, e);
    s.CurveStartY[p] = At(FigureCurveStartY, e);
    s.CurveFlag[p] = Truncated(At(FigureCurveFlag, e));
    s.LineFlag[p] = Truncated(At(FigureLineFlag, e));
    s.ControlX[p] = At(FigureCurveControlX, e + 1);
    s.ControlY[p] = At(FigureCurveControlY, e + 1);
    s.CurveEndX[p] = At(FigureCurveEndX, e + 1);
    s.CurveEndY[p] = At(FigureCurveEndY, e + 1);
  }
  // In a run of entries this repeats what the previous call wrote, except on the first one. An
  // element starting at entry 28 thus also puts X and Y of entry 27 at position 28.
  if (e >= 1 && e < FigureCapacity) {
    s.X[e] = FigureX[e - 1];
    s.Y[e] = FigureY[e - 1];
  }
}

}  // namespace

AddOutcome CanAddElement() {
  // An exact fill is accepted: with 120 entries, 100 + 20 fits and 100 + 22 is refused. Space is
  // checked before the number of elements, so DoesNotFit wins when both apply.
  if (FigureTop < 0 || FigureTop + ElementEntryCount > FigureCapacity) return AddOutcome::DoesNotFit;
  if (AddedElementCount < 0 || AddedElementCount >= MaxAddedElements) return AddOutcome::TooMany;
  return AddOutcome::Added;
}

AddOutcome AddElementToTrace(const ElementSelection& sel, int slot, bool mirrored) {
  const AddOutcome can = CanAddElement();
  if (can != AddOutcome::Added) return can;
  // Raised before the row is taken, so the first element gets row 1 and row 0 is not used here.
  ++AddedElementCount;
  if (!mirrored) ++ShownElementNumber;
  const int row = AddedElementCount;
  // Held to 0..30 because j also indexes the 30 columns of the row.
  const int count = ElementEntryCount < 0 ? 0 : ElementEntryCount > BankEntries ? BankEntries : ElementEntryCount;
  // This must come before the loop, which reads the values back from the figure. A mirrored
  // element therefore keeps its mirrored X in the row: a stored 3000 becomes 3600.
  UnpackElementEntries(sel, slot, count, mirrored);
  for (int j = 0; j < count; ++j) {
    const int e = FigureTop + j;
    AddedElements.EntryOwner[row][e] = 1;
    KeepRowEntry(row, j, e);
    SelectAddedEntry(e);
  }
  // Raised only after the loop, because the unpacking and the owner marks both count from the old
  // top.
  FigureTop += count;
  return AddOutcome::Added;
}

int RemoveAddedElements() {
  bool owned[FigureCapacity] = {};
  int count = 0;
  for (int e = 0; e < FigureCapacity; ++e) {
    // The scan stops at the first row that owns the entry, so an entry marked in two rows is still
    // counted once.
    for (int r = 0; r <= MaxAddedElements && !owned[e]; ++r) owned[e] = AddedElements.EntryOwner[r][e] == 1;
    if (owned[e]) ++count;
  }
  if (count > 0) {
    // Every member of the figure loses the owned entries; the later lines
    // move down and the freed entries at the end are emptied.
    float* arrays = reinterpret_cast<float*>(&Figure);
    // The member count comes from the size of the struct, so this holds only while TFigureArrays
    // consists of nothing but float arrays of FigureCapacity entries.
    constexpr int members = sizeof(TFigureArrays) / sizeof(float[FigureCapacity]);
    for (int m = 0; m < members; ++m) {
      float* a = arrays + m * FigureCapacity;
      // Kept entries move down in order and in place, as the write index never passes the read
      // index. With 28..31 owned, entry 32 lands on 28 and the last four become 0.
      int to = 0;
      for (int e = 0; e < FigureCapacity; ++e)
        if (!owned[e]) a[to++] = a[e];
      for (; to < FigureCapacity; ++to) a[to] = 0.0f;
    }
  }
  FigureTop = FigureTop - count < 0 ? 0 : FigureTop - count;
  for (int r = 0; r <= MaxAddedElements; ++r) {
    std::memset(AddedElements.EntryOwner[r], 0, sizeof AddedElements.EntryOwner[r]);
    // The ten value arrays have the same type, so one loop over pointers clears the row in each; a
    // new array has to be added to this list.
    for (auto* member : {&AddedElements.X, &AddedElements.Y, &AddedElements.CurveFlag, &AddedElements.LineFlag,
                         &AddedElements.CurveStartX, &AddedElements.CurveStartY, &AddedElements.ControlX,
                         &AddedElements.ControlY, &AddedElements.CurveEndX, &AddedElements.CurveEndY})
      std::memset((*member)[r], 0, sizeof((*member)[r]));
  }
  // The selected positions no longer name the same lines.
  std::memset(&LineSelection, 0, sizeof LineSelection);
  ElementColouring = 0;
  AddedElementCount = 0;
  ShownElementNumber = 0;
  return count;
}

// Lets the browser run round in both directions: with 3 elements, 0 gives 3, 4 gives 1, and 2
// stays 2.
int WrapAddedPosition(int position, int count) {
  if (count <= 0) return 1;
  if (position == 0) return count;
  if (position < 0 || position > count) return 1;
  return position;
}

void SelectAddedElement(int row) {
  // Cleared before the row is checked, so an invalid row leaves an empty selection rather than the
  // previous one.
  std::memset(&LineSelection, 0, sizeof LineSelection);
  if (!RowValid(row)) return;
  const TAddedElements& a = AddedElements;
  TLineSelection& s = LineSelection;
  int k = 0;
  for (int i = 0; i < FigureCapacity && k < AddedElementEntries; ++i) {
    if (a.EntryOwner[row][i] != 1) continue;
    // Entry i is shown at position i + 1, the same offset as when the element was added.
    const int p = i + 1;
    if (p < FigureCapacity) {
      s.X[p] = float(a.X[row][k]);
      s.Y[p] = float(a.Y[row][k]);
      s.CurveStartX[p] = float(a.CurveStartX[row][k]);
      s.CurveStartY[p] = float(a.CurveStartY[row][k]);
      // The row already holds control and curve end on the entry of the curve start, so no shift
      // by one is needed here.
      s.ControlX[p] = float(a.ControlX[row][k]);
      s.ControlY[p] = float(a.ControlY[row][k]);
      s.CurveEndX[p] = float(a.CurveEndX[row][k]);
      s.CurveEndY[p] = float(a.CurveEndY[row][k]);
      s.CurveFlag[p] = Truncated(FigureCurveFlag[i]);
      s.LineFlag[p] = Truncated(FigureLineFlag[i]);
    }
    // Counts each owned entry, even one without a position, so the k-th owned entry stays paired
    // with row entry k. This relies on the marks having been set in ascending order.
    ++k;
  }
}

void DrawAddedElement(int row, plat::Canvas& image1, int zoom) {
  if (!RowValid(row)) return;
  const TAddedElements& a = AddedElements;
  image1.pen().width = 2;
  image1.pen().color = plat::clMenuHighlight;
  image1.brush().color = plat::clMenuHighlight;
  // The integer division comes before the zoom: at zoom 2, 1234 becomes 123 and then 246, not
  // 246.8.
  auto map = [&](std::int32_t x, std::int32_t y) { return QPoint(x / 10 * zoom, y / 10 * zoom); };
  for (int e = 1; e < AddedElementEntries; e += 2) {
    const QPoint from = map(a.X[row][e - 1], a.Y[row][e - 1]);
    const QPoint to = map(a.X[row][e], a.Y[row][e]);
    image1.moveTo(from.x(), from.y());
    image1.lineTo(to.x(), to.y());
    // Curve data sits on the even entry of each pair. The straight line between the two ends is
    // drawn for curves too.
    if (a.CurveFlag[row][e - 1] == 1) {
      const QPoint control = map(a.ControlX[row][e - 1], a.ControlY[row][e - 1]);
      // An element stores a single control point, so it serves as both inner points of the cubic
      // curve.
      const QPoint pts[4] = {map(a.CurveStartX[row][e - 1], a.CurveStartY[row][e - 1]), control, control,
                             map(a.CurveEndX[row][e - 1], a.CurveEndY[row][e - 1])};
      image1.polyBezier(pts, 4);
    }
  }
}

namespace element_texts {
const plat::LocalText AddQuestionTitle{" Message de TALVEN ", " Message of TALVEN "};
const plat::LocalText AddQuestion{
    "L'ajout d'élément se fait après avoir personnalisé\nles mesures du tracé en cours, car ceci clôture\n"
    "l'accès à toute modification des mesures du projet.\nPour modifier les mesures il faut retirer tous les "
    "\néléments du projet en cours !\n\nVoulez-vous ajouter cet élément au tracé en cours ?",
    "Adding an element is done after customizing  n the measurements of the current trace, because this closes  "
    "naccess to any modification of the measures of the project.  nTo modify the measurements you must remove all  "
    "nelements of the current project!  n\notDo you want to add this element to the current trace? ?"};
const plat::LocalText AddedNotice{
    "Un ou plusieurs Eléments ont été ajoutés au projet, l'accès aux modifications des mesures est inaccessible. "
    "Pour modifier les mesures du tracé vous devez retirer tous les éléments.",
    "One or more Elements have been added to the project, access to modifications to measurements is "
    "inaccessible. To modify the measurements of the plot you must remove all the elements."};
const plat::LocalText RemoveQuestionTitle{"Message de TALVEN ", " Message of TALVEN "};
const plat::LocalText RemoveQuestion{
    "Êtes-vous sûr de vouloir supprimer tout les éléments du tracé en cours ? ",
    "Are you sure you want to delete all elements of the current plot? "};
// The 29 is MaxAddedElements written out in both languages and does not follow the constant.
const plat::LocalText TooManyText{"29 éléments au plus par tracé.", "29 elements at most per trace."};
}  // namespace element_texts

}  // namespace talven

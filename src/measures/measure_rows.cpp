/*
 * Edits the rows of the working measurement table and derives the copies and counts that depend on
 * them. A row is in use when its MeasureName is not empty, and the list shows just those rows, so
 * a list item is not a row index: MeasureRowOfItem translates one into the other. Loading an item
 * into the editor records it in EditedMeasureRow, ChangeMeasureRow stores back to that row, and
 * adding, changing or deleting resets it to -1 and sets MeasureFileModified.
 * ShowMeasurementTableState is the step to run after a whole table has been read or written.
 */
#include "texts/texts_state.h"
#include "measures/measure_rows.h"

#include <cstring>

#include "canvas/figure_model.h"
#include "editing/length_entries.h"
#include "measures/measure_file.h"
#include "measures/measure_messages.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

namespace talven {

namespace {

// Slots of a MeasureRowTextArray: the calculation, the name, then one slot per size, so size k
// sits at kFirstSize + k.
constexpr int kCalc = 0;
constexpr int kName = 1;
constexpr int kFirstSize = 2;

void clearRow(TMeasurementFile& table, int row) {
  std::memset(table.BaseCalculation[row], 0, sizeof table.BaseCalculation[row]);
  std::memset(table.MeasureName[row], 0, sizeof table.MeasureName[row]);
  for (auto& column : table.SizeValue) std::memset(column[row], 0, sizeof column[row]);
}

// Copies full field widths, so the bytes behind a terminator move too. `from` and `to` must
// differ, because memcpy does not allow overlapping memory; both callers see to that.
void copyRow(TMeasurementFile& table, int from, int to) {
  std::memcpy(table.BaseCalculation[to], table.BaseCalculation[from], sizeof table.BaseCalculation[to]);
  std::memcpy(table.MeasureName[to], table.MeasureName[from], sizeof table.MeasureName[to]);
  for (auto& column : table.SizeValue) std::memcpy(column[to], column[from], sizeof column[to]);
}

std::array<QString, 10> sizeEntries(const MeasureRowTextArray& editor) {
  std::array<QString, 10> sizes;
  for (int k = 0; k < 10; ++k) sizes[k] = editor[kFirstSize + k];
  return sizes;
}

// The checks shared by "Ajouter" and "Modifier": the size entries, then the
// name. Fills `out` and returns false when the command stops.
bool editorAccepted(const MeasureRowTextArray& editor, MeasureEditOutcome& out) {
  std::array<QString, 10> sizes = sizeEntries(editor);
  const int rejected = ValidateLengthEntries(sizes);
  // The result is an index into the sizes, not the editor: rejected 3 goes to editor slot 5. Just
  // that entry is taken back from the checked copy; the other texts return as they were typed.
  if (rejected >= 0) {
    out.kind = MeasureEditOutcome::Rejected;
    out.rejectedEntry = rejected;
    out.editor[kFirstSize + rejected] = sizes[rejected];
    return false;
  }
  // Checked after the sizes, so when both are wrong the user first hears of the size.
  if (editor[kName].isEmpty()) {
    out.kind = MeasureEditOutcome::NoName;
    out.infoText = plat::localText({"Donnez un nom à la mesure.", "Give the measurement a name."}, LanguageIndex);
    return false;
  }
  return true;
}

}  // namespace

std::vector<int> NamedMeasureRowsOf(const TMeasurementFile& table) {
  std::vector<int> rows;
  for (int r = 0; r < MeasureRows; ++r)
    if (table.MeasureName[r][0] != '\0') rows.push_back(r);
  return rows;
}

int MeasureRowOfItem(const TMeasurementFile& table, int item) {
  if (item < 0) return -1;
  // The decrement sits behind &&, so unnamed rows do not use up the count. With names in rows 0, 2
  // and 5, item 1 drops to 0 at row 0, skips row 1 and returns row 2. Too large an item ends at
  // -1.
  for (int r = 0; r < MeasureRows; ++r)
    if (table.MeasureName[r][0] != '\0' && item-- == 0) return r;
  return -1;
}

MeasureRowTextArray MeasureRowTextsOf(const TMeasurementFile& table, int row) {
  MeasureRowTextArray texts;
  // A row outside the table gives empty texts, so the -1 of MeasureRowOfItem can be passed in
  // without reading out of bounds.
  if (row < 0 || row >= MeasureRows) return texts;
  texts[kCalc] = plat::getField(table.BaseCalculation[row]);
  texts[kName] = plat::getField(table.MeasureName[row]);
  for (int k = 0; k < MeasureSizes; ++k) texts[kFirstSize + k] = plat::getField(table.SizeValue[k][row]);
  return texts;
}

void StoreMeasureRow(TMeasurementFile& table, int row, const MeasureRowTextArray& texts) {
  if (row < 0 || row >= MeasureRows) return;
  plat::putField(table.BaseCalculation[row], texts[kCalc]);
  plat::putField(table.MeasureName[row], texts[kName]);
  for (int k = 0; k < MeasureSizes; ++k) plat::putField(table.SizeValue[k][row], texts[kFirstSize + k]);
}

// Closes the gaps while keeping the order, and returns the first free row. With names in rows 0, 2
// and 3, row 2 moves to 1 and row 3 to 2, the rows from 3 on are cleared and 3 is returned. Rows
// move towards the start, so none is overwritten before it has been read. Values in a row without
// a name are lost.
int PackMeasurementTable() {
  int next = 0;
  for (int r = 0; r < MeasureRows; ++r) {
    if (MeasurementTable.MeasureName[r][0] == '\0') continue;
    if (r != next) copyRow(MeasurementTable, r, next);
    ++next;
  }
  for (int r = next; r < MeasureRows; ++r) clearRow(MeasurementTable, r);
  return next;
}

std::vector<MeasureRowTextArray> MeasurementListRows() {
  std::vector<MeasureRowTextArray> rows;
  for (int r : NamedMeasureRowsOf(MeasurementTable)) rows.push_back(MeasureRowTextsOf(MeasurementTable, r));
  // Refilling the list also brings the counter back to table rows after a file listing has used
  // it.
  MeasurementRowCount = int(rows.size());
  return rows;
}

MeasureRowTextArray EditorTextsAfterEdit() {
  MeasureRowTextArray texts = EditorTextsAfterLoad();
  texts[kName] = QStringLiteral("...");
  return texts;
}

MeasureRowTextArray EditorTextsAfterLoad() {
  MeasureRowTextArray texts;
  for (int k = 0; k < MeasureSizes; ++k) texts[kFirstSize + k] = QStringLiteral("0");
  return texts;
}

// The row is added whatever MeasureFileModified holds, so that values typed
// after a double click are never dropped unasked; a row without a name
// would show in the list and be lost at the next refill, so it is refused
// with a word to the user.
MeasureEditOutcome AddMeasureRow(const MeasureRowTextArray& editor) {
  MeasureEditOutcome out;
  out.editor = editor;
  // Testing this first guarantees that PackMeasurementTable returns a row below MeasureRows; on a
  // full table it would return MeasureRows, and StoreMeasureRow would drop the new row silently.
  if (int(NamedMeasureRowsOf(MeasurementTable).size()) >= MeasureRows) {
    plat::inform(VardelisTitle(),
                 plat::localText({"Le tableau de mesure est complet : il contient déjà 120 mesures.",
                                  "The measurement table is full: it already holds 120 measurements."},
                                 LanguageIndex));
    out.kind = MeasureEditOutcome::TableFull;
    return out;
  }
  if (!editorAccepted(editor, out)) return out;
  const int row = PackMeasurementTable();
  StoreMeasureRow(MeasurementTable, row, editor);
  MeasurementRowCount = row + 1;
  MeasureFileModified = 1;
  EditedMeasureRow = -1;
  out.kind = MeasureEditOutcome::Done;
  out.editor = EditorTextsAfterEdit();
  return out;
}

MeasureEditOutcome ChangeMeasureRow(const MeasureRowTextArray& editor) {
  MeasureEditOutcome out;
  out.editor = editor;
  // EditedMeasureRow holds a list item, so it has to be translated; its idle value -1 yields -1
  // and ends as NotEditing.
  const int row = MeasureRowOfItem(MeasurementTable, EditedMeasureRow);
  if (row < 0) return out;  // NotEditing
  // On a refusal EditedMeasureRow is kept, so the user can correct the entry and apply the change
  // to the same row.
  if (!editorAccepted(editor, out)) return out;
  MeasureFileModified = 1;
  StoreMeasureRow(MeasurementTable, row, editor);
  EditedMeasureRow = -1;
  out.kind = MeasureEditOutcome::Done;
  out.editor = EditorTextsAfterEdit();
  return out;
}

std::optional<MeasureRowTextArray> LoadMeasureRowIntoEditor(int item) {
  const int row = MeasureRowOfItem(MeasurementTable, item);
  if (row < 0) return std::nullopt;
  EditedMeasureRow = item;
  SelectedMeasureRow = MeasureRowTextsOf(MeasurementTable, row);
  return SelectedMeasureRow;
}

MeasureRowDeletion DeleteMeasureRow(int item) {
  const plat::Answer answer =
      plat::ask(QStringLiteral(" Message of TALVEN "),
                plat::localText({"Etes vous sure de vouloir supprimer cette mesure ?",
                                 "Are you sure you want to delete this measurement?"},
                                LanguageIndex),
                plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) return MeasureRowDeletion::Kept;
  MeasureFileModified = 1;
  const int row = MeasureRowOfItem(MeasurementTable, item);
  if (row < 0) return MeasureRowDeletion::Kept;
  // Moves the later rows up by one, unnamed ones included, with r + 1 staying inside the table.
  // The last row would then exist twice, hence the clearing after the loop. Items behind the
  // deleted one change number, so an edit in progress cannot keep its EditedMeasureRow.
  for (int r = row; r + 1 < MeasureRows; ++r) copyRow(MeasurementTable, r + 1, r);
  clearRow(MeasurementTable, MeasureRows - 1);
  EditedMeasureRow = -1;
  return MeasureRowDeletion::Deleted;
}

bool MeasureNameEquals(const TMeasurementFile& table, int row, const QByteArray& name) {
  // An empty name is refused because it would otherwise equal the name field of an unused row. The
  // comparison is on raw bytes, so `name` must be in the encoding of the table.
  if (row < 0 || row >= MeasureRows || name.isEmpty()) return false;
  const char* field = table.MeasureName[row];
  return QByteArray(field, qsizetype(strnlen(field, sizeof table.MeasureName[row]))) == name;
}

// The table has a column for the even sizes 34 to 52, ten in all.
bool BaseSizeColumnKnown() { return BaseSize >= 34 && BaseSize <= 52 && BaseSize % 2 == 0; }

void CopyBaseSizeValue(int row) {
  if (row < 0 || row >= MeasureRows || !BaseSizeColumnKnown()) return;
  // Size 34 is column 0, 44 is column 5 and 52 is column 9. With another base size the function
  // has already returned, and BaseSizeValues keeps what it held.
  const int column = (BaseSize - 34) / 2;
  std::memset(BaseSizeValues[row], 0, sizeof BaseSizeValues[row]);
  std::memcpy(BaseSizeValues[row], MeasurementTable.SizeValue[column][row], sizeof MeasurementTable.SizeValue[column][row]);
  // Ends the text even if the copied field fills the whole width.
  BaseSizeValues[row][sizeof BaseSizeValues[row] - 1] = '\0';
}

QStringList StoreBaseSizeCopies() {
  QStringList names;
  for (int r : NamedMeasureRowsOf(MeasurementTable)) {
    CopyBaseSizeValue(r);
    const QString name = plat::getField(MeasurementTable.MeasureName[r]);
    // The copies are stored under the table row, while the returned list has no gaps: with names
    // in rows 0 and 2, the second name is ArchiveMeasureNames[2] but names[1].
    plat::putField(ArchiveMeasureNames[r], name);
    names.append(name);
  }
  return names;
}

// MeasurementTable must already hold its new content and agree with its file, because the names
// are taken from it and the modified flag is cleared; calling this with unsaved edits would hide
// them from SaveModifiedMeasurementTable.
QStringList ShowMeasurementTableState() {
  MeasureFileLoaded = 1;
  QStringList names = StoreBaseSizeCopies();
  MeasurementRowCount = int(names.size());
  MeasureFileModified = 0;
  EditedMeasureRow = -1;
  return names;
}

QString MeasureTableMemo() { return plat::getField(MeasurementTable.ComplementaryCalculation); }

}  // namespace talven

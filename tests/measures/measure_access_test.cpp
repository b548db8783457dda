/*
 * Exercises the functions behind the measurement-access dialog: opening it, picking the value of a
 * listed row, calculating with that value and switching to another table file. State runs through
 * globals. BeginMeasureAccess lists files and rows, PickMeasure takes an index into that list and
 * uses CurrentSize to choose the column, and the result lands in MeasureValueText,
 * PendingMeasureName and CalculatorResult. Each test therefore sets up the table and its name
 * before opening, and picks only afterwards.
 */
#include "measures/measure_access.h"
#include "measures/measure_file.h"
#include "measures/measure_rows.h"
#include "measures_fixture.h"

using namespace talven;

namespace {

// A table with "Tour" in row 0 (38: "42,5", 52: "60"), "Dos" in row 29 and
// "Loin" in row 30.
TMeasurementFile sampleTable() {
  TMeasurementFile t{};
  plat::putField(t.MeasureName[0], "Tour");
  plat::putField(t.BaseCalculation[0], "autour");
  // SizeValue is indexed by size column first, then by row. The column is (size - 34) / 2, so 38
  // gives column 2 and 52 gives column 9.
  plat::putField(t.SizeValue[2][0], "42,5");
  plat::putField(t.SizeValue[9][0], "60");
  plat::putField(t.MeasureName[29], "Dos");
  plat::putField(t.MeasureName[30], "Loin");
  return t;
}

}  // namespace

TEST_F(MeasuresTest, AccessDialogListsRowsUpTo29AndPicksTheProjectSize) {
  MeasurementTable = sampleTable();
  setTableName("table_per.txt");
  ASSERT_TRUE(SaveMeasurementFile());
  CurrentSize = 38;

  const MeasureAccessView view = BeginMeasureAccess();
  EXPECT_EQ(view.files, QStringList{"table_per.txt"});
  EXPECT_TRUE(view.showMeasures);
  ASSERT_EQ(view.rows.size(), 2u) << "named rows past 29 are not listed";
  EXPECT_EQ(view.rows[0].texts[1], QStringLiteral("Tour"));
  // A position in the view is not a table row: entry 1 of the list comes from row 29, because
  // unnamed rows are skipped.
  EXPECT_EQ(view.rows[1].tableRow, 29);
  EXPECT_EQ(MeasurementRowCount, 2);
  EXPECT_EQ(view.sizeLabel, QStringLiteral("Taille du projet : 38"));

  const auto pick = PickMeasure(0);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->expression, QStringLiteral("42,5"));
  EXPECT_EQ(pick->resultLabel, QStringLiteral("42,5"));
  EXPECT_EQ(pick->pickedLabel, QStringLiteral("Dim : 42,5"));
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("42,5"));
  EXPECT_EQ(plat::getField(PendingMeasureName), QStringLiteral("Tour"));
  EXPECT_EQ(CalculatorResult, QStringLiteral("42,5"));

  EXPECT_FALSE(CalculateMeasureAccess("42,5")) << "the picked value alone holds no operator";
  EXPECT_EQ(CalculateMeasureAccess("42,5+3"), QStringLiteral("45,5"));
  // Dividing by zero gives back the left operand, 42,5, instead of an empty result.
  EXPECT_EQ(CalculateMeasureAccess("42,5/0"), QStringLiteral("42,5"));
  EXPECT_EQ(CalculateMeasureAccess("42,5*2"), QStringLiteral("85"));
  EXPECT_EQ(CalculatorResult, QStringLiteral("85"));
  AcceptCalculatorResult();
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("85"));

  // The same list entry is read again at another size: (52 - 34) / 2 = 9, the column holding "60".
  CurrentSize = 52;
  ValidateMeasurePick(0);
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("60"));
  CurrentSize = 35;  // not one of the ten sizes: the value stays
  ValidateMeasurePick(1);
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("60"));
  EXPECT_EQ(plat::getField(PendingMeasureName), QStringLiteral("Dos"));
  // Two rows are listed, so only indices 0 and 1 are valid.
  EXPECT_FALSE(PickMeasure(2));
  EXPECT_FALSE(PickMeasure(-1));
}

TEST_F(MeasuresTest, AccessDialogKeepsUnsavedRowsAndReloadsASavedTable) {
  MeasurementTable = sampleTable();
  setTableName("table_per.txt");
  // Saving before the add leaves the three original rows in the file, so a reload can be told
  // apart from the edited table in memory.
  ASSERT_TRUE(SaveMeasurementFile());

  // Unsaved rows survive an opening: listed as they are, not reloaded, flag kept.
  ASSERT_EQ(AddMeasureRow(row("", "Nouvelle")).kind, MeasureEditOutcome::Done);
  const TMeasurementFile edited = MeasurementTable;
  MeasureAccessView view = BeginMeasureAccess();
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(std::memcmp(&MeasurementTable, &edited, sizeof edited), 0);
  // The add packed the rows (0, 29, 30 -> 0, 1, 2) before appending at 3.
  ASSERT_EQ(view.rows.size(), 4u);
  EXPECT_EQ(view.rows[3].texts[1], QStringLiteral("Nouvelle"));

  // Without unsaved changes the working table is read again from its file.
  MeasureFileModified = 0;
  view = BeginMeasureAccess();
  // "Nouvelle" is gone and the names are back at rows 0, 29 and 30: the file was written with its
  // gaps, and the reload restores them.
  EXPECT_EQ(view.rows.size(), 2u);
  EXPECT_TRUE(NamedMeasureRowsOf(MeasurementTable) == (std::vector<int>{0, 29, 30}));

  // No table file: the measurement list stays empty, the files are listed.
  setTableName("");
  view = BeginMeasureAccess();
  EXPECT_FALSE(view.showMeasures);
  EXPECT_TRUE(view.rows.empty());
  EXPECT_EQ(view.files.size(), 1);
}

TEST_F(MeasuresTest, AccessDialogReadsAnotherFileIntoItsOwnTable) {
  TMeasurementFile other{};
  plat::putField(other.MeasureName[0], "Hanches");
  plat::putField(other.SizeValue[0][0], "90");
  // SaveMeasurementFile writes the working table under the current name, so the second file has to
  // be made by passing its content through MeasurementTable first.
  MeasurementTable = other;
  setTableName("autre_fem.txt");
  ASSERT_TRUE(SaveMeasurementFile());

  MeasurementTable = sampleTable();
  setTableName("table_per.txt");
  ASSERT_TRUE(SaveMeasurementFile());
  // The set flag keeps BeginMeasureAccess from reloading, so the working table can later be
  // compared byte for byte.
  MeasureFileModified = 1;
  const TMeasurementFile working = MeasurementTable;
  const MeasureAccessView view = BeginMeasureAccess();
  EXPECT_EQ(view.files, (QStringList{"autre_fem.txt", "table_per.txt"}));

  const auto rows = ReadMeasureAccessFile("autre_fem.txt");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].texts[1], QStringLiteral("Hanches"));
  ASSERT_TRUE(PickMeasure(0));
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("90"));
  EXPECT_EQ(tableName(), QStringLiteral("table_per.txt"));
  EXPECT_EQ(std::memcmp(&MeasurementTable, &working, sizeof working), 0);
  EXPECT_EQ(MeasureFileModified, 1);

  // A name of four characters is too short for a table file. The refusal leaves the table read
  // before in MeasureAccessTable.
  EXPECT_FALSE(ReadMeasureAccessFile("a.tx"));
  EXPECT_EQ(MeasureAccessTable.MeasureName[0], std::string("Hanches"));
}

TEST_F(MeasuresTest, AccessDialogListsAtMostThirtyFiles) {
  plat::makeFolder(history());
  // Two-digit numbers make name order equal to number order, so the first thirty of the forty
  // names end at f29.txt.
  for (int i = 0; i < 40; ++i) testsupport::writeAll(historyFile(QString("f%1.txt").arg(i, 2, 10, QLatin1Char('0'))), "");
  const MeasureAccessView view = BeginMeasureAccess();
  EXPECT_EQ(view.files.size(), 30);
  EXPECT_EQ(view.files.last(), QStringLiteral("f29.txt"));
}

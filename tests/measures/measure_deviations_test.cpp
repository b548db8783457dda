/*
 * Checks the commands that fill size columns from the base size by a fixed deviation, and the
 * transfer that copies cut-plan line lengths into the base column. They work on the globals
 * MeasurementTable and BaseSize, ask the user first, copy the base column to BaseSizeValues and
 * write the table file. Answers come from a queue, so a test fills the globals, queues its answers
 * in the order of the questions and only then calls the command. The later tests cover a table
 * that has no file name yet.
 */
#include <cstring>

#include "measures/measure_deviations.h"
#include "measures/measure_file.h"
#include "measures/measure_openers.h"
#include "measures/measure_save.h"
#include "measures/measure_values.h"
#include "measures_fixture.h"
#include "plans/plans_state.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

// Adds a table name and a project size to the common fixture. The plan names, line lengths, point
// count and base values are globals that outlive a test, so TearDown zeroes them; otherwise a
// later transfer could match lines left by an earlier test.
class MeasureDeviationsTest : public MeasuresTest {
 protected:
  void SetUp() override {
    MeasuresTest::SetUp();
    setTableName(QStringLiteral("robe_per.txt"));
    ProjectSizeText = QStringLiteral("38");
  }
  void TearDown() override {
    std::memset(BaseSizeValues, 0, sizeof BaseSizeValues);
    std::memset(PlanLineNames, 0, sizeof PlanLineNames);
    std::memset(CutPlanLineLength, 0, sizeof CutPlanLineLength);
    CutPlanPointCount = 0;
    ProjectSizeText.clear();
    MeasuresTest::TearDown();
  }
};

QString cell(int column, int row) { return plat::getField(MeasurementTable.SizeValue[column][row]); }
void setCell(int column, int row, const char* text) {
  plat::putField(MeasurementTable.SizeValue[column][row], QString::fromUtf8(text));
}
// Gives the list position of a deviation by its text. The empty text is a real entry, item 20,
// while an unknown text gives -1, which the apply functions answer with Invalid.
int itemOf(const char* deviation) { return int(DeviationEntries().indexOf(QString::fromUtf8(deviation))); }

}  // namespace

TEST_F(MeasureDeviationsTest, ListsHoldTheirEntries) {
  const QStringList d = DeviationEntries();
  ASSERT_EQ(d.size(), 21);
  EXPECT_EQ(d.at(0), QStringLiteral("0,5"));
  EXPECT_EQ(d.at(AllSizesDeviationStartItem), QStringLiteral("1"));
  EXPECT_EQ(d.at(19), QStringLiteral("10"));
  EXPECT_TRUE(d.at(20).isEmpty());
  EXPECT_EQ(TargetSizeEntries().at(TargetSizeStartItem), QStringLiteral("40"));
}

// Each column gets base + (column - base column) * deviation. With 88 at size 38, which is column
// 2, and a deviation of 2, size 34 gets 88 - 2 * 2 = 84 and size 52 gets 88 + 7 * 2 = 102.
TEST_F(MeasureDeviationsTest, OneDeviationFillsEverySizeFromTheBase) {
  struct Case {
    int baseSize;
    const char* base;
    const char* deviation;
    std::array<const char*, 10> expected;
  };
  // The base cell keeps its text as typed, "36,50", while the computed cells are formatted anew as
  // "36,5". At most two decimals are kept, so 10,125 becomes 10,12 elsewhere. An empty or
  // unreadable base counts as 0, which gives -2 at size 34. An empty deviation counts as 0 and
  // repeats the base value.
  const Case cases[] = {
      {38, "88", "2", {"84", "86", "88", "90", "92", "94", "96", "98", "100", "102"}},
      {38, "36,5", "0,5", {"35,5", "36", "36,5", "37", "37,5", "38", "38,5", "39", "39,5", "40"}},
      {38, "36,50", "", {"36,5", "36,5", "36,50", "36,5", "36,5", "36,5", "36,5", "36,5", "36,5", "36,5"}},
      {38, "10,125", "", {"10,12", "10,12", "10,125", "10,12", "10,12", "10,12", "10,12", "10,12", "10,12", "10,12"}},
      {38, "", "1", {"-2", "-1", "", "1", "2", "3", "4", "5", "6", "7"}},
      {38, "abc", "1", {"-2", "-1", "abc", "1", "2", "3", "4", "5", "6", "7"}},
      {34, "50", "1", {"50", "51", "52", "53", "54", "55", "56", "57", "58", "59"}},
      {52, "50", "1", {"41", "42", "43", "44", "45", "46", "47", "48", "49", "50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " / " << c.deviation << " base " << c.baseSize);
    MeasurementTable = TMeasurementFile{};
    BaseSize = c.baseSize;
    plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
    // Base sizes 34, 38 and 52 fall in columns 0, 2 and 9, so the cases step only upwards, both
    // ways and only downwards.
    setCell((c.baseSize - 34) / 2, 0, c.base);
    setCell((c.baseSize - 34) / 2, 5, c.base);  // an unnamed row is processed too
    messages->queueAnswer(plat::Answer::Yes);
    const MeasureDeviationOutcome out = ApplyDeviationToAllSizes(itemOf(c.deviation));
    ASSERT_EQ(out.kind, MeasureDeviationOutcome::Applied);
    EXPECT_TRUE(out.written);
    for (int j = 0; j < 10; ++j) {
      EXPECT_EQ(cell(j, 0), QString::fromUtf8(c.expected[j])) << "column " << j;
      EXPECT_EQ(cell(j, 5), QString::fromUtf8(c.expected[j])) << "unnamed, column " << j;
    }
    EXPECT_EQ(plat::getField(BaseSizeValues[0]), QString::fromUtf8(c.base));
    EXPECT_EQ(out.rows.size(), 1u) << "the unnamed row stays out of the list";
  }
  EXPECT_EQ(MeasureFileModified, 1);
  // The file holds the last case: 50 at size 52 with a deviation of 1 gives 50 - 9 = 41 at size
  // 34. Offset 18000 is where the size columns begin, behind 120 calculations of 120 bytes and 120
  // names of 30.
  const QByteArray bytes = testsupport::readAll(historyFile("robe_per.txt"));
  EXPECT_EQ(textAt(bytes, 18000), "41") << "the file follows the table";
}

TEST_F(MeasureDeviationsTest, NoOrAnInvalidChoiceChangesNothing) {
  BaseSize = 38;
  setCell(2, 0, "88");
  messages->queueAnswer(plat::Answer::No);
  EXPECT_EQ(ApplyDeviationToAllSizes(1).kind, MeasureDeviationOutcome::Declined);
  EXPECT_EQ(MeasureFileModified, 0);
  // The list has items 0 to 20, so 21 is the first one past its end. No answer is queued here, and
  // the outcome is still Invalid rather than Declined.
  for (int item : {-1, 21, 1000}) EXPECT_EQ(ApplyDeviationToAllSizes(item).kind, MeasureDeviationOutcome::Invalid);
  // 35 lies between two columns. Integer division would turn it into column 0, so the size itself
  // has to be checked.
  BaseSize = 35;
  EXPECT_EQ(ApplyDeviationToAllSizes(1).kind, MeasureDeviationOutcome::Invalid);
  EXPECT_TRUE(cell(0, 0).isEmpty());
  EXPECT_EQ(MeasureFileModified, 0);
}

// After the columns are filled, a box warns when the size 34 values of rows 1 and 2 look
// implausible. In the first run these are 2,5 - 2 = 0,5 and 3 - 2 = 1, and the box appears. In the
// second, row 2 gives 40 - 2 = 38, and no box appears although row 1 stands at -2.
TEST_F(MeasureDeviationsTest, ThePlausibilityCheckReadsRowsOneAndTwoOfSize34) {
  BaseSize = 38;
  for (int r = 0; r < 3; ++r) plat::putField(MeasurementTable.MeasureName[r], QStringLiteral("M%1").arg(r));
  setCell(2, 0, "88");
  setCell(2, 1, "2,5");
  setCell(2, 2, "3");
  messages->queueAnswer(plat::Answer::Yes);
  ApplyDeviationToAllSizes(itemOf("1"));  // rows 1 and 2 at 34: 0,5 and 1
  // The first message is the question that was answered Yes, so the last one is the warning.
  ASSERT_EQ(messages->shown().size(), 2u);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message from Vardelis"));
  EXPECT_TRUE(messages->shown().back().text.startsWith(QStringLiteral("Il semblerait")));

  // Clearing the log makes the count of 1 below mean the question alone.
  messages->clear();
  setCell(2, 1, "x");  // unreadable: 0 at 38, -2 at 34
  setCell(2, 2, "40");
  messages->queueAnswer(plat::Answer::Yes);
  ApplyDeviationToAllSizes(itemOf("1"));
  EXPECT_EQ(messages->shown().size(), 1u) << "row 2 reads 38 at size 34: no box";
}

// Here the distance to the base does not count, only the side. Size 34 lies three columns below 40
// but gets 90 - 2 = 88, and size 52 lies six above but gets 90 + 0,5 = 90,5.
TEST_F(MeasureDeviationsTest, OneSizeTakesTheDeviationOnce) {
  BaseSize = 40;
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
  setCell(3, 0, "90");
  MeasureDeviationOutcome out = ApplyDeviationToOneSize(0, itemOf("2"));
  ASSERT_EQ(out.kind, MeasureDeviationOutcome::Applied);
  EXPECT_EQ(cell(0, 0), QStringLiteral("88")) << "base - 2, not - 6";
  out = ApplyDeviationToOneSize(9, itemOf("0,5"));
  EXPECT_EQ(cell(9, 0), QStringLiteral("90,5"));
  EXPECT_EQ(plat::getField(BaseSizeValues[0]), QStringLiteral("90"));

  MeasureFileModified = 0;
  // Column 3 is size 40, the base itself, and cannot be its own target. MeasureFileModified is
  // raised all the same, so the flag does not prove that a cell changed.
  out = ApplyDeviationToOneSize(3, itemOf("2"));
  EXPECT_EQ(out.kind, MeasureDeviationOutcome::Refused);
  EXPECT_EQ(MeasureFileModified, 1) << "set even when refused";
  EXPECT_EQ(cell(3, 0), QStringLiteral("90"));

  // Targets run from 0 to 9 and deviations from 0 to 20; each pair breaks one of these limits.
  for (auto [target, deviation] : {std::pair{-1, 1}, {10, 1}, {0, -1}, {0, 21}})
    EXPECT_EQ(ApplyDeviationToOneSize(target, deviation).kind, MeasureDeviationOutcome::Invalid);
  EXPECT_EQ(cell(0, 0), QStringLiteral("88"));
}

TEST_F(MeasureDeviationsTest, PerSizeDeviationFollowsTheFamily) {
  MeasureFileType = 2;
  EXPECT_FALSE(PerSizeDeviationAllowed(false, false, false));
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown().back().text,
            QStringLiteral("La modification des écarts de taille n'est disponible\nque pour les fichiers de mesure "
                           "type Femme Homme et Vide !"));
  // With the same family 2, a true third argument lifts the refusal, and no second box is shown.
  EXPECT_TRUE(PerSizeDeviationAllowed(false, false, true));
  for (int type : {1, 3, 5}) {
    MeasureFileType = type;
    EXPECT_TRUE(PerSizeDeviationAllowed(false, false, false));
  }
  EXPECT_EQ(messages->shown().size(), 1u);
}

TEST_F(MeasureDeviationsTest, LineLengthsBecomeBaseMeasuresByTheirOwnEntry) {
  BaseSize = 40;
  const PlanRef plan{1, 2};
  const char* names[] = {"A", "B", "C"};
  for (int r = 0; r < 3; ++r) plat::putField(MeasurementTable.MeasureName[r], QString::fromUtf8(names[r]));
  plat::putField(MeasurementTable.MeasureName[3], QStringLiteral("a"));  // case counts
  CutPlanPointCount = 4;
  for (int line = 1; line <= 3; ++line) {
    plat::putField(PlanLineNames[1][2][line], QString::fromUtf8(names[line - 1]));
    CutPlanLineLength[1][2][line] = 10.0f * line + 0.125f;
  }
  messages->queueAnswer(plat::Answer::Yes);
  const MeasureDeviationOutcome out = StoreBaseMeasuresInTable(plan);
  ASSERT_EQ(out.kind, MeasureDeviationOutcome::Applied);
  EXPECT_EQ(cell(3, 0), QStringLiteral("10,12"));
  EXPECT_EQ(cell(3, 1), QStringLiteral("20,12"));
  EXPECT_EQ(cell(3, 2), QStringLiteral("30,12"));
  EXPECT_TRUE(cell(3, 3).isEmpty());
  EXPECT_EQ(plat::getField(BaseSizeValues[1]), QStringLiteral("20,12"));
  // The transfer has already written the file, so no change is left pending for a later
  // write-back.
  EXPECT_EQ(MeasureTableChanged, 0);
  // The offset is built from the start of the sizes, 3 columns of 120 * 30 bytes and one row of 30
  // bytes: row 1 at size 40.
  EXPECT_EQ(textAt(testsupport::readAll(historyFile("robe_per.txt")), 18000 + 3 * 3600 + 30), "20,12");
}

TEST_F(MeasureDeviationsTest, TheTransferWalksOnlyThePiecesLines) {
  BaseSize = 40;
  const PlanRef plan{0, 0};
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Loin"));
  CutPlanPointCount = 120;
  plat::putField(PlanLineNames[0][0][119], QStringLiteral("Loin"));
  CutPlanLineLength[0][0][119] = 5.0f;
  messages->queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(StoreBaseMeasuresInTable(plan).kind, MeasureDeviationOutcome::Applied);
  EXPECT_EQ(cell(3, 0), QStringLiteral("5")) << "line 119 is the last line";

  CutPlanPointCount = 500;  // a damaged count stays inside the entries
  messages->queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(StoreBaseMeasuresInTable(plan).kind, MeasureDeviationOutcome::Applied);
}

// A table without a name takes the name it last took from the save dialog,
// without showing the dialog; with none, nothing is written and the user is
// told, in English in every language.
TEST_F(MeasureDeviationsTest, WritingATableWithoutANameTakesTheNameLastChosenInTheSaveDialog) {
  BaseSize = 40;
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("A"));
  plat::putField(PlanLineNames[0][0][1], QStringLiteral("A"));
  CutPlanPointCount = 2;
  CutPlanLineLength[0][0][1] = 7.0f;
  enum Command { Transfer, WriteBack };
  // Each command runs once without a remembered name and once with one, since they report a
  // missing name differently: the transfer with Declined, the write-back with NoName.
  const struct {
    Command command;
    const char* lastChosen;  // "": no name chosen in the dialog yet
  } cases[] = {{Transfer, ""}, {Transfer, "neuf_per.txt"}, {WriteBack, ""}, {WriteBack, "tailles_fem.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.command == Transfer ? "transfer " : "write-back ") << c.lastChosen);
    const QString last = *c.lastChosen ? historyFile(QString::fromUtf8(c.lastChosen)) : QString();
    // The remembered path is a global. Without this, "neuf_per.txt" from the second case would
    // still be there in the third, which expects no name.
    LastChosenMeasureSavePath.clear();
    if (!last.isEmpty()) {
      ASSERT_TRUE(AdoptChosenMeasureFileName(last));
    }
    setTableName(QString());  // as a new project leaves it
    // Marks the table as having changes to write. The write-back may clear this only after the
    // file is written, or the changes would no longer count as pending.
    MeasureTableChanged = 1;
    messages->clear();
    // Earlier cases have already left files in the folder, so the check compares listings instead
    // of expecting an empty folder.
    const QStringList filesBefore = plat::listFiles(history());
    if (c.command == Transfer) {
      messages->queueAnswer(plat::Answer::No);   // "no file open": go on
      messages->queueAnswer(plat::Answer::Yes);  // store the lengths
      const MeasureDeviationOutcome out = StoreBaseMeasuresInTable(PlanRef{0, 0});
      EXPECT_EQ(out.kind, last.isEmpty() ? MeasureDeviationOutcome::Declined : MeasureDeviationOutcome::Applied);
    } else {
      messages->queueAnswer(plat::Answer::Yes);  // save the changes
      const MeasureWriteBackOutcome out = WriteBackMeasurementTable();
      EXPECT_EQ(out.kind, last.isEmpty() ? MeasureWriteBackOutcome::NoName : MeasureWriteBackOutcome::Written);
      EXPECT_EQ(MeasureTableChanged, last.isEmpty() ? 1 : 0) << "pending until written";
    }
    EXPECT_TRUE(messages->fileRequests().empty()) << "no dialog";
    EXPECT_EQ(tableName(), last);
    if (last.isEmpty()) {
      ASSERT_FALSE(messages->shown().empty());
      EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message from Vardelis"));
      EXPECT_EQ(messages->shown().back().text, QStringLiteral("No measurement file open !"));
      EXPECT_EQ(plat::listFiles(history()), filesBefore) << "nothing written";
    } else {
      const QByteArray file = testsupport::readAll(last);
      EXPECT_EQ(textAt(file, 14400), "A");
      EXPECT_EQ(textAt(file, 18000 + 3 * 3600), "7");
    }
  }
}

TEST_F(MeasureDeviationsTest, YesToTheNoFileQuestionEndsTheTransfer) {
  BaseSize = 40;
  setTableName(QString());
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("A"));
  plat::putField(PlanLineNames[0][0][1], QStringLiteral("A"));
  CutPlanPointCount = 2;
  CutPlanLineLength[0][0][1] = 7.0f;
  // Yes stops here, while No to the same question lets the transfer go on. The names match on both
  // sides, so the empty cell below comes from the answer alone.
  messages->queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(StoreBaseMeasuresInTable(PlanRef{0, 0}).kind, MeasureDeviationOutcome::Declined);
  EXPECT_TRUE(cell(3, 0).isEmpty());
  EXPECT_EQ(messages->shown().size(), 1u) << "the question alone";
}

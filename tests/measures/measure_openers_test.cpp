/*
 * Checks the functions that open, reload, select and write back the measurement table, called
 * directly without a window. A test puts table files on disk, sets the shared globals (working
 * table, its file name, the project's table path, the modified and loaded flags), queues answers
 * to the questions it expects, then compares the returned outcome, the globals and the files. A
 * question with no queued answer counts as No. Files are written before rows are added, because
 * the writing helper borrows the working table for a moment.
 */
#include <QFileInfo>

#include "measures/measure_file.h"
#include "measures/measure_openers.h"
#include "measures/measure_rows.h"
#include "measures_fixture.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

// Writes a table file of Historique holding one named row.
void writeTable(const QString& name, const char* rowName) {
  // The save takes its data from the working table and its name globals, so both are borrowed here
  // and put back afterwards. No other global is restored.
  const TMeasurementFile saved = MeasurementTable;
  const QByteArray savedName(MeasurementFileName, sizeof MeasurementFileName);
  MeasurementTable = TMeasurementFile{};
  plat::putField(MeasurementTable.MeasureName[0], rowName);
  // The size index comes first and the row second: this is row 0 at the first size.
  plat::putField(MeasurementTable.SizeValue[0][0], "50");
  plat::putField(MeasurementFileName, name);
  // ASSERT_TRUE returns on failure, so this helper has to return void.
  ASSERT_TRUE(SaveMeasurementFile());
  MeasurementTable = saved;
  std::memcpy(MeasurementFileName, savedName.constData(), sizeof MeasurementFileName);
}

class MeasureOpenersTest : public MeasuresTest {
 protected:
  // These globals are changed by the tests below. A project name left set would make the next
  // test's opening ask its question, and a declined write-back leaves SizeTableChanged at 1.
  void TearDown() override {
    ProjectFileName.clear();
    ProjectModified = 0;
    MeasureTableAttached = 1;
    SizeTableChanged = 0;
    MeasuresTest::TearDown();
  }
};

}  // namespace

TEST_F(MeasureOpenersTest, OpeningFromTheListSavesFirstAndOffersTheTableToTheProject) {
  writeTable("a_per.txt", "Ancienne");
  writeTable("jupe_fem_per.txt", "Jupe");
  setTableName("a_per.txt");
  // The added row makes the table modified, which is what forces the save before the opening. The
  // name set above loads nothing, so the row lands in slot 0.
  ASSERT_EQ(AddMeasureRow(row("", "Pas encore enregistrée")).kind, MeasureEditOutcome::Done);
  ProjectFileName = QStringLiteral("/p/projet.kvr");
  // One Yes is enough: saving under a known name asks nothing, so the answer reaches the offer to
  // the project.
  messages->queueAnswer(plat::Answer::Yes);

  const MeasureOpenOutcome out = OpenMeasurementFileFromList("jupe_fem_per.txt", {QString(), 5});
  ASSERT_EQ(out.kind, MeasureOpenOutcome::Opened);
  // Row names start at byte 14400 and take 30 bytes a row. The text is compared in code page 1252,
  // where the accented letter is a single byte.
  EXPECT_EQ(textAt(testsupport::readAll(historyFile("a_per.txt")), 14400), plat::toCp1252("Pas encore enregistrée"))
      << "the modified table was saved first";
  EXPECT_EQ(MeasureFileModified, 0);
  EXPECT_EQ(MeasureTableAttached, 1);
  EXPECT_EQ(ProjectModified, 1);
  // The name holds both _fem and _per, and _per is the later one.
  EXPECT_EQ(MeasureFileType, 5) << "last match wins";
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_EQ(tableName(), QStringLiteral("jupe_fem_per.txt"));
  EXPECT_EQ(plat::getField(ProjectMeasureTablePath), QStringLiteral("jupe_fem_per.txt"));
  EXPECT_EQ(out.names, QStringList{"Jupe"});
  EXPECT_EQ(out.infoText, QStringLiteral("Fichier de mesure : jupe_fem_per.txt"));
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("File : jupe_fem_per.txt"));
  EXPECT_EQ(plat::getField(BaseSizeValues[0]), QStringLiteral("50"));

  // Without a project no question; the table is not attached.
  ProjectFileName.clear();
  // Drops the messages of the first opening, so that the empty check below concerns the second one
  // alone.
  messages->clear();
  EXPECT_EQ(OpenMeasurementFileFromList("a_per.txt", {}).kind, MeasureOpenOutcome::Opened);
  EXPECT_TRUE(messages->shown().empty());
  EXPECT_EQ(MeasureTableAttached, 0);
}

TEST_F(MeasureOpenersTest, OpenersStopWhenThePendingSaveIsCancelledOrTheFileUnreadable) {
  writeTable("jupe_fem.txt", "Jupe");
  ASSERT_EQ(AddMeasureRow(row("", "Sans fichier")).kind, MeasureEditOutcome::Done);
  // A copy of the whole record, so that memcmp shows that a refused opening touched no byte of it.
  const TMeasurementFile unsaved = MeasurementTable;
  // No name yet: the save dialog opens and is cancelled.
  EXPECT_EQ(OpenMeasurementFileFromList("jupe_fem.txt", {}).kind, MeasureOpenOutcome::NotSaved);
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(tableName(), QString());
  EXPECT_EQ(std::memcmp(&MeasurementTable, &unsaved, sizeof unsaved), 0);
  EXPECT_EQ(messages->fileRequests().size(), 1u);

  // Without this the next opening would stop at the save again and never reach the unreadable
  // file.
  MeasureFileModified = 0;
  // A folder under the table's name exists but cannot be read as a file, which separates
  // Unreadable from a missing file.
  plat::makeFolder(historyFile("dossier_per.txt"));
  setTableName("jupe_fem.txt");
  EXPECT_EQ(OpenMeasurementFileFromList("dossier_per.txt", {}).kind, MeasureOpenOutcome::Unreadable);
  EXPECT_EQ(tableName(), QStringLiteral("jupe_fem.txt"));
  EXPECT_EQ(std::memcmp(&MeasurementTable, &unsaved, sizeof unsaved), 0);
}

TEST_F(MeasureOpenersTest, ReloadAsksBeforeDroppingUnsavedRows) {
  writeTable("robe_per.txt", "Du fichier");
  setTableName("robe_per.txt");
  ASSERT_EQ(AddMeasureRow(row("", "Non enregistrée")).kind, MeasureEditOutcome::Done);

  EXPECT_EQ(ReloadMeasurementFile().kind, MeasureOpenOutcome::Nothing);  // answered No
  EXPECT_EQ(messages->shown().back().text,
            QStringLiteral("Les modifications non enregistrées du tableau de mesure seront perdues. Recharger le fichier ?"));
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(MeasurementListRows().size(), 1u);

  messages->queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(ReloadMeasurementFile().kind, MeasureOpenOutcome::Opened);
  EXPECT_EQ(MeasureFileModified, 0);
  const auto rows = MeasurementListRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], QStringLiteral("Du fichier"));

  // A name under 8 characters reloads "mesure.txt", which is not created.
  setTableName("r.txt");
  // The flag is 0 after the reload above, so no question comes. The missing file counts as Opened
  // with an empty table.
  EXPECT_EQ(ReloadMeasurementFile().kind, MeasureOpenOutcome::Opened);
  EXPECT_EQ(tableName(), QStringLiteral("mesure.txt"));
  EXPECT_TRUE(MeasurementListRows().empty());
  EXPECT_FALSE(QFileInfo::exists(historyFile("mesure.txt")));
}

TEST_F(MeasureOpenersTest, ProjectTableMissingOrPresent) {
  plat::putField(ProjectMeasureTablePath, "efface_per.txt");
  setTableName("autre_per.txt");
  for (int language : {0, 1}) {
    LanguageIndex = language;
    // The failed load empties the table name, so it is set again for the second language.
    setTableName("autre_per.txt");
    const MeasureOpenOutcome out = LoadProjectMeasurementTable({});
    EXPECT_EQ(out.kind, MeasureOpenOutcome::NotFound);
    EXPECT_EQ(out.labelText, QStringLiteral("efface_per.txt")) << "the labels name the missing file";
    EXPECT_EQ(out.infoText, QStringLiteral("File measurement not found!")) << "Label125 says it is missing";
    EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message from Vardelis"));
    EXPECT_EQ(messages->shown().back().text, QStringLiteral("File measurement not found!"));
    EXPECT_EQ(tableName(), QString());
    // The project keeps its reference although the file is missing; only the working name is
    // emptied.
    EXPECT_EQ(plat::getField(ProjectMeasureTablePath), QStringLiteral("efface_per.txt"));
  }
  EXPECT_FALSE(QFileInfo::exists(historyFile("efface_per.txt")));

  writeTable("robe_per.txt", "Tour");
  // Just the last part of the stored path counts: the file is found in the test's own Historique.
  plat::putField(ProjectMeasureTablePath, "C:\\Users\\u\\Documents\\Vardelis\\Historique\\robe_per.txt");
  const MeasureOpenOutcome out = LoadProjectMeasurementTable({});
  ASSERT_EQ(out.kind, MeasureOpenOutcome::Opened);
  EXPECT_EQ(out.labelText, QStringLiteral("robe_per.txt"));
  EXPECT_EQ(out.names, QStringList{"Tour"});
}

TEST_F(MeasureOpenersTest, SelectingTheProjectTable) {
  // A table already loaded stops the selection before the project's path is looked at.
  MeasureFileLoaded = 1;
  EXPECT_EQ(SelectProjectMeasurementTable({}).open.kind, MeasureOpenOutcome::Nothing);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message de Talven"));

  MeasureFileLoaded = 0;
  const MeasureSelectOutcome none = SelectProjectMeasurementTable({});
  EXPECT_TRUE(none.noProjectTable);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message de Vardelis"));

  plat::putField(ProjectMeasureTablePath, "absent_per.txt");  // no existence check: an empty table
  // A leftover row in memory shows that the opening empties the table even when there is no file
  // to read.
  StoreMeasureRow(MeasurementTable, 0, row("", "Ancienne"));
  const MeasureSelectOutcome loaded = SelectProjectMeasurementTable({});
  EXPECT_EQ(loaded.open.kind, MeasureOpenOutcome::Opened);
  EXPECT_TRUE(NamedMeasureRowsOf(MeasurementTable).empty());
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_FALSE(QFileInfo::exists(historyFile("absent_per.txt")));
}

TEST_F(MeasureOpenersTest, WritingBackTheTableChangedBySizes) {
  // Slot 5 is filled while 0 to 4 stay empty. Unpacked, the name lands at 14400 + 5 * 30 = 14550;
  // packing would move it to 14400.
  StoreMeasureRow(MeasurementTable, 5, row("", "Rangée cinq", "41"));
  MeasureTableChanged = 1;
  setTableName(historyFile("tailles_fem.txt"));
  EXPECT_EQ(WriteBackMeasurementTable().kind, MeasureWriteBackOutcome::Declined);  // No
  // Declining still sets SizeTableChanged, and MeasureTableChanged stays 1, so the second call can
  // ask again.
  EXPECT_EQ(SizeTableChanged, 1);
  EXPECT_EQ(MeasureTableChanged, 1);
  EXPECT_FALSE(QFileInfo::exists(historyFile("tailles_fem.txt")));

  messages->queueAnswer(plat::Answer::Yes);
  const MeasureWriteBackOutcome out = WriteBackMeasurementTable();
  ASSERT_EQ(out.kind, MeasureWriteBackOutcome::Written);
  EXPECT_EQ(textAt(testsupport::readAll(historyFile("tailles_fem.txt")), 14400 + 5 * 30), plat::toCp1252("Rangée cinq"))
      << "written as it is, not packed";
  EXPECT_EQ(MeasureTableChanged, 0);
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_EQ(out.names, QStringList{"Rangée cinq"});
}

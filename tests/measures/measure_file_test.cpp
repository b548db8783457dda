/*
 * Tests the life of a measurement table: rows added, changed and deleted in memory, the fixed-size
 * file written and read back, and the rules for file names, listing and deletion. MeasurementTable
 * is the working copy and tableName() says where it goes. SaveWorkingMeasurementTable packs the
 * rows, takes the memo and opens the save dialog only when there is no name yet. The byte offsets
 * used below follow one layout: calculations at 0 (120 bytes a row), names at 14400 (30 a row),
 * ten size columns of 3600 bytes from 18000, and the memo at 54000.
 */
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "editing/length_entries.h"
#include "measures/measure_file.h"
#include "measures/measure_rows.h"
#include "measures/measure_save.h"
#include "measures_fixture.h"

using namespace talven;

namespace {

// Every field of `t` ends inside its width and holds nothing behind its end.
void expectFieldsBounded(const TMeasurementFile& t) {
  auto check = [](const char* field, std::size_t width, const char* what, int row) {
    // strnlen stops at the width, so a field without a terminator gives n equal to the width and
    // fails the next line instead of being read past its end. A failed ASSERT leaves only this
    // lambda, so the remaining fields are still checked.
    const std::size_t n = strnlen(field, width);
    ASSERT_LT(n, width) << what << " row " << row;
    for (std::size_t i = n; i < width; ++i) ASSERT_EQ(field[i], '\0') << what << " row " << row;
  };
  for (int r = 0; r < MeasureRows; ++r) {
    check(t.BaseCalculation[r], 120, "calculation", r);
    check(t.MeasureName[r], 30, "name", r);
    for (int k = 0; k < MeasureSizes; ++k) check(t.SizeValue[k][r], 30, "value", r);
  }
  check(t.ComplementaryCalculation, 1200, "memo", 0);
}

}  // namespace

TEST_F(MeasuresTest, EmptyNewTableSavedAsRobeIsAWholeEmptyFile) {
  // The chosen name has no extension. Type 5 adds "_per", and the file becomes robe_per.txt.
  messages->queueFile(historyFile("robe"));
  MeasureFileModified = 1;
  const MeasureSaveOutcome out = SaveWorkingMeasurementTable(QString(), 5);
  ASSERT_EQ(out.kind, MeasureSaveOutcome::Saved);
  const QByteArray bytes = testsupport::readAll(historyFile("robe_per.txt"));
  ASSERT_EQ(bytes.size(), 55200);
  // These are the first bytes of the calculations, the names, the first and last size columns and
  // the memo, so a failure here names the area before the whole file is compared.
  for (int offset : {0, 14400, 18000, 50400, 54000}) EXPECT_EQ(bytes.at(offset), '\0') << offset;
  EXPECT_EQ(bytes, QByteArray(55200, '\0'));
  EXPECT_EQ(tableName(), historyFile("robe_per.txt"));
  EXPECT_EQ(plat::getField(ProjectMeasureTablePath), historyFile("robe_per.txt"));
  EXPECT_EQ(out.fileLabel, QStringLiteral("robe_per.txt"));
  EXPECT_EQ(out.fileList, QStringList{QStringLiteral("robe_per.txt")});
  EXPECT_EQ(MeasureFileModified, 1) << "the save leaves the flag to its callers";
  ASSERT_EQ(messages->fileRequests().size(), 1u);
  EXPECT_EQ(messages->fileRequests()[0].folder, history() + "/");
  EXPECT_TRUE(messages->shown().empty());

  // A second save writes to the same file without a dialog.
  EXPECT_EQ(SaveWorkingMeasurementTable(QStringLiteral("x"), 5).kind, MeasureSaveOutcome::Saved);
  EXPECT_EQ(messages->fileRequests().size(), 1u);
  EXPECT_EQ(textAt(testsupport::readAll(historyFile("robe_per.txt")), 54000), QByteArray("x"));
}

TEST_F(MeasuresTest, OneRowWithMemoIsWrittenFieldByFieldAndReadBack) {
  const MeasureRowTextArray texts = row("a", "Tour de taille", "64,0", "99,5");
  ASSERT_EQ(AddMeasureRow(texts).kind, MeasureEditOutcome::Done);
  // Stale bytes behind a terminator never reach the file.
  std::memcpy(MeasurementTable.SizeValue[3][0], "12\0garbage", 10);
  // The memo is still empty, so these bytes lie behind its terminator. Writing the struct as it
  // stands in memory would put them in the file at 54010.
  std::memcpy(MeasurementTable.ComplementaryCalculation + 10, "junk", 4);
  messages->queueFile(historyFile("robe.txt"));
  ASSERT_EQ(SaveWorkingMeasurementTable(QStringLiteral("abc"), 5).kind, MeasureSaveOutcome::Saved);

  QByteArray expected(55200, '\0');
  // Copies the text without its terminator; the zeros already in the buffer supply it.
  auto put = [&](int offset, const char* text) { std::memcpy(expected.data() + offset, text, std::strlen(text)); };
  put(0, "a");
  put(14400, "Tour de taille");
  put(18000, "64,0");
  // Columns 0 and 9 are the two sizes given to row(), and the ones between them hold "0". Column 3
  // is the exception, since it was overwritten with "12" above.
  for (int k = 1; k < 9; ++k) put(18000 + 3600 * k, k == 3 ? "12" : "0");
  put(50400, "99,5");
  put(54000, "abc");
  EXPECT_EQ(testsupport::readAll(historyFile("robe_per.txt")), expected);

  // After a restart the row shows the same twelve texts.
  const QString saved = tableName();
  // Stands in for the restart. The name is kept aside beforehand and set again by hand, because
  // the load needs it to find the file.
  resetState();
  setTableName(saved);
  ASSERT_TRUE(LoadMeasurementFile());
  const auto rows = MeasurementListRows();
  ASSERT_EQ(rows.size(), 1u);
  MeasureRowTextArray back = texts;
  // Index 5 is size column 3, behind the calculation, the name and three sizes.
  back[5] = QStringLiteral("12");
  EXPECT_EQ(rows[0], back);
  EXPECT_EQ(MeasureTableMemo(), QStringLiteral("abc"));
}

TEST_F(MeasuresTest, LongTextsKeepWidthLessOneCharacters) {
  MeasureRowTextArray texts = row("", "");
  // Each text is longer than its field allows. A field keeps its width less one byte for the
  // terminator: 119 of 130 characters for the calculation, 29 of 30 for the name, 29 of 42 for a
  // size and 1199 of 1300 for the memo.
  texts[0] = QString(130, QLatin1Char('c'));
  texts[1] = QString(30, QLatin1Char('n'));
  for (int k = 2; k < 12; ++k) texts[k] = QStringLiteral("1,") + QString(40, QLatin1Char('5'));
  StoreMeasureRow(MeasurementTable, 0, texts);
  plat::putField(MeasurementTable.ComplementaryCalculation, QString(1300, QLatin1Char('m')));
  setTableName("long_per.txt");
  ASSERT_TRUE(SaveMeasurementFile());
  // Emptied so that the texts checked below can come only from the file.
  MeasurementTable = TMeasurementFile{};
  ASSERT_TRUE(LoadMeasurementFile());
  const MeasureRowTextArray back = MeasureRowTextsOf(MeasurementTable, 0);
  EXPECT_EQ(back[0].size(), 119);
  EXPECT_EQ(back[1], QString(29, QLatin1Char('n')));
  // The size 52 column is the last one before the memo, so a text without its terminator would run
  // on into the memo there.
  EXPECT_EQ(back[11].size(), 29) << "size 52 survives like the others";
  EXPECT_EQ(MeasureTableMemo().size(), 1199);
}

TEST_F(MeasuresTest, DeletingTheFirstOfThreeRowsPacksTheFile) {
  for (const char* name : {"un", "deux", "trois"}) ASSERT_EQ(AddMeasureRow(row("", name)).kind, MeasureEditOutcome::Done);
  EXPECT_EQ(EditedMeasureRow, -1);
  messages->queueAnswer(plat::Answer::Yes);
  ASSERT_EQ(DeleteMeasureRow(0), MeasureRowDeletion::Deleted);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral(" Message of TALVEN "));
  EXPECT_EQ(messages->shown().back().text, QStringLiteral("Etes vous sure de vouloir supprimer cette mesure ?"));
  EXPECT_EQ(EditedMeasureRow, -1);
  EXPECT_EQ(ChangeMeasureRow(row("", "autre")).kind, MeasureEditOutcome::NotEditing)
      << "\"Modifier\" refuses until a row is double-clicked";

  setTableName("trois_per.txt");
  ASSERT_EQ(SaveWorkingMeasurementTable(QString(), 5).kind, MeasureSaveOutcome::Saved);
  const QByteArray bytes = testsupport::readAll(historyFile("trois_per.txt"));
  // "deux" and "trois" each move up one row, to 14400 and 14430. The third name must be empty, or
  // the old copy of "trois" would be listed twice.
  EXPECT_EQ(textAt(bytes, 14400), QByteArray("deux"));
  EXPECT_EQ(textAt(bytes, 14430), QByteArray("trois"));
  EXPECT_EQ(textAt(bytes, 14460), QByteArray());

  // After a double click, "Modifier" changes the row shown there.
  ASSERT_TRUE(LoadMeasureRowIntoEditor(1));
  // The double click makes row 1 the row that a change applies to.
  EXPECT_EQ(SelectedMeasureRow[1], QStringLiteral("trois"));
  const MeasureEditOutcome changed = ChangeMeasureRow(row("c", "quatre", "40"));
  ASSERT_EQ(changed.kind, MeasureEditOutcome::Done);
  EXPECT_EQ(changed.editor, EditorTextsAfterEdit());
  // A change ends the editing of that row, so the next one needs its own double click and cannot
  // hit a row that has moved since.
  EXPECT_EQ(EditedMeasureRow, -1);
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[1]), QStringLiteral("quatre"));
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[0][1]), QStringLiteral("40"));
}

TEST_F(MeasuresTest, DeleteAnsweredNoOrWithoutSelectionKeepsTheRows) {
  ASSERT_EQ(AddMeasureRow(row("", "un")).kind, MeasureEditOutcome::Done);
  MeasureFileModified = 0;
  EXPECT_EQ(DeleteMeasureRow(0), MeasureRowDeletion::Kept);  // default answer No
  EXPECT_EQ(MeasureFileModified, 0);
  messages->queueAnswer(plat::Answer::Yes);
  // Yes without a selected row deletes nothing, yet MeasureFileModified goes to 1, unlike after
  // the No above.
  EXPECT_EQ(DeleteMeasureRow(-1), MeasureRowDeletion::Kept);
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(NamedMeasureRowsOf(MeasurementTable).size(), 1u);
}

TEST_F(MeasuresTest, AddAcceptsTheHundredTwentiethRowAndRefusesTheNext) {
  // Fills rows 0 to 118 directly, without the checks of AddMeasureRow, so that row 119 is the only
  // one free.
  for (int r = 0; r < 119; ++r) StoreMeasureRow(MeasurementTable, r, row("", qPrintable(QString("m%1").arg(r))));
  const MeasureEditOutcome added = AddMeasureRow(row("", "Dernière"));
  ASSERT_EQ(added.kind, MeasureEditOutcome::Done);
  EXPECT_EQ(MeasurementRowCount, 120);
  setTableName("plein_per.txt");
  ASSERT_TRUE(SaveMeasurementFile());
  // 17970 is 14400 + 119 * 30, the last name in the table.
  EXPECT_EQ(textAt(testsupport::readAll(historyFile("plein_per.txt")), 17970), plat::toCp1252("Dernière"));

  const MeasureRowTextArray texts = row("x", "Encore une", "12");
  const MeasureEditOutcome refused = AddMeasureRow(texts);
  EXPECT_EQ(refused.kind, MeasureEditOutcome::TableFull);
  EXPECT_EQ(refused.editor, texts) << "the editor keeps its texts";
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].buttons, plat::Buttons::Ok);
  EXPECT_EQ(NamedMeasureRowsOf(MeasurementTable).size(), 120u);
}

TEST_F(MeasuresTest, AddChecksTheSizesThenTheName) {
  MeasureRowTextArray texts = row("calc", "Tour", "36");
  // Index 3 is the second size, since the sizes begin at index 2. That is why the rejected entry
  // is reported as 1.
  texts[3] = QStringLiteral("12a");
  const MeasureEditOutcome rejected = AddMeasureRow(texts);
  EXPECT_EQ(rejected.kind, MeasureEditOutcome::Rejected);
  EXPECT_EQ(rejected.rejectedEntry, 1);
  // Only the offending entry is replaced by "0"; the other texts stay in the editor.
  EXPECT_EQ(rejected.editor[3], QStringLiteral("0"));
  EXPECT_EQ(rejected.editor[1], QStringLiteral("Tour"));
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  EXPECT_EQ(messages->shown()[0].text,
            QStringLiteral("La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des chiffres."));
  EXPECT_TRUE(NamedMeasureRowsOf(MeasurementTable).empty());

  // The sizes are valid here, so the check gets as far as the missing name. This case is reported
  // through infoText.
  const MeasureEditOutcome unnamed = AddMeasureRow(row("calc", "", "12,5"));
  EXPECT_EQ(unnamed.kind, MeasureEditOutcome::NoName);
  EXPECT_EQ(unnamed.infoText, QStringLiteral("Donnez un nom à la mesure."));
  EXPECT_EQ(unnamed.editor, row("calc", "", "12,5"));
  // Neither refused add has touched the flag or the table.
  EXPECT_EQ(MeasureFileModified, 0);
  EXPECT_TRUE(NamedMeasureRowsOf(MeasurementTable).empty());

  // A name alone adds the row whatever MeasureFileModified was; twice gives "..." rows too.
  const MeasureEditOutcome first = AddMeasureRow(row("", "Tour", "12,5"));
  ASSERT_EQ(first.kind, MeasureEditOutcome::Done);
  EXPECT_EQ(MeasureFileModified, 1);
  // The editor is left with "..." as its name after an add. That is not an empty name, so adding
  // again at once is accepted and makes a row called "...".
  EXPECT_EQ(AddMeasureRow(first.editor).kind, MeasureEditOutcome::Done);
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[1]), QStringLiteral("..."));
}

TEST_F(MeasuresTest, LengthEntriesPassWholeNumbersCommasAndEmptyTexts) {
  // Only the plain spelling of a whole number passes: a plus sign, leading zeros or a leading
  // space fail although they could be read as numbers. 123456789 fails because the nearest float
  // is 123456792.
  const struct { const char* text; bool whole; } cases[] = {
      {"12", true}, {"-3", true}, {"0", true}, {"12a", false}, {"+3", false},
      {"007", false}, {" 4", false}, {"12,5", false}, {"", false}, {"abc", false},
      {"123456789", false},  // not exact through a single-precision float
  };
  for (const auto& c : cases) EXPECT_EQ(IsWholeNumberEntry(QString::fromUtf8(c.text)), c.whole) << c.text;

  std::array<QString, 10> entries;
  entries.fill(QStringLiteral("36"));
  entries[2] = QString();
  entries[3] = QStringLiteral("1,x");
  // This check is looser than IsWholeNumberEntry. An empty entry passes, and so does one with a
  // comma, even "1,x"; -1 means that no entry was refused.
  EXPECT_EQ(ValidateLengthEntries(entries), -1);
  entries[9] = QStringLiteral("5.5");
  LanguageIndex = 3;  // no German text: English
  // A decimal point is refused where a comma is accepted. The result is the index of the refused
  // entry, which is set to "0" in the caller's array.
  EXPECT_EQ(ValidateLengthEntries(entries), 9);
  EXPECT_EQ(entries[9], QStringLiteral("0"));
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message from Vardelis"));
  EXPECT_EQ(messages->shown().back().text,
            QStringLiteral("The length contains one or more Alphanumeric characters!Please enter only numbers."));
}

TEST_F(MeasuresTest, HalfWayWriteFailureKeepsTheOldFileAndTheFlag) {
  ASSERT_EQ(AddMeasureRow(row("", "Avant")).kind, MeasureEditOutcome::Done);
  setTableName("robe_per.txt");
  ASSERT_TRUE(SaveMeasurementFile());
  const QByteArray before = testsupport::readAll(historyFile("robe_per.txt"));

  // This row exists only in memory, so the file and the table now differ and a partial write would
  // show.
  ASSERT_EQ(AddMeasureRow(row("", "Après")).kind, MeasureEditOutcome::Done);
  // The hook gets the number of bytes written so far, and false makes the write fail. The first
  // piece, at 0, goes through and the next one fails, which puts the failure in the middle of the
  // file.
  plat::setWriteFaultHook([](const QString&, std::size_t written) { return written == 0; });
  const MeasureSaveOutcome out = SaveWorkingMeasurementTable(QString(), 5);
  // The hook stays in force until it is cleared, so it is removed before anything else writes a
  // file.
  plat::setWriteFaultHook(nullptr);

  EXPECT_EQ(out.kind, MeasureSaveOutcome::Failed);
  EXPECT_EQ(testsupport::readAll(historyFile("robe_per.txt")), before);
  EXPECT_EQ(MeasureFileModified, 1);
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Le fichier de mesure n'a pas pu être enregistré : robe_per.txt"));
  // Hidden files are listed too, because a leftover temporary file could have a hidden name.
  EXPECT_EQ(QDir(history()).entryList(QDir::Files | QDir::Hidden), QStringList{"robe_per.txt"})
      << "no temporary file is left behind";

  LanguageIndex = 4;
  plat::setWriteFaultHook([](const QString&, std::size_t) { return false; });
  EXPECT_FALSE(SaveMeasurementFile());
  plat::setWriteFaultHook(nullptr);
  EXPECT_EQ(messages->shown().back().text, QStringLiteral("The measurement file could not be saved: robe_per.txt"));
}

TEST_F(MeasuresTest, ReaderCopesWithFilesOfAnySize) {
  plat::makeFolder(history());
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  QRandomGenerator random(24);
  auto randomBytes = [&](qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) b[i] = char(random.bounded(256));
    return b;
  };
  // The files hold 0 bytes, 100 bytes, exactly one table and 10 MiB, so the reader has to fill up
  // what is short and ignore what is too long.
  const struct { const char* name; QByteArray bytes; } files[] = {
      {"vide_per.txt", QByteArray()},
      {"cent_per.txt", QByteArray("Longueur dos\0Carrure", 20) + QByteArray(80, 'x')},
      {"alea_per.txt", randomBytes(55200)},
      {"gros_per.txt", randomBytes(10 * 1024 * 1024)},
  };
  for (const auto& f : files) {
    testsupport::writeAll(historyFile(f.name), f.bytes);
    // Filling the table with 'z' leaves no terminator anywhere, so a field the reader forgets to
    // set fails expectFieldsBounded.
    std::memset(&MeasurementTable, 'z', sizeof MeasurementTable);
    setTableName(f.name);
    ASSERT_TRUE(LoadMeasurementFile()) << f.name;
    expectFieldsBounded(MeasurementTable);
    EXPECT_LE(MeasurementListRows().size(), 120u);
    EXPECT_EQ(testsupport::readAll(historyFile(f.name)), f.bytes) << "the reader never writes";
  }
  setTableName("cent_per.txt");
  ASSERT_TRUE(LoadMeasurementFile());
  // The file's 100 bytes all fall into the first calculation field, which is 120 wide. "Carrure"
  // and the x bytes stand behind the first terminator and are dropped, and the names, which begin
  // at 14400, stay empty.
  EXPECT_EQ(plat::getField(MeasurementTable.BaseCalculation[0]), QStringLiteral("Longueur dos"));
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QString());
  EXPECT_TRUE(MeasurementListRows().empty());
}

TEST_F(MeasuresTest, MissingShortAndUnreadableFiles) {
  StoreMeasureRow(MeasurementTable, 0, row("", "Garde"));
  const TMeasurementFile kept = MeasurementTable;

  setTableName("abcd");  // under 5 characters: no file
  EXPECT_FALSE(LoadMeasurementFile());
  // A load that fails must leave the working table as it was, byte for byte.
  EXPECT_EQ(std::memcmp(&MeasurementTable, &kept, sizeof kept), 0);

  plat::makeFolder(historyFile("dossier_per.txt"));  // a folder cannot be read as a table
  setTableName("dossier_per.txt");
  EXPECT_FALSE(LoadMeasurementFile());
  EXPECT_EQ(std::memcmp(&MeasurementTable, &kept, sizeof kept), 0);
  // Two loads have failed but only one box appeared: a name that is too short is passed over
  // silently, an unreadable file is reported.
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Le fichier de mesure n'a pas pu être lu : dossier_per.txt"));

  setTableName("absent_per.txt");  // missing: an empty table, no file made
  // A missing file counts as a successful load and empties the table, so "Garde" is lost here,
  // unlike after the two failures above.
  EXPECT_TRUE(LoadMeasurementFile());
  EXPECT_TRUE(NamedMeasureRowsOf(MeasurementTable).empty());
  EXPECT_FALSE(QFileInfo::exists(historyFile("absent_per.txt")));
}

TEST_F(MeasuresTest, TableNamesResolveInsideHistoriqueUnlessChosenInTheDialog) {
  const QString outside = home->path() + QStringLiteral("/ailleurs/robe_fem.txt");
  // Only the last part of a name is used, whether its separators are slashes or backslashes, and
  // it is placed in the history folder. Names with no usable last part give an empty path.
  const struct { QString name; QString path; } cases[] = {
      {"robe_per.txt", historyFile("robe_per.txt")},
      {"/etc/robe.txt", historyFile("robe.txt")},
      {"C:\\Users\\a\\Historique\\robe.txt", historyFile("robe.txt")},
      {outside, historyFile("robe_fem.txt")},
      {"..", QString()},
      {"a/..", QString()},
      {"dossier/", QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(MeasurementFilePath(c.name), c.path) << c.name.toStdString();
  // Once the path has been chosen in the dialog it is used as it stands; before that, the same
  // text led into the history folder.
  RememberChosenSavePath(outside);
  EXPECT_EQ(MeasurementFilePath(outside), outside);
}

TEST_F(MeasuresTest, NamingRules) {
  // "per" is looked for before the other endings and anywhere in the name: jupe_fem_per.txt is 5,
  // and so is perle_fem.txt because of its first three letters. A name without any ending keeps
  // the current type, as robe.txt keeps 3.
  const struct { const char* name; int current; int type; } types[] = {
      {"jupe_fem_per.txt", 0, 5}, {"robe.txt", 3, 3}, {"robe_fil.txt", 0, 2},
      {"homme_gar.txt", 1, 4}, {"/Historique/a_hom.txt", 0, 3}, {"perle_fem.txt", 0, 5},
  };
  for (const auto& c : types) EXPECT_EQ(MeasureFileTypeFromName(c.name, c.current), c.type) << c.name;

  // The last four characters are cut off whatever they are, then the suffix and ".txt" are added.
  // "/h/robe.ab" thus loses "e.ab" and becomes "/h/rob_per.txt", and "ab" leaves nothing in front
  // of the suffix. A suffix already present is not noticed, so "_per" can appear twice.
  const struct { const char* chosen; int family; const char* named; } suffixes[] = {
      {"/h/robe.txt", 5, "/h/robe_per.txt"},   {"/h/robe_per.txt", 5, "/h/robe_per_per.txt"},
      {"/h/robe.txt", 1, "/h/robe_fem.txt"},   {"/h/robe.txt", 2, "/h/robe_fil.txt"},
      {"/h/robe.txt", 3, "/h/robe_hom.txt"},   {"/h/robe.txt", 4, "/h/robe_gar.txt"},
      {"/h/robe.ab", 5, "/h/rob_per.txt"},    {"ab", 5, "_per.txt"},
  };
  for (const auto& c : suffixes)
    EXPECT_EQ(SuffixedMeasureFileName(c.chosen, c.family), QString(c.named)) << c.chosen << " " << c.family;

  // The length decides: names of 5 and 7 characters fall back to mesure.txt, while abcd.txt with 8
  // is kept.
  EXPECT_EQ(ReloadMeasureFileName("a.txt"), QStringLiteral("mesure.txt"));
  EXPECT_EQ(ReloadMeasureFileName("abc.txt"), QStringLiteral("mesure.txt"));
  EXPECT_EQ(ReloadMeasureFileName("abcd.txt"), QStringLiteral("abcd.txt"));
  EXPECT_EQ(MeasureFilePart("C:\\a\\b/robe.txt"), QStringLiteral("robe.txt"));

  setTableName("abcd");
  // The argument is the least number of characters the table name must have; "abcd" meets 4 but
  // not 5.
  EXPECT_TRUE(HasMeasurementFile(4));
  EXPECT_FALSE(HasMeasurementFile(5));
  setTableName("");
  EXPECT_FALSE(HasMeasurementFile(1));
}

TEST_F(MeasuresTest, SaveDialogAsksAboutExistingFilesAndCancelWritesNothing) {
  plat::makeFolder(history());
  testsupport::writeAll(historyFile("robe_per.txt"), "ancien");
  testsupport::writeAll(historyFile("robe_per_per.txt"), "ancien aussi");
  // robe_per.txt exists: No; robe_per_per.txt exists too: Yes, choose again.
  messages->queueFile(historyFile("robe_per.txt"));
  // The box asks whether to keep the existing file, so No lets the name through and Yes leads back
  // to the dialog. It is asked for the chosen name and again for the name with its suffix.
  messages->queueAnswer(plat::Answer::No);
  messages->queueAnswer(plat::Answer::Yes);
  messages->queueFile(historyFile("jupe"));
  const std::optional<QString> named = ChooseNewMeasurementFileName(5);
  ASSERT_TRUE(named);
  EXPECT_EQ(*named, historyFile("jupe_per.txt"));
  ASSERT_EQ(messages->shown().size(), 2u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Ce fichier éxiste déjà Voulez vous le conserve !"));
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  // The dialog's own overwrite question is off. It could only check the name as chosen, not the
  // one formed from it afterwards.
  EXPECT_FALSE(messages->fileRequests()[0].confirmOverwrite);
  EXPECT_EQ(messages->fileRequests().size(), 2u);

  // Cancel: nothing written, but the table was packed and took the memo.
  StoreMeasureRow(MeasurementTable, 7, row("", "Seule"));
  // ChooseNewMeasurementFileName returned a name without setting it for the table, so this save
  // opens the dialog again. No file is queued for it, which counts as a cancel.
  EXPECT_EQ(SaveWorkingMeasurementTable(QStringLiteral("note"), 5).kind, MeasureSaveOutcome::Cancelled);
  EXPECT_EQ(tableName(), QString());
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Seule"));
  EXPECT_EQ(MeasureTableMemo(), QStringLiteral("note"));
  EXPECT_EQ(QDir(history()).entryList(QDir::Files).size(), 2);
}

// The name a later write-back takes without the dialog is the one the
// dialog last gave: a cancelled dialog gave none.
TEST_F(MeasuresTest, ACancelledSaveDialogLeavesNoNameForTheWriteBack) {
  messages->queueFile(historyFile("robe"));
  ASSERT_EQ(SaveWorkingMeasurementTable(QString(), 5).kind, MeasureSaveOutcome::Saved);
  // Without a current name, the one remembered from the dialog is the only source for the next
  // call.
  setTableName("");
  ASSERT_TRUE(TakeLastChosenMeasureFileName());
  EXPECT_EQ(tableName(), historyFile("robe_per.txt"));

  setTableName("");
  // robe_per.txt is still remembered at this point. If the cancel did not drop it, a later
  // write-back would write over that file without asking.
  messages->queueFile(std::nullopt);
  ASSERT_EQ(SaveWorkingMeasurementTable(QString(), 5).kind, MeasureSaveOutcome::Cancelled);
  EXPECT_FALSE(TakeLastChosenMeasureFileName());
  EXPECT_EQ(tableName(), QString());
}

TEST_F(MeasuresTest, FileListAndDelete) {
  plat::makeFolder(history());
  // Five files more than the list can hold, with padded numbers so that they sort in order.
  for (int i = 0; i < 125; ++i) testsupport::writeAll(historyFile(QString("t%1.txt").arg(i, 3, 10, QLatin1Char('0'))), "x");
  testsupport::writeAll(historyFile("image.bmp"), "x");
  const QStringList names = ListMeasurementFileEntries();
  EXPECT_EQ(names.size(), 120);
  // image.bmp would sort before t000.txt, so this also shows that other extensions are left out.
  EXPECT_EQ(names.first(), QStringLiteral("t000.txt"));
  // Listing files puts their number in the same global that the row lists use, so its value
  // belongs to whichever list was made last.
  EXPECT_EQ(MeasurementRowCount, 120);
  EXPECT_EQ(QDir::currentPath(), QDir(WorkspaceFolder).absolutePath());

  // No: kept. Yes: removed, the list refreshed, the count cleared.
  EXPECT_EQ(DeleteMeasurementFile("t000.txt"), MeasureFileDeletion::Kept);
  EXPECT_TRUE(QFileInfo::exists(historyFile("t000.txt")));
  messages->queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(DeleteMeasurementFile("t000.txt"), MeasureFileDeletion::Deleted);
  EXPECT_FALSE(QFileInfo::exists(historyFile("t000.txt")));
  EXPECT_EQ(plat::getField(HistoryFileList[0]), QStringLiteral("t001.txt"));
  EXPECT_EQ(MeasurementRowCount, 0);

  // Names that are not a bare file of Historique delete nothing.
  testsupport::writeAll(home->file("dehors.txt"), "garde");
  plat::makeFolder(historyFile("dossier.txt"));
  // The cases are a path that climbs out of the folder, the two special names and a folder inside
  // it. All are refused even when the user says Yes.
  for (const char* name : {"../../../dehors.txt", "..", ".", "dossier.txt"}) {
    messages->queueAnswer(plat::Answer::Yes);
    EXPECT_EQ(DeleteMeasurementFile(name), MeasureFileDeletion::Refused) << name;
  }
  EXPECT_TRUE(QFileInfo::exists(home->file("dehors.txt")));
  EXPECT_TRUE(QFileInfo(historyFile("dossier.txt")).isDir());

  // A link is removed, its target stays.
  ASSERT_TRUE(QFile::link(home->file("dehors.txt"), historyFile("lien.txt")));
  messages->queueAnswer(plat::Answer::Yes);
  EXPECT_EQ(DeleteMeasurementFile("lien.txt"), MeasureFileDeletion::Deleted);
  // QFileInfo::exists would follow the link to its target; isSymLink looks at the link itself.
  EXPECT_FALSE(QFileInfo(historyFile("lien.txt")).isSymLink());
  EXPECT_EQ(testsupport::readAll(home->file("dehors.txt")), QByteArray("garde"));

  // English question under the same title; German falls back to English.
  LanguageIndex = 3;
  // No answer is queued, so the default No applies and the file stays.
  EXPECT_EQ(DeleteMeasurementFile("t001.txt"), MeasureFileDeletion::Kept);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral(" Message of TALVEN "));
  EXPECT_EQ(messages->shown().back().text, QStringLiteral("Are you sure you want to delete this measurement file?"));
}

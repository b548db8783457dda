/*
 * Tests how a measurement table is created from a predefined family, how common rows are appended
 * and how a tracing picture is taken in. With a project open, CreateMeasurementTable asks whether
 * to attach the table; without one it runs the project's save first. It then replaces the rows of
 * the working table and goes through the save dialog, which adds the family's suffix to the name.
 * Answers and chosen files come from two queues that must be filled before the call, in the order
 * in which the dialogs appear.
 */
#include <QImage>
#include <cstring>

#include "bust/bust_state.h"
#include "measures/measure_families.h"
#include "measures/measure_rows.h"
#include "measures_fixture.h"
#include "platform/events.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

// Adds a helper for the usual creation and puts back the project, picture and mode globals these
// tests change. MeasureTableAttached returns to 1 while the other flags return to 0.
class MeasureFamiliesTest : public MeasuresTest {
 protected:
  void TearDown() override {
    ProjectFileName.clear();
    ProjectModified = 0;
    MeasureTableAttached = 1;
    ModelTraceActive = 0;
    IsolationMode = 0;
    MarginActive = 0;
    BustPictureName.clear();
    std::memset(BaseSizeValues, 0, sizeof BaseSizeValues);
    std::memset(ArchiveMeasureNames, 0, sizeof ArchiveMeasureNames);
    MeasuresTest::TearDown();
  }

  // Runs "Créer" for `family` in an open project, attaching the table and
  // naming it `name` in the save dialog.
  MeasureCreationOutcome create(int family, const QString& name) {
    // A project with a file name counts as open, which leads to the attach question. With an empty
    // name the project's own save dialog would come first and take the file queued for the table.
    ProjectFileName = QStringLiteral("/p/projet.kvr");
    ProjectModified = 0;  // no project save question
    messages->queueAnswer(plat::Answer::Yes);
    messages->queueFile(historyFile(name));
    return CreateMeasurementTable(family);
  }
};

QString cell(int column, int row) { return plat::getField(MeasurementTable.SizeValue[column][row]); }

}  // namespace

TEST_F(MeasureFamiliesTest, FamilyTablesHoldTwentyNamesWithTheirValues) {
  struct Case {
    int family;
    int row;
    const char* name;
    std::array<const char*, 10> values;
  };
  // The ten values stand for sizes 34 to 52 in order. The girl and boy rows use only the first
  // four columns and hold "0" in the rest. Names need not be unique: rows 17 and 19 of the empty
  // family are both "Courbe d'emmenchure".
  const Case cases[] = {
      {FamilyWoman, 0, "Tour de poitrine", {"80", "84", "88", "92", "96", "100", "104", "110", "116", "122"}},
      {FamilyWoman, 4, "Carrure dos", {"35", "35", "36", "36", "36,5", "37", "37", "37,5", "38", "38"}},
      {FamilyWoman, 11, "Hauteur taille latérale", {"96", "97", "98", "99", "99", "99", "100", "100", "101", "101"}},
      {FamilyWoman, 19, "Autre 1", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {FamilyMan, 0, "Tour de bassin", {"58", "62", "66", "70", "74", "78", "82", "86", "94", "102"}},
      {FamilyMan, 3, "Longueur taille devant", {"35", "35", "36", "36", "36,5", "37", "37", "37,5", "38", "38"}},
      {FamilyMan, 10, "tour de hanches", {"96", "97", "98", "99", "99", "99", "100", "100", "101", "101"}},
      {FamilyMan, 17, "Autre 1", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {FamilyMan, 19, "Autre 2", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {FamilyGirl, 0, "Tour de poitrine", {"80", "84", "88", "92", "0", "0", "0", "0", "0", "0"}},
      {FamilyBoy, 11, "Hauteur taille latérale", {"96", "97", "98", "99", "0", "0", "0", "0", "0", "0"}},
      {FamilyEmpty, 12, "Ligne de taille", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {FamilyEmpty, 17, "Courbe d'emmenchure", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {FamilyEmpty, 19, "Courbe d'emmenchure", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "family " << c.family << " row " << c.row);
    // The texts of a row come as calculation, name and ten sizes, so size column k is at index 2 +
    // k.
    const auto texts = FamilyRowTexts(c.family, c.row);
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0], QStringLiteral("..."));
    EXPECT_EQ((*texts)[1], QString::fromUtf8(c.name));
    for (int k = 0; k < 10; ++k) EXPECT_EQ((*texts)[2 + k], QString::fromUtf8(c.values[k])) << "column " << k;
  }
  // Families run from 1 to 5 and rows from 0 to 19; a row outside that range gives no texts rather
  // than empty ones.
  for (int family = 1; family <= 5; ++family) {
    EXPECT_TRUE(FamilyRowTexts(family, 19));
    EXPECT_FALSE(FamilyRowTexts(family, 20));
    EXPECT_FALSE(FamilyRowTexts(family, -1));
  }
}

TEST_F(MeasureFamiliesTest, ColumnHeadingsFollowTheFamily) {
  const MeasureColumnHeadings girl = FamilyColumnHeadings(FamilyGirl);
  EXPECT_EQ(girl.headings[0], QStringLiteral("10 ans (138)"));
  EXPECT_EQ(girl.headings[3], QStringLiteral("16 ans (162)"));
  // Columns without a heading still have the ordinary width of 50; only the long age headings take
  // 110.
  for (int c = 4; c < 10; ++c) EXPECT_TRUE(girl.headings[c].isEmpty());
  EXPECT_EQ(girl.widths[0], 110);
  EXPECT_EQ(girl.widths[4], 50);
  const MeasureColumnHeadings woman = FamilyColumnHeadings(FamilyWoman);
  EXPECT_EQ(woman.headings[0], QStringLiteral("34"));
  EXPECT_EQ(woman.headings[9], QStringLiteral("52"));
  EXPECT_EQ(woman.widths[9], 50);
}

TEST_F(MeasureFamiliesTest, CreatingAWomanTableSavesItWithTheFamilySuffix) {
  // Thirty old rows are more than the twenty of a family. If creation only wrote over them, rows
  // 20 to 29 would survive and show up in the checks below.
  for (int r = 0; r < 30; ++r) plat::putField(MeasurementTable.MeasureName[r], QStringLiteral("Ancienne %1").arg(r));
  const MeasureCreationOutcome out = create(FamilyWoman, QStringLiteral("robe.txt"));
  ASSERT_EQ(out.kind, MeasureCreationOutcome::Created);
  ASSERT_EQ(out.save.kind, MeasureSaveOutcome::Saved);
  EXPECT_EQ(tableName(), historyFile("robe_fem.txt"));
  EXPECT_EQ(plat::getField(ProjectMeasureTablePath), historyFile("robe_fem.txt"));
  EXPECT_EQ(out.rows.size(), 20u) << "the older rows are gone";
  EXPECT_EQ(out.editor[1], QStringLiteral("Name..."));
  EXPECT_EQ(out.editor[2], QStringLiteral("0"));
  // The flag stays at 1 even after a successful save, so it cannot be read as a sign that the file
  // is out of date.
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(MeasureFileLoaded, 1) << "attached to the project";

  const QByteArray bytes = testsupport::readAll(historyFile("robe_fem.txt"));
  // 14400 bytes of calculations, 3600 of names, ten size columns of 3600 and a memo of 1200 make
  // 55200.
  ASSERT_EQ(bytes.size(), 55200);
  // 32400 is 18000 + 4 * 3600, row 0 at size 42. The next two offsets are one and two columns
  // further on, and 32460 is 60 bytes, or two rows, below the first.
  EXPECT_EQ(textAt(bytes, 32400), "96");
  EXPECT_EQ(textAt(bytes, 36000), "100");
  EXPECT_EQ(textAt(bytes, 39600), "104");
  EXPECT_EQ(textAt(bytes, 32460), "100");
  for (int r = 0; r < 20; ++r) EXPECT_EQ(textAt(bytes, 120 * r), "...");
  EXPECT_EQ(textAt(bytes, 14400 + 30 * 20), "") << "row 20 empty";
}

TEST_F(MeasureFamiliesTest, GirlAndEmptyTablesAsCreated) {
  ASSERT_EQ(create(FamilyGirl, QStringLiteral("fille.txt")).kind, MeasureCreationOutcome::Created);
  EXPECT_EQ(tableName(), historyFile("fille_fil.txt"));
  const char* ages[] = {"80", "84", "88", "92"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(cell(c, 0), QString::fromUtf8(ages[c]));
  for (int c = 4; c < 10; ++c) EXPECT_EQ(cell(c, 0), QStringLiteral("0"));

  // The girl table is still open under its own name, yet creation asks for a new one, so the new
  // table goes to a file of its own.
  ASSERT_EQ(create(FamilyEmpty, QStringLiteral("vide.txt")).kind, MeasureCreationOutcome::Created);
  const QByteArray bytes = testsupport::readAll(historyFile("vide_per.txt"));
  // 14910 and 14970 are 14400 + 17 * 30 and 14400 + 19 * 30, the names of rows 17 and 19. Texts
  // are stored as CP1252, so the expected value is converted as well.
  EXPECT_EQ(textAt(bytes, 14910), plat::toCp1252("Courbe d'emmenchure"));
  EXPECT_EQ(textAt(bytes, 14970), plat::toCp1252("Courbe d'emmenchure"));
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 20; ++r) EXPECT_EQ(cell(c, r), QStringLiteral("0"));
}

TEST_F(MeasureFamiliesTest, TheAttachQuestionDecidesForAnOpenProject) {
  ProjectFileName = QStringLiteral("/p/projet.kvr");
  plat::putField(MeasurementFileName, QStringLiteral("ancien_per.txt"));
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Garde"));
  messages->queueAnswer(plat::Answer::No);
  // The No has to take effect before anything is cleared: the old name, the old row and the flag
  // are all unchanged afterwards.
  EXPECT_EQ(CreateMeasurementTable(FamilyWoman).kind, MeasureCreationOutcome::Declined);
  EXPECT_EQ(tableName(), QStringLiteral("ancien_per.txt"));
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Garde"));
  EXPECT_EQ(MeasureFileModified, 0);

  messages->queueAnswer(plat::Answer::Yes);
  messages->queueFile(std::nullopt);  // the save dialog is cancelled
  const MeasureCreationOutcome out = CreateMeasurementTable(FamilyMan);
  // Cancelling the save dialog does not undo the creation. The table is filled and attached but
  // has lost its old name, so a caller must look at save.kind as well as kind.
  EXPECT_EQ(out.kind, MeasureCreationOutcome::Created);
  EXPECT_EQ(out.save.kind, MeasureSaveOutcome::Cancelled);
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_EQ(MeasureTableAttached, 1);
  EXPECT_TRUE(tableName().isEmpty());
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Tour de bassin"));
}

TEST_F(MeasureFamiliesTest, WithoutAProjectTheProjectIsSavedFirst) {
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Garde"));
  // The project's save-as is cancelled: the project stays to be saved and
  // the table is still built, with no attach question.
  messages->queueFile(std::nullopt);
  // The queued files are taken in order: the cancelled one answers the project's dialog, this one
  // the table's.
  messages->queueFile(historyFile("sans.txt"));
  const MeasureCreationOutcome out = CreateMeasurementTable(FamilyWoman);
  EXPECT_EQ(out.kind, MeasureCreationOutcome::Created);
  ASSERT_EQ(messages->fileRequests().size(), 2u);
  EXPECT_TRUE(messages->fileRequests()[0].filter.contains(QStringLiteral("*.kvr")));
  for (const plat::MessageRequest& m : messages->shown())
    EXPECT_FALSE(m.text.startsWith(QStringLiteral("Voulez vous attribuer"))) << m.text.toStdString();
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Tour de poitrine"));
  EXPECT_EQ(tableName(), historyFile("sans_fem.txt"));
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(MeasureFileModified, 1);

  // A named project whose save question is cancelled stops "Créer".
  ProjectFileName = QStringLiteral("/p/projet.kvr");
  ProjectModified = 1;
  messages->queueAnswer(plat::Answer::Cancel);
  // Cancel leaves by an exception, not by an outcome value, so code after the call does not run.
  // It is thrown before the table is touched, and the woman's first row is still there.
  EXPECT_THROW(CreateMeasurementTable(FamilyMan), plat::SilentAbort);
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Tour de poitrine"));
}

TEST_F(MeasureFamiliesTest, CommonRowsAreAppendedBehindTheRowsInUse) {
  std::array<QString, 10> values;
  for (int c = 0; c < 10; ++c) values[c] = QString::number(c);
  plat::putField(MeasurementTable.MeasureName[3], QStringLiteral("Déjà là"));
  // The named row 3 is first packed to row 0, so the fifteen common rows take rows 1 to 15.
  EXPECT_EQ(AppendCommonMeasureRows(values), 15);
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Déjà là"));
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[1]), QStringLiteral("Longeur dos"));
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[15]), QStringLiteral("Autre.."));
  EXPECT_EQ(plat::getField(MeasurementTable.BaseCalculation[1]),
            QStringLiteral("Auncune précision sur cette mesure"));
  // Every common row receives the same ten values, so column 9 reads "9" in the last row too.
  EXPECT_EQ(cell(9, 15), QStringLiteral("9"));

  // Only what fits in the 120 rows is added.
  MeasurementTable = TMeasurementFile{};
  // With 110 rows in use only rows 110 to 119 are free. The result is the number really added, 10,
  // and the tenth common name ends up in row 119.
  for (int r = 0; r < 110; ++r) plat::putField(MeasurementTable.MeasureName[r], QStringLiteral("R%1").arg(r));
  EXPECT_EQ(AppendCommonMeasureRows(values), 10);
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[119]), QStringLiteral("Ligne de carrure"));
}

TEST_F(MeasureFamiliesTest, TheCommonTableEndsLoadedWithItsBaseCopies) {
  BaseSize = 38;
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Longeur dos"));
  // Column 2 is size 38, the base size set above, so this is the text that must arrive in
  // BaseSizeValues.
  plat::putField(MeasurementTable.SizeValue[2][0], QStringLiteral("41,5"));
  const QStringList names = FinishCommonMeasureTable();
  EXPECT_EQ(names, QStringList{"Longeur dos"});
  EXPECT_EQ(plat::getField(BaseSizeValues[0]), QStringLiteral("41,5"));
  EXPECT_EQ(plat::getField(ArchiveMeasureNames[0]), QStringLiteral("Longeur dos"));
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(messages->shown().back().title, QStringLiteral("Message de Talven"));
}

TEST_F(MeasureFamiliesTest, TracingPicturesAreDecodedByContent) {
  plat::makeFolder(TracingPictureFolder());
  const QString named = TracingPictureFolder() + QStringLiteral("/patron.txt");
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::red);
  // The format is passed explicitly because the name ends in .txt. Reading the picture back works
  // only if the decoder looks at the bytes and not at the extension.
  ASSERT_TRUE(image.save(named, "BMP"));
  const auto read = ReadTracingPicture(named);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), QSize(8, 6));
  EXPECT_TRUE(messages->shown().empty());

  const QString broken = TracingPictureFolder() + QStringLiteral("/casse.jpg");
  // The opposite case: a picture extension on bytes that are no picture gives no image and one
  // message.
  testsupport::writeAll(broken, QByteArray("not a picture at all"));
  EXPECT_FALSE(ReadTracingPicture(broken));
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown().back().text, QStringLiteral("Ce fichier image ne peut pas être lu."));
}

TEST_F(MeasureFamiliesTest, AdoptingATracingPictureOffersATableOnlyWithoutOne) {
  // Both modes are switched on first so that the zeros below prove that adopting a picture ends
  // them.
  IsolationMode = 1;
  MarginActive = 1;
  TracingOutcome out = AdoptTracingPicture(QStringLiteral("/d/plan.jpg"));
  EXPECT_TRUE(out.offerTable);
  EXPECT_EQ(BustPictureName, QStringLiteral("/d/plan.jpg"));
  EXPECT_EQ(ModelTraceActive, 1);
  EXPECT_EQ(IsolationMode, 0);
  EXPECT_EQ(MarginActive, 0);
  // While a table is being offered, the project is not yet marked as modified. That happens once
  // the question is answered, even with No, or at once when a table is already loaded and nothing
  // is offered.
  EXPECT_EQ(ProjectModified, 0);

  messages->queueAnswer(plat::Answer::No);
  EXPECT_FALSE(AskForCommonMeasureTable());
  EXPECT_EQ(ProjectModified, 1);

  ProjectModified = 0;
  MeasureFileLoaded = 1;
  out = AdoptTracingPicture(QStringLiteral("/d/plan.bmp"));
  EXPECT_FALSE(out.offerTable);
  EXPECT_EQ(ProjectModified, 1);
}

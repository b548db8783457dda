/*
 * Checks the parts of the archive export that need no window: judging, refusing and generating
 * names, the JPEG quality choices, the size text, the list of entries to pack, and the search for
 * helper programs. Most tests run a table of inputs against plain functions, with a temporary
 * folder where the disk matters. The tables fix the limits and the order of the checks, which the
 * export page relies on when it turns a typed name into a folder and a file.
 */
#include <QDir>
#include <QFile>

#include "export_fixture.h"
#include "platform/shell.h"

namespace {

using rendal::ArchiveNameCheck;

// The first check that fails decides the result, so the order counts: ".." is reported as too
// short, not as unsafe.
TEST(ExportArchiveNames, ChecksInTheirOrder) {
  QTemporaryDir year;
  // A folder of that name in the year folder is enough for a name to count as in use.
  QDir(year.path()).mkdir("Deja_utilise");
  struct Case {
    QString name;
    ArchiveNameCheck expected;
  };
  // Eight characters is the minimum: "Utilisat" passes, "Utilisa" does not. The upper limit counts
  // bytes with ".zip" included: 251 + 4 = 255 fits, while the accented name has 253 bytes in UTF-8
  // and reaches 257.
  const Case cases[] = {
      {"", ArchiveNameCheck::Empty},
      {"Utilisateur", ArchiveNameCheck::Reserved},
      {"Utilisat", ArchiveNameCheck::Accepted},
      {"Utilisa", ArchiveNameCheck::TooShort},
      {"..", ArchiveNameCheck::TooShort},
      {"Photo-2024", ArchiveNameCheck::Dash},
      {"5_3_2024_14_7", ArchiveNameCheck::Accepted},
      {"Robes/ete_2024", ArchiveNameCheck::Unsafe},
      {"Robes\\ete_2024", ArchiveNameCheck::Unsafe},
      {QStringLiteral("Robes\x01ete_2024"), ArchiveNameCheck::Unsafe},
      {QStringLiteral("Robes_\u4e2d\u6587_2024"), ArchiveNameCheck::Unsafe},  // no Windows-1252 form
      {QString(251, 'x'), ArchiveNameCheck::Accepted},
      {QString(252, 'x'), ArchiveNameCheck::Unsafe},  // with ".zip" too long for one file name
      {QString(256, 'x'), ArchiveNameCheck::Unsafe},  // with ".zip" beyond the 260-byte field
      {QStringLiteral("été_2024_") + QString(242, 'x'), ArchiveNameCheck::Unsafe},  // 251 characters, 253 bytes
      {"Deja_utilise", ArchiveNameCheck::InUse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.left(20).toStdString());
    EXPECT_EQ(rendal::checkArchiveName(c.name, year.path()), c.expected);
  }
  EXPECT_EQ(rendal::withoutBlanks("Summer 2024 coll"), "Summer_2024_coll");
}

TEST(ExportArchiveNames, RefusalsSpeakTheWindowLanguage) {
  struct Case {
    ArchiveNameCheck check;
    int language;
    QString title, text;
  };
  // The title can vary with the reason as well as the language, and for a name in use it carries
  // the name itself. Language 4 has no text for the dash and gets the English one.
  const Case cases[] = {
      {ArchiveNameCheck::Empty, 1, "Information of Ormisca", "Please seize a valid Name for this Collection. \n "},
      {ArchiveNameCheck::Reserved, 2, "Information di Ormisca", "Nome riservato da Ormisca (collezione per difetto).\n"},
      {ArchiveNameCheck::TooShort, 2, " Notizia di Ormisca",
       "Volete afferrare 8 caratteri minimo per un Nome di collezione. \n "},
      {ArchiveNameCheck::Dash, 1, "Message of Ormisca", "The characters ' - ' is forbidden\n in a Name of Collection!\n"},
      {ArchiveNameCheck::InUse, 0, "Archive-> Robes_2024",
       "Ce Nom d'Archive est déjà utilisé pour l'année,\nen cours, veuillez en saisir un autre SVP.\n"},
      {ArchiveNameCheck::Dash, 4, "Message of Ormisca", "The characters ' - ' is forbidden\n in a Name of Collection!\n"},
  };
  for (const Case& c : cases) {
    const plat::MessageRequest m = rendal::refusalMessage(c.check, "Robes_2024", c.language);
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.text, c.text);
  }
}

// Day, month, year, hour and minute are joined without leading zeros. Even the shortest form, such
// as 1_1_2024_0_0 with 12 characters, meets the minimum length of a name.
TEST(ExportArchiveNames, NewArchivesAreNamedFromTheClock) {
  EXPECT_EQ(rendal::newArchiveName(QDateTime(QDate(2024, 3, 5), QTime(14, 7))), "5_3_2024_14_7");
  EXPECT_EQ(rendal::newArchiveName(QDateTime(QDate(2025, 12, 31), QTime(0, 0))), "31_12_2025_0_0");
}

TEST(ExportArchiveChoices, QualitiesLabelsAndSizes) {
  // Each item lowers the quality by 10, from 95 at item 0 to 25 at item 7.
  const int qualities[] = {95, 85, 75, 65, 55, 45, 35, 25};
  const char* french[] = {"(Haute)", "(Haute)", "(Moyenne)", "(Moyenne)", "(Moyenne)", "(Moyenne)", "(Basse)", "(Basse)"};
  for (int i = 0; i < rendal::kCompressionChoices; ++i) {
    EXPECT_EQ(rendal::jpegQualityOfItem(i), qualities[i]);
    EXPECT_EQ(rendal::qualityLabel(i, 0), french[i]);
  }
  EXPECT_EQ(rendal::qualityLabel(6, 1), "(Bass)");
  EXPECT_EQ(rendal::qualityLabel(0, 2), "(Alta)");
  EXPECT_EQ(rendal::jpegQualityOfItem(-1), 95) << "no selection reads as the first item";

  struct Size {
    qint64 bytes;
    QString label;
  };
  // Sizes are cut, not rounded, in steps of 1000: 999 bytes give 0 KB. From 10000 KB on the text
  // changes to MB, so 123456789 bytes become 123456 KB and then 123 MB.
  for (const Size& c : {Size{999, "a.zip [ 0 KB]"}, Size{9999999, "a.zip [ 9999 KB]"},
                        Size{10000000, "a.zip [ 10 MB]"}, Size{123456789, "a.zip [ 123 MB]"}})
    EXPECT_EQ(rendal::archiveSizeText("a.zip", rendal::sizeInKB(c.bytes)), c.label);
}

TEST(ExportArchiveEntries, CheckedItemsInOrderNamedByTheirFileName) {
  const std::vector<rendal::ArchiveListItem> items = {
      {"plage.JPG", true}, {"patron.bmp", true}, {"laisse.jpg", false}, {"Images\\photo.jpg", true}};
  // A quality of -1 means that pictures are packed as they are. The unchecked item is dropped, and
  // a folder in an item's text is stripped from both the entry name and the source path.
  const auto plain = rendal::archiveEntries("/s", items, -1);
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[0].entryName, "plage.JPG");
  EXPECT_EQ(plain[0].sourcePath, "/s/plage.JPG");
  EXPECT_EQ(plain[2].entryName, "photo.jpg");
  EXPECT_EQ(plain[2].sourcePath, "/s/photo.jpg");
  for (const auto& e : plain) EXPECT_EQ(e.jpegQuality, -1);
  const auto reencoded = rendal::archiveEntries("/s", items, 65);
  // The requested quality reaches JPEG names in either letter case; the bitmap keeps -1.
  EXPECT_EQ(reencoded[0].jpegQuality, 65);
  EXPECT_EQ(reencoded[1].jpegQuality, -1);
  EXPECT_EQ(reencoded[2].jpegQuality, 65);
}

// An empty subclass gives these tests a suite name of their own on the same work folder fixture.
class ExportPrograms : public rendal_test::WorkFolder {};

TEST_F(ExportPrograms, HelpersAreFoundInTheWorkFolderThenBesideTheLibraryThenOnPath) {
  s.workFolder = home.path();
  const QStringList folders = rendal::programSearchFolders(s);
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0], home.path());
  EXPECT_FALSE(folders[1].isEmpty());
  EXPECT_TRUE(QFileInfo(folders[1]).isDir());

  // Writes a small script with its execute bit set, creating the folder if needed.
  const auto makeProgram = [](const QString& file) {
    QDir().mkpath(QFileInfo(file).path());
    testsupport::writeAll(file, "#!/bin/sh\n");
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ExeOwner);
  };
  const QString other = home.file("other");
  makeProgram(other + "/tarvosk");
  // The program is asked for with ".exe" but found under its bare name.
  EXPECT_EQ(plat::findProgram("tarvosk.exe", {home.path(), other}), other + "/tarvosk");
  makeProgram(home.file("tarvosk.exe"));
  // The work folder stands first in the list, so its copy now wins over the one in the other
  // folder.
  EXPECT_EQ(plat::findProgram("tarvosk.exe", {home.path(), other}), home.file("tarvosk.exe"));
  // Neither folder holds sh, so the search goes on to PATH.
  EXPECT_EQ(plat::findProgram("sh", {home.path(), other}), QStandardPaths::findExecutable("sh"));
}

}  // namespace

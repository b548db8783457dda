// Received archives on the import page: an archive made by Info-ZIP opens,
// lists and imports; hostile archives write nothing outside the received
// folder and the user is told what was refused.
#include <QFile>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <zlib.h>

#include "../zip/ziptest_support.h"
#include "import_fixture.h"
#include "libs/zip/rawzip.h"
#include "libs/zip/zipnames.h"

namespace {

using rendal::SourceKind;
using rendal_test::checkedItems;
using rendal_test::ImportPage;
using rendal_test::itemsOf;
using rendal_test::treeOf;

class ReceivedArchive : public ImportPage {};

// Raw deflate data of `size` zero bytes, made in chunks.
QByteArray deflatedZeros(quint64 size) {
  z_stream zs{};
  // Negative window bits make zlib write raw deflate data without its own header and trailer,
  // which is the form a zip entry of method 8 holds.
  deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  // One block of 1 MiB is fed again and again, so the full size never has to be in memory: 1200
  // MiB takes 1200 rounds.
  const QByteArray zeros(1 << 20, '\0');
  QByteArray out;
  char buffer[1 << 16];
  quint64 left = size;
  int flush = Z_NO_FLUSH;
  do {
    // The last block may be shorter. A size of 0 gives n = 0 and Z_FINISH in the first round,
    // which still produces a complete, empty stream.
    const quint64 n = std::min<quint64>(left, quint64(zeros.size()));
    left -= n;
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    // next_in points to non-const bytes in zlib's default declaration, hence the cast; deflate
    // only reads them.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    zs.avail_in = static_cast<uInt>(n);
    // A buffer filled to the end may mean that more output is waiting, so deflate is called again.
    // Once room is left over, the block is used up and next_in may be set anew; after Z_FINISH the
    // stream is complete.
    do {
      zs.next_out = reinterpret_cast<Bytef*>(buffer);
      zs.avail_out = sizeof buffer;
      deflate(&zs, flush);
      out.append(buffer, static_cast<qsizetype>(sizeof buffer - zs.avail_out));
    } while (zs.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&zs);
  return out;
}

// 1.2 GiB of zeros: about a megabyte once deflated.
const QByteArray& bombData() {
  // Deflating 1200 MiB is slow, so it is done once, at the first call. The entries made from it
  // share the bytes, as copying a QByteArray does not copy its data until one side changes.
  static const QByteArray data = deflatedZeros(1200ull << 20);
  return data;
}

// The compressed size is the real one, while `declaredSize` may differ from what the data expands
// to: 1200 MiB states it truly, 1000 hides it. The checksum stays 0 and is not worked out from the
// data.
rawzip::Entry bomb(const QByteArray& name, quint64 declaredSize) {
  rawzip::Entry e;
  e.name = name;
  e.method = 8;
  e.data = bombData();
  e.compressedSize = quint64(e.data.size());
  e.uncompressedSize = declaredSize;
  e.external = rawzip::kRegular;
  e.crc = 0;
  return e;
}

TEST_F(ReceivedArchive, InfoZipArchiveOpensListsAndImportsIntoTheCollection) {
  const QString zipTool = ziptest::tool("zip");
  // GTEST_SKIP returns from the test, so nothing below runs without the tool.
  if (zipTool.isEmpty()) GTEST_SKIP() << "Info-ZIP zip is not installed";
  const QString sent = path("sent");
  const QStringList names{QString::fromUtf8("Robe d'été.jpg"), "patron.bmp", QString::fromUtf8("défilé vidéo.avi")};
  rendal_test::writePicture(sent + '/' + names[0], "jpg", 64, 48, 3);
  rendal_test::writePicture(sent + '/' + names[1], "bmp", 40, 30, 4);
  // These bytes are no real video; the test only compares them before and after.
  testsupport::writeAll(sent + '/' + names[2], QByteArray(5000, 'v'));
  tree({"Images/2024/Soirées/", "Archives_R/2024/"});
  const QString archive = path("Archives_R/2024/envoi du 5 mars.zip");
  // The file names are relative, so zip runs in `sent` and stores them without a folder, while the
  // archive path is absolute. -X leaves out extra file attributes.
  ASSERT_EQ(ziptest::run(zipTool, QStringList{"-q", "-X", archive} + names, sent), 0);

  // The request has to be on disk before open() builds the window.
  writeRequest(1);
  auto w = open();
  rendal_test::ImportPage::chooseDestination(*w, QString::fromUtf8("Soirées"));
  openSource(*w, SourceKind::Archive, archive);

  ASSERT_EQ(messages.fileRequests().size(), 1u);
  EXPECT_EQ(messages.fileRequests()[0].folder, path("Archives_R/2024"));
  EXPECT_EQ(messages.fileRequests()[0].filter, "Archive (ZIP) (*.zip)");
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
  EXPECT_EQ(w->TabSheet2->Label1->text(), "envoi du 5 mars.zip");
  // The expected order ignores case: by plain character codes the capital R of Robe would come
  // first. It also differs from the order in which the names were given to zip.
  const QStringList listed{QString::fromUtf8("défilé vidéo.avi"), "patron.bmp", QString::fromUtf8("Robe d'été.jpg")};
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), listed);
  EXPECT_EQ(checkedItems(w->TabSheet2->CheckListBox2), listed);
  EXPECT_EQ(w->TabSheet2->Label16->text(), "3");
  EXPECT_EQ(s.listedFolderPath, path("Archives_R/2024/temp"));
  EXPECT_EQ(s.importSourceFolder, path("Archives_R/2024"));
  EXPECT_EQ(s.checkedSourceCount, 3);
  EXPECT_TRUE(s.sourcePreviewEnabled);
  for (const QString& n : names)
    EXPECT_EQ(testsupport::readAll(path("Archives_R/2024/temp/") + n), testsupport::readAll(sent + '/' + n));

  w->TabSheet2->SpeedButton1->click();
  // Importing turns spaces in a name into underscores and leaves accents and apostrophes: `Robe
  // d'été.jpg` becomes `Robe_d'été.jpg`. The unpacked files keep their names.
  const QString collection = path(QString::fromUtf8("Images/2024/Soirées/"));
  EXPECT_EQ(testsupport::readAll(collection + QString::fromUtf8("Robe_d'été.jpg")),
            testsupport::readAll(sent + '/' + names[0]));
  EXPECT_EQ(testsupport::readAll(collection + "patron.bmp"), testsupport::readAll(sent + '/' + names[1]));
  EXPECT_EQ(testsupport::readAll(collection + QString::fromUtf8("défilé_vidéo.avi")),
            testsupport::readAll(sent + '/' + names[2]));
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1),
            QStringList({QString::fromUtf8("défilé_vidéo.avi"), "patron.bmp", QString::fromUtf8("Robe_d'été.jpg")}));
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), listed) << "the source list keeps the received names";
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();

  // The opened archive entered the import history and its menu.
  EXPECT_EQ(s.importHistory.HistoryCounter, 1);
  // The first path goes to slot 1, the value of the counter after it is added, and not to slot 0.
  EXPECT_EQ(s.importHistorySlots[1], archive);
  EXPECT_EQ(w->Importation->actions().last()->text(), archive);
  // The window is left first, because the history is then checked in its file and no longer in
  // memory.
  w->Sortie1->trigger();
  const QByteArray history = testsupport::readAll(path("rendal1.inf"));
  ASSERT_EQ(history.size(), 4196);
  EXPECT_EQ(history.mid(284, 4), rendal_test::int32Bytes(1));
  // Slots of 260 bytes start at offset 292, so slot 1 starts at 552. One byte more than the path
  // is compared, which checks its terminating zero as well.
  EXPECT_EQ(history.mid(292 + 260, archive.size() + 1), archive.toLatin1() + '\0');
}

TEST_F(ReceivedArchive, EntryNamesAreDecodedAsTheirSenderWroteThem) {
  struct Case {
    const char* name;
    QByteArray raw;
    quint16 flags;
  };
  // All three must show the same name. The bytes c3 a9 are é in UTF-8, with or without flag bit 11
  // (0x0800). A lone e9 before a dot is not valid UTF-8, and is é in Windows-1252.
  const Case cases[] = {
      {"UTF-8 flag", "caf\xc3\xa9.jpg", 0x0800},
      {"valid UTF-8 without the flag", "caf\xc3\xa9.jpg", 0},
      {"Windows-1252", "caf\xe9.jpg", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rawzip::Entry e = rawzip::stored(c.raw, "picture");
    e.flags = c.flags;
    const QString archive = path("Archives_R/2024/names.zip");
    QDir().mkpath(path("Archives_R/2024"));
    testsupport::writeAll(archive, rawzip::build({e}));
    auto w = open();
    openSource(*w, SourceKind::Archive, archive);
    EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({QString::fromUtf8("café.jpg")}));
  }
}

TEST_F(ReceivedArchive, HostileArchivesWriteNothingOutsideTheReceivedFolder) {
  const QByteArray good = "good picture";
  rawzip::Entry crcBad = rawzip::stored("bad.jpg", "content whose CRC is wrong");
  // Flipping some bits of the right checksum ensures a wrong one, whatever the content is.
  crcBad.crc ^= 0x5A5A5A5A;
  rawzip::Entry link = rawzip::stored("link.jpg", "../../../../etc/passwd");
  // The content of a symbolic link entry is the path it points to, here one leading upwards out of
  // the folder.
  link.external = rawzip::kSymlink;
  rawzip::Entry secret = rawzip::stored("secret.jpg", "not really encrypted");
  // Bit 0 of the flags marks an entry as encrypted; the content itself is plain, so the flag alone
  // has to cause the refusal.
  secret.flags = 1;
  // A zip's directory stands at its end, so the first half of this archive has none and not even
  // good.jpg can be listed.
  const QByteArray whole = rawzip::build({rawzip::stored("good.jpg", good), rawzip::deflated("other.jpg", good)});

  struct Case {
    const char* name;
    QByteArray archive;
    QStringList listed;     // the received folder afterwards
    QString reported;       // part of the message the user sees
  };
  // The refused entry usually comes first, so good.jpg shows that unpacking goes on after it. The
  // bombs come second: with 1200 MiB declared nothing may remain, not even good.jpg before it;
  // with 1000 bytes declared the size shows only while unpacking, and good.jpg stays.
  const Case cases[] = {
      {"parent folder", rawzip::build({rawzip::stored("../evil.jpg", "x"), rawzip::stored("good.jpg", good)}),
       {"good.jpg"}, "../evil.jpg"},
      {"far above", rawzip::build({rawzip::stored("../../../../evil.jpg", "x"), rawzip::stored("good.jpg", good)}),
       {"good.jpg"}, "evil.jpg"},
      {"absolute", rawzip::build({rawzip::stored("/abs/evil.jpg", "x"), rawzip::stored("good.jpg", good)}),
       {"good.jpg"}, "/abs/evil.jpg"},
      {"backslash parent", rawzip::build({rawzip::stored("..\\evil.jpg", "x"), rawzip::stored("good.jpg", good)}),
       {"good.jpg"}, "evil.jpg"},
      {"drive prefix", rawzip::build({rawzip::stored("C:evil.jpg", "x"), rawzip::stored("good.jpg", good)}),
       {"good.jpg"}, "C:evil.jpg"},
      {"symbolic link", rawzip::build({link, rawzip::stored("good.jpg", good)}), {"good.jpg"}, "link.jpg"},
      {"encrypted", rawzip::build({secret, rawzip::stored("good.jpg", good)}), {"good.jpg"}, "secret.jpg"},
      {"CRC error", rawzip::build({crcBad, rawzip::stored("good.jpg", good)}), {"good.jpg"}, "bad.jpg"},
      {"truncated", whole.left(whole.size() / 2), {}, zipio::describe(zipio::StopReason::CannotOpen, 1)},
      // Stopped by its size or, where the disk's free space lets an import
      // grow past it, by its compression ratio: the message names it.
      {"bomb declared", rawzip::build({rawzip::stored("good.jpg", good), bomb("zeros.jpg", 1200ull << 20)}), {},
       "zeros.jpg"},
      {"bomb hidden", rawzip::build({rawzip::stored("good.jpg", good), bomb("zeros.jpg", 1000)}), {"good.jpg"},
       "zeros.jpg"},
  };
  // Language 1 goes with the 1 passed to zipio::describe in the truncated case; the two texts
  // match only in the same language.
  writeLanguage(1);
  writeRequest(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(c.archive.size(), 4 << 20) << "the archives are small";
    const QString archive = path("Archives_R/2024/received.zip");
    QDir().mkpath(path("Archives_R/2024"));
    testsupport::writeAll(archive, c.archive);
    // The message service outlives the cases, so old messages are cleared to let the count below
    // stand for this case alone.
    messages.clear();
    auto w = open();
    // The snapshot is taken after the window is built, so what building it creates is not counted
    // as written by the archive.
    const QStringList before = treeOf(home.path());
    openSource(*w, SourceKind::Archive, archive);

    for (const QString& entry : treeOf(home.path())) {
      if (before.contains(entry)) continue;
      EXPECT_TRUE(entry.startsWith("Archives_R/2024/temp") || entry == "Archives_E/2024")
          << entry.toStdString() << " was written";
    }
    // Four steps up from Archives_R/2024/temp pass 2024, Archives_R and the work folder and end in
    // its parent. `../../../../evil.jpg` would land there, where treeOf(home.path()) does not
    // look.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(home.path()).absolutePath() + "/evil.jpg"));
    EXPECT_EQ(treeOf(path("Archives_R/2024/temp")), c.listed) << "no temporary file, no refused entry";
    EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), c.listed);
    EXPECT_EQ(w->TabSheet2->Label16->text(), QString::number(c.listed.size()));
    if (!c.listed.isEmpty()) {
      EXPECT_EQ(testsupport::readAll(path("Archives_R/2024/temp/good.jpg")), good);
    }
    ASSERT_EQ(messages.shown().size(), 1u) << "one message tells what was refused";
    EXPECT_TRUE(messages.shown()[0].text.contains(c.reported)) << messages.shown()[0].text.toStdString();
    EXPECT_TRUE(w->TabSheet2->ProgressBar2->isHidden());
    EXPECT_TRUE(s.sourcePreviewEnabled);
  }
}

TEST_F(ReceivedArchive, UnpackingEmptiesTheReceivedFolderOfTheLastArchive) {
  tree({"Archives_R/2024/temp/old.jpg", "Archives_R/2024/temp/prov.bmp", "Archives_R/2024/temp/sub/kept.jpg"});
  const QString archive = path("Archives_R/2024/new.zip");
  testsupport::writeAll(archive, rawzip::build({rawzip::stored("new.jpg", "n"), rawzip::stored("photos/deep.jpg", "d")}));
  auto w = open();
  // The file is put back after open(), so that its absence later is due to the unpacking and not
  // to the building of the window.
  tree({"Archives_R/2024/temp/old.jpg"});
  openSource(*w, SourceKind::Archive, archive);
  EXPECT_FALSE(QFile::exists(path("Archives_R/2024/temp/old.jpg")));
  // prov.bmp is the exception to the emptying: it lies in the same folder as old.jpg and must
  // remain.
  EXPECT_TRUE(QFile::exists(path("Archives_R/2024/temp/prov.bmp")));
  EXPECT_EQ(testsupport::readAll(path("Archives_R/2024/temp/photos/deep.jpg")), "d")
      << "folders inside the archive stay below the received folder";
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"new.jpg"})) << "only what lies directly in it is listed";
  EXPECT_TRUE(messages.shown().empty());
}

// The archive lies in the very folder that unpacking empties, so its content must stay readable
// although the file itself is removed. Afterwards only the unpacked entry may be there.
TEST_F(ReceivedArchive, AnArchiveChosenInsideTheReceivedFolderIsStillUnpacked) {
  auto w = open();
  const QString archive = path("Archives_R/2024/temp/again.zip");
  QDir().mkpath(path("Archives_R/2024/temp"));
  testsupport::writeAll(archive, rawzip::build({rawzip::stored("inside.jpg", "i")}));
  openSource(*w, SourceKind::Archive, archive);
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"inside.jpg"}));
  EXPECT_EQ(treeOf(path("Archives_R/2024")), QStringList({"temp", "temp/inside.jpg"})) << "no copy is left";
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ReceivedArchive, EmptyOrMissingArchivesListNothing) {
  struct Case {
    const char* name;
    QByteArray bytes;  // empty: no file at all
    bool reported;
  };
  const Case cases[] = {
      {"no entry", rawzip::build({}), false},
      {"missing file", QByteArray(), true},
      {"not an archive", "plain text, no archive", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString archive = path("Archives_R/2024/in.zip");
    QDir().mkpath(path("Archives_R/2024"));
    // The cases share one path. Without this the missing-file case would find the archive written
    // by the case before it.
    QFile::remove(archive);
    if (!c.bytes.isEmpty()) testsupport::writeAll(archive, c.bytes);
    tree({"Archives_R/2024/temp/left.jpg"});
    messages.clear();
    auto w = open();
    tree({"Archives_R/2024/temp/left.jpg"});
    openSource(*w, SourceKind::Archive, archive);
    EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), 0);
    EXPECT_EQ(w->TabSheet2->Label16->text(), "0");
    // The old file goes in each case, even when the archive is missing or unreadable, so the list
    // cannot show pictures of an earlier archive.
    EXPECT_FALSE(QFile::exists(path("Archives_R/2024/temp/left.jpg")));
    EXPECT_EQ(messages.shown().size(), c.reported ? 1u : 0u) << shownTexts().join('|').toStdString();
  }
}

TEST_F(ReceivedArchive, ArchiveKindNeedsAZInTheLastThreeCharacters) {
  struct Case {
    const char* file;
    bool unpacked;
  };
  // The content is a valid archive each time, so the name alone decides. A small z among the last
  // three characters is needed: `zip` and `zap` have one, `ZIP` and `rar` do not.
  for (const Case& c : {Case{"a.zip", true}, Case{"b.ZIP", false}, Case{"c.zap", true}, Case{"d.rar", false}}) {
    SCOPED_TRACE(c.file);
    const QString archive = path(QStringLiteral("Archives_R/2024/") + c.file);
    QDir().mkpath(path("Archives_R/2024"));
    testsupport::writeAll(archive, rawzip::build({rawzip::stored("inside.jpg", "i")}));
    auto w = open();
    openSource(*w, SourceKind::Archive, archive);
    EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), c.unpacked ? 1 : 0);
    // The counter gives the slot of the newest path, which is also filled for files that are not
    // unpacked.
    EXPECT_EQ(s.importHistorySlots[s.importHistory.HistoryCounter], archive) << "the path enters the history";
  }
}

}  // namespace

namespace {

// A bomb split into entries below the per-entry limit: each entry is 63 MiB
// of zeros, all of them together some 60 KB a piece once deflated.
TEST_F(ReceivedArchive, ABombSplitIntoSmallEntriesStopsLikeASingleOne) {
  const QByteArray zeros = deflatedZeros(63ull << 20);
  std::vector<rawzip::Entry> entries;
  // Fifteen entries of 63 MiB declare 945 MiB together, although each one alone is modest.
  for (int i = 0; i < 15; ++i) {
    rawzip::Entry e;
    e.name = QByteArray("part") + QByteArray::number(i) + ".jpg";
    e.method = 8;
    e.data = zeros;
    e.compressedSize = quint64(zeros.size());
    e.uncompressedSize = 63ull << 20;
    e.external = rawzip::kRegular;
    // The checksum is the true one for 63 MiB of zeros, so a checksum error cannot be what stops
    // the unpacking.
    e.crc = quint32(crc32_z(0, reinterpret_cast<const Bytef*>(QByteArray(63 << 20, '\0').constData()), 63u << 20));
    entries.push_back(e);
  }
  const QByteArray archiveBytes = rawzip::build(entries);
  ASSERT_LT(archiveBytes.size(), 2 << 20);
  writeLanguage(1);
  writeRequest(1);
  const QString archive = path("Archives_R/2024/split.zip");
  QDir().mkpath(path("Archives_R/2024"));
  testsupport::writeAll(archive, archiveBytes);
  auto w = open();
  openSource(*w, SourceKind::Archive, archive);

  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(zipio::describe(zipio::StopReason::RatioTooHigh, 1)))
      << messages.shown()[0].text.toStdString();
  qint64 unpacked = 0;
  // Hidden files are counted too, so a leftover whose name starts with a dot would add to the sum.
  // One entry of 63 MiB stays below the 64 MiB checked next; two, at 126 MiB, would not.
  for (const QFileInfo& f : QDir(path("Archives_R/2024/temp")).entryInfoList(QDir::Files | QDir::Hidden))
    unpacked += f.size();
  EXPECT_LE(unpacked, qint64(64) << 20) << "no more than the grace is written";
}

// Refused names are shown with their control characters escaped: a message
// never carries a terminal escape sequence.
TEST_F(ReceivedArchive, RefusedNamesAreShownEscaped) {
  // Each hex escape ends at the first character that is no hex digit, here `[` and the dot, so the
  // name holds the single bytes 1b and 07.
  const QByteArray hostile = "evil\x1b[31mred\x07.jpg";
  writeLanguage(1);
  writeRequest(1);
  const QString archive = path("Archives_R/2024/names.zip");
  QDir().mkpath(path("Archives_R/2024"));
  testsupport::writeAll(archive, rawzip::build({rawzip::stored(hostile, "x"), rawzip::stored("good.jpg", "y")}));
  auto w = open();
  openSource(*w, SourceKind::Archive, archive);
  ASSERT_EQ(messages.shown().size(), 1u);
  const QString text = messages.shown()[0].text;
  EXPECT_TRUE(text.contains("evil\\x1b[31mred\\x07.jpg")) << text.toStdString();
  // Line feeds are allowed because the message may have several lines; other characters below 0x20
  // must not appear.
  for (const QChar c : text) EXPECT_FALSE(c.unicode() < 0x20 && c != '\n') << int(c.unicode());
  EXPECT_EQ(zipio::printableName(QString::fromUtf8("a\u202Eb\u0085c")), "a\\u202eb\\x85c");
}

// The received folder made a link to another folder: the unpacking is
// refused and the listing shows nothing of the link's target.
TEST_F(ReceivedArchive, AReceivedFolderThatIsALinkListsNothing) {
  writeLanguage(1);
  writeRequest(1);
  const QString archive = path("in/ok.zip");
  QDir().mkpath(path("in"));
  testsupport::writeAll(archive, rawzip::build({rawzip::stored("good.jpg", "y")}));
  tree({"elsewhere/private.jpg", "elsewhere/other.txt"});
  auto w = open();
  // A link cannot be created where something already exists, so a folder that open() may have made
  // is removed first. The next line makes sure the parent of the link is there.
  QDir(path("Archives_R/2024/temp")).removeRecursively();
  QDir().mkpath(path("Archives_R/2024"));
  ASSERT_TRUE(QFile::link(path("elsewhere"), path("Archives_R/2024/temp")));
  openSource(*w, SourceKind::Archive, archive);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(itemsOf(w->TabSheet2->CheckListBox2).isEmpty());
  EXPECT_EQ(w->TabSheet2->Label16->text(), "0");
  // Emptying the received folder must not reach through the link and delete the files of its
  // target.
  EXPECT_TRUE(QFile::exists(path("elsewhere/private.jpg")));
}

}  // namespace

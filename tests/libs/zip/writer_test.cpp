/*
 * Packs source files with writeArchive and checks the result from three sides: the project's own
 * listArchive and extractAll, the raw header bytes, and unzip, 7-Zip and Python where they are
 * installed. The fixture gives each test separate source and output folders, so a listing of the
 * output folder shows whether a temporary file was left behind. Failure tests provoke an error
 * through bad items, folder permissions, a write-fault hook or a lowered file size limit, then
 * compare the folder with what stood there before. The hook and the limit act on the whole
 * process, so they have to be lifted before the checks that follow.
 */
#include "libs/zip/zipnames.h"
#include "libs/zip/zipreader.h"
#include "libs/zip/zipwriter.h"

#include "rawzip.h"
#include "ziptest_support.h"
#include "platform/records.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

using namespace ziptest;
using zipio::WriteError;
using zipio::WriteItem;

namespace {

// The casts to unsigned char keep a byte of 0x80 or more from being sign-extended and spilling
// ones into the upper half. Bytes 50 4b give 0x4b50. The caller keeps at + 1 inside the array.
quint16 le16(const QByteArray& b, qsizetype at) {
  return static_cast<quint16>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
// The upper half is widened to quint32 before the shift, because le16's result would be promoted
// to int and a half of 0x8000 or more would not fit after it. Bytes 50 4b 03 04 give 0x4b50 |
// 0x0403 << 16 = 0x04034b50.
quint32 le32(const QByteArray& b, qsizetype at) { return le16(b, at) | (static_cast<quint32>(le16(b, at + 2)) << 16); }

// Walks the local headers from the start of the archive; returns their
// general-purpose flags, or fewer than `count` when the chain breaks.
std::vector<quint16> localFlags(const QByteArray& zip, int count) {
  std::vector<quint16> flags;
  qsizetype at = 0;
  for (int i = 0; i < count; ++i) {
    // Thirty bytes is the fixed part of a local header. The size test has to come first, since
    // le32 and the le16 calls below read without a bounds check of their own.
    if (at + 30 > zip.size() || le32(zip, at) != 0x04034b50) break;
    flags.push_back(le16(zip, at + 6));
    // Steps over the fixed part, the name, the extra field and the compressed data. With a 9-byte
    // name, no extra field and 1000 bytes of data the next header is expected 1039 bytes on. The
    // step relies on the compressed size standing in the local header: a zero or a ZIP64 marker
    // there lands on other bytes and the signature test ends the walk.
    at += 30 + le16(zip, at + 26) + le16(zip, at + 28) + le32(zip, at + 18);
  }
  return flags;
}

// Fixture with a temporary folder per test, deleted together with the fixture object. Sources go
// to src and archives to out, which keeps listings of out free of the test's own input.
class ZipWriting : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString src() const { return dir.path() + "/src"; }
  QString out() const { return dir.path() + "/out"; }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to write below
    // an invalid path.
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(src());
    QDir().mkpath(out());
  }
  // unzip, 7-Zip and Python's zipfile, those installed, test `archive`
  // without a fault; with none of them installed the test is skipped.
  static void expectToolsAccept(const QString& archive) {
    // The skip returns from this helper alone: the calling test is marked skipped but runs on, and
    // a later failed check still makes it fail. Statements after a call to this function must
    // therefore not assume that a tool was found.
    if (tool("unzip").isEmpty() && tool("7z").isEmpty() && tool("python3").isEmpty())
      GTEST_SKIP() << "none of unzip, 7z and python3 installed: no outside tool tested the archive";
    QByteArray log;
    if (const QString unzip = tool("unzip"); !unzip.isEmpty()) {
      // run returns -1 when the tool did not start or finish in time, so a tool that hangs counts
      // as a failure just like a fault found in the archive.
      EXPECT_EQ(run(unzip, {"-t", archive}, QString(), &log), 0) << log.constData();
    }
    if (const QString sevenZip = tool("7z"); !sevenZip.isEmpty()) {
      EXPECT_EQ(run(sevenZip, {"t", archive}, QString(), &log), 0) << log.constData();
    }
    if (const QString python = tool("python3"); !python.isEmpty()) {
      EXPECT_EQ(run(python, {"-m", "zipfile", "-t", archive}, QString(), &log), 0) << log.constData();
    }
  }
};

}  // namespace

// Writes one archive that covers accented names, a backslash path, an empty file, noise and text,
// then follows it through the raw headers, the listing and the extraction. The items and names
// lists run in parallel, so index i means the same entry in both.
TEST_F(ZipWriting, RoundTripKeepsNamesBytesAndTimes) {
  writePicture(src() + QString::fromUtf8("/été.jpg"), "jpg", 1);
  writePicture(src() + QString::fromUtf8("/Noël à Paris.bmp"), "bmp", 2);
  QByteArray video;
  // Unsigned arithmetic is needed here: the last product, 299999 * 7919 = 2375692081, is beyond
  // the range of a 32-bit int.
  for (unsigned i = 0; i < 300000; ++i) video.append(static_cast<char>((i * 7919u) >> 5));
  writeFile(src() + "/clip.avi", video);
  writeFile(src() + "/vide.txt", QByteArray());
  QByteArray noise;  // already-compressed data takes another deflate strategy
  // A fixed seed gives the same bytes on every run. The top byte is taken because the low bits of
  // such a generator repeat after short periods; from 7 the first step gives 3429651764, whose top
  // byte is 204.
  for (quint32 x = 7; noise.size() < 200000;) {
    x = x * 1103515245u + 12345u;
    noise.append(static_cast<char>(x >> 24));
  }
  // Makes 300000 bytes in total, a third of them a run of one letter, so the bound on the packed
  // size further down holds only if this tail is really compressed.
  noise.append(QByteArray(100000, 'z'));
  writeFile(src() + "/noise.mov", noise);
  writeFile(src() + "/notes.txt", QByteArray("a line of notes\n").repeated(5000));

  const std::vector<WriteItem> items = {
      {src() + QString::fromUtf8("/été.jpg"), QString::fromUtf8("été.jpg")},
      {src() + QString::fromUtf8("/Noël à Paris.bmp"), QString::fromUtf8("Images/Été 2024/Noël à Paris.bmp")},
      {src() + "/clip.avi", "Videos\\clip.avi"},
      {src() + "/vide.txt", "vide.txt"},
      {src() + "/noise.mov", "noise.mov"},
      {src() + "/notes.txt", "notes.txt"},
  };
  // The names as the archive must hold them. They equal the entry names passed in except for the
  // third, where the backslash has become a slash.
  const QStringList names = {QString::fromUtf8("été.jpg"), QString::fromUtf8("Images/Été 2024/Noël à Paris.bmp"),
                             "Videos/clip.avi", "vide.txt", "noise.mov", "notes.txt"};
  std::vector<int> progress;
  zipio::WriteOptions options;
  // The callback captures progress by reference and also checks the count at each call, so a wrong
  // total is caught where it is reported.
  options.progress = [&](int index, int count) {
    EXPECT_EQ(count, 6);
    progress.push_back(index);
  };
  const QString archive = out() + "/Summer_2024.zip";
  const zipio::WriteResult r = zipio::writeArchive(archive, items, options);
  ASSERT_TRUE(r.ok) << zipio::describe(r.error).toStdString() << " " << r.detail.toStdString();
  EXPECT_EQ(r.archiveSize, QFileInfo(archive).size());
  // Six items give seven calls: indexes 0 to 5, and a last call whose index equals the count.
  EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(rawzip::tree(out()), QStringList{"Summer_2024.zip"});  // no temporary left

  // Flag bit 11 in every local header and every central record.
  const QByteArray bytes = readFile(archive);
  // The walk moves by the sizes in the local headers, so reaching the sixth header also needs true
  // compressed sizes in the five before it.
  const std::vector<quint16> flags = localFlags(bytes, 6);
  ASSERT_EQ(flags.size(), 6u);
  for (quint16 f : flags) EXPECT_TRUE(f & 0x0800) << f;
  std::vector<zipio::EntryInfo> entries;
  ASSERT_TRUE(zipio::listArchive(archive, &entries));
  ASSERT_EQ(entries.size(), 6u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const zipio::EntryInfo& e = entries[i];
    EXPECT_EQ(e.name, names[static_cast<int>(i)]);
    EXPECT_EQ(e.rawName, names[static_cast<int>(i)].toUtf8());
    EXPECT_TRUE(e.utf8Flag);
    // Method 8 is deflate. It is expected of the empty file too, so an entry without data is not
    // switched to the stored method.
    EXPECT_EQ(e.method, 8);
    EXPECT_FALSE(e.encrypted || e.symlink || e.folder);
    EXPECT_EQ(e.uncompressedSize, static_cast<quint64>(QFileInfo(items[i].sourcePath).size()));
    // DOS times have a two-second step.
    EXPECT_LE(std::abs(e.modified.secsTo(QFileInfo(items[i].sourcePath).lastModified())), 2) << i;
  }

  // Noise hardly grows, its compressible tail still shrinks; text shrinks.
  EXPECT_LT(entries[4].compressedSize, 200000u + 2000u);
  // The source is 16 bytes repeated 5000 times, 80000 bytes, so less than 1000 packed is out of
  // reach unless the text is deflated.
  EXPECT_LT(entries[5].compressedSize, 1000u);

  const QString target = dir.path() + "/back";
  const zipio::ExtractResult x = zipio::extractAll(archive, target);
  EXPECT_TRUE(x.complete());
  // Compares a list, not a set: extraction has to report the entries in archive order and under
  // their slash names.
  EXPECT_EQ(x.extracted, names);
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(readFile(target + "/" + names[static_cast<int>(i)]), readFile(items[i].sourcePath)) << i;
}

TEST_F(ZipWriting, ExternalToolsAcceptTheArchive) {
  const QString unzip = tool("unzip"), python = tool("python3"), sevenZip = tool("7z");
  // Here the skip stands in the test body itself, so it ends the test before a file is written.
  if (unzip.isEmpty() && python.isEmpty() && sevenZip.isEmpty())
    GTEST_SKIP() << "none of unzip, python3 and 7z installed";
  writePicture(src() + QString::fromUtf8("/été.jpg"), "jpg");
  writeFile(src() + "/notes.txt", QByteArray(50000, 'x'));
  QByteArray noise;
  for (quint32 x = 3; noise.size() < 100000;) {
    x = x * 1103515245u + 12345u;
    noise.append(static_cast<char>(x >> 24));
  }
  writeFile(src() + "/clip.mov", noise);
  const QString archive = out() + "/a.zip";
  ASSERT_TRUE(zipio::writeArchive(archive, {{src() + QString::fromUtf8("/été.jpg"), QString::fromUtf8("dossier/été.jpg")},
                                            {src() + "/notes.txt", "notes.txt"},
                                            {src() + "/clip.mov", "clip.mov"}})
                  .ok);
  QByteArray log;
  if (!unzip.isEmpty()) {
    EXPECT_EQ(run(unzip, {"-t", archive}, QString(), &log), 0) << log.constData();
  }
  if (!sevenZip.isEmpty()) {
    EXPECT_EQ(run(sevenZip, {"t", archive}, QString(), &log), 0) << log.constData();
  }
  if (!python.isEmpty()) {
    EXPECT_EQ(run(python, {"-m", "zipfile", "-t", archive}, QString(), &log), 0) << log.constData();
    // Python decodes the names as UTF-8 only when bit 11 is set.
    EXPECT_EQ(run(python,
                  {"-c",
                   "import sys, zipfile\n"
                   "names = zipfile.ZipFile(sys.argv[1]).namelist()\n"
                   "sys.exit(0 if names == ['dossier/\\u00e9t\\u00e9.jpg', 'notes.txt', 'clip.mov'] else 1)",
                   archive},
                  QString(), &log),
              0)
        << log.constData();
  }
}

// An archive with ZIP64 fields everywhere (as one over 4 GB has them) is
// accepted by the usual tools, sizes and offsets included.
TEST_F(ZipWriting, Zip64FieldsAreReadByEveryReader) {
  writePicture(src() + "/photo.jpg", "jpg", 5);
  writeFile(src() + "/vide.txt", QByteArray());
  writeFile(src() + "/notes.txt", QByteArray("a line of notes\n").repeated(3000));
  const std::vector<WriteItem> items = {{src() + "/photo.jpg", "photo.jpg"},
                                        {src() + "/vide.txt", "vide.txt"},
                                        {src() + "/notes.txt", "Notes/notes.txt"}};
  zipio::WriteOptions options;
  // Forces the ZIP64 fields onto a small archive, so their layout can be checked without gigabytes
  // of input.
  options.zip64 = true;
  const QString archive = out() + "/big.zip";
  const zipio::WriteResult r = zipio::writeArchive(archive, items, options);
  ASSERT_TRUE(r.ok) << r.detail.toStdString();

  const QByteArray bytes = readFile(archive);
  EXPECT_TRUE(bytes.contains(QByteArray("PK\x06\x06", 4)));  // the ZIP64 end record

  expectToolsAccept(archive);
  if (const QString python = tool("python3"); !python.isEmpty()) {
    QByteArray log;
    // The first entry starts at offset 0, so photo.jpg is exempt from the test for a positive
    // header offset. Its size depends on the JPEG encoder and is passed in as an argument, while
    // 48000 is fixed: 16 bytes of text repeated 3000 times.
    EXPECT_EQ(run(python,
                  {"-c",
                   "import sys, zipfile\n"
                   "z = zipfile.ZipFile(sys.argv[1])\n"
                   "got = [(i.filename, i.file_size, i.header_offset > 0 or i.filename == 'photo.jpg') for i in z.infolist()]\n"
                   "sys.exit(0 if got == [('photo.jpg', int(sys.argv[2]), True), ('vide.txt', 0, True),"
                   " ('Notes/notes.txt', 48000, True)] else 1)",
                   archive, QString::number(QFileInfo(src() + "/photo.jpg").size())},
                  QString(), &log),
              0)
        << log.constData();
  }

  // And by the program's own reader: the sizes come from the ZIP64 fields,
  // every entry comes out whole.
  std::vector<zipio::EntryInfo> entries;
  ASSERT_TRUE(zipio::listArchive(archive, &entries));
  // Fatal, because the loop below indexes entries by the positions of items.
  ASSERT_EQ(entries.size(), items.size());
  const zipio::ExtractResult x = zipio::extractAll(archive, dir.path() + "/back");
  EXPECT_TRUE(x.complete());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i].entryName.toStdString());
    EXPECT_EQ(entries[i].name, items[i].entryName);
    EXPECT_EQ(entries[i].uncompressedSize, static_cast<quint64>(QFileInfo(items[i].sourcePath).size()));
    EXPECT_EQ(readFile(dir.path() + "/back/" + items[i].entryName), readFile(items[i].sourcePath));
  }
}

// A film past 4 GiB makes an archive whose sizes fit only the ZIP64 fields.
// Its bytes are zeros of a sparse file, so the archive is a few megabytes;
// the unpacked copy takes its full size on disk.
TEST_F(ZipWriting, AnEntryPast4GiBIsListedAndUnpackedWhole) {
  // 4294967296 + 12345 = 4294979641, more than a 32-bit size field can hold. The ll suffix
  // matters, as 4 << 30 would overflow an int.
  constexpr qint64 kFilm = (4ll << 30) + 12345;
  const qint64 room = QStorageInfo(dir.path()).bytesAvailable();
  // Asks for the unpacked film plus 1 GiB of slack for the archive and the rest. The message
  // rounds this to 5 GiB.
  if (room < kFilm + (1ll << 30))
    GTEST_SKIP() << "unpacking needs " << ((kFilm >> 30) + 1) << " GiB free here, the disk has "
                 << (room >> 20) << " MiB";
  // The holes of a sparse file in memory read many times faster than on a
  // disk, and take no room there either.
  const QTemporaryDir memory(QStringLiteral("/dev/shm/zip-film-XXXXXX"));
  // Falls back to the source folder when no temporary folder can be made in shared memory. The
  // object memory has to live to the end of the test, since its destructor deletes the film with
  // it.
  const QString film = (memory.isValid() ? memory.path() : src()) + "/film.avi";
  {
    // The inner scope closes the file before the writer opens it. Growing it by resize writes no
    // data, which leaves one long hole that reads as zeros.
    QFile file(film);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kFilm));
  }
  writeFile(src() + "/after.txt", "the entry after the film");
  const std::vector<WriteItem> items = {{film, "Videos/film.avi"}, {src() + "/after.txt", "after.txt"}};
  zipio::WriteOptions options;
  options.level = 1;
  const QString archive = out() + "/films.zip";
  const zipio::WriteResult r = zipio::writeArchive(archive, items, options);
  ASSERT_TRUE(r.ok) << r.detail.toStdString();
  // Deflate packs at most about 1032 to 1, so this film cannot go much below 4 MiB. The bound of
  // 64 MiB leaves room for a low level, yet fails if the zeros are stored.
  EXPECT_LT(r.archiveSize, 64 << 20);

  std::vector<zipio::EntryInfo> entries;
  ASSERT_TRUE(zipio::listArchive(archive, &entries));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].uncompressedSize, static_cast<quint64>(kFilm));
  // An entry behind the large one shows that the reader finds its way past the film's ZIP64
  // fields.
  EXPECT_EQ(entries[1].name, "after.txt");
  EXPECT_EQ(entries[1].uncompressedSize, 24u);

  // Limits that let 4 GiB of zeros through; the checks are the same.
  zipio::ExtractOptions unpack;
  // 8 GiB is above the film and the 24 bytes of the second entry together. The ratio limit of a
  // million lies far above what deflate can reach, so neither limit stops this extraction.
  unpack.limits.maxTotalBytes = 8ll << 30;
  unpack.limits.maxRatio = 1e6;
  const QString back = dir.path() + "/back";
  const zipio::ExtractResult x = zipio::extractAll(archive, back, unpack);
  EXPECT_TRUE(x.complete()) << int(x.stop) << " " << x.refused.size();
  EXPECT_EQ(x.extracted, (QStringList{"Videos/film.avi", "after.txt"}));
  EXPECT_EQ(QFileInfo(back + "/Videos/film.avi").size(), kFilm);
  EXPECT_EQ(readFile(back + "/after.txt"), "the entry after the film");
  QFile::remove(back + "/Videos/film.avi");
}

TEST_F(ZipWriting, JpegItemsAreReencodedInAPrivateFile) {
  writePicture(src() + "/beach.jpg", "jpg", 3);
  writePicture(src() + "/map.bmp", "bmp", 4);
  const QStringList before = rawzip::tree(src());
  const QString archive = out() + "/pics.zip";
  // The third member of a write item is the JPEG quality. The bitmap leaves it out and must come
  // back byte for byte, while the picture must come back changed.
  const zipio::WriteResult r =
      zipio::writeArchive(archive, {{src() + "/beach.jpg", "beach.jpg", 65}, {src() + "/map.bmp", "map.bmp"}});
  ASSERT_TRUE(r.ok) << r.detail.toStdString();
  // Compares the whole source tree with the listing taken before the call, so a scratch file under
  // whatever name would show.
  EXPECT_EQ(rawzip::tree(src()), before);  // no scratch file beside the pictures

  const QString back = dir.path() + "/back";
  ASSERT_TRUE(zipio::extractAll(archive, back).complete());
  const QByteArray reencoded = readFile(back + "/beach.jpg");
  // The source was saved at quality 95, so bytes equal to it would mean that the asked quality of
  // 65 was ignored.
  EXPECT_NE(reencoded, readFile(src() + "/beach.jpg"));
  QImageReader reader(back + "/beach.jpg");
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.read().size(), QSize(64, 48));
  EXPECT_EQ(readFile(back + "/map.bmp"), readFile(src() + "/map.bmp"));

  // A lower quality gives a smaller picture.
  ASSERT_TRUE(zipio::writeArchive(out() + "/low.zip", {{src() + "/beach.jpg", "beach.jpg", 25}}).ok);
  ASSERT_TRUE(zipio::extractAll(out() + "/low.zip", dir.path() + "/low").complete());
  EXPECT_LT(QFileInfo(dir.path() + "/low/beach.jpg").size(), reencoded.size());
}

// Runs each faulty list against an archive that already exists. Every case has to name the error,
// the position and the source path of the item at fault, and leave the earlier archive byte for
// byte as it was.
TEST_F(ZipWriting, FailureNamesTheItemAndKeepsThePreviousArchive) {
  writePicture(src() + "/a.jpg", "jpg");
  writeFile(src() + "/b.txt", "bee");
  writeFile(src() + "/not-a-picture.jpg", "this is text");
  QDir().mkpath(src() + "/folder.jpg");
  const QString archive = out() + "/keep.zip";
  ASSERT_TRUE(zipio::writeArchive(archive, {{src() + "/b.txt", "b.txt"}}).ok);
  const QByteArray previous = readFile(archive);

  // The index is the position of the item that must be blamed. Sound items stand before it in
  // several cases, so an implementation that reports 0 by default does not pass.
  struct Case {
    const char* what;
    std::vector<WriteItem> items;
    WriteError error;
    int index;
  };
  // In the last case the two names differ as typed but both become dir/a.jpg once the backslash is
  // turned into a slash. The second of the pair is the one reported.
  const std::vector<Case> cases = {
      {"missing source", {{src() + "/a.jpg", "a.jpg"}, {src() + "/gone.jpg", "gone.jpg"}, {src() + "/b.txt", "b.txt"}},
       WriteError::ItemUnreadable, 1},
      {"folder as source", {{src() + "/folder.jpg", "folder.jpg"}}, WriteError::ItemUnreadable, 0},
      {"missing picture to re-encode", {{src() + "/b.txt", "b.txt"}, {src() + "/gone.jpg", "gone.jpg", 75}},
       WriteError::ItemUnreadable, 1},
      {"undecodable picture", {{src() + "/a.jpg", "a.jpg", 75}, {src() + "/not-a-picture.jpg", "n.jpg", 75}},
       WriteError::PictureUnreadable, 1},
      {"climbing entry name", {{src() + "/b.txt", "b.txt"}, {src() + "/a.jpg", "../a.jpg"}}, WriteError::BadEntryName, 1},
      {"absolute entry name", {{src() + "/a.jpg", "/tmp/a.jpg"}}, WriteError::BadEntryName, 0},
      {"folder entry name", {{src() + "/a.jpg", "dir/"}}, WriteError::BadEntryName, 0},
      {"same entry twice", {{src() + "/a.jpg", "dir/a.jpg"}, {src() + "/b.txt", "dir\\a.jpg"}},
       WriteError::DuplicateEntry, 1},
  };
  for (const Case& c : cases) {
    const zipio::WriteResult r = zipio::writeArchive(archive, c.items);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
    EXPECT_EQ(r.failedIndex, c.index) << c.what;
    EXPECT_EQ(r.failedItem, c.items[static_cast<std::size_t>(c.index)].sourcePath) << c.what;
    EXPECT_EQ(readFile(archive), previous) << c.what;
    EXPECT_EQ(rawzip::tree(out()), QStringList{"keep.zip"}) << c.what;
  }

  if (::geteuid() != 0) {  // root reads whatever the mode says
    writeFile(src() + "/locked.txt", "secret");
    // Leaves the owner write permission alone, so the file exists and has a size but cannot be
    // opened for reading.
    QFile::setPermissions(src() + "/locked.txt", QFileDevice::WriteOwner);
    const zipio::WriteResult r = zipio::writeArchive(archive, {{src() + "/locked.txt", "locked.txt"}});
    EXPECT_EQ(r.error, WriteError::ItemUnreadable);
    EXPECT_EQ(readFile(archive), previous);
  }
}

TEST_F(ZipWriting, ArchiveThatCannotBePutInPlace) {
  writeFile(src() + "/b.txt", "bee");
  // The folder is missing: nothing can be created there.
  zipio::WriteResult r = zipio::writeArchive(dir.path() + "/nowhere/x.zip", {{src() + "/b.txt", "b.txt"}});
  EXPECT_EQ(r.error, WriteError::CannotCreate);
  // The index stays -1 because the target is at fault and not one of the items.
  EXPECT_EQ(r.failedIndex, -1);
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "/nowhere"));

  // A folder holds the archive's name: the rename fails and the folder stays.
  QDir().mkpath(out() + "/taken.zip/inside");
  r = zipio::writeArchive(out() + "/taken.zip", {{src() + "/b.txt", "b.txt"}});
  // The error differs from the missing folder above: a new file can be created in out, and the
  // failure comes at the last step.
  EXPECT_EQ(r.error, WriteError::WriteFailed);
  EXPECT_EQ(rawzip::tree(out()), (QStringList{"taken.zip", "taken.zip/inside"}));

  if (::geteuid() != 0) {
    QDir().mkpath(dir.path() + "/ro");
    writeFile(dir.path() + "/ro/old.zip", "old bytes");
    // Reading and entering stay allowed and creating a file does not. The old archive keeps its
    // own permissions, so the refusal comes from the folder.
    QFile::setPermissions(dir.path() + "/ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    r = zipio::writeArchive(dir.path() + "/ro/old.zip", {{src() + "/b.txt", "b.txt"}});
    EXPECT_EQ(r.error, WriteError::CannotCreate);
    EXPECT_EQ(readFile(dir.path() + "/ro/old.zip"), "old bytes");
    // Write permission has to come back, or the fixture's temporary folder could not be emptied
    // when it is deleted.
    QFile::setPermissions(dir.path() + "/ro", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

TEST_F(ZipWriting, AnInjectedWriteFaultKeepsTheOlderArchive) {
  writeFile(src() + "/b.txt", "bee");
  writeFile(out() + "/old.zip", "old bytes");
  QString asked;
  // A hook that returns false makes the write fail. It also records the path it was asked about,
  // which must be the archive's final name and not that of a temporary file.
  plat::setWriteFaultHook([&asked](const QString& path, std::size_t) {
    asked = path;
    return false;
  });
  const zipio::WriteResult r = zipio::writeArchive(out() + "/old.zip", {{src() + "/b.txt", "b.txt"}});
  // Removed right after the call, because the hook holds a reference to the local variable asked
  // and would otherwise act on later tests.
  plat::setWriteFaultHook({});
  EXPECT_EQ(r.error, WriteError::WriteFailed);
  EXPECT_EQ(asked, out() + "/old.zip");
  EXPECT_EQ(readFile(out() + "/old.zip"), "old bytes");
  EXPECT_EQ(rawzip::tree(out()), (QStringList{"old.zip"})) << "no temporary file is left";
}

TEST_F(ZipWriting, EmptyListGivesAnEmptyValidArchive) {
  const QString archive = out() + "/empty.zip";
  ASSERT_TRUE(zipio::writeArchive(archive, {}).ok);
  // Starts with one blank entry in the list, so the check for emptiness shows that listArchive
  // clears what its caller passed in.
  std::vector<zipio::EntryInfo> entries{zipio::EntryInfo{}};
  EXPECT_TRUE(zipio::listArchive(archive, &entries));
  EXPECT_TRUE(entries.empty());
  const zipio::ExtractResult x = zipio::extractAll(archive, dir.path() + "/back");
  EXPECT_TRUE(x.complete());
  EXPECT_EQ(x.entryCount, 0);
  // The target folder is made even though there is nothing to put in it.
  EXPECT_TRUE(QFileInfo(dir.path() + "/back").isDir());
}

TEST_F(ZipWriting, LongestAcceptedNameCanBeWritten) {
  writeFile(src() + "/b.txt", "bee");
  // With .zip added, the first name is 251 + 4 = 255 bytes, the usual limit of a file name. The
  // second has 125 letters of two UTF-8 bytes, 250 + 4 = 254; one more letter would make 256. A
  // temporary name that merely lengthens the first one would not fit either.
  for (const QString& name : {QString(251, u'n'), QString(125, QChar(0xE9))}) {
    ASSERT_TRUE(zipio::isSafeArchiveName(name));
    const zipio::WriteResult r = zipio::writeArchive(out() + "/" + name + ".zip", {{src() + "/b.txt", "b.txt"}});
    EXPECT_TRUE(r.ok) << zipio::describe(r.error).toStdString();
    EXPECT_TRUE(QFileInfo::exists(out() + "/" + name + ".zip"));
  }
}

namespace {

// Makes every write past `bytes` into any file fail (EFBIG) while alive.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process. It is ignored before the limit drops, so a write that
    // goes too far returns an error to the code under test.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lower = old_;
    // Lowers the soft limit and leaves the hard one, which lets the destructor raise it again
    // without special rights.
    lower.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &lower) == 0;
  }
  ~FileSizeLimit() {
    // Undoes the steps in reverse: the limit is lifted while the signal is still ignored, and the
    // former handler comes back last.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
  bool ok_ = false;
};

}  // namespace

TEST_F(ZipWriting, WriteErrorsLeaveNoPartialFile) {
  QByteArray noise;
  for (quint32 x = 5; noise.size() < 300000;) {
    x = x * 1103515245u + 12345u;
    noise.append(static_cast<char>(x >> 24));
  }
  writeFile(src() + "/small.txt", "small");
  writeFile(src() + "/big.mov", noise);
  const QString archive = out() + "/keep.zip";
  ASSERT_TRUE(zipio::writeArchive(archive, {{src() + "/small.txt", "small.txt"}}).ok);
  const QByteArray previous = readFile(archive);
  // Made before the limit is set, since the extraction needs a sound archive larger than the limit
  // allows to be written.
  ASSERT_TRUE(zipio::writeArchive(out() + "/full.zip", {{src() + "/small.txt", "small.txt"},
                                                        {src() + "/big.mov", "big.mov"}})
                  .ok);

  // Both results are declared outside the block, so the limit is gone before the checks read files
  // and print messages.
  zipio::WriteResult written;
  zipio::ExtractResult unpacked;
  {
    // 100000 bytes let the 5-byte text through and stop the 300000 bytes of noise, which deflate
    // cannot shrink below the limit.
    FileSizeLimit limit(100000);
    ASSERT_TRUE(limit.ok());
    written = zipio::writeArchive(archive, {{src() + "/small.txt", "small.txt"}, {src() + "/big.mov", "big.mov"}});
    unpacked = zipio::extractAll(out() + "/full.zip", dir.path() + "/back");
  }
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.error, WriteError::WriteFailed);
  EXPECT_EQ(readFile(archive), previous);
  EXPECT_EQ(rawzip::tree(out()), (QStringList{"full.zip", "keep.zip"}));

  // The failure of one entry does not undo the one already unpacked. The large file is refused and
  // leaves no partial copy.
  EXPECT_EQ(unpacked.extracted, QStringList{"small.txt"});
  ASSERT_EQ(unpacked.refused.size(), 1u);
  EXPECT_EQ(unpacked.refused[0].reason, zipio::Refusal::WriteFailed);
  EXPECT_EQ(rawzip::tree(dir.path() + "/back"), QStringList{"small.txt"});
}

// Entries deflated on several workers come out in list order with their own
// bytes, and entries whose parts switch between noise (stored blocks) and
// text (deflated) pass the outside tools' tests.
TEST_F(ZipWriting, ParallelEntriesKeepListOrderAndMixedContent) {
  QByteArray noise;
  // 3 << 18 is 786432 bytes, used whole in mixed.bin and in shorter cuts for the numbered files.
  for (quint32 x = 7; noise.size() < (3 << 18);) {
    x = x * 1103515245u + 12345u;
    noise.append(static_cast<char>(x >> 24));
  }
  const QByteArray text = QByteArray("Patron de robe, taille 38. ").repeated(20000);
  // Noise, text, noise: the deflate stream changes mode twice.
  writeFile(src() + "/mixed.bin", noise.left(300000) + text + noise.mid(300000));
  std::vector<WriteItem> items;
  QStringList names;
  for (int i = 0; i < 48; ++i) {
    // The numbers run down from 47 to 00, so list order is the reverse of name order and a writer
    // that sorts its entries is caught.
    const QString name = QString::fromUtf8("pièce_%1.bin").arg(47 - i, 2, 10, QChar('0'));
    // The sizes grow with i, so the workers' jobs differ in length. The sixteen noise files come
    // to 1816000 bytes; with the 786432 in mixed.bin that makes 2602432, below the bound of
    // 3145728 set on the whole archive.
    QByteArray content = i % 3 == 0 ? noise.left(1000 + 5000 * i) : text.left(200 + 3000 * i);
    // The number at the end makes every file's content its own, so data put under a neighbour's
    // name shows in the comparison.
    content.append(QByteArray::number(i));
    writeFile(src() + "/" + name, content);
    items.push_back({src() + "/" + name, name});
    names.append(name);
  }
  items.push_back({src() + "/mixed.bin", "mixed.bin"});
  names.append("mixed.bin");
  const QString archive = out() + "/many.zip";
  const zipio::WriteResult r = zipio::writeArchive(archive, items);
  ASSERT_TRUE(r.ok) << r.detail.toStdString();

  std::vector<zipio::EntryInfo> entries;
  ASSERT_TRUE(zipio::listArchive(archive, &entries));
  QStringList listed;
  for (const auto& e : entries) {
    listed.append(e.name);
    EXPECT_TRUE(e.utf8Flag);
    EXPECT_EQ(e.method, 8);
  }
  EXPECT_EQ(listed, names);
  const QString unpacked = out() + "/unpacked";
  ASSERT_TRUE(zipio::extractAll(archive, unpacked).complete());
  for (const WriteItem& item : items)
    EXPECT_EQ(readFile(unpacked + "/" + item.entryName), readFile(item.sourcePath)) << item.entryName.toStdString();
  // Noise costs no more than its stored blocks; text is deflated.
  EXPECT_LT(QFileInfo(archive).size(), qint64(noise.size()) * 4);

  expectToolsAccept(archive);
}

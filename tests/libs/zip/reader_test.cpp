/*
 * Feeds hand-built, damaged and oversized ZIP archives to zipio::extractAll and
 * zipio::listArchive, and checks both what they report and what ends up on disk. In the
 * HostileArchives tests SetUp lays out a temporary tree, an archive is written into its "in"
 * folder and extracted to target(), and the result is compared with directory listings and file
 * contents. Two kinds of failure are kept apart: a refused entry is skipped and the run goes on,
 * while a stop reason ends the run. Tests that extract several times share one target, so it has
 * to be cleared wherever output of an earlier run would spoil the next comparison. Two plain tests
 * cover importLimits and the texts from describe without touching the disk.
 */
#include "libs/zip/zipreader.h"
#include "libs/zip/zipwriter.h"

#include "rawzip.h"
#include "ziptest_support.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ziptest;
using zipio::Refusal;
using zipio::StopReason;

namespace {

// A deflate stream of `blocks` MiB of zeros, made by repeating one
// self-contained block, with its CRC-32: about 1 KB per MiB.
struct ZeroStream {
  // Raw deflate bytes, while crc and size below describe the zeros they inflate to.
  QByteArray data;
  quint32 crc = 0;
  quint64 size = 0;
};

// Compresses a single mebibyte, appends that result `blocks` times and closes the stream once, so
// neither the whole input nor its checksum is ever computed from real bytes. zeros(8) gives 8
// copies of the chunk plus the tail, with size 8388608.
ZeroStream zeros(int blocks) {
  const QByteArray block(1 << 20, '\0');
  z_stream zs{};
  // Negative window bits give raw deflate without the zlib header and trailer, which is the form
  // ZIP method 8 stores.
  deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  // The chunk buffer has to take the whole flushed output in one call. A mebibyte of zeros shrinks
  // to about 1 KB, so 64 KiB is ample; a flush cut off by a full buffer could not be repeated.
  QByteArray chunk(1 << 16, '\0'), tail(64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
  zs.avail_in = static_cast<uInt>(block.size());
  zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
  zs.avail_out = static_cast<uInt>(chunk.size());
  deflate(&zs, Z_FULL_FLUSH);  // history dropped: the chunk stands alone
  // avail_out is the unused room, so this leaves just the bytes written. A full flush also ends on
  // a byte boundary, which is why copies can be joined by a plain append.
  chunk.resize(chunk.size() - static_cast<qsizetype>(zs.avail_out));
  zs.next_out = reinterpret_cast<Bytef*>(tail.data());
  zs.avail_out = static_cast<uInt>(tail.size());
  // No input is left, so this writes only the closing block. It must appear once, after the last
  // copy, because an inflater stops at the first final block.
  deflate(&zs, Z_FINISH);
  tail.resize(tail.size() - static_cast<qsizetype>(zs.avail_out));
  deflateEnd(&zs);

  ZeroStream z;
  const quint32 blockCrc = rawzip::crcOf(block);
  // The CRC-32 of no bytes is 0, the neutral value to start combining from.
  z.crc = rawzip::crcOf(QByteArray());
  for (int i = 0; i < blocks; ++i) {
    z.data.append(chunk);
    // Derives the CRC of two joined pieces from their separate CRCs; the third argument is the
    // length of the second piece, here always one block.
    z.crc = static_cast<quint32>(crc32_combine(z.crc, blockCrc, block.size()));
  }
  z.data.append(tail);
  // Widened before the shift, since an int would overflow from 2048 blocks on.
  z.size = static_cast<quint64>(blocks) << 20;
  return z;
}

// Fills in headers that match the stream. Tests then falsify single fields, which works because
// rawzip::build writes sizes and CRC as given and never measures the data.
rawzip::Entry zeroEntry(const QByteArray& name, const ZeroStream& z) {
  rawzip::Entry e;
  e.name = name;
  e.method = 8;
  e.data = z.data;
  e.crc = z.crc;
  e.compressedSize = static_cast<quint64>(z.data.size());
  e.uncompressedSize = z.size;
  e.external = rawzip::kRegular;
  return e;
}

// A work folder with a received folder deep inside it and files around it
// that no archive may touch.
class HostileArchives : public ::testing::Test {
 protected:
  // Removed with its contents when the fixture object dies. GoogleTest makes a new fixture for
  // each test, so tests do not see each other's files.
  QTemporaryDir dir;
  QString root() const { return dir.path(); }
  // Four levels below root(), which is what the climbing names count on:
  // "../../../../outside/keep.txt" goes up through 2026, Archives_R and work to root() and lands
  // on the file made in SetUp.
  QString target() const { return root() + "/work/Archives_R/2026/temp"; }
  // Lies outside the target, so it shows up in outside(). A listing for comparison must be taken
  // after the archive has been written.
  QString archive() const { return root() + "/in/received.zip"; }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    writeFile(root() + "/outside/keep.txt", "keep");
    writeFile(root() + "/work/Archives_R/2026/mail.zip", "not touched");
    QDir().mkpath(target());
    QDir().mkpath(root() + "/in");
  }

  void make(const std::vector<rawzip::Entry>& entries) { writeFile(archive(), rawzip::build(entries)); }

  // Everything outside the received folder.
  QStringList outside() const {
    // Lists paths only. A file overwritten in place would not show here, so tests that care also
    // compare contents.
    QStringList all = rawzip::tree(root());
    QStringList out;
    // The prefix is tested with its trailing slash, so a sibling such as "temp2" would still count
    // as outside.
    for (const QString& p : all)
      if (p != "work/Archives_R/2026/temp" && !p.startsWith("work/Archives_R/2026/temp/")) out.append(p);
    return out;
  }
};

}  // namespace

// Puts each bad entry between two good ones: it must be refused for the expected reason, and the
// entry after it must still come out.
TEST_F(HostileArchives, RefusedEntriesAreReportedAndNothingLeavesTheTarget) {
  const QByteArray absolute = QFile::encodeName(root() + "/outside/evil.jpg");
  rawzip::Entry link = rawzip::stored("link.jpg", "../../../../outside/keep.txt");
  // The upper 16 bits of the external attributes hold the Unix mode, and this one says symbolic
  // link. For such an entry the data is the path the link points to.
  link.external = rawzip::kSymlink;
  rawzip::Entry folderLink = rawzip::stored("up", "../../../..");
  folderLink.external = rawzip::kSymlink;
  rawzip::Entry encrypted = rawzip::stored("secret.jpg", QByteArray(40, '\x5A'));
  // Bit 0 of the flags marks encryption. The data is plain and its CRC is right, so the flag alone
  // must cause the refusal.
  encrypted.flags = 0x0001;
  rawzip::Entry badCrc = rawzip::deflated("crc.jpg", QByteArray(5000, 'c'));
  // The data still inflates to its 5000 bytes, so size and stream are fine and only the checksum
  // can give the entry away.
  badCrc.crc ^= 0x1;
  rawzip::Entry badCrcStored = rawzip::stored("crc.txt", "stored with a wrong checksum");
  // The highest bit this time, so a comparison that dropped the upper half would miss it.
  badCrcStored.crc ^= 0x80000000u;
  rawzip::Entry bzip2 = rawzip::stored("packed.jpg", "BZh91AY&SY");
  // 12 is the ZIP method number for bzip2.
  bzip2.method = 12;
  rawzip::Entry garbage = rawzip::deflated("garbage.jpg", QByteArray(3000, 'g'));
  // Same length, so the headers still fit. The first three bits, all ones, mean a final block of
  // the reserved type 3, which no inflater can decode.
  garbage.data.fill('\xFF');
  rawzip::Entry shortData = rawzip::stored("short.jpg", QByteArray(100, 's'));
  // compressedSize stays 100 and all 100 bytes are there; only the promised output of 200 is never
  // reached.
  shortData.uncompressedSize = 200;

  struct Case {
    const char* what;
    rawzip::Entry entry;
    Refusal reason;
  };
  // Names with a NUL are given with their length, 17 bytes, because a plain literal would end at
  // the NUL and lose the climbing part.
  const std::vector<Case> cases = {
      {"parent", rawzip::stored("../evil.jpg", "x"), Refusal::UnsafeName},
      {"deep parent", rawzip::stored("../../../../outside/evil.jpg", "x"), Refusal::UnsafeName},
      {"absolute", rawzip::stored("/abs/evil.jpg", "x"), Refusal::UnsafeName},
      {"absolute into the tree", rawzip::stored(absolute, "x"), Refusal::UnsafeName},
      {"backslash parent", rawzip::stored("..\\evil.jpg", "x"), Refusal::UnsafeName},
      {"mixed separators", rawzip::stored("sub/..\\..\\evil.jpg", "x"), Refusal::UnsafeName},
      {"drive", rawzip::stored("C:evil.jpg", "x"), Refusal::UnsafeName},
      {"drive root", rawzip::stored("C:\\evil.jpg", "x"), Refusal::UnsafeName},
      {"nul inside", rawzip::stored(QByteArray("a\0/../../evil.jpg", 17), "x"), Refusal::UnsafeName},
      // Not UTF-8, so read as Windows-1252. The NUL is never taken for the
      // end of the name (which would leave "\xE9"): the parts after it are
      // still checked.
      {"nul inside an ANSI name", rawzip::stored(QByteArray("\xE9\0/../../evil.jpg", 17), "x"),
       Refusal::UnsafeName},
      {"empty name", rawzip::stored("", "x"), Refusal::UnsafeName},
      {"symlink to a file", link, Refusal::Symlink},
      {"symlink to a folder", folderLink, Refusal::Symlink},
      {"encrypted", encrypted, Refusal::Encrypted},
      {"crc deflated", badCrc, Refusal::CrcError},
      {"crc stored", badCrcStored, Refusal::CrcError},
      {"unknown method", bzip2, Refusal::UnsupportedMethod},
      {"undecodable data", garbage, Refusal::Damaged},
      {"shorter than declared", shortData, Refusal::SizeMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the target folder itself too, so extractAll also has to create it again in each
    // round.
    QDir(target()).removeRecursively();
    make({rawzip::stored("good.jpg", "good"), c.entry, rawzip::deflated("after.txt", QByteArray(2000, 'a'))});
    // Taken after make(), as the archive file is part of this listing.
    const QStringList before = outside();
    const zipio::ExtractResult r = zipio::extractAll(archive(), target());
    EXPECT_TRUE(r.opened);
    // A refused entry is no reason to stop, yet it is enough to make complete() false below.
    EXPECT_EQ(r.stop, StopReason::None);
    EXPECT_EQ(r.entryCount, 3);
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].index, 1);
    EXPECT_EQ(r.refused[0].reason, c.reason);
    EXPECT_FALSE(r.complete());
    // The extracted list follows the order in the archive, whereas rawzip::tree sorts, which is
    // why the two expected lists differ in order.
    EXPECT_EQ(r.extracted, (QStringList{"good.jpg", "after.txt"}));
    EXPECT_EQ(readFile(target() + "/after.txt"), QByteArray(2000, 'a'));
    // Nothing else in the target (no half-written or temporary file) and
    // nothing new or changed outside it.
    EXPECT_EQ(rawzip::tree(target()), (QStringList{"after.txt", "good.jpg"}));
    EXPECT_EQ(outside(), before);
    EXPECT_EQ(readFile(root() + "/outside/keep.txt"), "keep");
    // Both the deep parent name and the absolute name into the tree aim at this path.
    EXPECT_FALSE(QFileInfo::exists(root() + "/outside/evil.jpg"));
    EXPECT_FALSE(QFileInfo::exists(root() + "/work/Archives_R/evil.jpg"));
  }
}

// Covers two ways of writing through a link: one that the archive tries to create first and then
// use, and links that were on disk before extraction.
TEST_F(HostileArchives, LinksAlreadyInTheTargetAreNotFollowed) {
  QDir().mkpath(root() + "/outside/dir");
  // The second argument is where the link is made, so the target now holds "sub" leading to a
  // folder outside and "keep.jpg" leading to a file outside.
  QFile::link(root() + "/outside/dir", target() + "/sub");
  QFile::link(root() + "/outside/keep.txt", target() + "/keep.jpg");
  rawzip::Entry link = rawzip::stored("up", "../../../..");
  link.external = rawzip::kSymlink;
  make({link, rawzip::stored("up/evil.jpg", "real folder"), rawzip::stored("sub/evil.jpg", "through a link"),
        rawzip::stored("keep.jpg", "replaces the link")});
  const zipio::ExtractResult r = zipio::extractAll(archive(), target());
  ASSERT_EQ(r.refused.size(), 2u);
  EXPECT_EQ(r.refused[0].reason, Refusal::Symlink);
  // Index 2 is "sub/evil.jpg", whose parent folder is a link. Index 0 was refused as a link
  // itself, and indexes 1 and 3 come out.
  EXPECT_EQ(r.refused[1].index, 2);
  EXPECT_EQ(r.refused[1].reason, Refusal::WriteFailed);
  // The refused link was never made, so "up" is an ordinary folder.
  EXPECT_EQ(r.extracted, (QStringList{"up/evil.jpg", "keep.jpg"}));
  EXPECT_TRUE(QFileInfo(target() + "/up").isDir());
  EXPECT_FALSE(QFileInfo(target() + "/up").isSymLink());
  EXPECT_EQ(readFile(target() + "/up/evil.jpg"), "real folder");
  EXPECT_TRUE(QDir(root() + "/outside/dir").isEmpty());
  // The link is replaced by a regular file. Writing through it would have changed
  // outside/keep.txt, which the last check rules out.
  EXPECT_FALSE(QFileInfo(target() + "/keep.jpg").isSymLink());
  EXPECT_EQ(readFile(target() + "/keep.jpg"), "replaces the link");
  EXPECT_EQ(readFile(root() + "/outside/keep.txt"), "keep");
}

// Backslashes count as separators, so "dir\a.jpg" is the same path as the first entry and is a
// duplicate. The third entry needs "dir/a.jpg" as a folder where a file already stands, so it
// fails on writing instead.
TEST_F(HostileArchives, SecondEntryOfTheSamePathDoesNotReplaceTheFirst) {
  make({rawzip::stored("dir/a.jpg", "first"), rawzip::stored("dir\\a.jpg", "second"),
        rawzip::stored("dir/a.jpg/b.jpg", "under a file")});
  const zipio::ExtractResult r = zipio::extractAll(archive(), target());
  EXPECT_EQ(r.extracted, QStringList{"dir/a.jpg"});
  ASSERT_EQ(r.refused.size(), 2u);
  EXPECT_EQ(r.refused[0].reason, Refusal::Duplicate);
  EXPECT_EQ(r.refused[1].reason, Refusal::WriteFailed);
  EXPECT_EQ(readFile(target() + "/dir/a.jpg"), "first");
  EXPECT_EQ(rawzip::tree(target()), (QStringList{"dir", "dir/a.jpg"}));
}

// The parent of the target is a regular file, so no folder can be made there. The whole run stops,
// rather than each entry being refused.
TEST_F(HostileArchives, TargetThatCannotBeMade) {
  make({rawzip::stored("a.jpg", "a")});
  writeFile(root() + "/work/blocked", "a file where a folder should be");
  const zipio::ExtractResult r = zipio::extractAll(archive(), root() + "/work/blocked/temp");
  EXPECT_EQ(r.stop, StopReason::TargetUnwritable);
  EXPECT_TRUE(r.extracted.isEmpty());
  EXPECT_EQ(readFile(root() + "/work/blocked"), "a file where a folder should be");
}

TEST_F(HostileArchives, TruncatedArchivesFailCleanly) {
  QByteArray noise;
  // A fixed generator gives the same bytes on every run. The top byte is taken because the low
  // bits of such a generator repeat after short cycles. Bytes like these hardly compress, so a.txt
  // keeps a long data area to damage later.
  for (quint32 x = 1; noise.size() < 20000;) {
    x = x * 1103515245u + 12345u;
    noise.append(static_cast<char>(x >> 24));
  }
  writeFile(root() + "/src/a.txt", noise);
  writeFile(root() + "/src/b.txt", QByteArray(30000, 'b'));
  const QString whole = root() + "/in/whole.zip";
  ASSERT_TRUE(zipio::writeArchive(whole, {{root() + "/src/a.txt", "a.txt"}, {root() + "/src/b.txt", "b.txt"}}).ok);
  const QByteArray bytes = readFile(whole);
  QFile::remove(whole);
  // Cuts at nothing, a bare signature, one fixed local header, the middle, and near the end. An
  // end record without a comment has 22 bytes: dropping 23 removes it and the last directory byte,
  // dropping 10 leaves 12 bytes of it.
  for (qsizetype keep : {qsizetype(0), qsizetype(4), qsizetype(30), bytes.size() / 2, bytes.size() - 23,
                         bytes.size() - 10}) {
    SCOPED_TRACE(keep);
    QDir(target()).removeRecursively();
    writeFile(archive(), bytes.left(keep));
    const QStringList before = outside();
    const zipio::ExtractResult r = zipio::extractAll(archive(), target());
    EXPECT_FALSE(r.complete());
    // Entries are found through the directory and end record, so without them nothing is
    // extracted, even where the first entry's data is complete.
    EXPECT_EQ(r.stop, StopReason::CannotOpen);
    EXPECT_TRUE(r.extracted.isEmpty());
    EXPECT_TRUE(rawzip::tree(target()).isEmpty());
    EXPECT_EQ(outside(), before);
    std::vector<zipio::EntryInfo> entries;
    EXPECT_FALSE(zipio::listArchive(archive(), &entries));
  }
  // Data cut short below an intact directory: the entry is refused, the
  // next one, whose bytes are whole, still comes out.
  QByteArray holed = bytes;
  const qsizetype firstData = 30 + 5;  // header and name of "a.txt"
  // Overwrites file bytes 45 to 84 with as many others, so the length and every offset in the
  // directory stay right.
  holed.replace(firstData + 10, 40, QByteArray(40, '\xFF'));
  QDir(target()).removeRecursively();
  writeFile(archive(), holed);
  const zipio::ExtractResult r = zipio::extractAll(archive(), target());
  ASSERT_EQ(r.refused.size(), 1u);
  // Which of the three it is depends on where decoding first trips over the damage, so each is
  // accepted.
  EXPECT_TRUE(r.refused[0].reason == Refusal::Damaged || r.refused[0].reason == Refusal::CrcError ||
              r.refused[0].reason == Refusal::SizeMismatch);
  EXPECT_EQ(r.extracted, QStringList{"b.txt"});
  EXPECT_EQ(rawzip::tree(target()), QStringList{"b.txt"});
}

// 1100 MiB is 1153433600 bytes, just over the 1073741824 of one GiB. The limit must hold both for
// sizes declared in the headers and for bytes really produced.
TEST_F(HostileArchives, ArchiveInflatingBeyondOneGigabyteStops) {
  const ZeroStream bomb = zeros(1100);  // 1.1 GiB of zeros in about 1 MB
  ASSERT_LT(bomb.data.size(), 2 << 20);

  // Honest headers: refused before anything is written.
  make({rawzip::stored("first.jpg", "first"), zeroEntry("bomb.bin", bomb)});
  // "first.jpg" comes earlier in the archive but is not written either, which shows that declared
  // sizes are added up before extraction begins.
  zipio::ExtractResult r = zipio::extractAll(archive(), target());
  EXPECT_EQ(r.stop, StopReason::TooLarge);
  EXPECT_EQ(r.stoppedAt, "bomb.bin");
  EXPECT_TRUE(r.extracted.isEmpty());
  EXPECT_TRUE(rawzip::tree(target()).isEmpty());

  // Headers that claim a small file: stopped while inflating, as soon as the
  // output passes the claimed size; the partial file is gone.
  rawzip::Entry liar = zeroEntry("liar.bin", bomb);
  liar.uncompressedSize = 1000;
  // The CRC matches the claimed 1000 zeros, so the headers agree with each other and only counting
  // the output can expose the entry.
  liar.crc = rawzip::crcOf(QByteArray(1000, '\0'));
  make({rawzip::stored("first.jpg", "first"), liar, rawzip::stored("last.jpg", "last")});
  r = zipio::extractAll(archive(), target());
  EXPECT_EQ(r.stop, StopReason::TooLarge);
  EXPECT_EQ(r.stoppedAt, "liar.bin");
  // Unlike a refusal, this ends the run: the file already written stays and "last.jpg" is never
  // reached.
  EXPECT_EQ(r.extracted, QStringList{"first.jpg"});
  EXPECT_EQ(rawzip::tree(target()), QStringList{"first.jpg"});
}

// The total limit is the free space less the reserve, but at least the default. One byte more than
// 1 GiB plus the reserve gives 1 GiB plus one byte. The rows with little free space matter because
// an unsigned subtraction below zero would wrap to a huge limit.
TEST(ImportLimits, AnImportMayFillTheDiskButAReserveAndNeverLessThanTheDefault) {
  const zipio::ExtractLimits defaults;
  struct Case {
    quint64 free;
    quint64 total;
  };
  const Case cases[] = {
      {0, defaults.maxTotalBytes},
      {zipio::kImportReserveBytes, defaults.maxTotalBytes},
      {1ull << 30, defaults.maxTotalBytes},
      {(1ull << 30) + zipio::kImportReserveBytes + 1, (1ull << 30) + 1},
      {40ull << 30, (40ull << 30) - zipio::kImportReserveBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    const zipio::ExtractLimits limits = zipio::importLimits(c.free);
    EXPECT_EQ(limits.maxTotalBytes, c.total);
    // Only the total grows with the disk. The ratio limit stays, and the next test relies on it.
    EXPECT_EQ(limits.maxEntries, defaults.maxEntries);
    EXPECT_EQ(limits.maxRatio, defaults.maxRatio);
    EXPECT_EQ(limits.ratioCheckFrom, defaults.ratioCheckFrom);
  }
}

TEST_F(HostileArchives, ABombStillStopsUnderTheImportLimitsOfALargeDisk) {
  const ZeroStream bomb = zeros(1100);  // 1.1 GiB of zeros in about 1 MB
  make({rawzip::stored("first.jpg", "first"), zeroEntry("bomb.bin", bomb)});
  zipio::ExtractOptions options;
  // With 1 TiB free the total limit no longer catches 1.1 GiB, so the ratio of about 1:1000 has
  // to.
  options.limits = zipio::importLimits(1ull << 40);
  const zipio::ExtractResult r = zipio::extractAll(archive(), target(), options);
  EXPECT_EQ(r.stop, StopReason::RatioTooHigh);
  EXPECT_EQ(r.stoppedAt, "bomb.bin");
  EXPECT_TRUE(rawzip::tree(target()).isEmpty());
}

TEST_F(HostileArchives, RatioIsMeasuredWhileInflating) {
  zipio::ExtractOptions options;
  // Lowered to 1 MiB so that an entry of 8 MiB is already large enough for its ratio to count.
  options.limits.ratioCheckFrom = 1 << 20;
  const ZeroStream z = zeros(8);

  // Declared 1:1000, refused from the headers.
  make({zeroEntry("plain.bin", z)});
  zipio::ExtractResult r = zipio::extractAll(archive(), target(), options);
  EXPECT_EQ(r.stop, StopReason::RatioTooHigh);
  EXPECT_TRUE(rawzip::tree(target()).isEmpty());

  // A compressed size padded to look like 1:80: the inflated output gives it
  // away after the first mebibyte.
  rawzip::Entry padded = zeroEntry("padded.bin", z);
  // These bytes follow the final deflate block, so they are never inflated. About 8 KB of stream
  // plus 100000 bytes against 8388608 bytes of output makes roughly 1:78 in the headers.
  padded.data.append(QByteArray(100000, '\x55'));
  padded.compressedSize = static_cast<quint64>(padded.data.size());
  make({padded});
  r = zipio::extractAll(archive(), target(), options);
  // The declared sizes passed, so the output must be held against something other than the
  // declared compressed size.
  EXPECT_EQ(r.stop, StopReason::RatioTooHigh);
  EXPECT_EQ(r.stoppedAt, "padded.bin");
  EXPECT_TRUE(rawzip::tree(target()).isEmpty());

  // The same entry below the size at which the ratio counts comes out whole.
  options.limits.ratioCheckFrom = 64 << 20;
  // archive() still holds padded.bin and the stopped runs left the target empty, so neither has to
  // be set up again.
  r = zipio::extractAll(archive(), target(), options);
  EXPECT_TRUE(r.complete());
  EXPECT_EQ(QFileInfo(target() + "/padded.bin").size(), 8 << 20);
}

TEST_F(HostileArchives, RatioOfAllEntriesTogetherStopsASplitBomb) {
  zipio::ExtractOptions options;
  // Four times the size of one part, so no single entry reaches it and only the sum can.
  options.limits.ratioCheckFrom = 4 << 20;
  const ZeroStream z = zeros(1);

  // Fifteen entries of 1 MiB, each below the size at which its own ratio
  // counts, padded so that even the headers together look like 1:80.
  std::vector<rawzip::Entry> entries;
  for (int i = 0; i < 15; ++i) {
    rawzip::Entry e = zeroEntry("part" + QByteArray::number(i) + ".bin", z);
    // About 1 KB of stream plus 12000 bytes for 1048576 bytes of output, again near 1:80.
    e.data.append(QByteArray(12000, '\x55'));
    e.compressedSize = static_cast<quint64>(e.data.size());
    entries.push_back(e);
  }
  make(entries);
  zipio::ExtractResult r = zipio::extractAll(archive(), target(), options);
  EXPECT_EQ(r.stop, StopReason::RatioTooHigh);
  // Parts 0 to 2 add up to 3 MiB; part 3 brings the sum to exactly 4 MiB, so the check applies
  // from the threshold itself, not only above it.
  EXPECT_EQ(r.stoppedAt, "part3.bin") << "stopped once 4 MiB came out of a few KB";
  EXPECT_EQ(r.extracted.size(), 3);

  // Honest headers of the same bomb are refused before anything is written.
  for (rawzip::Entry& e : entries) {
    // Without the padding the headers themselves show 15 MiB from some 15 KB, about 1:1000.
    e.data = z.data;
    e.compressedSize = static_cast<quint64>(e.data.size());
  }
  make(entries);
  // The first run left three parts behind, which would break the check for an empty target.
  QDir(target()).removeRecursively();
  r = zipio::extractAll(archive(), target(), options);
  EXPECT_EQ(r.stop, StopReason::RatioTooHigh);
  EXPECT_TRUE(r.extracted.isEmpty());
  EXPECT_TRUE(rawzip::tree(target()).isEmpty());
}

TEST_F(HostileArchives, EntryCountAndTotalLimits) {
  std::vector<rawzip::Entry> many;
  for (int i = 0; i < 5; ++i) many.push_back(rawzip::stored(QByteArray("f") + QByteArray::number(i), "x"));
  make(many);
  zipio::ExtractOptions options;
  options.limits.maxEntries = 4;
  zipio::ExtractResult r = zipio::extractAll(archive(), target(), options);
  EXPECT_EQ(r.stop, StopReason::TooManyEntries);
  EXPECT_TRUE(rawzip::tree(target()).isEmpty());

  make({rawzip::stored("a", QByteArray(600, 'a')), rawzip::stored("b", QByteArray(600, 'b'))});
  // Back to the defaults, so the entry limit of 4 plays no part in the next run.
  options = {};
  options.limits.maxTotalBytes = 1000;
  r = zipio::extractAll(archive(), target(), options);
  EXPECT_EQ(r.stop, StopReason::TooLarge);
  // 600 plus 600 passes 1000 at "b", which is therefore named. "a" would have fitted but is not
  // written, as the sum is taken from the headers first.
  EXPECT_EQ(r.stoppedAt, "b");
  EXPECT_TRUE(rawzip::tree(target()).isEmpty());
}

TEST_F(HostileArchives, NamesFoldersAndProgress) {
  rawzip::Entry flagged = rawzip::stored(QString::fromUtf8("Noël/été.jpg").toUtf8(), "utf8");
  // Flag bit 11 declares the name to be UTF-8.
  flagged.flags = 0x0800;
  rawzip::Entry folder = rawzip::stored("empty dir/", "");
  folder.external = 040755u << 16;
  // Unflagged names are read as UTF-8 if their bytes are valid, as in the "2.jpg" name, and
  // otherwise as Windows-1252, where the lone byte E9 is "é".
  make({flagged, rawzip::stored("caf\xE9.jpg", "ansi"), rawzip::stored("No\xC3\xABl 2.jpg", "utf8 unflagged"), folder,
        rawzip::stored("a\\b\\c.txt", "backslashes")});
  std::vector<std::pair<int, int>> progress;
  zipio::ExtractOptions options;
  options.progress = [&](int i, int n) { progress.emplace_back(i, n); };
  const zipio::ExtractResult r = zipio::extractAll(archive(), target(), options);
  EXPECT_TRUE(r.complete());
  EXPECT_EQ(r.extracted, (QStringList{QString::fromUtf8("Noël/été.jpg"), QString::fromUtf8("café.jpg"),
                                      QString::fromUtf8("Noël 2.jpg"), "a/b/c.txt"}));
  // Only folders with an entry of their own are listed; "a/b" and the accented folder arise from
  // file paths and are left out.
  EXPECT_EQ(r.folders, QStringList{"empty dir"});
  EXPECT_EQ(readFile(target() + QString::fromUtf8("/café.jpg")), "ansi");
  EXPECT_EQ(readFile(target() + "/a/b/c.txt"), "backslashes");
  EXPECT_TRUE(QFileInfo(target() + "/empty dir").isDir());
  // Five entries give six calls, the last one reporting 5 of 5.
  EXPECT_EQ(progress.size(), 6u);
  EXPECT_EQ(progress.back(), std::make_pair(5, 5));

  std::vector<zipio::EntryInfo> entries;
  ASSERT_TRUE(zipio::listArchive(archive(), &entries));
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_TRUE(entries[0].utf8Flag);
  EXPECT_FALSE(entries[1].utf8Flag);
  EXPECT_TRUE(entries[3].folder);
  // The time that rawzip::build stamps on every entry: hour 12, minute 30, on 5 March 2024.
  EXPECT_EQ(entries[1].modified, QDateTime(QDate(2024, 3, 5), QTime(12, 30)));
}

// A name in the DOS code page may come with its Unicode form in an extra
// field (0x7075), made for those very bytes (its CRC-32); that form names the
// entry. A field made for other bytes is ignored.
TEST_F(HostileArchives, UnicodePathFieldNamesTheEntryOnlyWhenMadeForItsName) {
  // Byte 82 is "é" in the DOS code page but a low quotation mark, U+201A, in Windows-1252. The
  // name obtained thus tells which source was used.
  const QByteArray raw = "caf\x82.jpg";
  auto withField = [&](const QByteArray& unicode, quint32 crc) {
    rawzip::Entry e = rawzip::stored(raw, unicode);
    rawzip::put16(e.extra, 0x7075);
    // The length covers one version byte, four CRC bytes and the name. "café.jpg" takes 9 bytes in
    // UTF-8, so the field says 14.
    rawzip::put16(e.extra, static_cast<quint32>(5 + unicode.size()));
    e.extra.append('\1');
    rawzip::put32(e.extra, crc);
    e.extra.append(unicode);
    return e;
  };
  const struct {
    const char* what;
    rawzip::Entry entry;
    // Left empty when the entry must be refused.
    QString name;
  } cases[] = {
      {"made for the name", withField(QString::fromUtf8("café.jpg").toUtf8(), rawzip::crcOf(raw)),
       QString::fromUtf8("café.jpg")},
      {"made for other bytes", withField(QString::fromUtf8("café.jpg").toUtf8(), rawzip::crcOf(raw) ^ 1),
       QString::fromUtf8("caf\u201A.jpg")},
      {"not UTF-8", withField("caf\xE9.jpg", rawzip::crcOf(raw)), QString::fromUtf8("caf\u201A.jpg")},
      {"an unsafe Unicode form", withField("../caf\xC3\xA9.jpg", rawzip::crcOf(raw)), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(target()).removeRecursively();
    make({c.entry});
    std::vector<zipio::EntryInfo> entries;
    ASSERT_TRUE(zipio::listArchive(archive(), &entries));
    ASSERT_EQ(entries.size(), 1u);
    const zipio::ExtractResult r = zipio::extractAll(archive(), target());
    if (c.name.isEmpty()) {
      // Listing reports the climbing name as it is; refusing it is up to extraction.
      EXPECT_EQ(entries[0].name, QString::fromUtf8("../caf\u00E9.jpg"));
      ASSERT_EQ(r.refused.size(), 1u);
      EXPECT_EQ(r.refused[0].reason, Refusal::UnsafeName);
      EXPECT_TRUE(rawzip::tree(target()).isEmpty());
    } else {
      EXPECT_EQ(entries[0].name, c.name);
      EXPECT_TRUE(r.complete());
      EXPECT_EQ(r.extracted, QStringList{c.name});
    }
  }
}

// An entry marked UTF-8 (flag bit 11) whose name or comment bytes are not
// UTF-8 is read as an unmarked name, in Windows-1252; the rest of the
// archive comes in as usual and no rule is relaxed for that entry.
TEST_F(HostileArchives, NameMarkedUtf8ThatIsNotCostsNoOtherEntry) {
  const auto marked = [](rawzip::Entry e) {
    e.flags |= 0x0800;
    return e;
  };
  const struct {
    const char* what;
    rawzip::Entry entry;
    QString path;  // where it lands, or empty when it is refused
    QString name;  // as listed
  } cases[] = {
      {"a Windows name", marked(rawzip::stored("caf\xE9.jpg", "bad")), QString::fromUtf8("café.jpg"),
       QString::fromUtf8("café.jpg")},
      {"in a folder, deflated", marked(rawzip::deflated("Et\xE9/\xFF\xFE.txt", QByteArray(3000, 'd'))),
       QString::fromUtf8("Eté/ÿþ.txt"), QString::fromUtf8("Eté/ÿþ.txt")},
      {"a truncated sequence", marked(rawzip::stored("r\xC3sum\xC3.jpg", "bad")), QString::fromUtf8("rÃsumÃ.jpg"),
       QString::fromUtf8("rÃsumÃ.jpg")},
      {"climbing out", marked(rawzip::stored("..\\..\\\xE9vil.jpg", "x")), QString(),
       QString::fromUtf8("..\\..\\évil.jpg")},
      {"absolute", marked(rawzip::stored("/tmp/\xE9vil.jpg", "x")), QString(), QString::fromUtf8("/tmp/évil.jpg")},
      {"a NUL after the bad byte", marked(rawzip::stored(QByteArray("\xE9\0/../../evil.jpg", 17), "x")), QString(),
       QString::fromUtf8("é /../../evil.jpg")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(target()).removeRecursively();
    make({rawzip::stored("good.jpg", "good"), c.entry, rawzip::deflated("after.txt", QByteArray(2000, 'a'))});
    // outside() compares paths only, so the bytes are kept to prove that the archive was not
    // rewritten.
    const QByteArray stored = readFile(archive());
    const QStringList before = outside();

    std::vector<zipio::EntryInfo> entries;
    ASSERT_TRUE(zipio::listArchive(archive(), &entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].name, c.name);
    // The flag is set in the file, but the listing says false because the name was not read as
    // UTF-8.
    EXPECT_FALSE(entries[1].utf8Flag);

    const zipio::ExtractResult r = zipio::extractAll(archive(), target());
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.stop, StopReason::None);
    EXPECT_EQ(r.entryCount, 3);
    EXPECT_EQ(readFile(target() + "/good.jpg"), "good");
    EXPECT_EQ(readFile(target() + "/after.txt"), QByteArray(2000, 'a'));
    if (c.path.isEmpty()) {
      ASSERT_EQ(r.refused.size(), 1u);
      EXPECT_EQ(r.refused[0].index, 1);
      EXPECT_EQ(r.refused[0].reason, Refusal::UnsafeName);
      EXPECT_EQ(r.extracted, (QStringList{"good.jpg", "after.txt"}));
      EXPECT_EQ(rawzip::tree(target()), (QStringList{"after.txt", "good.jpg"}));
    } else {
      EXPECT_TRUE(r.complete());
      EXPECT_EQ(r.extracted, (QStringList{"good.jpg", c.path, "after.txt"}));
      // Only the deflated case has a nonzero method, so the method tells which content to expect.
      EXPECT_EQ(readFile(target() + '/' + c.path), c.entry.method ? QByteArray(3000, 'd') : QByteArray("bad"));
    }
    EXPECT_EQ(outside(), before);
    EXPECT_EQ(readFile(archive()), stored) << "the received file itself is never changed";
  }

  // A comment marked UTF-8 that is not: the name stays as it is.
  rawzip::Entry commented = marked(rawzip::stored("comment.txt", "comment"));
  QByteArray bytes = rawzip::build({rawzip::stored("good.jpg", "good"), commented});
  // The second central record's comment length, then the comment itself
  // before the end record.
  const qsizetype second = bytes.lastIndexOf(QByteArray("PK\x01\x02", 4));
  ASSERT_GT(second, 0);
  // Offset 32 of a central record is the low byte of its comment length, which rawzip::build
  // leaves at 0.
  bytes[second + 32] = 3;
  const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
  bytes.insert(end, "\xE9t\xE9");
  // The end record has moved by 3, and its directory size is at offset 12. Two records of 46 bytes
  // plus names of 8 and 11 make 111, so adding 3 needs no carry. The directory's offset stays
  // valid because the comment lies after its start.
  bytes[end + 3 + 12] = static_cast<char>(bytes[end + 3 + 12] + 3);  // directory size
  writeFile(archive(), bytes);
  QDir(target()).removeRecursively();
  const zipio::ExtractResult r = zipio::extractAll(archive(), target());
  EXPECT_TRUE(r.complete());
  EXPECT_EQ(r.extracted, (QStringList{"good.jpg", "comment.txt"}));
}

// Checks against an archive from a real, independent writer, and is skipped where that program is
// missing.
TEST_F(HostileArchives, ArchiveMadeByInfoZip) {
  const QString zip = tool("zip");
  if (zip.isEmpty()) GTEST_SKIP() << "Info-ZIP zip not installed";
  const QString src = root() + "/sent";
  // Kept in sorted order, because the extracted names are sorted before the comparison.
  const QStringList names = {QString::fromUtf8("Noël vidéo.avi"), QString::fromUtf8("sous dossier/ça été.bmp"),
                             QString::fromUtf8("été.jpg")};
  writePicture(src + "/" + names[2], "jpg");
  writePicture(src + "/" + names[1], "bmp");
  writeFile(src + "/" + names[0], QByteArray(70000, 'v'));
  QByteArray log;
  // Run inside the source folder on ".", so the stored names are relative to it.
  ASSERT_EQ(run(zip, {"-r", "-q", root() + "/in/sent.zip", "."}, src, &log), 0) << log.constData();
  const zipio::ExtractResult r = zipio::extractAll(root() + "/in/sent.zip", target());
  EXPECT_TRUE(r.complete());
  QStringList got = r.extracted;
  got.sort();
  EXPECT_EQ(got, names);
  EXPECT_EQ(r.folders, QStringList{QString::fromUtf8("sous dossier")});
  for (const QString& n : names) EXPECT_EQ(readFile(target() + "/" + n), readFile(src + "/" + n)) << n.toStdString();
}

TEST(UnpackTexts, EveryReasonHasATextInEachLanguage) {
  // Written out by hand: a new reason is covered only once it is added here.
  const Refusal refusals[] = {Refusal::UnsafeName, Refusal::Symlink,      Refusal::Encrypted,
                              Refusal::UnsupportedMethod, Refusal::Damaged, Refusal::CrcError,
                              Refusal::SizeMismatch, Refusal::WriteFailed, Refusal::Duplicate};
  const StopReason stops[] = {StopReason::CannotOpen, StopReason::TooManyEntries, StopReason::TooLarge,
                              StopReason::RatioTooHigh, StopReason::ReadError, StopReason::TargetUnwritable};
  for (int language : {0, 1, 2}) {
    QStringList seen;
    for (Refusal r : refusals) seen << zipio::describe(r, language);
    for (StopReason s : stops) seen << zipio::describe(s, language);
    for (const QString& t : seen) EXPECT_FALSE(t.isEmpty()) << language;
    // Equal texts would collapse, so the count proves that all 15 reasons read differently within
    // a language.
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), int(std::size(refusals) + std::size(stops))) << language;
  }
  // An unknown language number falls back to language 1.
  EXPECT_EQ(zipio::describe(Refusal::Symlink, 7), zipio::describe(Refusal::Symlink, 1));
  EXPECT_NE(zipio::describe(Refusal::Symlink, 0), zipio::describe(Refusal::Symlink, 1));
  EXPECT_TRUE(zipio::describe(StopReason::None).isEmpty());
}

// Checks only what must hold for any input: nothing changes outside, and the files in the target
// are exactly those reported. Whether entries are refused is left open, since a changed byte may
// do no harm or even equal the old one.
TEST_F(HostileArchives, RandomlyDamagedArchivesNeverEscapeNorLeaveTemporaries) {
  QByteArray noise;
  for (quint32 x = 9; noise.size() < 3000;) {
    x = x * 1103515245u + 12345u;
    noise.append(static_cast<char>(x >> 24));
  }
  const QByteArray good = rawzip::build({rawzip::deflated("a/one.txt", QByteArray("some text ").repeated(300)),
                                         rawzip::stored("two.bin", noise),
                                         rawzip::deflated("three.jpg", noise + noise)});
  // A fixed seed makes failures repeatable. It runs on across rounds, so repeating one round means
  // running those before it as well.
  quint32 seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    QByteArray bytes = good;
    // One to six bytes anywhere in the archive.
    const int flips = 1 + static_cast<int>(next() % 6);
    for (int f = 0; f < flips; ++f) {
      const qsizetype at = static_cast<qsizetype>(next() % static_cast<quint32>(bytes.size()));
      bytes[at] = static_cast<char>(next() & 0xFF);
    }
    // Some rounds aim at the directory and the names, where flips do most harm.
    if (round % 3 == 0) bytes[bytes.size() - 22 - static_cast<qsizetype>(next() % 150)] = '/';
    QDir(target()).removeRecursively();
    writeFile(archive(), bytes);
    const QStringList before = outside();
    const zipio::ExtractResult r = zipio::extractAll(archive(), target());
    EXPECT_EQ(outside(), before);
    QStringList files;
    // Folders are left out because the extracted list names files only; "a" exists just to hold
    // "a/one.txt".
    for (const QString& p : rawzip::tree(target()))
      if (QFileInfo(target() + "/" + p).isFile()) files << p;
    QStringList expected = r.extracted;
    expected.sort();
    EXPECT_EQ(files, expected);  // no temporary file left behind
  }
}

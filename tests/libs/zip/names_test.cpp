/*
 * Runs tables of names through the steps that turn a stored zip entry name into text, split that
 * text into folder and file parts, and decide whether a name can be given to an archive. Decoding
 * and splitting belong together: the decoder keeps a NUL in the name, and the splitter is what
 * refuses it. The splitter and the archive name check both answer with a fault value, None meaning
 * accepted. The tests share no state, so their order does not matter.
 */
#include "libs/zip/zipnames.h"


#include <gtest/gtest.h>

using zipio::ArchiveNameFault;
using zipio::NameFault;

TEST(EntryNameDecoding, FlagValidityAndAnsiFallback) {
  struct Case {
    QByteArray raw;
    bool flag;
    QString expected;
  };
  // Without the flag, UTF-8 is tried first. In E9 74 E9 the first byte calls for continuation
  // bytes and 74 is none, so the name is read as Windows-1252 and gives "été". The last row passes
  // its length of 10 because the literal would otherwise end at its NUL.
  const Case cases[] = {
      {"plain.jpg", false, "plain.jpg"},
      {"\xC3\xA9t\xC3\xA9.jpg", true, QString::fromUtf8("été.jpg")},
      // UTF-8 without the flag, as Info-ZIP on Unix writes it.
      {"No\xC3\xABl.jpg", false, QString::fromUtf8("Noël.jpg")},
      // Not UTF-8: read as Windows-1252, including its 0x80..0x9F range.
      {"\xE9t\xE9.jpg", false, QString::fromUtf8("été.jpg")},
      {"\x80uro\x9C.bmp", false, QString::fromUtf8("€uroœ.bmp")},
      // Every stored byte is decoded: a NUL stays in the name, which is
      // then refused, rather than cutting it short.
      {QByteArray("\xE9\0../x.jpg", 10), false, QString::fromUtf8("é") + QChar(0) + QStringLiteral("../x.jpg")},
  };
  // The raw bytes are printed in hex, since they may hold a NUL or be no valid text.
  for (const Case& c : cases) EXPECT_EQ(zipio::decodeEntryName(c.raw, c.flag), c.expected) << c.raw.toHex().constData();
}

TEST(EntryNameSplitting, SafeAndUnsafeNames) {
  struct Case {
    QString name;
    NameFault fault;
    QStringList parts;
    bool folder;
  };
  // Both slashes separate parts. One at the end marks a folder, a second leaves an empty part.
  // Dots are refused only as a whole part, so "..a.jpg" passes. Where a name has two faults, as
  // with the NUL before "/../evil", the bad character is the one reported.
  const Case cases[] = {
      {"a.jpg", NameFault::None, {"a.jpg"}, false},
      {QString::fromUtf8("Été 2024/sub/a b.jpg"), NameFault::None, {QString::fromUtf8("Été 2024"), "sub", "a b.jpg"}, false},
      {"dir\\a.jpg", NameFault::None, {"dir", "a.jpg"}, false},
      {"dir/", NameFault::None, {"dir"}, true},
      {"dir\\sub\\", NameFault::None, {"dir", "sub"}, true},
      {"..a.jpg", NameFault::None, {"..a.jpg"}, false},
      {"", NameFault::Empty, {}, false},
      {"../evil.jpg", NameFault::DotComponent, {}, false},
      {"..\\evil.jpg", NameFault::DotComponent, {}, false},
      {"a/../../evil.jpg", NameFault::DotComponent, {}, false},
      {"./a.jpg", NameFault::DotComponent, {}, false},
      {"a/..", NameFault::DotComponent, {}, false},
      {"/abs/evil.jpg", NameFault::Absolute, {}, false},
      {"\\\\server\\share\\evil.jpg", NameFault::Absolute, {}, false},
      {"C:evil.jpg", NameFault::DrivePrefix, {}, false},
      {"c:\\evil.jpg", NameFault::DrivePrefix, {}, false},
      {"a//b.jpg", NameFault::EmptyComponent, {}, false},
      {"a/\\b.jpg", NameFault::EmptyComponent, {}, false},
      {"dir//", NameFault::EmptyComponent, {}, false},
      {QString("a") + QChar(1) + "b.jpg", NameFault::BadCharacter, {}, false},
      {QString("a") + QChar(0) + "/../evil", NameFault::BadCharacter, {}, false},
      {QString("a") + QChar(0x85) + ".jpg", NameFault::BadCharacter, {}, false},
  };
  for (const Case& c : cases) {
    QStringList parts{"untouched"};
    // Starts as the opposite of the expected value, so a call that never sets it fails.
    bool folder = !c.folder;
    EXPECT_EQ(zipio::splitEntryName(c.name, &parts, &folder), c.fault) << c.name.toStdString();
    if (c.fault == NameFault::None) {
      EXPECT_EQ(parts, c.parts) << c.name.toStdString();
      EXPECT_EQ(folder, c.folder) << c.name.toStdString();
    } else {
      // A refused name must leave the caller's list as it was, without the parts read before the
      // fault.
      EXPECT_EQ(parts, QStringList{"untouched"}) << c.name.toStdString();
    }
  }
}

TEST(ArchiveNameCheck, RefusesWhatCannotBeOneFileNameInTheField) {
  // 251 + ".zip" = 255 bytes, the longest file name; in the field, 255 bytes
  // and the terminator fit.
  const QString longest(251, u'a');
  // 125 letters make 250 bytes, 254 with ".zip"; one letter more makes 256, past the 255 of a file
  // name, though in the field each letter takes a single byte.
  const QString longestAccented(125, QChar(0xE9));  // two bytes each in a file name
  struct Case {
    QString name;
    ArchiveNameFault fault;
  };
  const Case cases[] = {
      {"Summer_2024", ArchiveNameFault::None},
      {"5_3_2024_14_7", ArchiveNameFault::None},
      {QString::fromUtf8("Noël à Paris"), ArchiveNameFault::None},
      {longest, ArchiveNameFault::None},
      {longestAccented, ArchiveNameFault::None},
      {longest + "a", ArchiveNameFault::TooLong},
      {longestAccented + QChar(0xE9), ArchiveNameFault::TooLong},
      {"", ArchiveNameFault::Empty},
      {".", ArchiveNameFault::DotName},
      {"..", ArchiveNameFault::DotName},
      {"../escape", ArchiveNameFault::Separator},
      {"a\\b", ArchiveNameFault::Separator},
      {QString("tab") + QChar(9) + "name", ArchiveNameFault::BadCharacter},
      {QString("del") + QChar(0x7F), ArchiveNameFault::BadCharacter},
      {QString::fromUtf8("日本の写真"), ArchiveNameFault::NotAnsi},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zipio::checkArchiveName(c.name), c.fault) << c.name.toStdString();
    // The yes-or-no form must agree with the detailed check on every name.
    EXPECT_EQ(zipio::isSafeArchiveName(c.name), c.fault == ArchiveNameFault::None);
  }
  // The suffix counts against the field too.
  EXPECT_EQ(zipio::checkArchiveName(longest, ".zipx"), ArchiveNameFault::TooLong);
  EXPECT_EQ(zipio::checkArchiveName(QString(200, u'a'), ".zip", 200), ArchiveNameFault::TooLong);
  EXPECT_EQ(zipio::checkArchiveName(QString(195, u'a'), ".zip", 200), ArchiveNameFault::None);
  // 8 + 4 + 1 = 13 just fits, and one more character makes 14.
  EXPECT_EQ(zipio::checkArchiveName("12345678", ".zip", 13), ArchiveNameFault::None);
  EXPECT_EQ(zipio::checkArchiveName("123456789", ".zip", 13), ArchiveNameFault::TooLong);
}

/*
 * Checks the conversion between QString and Windows-1252 bytes, and the fixed-size char fields
 * that rely on it. Encoding gives one byte per character, '?' where the table has none; decoding
 * ends at the first NUL or at the given size, whichever comes first. Writing a field keeps room
 * for a terminator, but reading one does not require it.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CharCase {
  char16_t unicode;
  unsigned char byte;
};

// The characters users actually type in French and English names, plus the
// edges of the 0x80-0x9F block where Windows-1252 differs from Latin-1.
const CharCase kChars[] = {
    {u'é', 0xE9}, {u'è', 0xE8}, {u'à', 0xE0}, {u'ç', 0xE7}, {u'ÿ', 0xFF}, {u'œ', 0x9C},
    {u'Œ', 0x8C}, {u'€', 0x80}, {u'’', 0x92}, {u'‘', 0x91}, {u'“', 0x93}, {u'”', 0x94},
    {u'…', 0x85}, {u'–', 0x96}, {u'—', 0x97}, {u'™', 0x99}, {u'Ÿ', 0x9F}, {u'ž', 0x9E},
    {u'Ž', 0x8E}, {u'ƒ', 0x83}, {u'ˆ', 0x88}, {u'˜', 0x98}, {u'•', 0x95}, {u'\u00A0', 0xA0},
    {u'A', 0x41},
};

TEST(Cp1252, KnownCharactersEncodeAndDecode) {
  for (const auto& c : kChars) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.byte));
    const QString text(QChar(c.unicode));
    const QByteArray bytes = plat::toCp1252(text);
    ASSERT_EQ(bytes.size(), 1);
    // Where char is signed, a byte such as 0xE9 reads as a negative number, so the comparison goes
    // through unsigned char.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.byte);
    const char raw = static_cast<char>(c.byte);
    EXPECT_EQ(plat::fromCp1252(&raw, 1), text);
    EXPECT_TRUE(plat::isCp1252(text));
  }
}

TEST(Cp1252, EveryByteDecodesAndReencodes) {
  // Starts at 1 because byte 0 does not survive the round trip; it is checked apart below.
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char raw = static_cast<char>(b);
    const QString text = plat::fromCp1252(&raw, 1);
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(plat::toCp1252(text), QByteArray(1, raw));
    EXPECT_TRUE(plat::isCp1252(text));
  }
  // Byte 0 ends the text; a lone NUL character encodes to byte 0.
  const char zero = 0;
  EXPECT_TRUE(plat::fromCp1252(&zero, 1).isEmpty());
  EXPECT_EQ(plat::toCp1252(QString(QChar(0))), QByteArray(1, '\0'));
}

TEST(Cp1252, UndefinedBytesKeepTheirControlCharacters) {
  // Windows-1252 assigns no character to these bytes. Each decodes to the code point of the same
  // number, 0x81 to U+0081, which lets it encode back to itself.
  for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    const char raw = static_cast<char>(b);
    EXPECT_EQ(plat::fromCp1252(&raw, 1), QString(QChar(b))) << int(b);
  }
}

TEST(Cp1252, CharactersOutsideTheTableBecomeQuestionMarks) {
  const struct {
    QString text;
    QByteArray expected;
  } cases[] = {
      {QString::fromUtf8("Ωmega"), "?mega"},
      {QString::fromUtf8("日本"), "??"},
      {QString::fromUtf8("a😀b"), "a?b"},  // one character outside the BMP: one '?'
      {QString(QChar(0x0080)), "?"},      // the C1 control that 0x80 does not stand for
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::toCp1252(c.text), c.expected) << c.text.toStdString();
    EXPECT_FALSE(plat::isCp1252(c.text));
  }
}

TEST(Cp1252, MixedTextRoundTrips) {
  const QString text = QString::fromUtf8("Cœur d’artichaut — 12,50 € «ça»");
  EXPECT_EQ(plat::fromCp1252(plat::toCp1252(text)), text);
  // The two lengths agree because this text stays within the BMP. A character outside it takes two
  // QChars but encodes to a single '?'.
  EXPECT_EQ(plat::cp1252Length(text), static_cast<std::size_t>(text.size()));
}

TEST(Cp1252, FieldWithoutTerminatorStopsAtItsSize) {
  // A field whose bytes are all used, followed in memory by more text.
  struct {
    // Two char arrays follow each other without padding, so a read past the first would bring XYZ
    // into the result.
    char field[4];
    char after[4];
  } rec;
  std::memcpy(rec.field, "ABCD", 4);
  std::memcpy(rec.after, "XYZ", 4);
  EXPECT_EQ(plat::getField(rec.field), QStringLiteral("ABCD"));
  EXPECT_EQ(plat::fromCp1252(rec.field, 2), QStringLiteral("AB"));
  EXPECT_TRUE(plat::fromCp1252(nullptr, 5).isEmpty());
}

TEST(Cp1252, FieldStopsAtFirstNul) {
  const char field[8] = {'a', 'b', 0, 'c', 'd', 0, 0, 0};
  EXPECT_EQ(plat::getField(field), QStringLiteral("ab"));
}

TEST(Cp1252, PutFieldTruncatesTerminatesAndZeroFills) {
  // At most size - 1 bytes of text are stored, the last being the terminator: in 8 bytes abcdefg
  // fits, while abcdefgh loses its h and returns false. Encoded bytes count, not UTF-8 ones, so é€
  // fits in 3. A one-byte field has room for the terminator alone.
  const struct {
    const char* utf8;
    std::size_t size;
    QByteArray stored;  // the whole field
    bool fits;
  } cases[] = {
      {"abc", 8, QByteArray("abc\0\0\0\0\0", 8), true},
      {"abcdefg", 8, QByteArray("abcdefg\0", 8), true},
      {"abcdefgh", 8, QByteArray("abcdefg\0", 8), false},
      {"abcdefghijk", 8, QByteArray("abcdefg\0", 8), false},
      {"", 4, QByteArray(4, '\0'), true},
      {"é€", 3, QByteArray("\xE9\x80\0", 3), true},
      {"é€x", 3, QByteArray("\xE9\x80\0", 3), false},
      {"x", 1, QByteArray(1, '\0'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    // Larger than the largest size in the table, 8, so the byte just after the field can be
    // inspected.
    char field[16];
    std::memset(field, 'Z', sizeof field);  // garbage to be overwritten
    EXPECT_EQ(plat::putField(field, c.size, QString::fromUtf8(c.utf8)), c.fits);
    EXPECT_EQ(QByteArray(field, static_cast<qsizetype>(c.size)), c.stored);
    EXPECT_EQ(field[c.size], 'Z') << "wrote past the field";
  }
}

TEST(Cp1252, UnidentifiedLabelTakesFourteenBytes) {
  const QString label = QString::fromUtf8("Non identifié!");
  EXPECT_EQ(plat::cp1252Length(label), 14u);
  char field[15];
  EXPECT_TRUE(plat::putField(field, label));
  EXPECT_EQ(plat::getField(field), label);
  // One byte short: 13 characters and the terminator fill it, and the exclamation mark is lost.
  char tooSmall[14];
  EXPECT_FALSE(plat::putField(tooSmall, label));
  EXPECT_EQ(plat::getField(tooSmall), QString::fromUtf8("Non identifié"));
}

}  // namespace

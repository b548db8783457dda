/*
 * Checks the conversions between TColor, QColor and 32-bit RGB values, and the lookup of system
 * colours. A plain colour holds its own channels, while a system colour is an index under the
 * clSystemColor flag whose value comes from the application palette. That palette is shared by the
 * whole application, so the test that changes it puts the old one back.
 */
#include "platform/colors.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(Colors, ByteOrderIsBlueHighRedLow) {
  struct Case {
    TColor c;
    int r, g, b;
  };
  // Red is the lowest byte: 0x123456 has red 0x56, green 0x34 and blue 0x12, whereas QRgb keeps
  // blue lowest.
  const Case cases[] = {
      {clRed, 255, 0, 0},       {clLime, 0, 255, 0},     {clBlue, 0, 0, 255},
      {0x0000FF, 255, 0, 0},    {0x123456, 0x56, 0x34, 0x12},
      {clMaroon, 128, 0, 0},    {clNavy, 0, 0, 128},     {clSkyBlue, 0xA6, 0xCA, 0xF0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.c);
    const QColor q = toQColor(k.c);
    EXPECT_EQ(q.red(), k.r);
    EXPECT_EQ(q.green(), k.g);
    EXPECT_EQ(q.blue(), k.b);
    EXPECT_EQ(q.alpha(), 255);
    EXPECT_EQ(fromQColor(q), k.c);
    EXPECT_EQ(rgb(k.r, k.g, k.b), k.c);
    EXPECT_EQ(toRgb32(k.c), qRgb(k.r, k.g, k.b));
    EXPECT_EQ(fromRgb32(qRgb(k.r, k.g, k.b)), k.c);
  }
}

TEST(Colors, NoneIsTransparent) {
  EXPECT_EQ(toQColor(clNone).alpha(), 0);
  // With the whole flag set, clNone would pass for a system colour and be looked up by index.
  EXPECT_NE(clNone & clSystemColor, clSystemColor);
}

TEST(Colors, SystemColourValues) {
  EXPECT_EQ(static_cast<std::uint32_t>(clMenuHighlight), 2147483677u);
  EXPECT_EQ(static_cast<std::uint32_t>(clBtnFace), 0x8000000Fu);
  EXPECT_TRUE(isSystemColor(clWindow));
  EXPECT_FALSE(isSystemColor(clWhite));
  EXPECT_FALSE(isSystemColor(clNone));
}

TEST(Colors, SystemColoursFollowTheApplicationPalette) {
  const QPalette saved = QApplication::palette();
  QPalette pal = saved;
  pal.setColor(QPalette::All, QPalette::Button, QColor(1, 2, 3));
  pal.setColor(QPalette::All, QPalette::Base, QColor(4, 5, 6));
  pal.setColor(QPalette::All, QPalette::Highlight, QColor(7, 8, 9));
  QApplication::setPalette(pal);
  EXPECT_EQ(resolveColor(clBtnFace), rgb(1, 2, 3));
  EXPECT_EQ(resolveColor(clWindow), rgb(4, 5, 6));
  EXPECT_EQ(resolveColor(clHighlight), rgb(7, 8, 9));
  EXPECT_EQ(resolveColor(clMenuHighlight), rgb(7, 8, 9));
  EXPECT_EQ(toQColor(clBtnFace), QColor(1, 2, 3));
  EXPECT_EQ(toRgb32(clWindow), qRgb(4, 5, 6));
  QApplication::setPalette(saved);
}

TEST(Colors, PlainColoursResolveToThemselves) {
  for (TColor c : {clBlack, clWhite, clRed, clCream, TColor(0x010203)}) EXPECT_EQ(resolveColor(c), c);
}

TEST(Colors, UnknownSystemIndexDoesNotCrash) {
  // An index that matches no known system colour falls back to black.
  EXPECT_EQ(resolveColor(clSystemColor | 0xFE), clBlack);
}

}  // namespace

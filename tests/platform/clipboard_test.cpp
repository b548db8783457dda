/*
 * Takes the clipboard through empty, picture, empty again and text, and checks after each step
 * that a picture alone is reported as one.
 */
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

TEST(Clipboard, APictureIsSeenUntilTheClipboardIsEmptiedOrHoldsText) {
  plat::clearClipboard();
  EXPECT_FALSE(plat::clipboardHasPicture());
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  plat::setClipboardPicture(picture);
  EXPECT_TRUE(plat::clipboardHasPicture());
  plat::clearClipboard();
  EXPECT_FALSE(plat::clipboardHasPicture());
  QGuiApplication::clipboard()->setText(QStringLiteral("texte"));
  EXPECT_FALSE(plat::clipboardHasPicture());
  // Leaves no text behind for whatever uses the clipboard next.
  plat::clearClipboard();
}

}  // namespace

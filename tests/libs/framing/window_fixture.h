// In-process cases of the framing window: a fresh work folder made current,
// the pictures written there, messages and file dialogs answered by script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <memory>

#include "libs/framing/form5.h"
#include "libs/framing/hosts_support.h"
#include "libs/framing/test_pictures.h"
#include "platform/messages.h"
#include "testsupport/testsupport.h"

namespace framing_test {

class FramingWindow : public ::testing::Test {
 protected:
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;

  QString file(const QString& name) const { return home.file(name); }
  QString canvasFile() const { return file(QStringLiteral("temp.bmp")); }

  // "temp.bmp" with the pattern picture, "copy.bmp" a 100 x 100 overlay.
  void writePictures(QSize canvas = QSize(470, 650)) {
    saveBmp(patternPicture(canvas.width(), canvas.height()), canvasFile());
    writeOverlay();
  }
  void writeOverlay() {
    QImage overlay = solidPicture(100, 100, qRgb(255, 255, 255));
    for (int i = 0; i < 100; ++i) overlay.setPixel(i, i, qRgb(0, 0, 0));
    saveBmp(overlay, file(QStringLiteral("copy.bmp")));
  }

  // Sends a mouse press, a move with the left button held and a release to
  // `target`, as a user's drag.
  static void drag(QWidget* target, QPoint from, QPoint to) {
    QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(QPointF(from)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(QPointF(to)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &move);
    QCoreApplication::sendEvent(target, &release);
  }
  static void hover(QWidget* target, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
  }

  // What "OK" wrote, read by the picture library.
  QImage written() const { return readBack(canvasFile()); }
};

// Calls a library's export as a host does: it shows the window modally
// and returns once "Retour" is clicked, with the host's current folder as
// it was and nothing written.
inline void expectExportReturnsWhenLeft(void (*entry)()) {
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  int modalRuns = 0;
  messages.setModalHandler([&](QDialog& dialog) {
    ++modalRuns;
    auto* window = qobject_cast<framing::TForm5*>(&dialog);
    if (!window) return int(QDialog::Rejected);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fenêtre de Cadrage de l'image de transfert"));
    QTimer::singleShot(0, window, [window] { window->Panel1->SpeedButton3->click(); });
    return window->exec();
  });
  const QString folder = QDir::currentPath();
  entry();
  EXPECT_EQ(modalRuns, 1);
  EXPECT_EQ(QDir::currentPath(), folder);
  EXPECT_FALSE(QFileInfo::exists(home.file("temp.bmp")));
}

}  // namespace framing_test

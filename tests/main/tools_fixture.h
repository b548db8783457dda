// The main window on a fresh home for the drawing-tool tests: the window,
// its controls by name, the scripted message service, and the drawing state
// put back to its start values around each test.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <memory>

#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "program/program_state.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace tools {

using namespace talven;

class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    ResetDrawingState();
  }
  void TearDown() override {
    if (form) {
      if (auto* timer = form->findChild<QTimer*>(QStringLiteral("c_point"))) timer->stop();
      messages.reset();
      plat::ScriptedMessageService quiet;  // the close never reaches a real box
      form->close();
      form.reset();
    }
    messages.reset();
    ResetDrawingState();
    plat::setFixedNow(QDateTime());
  }
  static void ResetDrawingState() { ResetAllState(StateReset::Start); }

  TForm1& start() {
    form = std::make_unique<TForm1>();
    script();
    return *form;
  }
  plat::ScriptedMessageService& script() {
    if (!messages) messages = std::make_unique<plat::ScriptedMessageService>();
    return *messages;
  }
  template <class T = QWidget>
  T* child(const char* name) {
    // Through the window's index, which builds a part not built yet.
    if (T* t = form->controls().template get<T>(name)) return t;
    return form->findChild<T*>(QLatin1String(name));
  }
  QAbstractButton* button(const char* name) {
    auto* b = child<QAbstractButton>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  void click(const char* name) {
    if (QAbstractButton* b = button(name)) b->click();
  }
  bool enabled(const char* name) {
    QAbstractButton* b = button(name);
    return b && b->isEnabled();
  }
  QString text(const char* label) {
    auto* l = child<QLabel>(label);
    EXPECT_NE(l, nullptr) << label;
    return l ? l->text() : QString();
  }
  QString info() { return form->message_info->text(); }
  // Real mouse events on Image1, (x, y) in its pixels.
  void send(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* w = form->Image1;
    const QPointF local(x, y);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  void moveTo(int x, int y) { send(QEvent::MouseMove, x, y); }
  void clickAt(int x, int y) {
    moveTo(x, y);
    send(QEvent::MouseButtonPress, x, y);
    send(QEvent::MouseButtonRelease, x, y);
  }
  void doubleClickAt(int x, int y) {
    clickAt(x, y);
    send(QEvent::MouseButtonDblClick, x, y);
    send(QEvent::MouseButtonRelease, x, y);
  }
  QColor infoColour() { return form->message_info->palette().color(QPalette::WindowText); }
  void setZoom(int z) { form->sTrackBar1->setValue(z); }
  // Runs the event loop for `ms` milliseconds (the timers fire).
  static void runEvents(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  // Fills the figure with `entries` entries (whole lines, then one dangling
  // start point when the count is odd).
  static void fillFigure(int entries) {
    for (int i = 0; i + 1 < entries; i += 2) AppendFigureLine(100.0f + i, 100, 200.0f + i, 300);
    if (entries % 2 == 1) {
      FigureX[entries - 1] = 500;
      FigureY[entries - 1] = 500;
      FigureTop = entries;
    }
  }

  testsupport::TempHome home;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<plat::ScriptedMessageService> messages;
};

}  // namespace tools

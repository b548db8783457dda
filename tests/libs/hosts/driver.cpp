// A test driver loaded into a host process before it calls a dialog
// library. When the application object is created (or at once when it
// already exists) it starts a timer that works through a script on the
// active modal window, finding controls by objectName:
//
//   TALVEN_DRIVER_SCRIPT  steps separated by ';':
//     dump:A,B,...   append "A=<value>" lines ("title" is the window caption,
//                    "geometry" its x,y,width,height without the frame,
//                    "frame" the same with the frame, "closebox" 1 or 0;
//                    a slider or spin box gives value/minimum/maximum)
//     rect:A,B,...   append "A=x,y,width,height" of each control in the
//                    window's coordinates
//     click:Name     click a button or trigger a menu action
//     clickat:Name:X:Y  press and release the left mouse button at (X, Y)
//                    of a control
//     key:Escape     send Esc to the window
//     close          ask the window to close (as the window manager would)
//     pick:Name:I    choose item I of a combo as the user does
//     set:Name:V     set a slider's or spin box's value to V
//     drag:Name:X,Y:X,Y  press the left button at the first point of a
//                    control, move to the second with it held, release
//     wait:MS        let MS milliseconds pass
//     mark:TEXT      append TEXT (needs no window)
//     shot:FILE      save a picture of the window (PNG)
//     read           append "blank=A|B|..." (the buttons showing neither
//                    caption nor picture) and "cut=..." (the captions wider
//                    than their control), turning every page of the page
//                    controls shown
//     end            end the modal window as its close box would
//   TALVEN_DRIVER_OUT         file the dumps are appended to
//   TALVEN_DRIVER_TIMEOUT_MS  after this long (default 15000) "TIMEOUT" is
//                             appended and any open modal window is ended
//
// Every step but mark and wait waits for a visible modal window. The
// position in the script survives the application object, so a host that
// unloads and reloads a library goes on where it stopped.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

#include "testsupport/window_reading.h"

namespace {

struct Script {
  QStringList steps;
  int next = 0;
  QString out;
  qint64 timeoutMs = 15000;
  QElapsedTimer clock;
  qint64 waitUntil = -1;
  bool timedOut = false;
  bool loaded = false;
};

Script& script() {
  static Script s;
  return s;
}

void append(const QString& line) {
  QFile f(script().out);
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(line.toUtf8() + '\n');
}

QWidget* modalWindow() {
  QWidget* w = QApplication::activeModalWidget();
  return w && w->isVisible() ? w : nullptr;
}

QObject* find(QWidget* window, const QString& name) {
  if (window->objectName() == name) return window;
  return window->findChild<QObject*>(name);
}

QString valueOf(QWidget* window, const QString& name) {
  if (name == QLatin1String("title")) return window->windowTitle();
  if (name == QLatin1String("geometry")) {
    const QRect g = window->geometry();
    return QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  }
  if (name == QLatin1String("frame")) {
    const QRect g = window->frameGeometry();
    return QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  }
  if (name == QLatin1String("closebox"))
    return window->windowFlags().testFlag(Qt::WindowCloseButtonHint) ? QStringLiteral("1") : QStringLiteral("0");
  QObject* o = find(window, name);
  if (!o) return QStringLiteral("<missing>");
  if (auto* t = qobject_cast<QTabWidget*>(o)) return t->currentWidget() ? t->currentWidget()->objectName() : QString();
  if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
  if (auto* c = qobject_cast<QComboBox*>(o)) {
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items.append(c->itemText(i));
    return QString::number(c->currentIndex()) + QLatin1Char('|') + items.join(QLatin1Char(','));
  }
  if (auto* l = qobject_cast<QListWidget*>(o)) {
    QStringList items;
    for (int i = 0; i < l->count(); ++i) items.append(l->item(i)->text());
    return items.join(QLatin1Char(','));
  }
  if (auto* m = qobject_cast<QMenu*>(o)) {
    QStringList items;
    for (QAction* a : m->actions()) items.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return items.join(QLatin1Char('|'));
  }
  if (auto* a = qobject_cast<QAction*>(o)) return a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString());
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
  if (auto* r = qobject_cast<QAbstractSlider*>(o))
    return QStringLiteral("%1/%2/%3").arg(r->value()).arg(r->minimum()).arg(r->maximum());
  if (auto* r = qobject_cast<QSpinBox*>(o))
    return QStringLiteral("%1/%2/%3").arg(r->value()).arg(r->minimum()).arg(r->maximum());
  if (auto* p = qobject_cast<QProgressBar*>(o)) return QString::number(p->value()) + QLatin1Char('/') + QString::number(p->maximum());
  return QStringLiteral("<unknown>");
}

// Reads the window as it is, then with each page of each page control shown
// (one at a time), adding what is new.
void readTurningPages(QWidget& window, QStringList& blank, QStringList& cut) {
  auto read = [&] {
    QCoreApplication::processEvents();
    for (const QString& b : testsupport::blankButtons(window))
      if (!blank.contains(b)) blank << b;
    for (const QString& c : testsupport::cutCaptions(window))
      if (!cut.contains(c)) cut << c;
  };
  read();
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (!tabs->isVisible()) continue;
    const int was = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      read();
    }
    tabs->setCurrentIndex(was);
  }
}

void endModal(QWidget* w) {
  if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
  else w->hide();
}

// Runs one step; false when it must wait.
bool runStep(const QString& step) {
  const QString verb = step.section(QLatin1Char(':'), 0, 0);
  const QString arg = step.section(QLatin1Char(':'), 1);
  Script& s = script();
  if (verb == QLatin1String("mark")) {
    append(arg);
    return true;
  }
  if (verb == QLatin1String("wait")) {
    if (s.waitUntil < 0) {
      s.waitUntil = s.clock.elapsed() + arg.toLongLong();
      return false;
    }
    if (s.clock.elapsed() < s.waitUntil) return false;
    s.waitUntil = -1;
    return true;
  }
  QWidget* w = modalWindow();
  if (!w) return false;
  if (verb == QLatin1String("dump")) {
    for (const QString& name : arg.split(QLatin1Char(','), Qt::SkipEmptyParts))
      append(name + QLatin1Char('=') + valueOf(w, name));
  } else if (verb == QLatin1String("rect")) {
    for (const QString& name : arg.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      auto* control = qobject_cast<QWidget*>(find(w, name));
      if (!control) {
        append(name + QStringLiteral("=<missing>"));
        continue;
      }
      const QRect r(control->mapTo(w, QPoint(0, 0)), control->size());
      append(QStringLiteral("%1=%2,%3,%4,%5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }
  } else if (verb == QLatin1String("click")) {
    QObject* o = find(w, arg);
    if (auto* a = qobject_cast<QAction*>(o)) a->trigger();
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->click();
    else append(QStringLiteral("no control ") + arg);
  } else if (verb == QLatin1String("clickat")) {
    auto* target = qobject_cast<QWidget*>(find(w, arg.section(QLatin1Char(':'), 0, 0)));
    const QPointF at(arg.section(QLatin1Char(':'), 1, 1).toDouble(), arg.section(QLatin1Char(':'), 2, 2).toDouble());
    if (!target) {
      append(QStringLiteral("no control ") + arg);
    } else {
      QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(target, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(target, &release);
    }
  } else if (verb == QLatin1String("key")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
  } else if (verb == QLatin1String("shot")) {
    w->grab().save(arg, "PNG");
  } else if (verb == QLatin1String("read")) {
    QStringList blank, cut;
    readTurningPages(*w, blank, cut);
    append(QStringLiteral("blank=") + blank.join(QLatin1Char('|')));
    append(QStringLiteral("cut=") + cut.join(QLatin1Char('|')));
  } else if (verb == QLatin1String("end")) {
    endModal(w);
  } else if (verb == QLatin1String("close")) {
    w->close();
  } else if (verb == QLatin1String("pick")) {
    auto* c = qobject_cast<QComboBox*>(find(w, arg.section(QLatin1Char(':'), 0, 0)));
    const int index = arg.section(QLatin1Char(':'), 1).toInt();
    if (c) {
      c->setCurrentIndex(index);
      emit c->activated(index);
    }
  } else if (verb == QLatin1String("set")) {
    QObject* o = find(w, arg.section(QLatin1Char(':'), 0, 0));
    const int value = arg.section(QLatin1Char(':'), 1).toInt();
    if (auto* r = qobject_cast<QAbstractSlider*>(o)) r->setValue(value);
    else if (auto* r = qobject_cast<QSpinBox*>(o)) r->setValue(value);
    else append(QStringLiteral("no control ") + arg);
  } else if (verb == QLatin1String("drag")) {
    auto* target = qobject_cast<QWidget*>(find(w, arg.section(QLatin1Char(':'), 0, 0)));
    auto point = [&](int i) {
      const QStringList xy = arg.section(QLatin1Char(':'), i, i).split(QLatin1Char(','));
      return QPointF(xy.value(0).toInt(), xy.value(1).toInt());
    };
    if (!target) {
      append(QStringLiteral("no control ") + arg);
    } else {
      const QPointF from = point(1), to = point(2);
      QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &press);
      QCoreApplication::sendEvent(target, &move);
      QCoreApplication::sendEvent(target, &release);
    }
  } else {
    append(QStringLiteral("unknown step ") + step);
  }
  return true;
}

void tick() {
  Script& s = script();
  if (s.timedOut) return;
  if (s.clock.elapsed() > s.timeoutMs) {
    s.timedOut = true;
    append(QStringLiteral("TIMEOUT"));
    while (QWidget* w = modalWindow()) endModal(w);
    return;
  }
  while (s.next < s.steps.size() && runStep(s.steps.at(s.next))) {
    ++s.next;
    // Let the window react before the next step.
    if (modalWindow() || s.next >= s.steps.size()) break;
  }
}

void startDriver() {
  Script& s = script();
  if (!s.loaded) {
    s.loaded = true;
    s.steps = qEnvironmentVariable("TALVEN_DRIVER_SCRIPT").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    s.out = qEnvironmentVariable("TALVEN_DRIVER_OUT");
    bool ok = false;
    const qint64 t = qEnvironmentVariable("TALVEN_DRIVER_TIMEOUT_MS").toLongLong(&ok);
    if (ok && t > 0) s.timeoutMs = t;
    s.clock.start();
  }
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, timer, &tick);
  timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)

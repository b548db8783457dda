/*
 * Plays a user at random on a Qt program: it picks a control, sends it the events of a gesture and
 * writes what it did to a journal, so that a run can be repeated from its seed. In the main
 * window, pump() plays one step of the gesture per turn of the event loop; when the gesture is
 * spent it paints, moves the clock and asks chooseAction() for the next. A modal window is driven
 * by runNested(), which plays whole gestures at once. An action builder calls beginAction() and
 * returns the steps as closures, and an empty gesture tells the caller to try something else. The
 * event filter on the application holds timers and paints back and notes which control showed, hid
 * or enabled what, which toward() uses later to reach a control out of sight.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QResizeEvent>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/widgets.h"

// The sanitizers' runtime, when the monkey runs under one: called as it dies.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace monkey {

// ---- Random numbers -------------------------------------------------------------

std::uint64_t Rng::next() {
  // This is the SplitMix64 generator: the state only moves by a fixed odd step, and the lines
  // below mix a copy of it. The sequence depends on the seed alone, so an extra or a missing draw
  // anywhere changes all the choices that follow it.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// Gives 0 to n - 1. With n of 0 or less it gives 0 and draws nothing, so the sequence does not
// move on. The low 11 bits are dropped first: a kept value of 10 with n = 4 gives 2.
int Rng::below(int n) {
  if (n <= 0) return 0;
  return int((next() >> 11) % std::uint64_t(n));
}

// The 53 bits kept fit a double exactly, so the quotient lies in [0, 1): chance(0) is never true
// and chance(1) always is. One number is drawn whatever `p` is.
bool Rng::chance(double p) { return double(next() >> 11) / double(1ull << 53) < p; }

// These words become the second column of the coverage file. The switch has no default, so a
// compiler can warn when a new Kind is left out.
const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Button: return "button";
    case Kind::Input: return "input";
    case Kind::MenuItem: return "menu item";
    case Kind::Page: return "page";
  }
  return "?";
}

// ---- The journal ----------------------------------------------------------------

// The last actions in memory (printed when the process dies) and, when
// asked, every action in a file.
class Journal {
 public:
  static constexpr std::size_t kKept = 100;
  // With an empty name, or a file that cannot be opened, `out_` stays null and the journal goes on
  // in memory only.
  explicit Journal(const QString& file) {
    if (!file.isEmpty()) out_ = std::fopen(QFile::encodeName(file).constData(), "w");
  }
  ~Journal() {
    if (out_) std::fclose(out_);
  }
  void add(int step, const QString& text) {
    // The line is built before the lock is taken, so that the lock covers only the ring and the
    // file.
    const QByteArray line = QStringLiteral("[%1] %2").arg(step).arg(text).toUtf8();
    std::lock_guard<std::mutex> lock(mutex_);
    // The oldest line goes before the new one comes, so the ring never holds more than kKept
    // lines.
    if (ring_.size() == kKept) ring_.pop_front();
    ring_.push_back(line);
    if (out_) {
      std::fwrite(line.constData(), 1, std::size_t(line.size()), out_);
      std::fputc('\n', out_);
      // Flushed line by line: a process that dies suddenly loses what stdio still holds, and the
      // last line is the one that matters.
      std::fflush(out_);
    }
  }
  // Safe enough from a signal handler: no allocation, only write(2); a
  // journal being written to at that moment is printed anyway.
  void dump() const {
    // Tried, not waited for: the thread that holds the lock may be the one that is dying or stuck,
    // and then nobody would release it.
    const bool locked = mutex_.try_lock();
    for (const QByteArray& line : ring_) {
      (void)!::write(2, "  ", 2);
      (void)!::write(2, line.constData(), std::size_t(line.size()));
      (void)!::write(2, "\n", 1);
    }
    if (locked) mutex_.unlock();
  }

 private:
  // Taken by the thread that adds lines and by the watchdog's thread when it dumps them. It is
  // mutable because dump() is const.
  mutable std::mutex mutex_;
  std::deque<QByteArray> ring_;
  std::FILE* out_ = nullptr;
};

namespace {

// The handlers below are plain functions without a context argument, so they find the monkey here.
// It is null outside the monkey's lifetime, which is why they test it.
Monkey* current = nullptr;
constexpr int kActionMs = 50;  // the monkey's clock per action

void onDeath() {
  if (current) current->dumpLast("the process dies (sanitizer report above)");
}

void onSignal(int sig) {
  if (current) {
    const char* why = sig == SIGABRT ? "abort" : sig == SIGSEGV ? "segmentation fault" : "fatal signal";
    current->dumpLast(why);
  }
  // The default action is put back before the signal is raised again: the process then ends by the
  // real signal, which its parent can see, and does not come back into this handler.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Kept so that the destructor can put it back.
QtMessageHandler previousHandler = nullptr;
// Warnings and critical messages go to the journal, cut to 300 characters, where they stand beside
// the action that raised them. Debug and info messages are dropped, and nothing is passed on to
// the previous handler.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(text));
    if (current) current->dumpLast("Qt fatal message");
    std::abort();
  }
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    // Offscreen platform chatter says nothing about the program.
    if (text.contains(QLatin1String("This plugin does not support")) ||
        text.contains(QLatin1String("propagateSizeHints")))
      return;
    if (current) current->note(QStringLiteral("Qt warning: ") + text.left(300));
  }
  (void)context;
}

// Qt names its own inner objects with this prefix (qt_scrollarea_viewport, for one), so such a
// name is no name given by the program.
bool isQtPart(const QObject* o) { return o->objectName().startsWith(QLatin1String("qt_")); }

// Notes that `cause` was acting when `what` was shown or enabled (a few
// causes each).
void remember(std::map<const QObject*, std::vector<QPointer<QObject>>>& map, const QObject* what, const QObject* cause) {
  auto& list = map[what];
  // A null pointer in the list is a cause destroyed since; causes() passes over it. The first six
  // different causes are kept and later ones are not noted.
  const bool known = std::any_of(list.begin(), list.end(), [&](const QPointer<QObject>& o) { return o == cause; });
  if (!known && list.size() < 6) list.emplace_back(const_cast<QObject*>(cause));
}

// A widget that belongs to a control that the monkey handles as a whole
// (the arrows of an up-down, the edit of a spin box, a scroll area's bars).
bool insideCompound(const QWidget* w) {
  // Starts at the parent, so a spin box is not inside itself, while the line edit it holds is. The
  // climb stops below the window.
  for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (qobject_cast<plat::UpDown*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
        qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QMenuBar*>(p))
      return true;
  }
  return false;
}

// A scroll area puts its bars in two containers with these names. A scroll bar that the program
// placed itself has another parent and stays a slider of its own.
bool isScrollAreaBar(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  return p && (p->objectName() == QLatin1String("qt_scrollarea_hcontainer") ||
               p->objectName() == QLatin1String("qt_scrollarea_vcontainer"));
}

// A page of a tab widget: the widget shown for one of its tabs.
QTabWidget* tabOfPage(const QWidget* w, int* index = nullptr) {
  // A QTabWidget keeps its pages in a stacked widget that is its own child, so a page's
  // grandparent is the tab widget. Any other widget gives null, and `index` is written only when a
  // page is found.
  auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  if (!tabs) return nullptr;
  const int i = tabs->indexOf(const_cast<QWidget*>(w));
  if (i < 0) return nullptr;
  if (index) *index = i;
  return tabs;
}

// Keeps a journal entry on one line and short: a text of 61 characters becomes its first 57 and
// three dots, 60 in all, while one of 60 stays whole.
QString shortText(QString s) {
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (s.size() > 60) s = s.left(57) + QStringLiteral("...");
  return s;
}

// Texts a user types: numbers with a comma or a point, letters, nothing,
// names with path characters, and very long ones.
QString randomText(Rng& r) {
  // Separators alone or doubled, a negative zero, an exponent near the top of a double's range,
  // path characters, and marks with a meaning of their own such as "%1" in QString::arg and "&" in
  // a caption.
  static const char* const odd[] = {",", ".", "-", "..", "1,2,3", "4,5cm", "0,0001", "-0", "1e308", "+", " ", "12 5",
                                    "a/b", "x\\y", "con", "%1", "&", "'", "\"", "*", "?"};
  static const char* const words[] = {"robe", "jupe", "Dupont", "essai", "taille", "Côté", "été", "ÉÀÇ", "x"};
  // Eleven equal chances, the default being the eleventh. The empty text of case 0 empties the
  // edit only if the caller does something with the selection; by itself it sends no key.
  switch (r.below(11)) {
    case 0: return QString();
    case 1: return QString::number(r.between(-5, 400));
    case 2: return QStringLiteral("%1,%2").arg(r.between(0, 200)).arg(r.below(100));
    case 3: return QStringLiteral("%1.%2").arg(r.between(0, 200)).arg(r.below(100));
    case 4: return QString::number(r.below(10));
    case 5: return QString::fromUtf8(odd[r.below(int(std::size(odd)))]);
    case 6: return QString::fromUtf8(words[r.below(int(std::size(words)))]);
    case 7: {
      QString s;
      // Far beyond the 12 characters that editAction() types key by key, so this text arrives as
      // one paste.
      const int n = r.between(200, 700);
      static const char pool[] = "0123456789,.-abcdefghijklmnopqrstuvwxyz ";
      // The size of the array counts the null at its end; taking 1 off keeps that character out of
      // the text.
      for (int i = 0; i < n; ++i) s += QLatin1Char(pool[r.below(int(sizeof pool) - 1)]);
      return s;
    }
    // Eleven digits, more than a 32-bit integer can hold.
    case 8: return QStringLiteral("99999999999");
    case 9: return QString::number(r.between(30, 60));
    default: return QString::number(r.between(0, 20)) + QStringLiteral(",5");
  }
}

// Qt's codes for digits and letters run in order, so an offset is enough, and both cases of a
// letter share a key. A character such as "é" gives Key_unknown; the text sent with the key still
// carries it.
Qt::Key keyOf(QChar c) {
  const ushort u = c.unicode();
  if (u >= '0' && u <= '9') return Qt::Key(Qt::Key_0 + (u - '0'));
  if (u >= 'a' && u <= 'z') return Qt::Key(Qt::Key_A + (u - 'a'));
  if (u >= 'A' && u <= 'Z') return Qt::Key(Qt::Key_A + (u - 'A'));
  if (u == ',') return Qt::Key_Comma;
  if (u == '.') return Qt::Key_Period;
  if (u == '-') return Qt::Key_Minus;
  if (u == ' ') return Qt::Key_Space;
  return Qt::Key_unknown;
}

// Goes straight to `w`, whether or not it has the keyboard focus. sendEvent() is synchronous, so
// the handlers have run when this returns.
void sendKey(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (!w) return;
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  if (!w) return;
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// `local` is in the coordinates of `w`. `held` tells the buttons down once the event has happened:
// the button itself on a press, none on a release, and on a move what makes it a drag. Callers
// pass a QPointer, which turns to null when its widget is gone, and then nothing is sent.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers mods,
               Qt::MouseButtons held) {
  if (!w) return;
  QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, mods);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------

struct Monkey::Candidates {
  // Filled by collect(). One widget can stand in two lists: a widget with mouse tracking is in
  // `hover` besides the list of its class.
  std::vector<QWidget*> buttons, combos, spins, sliders, updowns, edits, lists, tabs, pictures, hover, panels, areas;
  std::vector<QWidget*> all;  // every control above
};

// The seed is multiplied by a large odd constant, so that neighbouring seeds such as 1 and 2 start
// from states far apart.
Monkey::Monkey(Options options) : options_(std::move(options)), rng_(options_.seed * 0x2545F4914F6CDD1Dull + 17) {
  current = this;
  // Made before the handlers are installed, since note() writes to the journal without testing it.
  journal_ = std::make_unique<Journal>(options_.journalFile);
  // A fixed start instead of today's date: what the program reads from this clock is the same in
  // every run of a seed.
  clockStart_ = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
  plat::setFixedNow(clockStart_);
  plat::setPauseHandler([this](int ms) {
    // A pause lets the repaint and the timers run: the monkey's clock goes on.
    for (int left = ms; left > 0; left -= kActionMs) {
      // The pause is cut into slices of at most kActionMs: 120 ms run as 50, 50 and 20, with the
      // due timers and the waiting events after each slice.
      advance(std::min(left, kActionMs));
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
  });
  // A filter on the application object sees the events of the objects in the main thread before
  // they do; eventFilter() depends on that.
  qApp->installEventFilter(this);
  previousHandler = qInstallMessageHandler(onQtMessage);
  // The symbol is declared weak, so its address is null when no sanitizer is linked in. With one,
  // the sanitizer handles memory faults itself and calls back as it dies, so only SIGABRT is taken
  // here.
  if (__sanitizer_set_death_callback) {
    __sanitizer_set_death_callback(onDeath);
    std::signal(SIGABRT, onSignal);
  } else {
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onSignal);
  }
  wall_.start();
  // wall_ must run before the first beat, and the first beat must come before the watchdog, which
  // compares the two.
  beat();
  startWatchdog();
}

// The watchdog goes first, because its thread reads the clock and the journal that are destroyed
// after this body. The join can wait for the rest of a 250 ms sleep. Then what the constructor
// installed is taken back, and `current` is cleared last.
Monkey::~Monkey() {
  stopWatchdog_ = true;
  if (watchdog_.joinable()) watchdog_.join();
  qApp->removeEventFilter(this);
  qInstallMessageHandler(previousHandler);
  plat::setPauseHandler({});
  plat::setFixedNow(QDateTime());
  current = nullptr;
}

Monkey* Monkey::instance() { return current; }

// Goes by the object's name, so null or an unnamed object is never skipped.
bool Monkey::isSkipped(const QObject* o) const {
  return o && !o->objectName().isEmpty() && skipped_.count(o->objectName()) > 0;
}

// A relaxed store is enough: the watchdog needs only this number and reads nothing else on the
// strength of it.
void Monkey::beat() { lastBeatMs_.store(wall_.elapsed(), std::memory_order_relaxed); }

void Monkey::startWatchdog() {
  watchdog_ = std::thread([this] {
    while (!stopWatchdog_) {
      // Four looks a second, so a hang is noticed at most about a quarter of a second after the
      // limit.
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      const std::int64_t idle = wall_.elapsed() - lastBeatMs_.load(std::memory_order_relaxed);
      if (idle > std::int64_t(options_.hangSeconds) * 1000) {
        // A buffer on the stack, so that this message needs no allocation while the main thread is
        // stuck.
        char why[160];
        std::snprintf(why, sizeof why, "HANG: no event processed for %d s", options_.hangSeconds);
        dumpLast(why);
        // Ends at once, without destructors or exit handlers, which could wait for the thread that
        // hangs.
        std::_Exit(124);
      }
    }
  });
}

void Monkey::dumpLast(const char* why) const {
  char head[400];
  // snprintf() returns the length the whole text would have, which can exceed the buffer, and a
  // negative number on an error; the write below therefore takes between 0 and 399 bytes. The
  // replay asks for one action more than the current step: 42 when step 41 is under way.
  const int n = std::snprintf(head, sizeof head,
                              "\n=== monkey: %s (seed %llu, step %d)\n"
                              "last actions (replay with --seed %llu --actions %d --trace):\n",
                              why, static_cast<unsigned long long>(options_.seed), step_,
                              static_cast<unsigned long long>(options_.seed), step_ + 1);
  (void)!::write(2, head, std::size_t(std::max(0, std::min(n, int(sizeof head) - 1))));
  if (journal_) journal_->dump();
}

// The entry carries the number of the action under way, so several notes can share one number.
void Monkey::note(const QString& text) {
  if (options_.trace) std::fprintf(stderr, "[%d] %s\n", step_, qPrintable(text));
  journal_->add(step_, text);
}

void Monkey::warn(const QString& text) {
  // With tracing on, note() prints the text itself; this line prints it only when tracing is off,
  // so it appears once either way.
  if (!options_.trace) std::fprintf(stderr, "[%d] %s\n", step_, qPrintable(text));
  note(text);
}

// ---- The clock -----------------------------------------------------------------------

QDateTime Monkey::now() const { return clockStart_.addMSecs(clockMs_); }

void Monkey::advance(int ms) {
  // The order matters: the program's clock is set before the timers fire, so that their handlers
  // already read the new time.
  clockMs_ += ms;
  plat::setFixedNow(now());
  fireDueTimers();
}

void Monkey::fireDueTimers() {
  // The windows' timers in a fixed order: top-level windows sorted by name,
  // then their timers in the order the window holds them.
  std::vector<QWidget*> tops;
  // Qt promises no order for this list, so the names give one. Windows without a name cannot be
  // ordered and are left out, and their timers are not fired here.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->objectName().isEmpty()) tops.push_back(w);
  // Two windows with the same name are told apart by their class.
  std::sort(tops.begin(), tops.end(), [](QWidget* a, QWidget* b) {
    return a->objectName() != b->objectName() ? a->objectName() < b->objectName()
                                              : std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
  });
  // Collected first and fired afterwards: a handler may destroy timers or open windows, which
  // would upset the walk above. A QPointer turns to null when its timer goes.
  std::vector<QPointer<QTimer>> due;
  std::set<const QTimer*> seen;
  for (QWidget* top : tops) {
    for (QTimer* t : top->findChildren<QTimer*>()) {
      seen.insert(t);
      if (!t->isActive()) {
        // A stopped timer is forgotten, so that it counts a whole interval when it is started
        // again.
        timers_.erase(t);
        continue;
      }
      TimerState& s = timers_[t];
      // A new timer can get the address of a destroyed one, which leaves `s.timer` null, and a
      // restarted timer gets a new id. In both cases the interval begins now.
      if (s.timer != t || s.id != t->timerId()) {
        s.timer = t;
        s.id = t->timerId();
        // At least 1 ms, so a timer with interval 0 fires once per move of the clock and not
        // without end.
        s.due = clockMs_ + std::max(t->interval(), 1);
      }
      if (s.due <= clockMs_) {
        due.push_back(t);
        // Periods missed are not made up for. With an interval of 20, due at 100 and the clock at
        // 150, it fires once and is next due at max(120, 151) = 151; with an interval of 200 it is
        // next due at 300.
        s.due = std::max(s.due + std::max(t->interval(), 1), clockMs_ + 1);
      }
    }
  }
  // Drops timers that no window listed above holds any more. The stored addresses are only
  // compared here, not followed.
  for (auto it = timers_.begin(); it != timers_.end();) it = seen.count(it->first) ? std::next(it) : timers_.erase(it);
  for (const QPointer<QTimer>& t : due) {
    // A handler run earlier in this same pass may have stopped or destroyed it.
    if (!t || !t->isActive()) continue;
    // `firing_` is what lets this one timer event through eventFilter(). The old value is put back
    // because a handler can pause, which moves the clock and comes in here again.
    const QTimer* before = firing_;
    firing_ = t;
    QTimerEvent e(t->timerId());
    QCoreApplication::sendEvent(t, &e);
    firing_ = before;
  }
}

// Returning true keeps the event from its receiver. Such a branch returns before the beat() at the
// end, so one that still counts as a sign of life calls it itself.
bool Monkey::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::UpdateRequest:
      // A window paints what an action changed once, at the end of the
      // action, as a screen shows a user the outcome of a gesture (not after
      // each of its events): the request waits for the action's end.
      if (holdPaint_ && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Each window waits once, however many requests it gets. flushPaint() sends one request
        // for it later.
        if (std::none_of(heldPaint_.begin(), heldPaint_.end(), [w](const QPointer<QWidget>& h) { return h == w; }))
          heldPaint_.emplace_back(w);
        beat();
        return true;
      }
      break;
    case QEvent::Paint:
      // Counted only for the report.
      ++paints_;
      break;
    case QEvent::Timer:
      // The windows' timers run on the monkey's clock only (a timer event
      // held back is no event processed).
      if (auto* t = qobject_cast<QTimer*>(watched); t && t != firing_) {
        // Only a timer with a widget among its parents is held back. Others, such as the toolkit's
        // own without such a parent, go on in real time.
        for (QObject* p = t->parent(); p; p = p->parent())
          if (p->isWidgetType()) return true;
      }
      break;
    case QEvent::Show:
      if (auto* d = qobject_cast<QDialog*>(watched);
          d && d->isWindow() && d->windowModality() != Qt::NonModal && !d->property(kRunByMonkey).toBool()) {
        // A window the toolkit runs in a loop of its own (the print
        // dialog's file dialog): left at once, as a user who changes their
        // mind does; the monkey's service runs the program's own windows.
        QPointer<QDialog> gone = d;
        // Queued, because the dialog is still in the middle of being shown. By the time the call
        // runs it may have closed or been destroyed, so both are tested again.
        QMetaObject::invokeMethod(
            this,
            [this, gone] {
              if (!gone || !gone->isVisible()) return;
              note(QStringLiteral("  toolkit window %1 cancelled").arg(describe(gone)));
              gone->reject();
            },
            Qt::QueuedConnection);
      }
      // `acting_` is the target of the action under way. pump() clears it before it moves the
      // clock, so what a timer shows at that moment is put down to no control. The target itself
      // is left out: it cannot be its own cause.
      if (acting_ && watched->isWidgetType() && watched != acting_) remember(openers_, watched, acting_);
      break;
    case QEvent::Hide:
      // What closed a panel: a user closes it again when it covers a control
      // (the panel itself hidden, not only what holds it).
      if (acting_ && watched->isWidgetType() && watched != acting_ && !static_cast<QWidget*>(watched)->isWindow() &&
          static_cast<QWidget*>(watched)->isHidden())
        remember(closers_, watched, acting_);
      break;
    case QEvent::Resize:
      // A panel widened from a sliver shows what it holds: what widened it
      // counts as what showed it.
      if (acting_ && watched->isWidgetType() && watched != acting_) {
        const auto* r = static_cast<QResizeEvent*>(event);
        // Counts a change from too small to large enough, such as 30x300 to 200x300. A widget's
        // first resize has no valid old size and is left out.
        if (squeezed(r->oldSize()) && !squeezed(r->size()) && r->oldSize().isValid())
          remember(openers_, watched, acting_);
      }
      break;
    case QEvent::EnabledChange:
      if (acting_ && watched->isWidgetType() && watched != acting_ && static_cast<QWidget*>(watched)->isEnabled())
        remember(enablers_, watched, acting_);
      break;
    case QEvent::Close:
      // Ignoring the event as well as swallowing it tells the sender that the window refuses to
      // close.
      if (keptOpen_ && watched == keptOpen_) {
        note(QStringLiteral("the main window asked to close: refused while the run goes on"));
        event->ignore();
        return true;
      }
      break;
    default:
      break;
  }
  beat();
  return QObject::eventFilter(watched, event);
}

// ---- Named controls ------------------------------------------------------------------

void Monkey::collectNamedObject(QObject* o, Kind kind) {
  if (o->objectName().isEmpty() || isQtPart(o)) return;
  // Entries go by name, so two objects with one name share their counts. Coming here again for a
  // known name sets the kind only; its uses and `shown` stay.
  Named& n = named_[o->objectName()];
  n.kind = kind;
}

void Monkey::learnOpener(const QObject* w, const QObject* by) {
  // Lets a caller add a cause that the event filter had no way to see; toward() treats it like the
  // others.
  if (w && by) remember(openers_, w, by);
}

void Monkey::collectNamed(QWidget* root) {
  // The toolkit's own windows (the print and file dialogs) are none of the
  // program's controls.
  const QByteArray windowClass = root->window()->metaObject()->className();
  // Tells Qt's classes by their spelling, a Q and then a capital: QPrintDialog is left out, a
  // class named Quilt is not. A window made as a plain QDialog is left out too.
  if (windowClass.size() > 1 && windowClass[0] == 'Q' && windowClass[1] >= 'A' && windowClass[1] <= 'Z') return;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Parts of a compound control are passed over, so that the edit inside a spin box does not
    // count beside the spin box.
    if (w->objectName().isEmpty() || isQtPart(w) || insideCompound(w)) continue;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<plat::UpDown*>(w)) {
      collectNamedObject(w, Kind::Button);
    } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
               (qobject_cast<QAbstractSlider*>(w) && !isScrollAreaBar(w)) || qobject_cast<QLineEdit*>(w) ||
               qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
               qobject_cast<plat::ImageView*>(w)) {
      collectNamedObject(w, Kind::Input);
    } else if (tabOfPage(w)) {
      collectNamedObject(w, Kind::Page);
    }
    // Set once and not taken back: it says that a user could reach the control at some moment of
    // the run. report() uses it to split the controls never used.
    if (usable(w) && named_.count(w->objectName())) named_[w->objectName()].shown = true;
  }
  for (QAction* a : root->findChildren<QAction*>()) {
    // An entry that opens a submenu is no command itself; the commands inside the submenu come up
    // on their own.
    if (a->isSeparator() || a->menu()) continue;
    bool inMenu = false;
    // Only an action that sits in some menu counts as a menu item; a bare shortcut or a tool
    // button's action does not.
    for (QObject* o : a->associatedObjects()) inMenu = inMenu || qobject_cast<QMenu*>(o);
    if (inMenu) collectNamedObject(a, Kind::MenuItem);
  }
}

void Monkey::used(const QObject* o) {
  if (!o || o->objectName().isEmpty()) return;
  // A name not collected yet is not added here, so its use is not counted.
  auto it = named_.find(o->objectName());
  if (it == named_.end()) return;
  ++it->second.uses;
  it->second.shown = true;
}

// Marks commands that a menu offered, whether or not one of them is then chosen.
void Monkey::noteShown(const std::vector<QAction*>& items) {
  for (QAction* a : items)
    if (auto it = named_.find(a->objectName()); it != named_.end()) it->second.shown = true;
}

int Monkey::namedCount(Kind kind) const {
  return int(std::count_if(named_.begin(), named_.end(), [&](const auto& n) { return n.second.kind == kind; }));
}

int Monkey::reachedCount(Kind kind) const {
  return int(std::count_if(named_.begin(), named_.end(),
                           [&](const auto& n) { return n.second.kind == kind && n.second.uses > 0; }));
}

void Monkey::writeCoverage() const {
  if (options_.coverageFile.isEmpty()) return;
  QFile f(options_.coverageFile);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  // One line for each name with four columns parted by tabs: the name, its kind, the number of
  // uses, and 1 if it was ever within reach, else 0.
  for (const auto& [name, n] : named_)
    f.write(QStringLiteral("%1\t%2\t%3\t%4\n").arg(name, QLatin1String(kindName(n.kind))).arg(n.uses).arg(n.shown ? 1 : 0).toUtf8());
}

void Monkey::report(const QString& title) const {
  const double seconds = wall_.elapsed() / 1000.0;
  rusage usage{};
  // On Linux ru_maxrss is in kilobytes, so dividing it by 1024 below gives megabytes.
  getrusage(RUSAGE_SELF, &usage);
  std::printf("monkey: %s, seed %llu: %d actions in %.1f s (%.1f actions/s), peak memory %ld MB, %d answers given, "
              "%d paints\n",
              qPrintable(title), static_cast<unsigned long long>(options_.seed), step_, seconds,
              seconds > 0 ? step_ / seconds : 0.0, usage.ru_maxrss / 1024, answers_, paints_);
  std::printf("monkey: reached %d of %d named buttons, %d of %d named edits, lists and pictures, %d of %d menu items, "
              "%d of %d pages\n",
              reachedCount(Kind::Button), namedCount(Kind::Button), reachedCount(Kind::Input), namedCount(Kind::Input),
              reachedCount(Kind::MenuItem), namedCount(Kind::MenuItem), reachedCount(Kind::Page), namedCount(Kind::Page));
  QStringList never, hidden;
  // Splits the unused controls in two: those that were within reach and not picked, and those that
  // no step managed to reach.
  for (const auto& [name, n] : named_) {
    if (n.uses > 0) continue;
    (n.shown ? never : hidden) << name;
  }
  if (!never.isEmpty()) std::printf("monkey: shown but never used: %s\n", qPrintable(never.join(QLatin1Char(' '))));
  if (!hidden.isEmpty()) std::printf("monkey: never reachable: %s\n", qPrintable(hidden.join(QLatin1Char(' '))));
  for (const auto& [text, count] : errorTexts_)
    std::printf("monkey: error message (%dx): %s\n", count, qPrintable(shortText(text)));
  std::fflush(stdout);
}

// ---- Reaching controls ---------------------------------------------------------------

bool Monkey::reachable(QWidget* w, QPoint* at) const {
  QWidget* win = w->window();
  // The bounding rectangle of what shows can still hold points that something covers, so each
  // point tried below is checked with childAt().
  const QRect visible = w->visibleRegion().boundingRect();
  if (visible.isEmpty()) return false;
  // The middle of what shows, then a few other points of it.
  const QPoint tries[] = {visible.center(), visible.topLeft() + QPoint(2, 2), visible.bottomRight() - QPoint(2, 2),
                          QPoint(visible.left() + 2, visible.bottom() - 2), QPoint(visible.right() - 2, visible.top() + 2)};
  for (const QPoint& p : tries) {
    // In a strip a few pixels wide, the points 2 pixels in from the corners can fall outside it.
    if (!visible.contains(p)) continue;
    const QPoint inWindow = w->mapTo(win, p);
    if (!win->rect().contains(inWindow)) continue;
    // childAt() gives the topmost child at that point, and null where only the window itself lies.
    QWidget* hit = win->childAt(inWindow);
    if (!hit) hit = win;
    // A hit on something inside `w` counts as well. `at` is written only on success, so callers
    // set a point of their own when this fails.
    if (hit == w || w->isAncestorOf(hit)) {
      if (at) *at = p;
      return true;
    }
  }
  return false;
}

bool Monkey::usable(QWidget* w) const {
  // The cheap tests come first; reachable() has to search the window.
  if (!w || !w->isVisible() || !w->isEnabled() || isSkipped(w)) return false;
  return reachable(w);
}

// A point of `w` that a user can press: inside what shows of it and not
// covered, or (anywhere) any point of the widget, or far outside it.
QPoint Monkey::pointIn(QWidget* w, bool anywhere) {
  if (anywhere) {
    // Points far outside the widget, for drags that run off it. The negative half goes beyond its
    // left and top edges.
    if (rng_.chance(0.3)) return QPoint(rng_.between(-250000, 250000), rng_.between(-250000, 250000));
    return QPoint(rng_.below(std::max(1, w->width())), rng_.below(std::max(1, w->height())));
  }
  // From here on a point lies inside what shows of the widget; (0, 0) is given only when nothing
  // shows.
  const QRect visible = w->visibleRegion().boundingRect();
  if (visible.isEmpty()) return QPoint(0, 0);
  auto& recent = recentPoints_[w];
  // About a third of the time it goes back to within 3 pixels of one of the widget's last 24
  // points, so that a gesture can meet what an earlier one left there. A near point that falls
  // outside is given up for a new one.
  if (!recent.empty() && rng_.chance(0.35)) {
    const QPoint p = recent[std::size_t(rng_.below(int(recent.size())))];
    const QPoint near = p + QPoint(rng_.between(-3, 3), rng_.between(-3, 3));
    if (visible.contains(near)) return near;
  }
  const QPoint p(visible.left() + rng_.below(visible.width()), visible.top() + rng_.below(visible.height()));
  recent.push_back(p);
  if (recent.size() > 24) recent.pop_front();
  return p;
}

QString Monkey::describe(const QObject* o) const {
  if (!o) return QStringLiteral("(gone)");
  QString text;
  if (auto* b = qobject_cast<const QAbstractButton*>(o); b && !b->text().isEmpty())
    text = QStringLiteral(" \"%1\"").arg(shortText(b->text()));
  if (auto* a = qobject_cast<const QAction*>(o); a && !a->text().isEmpty())
    text = QStringLiteral(" \"%1\"").arg(shortText(a->text()));
  // A name needs no path, and it reads the same in every run, unlike an address.
  if (!o->objectName().isEmpty() && !isQtPart(o)) return o->objectName() + text;
  // An unnamed control: its place under the nearest named ancestor.
  QString path = QLatin1String(o->metaObject()->className());
  for (const QObject* p = o->parent(); p; p = p->parent()) {
    if (!p->objectName().isEmpty() && !isQtPart(p)) {
      const auto siblings = p->findChildren<QObject*>();
      int index = 0;
      // Counts the objects of the same class that come before this one anywhere under the named
      // ancestor: the third QLabel under a panel "sPanel" reads "sPanel/QLabel#2".
      for (QObject* s : siblings) {
        if (s == o) break;
        if (s->metaObject() == o->metaObject()) ++index;
      }
      return p->objectName() + QLatin1Char('/') + path + QLatin1Char('#') + QString::number(index) + text;
    }
  }
  return path + text;
}

void Monkey::collect(QWidget* root, Candidates& c) {
  // Walks the tree with a stack of its own. A leaf is a control used as a whole, so what lies
  // inside it is not looked at.
  std::vector<QWidget*> stack{root};
  while (!stack.empty()) {
    QWidget* parent = stack.back();
    stack.pop_back();
    const QObjectList& kids = parent->children();
    // Later children lie on top: walk them first so a stack pops in order.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      auto* w = qobject_cast<QWidget*>(*it);
      // Windows among the children are dialogs with controls of their own, and a hidden widget
      // shows none of its children.
      if (!w || w->isWindow() || !w->isVisible()) continue;
      bool leaf = false;
      // A disabled or skipped widget is no candidate, but the walk still goes into it: the
      // controls inside a skipped panel can be used.
      if (!w->isEnabled() || isSkipped(w)) {
        stack.push_back(w);
        continue;
      }
      if (auto* v = qobject_cast<plat::ImageView*>(w)) {
        c.pictures.push_back(v);
        leaf = true;
      } else if (qobject_cast<plat::UpDown*>(w)) {
        c.updowns.push_back(w);
        leaf = true;
      } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // The buttons inside a tab bar are its own scroll arrows and the like.
        if (!isQtPart(b) && !qobject_cast<QTabBar*>(w->parentWidget())) c.buttons.push_back(w);
        leaf = true;
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        c.combos.push_back(w);
        // The combo is a leaf, so the walk never gets to its edit; it is added here.
        if (combo->isEditable() && combo->lineEdit()) c.edits.push_back(combo->lineEdit());
        leaf = true;
      } else if (qobject_cast<QAbstractSpinBox*>(w)) {
        c.spins.push_back(w);
        leaf = true;
      } else if (qobject_cast<QAbstractSlider*>(w)) {
        if (!isScrollAreaBar(w)) c.sliders.push_back(w);
        leaf = true;
      } else if (qobject_cast<QLineEdit*>(w)) {
        c.edits.push_back(w);
        leaf = true;
      } else if (qobject_cast<QTextBrowser*>(w)) {
        // A QTextBrowser is also a QTextEdit, so it has to be tested first: it is clicked like a
        // list, not typed in.
        c.lists.push_back(w);
        leaf = true;
      } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
        c.edits.push_back(w);
        leaf = true;
      } else if (qobject_cast<QAbstractItemView*>(w)) {
        c.lists.push_back(w);
        leaf = true;
      } else if (qobject_cast<QTabWidget*>(w)) {
        // No leaf: the controls on its current page are still to be collected.
        c.tabs.push_back(w);
      } else if (qobject_cast<QTabBar*>(w)) {
        // The bar of a tab widget is used through the tab widget, which is already in the list.
        if (!qobject_cast<QTabWidget*>(w->parentWidget())) c.tabs.push_back(w);
        leaf = true;
      } else if (qobject_cast<QMenuBar*>(w)) {
        // The menus are read by menuItems() instead.
        leaf = true;
      } else if (qobject_cast<QScrollArea*>(w)) {
        c.areas.push_back(w);
      } else if (!w->objectName().isEmpty() && !isQtPart(w) && !w->children().isEmpty()) {
        c.panels.push_back(w);
      }
      if (w->hasMouseTracking() && !isQtPart(w)) c.hover.push_back(w);
      if (!leaf) stack.push_back(w);
    }
  }
  // `all` takes these eight lists; pictures, hover, panels and areas stay out of it.
  // randomAction() draws from it the control that gets a key.
  for (auto* list : {&c.buttons, &c.combos, &c.spins, &c.sliders, &c.updowns, &c.edits, &c.lists, &c.tabs})
    c.all.insert(c.all.end(), list->begin(), list->end());
}

std::vector<QAction*> Monkey::menuItems(QWidget* root) const {
  std::vector<QAction*> items;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    // Opening a menu runs what it runs before it shows.
    emit menu->aboutToShow();
    // Read after the signal above, whose handlers may have just filled the menu or changed what is
    // enabled in it.
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || isSkipped(a)) continue;
      if (a->menu()) walk(a->menu());
      else items.push_back(a);
    }
  };
  for (QMenuBar* bar : root->findChildren<QMenuBar*>()) {
    // The search also finds the menu bars of other windows that are children of this one.
    if (!bar->isVisible() || !bar->isEnabled() || bar->window() != root) continue;
    for (QAction* top : bar->actions())
      if (top->menu() && top->isVisible() && top->isEnabled()) walk(top->menu());
  }
  return items;
}

// Null when nothing pops up, and also when what is open is no menu, such as a combo box's list.
QMenu* Monkey::openPopup() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// ---- Actions ---------------------------------------------------------------------------

void Monkey::beginAction(const QString& text, const QObject* target) {
  // Builders call this while they make the gesture, before its first event is sent. If an event
  // then brings the program down, the last journal line already names the action.
  ++step_;
  note(text);
  // Off for each new action; the first step that answeringOn() adds turns it on again when a
  // route's gesture is played.
  routeAnswers_ = false;
  acting_ = target;
  // A gesture that lands on a disabled control does not use it.
  const auto* widget = qobject_cast<const QWidget*>(target);
  // A menu command is no widget, so it counts as used in any case here.
  if (!widget || widget->isEnabled()) used(target);
}

// A text that holds one of the texts a route's step goes for ("A|B").
bool Monkey::matchesPreferred(const QString& text) const {
  // With "robe|jupe" a caption "Grande jupe" matches. An empty preference would match any text, so
  // callers test for that before.
  const QStringList any = preferredItem_.split(QLatin1Char('|'));
  return std::any_of(any.begin(), any.end(), [&](const QString& t) { return text.contains(t); });
}

Monkey::Gesture Monkey::buttonAction(QWidget* w) {
  QPointer<QWidget> b = w;
  QPoint at;
  // Falls back to the middle when no point can be reached; reachable() has left `at` alone then.
  if (!reachable(w, &at)) at = w->rect().center();
  // A check box or radio button wider than its caption takes a click on its
  // box only: a user clicks there.
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    const QPoint box(std::min(8, w->width() / 2), w->height() / 2);
    QWidget* win = w->window();
    // Only when the box itself shows and nothing lies over it, else the point found above stays.
    if (w->visibleRegion().contains(box) && win->childAt(w->mapTo(win, box)) == w) at = box;
  }
  // While `plainClicks_` is set the tests stop at once and draw no random number. Otherwise 8 in
  // 100 are double clicks, and 4 in 100 of the rest are right clicks.
  const bool twice = !plainClicks_ && rng_.chance(0.08);
  const bool right = !plainClicks_ && !twice && rng_.chance(0.04);
  beginAction(QStringLiteral("%1 %2").arg(twice ? "double-click" : right ? "right-click" : "click", describe(w)), w);
  const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
  Gesture g;
  // The pointer comes onto the button first (what opens on its hover opens).
  g.push_back([b, at] {
    if (!b) return;
    QEnterEvent enter{QPointF(at), QPointF(at), QPointF(b->mapToGlobal(at))};
    QApplication::sendEvent(b, &enter);
    sendMouse(b, QEvent::MouseMove, at, Qt::NoButton, Qt::NoModifier, Qt::NoButton);
  });
  g.push_back([b, at, button] {
    if (!b) return;
    // A real click gives the focus before the press arrives. An event sent by hand does not, so it
    // is done here.
    if (b->focusPolicy() & Qt::ClickFocus) b->setFocus(Qt::MouseFocusReason);
    sendMouse(b, QEvent::MouseButtonPress, at, button, Qt::NoModifier, button);
  });
  g.push_back([b, at, button] { sendMouse(b, QEvent::MouseButtonRelease, at, button, Qt::NoModifier, Qt::NoButton); });
  // The order that Qt gives a double click: press, release, double click, release. The first two
  // are already in the gesture.
  if (twice) {
    g.push_back([b, at] { sendMouse(b, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton); });
    g.push_back([b, at] { sendMouse(b, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoModifier, Qt::NoButton); });
  }
  return g;
}

Monkey::Gesture Monkey::menuAction(QAction* a) {
  beginAction(QStringLiteral("menu %1").arg(describe(a)), a);
  QPointer<QAction> action = a;
  return {[action] {
    // Tested again when played, because the command can have gone or been disabled since it was
    // chosen.
    if (action && action->isEnabled()) action->trigger();
  }};
}

Monkey::Gesture Monkey::popupAction(QMenu* menu) {
  QPointer<QMenu> m = menu;
  std::vector<QAction*> items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu() && !isSkipped(a)) items.push_back(a);
  // A menu made at the moment (a text's own) is counted as it shows.
  bool ofMain = false;
  // Climbs from the menu through its parents to see whether it belongs to the main window. Only
  // the items of such a menu are added to the names.
  for (QObject* p = menu; p && !ofMain; p = p->parent()) ofMain = p == mainRoot_;
  for (QAction* i : items)
    if (ofMain && !i->objectName().isEmpty() && !named_.count(i->objectName())) collectNamedObject(i, Kind::MenuItem);
  noteShown(items);
  // The item a step opened this menu for.
  QAction* wanted = std::find(items.begin(), items.end(), wantedPopupItem_.data()) != items.end() ? wantedPopupItem_.data() : nullptr;
  // Cleared whether or not the item was found, so that a wish holds for one menu only.
  wantedPopupItem_.clear();
  // A menu is also closed without a choice, a quarter of the time, but not when a step came for
  // one of its items.
  if (items.empty() || (!wanted && rng_.chance(0.25))) {
    beginAction(QStringLiteral("close the menu %1").arg(describe(menu)), menu);
    return {[m] {
      if (m) m->hide();
    }};
  }
  QAction* a = wanted;
  // Half of the time the choice is among the items never used, if there are some; otherwise any
  // item can come.
  if (!a && rng_.chance(0.5)) {
    std::vector<QAction*> fresh;
    for (QAction* i : items)
      if (auto it = named_.find(i->objectName()); !i->objectName().isEmpty() && it != named_.end() && it->second.uses == 0)
        fresh.push_back(i);
    if (!fresh.empty()) a = rng_.pick(fresh);
  }
  if (!a) a = rng_.pick(items);
  beginAction(QStringLiteral("menu %1").arg(describe(a)), a);
  QPointer<QAction> action = a;
  return {[m, action] {
    // The menu goes away first, since the command may open a window that runs a loop of its own.
    if (m) m->hide();
    if (action && action->isEnabled()) action->trigger();
  }};
}

Monkey::Gesture Monkey::comboAction(QWidget* w, bool choose) {
  auto* combo = static_cast<QComboBox*>(w);
  QPointer<QComboBox> c = combo;
  // A route passes `choose`, which rules out typing into the combo's edit.
  if (!choose && combo->isEditable() && combo->lineEdit() && rng_.chance(0.2)) return editAction(combo->lineEdit());
  const int n = combo->count();
  if (n == 0) {
    beginAction(QStringLiteral("open the empty list %1").arg(describe(w)), w);
    return {[c] {
      if (c) c->showPopup();
    }, [c] {
      if (c) c->hidePopup();
    }};
  }
  int index = rng_.below(n);
  // Three times in ten it moves to a neighbour, as an arrow key would. The clamp keeps it in the
  // list: one before index 0 stays at 0.
  if (rng_.chance(0.3)) index = std::clamp(combo->currentIndex() + (rng_.chance(0.5) ? 1 : -1), 0, n - 1);
  if (!preferredItem_.isEmpty()) {
    std::vector<int> named;
    for (int i = 0; i < n; ++i)
      if (matchesPreferred(combo->itemText(i))) named.push_back(i);
    if (!named.empty()) index = rng_.pick(named);
  }
  beginAction(QStringLiteral("choose %1 \"%2\" in %3").arg(index).arg(shortText(combo->itemText(index)), describe(w)), w);
  // The list is not opened. The index is tested again when played, since the list can be shorter
  // by then.
  return {[c, index] {
    // What a user's choice in the list does: the index, then activated.
    if (!c || index >= c->count()) return;
    c->setCurrentIndex(index);
    // The handlers of the change may have destroyed the combo.
    if (!c) return;
    emit c->activated(index);
    if (c) emit c->textActivated(c->itemText(index));
  }};
}

Monkey::Gesture Monkey::spinAction(QWidget* w) {
  QPointer<QAbstractSpinBox> s = static_cast<QAbstractSpinBox*>(w);
  if (auto* spin = qobject_cast<QSpinBox*>(w); spin && rng_.chance(0.5)) {
    // One time in five it takes an end of the range. Otherwise the range is cut to 2000 above the
    // minimum: with 0 to 1000000 the value falls between 0 and 2000.
    const int v = rng_.chance(0.2) ? (rng_.chance(0.5) ? spin->minimum() : spin->maximum())
                                   : rng_.between(spin->minimum(), std::min(spin->maximum(), spin->minimum() + 2000));
    beginAction(QStringLiteral("set %1 to %2").arg(describe(w)).arg(v), w);
    return {[s, v] {
      if (auto* sp = qobject_cast<QSpinBox*>(s.data())) sp->setValue(v);
      // setValue() does not emit editingFinished(), so handlers that wait for the end of the entry
      // would not run without this.
      if (s) emit s->editingFinished();
    }};
  }
  if (auto* spin = qobject_cast<QDoubleSpinBox*>(w); spin && rng_.chance(0.5)) {
    // One of 1001 evenly spaced values, both ends included: in a range of 0 to 100 a draw of 250
    // gives 25.
    const double v = spin->minimum() + (spin->maximum() - spin->minimum()) * rng_.below(1001) / 1000.0;
    beginAction(QStringLiteral("set %1 to %2").arg(describe(w)).arg(v), w);
    return {[s, v] {
      if (auto* sp = qobject_cast<QDoubleSpinBox*>(s.data())) sp->setValue(v);
      if (s) emit s->editingFinished();
    }};
  }
  const int steps = rng_.chance(0.5) ? 1 : -1;
  beginAction(QStringLiteral("step %1 by %2").arg(describe(w)).arg(steps), w);
  return {[s, steps] {
    if (s) s->stepBy(steps);
  }};
}

Monkey::Gesture Monkey::sliderAction(QWidget* w) {
  auto* slider = static_cast<QAbstractSlider*>(w);
  QPointer<QAbstractSlider> s = slider;
  int v;
  switch (rng_.below(4)) {
    case 0: v = slider->value() + (rng_.chance(0.5) ? slider->singleStep() : -slider->singleStep()); break;
    case 1: v = slider->value() + (rng_.chance(0.5) ? slider->pageStep() : -slider->pageStep()); break;
    case 2: v = rng_.chance(0.5) ? slider->minimum() : slider->maximum(); break;
    default: v = rng_.between(slider->minimum(), slider->maximum()); break;
  }
  // A step from near an end would run past it: a value of 95 plus a page of 10 becomes 100 when
  // that is the maximum.
  v = std::clamp(v, slider->minimum(), slider->maximum());
  beginAction(QStringLiteral("drag %1 to %2").arg(describe(w)).arg(v), w);
  QPoint at;
  if (!reachable(w, &at)) at = w->rect().center();
  // Pressed on its handle, moved, released: the slider's own signals, and
  // the mouse events that handlers of the press and release watch.
  return {[s] {
            if (s) s->setSliderDown(true);
          },
          [s, v] {
            // While the slider is down, this also emits sliderMoved(). Without tracking its value
            // changes only when it is let go, in the next step.
            if (s) s->setSliderPosition(v);
          },
          [s, at] {
            if (!s) return;
            s->setSliderDown(false);
            sendMouse(s, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoModifier, Qt::NoButton);
          }};
}

Monkey::Gesture Monkey::upDownAction(QWidget* w, int direction) {
  QPointer<plat::UpDown> u = static_cast<plat::UpDown*>(w);
  // Below 0 the direction is drawn at random, above 0 it is up, and 0 is down.
  const bool up = direction < 0 ? rng_.chance(0.5) : direction > 0;
  beginAction(QStringLiteral("%1 arrow of %2").arg(up ? "up" : "down", describe(w)), w);
  return {[u, up] {
    if (u) u->click(up);
  }};
}

Monkey::Gesture Monkey::editAction(QWidget* w) {
  QPointer<QWidget> e = w;
  // A route's step may give the text ("sEdit2=12"): typed over, then Return.
  const bool given = !preferredItem_.isEmpty();
  const QString text = given ? preferredItem_ : randomText(rng_);
  const int mode = given ? 0 : rng_.below(10);  // 0-5 replace, 6-8 append, 9 clear
  const int end = given ? 0 : rng_.below(10);   // 0-3 Return, 4-5 leave the edit, else nothing
  const char* how = mode < 6 ? "type" : mode < 9 ? "append" : "clear";
  // The edit inside a combo box has no name of its own that counts, so the combo is made the
  // target of the action.
  beginAction(QStringLiteral("%1 \"%2\" in %3%4")
                  .arg(QLatin1String(how), mode == 9 ? QString() : shortText(text), describe(w),
                       end < 4 ? QStringLiteral(" + Return") : end < 6 ? QStringLiteral(" + leave") : QString()),
              qobject_cast<QComboBox*>(w->parentWidget()) ? static_cast<QObject*>(w->parentWidget()) : w);
  Gesture g;
  g.push_back([e, mode] {
    if (!e) return;
    e->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(e.data())) {
      // With the old text selected, the first key or the paste replaces it. To append, the cursor
      // goes to the end and nothing is selected.
      if (mode < 6 || mode == 9) line->selectAll();
      else line->end(false);
      if (mode == 9) sendKey(line, Qt::Key_Backspace);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(e.data())) {
      if (mode < 6 || mode == 9) plain->selectAll();
      else plain->moveCursor(QTextCursor::End);
      if (mode == 9) sendKey(plain, Qt::Key_Backspace);
    } else if (auto* rich = qobject_cast<QTextEdit*>(e.data())) {
      if (mode < 6 || mode == 9) rich->selectAll();
      else rich->moveCursor(QTextCursor::End);
      if (mode == 9) sendKey(rich, Qt::Key_Backspace);
    }
  });
  if (mode != 9) {
    // Each key is a step of its own, so the program handles events between keys and its handlers
    // see each half-typed text. Longer texts would take hundreds of steps.
    if (text.size() <= 12) {
      // Typed key by key.
      for (QChar ch : text) g.push_back([e, ch] { sendKey(e, keyOf(ch), QString(ch)); });
    } else {
      // Pasted.
      g.push_back([e, text] {
        // insert() puts the text in place of the selection, as a paste does.
        if (auto* line = qobject_cast<QLineEdit*>(e.data())) line->insert(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(e.data())) plain->insertPlainText(text);
        else if (auto* rich = qobject_cast<QTextEdit*>(e.data())) rich->insertPlainText(text);
      });
    }
  }
  if (end < 4) g.push_back([e] { sendKey(e, Qt::Key_Return, QStringLiteral("\r")); });
  else if (end < 6)
    g.push_back([e] {
      if (!e) return;
      // Only the event is sent, the focus itself stays where it is. It is enough for a line edit
      // to take its entry as finished.
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(e, &out);
    });
  return g;
}

Monkey::Gesture Monkey::listAction(QWidget* w, int kind) {
  auto* view = qobject_cast<QAbstractItemView*>(w);
  // Item views and texts get their mouse events on the viewport, and the rectangles of items are
  // in its coordinates as well.
  QWidget* surface = view ? view->viewport() : w;
  if (auto* browser = qobject_cast<QTextBrowser*>(w)) surface = browser->viewport();
  QPointer<QWidget> target = surface;
  QPointer<QAbstractItemView> v = view;
  QPoint at = pointIn(surface, false);
  // Most presses land on an item.
  if (view && view->model() && (kind >= 0 || rng_.chance(0.85))) {
    std::vector<QModelIndex> shown;
    const QRect area = surface->rect();
    std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
      const int rows = view->model()->rowCount(parent);
      // The walk stops at 400 visible items, which bounds the work on a long list.
      for (int r = 0; r < rows && shown.size() < 400; ++r) {
        const QModelIndex i = view->model()->index(r, 0, parent);
        if (view->visualRect(i).intersects(area)) shown.push_back(i);
        auto* tree = qobject_cast<QTreeView*>(view);
        // Only the children of expanded items have a place on the screen. The walk goes down at
        // most three levels below the top.
        if (tree && depth < 3 && tree->isExpanded(i)) walk(i, depth + 1);
      }
    };
    walk(QModelIndex(), 0);
    if (!preferredItem_.isEmpty()) {
      std::vector<QModelIndex> named;
      // An item whose text in any column holds it.
      for (const QModelIndex& i : shown)
        for (int c = 0; c < view->model()->columnCount(i.parent()); ++c)
          if (matchesPreferred(i.siblingAtColumn(c).data().toString())) {
            named.push_back(i);
            // An item whose text matches in two columns is entered once.
            break;
          }
      if (!named.empty()) shown = named;
    }
    if (!shown.empty()) {
      const QModelIndex i = shown[std::size_t(rng_.below(int(shown.size())))];
      // Cut to what shows of the row, so that a row half scrolled out is still hit inside the
      // viewport.
      const QRect r = view->visualRect(i).intersected(area);
      if (!r.isEmpty()) at = QPoint(r.left() + rng_.below(r.width()), r.top() + rng_.below(r.height()));
      // A checkable item: its box ticked or unticked as a click on it does.
      if (auto* list = qobject_cast<QListWidget*>(view)) {
        QListWidgetItem* item = list->item(i.row());
        // Only for an action left to chance; a caller that asked for a certain kind gets that
        // kind.
        if (kind < 0 && item && (item->flags() & Qt::ItemIsUserCheckable) && rng_.chance(0.4)) {
          beginAction(QStringLiteral("tick item %1 \"%2\" of %3").arg(i.row()).arg(shortText(item->text()), describe(w)), w);
          const int row = i.row();
          QPointer<QListWidget> l = list;
          return {[l, row] {
            if (!l || row >= l->count()) return;
            QListWidgetItem* it = l->item(row);
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
          }};
        }
      }
    }
  }
  auto* text = qobject_cast<QTextEdit*>(w);
  // A text with links is right-clicked more often (what its menu offers on
  // a link shows only there).
  const bool linked = text && text->document()->toHtml().contains(QLatin1String("<a href"));
  // `kind` must stay negative up to here, since the ticking above depends on it. Callers pass 0
  // for a click, 14 for a double click and 18 for a right click.
  if (kind < 0) kind = linked && rng_.chance(0.2) ? 18 : rng_.below(20);  // 0-13 click, 14-17 double click, 18 right click, 19 keys
  if (kind == 19) return keyAction(w);
  // A right click in a text: now and then on a link, or over a stretch of
  // text the user selected first (what its menu offers then).
  Gesture selecting;
  if (kind == 18 && text) {
    const int way = linked && rng_.chance(0.5) ? 0 : rng_.below(3);
    // Way 0 looks for a link, way 1 selects a stretch first, and way 2 leaves the point as it was
    // drawn. With no link in view, way 0 also keeps that point.
    if (way == 0) {
      const QRect area = surface->rect();
      std::vector<QPoint> links;
      for (QTextBlock b = text->document()->begin(); b.isValid() && links.size() < 50; b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
          if (f.fragment().isValid() && f.fragment().charFormat().isAnchor()) {
            QTextCursor c(text->document());
            // One character into the link, or its start when it has a single character: min(1, 5 -
            // 1) = 1 and min(1, 1 - 1) = 0.
            c.setPosition(f.fragment().position() + std::min(1, f.fragment().length() - 1));
            const QPoint p = text->cursorRect(c).center() + QPoint(1, 0);
            if (area.contains(p)) links.push_back(p);
          }
      if (!links.empty()) at = links[std::size_t(rng_.below(int(links.size())))];
    } else if (way == 1) {
      const int length = text->document()->characterCount();
      // characterCount() includes the end of the last paragraph, so the last position is one less.
      // With a count of 101, `from` lies in 0 to 99 and `to` goes at most 40 beyond it and not
      // past 100.
      const int from = rng_.below(std::max(1, length - 1));
      const int to = std::min(length - 1, from + 1 + rng_.below(40));
      QPointer<QTextEdit> t = text;
      selecting.push_back([t, from, to] {
        if (!t) return;
        QTextCursor c(t->document());
        // Held to the document's length again, because the text may have become shorter before
        // this step is played.
        c.setPosition(std::min(from, t->document()->characterCount() - 1));
        c.setPosition(std::min(to, t->document()->characterCount() - 1), QTextCursor::KeepAnchor);
        t->setTextCursor(c);
      });
    }
  }
  beginAction(QStringLiteral("%1 %2 at (%3, %4)")
                  .arg(kind < 14 ? "click" : kind < 18 ? "double-click" : "right-click", describe(w))
                  .arg(at.x())
                  .arg(at.y()),
              w);
  const Qt::MouseButton button = kind == 18 ? Qt::RightButton : Qt::LeftButton;
  // The selection has to be made before the right click, as the menu is built from it.
  Gesture g = std::move(selecting);
  g.push_back([v, target, at, button] {
    if (v && (v->focusPolicy() & Qt::ClickFocus)) v->setFocus(Qt::MouseFocusReason);
    sendMouse(target, QEvent::MouseButtonPress, at, button, Qt::NoModifier, button);
  });
  g.push_back([target, at, button] { sendMouse(target, QEvent::MouseButtonRelease, at, button, Qt::NoModifier, Qt::NoButton); });
  if (kind >= 14 && kind < 18) {
    g.push_back([target, at] { sendMouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton); });
    g.push_back([target, at] { sendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoModifier, Qt::NoButton); });
  }
  if (kind == 18)
    g.push_back([w = QPointer<QWidget>(w), target, at] {
      if (!w || !target) return;
      // It is the window system that turns a right click into this event. The mouse events sent
      // here do not bring it about, so it is sent as well.
      QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
      QApplication::sendEvent(target, &menu);
    });
  return g;
}

Monkey::Gesture Monkey::tabAction(QWidget* w, int index) {
  auto* widget = qobject_cast<QTabWidget*>(w);
  QTabBar* bar = widget ? widget->tabBar() : qobject_cast<QTabBar*>(w);
  if (!bar || bar->count() == 0) return {};
  if (index < 0) {
    // With no tab given, one is drawn among those that show and are enabled. When there is none
    // the gesture is empty and no step is counted.
    std::vector<int> open;
    for (int i = 0; i < bar->count(); ++i)
      if (bar->isTabEnabled(i) && bar->isTabVisible(i)) open.push_back(i);
    if (open.empty()) return {};
    index = rng_.pick(open);
  }
  QWidget* page = widget ? widget->widget(index) : nullptr;
  const bool twice = rng_.chance(0.05);
  beginAction(QStringLiteral("%1 tab %2 \"%3\" of %4")
                  .arg(twice ? "double-click" : "click")
                  .arg(index)
                  .arg(shortText(bar->tabText(index)), describe(w)),
              w);
  // A click on a tab counts for the page as well as for the tab widget; a page has no other way of
  // being used.
  used(page);
  QPointer<QTabBar> b = bar;
  const QRect r = bar->tabRect(index);
  // With many tabs the wanted one can be scrolled out of the bar. Then no press is sent and the
  // index is set directly.
  const bool onBar = bar->rect().contains(r.center());
  Gesture g;
  g.push_back([b, index, r, onBar] {
    if (!b) return;
    if (onBar) sendMouse(b, QEvent::MouseButtonPress, r.center(), Qt::LeftButton, Qt::NoModifier, Qt::LeftButton);
    // The press normally changes the tab already; this is for when it did not. Its handlers may
    // have removed the bar or some tabs, hence the tests.
    if (b && b->currentIndex() != index && index < b->count()) b->setCurrentIndex(index);
  });
  g.push_back([b, r] { sendMouse(b, QEvent::MouseButtonRelease, r.center(), Qt::LeftButton, Qt::NoModifier, Qt::NoButton); });
  if (twice && onBar) {
    g.push_back([b, r] { sendMouse(b, QEvent::MouseButtonDblClick, r.center(), Qt::LeftButton, Qt::NoModifier, Qt::LeftButton); });
    g.push_back([b, r] { sendMouse(b, QEvent::MouseButtonRelease, r.center(), Qt::LeftButton, Qt::NoModifier, Qt::NoButton); });
  }
  return g;
}

// A mouse gesture at points of `w`: each event goes to the widget the
// press found there (what lies on top), which keeps the mouse until the
// release, as the window system does.
Monkey::Gesture Monkey::pictureAction(QWidget* w, bool drawing, int kind) {
  QWidget* win = w->window();
  if (kind < 0) kind = rng_.below(100);
  // 0-29 click, 30-59 drag, 60-74 moves only, 75-84 double click,
  // 85-92 right click, 93-99 a drag that runs far off the picture.
  QPoint from = pointIn(w, false);
  // A hint replaces the random point only for drawing: each time for a route's plain click, else
  // half of the time, and only if the hint gives a point.
  if (drawing && pointHint_ && (plainClicks_ || rng_.chance(0.5)))
    if (const std::optional<QPoint> hinted = pointHint_(w)) from = *hinted;
  // Found once, as the gesture is made. The later events of the gesture go to this same widget
  // even when their points lie outside it.
  QWidget* hit = win->childAt(w->mapTo(win, from));
  if (!hit) hit = w;
  QPointer<QWidget> target = hit;
  // `hit` may lie over `w` without being inside it: map through the window.
  auto toHit = [&](QPoint p) { return hit->mapFrom(win, w->mapTo(win, p)); };
  const QPoint start = toHit(from);
  const Qt::KeyboardModifiers mods =
      rng_.chance(0.05) ? (rng_.chance(0.5) ? Qt::ShiftModifier : Qt::ControlModifier) : Qt::NoModifier;
  Gesture g;
  auto move = [&](QPoint p, Qt::MouseButtons held) {
    g.push_back([target, p, held, mods] { sendMouse(target, QEvent::MouseMove, p, Qt::NoButton, mods, held); });
  };
  auto path = [&](int n, bool far, Qt::MouseButtons held) {
    // Returns where the last move ended, so that the release comes there. With no moves that is
    // the start.
    QPoint last = start;
    for (int i = 0; i < n; ++i) {
      const QPoint p = far && i == n - 1 ? toHit(pointIn(w, true)) : toHit(pointIn(w, false));
      move(p, held);
      last = p;
    }
    return last;
  };
  QString what;
  if (kind < 30) {
    what = QStringLiteral("click");
    // The pointer comes to the point first, so that handlers that follow the mouse know the place
    // before the press.
    move(start, Qt::NoButton);
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, mods, Qt::LeftButton); });
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonRelease, start, Qt::LeftButton, mods, Qt::NoButton); });
  } else if (kind < 60 || kind >= 93) {
    const bool far = kind >= 93;
    what = far ? QStringLiteral("drag far off") : QStringLiteral("drag");
    move(start, Qt::NoButton);
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, mods, Qt::LeftButton); });
    const QPoint end = path(rng_.between(1, 6), far, Qt::LeftButton);
    g.push_back([target, end, mods] { sendMouse(target, QEvent::MouseButtonRelease, end, Qt::LeftButton, mods, Qt::NoButton); });
  } else if (kind < 75) {
    what = QStringLiteral("move over");
    move(start, Qt::NoButton);
    path(rng_.between(0, 4), rng_.chance(0.1), Qt::NoButton);
  } else if (kind < 85) {
    what = QStringLiteral("double-click");
    move(start, Qt::NoButton);
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, mods, Qt::LeftButton); });
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonRelease, start, Qt::LeftButton, mods, Qt::NoButton); });
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonDblClick, start, Qt::LeftButton, mods, Qt::LeftButton); });
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonRelease, start, Qt::LeftButton, mods, Qt::NoButton); });
  } else {
    what = QStringLiteral("right-click");
    move(start, Qt::NoButton);
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonPress, start, Qt::RightButton, mods, Qt::RightButton); });
    g.push_back([target, start, mods] { sendMouse(target, QEvent::MouseButtonRelease, start, Qt::RightButton, mods, Qt::NoButton); });
  }
  beginAction(QStringLiteral("%1%2 %3 at (%4, %5)%6")
                  .arg(drawing ? QStringLiteral("draw: ") : QString(), what, describe(hit))
                  .arg(start.x())
                  .arg(start.y())
                  .arg(g.size() > 3 ? QStringLiteral(" (%1 events)").arg(g.size()) : QString()),
              hit);
  // beginAction() has counted `hit` only. The picture was used too when something inside or over
  // it took the events.
  if (hit != w) used(w);
  return g;
}

// What a user does with a thumbnail: double-clicks it (the project comes
// back), clicks it (it is chosen), right-clicks it, drags it, or turns the
// wheel over its list.
Monkey::Gesture Monkey::thumbnailAction(QWidget* w) {
  const int pick = rng_.below(100);
  // The last argument picks the kind by the first number of its range in pictureAction(): 75
  // double click, 0 click, 85 right click, 30 drag. The shares are 50, 30, 8 and 6 in 100, and the
  // wheel gets the last 6.
  if (pick < 50) return pictureAction(w, false, 75);
  if (pick < 80) return pictureAction(w, false, 0);
  if (pick < 88) return pictureAction(w, false, 85);
  if (pick < 94) return pictureAction(w, false, 30);
  return wheelAction(w);
}

Monkey::Gesture Monkey::hoverAction(QWidget* w) {
  QPointer<QWidget> t = w;
  const QPoint p = pointIn(w, false);
  beginAction(QStringLiteral("hover %1 at (%2, %3)").arg(describe(w)).arg(p.x()).arg(p.y()), w);
  return {[t, p] {
            if (!t) return;
            // No real pointer moves here, so the entry that would come before a move has to be
            // sent too.
            QEnterEvent enter{QPointF(p), QPointF(p), QPointF(t->mapToGlobal(p))};
            QApplication::sendEvent(t, &enter);
          },
          [t, p] { sendMouse(t, QEvent::MouseMove, p, Qt::NoButton, Qt::NoModifier, Qt::NoButton); }};
}

Monkey::Gesture Monkey::wheelAction(QWidget* w) {
  const QPoint p = pointIn(w, false);
  QWidget* win = w->window();
  QWidget* hit = win->childAt(w->mapTo(win, p));
  if (!hit) hit = w;
  QPointer<QWidget> t = hit;
  const QPoint at = hit->mapFrom(win, w->mapTo(win, p));
  // One to three notches either way. Qt counts 120 for a notch, so -2 below becomes an angle of
  // -240.
  const int notches = rng_.chance(0.5) ? rng_.between(1, 3) : -rng_.between(1, 3);
  const Qt::KeyboardModifiers mods = rng_.chance(0.2) ? Qt::ControlModifier : Qt::NoModifier;
  beginAction(QStringLiteral("wheel %1 over %2").arg(notches).arg(describe(hit)), hit);
  return {[t, at, notches, mods] {
    if (!t) return;
    QWheelEvent e(QPointF(at), QPointF(t->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(t, &e);
  }};
}

Monkey::Gesture Monkey::keyAction(QWidget* w) {
  static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                             Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Space,
                             Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_5};
  const int key = keys[rng_.below(int(std::size(keys)))];
  QPointer<QWidget> t = w;
  // Edits insert the text of a key event, not its code, so the keys that write something need it.
  // Arrows, Escape and the others go without.
  QString text;
  if (key == Qt::Key_Space) text = QStringLiteral(" ");
  else if (key == Qt::Key_Plus) text = QStringLiteral("+");
  else if (key == Qt::Key_Minus) text = QStringLiteral("-");
  else if (key == Qt::Key_5) text = QStringLiteral("5");
  else if (key == Qt::Key_Return) text = QStringLiteral("\r");
  beginAction(QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), describe(w)), w);
  return {[t, key, text] {
    if (!t) return;
    // Some of these keys can move the focus away, so the control takes it again for each key.
    t->setFocus(Qt::OtherFocusReason);
    sendKey(t, key, text);
  }};
}

Monkey::Gesture Monkey::panelDragAction(QWidget* w) {
  // A press on the panel's own background (no control there).
  QPoint at(-1, -1);
  // Six tries for a point with no child under it. A panel full of controls may give none, and then
  // the gesture is empty and no step is counted.
  for (int i = 0; i < 6; ++i) {
    const QPoint p = pointIn(w, false);
    if (w->childAt(p) == nullptr && reachable(w)) {
      at = p;
      break;
    }
  }
  if (at.x() < 0) return {};
  const QPoint to = at + QPoint(rng_.between(-150, 150), rng_.between(-150, 150));
  const bool still = rng_.chance(0.3);
  beginAction(QStringLiteral("%1 panel %2 at (%3, %4)").arg(still ? "press on" : "drag", describe(w)).arg(at.x()).arg(at.y()), w);
  QPointer<QWidget> t = w;
  Gesture g;
  g.push_back([t, at] { sendMouse(t, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton); });
  if (!still) g.push_back([t, to] { sendMouse(t, QEvent::MouseMove, to, Qt::NoButton, Qt::NoModifier, Qt::LeftButton); });
  g.push_back([t, at, to, still] {
    sendMouse(t, QEvent::MouseButtonRelease, still ? at : to, Qt::LeftButton, Qt::NoModifier, Qt::NoButton);
  });
  return g;
}

Monkey::Gesture Monkey::scrollTo(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    // Only the nearest scroll area is moved. If that one is itself out of view, the control can
    // still be out of reach afterwards.
    if (auto* area = qobject_cast<QScrollArea*>(p)) {
      beginAction(QStringLiteral("scroll %1 to %2").arg(describe(area), describe(w)), area);
      QPointer<QScrollArea> a = area;
      QPointer<QWidget> t = w;
      return {[a, t] {
        if (a && t) a->ensureWidgetVisible(t, 10, 10);
      }};
    }
  }
  return {};
}

// The action a control takes, by its class.
Monkey::Gesture Monkey::actionOn(QObject* target, QWidget* root) {
  // The order of the tests matters where one class derives from another: a text browser is a text
  // edit, and is sent to listAction() instead.
  if (auto* a = qobject_cast<QAction*>(target)) return menuAction(a);
  auto* w = qobject_cast<QWidget*>(target);
  if (!w) return {};
  if (auto* v = qobject_cast<plat::ImageView*>(w)) {
    return pictureAction(v, options_.drawingPictures.contains(v->objectName()));
  }
  if (qobject_cast<plat::UpDown*>(w)) return upDownAction(w);
  if (qobject_cast<QAbstractButton*>(w)) return buttonAction(w);
  if (qobject_cast<QComboBox*>(w)) return comboAction(w);
  if (qobject_cast<QAbstractSpinBox*>(w)) return spinAction(w);
  if (qobject_cast<QAbstractSlider*>(w)) return sliderAction(w);
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
      (qobject_cast<QTextEdit*>(w) && !qobject_cast<QTextBrowser*>(w)))
    return editAction(w);
  if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextBrowser*>(w)) return listAction(w);
  if (qobject_cast<QTabWidget*>(w) || qobject_cast<QTabBar*>(w)) return tabAction(w);
  // A page is not pressed itself; its tab is.
  int index = -1;
  if (QTabWidget* tabs = tabOfPage(w, &index)) return tabAction(tabs, index);
  (void)root;
  return {};
}

// A step that brings `w` within a user's reach, or uses it when it is:
// its tab, the command that showed it (or what lies under it) before, a
// scroll to it. `depth`: how far the openers go back.
Monkey::Gesture Monkey::toward(QWidget* root, QWidget* w, int depth, MenuCache& menus) {
  // The depth ends chains such as a first panel opened from a second that is opened from the
  // first. A control in another window cannot be reached from this one.
  if (depth > 3 || !w || w->window() != root) return {};
  if (w->isVisible()) {
    if (w->isEnabled()) {
      if (reachable(w)) return actionOn(w, root);
      Gesture g = scrollTo(w);
      if (!g.empty()) return g;
      // Inside a panel narrowed to a sliver: a command that widened it.
      for (QWidget* p = w; p && p != root; p = p->parentWidget())
        if (squeezed(p->size())) return towardCause(root, w, causes(openers_, {p}), depth, menus);
      // Under a panel: a command that closed it before, else one of its own
      // buttons (a user looks for the panel's way out).
      QWidget* hit = root->childAt(w->mapTo(root, w->rect().center()));
      QWidget* cover = hit ? coverOf(w, hit) : nullptr;
      if (!cover) {
        // Dragged out of the window: the command that showed its panel
        // places it again.
        for (QWidget* p = w; p && p != root && p->parentWidget(); p = p->parentWidget()) {
          // A holder that still overlaps its parent's area is not the one that was moved out; the
          // search goes on upward.
          if (p->geometry().intersects(p->parentWidget()->rect())) continue;
          return towardCause(root, w, causes(openers_, {p}), depth, menus);
        }
        return {};
      }
      // Now and then its own buttons first: what closed it once may not
      // close it now.
      const bool closerFirst = rng_.chance(0.6);
      if (closerFirst) {
        g = towardCause(root, w, causes(closers_, {cover}), depth, menus);
        if (!g.empty()) return g;
      }
      std::vector<QWidget*> buttons;
      // Radio buttons and check boxes are choices inside a panel and are no way out of it.
      for (auto* b : cover->findChildren<QAbstractButton*>())
        if (usable(b) && !qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) buttons.push_back(b);
      if (!buttons.empty()) return buttonAction(rng_.pick(buttons));
      if (!closerFirst) return towardCause(root, w, causes(closers_, {cover}), depth, menus);
      return {};
    }
    // Disabled: a command that enabled it (or what holds it) before.
    QWidget* off = w;
    // Goes up to the outermost holder that is disabled, since enabling that one is what counts.
    // Its causes are tried before those of the control.
    for (QWidget* p = w; p && p != root; p = p->parentWidget())
      if (p->testAttribute(Qt::WA_Disabled)) off = p;
    return towardCause(root, w, causes(enablers_, {off, w}), depth, menus);
  }
  // The outermost hidden widget on the way down from the window.
  std::vector<QWidget*> chain;
  for (QWidget* p = w; p && p != root; p = p->parentWidget()) chain.push_back(p);
  QWidget* hidden = nullptr;
  // Outermost first, because showing something inside has no effect while its holder is hidden.
  // isHidden() is true for a widget hidden itself and not for one that is merely inside a hidden
  // one.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!(*it)->isVisible() && (*it)->isHidden()) {
      hidden = *it;
      break;
    }
  if (!hidden) {
    // Hidden only because a tab page above it is not the current one.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      int index = -1;
      if (QTabWidget* tabs = tabOfPage(*it, &index); tabs && tabs->currentIndex() != index) {
        if (tabs->isVisible() && tabs->isEnabled() && tabs->isTabEnabled(index)) return tabAction(tabs, index);
        // The tab cannot be clicked yet, so the step goes toward the tab widget, one level deeper.
        return toward(root, tabs, depth + 1, menus);
      }
    }
    return {};
  }
  int index = -1;
  if (QTabWidget* tabs = tabOfPage(hidden, &index)) {
    if (tabs->isVisible() && tabs->isEnabled() && tabs->isTabEnabled(index)) return tabAction(tabs, index);
    return toward(root, tabs, depth + 1, menus);
  }
  // A command that showed it (or what lies under it) before.
  return towardCause(root, w, causes(openers_, {hidden, w}), depth, menus);
}

// The first of `found` (commands that showed or enabled `w` before) that a
// user can use, or take a step toward.
Monkey::Gesture Monkey::towardCause(QWidget* root, QWidget* w, const std::vector<QObject*>& found, int depth,
                                    MenuCache& menus) {
  for (QObject* o : found) {
    if (auto* a = qobject_cast<QAction*>(o)) {
      // A command that no menu offers at the moment is passed over, and the next cause gets its
      // turn.
      if (menus.offers(*this, root, a)) return menuAction(a);
      continue;
    }
    // The control itself is left out, or the search would ask for it again.
    if (auto* ow = qobject_cast<QWidget*>(o); ow && ow != w) {
      Gesture g = toward(root, ow, depth + 1, menus);
      if (!g.empty()) return g;
    }
  }
  return {};
}

// One cause of each widget that has any, in turn, each chosen at random.
std::vector<QObject*> Monkey::causes(const std::map<const QObject*, std::vector<QPointer<QObject>>>& map,
                                     std::initializer_list<QWidget*> widgets) const {
  std::vector<QObject*> out;
  for (QWidget* w : widgets) {
    auto it = map.find(w);
    if (it == map.end()) continue;
    std::vector<QObject*> known;
    for (const QPointer<QObject>& o : it->second)
      if (o) known.push_back(o);
    // The draw moves the random sequence on although this method is const, hence the cast.
    if (!known.empty()) out.push_back(known[std::size_t(const_cast<Rng&>(rng_).below(int(known.size())))]);
  }
  return out;
}

bool Monkey::MenuCache::offers(Monkey& m, QWidget* root, QAction* a) {
  // Reading the menus runs the program's handlers for opening them, so it is done once for a
  // choice, and only when a command is asked about. The result goes stale with the next action, so
  // callers make a new cache for each choice.
  if (!read) {
    items = m.menuItems(root);
    m.noteShown(items);
    read = true;
  }
  return std::find(items.begin(), items.end(), a) != items.end();
}

// An item of a control's own context menu: the control right-clicked (the
// item chosen in the menu that opens), or a step toward the control.
QWidget* Monkey::contextMenuOwner(QWidget* root, QAction* a) {
  for (QObject* o : a->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(o);
    QWidget* owner = menu ? menu->parentWidget() : nullptr;
    // A context menu has the control as its parent. A submenu has a menu and a main menu may have
    // the menu bar, and those are not meant here.
    if (owner && owner->window() == root && !qobject_cast<QMenu*>(owner) && !qobject_cast<QMenuBar*>(owner))
      return owner;
  }
  return nullptr;
}

Monkey::Gesture Monkey::contextMenuStep(QWidget* root, QAction* a, MenuCache& menus) {
  QWidget* owner = contextMenuOwner(root, a);
  if (!a->isEnabled() || !owner) return {};
  if (!usable(owner)) return toward(root, owner, 0, menus);
  QPointer<QAction> item = a;
  Gesture g = listAction(owner, 18);
  // Set as the gesture begins to play, not while it is made. popupAction() reads it once the right
  // click has opened the menu.
  g.insert(g.begin(), [this, item] { wantedPopupItem_ = item; });
  return g;
}

// Toward a named control never used yet: use it when a user can, else
// take one step that brings it within reach.
Monkey::Gesture Monkey::goalAction(QWidget* root) {
  std::vector<QObject*> targets;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->window() != root || isSkipped(w)) continue;
    const auto it = named_.find(w->objectName());
    // A control used once is no longer a goal, so the list shrinks as the run goes on.
    if (it != named_.end() && it->second.uses == 0) targets.push_back(w);
  }
  for (QAction* a : root->findChildren<QAction*>()) {
    if (a->objectName().isEmpty() || isSkipped(a)) continue;
    const auto it = named_.find(a->objectName());
    if (it != named_.end() && it->second.uses == 0) targets.push_back(a);
  }
  if (targets.empty()) return {};
  // Half the time a seed goes for its own fifth of them (by a hash of the
  // name), so that the seeds together reach more than each alone.
  std::vector<QObject*> own;
  for (QObject* t : targets) {
    // This is the 32-bit FNV-1a hash, taken over the name's UTF-16 units, so a name falls into the
    // same fifth in every run. A name with h % 5 = 2 belongs to the seeds 3, 8 and 13.
    std::uint32_t h = 2166136261u;
    for (QChar c : t->objectName()) h = (h ^ c.unicode()) * 16777619u;
    if ((h + options_.seed) % 5 == 0) own.push_back(t);
  }
  // With no goal in its own fifth, the seed keeps the whole list.
  if (!own.empty() && rng_.chance(0.5)) targets = own;
  MenuCache menus;
  // Mostly one that a user can use now (a panel shown for a moment keeps
  // its controls only until the next command closes it).
  if (rng_.chance(0.6)) {
    std::vector<QObject*> now;
    for (QObject* t : targets) {
      if (auto* a = qobject_cast<QAction*>(t)) {
        if (menus.offers(*this, root, a)) now.push_back(a);
      } else if (usable(static_cast<QWidget*>(t))) {
        now.push_back(t);
      }
    }
    if (!now.empty()) {
      Gesture g = actionOn(now[std::size_t(rng_.below(int(now.size())))], root);
      if (!g.empty()) return g;
    }
  }
  // Up to twelve draws, in which the same target can come twice. If none gives a step,
  // chooseAction() goes on to a random action.
  for (int attempt = 0; attempt < 12; ++attempt) {
    QObject* t = targets[std::size_t(rng_.below(int(targets.size())))];
    if (auto* a = qobject_cast<QAction*>(t)) {
      if (menus.offers(*this, root, a)) return menuAction(a);
      Gesture g = contextMenuStep(root, a, menus);
      if (!g.empty()) return g;
      continue;
    }
    Gesture g = toward(root, static_cast<QWidget*>(t), 0, menus);
    if (!g.empty()) return g;
  }
  return {};
}

void Monkey::addKeyCommand(const QString& name, std::function<void()> before, std::function<void()> after) {
  // `name` is the object name that keyedUse() compares; `before` and `after` are played around the
  // control's own gesture.
  keyCommands_.push_back({name, std::move(before), std::move(after), {}, 1});
}

void Monkey::addKeyTarget(const QString& title, std::function<QWidget*(QWidget* root)> find, int weight) {
  // Here a function finds the control and the title is only a label. A weight of at least 1 keeps
  // the drawing in keyCommandAction() sound.
  keyCommands_.push_back({title, {}, {}, std::move(find), std::max(1, weight)});
}

void Monkey::addRoute(const QString& title, std::vector<QStringList> steps) {
  routes_.push_back({title, std::move(steps)});
}

void Monkey::addRouteItem(const QString& name, std::function<QString()> choose) {
  // `choose` is asked again each time a step that names this item is tried, so its answer can
  // follow the state of the program.
  routeItems_[name] = std::move(choose);
}

int Monkey::usesOf(const QString& name) const {
  const auto it = named_.find(name);
  return it == named_.end() ? 0 : it->second.uses;
}

void Monkey::addRouteTarget(const QString& name, std::function<QWidget*(QWidget* root, const QString& item)> find) {
  routeTargets_[name] = std::move(find);
}

QObject* Monkey::findInWindow(QWidget* root, const QString& name) const {
  // Children include the dialogs of a window and what they hold, so a widget of the same name in
  // another window is passed over. Actions have no window and are taken as found.
  for (QObject* o : root->findChildren<QObject*>(name))
    if (!o->isWidgetType() || static_cast<QWidget*>(o)->window() == root) return o;
  return nullptr;
}

// `target` used when a user can (with its key command's before and after),
// else a step that brings it within reach.
Monkey::Gesture Monkey::keyedUse(QObject* target, QWidget* root, MenuCache& menus) {
  Gesture g;
  bool direct = false;
  if (auto* a = qobject_cast<QAction*>(target)) {
    if (!menus.offers(*this, root, a)) return {};
    g = menuAction(a);
    direct = true;
  } else {
    auto* w = static_cast<QWidget*>(target);
    // The same tests that toward() makes before it uses a control, so `direct` tells a use from a
    // step on the way.
    direct = w->isVisible() && w->isEnabled() && reachable(w);
    if (direct && qobject_cast<plat::ImageView*>(w) && w->objectName().isEmpty()) g = thumbnailAction(w);
    else g = toward(root, w, 0, menus);
  }
  // The extra steps belong to the use of the control. On a step that only brings it nearer they
  // would run too early.
  if (g.empty() || !direct || target->objectName().isEmpty()) return g;
  for (const KeyCommand& k : keyCommands_) {
    if (k.find || k.name != target->objectName()) continue;
    if (k.before) g.insert(g.begin(), k.before);
    if (k.after) g.push_back(k.after);
    break;
  }
  return g;
}

// One of the key commands (those that open the floating panels, a project
// opened, a thumbnail), used or brought within reach, whatever its uses so
// far.
Monkey::Gesture Monkey::keyCommandAction(QWidget* root) {
  if (keyCommands_.empty()) return {};
  int turns = 0;
  for (const KeyCommand& c : keyCommands_) turns += c.weight;
  // Draws by weight: with weights 1, 3 and 1 there are five turns, and turn 2 loses 1 to the first
  // and falls on the second command.
  int turn = rng_.below(turns);
  std::size_t i = 0;
  while (turn >= keyCommands_[i].weight) turn -= keyCommands_[i++].weight;
  const KeyCommand& k = keyCommands_[i];
  QObject* target = k.find ? k.find(root) : findInWindow(root, k.name);
  if (!target) return {};
  MenuCache menus;
  return keyedUse(target, root, menus);
}

void Monkey::endRoute(const char* why) {
  // The note comes before the reset, because `route_` is the index of the title. Steps are counted
  // from 1 in the journal.
  note(QStringLiteral("  route \"%1\" %2 at step %3").arg(routes_[std::size_t(route_)].title, QLatin1String(why)).arg(routeStep_ + 1));
  route_ = -1;
}

// The next step of the route under way: its control used, or one step
// toward it.
Monkey::Gesture Monkey::routeAction(QWidget* root) {
  const Route& r = routes_[std::size_t(route_)];
  if (routeStep_ >= r.steps.size()) {
    endRoute("done");
    return {};
  }
  MenuCache menus;
  // `now` holds what a user could use at once, `later` what must first be brought within reach.
  std::vector<QObject*> now, later;
  std::set<const QObject*> twice, upward;
  std::map<const QObject*, QString> items;
  std::vector<QWidget*> openers;
  for (QString name : r.steps[routeStep_]) {
    QString item;
    // The item is cut off first, so a suffix stands before the equals sign: "sList@double=robe"
    // gives the item "robe" and then the name "sList" with a double click.
    if (const int at = name.indexOf(QLatin1Char('=')); at > 0) {
      item = name.mid(at + 1);
      name.truncate(at);
      // An item that is a registered name is replaced by what its function gives; any other is
      // taken as the text itself.
      if (const auto chosen = routeItems_.find(item); chosen != routeItems_.end()) item = chosen->second();
    }
    const bool doubled = name.endsWith(QLatin1String("@double"));
    if (doubled) name.chop(7);
    const bool up = name.endsWith(QLatin1String("@up"));
    if (up) name.chop(3);
    const auto target = routeTargets_.find(name);
    QObject* o = target != routeTargets_.end() ? target->second(root, item) : findInWindow(root, name);
    // What a route target gives to bring it within reach is used without
    // taking the step.
    if (o && target != routeTargets_.end() && !o->objectName().isEmpty()) {
      // An object with a name is one to open first; one without a name is the target itself. The
      // name is what tells the two apart.
      openers.push_back(static_cast<QWidget*>(o));
      continue;
    }
    if (o && doubled) twice.insert(o);
    if (o && up) upward.insert(o);
    if (o && !item.isEmpty()) items[o] = item;
    if (!o) continue;
    if (auto* a = qobject_cast<QAction*>(o)) (menus.offers(*this, root, a) ? now : later).push_back(a);
    else if (usable(static_cast<QWidget*>(o))) now.push_back(o);
    else if (!isSkipped(o)) later.push_back(o);
  }
  // Menu commands named with a text: those whose caption holds it.
  std::vector<QObject*> captioned;
  for (QObject* o : now)
    if (auto* a = qobject_cast<QAction*>(o); a && items.count(o)) {
      // matchesPreferred() reads this member, so it is set for the one test and cleared at once.
      preferredItem_ = items[o];
      if (matchesPreferred(a->text())) captioned.push_back(o);
      preferredItem_.clear();
    }
  if (!captioned.empty()) now = captioned;
  // Mostly a control of the step not used yet, when there is one.
  std::vector<QObject*> fresh;
  for (QObject* o : now)
    if (!o->objectName().isEmpty() && usesOf(o->objectName()) == 0) fresh.push_back(o);
  if (!fresh.empty() && rng_.chance(0.8)) now = fresh;
  if (!now.empty()) {
    QObject* t = now[std::size_t(rng_.below(int(now.size())))];
    // The builders below read the item and `plainClicks_` while they make the gesture. Both are
    // reset right after, so that they do not touch later actions.
    preferredItem_ = items.count(t) ? items[t] : QString();
    plainClicks_ = true;
    const QString wanted = preferredItem_;
    auto* thumb = qobject_cast<plat::ImageView*>(t);
    // A drawing picture as a step: a plain click, on a line of the figure
    // while a line tool is on.
    auto* picture = qobject_cast<QWidget*>(t);
    const bool drawn = picture && options_.drawingPictures.contains(t->objectName());
    // The first case that fits wins. The numbers are kinds: 75 a double click on a picture, 14 a
    // double click and 0 a click in a list, 1 the up arrow.
    Gesture g = thumb && twice.count(t) && t->objectName().isEmpty() ? pictureAction(thumb, false, 75)
                : drawn                           ? pictureAction(picture, true, 0)
                : twice.count(t)                  ? listAction(static_cast<QWidget*>(t), 14)
                : items.count(t) && qobject_cast<QAbstractItemView*>(t) ? listAction(static_cast<QWidget*>(t), 0)
                : upward.count(t)                 ? upDownAction(static_cast<QWidget*>(t), 1)
                : qobject_cast<QComboBox*>(t)     ? comboAction(static_cast<QWidget*>(t), true)
                                                  : keyedUse(t, root, menus);
    preferredItem_.clear();
    plainClicks_ = false;
    // A menu command's own answers (the file it opens) follow the item named.
    if (!g.empty() && !wanted.isEmpty() && qobject_cast<QAction*>(t)) {
      // Unlike `preferredItem_` this is needed while the command runs, so the gesture sets it as
      // its first step and clears it as its last.
      g.insert(g.begin(), [this, wanted] { wantedItem_ = wanted; });
      g.push_back([this] { wantedItem_.clear(); });
    }
    if (!g.empty()) {
      // The step counts as taken when its gesture is made. An empty gesture leaves the route where
      // it is.
      ++routeStep_;
      routeTries_ = 0;
      return answeringOn(std::move(g));
    }
  }
  // Opening something does not take the step, so the same step is tried again next time. After
  // eight tries without the step taken, openers are left alone.
  if (now.empty() && !openers.empty() && routeTries_ < 8) {
    ++routeTries_;
    QWidget* opener = openers[std::size_t(rng_.below(int(openers.size())))];
    plainClicks_ = true;
    Gesture g = usable(opener) ? keyedUse(opener, root, menus) : toward(root, opener, 0, menus);
    plainClicks_ = false;
    if (!g.empty()) return answeringOn(std::move(g));
  }
  // An item of a control's own context menu: the control right-clicked
  // and the item chosen, or a step toward the control; a disabled item is
  // waited for (the window's timers enable some a moment after the choice
  // that allows them), random actions coming in between.
  if (now.empty() && routeTries_ < 8) {
    // Mostly one not used yet.
    std::vector<QObject*> pool = later;
    // The unused items come first and keep their order. Half of the time the first two change
    // places when the second is unused as well.
    std::stable_partition(pool.begin(), pool.end(), [this](QObject* o) { return usesOf(o->objectName()) == 0; });
    if (pool.size() > 1 && usesOf(pool[1]->objectName()) == 0 && rng_.chance(0.5)) std::swap(pool[0], pool[1]);
    for (QObject* o : pool) {
      auto* a = qobject_cast<QAction*>(o);
      QWidget* owner = a && !menus.offers(*this, root, a) ? contextMenuOwner(root, a) : nullptr;
      if (!owner) continue;
      // A step naming an item ("item=TEXT") right-clicks a row holding it,
      // and waits while the list has none.
      const QString item = items.count(o) ? items[o] : QString();
      if (auto* view = qobject_cast<QAbstractItemView*>(owner); view && view->model() && !item.isEmpty() &&
          view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, item, 1, Qt::MatchContains).isEmpty())
        continue;
      ++routeTries_;
      // An empty gesture leaves the route under way, and chooseAction() goes on with something
      // else; the try still counts.
      if (!a->isEnabled()) return {};
      // Asked before the gesture is made: with the control within reach it is right-clicked and
      // the step is taken, otherwise the gesture only leads there.
      const bool step = usable(owner);
      plainClicks_ = true;
      preferredItem_ = item;
      Gesture g = contextMenuStep(root, a, menus);
      preferredItem_.clear();
      plainClicks_ = false;
      if (g.empty()) continue;
      if (step) {
        ++routeStep_;
        routeTries_ = 0;
      }
      return answeringOn(std::move(g));
    }
  }
  // The tries are shared by all the ways above and start from 0 at each step taken. The ninth
  // gives the route up.
  if (later.empty() || ++routeTries_ > 8) {
    noteOutOfReach(later);
    endRoute("given up");
    return {};
  }
  plainClicks_ = true;
  // A command gives a null widget here, and toward() answers that with an empty gesture, which
  // ends the route.
  Gesture g = toward(root, static_cast<QWidget*>(qobject_cast<QWidget*>(later[std::size_t(rng_.below(int(later.size())))])), 0, menus);
  plainClicks_ = false;
  if (g.empty()) {
    noteOutOfReach(later);
    endRoute("given up");
  }
  return answeringOn(std::move(g));
}

// A size too small to show what a panel holds.
bool Monkey::squeezed(const QSize& size) { return size.width() < 40 || size.height() < 40; }

// What covers `w` where `hit` shows: the outermost widget holding `hit`
// that does not hold `w` (a panel over it); null when none.
QWidget* Monkey::coverOf(QWidget* w, QWidget* hit) const {
  QWidget* cover = nullptr;
  // Climbs from `hit` until a holder has both widgets. With a label in a panel that lies over a
  // form, it passes the label and the panel, and gives the panel.
  for (QWidget* p = hit; p && !p->isWindow(); p = p->parentWidget()) {
    if (p->isAncestorOf(w)) break;
    cover = p;
  }
  return cover;
}

// Why each of a route's step controls is out of reach, in the journal.
void Monkey::noteOutOfReach(const std::vector<QObject*>& controls) {
  for (QObject* o : controls) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) {
      note(QStringLiteral("  %1: not offered by any menu").arg(o->objectName()));
      continue;
    }
    QString why;
    // The loop does not stop at the first one found, so the outermost hidden holder is the one
    // named. The reasons are tried in order, and the first that holds stands.
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
      if (p->isHidden()) why = QStringLiteral("hidden (%1)").arg(describe(p));
    if (why.isEmpty() && !w->isVisible()) why = QStringLiteral("its window is not shown");
    if (why.isEmpty() && !w->isEnabled()) {
      for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->testAttribute(Qt::WA_Disabled)) why = QStringLiteral("disabled (%1)").arg(describe(p));
    }
    if (why.isEmpty() && !reachable(w)) {
      const QRect shown = w->visibleRegion().boundingRect();
      QWidget* cover = w->window()->childAt(w->mapTo(w->window(), shown.isEmpty() ? w->rect().center() : shown.center()));
      why = cover ? QStringLiteral("covered by %1").arg(coverOf(w, cover) ? describe(coverOf(w, cover)) : describe(cover))
                  : QStringLiteral("outside what shows of the window");
      if (!cover) {
        // Climbs as long as the holders show nothing either; the last of them is the part that was
        // moved out as a whole, and its place is written down.
        QWidget* outer = w;
        for (QWidget* p = w->parentWidget(); p && !p->isWindow() && p->visibleRegion().isEmpty(); p = p->parentWidget())
          outer = p;
        why += QStringLiteral(" (%1 %2x%3 at %4,%5 in %6 %7x%8)")
                   .arg(describe(outer))
                   .arg(outer->width())
                   .arg(outer->height())
                   .arg(outer->x())
                   .arg(outer->y())
                   .arg(describe(outer->parentWidget()))
                   .arg(outer->parentWidget() ? outer->parentWidget()->width() : 0)
                   .arg(outer->parentWidget() ? outer->parentWidget()->height() : 0);
      }
    }
    note(QStringLiteral("  %1: %2").arg(w->objectName(), why.isEmpty() ? QStringLiteral("usable") : why));
  }
}

// A route's gesture: the questions it raises are answered so that the route
// goes on (an action inside a modal window answers at random again).
Monkey::Gesture Monkey::answeringOn(Gesture g) {
  if (g.empty()) return g;
  // These run when the gesture is played, after beginAction() has reset the flag, so the answer
  // stays on just for this gesture.
  g.insert(g.begin(), [this] { routeAnswers_ = true; });
  g.push_back([this] { routeAnswers_ = false; });
  return g;
}

Monkey::Gesture Monkey::randomAction(QWidget* root, const Candidates& c) {
  // beginAction() is called only once a control is settled, so an attempt that comes to nothing
  // takes no step.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int kind = rng_.below(100);
    const std::vector<QWidget*>* list = nullptr;
    // The shares out of 100: buttons 30, combos 12, spins, sliders and arrows 5 each, edits 12,
    // lists 9, tabs 6, pictures 4, hover 3, wheel 2, panels 2, a key on any control 2, and menu
    // commands 3.
    if (kind < 30) list = &c.buttons;
    else if (kind < 42) list = &c.combos;
    else if (kind < 47) list = &c.spins;
    else if (kind < 52) list = &c.sliders;
    else if (kind < 57) list = &c.updowns;
    else if (kind < 69) list = &c.edits;
    else if (kind < 78) list = &c.lists;
    else if (kind < 84) list = &c.tabs;
    else if (kind < 88) list = &c.pictures;
    else if (kind < 91) list = &c.hover;
    else if (kind < 93) list = &c.areas;
    else if (kind < 95) list = &c.panels;
    else if (kind < 97) list = &c.all;
    if (kind >= 97) {
      std::vector<QAction*> items = menuItems(root);
      noteShown(items);
      if (items.empty()) continue;
      return menuAction(rng_.pick(items));
    }
    if (!list || list->empty()) continue;
    QWidget* w = (*list)[std::size_t(rng_.below(int(list->size())))];
    // Half of the time among the named controls of the kind not used yet.
    if (list != &c.hover && list != &c.areas && list != &c.panels && rng_.chance(0.5)) {
      std::vector<QWidget*> fresh;
      for (QWidget* x : *list) {
        // The edit of a combo box is counted under the combo's name, as editAction() does it.
        const QWidget* named = qobject_cast<QComboBox*>(x->parentWidget()) ? x->parentWidget() : x;
        if (named->objectName().isEmpty()) continue;
        const auto it = named_.find(named->objectName());
        if (it != named_.end() && it->second.uses == 0) fresh.push_back(x);
      }
      if (!fresh.empty()) w = rng_.pick(fresh);
    }
    if (!reachable(w)) continue;
    if (list == &c.hover) return hoverAction(w);
    if (list == &c.areas) return wheelAction(w);
    if (list == &c.panels) {
      Gesture g = panelDragAction(w);
      if (!g.empty()) return g;
      continue;
    }
    if (list == &c.all) return keyAction(w);
    Gesture g = actionOn(w, root);
    if (!g.empty()) return g;
  }
  return {};
}

Monkey::Gesture Monkey::drawingGesture(QWidget* root) {
  std::vector<QWidget*> shown;
  for (const QString& name : options_.drawingPictures) {
    // The first child with that name; it must show and be within reach to be drawn on.
    auto* w = root->findChild<QWidget*>(name);
    if (w && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty() && reachable(w)) shown.push_back(w);
  }
  if (shown.empty()) return {};
  return pictureAction(rng_.pick(shown), true);
}

Monkey::Gesture Monkey::chooseAction(QWidget* root) {
  // An open menu takes the user's input before anything else, so it is dealt with first.
  if (QMenu* popup = openPopup()) return popupAction(popup);
  // The program can create controls as it goes, so the names are gathered again after at least 25
  // steps.
  if (step_ - lastCollect_ >= 25) {
    collectNamed(root);
    lastCollect_ = step_;
  }
  const bool oneRoute = !options_.onlyRoute.isEmpty();
  // Routes belong to the main window; in a modal window the route waits. When a single route is
  // asked for, it begins again each time it ends.
  if (root == mainRoot_ && route_ < 0 && !routes_.empty() && (oneRoute || rng_.chance(options_.routeShare))) {
    route_ = rng_.below(int(routes_.size()));
    for (std::size_t i = 0; oneRoute && i < routes_.size(); ++i)
      if (routes_[i].title == options_.onlyRoute) route_ = int(i);
    routeStep_ = 0;
    routeTries_ = 0;
    note(QStringLiteral("  route \"%1\" begins").arg(routes_[std::size_t(route_)].title));
  }
  // About 8 in 100 choices leave the route for one action, except when only one route is asked
  // for. A route step that gives nothing also falls through to the choices below.
  if (root == mainRoot_ && route_ >= 0 && (oneRoute || rng_.chance(0.92))) {
    Gesture g = routeAction(root);
    if (!g.empty()) return g;
  }
  if (rng_.chance(options_.drawingShare)) {
    Gesture g = drawingGesture(root);
    if (!g.empty()) return g;
  }
  if (rng_.chance(options_.keyCommandShare)) {
    Gesture g = keyCommandAction(root);
    if (!g.empty()) return g;
  }
  if (rng_.chance(0.45)) {
    Gesture g = goalAction(root);
    if (!g.empty()) return g;
  }
  Candidates c;
  collect(root, c);
  Gesture g = randomAction(root, c);
  if (!g.empty()) return g;
  // Nothing to press: the window is waiting for time to pass.
  beginAction(QStringLiteral("wait"), nullptr);
  // The wait has counted as a step, so a window with nothing to press still brings the run nearer
  // to its end while the clock moves on.
  return {};
}

// ---- Running ---------------------------------------------------------------------------

void Monkey::runGesture(Gesture g, bool nested) {
  // In the main window the gesture is only stored, and pump() plays it. A nested run must leave
  // that store alone, because the main gesture that opened the modal window is still under way in
  // it.
  if (!nested) {
    pending_ = std::move(g);
    pendingAt_ = 0;
    return;
  }
  // A nested run usually happens while the main run holds paints, so the old value is put back
  // rather than false.
  const bool held = holdPaint_;
  holdPaint_ = true;
  for (auto& f : g) {
    f();
    // The events that a step brought about are handled before the next step is played.
    QCoreApplication::processEvents();
  }
  holdPaint_ = held;
  flushPaint();
  acting_ = nullptr;
}

void Monkey::flushPaint() {
  if (heldPaint_.empty()) return;
  const bool held = holdPaint_;
  // Switched off, or eventFilter() would hold back the very requests sent below.
  holdPaint_ = false;
  std::vector<QPointer<QWidget>> windows;
  // The list is emptied before painting, so a handler that comes in here again finds no window to
  // paint twice.
  windows.swap(heldPaint_);
  for (const QPointer<QWidget>& w : windows) {
    if (!w) continue;
    QEvent e(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(w, &e);
  }
  holdPaint_ = held;
}

void Monkey::begin(const QString& text) {
  advance(kActionMs);
  // For a step that the caller carries out itself. With no target, what it shows or hides is put
  // down to no control.
  beginAction(text, nullptr);
  acting_ = nullptr;
}

void Monkey::actNow(QWidget* root) {
  // The clock moves even without a window to act on, so the timers still run.
  advance(kActionMs);
  if (!root) return;
  runGesture(chooseAction(root), true);
}

void Monkey::pump() {
  beat();
  if (pendingAt_ < pending_.size()) {
    // Taken out and counted before it is played: a step can open a modal window and stay in its
    // loop for many actions. The next pump() is queued only after the step returns, so two never
    // run at once.
    auto f = std::move(pending_[pendingAt_++]);
    f();
  } else {
    acting_ = nullptr;
    pending_.clear();
    pendingAt_ = 0;
    flushPaint();
    // Tested between gestures, so the last one is always played to its end. Returning here queues
    // no further call, and the pumping stops.
    if (step_ >= limit_ || !mainRoot_) {
      if (loop_) loop_->quit();
      return;
    }
    advance(kActionMs);
    // Stored only; its first step is played by the next call.
    if (mainRoot_) runGesture(chooseAction(mainRoot_), false);
  }
  QMetaObject::invokeMethod(this, &Monkey::pump, Qt::QueuedConnection);
}

void Monkey::runMain(QWidget* root, int count) {
  mainRoot_ = root;
  // `count` more steps, but no more than the run's total: with 1000 actions allowed, 950 done and
  // a count of 100, it stops at 1000.
  limit_ = std::min(options_.actions, step_ + count);
  collectNamed(root);
  lastCollect_ = step_;
  // Queued now and run once the loop below has started.
  QMetaObject::invokeMethod(this, &Monkey::pump, Qt::QueuedConnection);
  // A loop of its own: the application's quit would ask the windows to close.
  QEventLoop loop;
  loop_ = &loop;
  holdPaint_ = true;
  loop.exec();
  // Let go before the flush, so that the window paints normally from here on.
  holdPaint_ = false;
  flushPaint();
  loop_ = nullptr;
  if (root) collectNamed(root);
}

int Monkey::runNested(QWidget* root, int count) {
  QPointer<QWidget> r = root;
  ++nesting_;
  int done = 0;
  // A window of its own: its named controls count too.
  collectNamed(root);
  // Ends at the count, at the run's total, or as soon as the window is hidden or destroyed, which
  // is what its own buttons usually bring about. These actions add to the same step counter as
  // those of the main window.
  while (done < count && step_ < options_.actions && r && r->isVisible()) {
    actNow(r);
    ++done;
  }
  // Gathered once more for the controls that appeared while the window was used, if it still
  // exists.
  if (r) collectNamed(r);
  --nesting_;
  return done;
}

}  // namespace monkey

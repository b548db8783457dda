// The monkey: random use of a real window, as a user who presses anything
// in any order would. It finds the controls by walking the window's widget
// tree (nothing is listed by hand), acts only on what a user could reach
// (shown, enabled, not covered, inside the window), and keeps the program's
// time in its own hands so that a seed always gives the same run:
//
//  - every QTimer of the windows is fired from the monkey's clock, never
//    from the system's (their own timer events are held back), and
//    plat::now() follows that clock;
//  - the platform's pauses advance that clock instead of waiting;
//  - each action is one gesture of a user, run from the event loop, event
//    by event.
//
// The last actions are kept and printed when the process dies (sanitizer
// report, crash signal, Qt fatal message) or hangs (no event processed for
// a while), with the seed and step to replay them.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

class QAction;
class QDialog;
class QEventLoop;
class QMenu;
class QTimer;

namespace monkey {

// A small, fully specified generator (splitmix64), so that a seed gives the
// same sequence with every compiler and standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // 0 <= result < n (0 when n <= 0).
  int below(int n);
  // lo <= result <= hi.
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(double p);
  template <class T>
  T& pick(std::vector<T>& items) { return items[std::size_t(below(int(items.size())))]; }

 private:
  std::uint64_t state_;
};

struct Options {
  std::uint64_t seed = 1;
  int actions = 3000;
  // Where the named controls and how often each was used are written
  // (one "name<TAB>kind<TAB>uses<TAB>shown" line each); empty: not written.
  QString coverageFile;
  // Every action, one line each; empty: not written.
  QString journalFile;
  // Prints every action as it runs.
  bool trace = false;
  // Seconds without any event processed that count as a hang.
  int hangSeconds = 30;
  // The share of actions that are mouse gestures on the drawing pictures.
  double drawingShare = 0.5;
  // The pictures the drawing gestures go to, by objectName.
  QStringList drawingPictures;
  // The share of actions that go for one of the key commands.
  double keyCommandShare = 0.0;
  // The share of actions that start one of the routes (when none runs).
  double routeShare = 0.0;
  // A route, by title, run again and again with no random action between
  // its steps (to follow why it stops); empty: the routes come at random.
  QString onlyRoute;
};

// The property the monkey's message service sets on a window it runs (any
// other modal window is the toolkit's own, and is cancelled).
inline constexpr char kRunByMonkey[] = "monkeyRuns";

// What a named control is, for the report.
enum class Kind { Button, Input, MenuItem, Page };
const char* kindName(Kind kind);

class Monkey : public QObject {
  Q_OBJECT
 public:
  explicit Monkey(Options options);
  ~Monkey() override;

  static Monkey* instance();

  const Options& options() const { return options_; }
  Rng& rng() { return rng_; }
  int step() const { return step_; }
  int actionsLeft() const { return options_.actions - step_; }
  // What a route's step names for a menu command ("Ouvrir1=pantalon"):
  // its key command's `before` may follow it. Empty otherwise.
  const QString& wantedItem() const { return wantedItem_; }

  // Commands never used during the run (they leave the program); by name.
  void skip(const QString& name) { skipped_.insert(name); }
  bool isSkipped(const QObject* o) const;
  // The top-level window whose closing the monkey refuses while it runs
  // (the user never leaves the program in the middle of a run).
  void keepOpen(QWidget* window) { keptOpen_ = window; }
  void allowClose() { keptOpen_ = nullptr; }
  // A command (a control or menu item, by name) the monkey goes for now and
  // then whatever its uses so far: it uses it when a user can, else takes a
  // step toward it. `before` and `after` run around its use (an answer to
  // prepare, and its end).
  void addKeyCommand(const QString& name, std::function<void()> before = {}, std::function<void()> after = {});
  // The same for a control found at the moment by `find` (an unnamed one:
  // the browser's thumbnails), or the control that brings one within reach.
  // A picture found so gets a user's gestures on a thumbnail: mostly double
  // clicks, clicks, now and then a right click or a drag.
  // `weight`: how many key commands' turns it takes.
  void addKeyTarget(const QString& title, std::function<QWidget*(QWidget* root)> find, int weight = 1);
  // A route: controls used one after the other, as a user goes step by step
  // into a state that random use rarely builds (a project opened, its plan
  // chosen and isolated, a size created, the size's deviations edited).
  // Each step is one of a few controls by name (a usable one is chosen;
  // "name@double": an item of that list double-clicked, "name@double=TEXT"
  // one whose text holds TEXT; "name@up": the up arrow of that up-down; a
  // combo box gets an item chosen, "name=TEXT" one whose text holds TEXT;
  // "edit=TEXT": TEXT typed in that edit);
  // a step out of reach is brought within reach first, and a route whose
  // step stays out of reach is given up. Random actions come in between
  // now and then. A key command's `before` and `after` apply to its step.
  void addRoute(const QString& title, std::vector<QStringList> steps);
  // A control without a name that a route's step names `name` ("@thumbnail"):
  // `find` gives the one whose item holds `item` (any when empty), or the
  // control that brings it within reach, or null.
  void addRouteTarget(const QString& name, std::function<QWidget*(QWidget* root, const QString& item)> find);
  // An item a route's step names `name` ("list=@size"): `choose` gives its
  // text when the step runs.
  void addRouteItem(const QString& name, std::function<QString()> choose);
  // Where on a drawing picture a gesture starts now and then: a point the
  // program's state makes worth pressing (a line of the figure), if any.
  void setPointHint(std::function<std::optional<QPoint>(QWidget* picture)> hint) { pointHint_ = std::move(hint); }

  // Runs up to `count` actions on `root` inside an event loop and returns
  // when they are done.
  void runMain(QWidget* root, int count);
  // Runs up to `count` actions on `root` now (used inside a modal window),
  // stopping early when `root` is hidden or destroyed. Returns the number run.
  int runNested(QWidget* root, int count);
  // One action on `root`, each of its events followed by the events they
  // posted.
  void actNow(QWidget* root);
  // Counts an action that is no gesture on a window (a call of a library's
  // export): the clock goes on and the journal notes it.
  void begin(const QString& text);

  // A line of the journal (the action, an answer given, a message seen).
  void note(const QString& text);
  // The same, printed at once too (warnings of the run).
  void warn(const QString& text);

  // The monkey's clock: advances by `ms` and fires the timers that are due.
  void advance(int ms);
  QDateTime now() const;

  // Adds the named controls of `root` to the controls to reach; reached
  // ones are counted when used.
  void collectNamed(QWidget* root);
  // What a user knows from the start: `by` shows (or widens) `w`.
  void learnOpener(const QObject* w, const QObject* by);
  // Counts a use of `o` (by its name, if it has one).
  void used(const QObject* o);

  // The closing report: figures, the named controls never reached.
  void report(const QString& title) const;
  void writeCoverage() const;
  int namedCount(Kind kind) const;
  // How often the named control was used so far (0 when unknown).
  int usesOf(const QString& name) const;
  int reachedCount(Kind kind) const;

  // Prints the last actions (also from a signal handler or another thread).
  void dumpLast(const char* why) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Candidates;
  struct Named {
    Kind kind = Kind::Button;
    int uses = 0;
    bool shown = false;  // was ever shown and enabled
  };
  using Gesture = std::vector<std::function<void()>>;

  // Action choice.
  Gesture chooseAction(QWidget* root);
  Gesture drawingGesture(QWidget* root);
  // The menu items of a window, read once per action.
  struct MenuCache {
    std::vector<QAction*> items;
    bool read = false;
    bool offers(Monkey& m, QWidget* root, QAction* a);
  };
  struct KeyCommand {
    QString name;
    std::function<void()> before, after;
    std::function<QWidget*(QWidget*)> find;
    int weight = 1;
  };
  struct Route {
    QString title;
    std::vector<QStringList> steps;
  };
  // The first control or menu item of that name in `root`'s window.
  QObject* findInWindow(QWidget* root, const QString& name) const;
  // A named control used on purpose, with its key command's before and after.
  Gesture keyedUse(QObject* target, QWidget* root, MenuCache& menus);
  Gesture routeAction(QWidget* root);
  Gesture answeringOn(Gesture g);
  void noteOutOfReach(const std::vector<QObject*>& controls);
  QWidget* coverOf(QWidget* w, QWidget* hit) const;
  static bool squeezed(const QSize& size);
  void endRoute(const char* why);
  // The controls whose use made `w` (or what holds it) shown or enabled.
  std::vector<QObject*> causes(const std::map<const QObject*, std::vector<QPointer<QObject>>>& map,
                               std::initializer_list<QWidget*> widgets) const;
  Gesture goalAction(QWidget* root);
  Gesture contextMenuStep(QWidget* root, QAction* a, MenuCache& menus);
  // The control of `root` whose own context menu holds `a`; null when none.
  static QWidget* contextMenuOwner(QWidget* root, QAction* a);
  Gesture toward(QWidget* root, QWidget* w, int depth, MenuCache& menus);
  Gesture towardCause(QWidget* root, QWidget* w, const std::vector<QObject*>& found, int depth, MenuCache& menus);
  Gesture keyCommandAction(QWidget* root);
  Gesture actionOn(QObject* target, QWidget* root);
  Gesture randomAction(QWidget* root, const Candidates& c);
  Gesture buttonAction(QWidget* w);
  Gesture menuAction(QAction* a);
  // choose: an item chosen, never text typed.
  Gesture comboAction(QWidget* w, bool choose = false);
  Gesture spinAction(QWidget* w);
  Gesture sliderAction(QWidget* w);
  // direction: 1 up, 0 down, random when -1.
  Gesture upDownAction(QWidget* w, int direction = -1);
  Gesture editAction(QWidget* w);
  // kind: as in its body (0-13 click, 14-17 double click...), random when -1.
  Gesture listAction(QWidget* w, int kind = -1);
  Gesture tabAction(QWidget* w, int index = -1);
  // kind: the gesture (see its body), random when -1.
  Gesture pictureAction(QWidget* w, bool drawing, int kind = -1);
  Gesture thumbnailAction(QWidget* w);
  Gesture hoverAction(QWidget* w);
  Gesture wheelAction(QWidget* w);
  Gesture keyAction(QWidget* w);
  Gesture panelDragAction(QWidget* w);
  Gesture scrollTo(QWidget* w);
  Gesture popupAction(QMenu* menu);

  void collect(QWidget* root, Candidates& c);
  bool usable(QWidget* w) const;
  bool reachable(QWidget* w, QPoint* at = nullptr) const;
  QPoint pointIn(QWidget* w, bool anywhere);
  QString describe(const QObject* o) const;
  // Menu items of `root` that are enabled and visible with every menu
  // above them (after each menu's aboutToShow).
  std::vector<QAction*> menuItems(QWidget* root) const;
  QMenu* openPopup() const;

  void runGesture(Gesture g, bool nested);
  void beginAction(const QString& text, const QObject* target);
  void pump();
  void fireDueTimers();
  void beat();
  void startWatchdog();
  void collectNamedObject(QObject* o, Kind kind);
  // Menu items a user could choose: they count as shown.
  void noteShown(const std::vector<QAction*>& items);
  // Sends the windows the paint requests held back during an action.
  void flushPaint();

  Options options_;
  Rng rng_;
  int step_ = 0;
  int limit_ = 0;
  QPointer<QWidget> mainRoot_;
  QEventLoop* loop_ = nullptr;
  Gesture pending_;
  std::size_t pendingAt_ = 0;
  std::set<QString> skipped_;
  std::vector<KeyCommand> keyCommands_;
  std::vector<Route> routes_;
  std::map<QString, std::function<QWidget*(QWidget*, const QString&)>> routeTargets_;
  std::map<QString, std::function<QString()>> routeItems_;
  std::function<std::optional<QPoint>(QWidget*)> pointHint_;
  int route_ = -1;  // the route under way, -1 none
  std::size_t routeStep_ = 0;
  int routeTries_ = 0;
  // A step of a route runs: questions get the answer that goes on.
  bool routeAnswers_ = false;
  // The list item a route's step goes for (its text holds this).
  QString preferredItem_;
  bool matchesPreferred(const QString& text) const;
  // The item of the context menu a step opens that it goes for.
  QPointer<QAction> wantedPopupItem_;
  QString wantedItem_;
  // A route's step: buttons get a plain click, and a click on a drawing
  // picture lands where the point hint says.
  bool plainClicks_ = false;
  QPointer<QWidget> keptOpen_;
  int nesting_ = 0;
  bool holdPaint_ = false;
  std::vector<QPointer<QWidget>> heldPaint_;
  int paints_ = 0;

  // Clock and timers.
  qint64 clockMs_ = 0;
  QDateTime clockStart_;
  struct TimerState {
    QPointer<QTimer> timer;
    int id = 0;
    qint64 due = 0;
  };
  std::map<const QTimer*, TimerState> timers_;
  const QTimer* firing_ = nullptr;

  // What showed which widget: the controls whose use made it appear.
  const QObject* acting_ = nullptr;
  std::map<const QObject*, std::vector<QPointer<QObject>>> openers_;
  // What hid which widget.
  std::map<const QObject*, std::vector<QPointer<QObject>>> closers_;
  // What enabled which widget.
  std::map<const QObject*, std::vector<QPointer<QObject>>> enablers_;

  // Named controls and their uses, by name.
  std::map<QString, Named> named_;
  int lastCollect_ = -1000;

  // Points pressed lately on each picture (a user goes back to them).
  std::map<const QWidget*, std::deque<QPoint>> recentPoints_;

  // The journal and the last actions.
  std::unique_ptr<class Journal> journal_;
  QElapsedTimer wall_;
  std::atomic<std::int64_t> lastBeatMs_{0};
  std::atomic<bool> stopWatchdog_{false};
  std::thread watchdog_;
  int answers_ = 0;
  std::map<QString, int> errorTexts_;
  friend class RandomMessages;
};

}  // namespace monkey

// Parts of a window built on first use.
//
// A window shows few of its parts at start: the dialogs the start-up makes,
// the floating panels and the pages not in front stay hidden until a
// command opens them. A Deferred holds such a part as the recipe that makes
// it; the part is made the first time anything reaches it: its holder
// (get(), ->, *), or a lookup of one of its controls by name through the
// window's NameIndex, which builds the window's pending parts until the name
// is found (see DeferredParts). Work queued for the part with whenBuilt()
// runs right after it is made, in the order it was queued (the wiring the
// window's construction gives it), then the window's own step for new parts
// (its pictures, its texts in the languages chosen, the states the window
// gave its controls by name meanwhile). A command that reads or sets one of the part's controls
// thus finds it whole and in the state the start-up gave it. Until then the
// part costs nothing.
//
// The holder owns a part made without a parent and deletes it with itself
// (or on reset()); a part made with a parent belongs to that parent, and the
// holder only watches it.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/events.h"

class QLayout;

namespace plat {

// The parts of one window not built yet, in the order they were added, with
// the name their root widget will carry and the names of the controls it
// holds. The window's NameIndex asks it for the part that holds a name it
// does not know, and builds that part only.
class DeferredParts {
 public:
  DeferredParts() = default;
  DeferredParts(const DeferredParts&) = delete;
  DeferredParts& operator=(const DeferredParts&) = delete;

  // Adds a part: `rootName` is the object name of the widget `build` makes
  // (and returns); `finish`, when given, runs right after it, before the
  // window's step for new parts. Each part is built once. Returns the part's
  // number.
  int add(const QString& rootName, std::function<QWidget*()> build, std::function<void()> finish = {});

  // The names of the controls of each part, by the name of its root (for
  // the parts added before and after). A test holds them to what each part
  // makes.
  void setNames(const QHash<QString, QStringList>& namesByRoot);
  // The root name of the part that holds `name` (its root or one of its
  // controls), built or not; empty when no part holds it.
  QString holderOf(const QString& name) const;

  // Runs `fn` on every part once it is built and its own queued work ran.
  void setOnBuilt(std::function<void(QWidget& root)> fn) { onBuilt_ = std::move(fn); }
  // The window whose Tab order the parts join: a part built late takes its
  // controls' place where it was added (after the controls made before it,
  // before those made after it), as if it had been built then.
  void setTabOrderWindow(QWidget* window) { window_ = window; }

  // The part whose root carries `rootName` is still to be built.
  bool isPending(const QString& rootName) const;
  // Builds the part whose root carries `rootName`; false when there is none
  // pending.
  bool build(const QString& rootName);
  // Builds part number `part` when it is pending.
  void buildAt(int part);
  // Builds the oldest pending part; false when none is left.
  bool buildNext();
  // Builds every pending part.
  void buildAll() {
    while (buildNext()) {
    }
  }
  int pendingCount() const;
  int builtCount() const { return built_; }
  // The names of the roots still to be built.
  QStringList pendingNames() const;
  // The names of the roots of every part, built or not, in the order the
  // parts were added.
  QStringList rootNames() const;

  // Windows made while this is on build every part as their construction
  // ends, before their start-up runs (the window's controls are first
  // indexed then): tests compare such a window with one whose parts are
  // built late. Off by default.
  static void buildAtStart(bool on);
  static bool buildsAtStart();

 private:
  struct Part {
    QString rootName;
    std::function<QWidget*()> build;
    std::function<void()> finish;
    bool built = false;
    QPointer<QWidget> after;        // the window's last control taking focus when the part was added
    QPointer<QWidget> lastControl;  // the part's last control in that order, once built
  };
  bool buildPart(std::size_t at);
  void joinTabOrder(std::size_t at, QWidget& root);

  std::vector<Part> parts_;
  QHash<QString, QString> holders_;  // a control's name -> its part's root name
  QPointer<QWidget> window_;
  std::function<void(QWidget&)> onBuilt_;
  int built_ = 0;
};

template <class T>
class Deferred {
 public:
  using Maker = std::function<T*()>;

  Deferred() = default;
  explicit Deferred(Maker make) : make_(std::move(make)) {}
  Deferred(const Deferred&) = delete;
  Deferred& operator=(const Deferred&) = delete;
  ~Deferred() { reset(); }

  // Sets the recipe; a part already made stays.
  void setMaker(Maker make) { make_ = std::move(make); }
  // Sets the recipe and lists the part with the window's pending parts under
  // the name its root carries: a lookup by name that reaches it builds it,
  // and the window's step for new parts runs on it.
  void setMaker(DeferredParts& parts, const QString& rootName, Maker make) {
    make_ = std::move(make);
    parts_ = &parts;
    index_ = parts.add(
        rootName, [this]() -> QWidget* { return buildHere(); }, [this] { runPending(); });
  }

  // The part, made now if it was not yet.
  T* get() const {
    if (!made_) const_cast<Deferred*>(this)->buildThroughParts();
    return static_cast<T*>(part_.data());
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // The part when it was made; null otherwise (nothing is made).
  T* ifBuilt() const { return static_cast<T*>(part_.data()); }
  bool isBuilt() const { return made_; }
  // Whether there is a part to reach: made, or a recipe to make it.
  bool isGiven() const { return made_ ? ifBuilt() != nullptr : static_cast<bool>(make_); }

  // Makes the part, at the latest, when `host` is first shown (before it
  // is painted): the layout of a page or panel hidden at start.
  void buildWhenShown(QWidget* host) {
    if (host && !made_) onFirstShow(host, [this] { get(); });
  }

  // Runs `fn` on the part: now when it is made, else right after it is
  // (also when asked while the part is being made, by a part it makes).
  void whenBuilt(std::function<void(T&)> fn) {
    if (part_) fn(*ifBuilt());
    else if (!made_ || making_) pending_.push_back(std::move(fn));
  }

  // Deletes an owned part and forgets the recipe and the queued work.
  void reset() {
    if (owned_ && part_) delete part_.data();  // through QObject's virtual destructor
    part_ = nullptr;
    owned_ = false;
    make_ = nullptr;
    pending_.clear();
  }

 private:
  // A listed part is built through the window's list, so that the window's
  // step for new parts runs on it (the list runs its queued work); an
  // unlisted one here, its queued work right after.
  void buildThroughParts() {
    if (parts_) parts_->buildAt(index_);
    if (!made_) {
      buildHere();
      runPending();
    }
  }
  QWidget* buildHere() {
    if (made_) return asWidget(ifBuilt());
    made_ = true;
    if (!make_) return nullptr;
    making_ = true;
    T* part = make_();
    making_ = false;
    QObject* object = part;
    part_ = object;
    owned_ = object && !object->parent();
    return asWidget(part);
  }
  void runPending() {
    // The queued work may queue more; each runs once, in order.
    for (std::size_t i = 0; i < pending_.size() && part_; ++i) {
      auto fn = std::move(pending_[i]);
      fn(*ifBuilt());
    }
    pending_.clear();
  }
  static QWidget* asWidget(T* part) {
    if constexpr (std::is_base_of_v<QWidget, T>) return part;
    else return nullptr;
  }

  Maker make_;
  DeferredParts* parts_ = nullptr;
  int index_ = -1;
  QPointer<QObject> part_;  // a T; held as its QObject so T may be incomplete where the holder is declared
  bool owned_ = false;
  bool made_ = false;
  bool making_ = false;  // its recipe is running
  std::vector<std::function<void(T&)>> pending_;
};

// A page of a stack (a tab widget's page) hidden at start. A stack asks
// every page for its size, shown or not, which lays out every control of
// every page before the window's first paint. A LazyPage made while lazy
// pages are allowed asks for no size of its own until it is first shown;
// from then on it is measured, and its stack and window take its size into
// account. A window whose content is larger than the screen measures its
// lazy pages when it is fitted (fitToScreen), and a page that makes its
// window larger than the screen when it is first shown gives the window its
// scroll area then, so that a window fits its screen as if every page had
// been measured from the start.
class LazyPage : public QWidget {
 public:
  explicit LazyPage(QWidget* parent = nullptr);
  QSize sizeHint() const override { return measured_ ? QWidget::sizeHint() : QSize(); }
  QSize minimumSizeHint() const override { return measured_ ? QWidget::minimumSizeHint() : QSize(); }
  bool isMeasured() const { return measured_; }
  // Measures the page from now on.
  void measure() {
    if (!measured_) setMeasured(true);
  }
  // Runs `fn` right before the page is first measured, or now when it is
  // measured already: the parts of the page its size depends on are made
  // there.
  void beforeMeasured(std::function<void()> fn);

  // Lazy pages are allowed in windows fitted to the screen (fitToScreen)
  // before they are shown, as the program's start does with its windows;
  // pages made while they are not allowed are measured from the start.
  static void allow(bool allowed);

 protected:
  bool event(QEvent* event) override;

 private:
  void setMeasured(bool measured);
  bool measured_ = false;
  std::vector<std::function<void()>> beforeMeasured_;
};

// Gives `widget` its `layout` (made without a parent) when the widget is
// first shown, while lazy pages are allowed: a panel that stays hidden at
// start (a floating page) costs no layout before the window's first paint,
// though a stack makes its first page "shown" while the stack is hidden.
// Otherwise the widget takes the layout at once. A layout never given goes
// with the widget.
void setLayoutWhenShown(QWidget* widget, QLayout* layout);

}  // namespace plat

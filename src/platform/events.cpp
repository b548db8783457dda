/*
 * Turns Qt signals and widget events into plain callbacks that cannot throw into Qt's event loop.
 * Callbacks tied to a signal are connected with the sender as context, and those tied to raw
 * events sit in small QObject filters parented to their widget, so both end with that object. They
 * run through guard(), which swallows a SilentAbort and reports other exceptions in a message box.
 * A filter's return value decides the event's fate: true stops it there, false lets it go on to
 * the widget. The panel filters also move their panel, either by a drag or to bring it back inside
 * its parent.
 */
#include "platform/events.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QRadioButton>
#include <QWidget>
#include <exception>

#include "platform/messages.h"

namespace plat {

namespace {

// Called from guard()'s catch clauses, where a new exception would leave guard() and reach Qt, so
// a failure of inform() is swallowed here.
void report(const QString& text) {
  try {
    inform(QStringLiteral("Erreur"), text, Icon::Error);
  } catch (...) {
    // The report itself failed: there is nobody left to tell.
  }
}

}  // namespace

void abortSilently() { throw SilentAbort{}; }

bool guard(const std::function<void()>& fn) {
  try {
    if (fn) fn();
    return true;
  } catch (const SilentAbort&) {
    // SilentAbort does not derive from std::exception, so without this clause it would fall to the
    // catch-all below and show a message.
    return false;
  } catch (const std::exception& e) {
    QString text = QString::fromUtf8(e.what());
    if (text.isEmpty()) text = QStringLiteral("Erreur inattendue.");
    report(text);
  } catch (...) {
    report(QStringLiteral("Erreur inattendue."));
  }
  return false;
}

namespace {

// Connects `signal` of `sender` to `fn`, guarded; the binding ends with the
// sender. Signal arguments are dropped.
template <class Sender, class Signal>
void bindGuarded(Sender* sender, Signal signal, std::function<void()> fn) {
  if (!sender) return;
  // The lambda takes no parameters, which lets one template serve signals with different
  // arguments. Passing the sender as context drops the connection, and `fn` with it, when the
  // sender is destroyed.
  QObject::connect(sender, signal, sender, [fn = std::move(fn)] { guard(fn); });
}

}  // namespace

void onClick(QAbstractButton* button, std::function<void()> fn) {
  bindGuarded(button, &QAbstractButton::clicked, std::move(fn));
}

void onTriggered(QAction* action, std::function<void()> fn) {
  bindGuarded(action, &QAction::triggered, std::move(fn));
}

void onEditChange(QLineEdit* edit, std::function<void()> fn) {
  bindGuarded(edit, &QLineEdit::textChanged, std::move(fn));
}

void onComboChange(QComboBox* combo, std::function<void()> fn) {
  bindGuarded(combo, &QComboBox::activated, std::move(fn));
}

void onCheckClick(QCheckBox* box, std::function<void()> fn) {
  bindGuarded(box, &QCheckBox::toggled, std::move(fn));
}

void onRadioClick(QRadioButton* radio, std::function<void()> fn) {
  if (!radio) return;
  // When the choice moves between two radios of a group, both emit toggled, one with false and one
  // with true. Testing `checked` runs only the newly chosen one's handler.
  QObject::connect(radio, &QRadioButton::toggled, radio, [fn = std::move(fn)](bool checked) {
    if (checked) guard(fn);
  });
}

void onSliderChange(QAbstractSlider* slider, std::function<void()> fn) {
  bindGuarded(slider, &QAbstractSlider::valueChanged, std::move(fn));
}

namespace {

class MouseMoveFilter : public QObject {
 public:
  MouseMoveFilter(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) guard(fn_);
    return false;
  }

 private:
  std::function<void()> fn_;
};

class WheelFilter : public QObject {
 public:
  WheelFilter(QObject* parent, std::function<void(int)> fn) : QObject(parent), fn_(std::move(fn)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    guard([this, delta] { fn_(delta); });
    // The wheel event is consumed even when the handler failed, so the widget does not scroll as
    // well.
    return true;
  }

 private:
  std::function<void(int)> fn_;
};

class MouseAreaFilter : public QObject {
 public:
  MouseAreaFilter(QWidget* w, std::function<QRect()> area) : QObject(w), w_(w), area_(std::move(area)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != w_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        // Floor, not a cast alone: a position of -0.4 would be cut to 0 and count as inside an
        // area starting at 0, whereas floor gives -1.
        const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
        return !area_().contains(pixel);
      }
      default:
        return false;
    }
  }

 private:
  QWidget* w_;
  std::function<QRect()> area_;
};

class PanelDragFilter : public QObject {
 public:
  // The record is copied, but its members are written through, so the copy and the caller's record
  // reach the same values. Those must outlive the panel.
  PanelDragFilter(QWidget* panel, const PanelDragRecord& record, std::function<void()> releasedInPlace)
      : QObject(panel), panel_(panel), record_(record), releasedInPlace_(std::move(releasedInPlace)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != panel_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        pressPanel(record_, at.x(), at.y());
        return true;
      }
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        // Without the left button dragPanel() returns false, and a plain hover move goes on to the
        // panel and to its other filters.
        return dragPanel(record_, panel_, e->buttons().testFlag(Qt::LeftButton), at.x(), at.y());
      }
      case QEvent::MouseButtonRelease:
        if (releasePanel(record_) && releasedInPlace_) guard(releasedInPlace_);
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget* panel_;
  PanelDragRecord record_;
  std::function<void()> releasedInPlace_;
};

// Runs its function once, at the first event of one type on its widget,
// then goes. The function is taken out first: it may delete the widget.
class FirstEventFilter : public QObject {
 public:
  FirstEventFilter(QWidget* w, QEvent::Type type, std::function<void()> fn)
      : QObject(w), w_(w), type_(type), fn_(std::move(fn)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != w_ || event->type() != type_) return false;
    // Removed before the function runs, so that a second event of this type raised by the function
    // itself cannot start it again.
    w_->removeEventFilter(this);
    const std::function<void()> fn = std::move(fn_);
    // Not from inside the filter's own call: after the event.
    deleteLater();
    guard(fn);
    return false;
  }

 private:
  QWidget* w_;
  QEvent::Type type_;
  std::function<void()> fn_;
};

}  // namespace

void onFirstPaint(QWidget* w, std::function<void()> fn) {
  if (w) w->installEventFilter(new FirstEventFilter(w, QEvent::Paint, std::move(fn)));
}

void onFirstShow(QWidget* w, std::function<void()> fn) {
  if (w) w->installEventFilter(new FirstEventFilter(w, QEvent::Show, std::move(fn)));
}

void onMouseMove(QWidget* w, std::function<void()> fn) {
  if (!w) return;
  // Without tracking, Qt sends moves only while a mouse button is held, and hovering would go
  // unnoticed.
  w->setMouseTracking(true);
  w->installEventFilter(new MouseMoveFilter(w, std::move(fn)));
}

void onWheel(QWidget* w, std::function<void(int delta)> fn) {
  if (w) w->installEventFilter(new WheelFilter(w, std::move(fn)));
}

void keepMouseWithin(QWidget* w, std::function<QRect()> area) {
  // Qt runs the filter installed last first. To keep presses outside the area from another filter
  // on the same widget, such as a panel drag, this one has to be installed after it.
  if (w && area) w->installEventFilter(new MouseAreaFilter(w, std::move(area)));
}

namespace {

// Runs the list's click handler after a key has moved its current item:
// the key reaches the list first (sent again from here), then the handler
// runs when the current item changed.
class ListKeyFilter : public QObject {
 public:
  ListKeyFilter(QAbstractItemView* list, std::function<void()> fn) : QObject(list), list_(list), fn_(std::move(fn)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // `sending_` lets the key sent again below pass straight through to the list; without it the
    // filter would call itself without end.
    if (watched != list_ || event->type() != QEvent::KeyPress || sending_) return false;
    // A persistent index follows its item if the key's handling inserts or removes rows, so the
    // comparison is about the item and not its row number.
    const QPersistentModelIndex before = list_->currentIndex();
    sending_ = true;
    QCoreApplication::sendEvent(list_, event);
    sending_ = false;
    if (list_->currentIndex() != before && list_->currentIndex().isValid()) guard(fn_);
    // The list has already handled the key through sendEvent, so letting it go on would move the
    // current item twice.
    return true;
  }

 private:
  QAbstractItemView* list_;
  std::function<void()> fn_;
  bool sending_ = false;
};

}  // namespace

void onListClick(QListWidget* list, std::function<void()> fn) {
  if (!list) return;
  // `fn` is copied here because the next line moves it away; the order of the two matters.
  list->installEventFilter(new ListKeyFilter(list, fn));
  bindGuarded(list, &QListWidget::itemClicked, std::move(fn));
}

void onListClick(QTreeWidget* list, std::function<void()> fn) {
  if (!list) return;
  list->installEventFilter(new ListKeyFilter(list, fn));
  bindGuarded(list, &QTreeWidget::itemClicked, std::move(fn));
}

void pressPanel(const PanelDragRecord& record, int x, int y) {
  *record.startX = x;
  *record.startY = y;
  *record.dragged = 0;
}

// Coordinates are relative to the panel, so the start point stays valid after a move. Pressed at x
// 10 and moved to 14, a panel at 100 goes to 104, which puts the pointer back at 10 inside it.
// Even a move of zero distance marks the drag as begun, and the release then no longer counts as a
// click.
bool dragPanel(const PanelDragRecord& record, QWidget* panel, bool leftDown, int x, int y) {
  if (!leftDown || !panel) return false;
  *record.deltaX = x - *record.startX;
  *record.deltaY = y - *record.startY;
  *record.dragged = 1;
  panel->move(panel->x() + *record.deltaX, panel->y() + *record.deltaY);
  return true;
}

bool releasePanel(const PanelDragRecord& record) { return *record.dragged == 0; }

namespace {

class KeepInsideFilter final : public QObject {
 public:
  explicit KeepInsideFilter(QWidget* panel) : QObject(panel), panel_(panel) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if ((watched == panel_ && (t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize)) ||
        (watched == panel_->parentWidget() && t == QEvent::Resize))
      fit();
    return false;
  }

 private:
  void fit() {
    QWidget* parent = panel_->parentWidget();
    // A hidden panel keeps the place it was given; its show event brings it inside later.
    if (!parent || panel_->isHidden()) return;
    // In a parent 300 wide, a panel 100 wide placed at 250 goes back to 200. A panel wider than
    // its parent gives an upper bound of 0, not a negative one, which std::clamp requires, and
    // stays at the left edge.
    const int x = std::clamp(panel_->x(), 0, std::max(0, parent->width() - panel_->width()));
    const int y = std::clamp(panel_->y(), 0, std::max(0, parent->height() - panel_->height()));
    // Moving the panel raises a Move event that comes back to this filter. The second pass finds
    // the place already within bounds and stops there.
    if (x != panel_->x() || y != panel_->y()) panel_->move(x, y);
  }

  QWidget* panel_;
};

}  // namespace

void keepInsideParent(QWidget* panel) {
  if (!panel) return;
  auto* filter = new KeepInsideFilter(panel);
  panel->installEventFilter(filter);
  // The parent is looked up once, so the panel must already have it when this is called. Resizes
  // of a parent given later are not watched, though the panel's own events still are.
  if (QWidget* parent = panel->parentWidget()) parent->installEventFilter(filter);
}

void makeDraggable(QWidget* panel, const PanelDragRecord& record, std::function<void()> releasedInPlace) {
  if (!panel) return;
  panel->installEventFilter(new PanelDragFilter(panel, record, std::move(releasedInPlace)));
}

}  // namespace plat

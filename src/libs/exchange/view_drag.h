// The large previews of the exchange windows (PageControl2 of the export
// pages, PageControl3 of the import pages), moved with the mouse: presses,
// moves and releases on a preview reach its page's handlers in the
// preview's own coordinates; a press released without a move hides it.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/events.h"

namespace exchange {

// Where a drag of `view` started and whether it moved.
struct ViewDragState {
  QPoint pressedAt;
  bool moved = false;

  void down(QPoint at) {
    pressedAt = at;
    moved = false;
  }
  void move(QWidget* view, QPoint at, bool leftButton) {
    if (!leftButton) return;
    view->move(view->pos() + (at - pressedAt));
    moved = true;
  }
  void up(QWidget* view) const {
    if (!moved) view->hide();
  }
};

// The page's mouse handlers of one preview.
struct ViewDragHandlers {
  std::function<void(QPoint)> down;
  std::function<void(QPoint, bool leftButton)> move;
  std::function<void()> up;
};

// Installed on the preview: hands its mouse events (and those its children
// pass up) to the handlers.
class ViewDrag : public QObject {
 public:
  ViewDrag(QWidget* view, ViewDragHandlers handlers) : QObject(view), view_(view), handlers_(std::move(handlers)) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
      return false;
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint at = view_->mapFromGlobal(e->globalPosition().toPoint());
    plat::guard([&] {
      if (type == QEvent::MouseButtonPress) handlers_.down(at);
      else if (type == QEvent::MouseMove) handlers_.move(at, e->buttons().testFlag(Qt::LeftButton));
      else handlers_.up();
    });
    return true;
  }

 private:
  QWidget* view_;
  ViewDragHandlers handlers_;
};

// The preview `view` of `page` dragged through the page's handlers.
template <class Page>
void makeViewDraggable(QWidget* view, Page* page, void (Page::*down)(QPoint), void (Page::*move)(QPoint, bool),
                       void (Page::*up)()) {
  new ViewDrag(view, {[page, down](QPoint at) { (page->*down)(at); },
                      [page, move](QPoint at, bool left) { (page->*move)(at, left); }, [page, up] { (page->*up)(); }});
}

}  // namespace exchange

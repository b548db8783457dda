// The large preview of the exchange windows' import pages, moved with the
// mouse: presses, moves and releases on it reach the page's handlers in the
// preview's own coordinates; a press released without a move hides it.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>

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

// Installed on the page's PageControl3: hands its mouse events to the
// page's PageControl3MouseDown, PageControl3MouseMove and PageControl3MouseUp.
template <class Page>
class ViewDrag : public QObject {
 public:
  explicit ViewDrag(Page* page) : QObject(page), page_(page) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
      return false;
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint at = page_->PageControl3->mapFromGlobal(e->globalPosition().toPoint());
    plat::guard([&] {
      if (type == QEvent::MouseButtonPress) page_->PageControl3MouseDown(at);
      else if (type == QEvent::MouseMove) page_->PageControl3MouseMove(at, e->buttons().testFlag(Qt::LeftButton));
      else page_->PageControl3MouseUp();
    });
    return true;
  }

 private:
  Page* page_;
};

}  // namespace exchange

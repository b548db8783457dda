#include "platform/screen_fit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/deferred.h"

namespace plat {
namespace {

const char kFitName[] = "ScreenFitScrollArea";

QScrollArea* asFitArea(QWidget* widget) {
  auto* area = qobject_cast<QScrollArea*>(widget);
  return area && area->objectName() == QLatin1String(kFitName) ? area : nullptr;
}

// The scroll area an earlier fit put in place: a main window's central
// widget, or the one widget of the layout a plain window was given.
QScrollArea* existingFit(QWidget* window) {
  if (auto* main = qobject_cast<QMainWindow*>(window)) return asFitArea(main->centralWidget());
  QLayout* layout = window->layout();
  if (!layout || layout->count() != 1) return nullptr;
  return asFitArea(layout->itemAt(0)->widget());
}

// The window's own child widgets (not those of its children).
QList<QWidget*> childWidgets(QWidget* window) {
  QList<QWidget*> widgets;
  for (QObject* child : window->children())
    if (child->isWidgetType()) widgets.append(static_cast<QWidget*>(child));
  return widgets;
}

QScrollArea* newFitArea(QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(QLatin1String(kFitName));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);  // the content still grows with the window
  return area;
}

// Moves a plain window's layout and child widgets into `content`, keeping
// each child's place and whether it was hidden.
void moveContent(QWidget* window, QWidget* content) {
  if (QLayout* layout = window->layout()) content->setLayout(layout);  // takes the layout's widgets along
  for (QWidget* child : childWidgets(window)) {
    if (child == content || child->isWindow()) continue;
    const QRect place = child->geometry();
    const bool hidden = child->isHidden();
    child->setParent(content);
    child->setGeometry(place);
    child->setVisible(!hidden);
  }
}

bool fits(QSize design, QSize available) {
  return design.width() <= available.width() && design.height() <= available.height();
}

}  // namespace

QSize availableScreenSize(const QWidget* window) {
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

QSize designSize(const QWidget* window) {
  QSize size = window->minimumSize().expandedTo(window->minimumSizeHint());
  if (!window->layout() && window->testAttribute(Qt::WA_Resized)) size = size.expandedTo(window->size());
  return size;
}

QScrollArea* fitToScreen(QWidget* window, QSize available) {
  if (!window || available.isEmpty()) return nullptr;
  if (QScrollArea* done = existingFit(window)) return done;
  if (fits(designSize(window), available)) return nullptr;
  // The content scrolls at its full size: the pages not shown yet count.
  for (QWidget* child : window->findChildren<QWidget*>())
    if (auto* page = dynamic_cast<LazyPage*>(child)) page->measure();
  const QSize design = designSize(window);

  QScrollArea* area = nullptr;
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    QWidget* central = main->centralWidget();
    if (!central) return nullptr;
    // At the window's design size the central widget takes the window's
    // whole width (a status bar or a menu may ask more than the central
    // widget does): the scrolled content keeps that width.
    const QSize centralDesign = designSize(central).expandedTo(QSize(design.width(), 0));
    main->takeCentralWidget();
    area = newFitArea(main);
    central->setMinimumSize(centralDesign);
    area->setWidget(central);
    main->setCentralWidget(area);
    // A status bar of fixed panels wider than the screen is cut at the
    // right rather than widening the window past it.
    // (QMainWindow::statusBar() would make one where there is none.)
    for (QWidget* child : childWidgets(main)) {
      auto* status = qobject_cast<QStatusBar*>(child);
      if (!status) continue;
      if (status->minimumSizeHint().width() > available.width())
        status->setSizePolicy(QSizePolicy::Ignored, status->sizePolicy().verticalPolicy());
      break;
    }
  } else {
    auto* content = new QWidget;
    content->setMinimumSize(design);
    moveContent(window, content);
    area = newFitArea(window);
    area->setWidget(content);
    auto* frame = new QVBoxLayout(window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(area);
  }

  // The window itself may now be as small as the screen wants.
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  QSize wanted = design;
  if (design.height() > available.height()) wanted.rwidth() += bar;
  if (design.width() > available.width()) wanted.rheight() += bar;
  window->resize(wanted.boundedTo(available));
  return area;
}

bool fitsScreen(const QWidget* window) {
  const QSize available = availableScreenSize(window);
  const QSize design = designSize(window);
  return available.isEmpty() || fits(design, available);
}

QScrollArea* fitToScreen(QWidget* window) { return fitToScreen(window, availableScreenSize(window)); }

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace plat

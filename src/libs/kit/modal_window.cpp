/*
 * Keeps a dialog open until closeWindow raises `closing_`, the flag that both reject and
 * closeEvent test. An allowed close runs formClose first and then the base handler. For a window
 * with a design, setDesign builds the scroll area and stores the wanted size and position, and
 * each show event fits the window to the screen from those stored values.
 */
#include "libs/kit/modal_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/events.h"
#include "platform/glyphs.h"
#include "platform/qt_language.h"
#include "platform/screen_fit.h"

namespace dialogkit {

ModalWindow::ModalWindow(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  // The design's font for the window and everything made in it.
  plat::useDesignFont(*this);
}

void ModalWindow::closeWindow() {
  // The flag must stay up for the whole of close(), because QDialog's close handler calls
  // reject(), which would otherwise do nothing and leave the window open.
  closing_ = true;
  close();
  closing_ = false;
}

ModalWindow::~ModalWindow() = default;

void ModalWindow::setQtTexts(const QString& languageName) {
  qtTexts_.reset();  // the host's translations first, then the window's
  qtTexts_ = std::make_unique<plat::ScopedQtLanguage>(languageName);
}

QString recordLanguageName(int languageIndex) {
  switch (languageIndex) {
    case 0: return QStringLiteral("fr");
    case 2: return QStringLiteral("it");
    case 3: return QStringLiteral("es");
    default: return QStringLiteral("en");
  }
}

void ModalWindow::reject() {
  if (closing_) QDialog::reject();
}

void ModalWindow::setVisible(bool visible) {
  // Showing a window that is already visible does not fit it again.
  if (visible && !isVisible()) plat::fitToScreen(this);
  QDialog::setVisible(visible);
}

void ModalWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    event->ignore();
    return;
  }
  plat::guard([this] { formClose(); });
  QDialog::closeEvent(event);
}

void ModalWindow::setDesign(QMenuBar* menu, QWidget* surface, QSize size, QPoint at) {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  // As the layout's menu bar, the menu stays outside the scroll area and never scrolls away.
  if (menu) root->setMenuBar(menu);
  area_ = new QScrollArea(this);
  area_->setObjectName(QStringLiteral("designArea"));
  area_->setFrameShape(QFrame::NoFrame);
  // The surface grows with the window but not below its minimum size; under that, scroll bars
  // appear.
  area_->setWidgetResizable(true);
  const int menuHeight = menu ? menu->sizeHint().height() : 0;
  // A design 600 high with a menu 22 high leaves the surface at least 578.
  surface->setMinimumSize(size.width(), std::max(0, size.height() - menuHeight));
  area_->setWidget(surface);
  root->addWidget(area_);
  // The layout asks no more than a scroll area's minimum of the window.
  root->setSizeConstraint(QLayout::SetNoConstraint);
  designSize_ = size;
  designAt_ = at;
  setGeometry(QRect(at, size));
}

void ModalWindow::fitToScreen() {
  if (!area_) return;
  QScreen* where = screen();
  if (!where) return;
  const QRect available = where->availableGeometry();
  // The frame, where the platform already knows it, must fit as well.
  const QSize frame = frameGeometry().size() - geometry().size();
  // Starts from the design size, not the current one, so an earlier shrink does not stick. A
  // design of 800x600 on a free area of 1024x560, without a frame, becomes 800x560.
  const QSize fitted = designSize_.boundedTo(available.size() - frame);
  // A design at (0, 0) moves to (0, 30) when a panel takes the top 30 pixels.
  const QPoint at(std::max(designAt_.x(), available.left()), std::max(designAt_.y(), available.top()));
  setGeometry(QRect(at, fitted));
}

void ModalWindow::showEvent(QShowEvent* event) {
  fitToScreen();
  QDialog::showEvent(event);
}

}  // namespace dialogkit

#include "libs/kit/modal_window.h"

#include <QCloseEvent>

#include "platform/events.h"
#include "platform/screen_fit.h"

namespace dialogkit {

ModalWindow::ModalWindow(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
}

void ModalWindow::closeWindow() {
  closing_ = true;
  close();
  closing_ = false;
}

void ModalWindow::reject() {
  if (closing_) QDialog::reject();
}

void ModalWindow::setVisible(bool visible) {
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

}  // namespace dialogkit

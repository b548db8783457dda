// Base of the dialog libraries' windows: a modal window without a close box.
// Esc and the window manager's close request do nothing; the window is left
// only through closeWindow(), which its own exit buttons and menus call.
#pragma once

#include <QDialog>

namespace dialogkit {

class ModalWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ModalWindow(QWidget* parent = nullptr);

  // Closes the window as its exit commands do: formClose() runs, then the
  // modal loop ends.
  void closeWindow();
  // Esc lands here: ignored unless the window is being closed.
  void reject() override;
  // Showing a window larger than the screen puts its content in a scroll
  // area first (plat::fitToScreen).
  void setVisible(bool visible) override;

 protected:
  // Runs whenever the window closes (the window library's close handler).
  virtual void formClose() {}
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closing_ = false;
};

}  // namespace dialogkit

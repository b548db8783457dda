// Base of the dialog libraries' windows: a modal window without a close box.
// Esc and the window manager's close request do nothing; the window is left
// only through closeWindow(), which its own exit buttons and menus call.
//
// A window built from a fixed design (see README.md in this folder) calls
// setDesign(): its menu bar on top, below it the design surface at its
// design size inside a scroll area. The window takes the design size at the
// design position; when it is shown on a screen whose available area is
// smaller, it shrinks to that area and the scroll bars reach every control.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class QMenuBar;
class QScrollArea;

namespace plat {
class ScopedQtLanguage;
}  // namespace plat

namespace dialogkit {

class ModalWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ModalWindow(QWidget* parent = nullptr);
  ~ModalWindow() override;

  // Closes the window as its exit commands do: formClose() runs, then the
  // modal loop ends.
  void closeWindow();
  // Esc lands here: ignored unless the window is being closed.
  void reject() override;
  // Showing a window larger than the screen puts its content in a scroll
  // area first (plat::fitToScreen).
  void setVisible(bool visible) override;

  // Lays the window out as its design: `menu` (may be null) on top,
  // `surface` below it in a scroll area, the whole window `size` at `at`.
  // The surface keeps at least the room the design leaves it below the menu.
  void setDesign(QMenuBar* menu, QWidget* surface, QSize size, QPoint at = QPoint(0, 0));
  // The scroll area holding the design surface; null without a design.
  QScrollArea* designArea() const { return area_; }
  // The design size of the window (menu included); empty without a design.
  QSize designSize() const { return designSize_; }
  // Qt's own texts (standard buttons of the questions, file dialogs) in the
  // window's language ("fr", "en", "it", "es") while the window lives; the
  // host's come back when it is destroyed.
  void setQtTexts(const QString& languageName);

 protected:
  // Runs whenever the window closes (the window library's close handler).
  virtual void formClose() {}
  void closeEvent(QCloseEvent* event) override;
  // A window with a design is fitted into the available screen area.
  void showEvent(QShowEvent* event) override;

 private:
  void fitToScreen();
  bool closing_ = false;
  QScrollArea* area_ = nullptr;
  QSize designSize_;
  QPoint designAt_;
  std::unique_ptr<plat::ScopedQtLanguage> qtTexts_;
};

// The Qt language name of a language record's index (0 French, 1 English,
// 2 Italian, 3 Spanish); English for another index.
QString recordLanguageName(int languageIndex);

// Places `control` on `parent` at the design's position and size.
template <class W>
W* place(W* control, QWidget* parent, const QRect& design) {
  control->setParent(parent);
  control->setGeometry(design);
  return control;
}

}  // namespace dialogkit

// The retouch memos of the base-pattern panel sPanel40: the memo button, the
// row of labels with the number of the last entry, the list of the current
// view's memos with its pop-up menu, and the arrows that step through it.
#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

class RetouchMemosPanel : public QWidget {
 public:
  // What lies outside the panel, given by the window.
  struct Frame {
    std::function<void()> redrawFigure;       // points and curves at the mouse
    std::function<void()> showAllLengths;     // "Affichage de toutes les longueurs"
    std::function<void(const char* name, bool enabled)> setEnabled;  // other buttons of the window
  };

  explicit RetouchMemosPanel(QWidget* parent = nullptr);
  void setFrame(Frame frame) { frame_ = std::move(frame); }

  QToolButton* sSpeedButton94_memo = nullptr;
  QLabel* sLabel93 = nullptr;
  QLabel* Label233 = nullptr;   // number of the last stored entry
  QLabel* sLabel138 = nullptr;
  QLabel* sLabel139 = nullptr;
  QListWidget* sListBox3 = nullptr;
  QMenu* PopupMenu5 = nullptr;
  QAction* D1 = nullptr;        // "Delete /Supprimer"
  plat::UpDown* sUpDown12 = nullptr;

  // Stores a memo of the figure (also run by the front base block and the
  // moulding).
  void sSpeedButton94_memoClick();
  // Puts the selected memo back.
  void sListBox3Click();
  // Steps to the entry at the arrows' position (past the last: the first)
  // and recalls it.
  void sUpDown12Click();
  // Deletes the selected memo (never "Trace in progress"); one deletion per
  // recall.
  void D1Click();

 private:
  Frame frame_;
};

}  // namespace talven

// Pieces of the drawing-tool handlers that the canvas mouse handlers share:
// the window side of the tool starters, the controls they read and the
// cursors of Image1.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "canvas/tool_starters.h"

namespace talven {

class TForm1;

// Controls of the window found by name; names with no control are skipped.
namespace formctl {

template <class T>
T* Child(QObject* root, const char* name) {
  return root->findChild<T*>(QLatin1String(name));
}

// Enables or disables the control or menu item of that name, when it exists.
inline void SetEnabled(QObject* root, const char* name, bool on) {
  if (auto* w = Child<QWidget>(root, name)) w->setEnabled(on);
  else if (auto* a = Child<QAction>(root, name)) a->setEnabled(on);
}

inline bool IsShown(QObject* root, const char* name) {
  auto* w = Child<QWidget>(root, name);
  return w && !w->isHidden();
}

inline bool IsChecked(QObject* root, const char* name) {
  if (auto* b = Child<QAbstractButton>(root, name)) return b->isChecked();
  return false;
}

inline void SetCaption(QObject* root, const char* name, const QString& text) {
  if (auto* l = Child<QLabel>(root, name)) l->setText(text);
}

}  // namespace formctl

// The window side of the tool starters for `form`.
std::unique_ptr<StarterWindow> MakeStarterWindow(TForm1& form);
// The controls the starters read, from the window.
StarterControls StarterControlsOf(TForm1& form);
// The cursor of Image1 for a starter or canvas cursor number.
QCursor ImageCursor(int cursor);

}  // namespace talven

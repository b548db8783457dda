// Controls of the bank windows, each named as the design names it and
// placed where the design puts it (the windows have fixed sizes).
#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "libs/kit/modal_window.h"
#include "platform/widgets.h"

namespace fenlow::design {

template <class W>
W* place(W* widget, QWidget* parent, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(QLatin1String(name));
  widget->setParent(parent);
  widget->setGeometry(x, y, w, h);
  return widget;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 70,
                     int h = 16) {
  return place(new QLabel(text), parent, name, x, y, w, h);
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                           int h, bool bold = false) {
  auto* b = place(new QPushButton(text), parent, name, x, y, w, h);
  if (bold) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
  }
  return b;
}

// A text field of the design that is never shown.
inline QLineEdit* hiddenEdit(QWidget* parent, const char* name) {
  auto* e = place(new QLineEdit, parent, name, 0, 0, 0, 0);
  e->hide();
  return e;
}

// The up-down beside a bank list: arrows side by side, positions
// 0..`maximum`, no wrap.
inline plat::UpDown* listUpDown(QWidget* parent, int maximum, int x, int y, int w, int h) {
  auto* u = place(new plat::UpDown, parent, "UpDown1", x, y, w, h);
  u->setHorizontal(true);
  u->setRange(0, maximum);
  u->setWrap(false);
  u->setToolTip(QStringLiteral("Up/Down"));
  return u;
}

// Sets the texts of `language` (0 French, 1 English, 2 Italian); another
// language keeps the design's texts.
template <class Window>
void translate(Window& w, int language) {
  // Qt's texts follow what the window shows (the design's French otherwise).
  w.setQtTexts(language >= 0 && language <= 2 ? dialogkit::recordLanguageName(language) : QStringLiteral("fr"));
  switch (language) {
    case 0: w.TranslateToFrench(); break;
    case 1: w.TranslateToEnglish(); break;
    case 2: w.TranslateToItalian(); break;
    default: break;
  }
}

}  // namespace fenlow::design

// Controls of the bank windows, each named as the design names it and
// placed where the design puts it (the windows have fixed sizes).
#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QString>
#include <QWidget>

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

}  // namespace fenlow::design

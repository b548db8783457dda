// A control of a hand-placed panel: named, at its design place and size,
// with its caption.
#pragma once

#include <QString>
#include <QWidget>

namespace talven {

template <typename W>
W* MakeControl(QWidget* parent, const char* name, int x, int y, int w, int h, const char* text = nullptr) {
  auto* widget = new W(parent);
  if (name) widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
  if constexpr (requires { widget->setText(QString()); })
    if (text) widget->setText(QString::fromUtf8(text));
  return widget;
}

}  // namespace talven

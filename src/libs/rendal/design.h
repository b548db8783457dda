// Controls of the exchange window's design, each named as the design names
// it (the name tests and the test driver find them by).
#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QString>

namespace rendal::design {

template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

inline QLabel* label(const char* name, const QString& text) { return named(new QLabel(text), name); }

inline QPushButton* button(const char* name, const QString& text) { return named(new QPushButton(text), name); }

// The size of the source and archive previews.
constexpr int kPreviewWidth = 282;
constexpr int kPreviewHeight = 390;

// A file name shown right-aligned when it is longer than `limit` characters.
inline void showName(QLabel* label, const QString& text, int limit) {
  label->setText(text);
  label->setAlignment((text.size() > limit ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

}  // namespace rendal::design

// Controls of the exchange window's design, each named as the design names
// it (the name tests and the test driver find them by).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "libs/exchange/controls.h"

namespace rendal::design {

using exchange::button;
using exchange::label;
using exchange::named;

// The size of the source and archive previews.
constexpr int kPreviewWidth = 282;
constexpr int kPreviewHeight = 390;

using exchange::containsAnyOf;

// The buttons of a list acting on its selected item (`one`) and on all its
// items (`all`): `one` follows the selection, `all` is turned on once more
// than one item is counted and off when nothing is selected or counted.
inline void enableItemButtons(QPushButton* one, QPushButton* all, bool selected, int count) {
  one->setEnabled(selected);
  if (selected && count != 0) {
    one->setEnabled(true);
    if (count > 1) all->setEnabled(true);
  } else {
    all->setEnabled(false);
  }
}

// A file name shown right-aligned when it is longer than `limit` characters.
inline void showName(QLabel* label, const QString& text, int limit) {
  label->setText(text);
  label->setAlignment((text.size() > limit ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

}  // namespace rendal::design

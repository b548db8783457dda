// Controls of the exchange window's design, each named as the design names
// it (the name tests and the test driver find them by).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "libs/exchange/controls.h"

namespace rendal::design {

using exchange::button;
using exchange::label;
using exchange::named;

// A control of the design that stays hidden and disabled: where it goes,
// its name and its design text.
template <class W>
struct Hidden {
  W** member;
  const char* name;
  const char* text;
  void build(QWidget* parent, const QRect& at) const {
    W* w = named(new W(QString::fromUtf8(text)), name);
    w->setParent(parent);
    w->setGeometry(at);
    w->setEnabled(false);
    w->hide();
    *member = w;
  }
};

// The accessory kinds of the hidden panels, as the design writes them.
inline constexpr const char* kAccessoryKinds[11] = {"Bottes",     "Boucles",  "Boutons",  "Ceintures",
                                                    "Chapeaux",   "Chaussures", "Colliers", "Cravattes",
                                                    "Foulards",   "Lunettes", "Noeuds"};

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

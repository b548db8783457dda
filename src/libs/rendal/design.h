// Controls of the exchange window's design, each named as the design names
// it (the name tests and the test driver find them by).
#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <initializer_list>

namespace rendal::design {

template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

inline QLabel* label(const char* name, const QString& text) { return named(new QLabel(text), name); }

inline QPushButton* button(const char* name, const QString& text) { return named(new QPushButton(text), name); }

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

// True when `lower` contains one of `kinds`.
inline bool containsAnyOf(const QString& lower, std::initializer_list<const char*> kinds) {
  for (const char* kind : kinds)
    if (lower.contains(QLatin1String(kind))) return true;
  return false;
}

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

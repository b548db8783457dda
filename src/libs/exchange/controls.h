// Controls of the exchange windows: named as their design names them (the
// name tests and the test driver find them by), check marks set by the
// program, and the file-kind test on lower-case names.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLatin1String>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>
#include <initializer_list>

namespace exchange {

template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

inline QLabel* label(const char* name, const QString& text) { return named(new QLabel(text), name); }

inline QPushButton* button(const char* name, const QString& text) { return named(new QPushButton(text), name); }

// A menu item `name` with `text`, owned by `owner`, appended to `menu`.
inline QAction* action(QObject* owner, QMenu* menu, const char* name, const QString& text) {
  auto* a = named(new QAction(text, owner), name);
  menu->addAction(a);
  return a;
}

// True when `lower` contains one of `kinds`.
inline bool containsAnyOf(const QString& lower, std::initializer_list<const char*> kinds) {
  for (const char* kind : kinds)
    if (lower.contains(QLatin1String(kind))) return true;
  return false;
}

// Check marks set by the program: the list's own change signal stays for
// the user's clicks.
inline void setChecked(QListWidgetItem* item, bool checked) {
  if (!item) return;
  const QSignalBlocker block(item->listWidget());
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

inline void setAllChecked(QListWidget* list, bool checked) {
  for (int i = 0; i < list->count(); ++i) setChecked(list->item(i), checked);
}

inline QListWidgetItem* addCheckable(QListWidget* list, const QString& text, bool checked) {
  const QSignalBlocker block(list);
  auto* item = new QListWidgetItem(text, list);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

}  // namespace exchange

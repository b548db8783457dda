// Applying text rows to a window.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/text_rows.h"

#include "platform/object_names.h"

namespace plat {

namespace {

// The tab widget that shows `page` as one of its tabs, and its index there.
std::pair<QTabWidget*, int> TabOf(QWidget* page) {
  // A page sits in the tab widget's stacked widget, so the tab widget is
  // its grandparent.
  for (QWidget* up = page->parentWidget(); up; up = up->parentWidget()) {
    // The nearest tab widget above decides and ends the climb. A control deeper inside a page is
    // not a tab itself, so indexOf gives -1 and the caller gets null instead of the enclosing
    // page's tab.
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
      const int at = tabs->indexOf(page);
      return {at >= 0 ? tabs : nullptr, at};
    }
  }
  return {nullptr, -1};
}

// A sub-menu's caption belongs to its menu action, so a menu is swapped for that action and then
// handled like a plain item.
bool SetMenuCaption(QObject* object, const QString& text) {
  if (auto* menu = qobject_cast<QMenu*>(object)) object = menu->menuAction();
  auto* action = qobject_cast<QAction*>(object);
  if (!action) return false;
  action->setText(text);
  return true;
}

// The general widget branch must stay last: labels, buttons, group boxes and edits are widgets too
// and would otherwise be treated as tab pages.
bool SetCaption(QObject* object, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
    group->setTitle(text);
  } else if (auto* rich = qobject_cast<QTextEdit*>(object)) {
    rich->setPlainText(text);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(object)) {
    plain->setPlainText(text);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    const auto [tabs, at] = TabOf(widget);
    if (!tabs) return false;
    tabs->setTabText(at, text);
  } else {
    return false;
  }
  return true;
}

// An action is not a widget, so a Hint row naming a menu item is reported as a miss.
bool SetHint(QObject* object, const QString& text) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return false;
  widget->setToolTip(text);
  return true;
}

bool Refill(QObject* object, const TextRow& row) {
  auto* combo = qobject_cast<QComboBox*>(object);
  if (!combo) return false;
  // Held until the return, so listeners see neither the emptied box nor the new selection.
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(rowItems(row));
  // The count is that of the new items: with three of them, number 2 selects the last and 3 leaves
  // nothing selected.
  combo->setCurrentIndex(row.number < combo->count() ? row.number : -1);
  return true;
}

// A page that is a tab but not the current one still counts as landed: the title stays as it is
// and no miss is reported.
bool SetWindowCaption(QObject* object, const QString& text) {
  auto* page = qobject_cast<QWidget*>(object);
  if (!page) return false;
  const auto [tabs, at] = TabOf(page);
  if (!tabs) return false;
  if (tabs->currentIndex() == at) page->window()->setWindowTitle(text);
  return true;
}

bool SetLeft(QObject* object, int x) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return false;
  widget->move(x, widget->y());
  return true;
}

}  // namespace

QString rowText(const TextRow& row) { return row.text ? QString::fromUtf8(row.text) : QString(); }

// Empty or null text splits into one empty string, so such a Refill leaves one blank item rather
// than none. A trailing line feed likewise adds a blank item at the end.
QStringList rowItems(const TextRow& row) { return rowText(row).split(u'\n'); }

// A row that misses does not stop the later ones, and the misses come back in table order.
std::vector<TextMiss> applyTextRows(const NameIndex& index, std::span<const TextRow> table) {
  std::vector<TextMiss> misses;
  std::vector<QWidget*> moved;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TextRow& row = table[i];
    // Parts of the window not built yet take their texts when they are.
    QObject* object = index.peek<QObject>(QString::fromLatin1(row.control));
    const int at = static_cast<int>(i);
    if (!object) {
      misses.push_back({at, QStringLiteral("no control")});
      continue;
    }
    bool landed = false;
    switch (row.kind) {
      case TextKind::MenuCaption: landed = SetMenuCaption(object, rowText(row)); break;
      case TextKind::Caption: landed = SetCaption(object, rowText(row)); break;
      case TextKind::Hint: landed = SetHint(object, rowText(row)); break;
      case TextKind::Refill: landed = Refill(object, row); break;
      case TextKind::WindowCaption: landed = SetWindowCaption(object, rowText(row)); break;
      case TextKind::Left:
        landed = SetLeft(object, row.number);
        // The cast holds because SetLeft succeeds only for a widget.
        if (landed) moved.push_back(static_cast<QWidget*>(object));
        break;
    }
    if (!landed) {
      // Names the object's run-time class: a Hint row on a plain action reads "not applicable to
      // QAction".
      misses.push_back({at, QStringLiteral("not applicable to %1")
                                .arg(QString::fromLatin1(object->metaObject()->className()))});
    }
  }
  // A label moved and renamed shows its new face at once.
  for (QWidget* widget : moved) widget->update();
  return misses;
}

}  // namespace plat

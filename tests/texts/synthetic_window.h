// A stand-in for the main window that holds every control the text tables
// name, each of the class its name and its rows imply, laid out by hand (no
// layouts) so that left positions hold. The menus follow the main window's
// menu tree. Used by the text-table tests and benchmark.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

#include "platform/object_names.h"
#include "platform/widgets.h"
#include "texts/text_tables.h"

namespace texttest {

// The main menu and the collection list's context menu: item, parent ("" for
// the menu bar). Items that are themselves parents are sub-menus.
inline const std::pair<const char*, const char*> kMenuTree[] = {
    {"Rappel1", ""},
    {"Ouvrir1", "Rappel1"},
    {"Sauver1", "Rappel1"},
    {"SauverSous1", "Rappel1"},
    {"Nouveau1", "Rappel1"},
    {"Projet_en_cours", ""},
    {"DernireTacheffectue1", "Projet_en_cours"},
    {"Recuper_tracer", "Projet_en_cours"},
    {"Actions1", ""},
    {"ModeVision1", "Actions1"},
    {"Nettoyer1", "Actions1"},
    {"Slectionduneannedetravail1", "Actions1"},
    {"N2ffacertoutelimage1", "Actions1"},
    {"EffacementdetoutelImage1", "N2ffacertoutelimage1"},
    {"Effacerladerniermodification1", "N2ffacertoutelimage1"},
    {"RestitutiondelEffacement1", "N2ffacertoutelimage1"},
    {"Sortiedelimagesurimprimante1", "Actions1"},
    {"Parametre_imp", "Sortiedelimagesurimprimante1"},
    {"Impression1", "Sortiedelimagesurimprimante1"},
    {"Slectionduneimprimante1", "Sortiedelimagesurimprimante1"},
    {"SortiedeTAlven", "Actions1"},
    {"Banques", ""},
    {"A2", "Banques"},
    {"B2", "Banques"},
    {"B3", "Banques"},
    {"Outils1", ""},
    {"L1", "Outils1"},
    {"Telecherge", "Outils1"},
    {"Configuration1", "Outils1"},
    {"Langue1", ""},
    {"Francais1", "Langue1"},
    {"Anglais1", "Langue1"},
    {"A1", ""},
    {"AproposdeTv81", "A1"},
    {"Accslaide1", "A1"},
    {"EmailVARDELIS1", "A1"},
    {"DemandedinfromationEmail1", "A1"},
    {"Dmovido1", "A1"},
    {"Renommerlacollection10", "PopupMenu2"},
    {"Supprimerlacollection1", "PopupMenu2"},
};

// What the window shows for one (control, kind), read back through the
// control's own class; a page's caption is its tab's text.
inline QString ReadBack(const plat::NameIndex& index, const QString& name, talven::TextKind kind) {
  using talven::TextKind;
  // A name that finds nothing becomes a marker string, so the caller's comparison fails with a
  // readable value and no null pointer is used.
  QObject* object = index.get<QObject>(name);
  if (!object) return QStringLiteral("<missing>");
  switch (kind) {
    case TextKind::MenuCaption:
      // A sub-menu keeps its caption on the action that stands for it in its parent menu, so QMenu
      // is tried first. Anything else asked for this kind must be a QAction, as the second cast is
      // used unchecked.
      if (auto* menu = qobject_cast<QMenu*>(object)) return menu->menuAction()->text();
      return qobject_cast<QAction*>(object)->text();
    case TextKind::Caption: {
      if (auto* w = qobject_cast<QLabel*>(object)) return w->text();
      if (auto* w = qobject_cast<QAbstractButton*>(object)) return w->text();
      if (auto* w = qobject_cast<QGroupBox*>(object)) return w->title();
      if (auto* w = qobject_cast<QTextEdit*>(object)) return w->toPlainText();
      auto* page = qobject_cast<QWidget*>(object);
      // A tab page is not a direct child of its QTabWidget, which keeps pages in an inner stack,
      // so the walk climbs until it meets the tab widget. A widget that stands in no tab, such as
      // a line edit laid on the body, ends at the marker below.
      for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs->tabText(tabs->indexOf(page));
      return QStringLiteral("<no tab>");
    }
    case TextKind::Hint: return qobject_cast<QWidget*>(object)->toolTip();
    case TextKind::Refill: {
      auto* combo = qobject_cast<QComboBox*>(object);
      QStringList items;
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      // Items and selection are folded into one string so that a single comparison covers both:
      // items "a" and "b" with the first selected read "a\nb@0". An empty list reads "@-1".
      return items.join(u'\n') + QStringLiteral("@%1").arg(combo->currentIndex());
    }
    case TextKind::Left: return QString::number(qobject_cast<QWidget*>(object)->x());
    case TextKind::WindowCaption: return qobject_cast<QWidget*>(object)->window()->windowTitle();
  }
  return {};
}

// The value a row leaves, in the form ReadBack gives it.
inline QString Expected(const talven::TextRow& row) {
  using talven::TextKind;
  if (row.kind == TextKind::Left) return QString::number(row.number);
  // The suffix must match the one ReadBack adds. A refill row with text "a\nb" and number 0 is
  // expected as "a\nb@0", so a wrong default selection fails just as a wrong item does.
  if (row.kind == TextKind::Refill) return talven::RowText(row) + QStringLiteral("@%1").arg(row.number);
  return talven::RowText(row);
}

// Every (control, kind) of both tables.
inline QMap<QString, QSet<talven::TextKind>> NamedControls() {
  QMap<QString, QSet<talven::TextKind>> named;
  // Rows repeated within a table or shared by both languages collapse in the set. A control that
  // has rows in one language alone still gets an entry, so it is built too.
  for (auto table : {talven::FrenchTextTable(), talven::EnglishTextTable()})
    for (const auto& row : table) named[QString::fromLatin1(row.control)].insert(row.kind);
  return named;
}

// The widget a control of that name and those row kinds is built as.
inline QWidget* MakeControl(const QString& name, const QSet<talven::TextKind>& kinds, QWidget* parent) {
  using talven::TextKind;
  auto has = [&](const char* part) { return name.contains(QLatin1String(part)); };
  // The tests run from the special to the general, since they look for parts of a name.
  // "sRichEdit1" also contains "Edit", and "sSpeedButton81" also contains "Button", so moving the
  // shorter parts up would build the wrong class.
  if (kinds.contains(TextKind::Refill) || has("ComboBox")) return new QComboBox(parent);
  if (has("RichEdit")) return new QTextEdit(parent);
  if (has("GroupBox")) return new QGroupBox(parent);
  if (has("CheckBox") && !has("CheckListBox")) return new QCheckBox(parent);
  if (has("RadioButton")) return new QRadioButton(parent);
  // The two names spelled out contain none of the parts tested here and would otherwise fall
  // through to a label.
  if (has("SpeedButton") || name == "parametre" || name == "Mesure_enregistrer") return new QToolButton(parent);
  if (has("Button")) return new QPushButton(parent);
  if (has("ListBox") || has("ListView")) return new QListWidget(parent);
  if (has("TrackBar")) return new QSlider(Qt::Horizontal, parent);
  if (has("UpDown")) return new plat::UpDown(parent);
  if (has("Edit")) return new QLineEdit(parent);
  if (has("Image")) return new plat::ImageView(parent);
  if (has("ScrollBox")) return new QScrollArea(parent);
  return new QLabel(parent);
}

// Builds the menus first, then one control for each remaining name of the tables. Tab pages go
// into the tab widget and the others into a single column on the body. Qt parents own all of them,
// so nothing is deleted by hand.
class SyntheticWindow : public QMainWindow {
 public:
  SyntheticWindow() {
    setObjectName(QStringLiteral("TForm1"));
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    pages_ = new QTabWidget(body);
    pages_->setObjectName(QStringLiteral("sPageControl2"));
    pages_->setGeometry(0, 0, 200, 100);
    // Must run before the loop below, because it fills menuItems_. Without those names the loop
    // would build a second object, a label in most cases, under the name of a menu item.
    buildMenus();
    int y = 110;
    const auto named = NamedControls();
    for (auto it = named.begin(); it != named.end(); ++it) {
      const QString& name = it.key();
      if (menuItems_.contains(name)) continue;
      QWidget* control;
      if (name.contains(QLatin1String("TabSheet"))) {
        // Created without a parent because addTab takes the page over. The tab first shows the
        // control's own name, so a caption that was never applied stands out.
        control = new QWidget;
        pages_->addTab(control, name);
      } else {
        control = MakeControl(name, it.value(), body);
        // Rows are 18 high and 20 apart, starting at 110, below the tab widget that ends at 100.
        // The next control therefore sits at 130.
        control->setGeometry(5, y, 120, 18);
        y += 20;
      }
      control->setObjectName(name);
    }
    body->resize(400, y);
  }

 private:
  void buildMenus() {
    QMap<QString, QMenu*> menus;
    QSet<QString> parents;
    // A first pass over the whole tree, because an item is known to be a sub-menu only from later
    // rows that name it as parent. "Rappel1" is one because "Ouvrir1" points to it.
    for (const auto& [item, parent] : kMenuTree) parents.insert(QString::fromLatin1(parent));
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu2"));
    menus.insert(QStringLiteral("PopupMenu2"), popup);
    for (const auto& [item, parent] : kMenuTree) {
      const QString name = QString::fromLatin1(item);
      menuItems_.insert(name);
      const QString up = QString::fromLatin1(parent);
      if (parents.contains(name)) {
        // A parent has to stand before its children in kMenuTree, or the lookup yields null here.
        // An item of the menu bar must also have children, since the branch for plain items has no
        // menu stored under "".
        QMenu* menu = up.isEmpty() ? menuBar()->addMenu(name) : menus.value(up)->addMenu(name);
        menu->setObjectName(name);
        menus.insert(name, menu);
      } else {
        QAction* action = menus.value(up)->addAction(name);
        action->setObjectName(name);
        // Qt ignores setChecked on an action that is not checkable, so the language items need
        // this before a test can tick one.
        action->setCheckable(name == QLatin1String("Francais1") || name == QLatin1String("Anglais1"));
      }
    }
  }

  QTabWidget* pages_ = nullptr;
  // Names of the items and sub-menus built from kMenuTree, read by the constructor to leave them
  // out of the column of controls.
  QSet<QString> menuItems_;
};

}  // namespace texttest

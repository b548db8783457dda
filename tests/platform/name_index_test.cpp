// Finding a window's objects by name.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

#include "platform/name_index.h"

namespace {

// The window itself is indexed along with its descendants, and get() returns null when the name
// exists but belongs to an object of another class.
TEST(NameIndex, FindsWidgetsMenusAndActionsAtAnyDepth) {
  QMainWindow window;
  window.setObjectName("TForm1");
  auto* panel = new QWidget(&window);
  panel->setObjectName("sPanel40");
  // The label hangs under an unnamed widget, so the search has to go on through objects that have
  // no name.
  auto* label = new QLabel(new QWidget(panel));
  label->setObjectName("sLabel81");
  auto* menu = window.menuBar()->addMenu("Pays");
  menu->setObjectName("Langue1");
  auto* item = menu->addAction("Francais");
  item->setObjectName("Francais1");
  new QScrollArea(panel);  // Qt's own inner parts are not indexed

  // Built after the names are set.
  const plat::NameIndex index(&window);
  EXPECT_EQ(index.find(u"TForm1"), &window);
  EXPECT_EQ(index.get<QLabel>(u"sLabel81"), label);
  EXPECT_EQ(index.get<QMenu>(u"Langue1"), menu);
  EXPECT_EQ(index.get<QAction>(u"Francais1"), item);
  EXPECT_EQ(index.get<QAction>(u"sLabel81"), nullptr);  // wrong class
  EXPECT_EQ(index.find(u"Anglais1"), nullptr);
  EXPECT_EQ(index.find(u"qt_scrollarea_viewport"), nullptr);
  EXPECT_TRUE(index.duplicates().isEmpty());
}

// A name used twice resolves to the first object created and is listed once in duplicates().
TEST(NameIndex, KeepsTheFirstOfTwoNamesakesAndForgetsDeletedObjects) {
  QWidget root;
  auto* first = new QLabel(&root);
  first->setObjectName("Label30");
  auto* second = new QLabel(&root);
  second->setObjectName("Label30");
  auto* gone = new QLabel(&root);
  gone->setObjectName("Label82");

  const plat::NameIndex index(&root);
  EXPECT_EQ(index.find(u"Label30"), first);
  EXPECT_EQ(index.duplicates(), QStringList{"Label30"});
  // Deleted after the index was built: the lookup must then give null, not a dangling pointer.
  delete gone;
  EXPECT_EQ(index.find(u"Label82"), nullptr);
  // A null root makes an empty index.
  EXPECT_EQ(plat::NameIndex(nullptr).find(u"Label30"), nullptr);
}

}  // namespace

// The name index answers what a findChild from its root would, searches the
// root once, and again only when a lookup misses after objects were added.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "platform/object_names.h"

TEST(NameIndex, AnswersAsFindChildAndSearchesOnce) {
  QWidget root;
  auto* panel = plat::named(new QWidget(&root), "panel");
  auto* deep = plat::named(new QLabel(panel), "same");    // a grandchild...
  auto* near = plat::named(new QWidget(&root), "same");   // ...and a child
  auto* action = plat::named(new QAction(&root), "menuItem");
  plat::NameIndex index(root);

  for (const char* name : {"panel", "same", "menuItem", "missing"}) {
    EXPECT_EQ(index.get<QObject>(name), root.findChild<QObject*>(QLatin1String(name))) << name;
    EXPECT_EQ(index.get<QWidget>(name), root.findChild<QWidget*>(QLatin1String(name))) << name;
  }
  EXPECT_EQ(index.get<QWidget>("same"), near) << "children come before grandchildren";
  EXPECT_EQ(index.get<QLabel>("same"), deep) << "the first object of the asked type";
  EXPECT_EQ(index.get<QAction>("menuItem"), action);
  EXPECT_EQ(index.get<QObject>(QStringLiteral("root")), nullptr) << "the root itself is not indexed";

  index.setEnabled("menuItem", false);
  EXPECT_FALSE(action->isEnabled());
  index.setCaption("same", QStringLiteral("text"));
  EXPECT_EQ(deep->text(), "text");
  EXPECT_EQ(index.builds(), 1);

  // A control made later is found once the index is told it may be stale,
  // by one new search at the first miss; a deleted one is gone.
  auto* late = plat::named(new QWidget(&root), "late");
  EXPECT_EQ(index.get<QWidget>("late"), nullptr);
  index.markStale();
  EXPECT_EQ(index.get<QWidget>("panel"), panel);
  EXPECT_EQ(index.builds(), 1) << "a lookup that finds its object does not search";
  EXPECT_EQ(index.get<QWidget>("late"), late);
  EXPECT_EQ(index.get<QWidget>("missing"), nullptr);
  EXPECT_EQ(index.builds(), 2);
  delete late;
  EXPECT_EQ(index.get<QWidget>("late"), nullptr);
  EXPECT_FALSE(index.contains(QStringLiteral("late")));

  // While a window is being made, each lookup searches it.
  plat::NameIndex making;
  making.searchUnder(root);
  auto* made = plat::named(new QWidget(&root), "made");
  EXPECT_EQ(making.get<QWidget>("made"), made);
  EXPECT_EQ(making.builds(), 0);
}

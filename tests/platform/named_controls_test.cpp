// Named controls found once and kept.
#include "platform/named_controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QWidget>

namespace {

TEST(NamedControls, WidgetBeforeMenuItemAndAnotherWalkWhenTheWindowChanges) {
  QWidget window;
  auto* item = new QAction(&window);
  item->setObjectName("Copier");
  auto* inner = new QWidget(&window);
  auto* button = new QPushButton(inner);  // deeper than the menu item of the same name
  button->setObjectName("Copier");
  auto* other = new QPushButton(&window);
  other->setObjectName("Autre");

  plat::NamedControls controls;
  EXPECT_EQ(controls.find(&window, "Copier"), button);
  EXPECT_EQ(controls.get<QAction>(&window, "Copier"), nullptr);
  EXPECT_EQ(controls.get<QPushButton>(&window, "Autre"), other);
  EXPECT_EQ(controls.find(&window, "Absent"), nullptr);
  EXPECT_EQ(controls.find(nullptr, "Autre"), nullptr);

  // A deleted control makes the next search walk again: the menu item is
  // what is left of that name.
  delete button;
  EXPECT_EQ(controls.get<QAction>(&window, "Copier"), item);

  // Created after the walk: seen after refresh().
  auto* late = new QPushButton(&window);
  late->setObjectName("Tard");
  EXPECT_EQ(controls.find(&window, "Tard"), nullptr);
  controls.refresh();
  EXPECT_EQ(controls.find(&window, "Tard"), late);

  // Another window: its own controls.
  QWidget second;
  auto* secondOther = new QPushButton(&second);
  secondOther->setObjectName("Autre");
  EXPECT_EQ(controls.find(&second, "Autre"), secondOther);
  EXPECT_EQ(controls.find(&window, "Autre"), other);
}

}  // namespace

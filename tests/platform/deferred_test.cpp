// Parts of a window built on first use: made by their holder or by a lookup
// of one of their names, never before; wired, then given the states the
// window set by name meanwhile. Pages hidden at start measured once shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/deferred.h"
#include "platform/object_names.h"
#include "platform/screen_fit.h"

namespace {

// A window with one part built from the start and two built on first use.
struct Window {
  QWidget root;
  plat::DeferredParts parts;
  plat::NameIndex index;
  plat::Deferred<QWidget> first, second;
  std::vector<std::string> steps;

  Window() {
    plat::named(new QLabel(&root), "always");
    index.searchUnder(root);
    index.setDeferredParts(&parts);
    parts.setNames({{QStringLiteral("first"), {QStringLiteral("firstLabel"), QStringLiteral("firstButton")}},
                    {QStringLiteral("second"), {QStringLiteral("secondLabel"), QStringLiteral("secondButton")}}});
    parts.setOnBuilt([this](QWidget& part) {
      steps.push_back("built " + part.objectName().toStdString());
      index.markStale();
      index.applyKeptTo(part);
    });
    first.setMaker(parts, QStringLiteral("first"), [this] { return make("first", "firstLabel", "firstButton"); });
    second.setMaker(parts, QStringLiteral("second"), [this] { return make("second", "secondLabel", "secondButton"); });
    index.build(root);
  }

  QWidget* make(const char* name, const char* label, const char* button) {
    steps.push_back(std::string("make ") + name);
    auto* part = plat::named(new QWidget(&root), name);
    part->hide();
    plat::named(new QLabel(QStringLiteral("design"), part), label);
    plat::named(new QToolButton(part), button);
    return part;
  }
};

}  // namespace

TEST(DeferredParts, APartIsMadeByItsHolderOrAtTheLookupOfOneOfItsNamesAndOnlyThen) {
  Window w;
  EXPECT_EQ(w.parts.pendingCount(), 2);
  EXPECT_NE(w.index.get<QLabel>("always"), nullptr);
  EXPECT_EQ(w.index.peek<QLabel>(QStringLiteral("secondLabel")), nullptr) << "a peek builds nothing";
  EXPECT_FALSE(w.index.isShown("second")) << "a part not made is hidden";
  EXPECT_TRUE(w.steps.empty());

  // The lookup of a name of the second part makes that part alone; so
  // does the root's own name.
  EXPECT_NE(w.index.get<QLabel>("secondLabel"), nullptr);
  EXPECT_EQ(w.steps, (std::vector<std::string>{"make second", "built second"}));
  EXPECT_TRUE(w.parts.isPending(QStringLiteral("first")));

  Window byRoot;
  EXPECT_NE(byRoot.index.get<QWidget>("second"), nullptr);
  EXPECT_EQ(byRoot.steps, (std::vector<std::string>{"make second", "built second"}));
  EXPECT_TRUE(byRoot.parts.isPending(QStringLiteral("first")));
  // The holder makes its part once, and finds it made through the index.
  EXPECT_EQ(byRoot.second.get(), byRoot.index.get<QWidget>("second"));
  EXPECT_EQ(byRoot.steps.size(), 2u);
  EXPECT_NE(byRoot.first.get(), nullptr);
  EXPECT_EQ(byRoot.steps.back(), "built first");

  // A name the window holds under another type makes nothing.
  Window typed;
  EXPECT_EQ(typed.index.get<QToolButton>("always"), nullptr);
  EXPECT_TRUE(typed.steps.empty());
  // A name no part holds makes none, and is reported; the list of every
  // name makes them all.
  std::vector<std::string> reported;
  const auto previous =
      plat::NameIndex::onUnknownName([&reported](const QString& name) { reported.push_back(name.toStdString()); });
  EXPECT_EQ(typed.index.get<QWidget>("nowhere"), nullptr);
  plat::NameIndex::onUnknownName(previous);
  EXPECT_EQ(typed.parts.pendingCount(), 2);
  EXPECT_EQ(reported, std::vector<std::string>{"nowhere"});
  Window listed;
  EXPECT_TRUE(listed.index.names().contains(QStringLiteral("secondButton")));
  EXPECT_EQ(listed.parts.pendingCount(), 0);
}

TEST(DeferredParts, APartIsWiredThenTakesTheStatesGivenByNameMeanwhile) {
  Window w;
  w.first.whenBuilt([&w](QWidget& part) {
    w.steps.push_back("wired");
    part.findChild<QToolButton*>(QStringLiteral("firstButton"))->setEnabled(true);
    part.findChild<QLabel*>(QStringLiteral("firstLabel"))->setText(QStringLiteral("wiring"));
  });
  // Set by name before the part exists: kept, not made.
  w.index.setEnabled("firstButton", false);
  w.index.setCaption("firstLabel", QStringLiteral("first caption"));
  w.index.setCaption("firstLabel", QStringLiteral("last caption"));
  EXPECT_TRUE(w.steps.empty());

  QWidget* part = w.first.get();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(w.steps, (std::vector<std::string>{"make first", "wired", "built first"}));
  EXPECT_FALSE(part->findChild<QToolButton*>(QStringLiteral("firstButton"))->isEnabled())
      << "the state given last stands over the wiring";
  EXPECT_EQ(part->findChild<QLabel*>(QStringLiteral("firstLabel"))->text(), "last caption");
  // The second part keeps nothing of the first's states.
  EXPECT_TRUE(w.second->findChild<QToolButton*>(QStringLiteral("secondButton"))->isEnabled());

  // Once made, work queued runs at once, and states by name land directly.
  w.first.whenBuilt([&w](QWidget&) { w.steps.push_back("at once"); });
  EXPECT_EQ(w.steps.back(), "at once");
  w.index.setEnabled("firstButton", true);
  EXPECT_TRUE(part->findChild<QToolButton*>(QStringLiteral("firstButton"))->isEnabled());
}

// A part made inside another's recipe may be asked for work meanwhile (the
// other's wiring): it runs once the part is made, not lost.
TEST(Deferred, WorkQueuedWhileAPartIsBeingMadeRunsOnceItIsMade) {
  Window w;
  plat::Deferred<QWidget> inner;
  inner.setMaker(w.parts, QStringLiteral("inner"), [&w] {
    // Made on the first part: the first is made first, and its wiring asks
    // for the inner part's.
    QWidget* first = w.first.get();
    w.steps.push_back("make inner");
    return plat::named(new QWidget(first), "inner");
  });
  w.first.whenBuilt([&w, &inner](QWidget&) {
    inner.get();  // still being made: nothing
    inner.whenBuilt([&w](QWidget& part) { w.steps.push_back("wired " + part.objectName().toStdString()); });
  });
  ASSERT_NE(inner.get(), nullptr);
  EXPECT_EQ(w.steps, (std::vector<std::string>{"make first", "built first", "make inner", "wired inner", "built inner"}));
}

// A part is there to reach once its recipe is given, and stays so once made,
// unless the recipe made none.
TEST(Deferred, APartIsGivenByItsRecipeOrWhatItMade) {
  plat::Deferred<QWidget> part;
  EXPECT_FALSE(part.isGiven());
  part.setMaker([] { return new QWidget; });
  EXPECT_TRUE(part.isGiven());
  ASSERT_NE(part.get(), nullptr);
  EXPECT_TRUE(part.isGiven());

  plat::Deferred<QWidget> none;
  none.setMaker([]() -> QWidget* { return nullptr; });
  EXPECT_TRUE(none.isGiven());
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_FALSE(none.isGiven());
}

TEST(Deferred, AHolderOwnsAPartMadeWithoutParentAndMakesItAtTheFirstShowOfItsHost) {
  QPointer<QObject> owned;
  {
    plat::Deferred<QObject> holder([] { return new QObject; });
    EXPECT_FALSE(holder.isBuilt());
    EXPECT_EQ(holder.ifBuilt(), nullptr);
    owned = holder.get();
    EXPECT_TRUE(holder.isBuilt());
    EXPECT_NE(owned, nullptr);
  }
  EXPECT_TRUE(owned.isNull()) << "deleted with its holder";

  QWidget host;
  int made = 0;
  plat::Deferred<QLabel> label([&host, &made] {
    ++made;
    return new QLabel(&host);
  });
  label.buildWhenShown(&host);
  EXPECT_EQ(made, 0);
  host.show();
  EXPECT_EQ(made, 1);
  host.hide();
  host.show();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(label->parent(), &host) << "a part made with a parent belongs to it";
}

// A main window whose tab widget holds a small first page and a lazy page
// that needs `lazyHeight` pixels, made while lazy pages are allowed.
struct PagedWindow {
  QMainWindow window;
  QTabWidget* tabs = nullptr;
  plat::LazyPage* lazy = nullptr;
  QLabel* tall = nullptr;

  explicit PagedWindow(int lazyHeight) {
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    tabs = new QTabWidget(central);
    column->addWidget(tabs);
    tabs->addTab(new QLabel(QStringLiteral("first")), QStringLiteral("First"));
    plat::LazyPage::allow(true);
    lazy = new plat::LazyPage;
    plat::LazyPage::allow(false);
    auto* inside = new QVBoxLayout(lazy);
    tall = new QLabel(QStringLiteral("tall"), lazy);
    tall->setMinimumHeight(lazyHeight);
    inside->addWidget(tall);
    tabs->addTab(lazy, QStringLiteral("Lazy"));
    window.setCentralWidget(central);
  }
};

TEST(LazyPage, APageCountsInTheSizeOfItsStackOnlyOnceShown) {
  PagedWindow w(400);
  EXPECT_LT(w.tabs->minimumSizeHint().height(), 400);
  EXPECT_LT(w.window.minimumSizeHint().height(), 400);
  w.window.show();
  QApplication::processEvents();
  EXPECT_FALSE(w.lazy->isMeasured());

  w.tabs->setCurrentWidget(w.lazy);
  QApplication::processEvents();
  EXPECT_TRUE(w.lazy->isMeasured());
  EXPECT_GE(w.tabs->minimumSizeHint().height(), 400);
  EXPECT_GE(w.window.minimumSizeHint().height(), 400);
  EXPECT_GE(w.tall->height(), 400);  // laid out whole in its page
  EXPECT_EQ(qobject_cast<QScrollArea*>(w.window.centralWidget()), nullptr);
}

// What a page makes right before it is first measured is laid out, shown
// and counted with it; a page measured from the start makes it at once.
TEST(LazyPage, WhatAPageMakesBeforeItIsMeasuredCountsFromItsFirstShowing) {
  PagedWindow w(10);
  int made = 0;
  QLabel* late = nullptr;
  w.lazy->beforeMeasured([&] {
    ++made;
    late = new QLabel(QStringLiteral("late"), w.lazy);
    late->setMinimumHeight(400);
    w.lazy->layout()->addWidget(late);
    if (w.lazy->isVisible()) late->show();
  });
  w.window.show();
  QApplication::processEvents();
  EXPECT_EQ(made, 0);
  EXPECT_LT(w.tabs->minimumSizeHint().height(), 400);

  w.tabs->setCurrentWidget(w.lazy);
  EXPECT_EQ(made, 1);
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->isVisible()) << "shown with its page, before the page's first paint";
  QApplication::processEvents();
  EXPECT_GE(w.tabs->minimumSizeHint().height(), 400);
  w.tabs->setCurrentIndex(0);
  w.tabs->setCurrentWidget(w.lazy);
  EXPECT_EQ(made, 1);

  plat::LazyPage measured;
  int now = 0;
  measured.beforeMeasured([&] { ++now; });
  EXPECT_EQ(now, 1);
}

TEST(LazyPage, APageThatMakesItsWindowTooLargeForTheScreenPutsTheContentInAScrollArea) {
  const QSize screen = plat::availableScreenSize(nullptr);
  ASSERT_FALSE(screen.isEmpty());
  PagedWindow w(screen.height() + 200);
  w.window.resize(300, 200);
  w.window.show();
  QApplication::processEvents();
  ASSERT_TRUE(plat::fitsScreen(&w.window));

  w.tabs->setCurrentWidget(w.lazy);
  for (int round = 0; round < 20 && !w.lazy->isMeasured(); ++round) QApplication::processEvents();
  ASSERT_TRUE(w.lazy->isMeasured());
  QApplication::processEvents();
  auto* area = qobject_cast<QScrollArea*>(w.window.centralWidget());
  ASSERT_NE(area, nullptr);
  EXPECT_LE(w.window.height(), screen.height());
  EXPECT_TRUE(area->widget()->isAncestorOf(w.tall));
  EXPECT_TRUE(w.tall->isVisible());
  EXPECT_GE(area->widget()->height(), screen.height() + 200);  // reached by scrolling
}

TEST(LazyPage, AWindowAlreadyTooLargeForTheScreenIsLeftAsItWas) {
  // A window never fitted (a window test's, larger than the screen) keeps
  // its structure whatever its pages show.
  const QSize screen = plat::availableScreenSize(nullptr);
  PagedWindow w(100);
  w.tabs->widget(0)->setMinimumWidth(screen.width() + 100);
  QWidget* central = w.window.centralWidget();
  w.window.show();
  QApplication::processEvents();
  ASSERT_FALSE(plat::fitsScreen(&w.window));
  w.tabs->setCurrentWidget(w.lazy);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(w.lazy->isMeasured());
  EXPECT_EQ(w.window.centralWidget(), central);
}

TEST(LazyPage, MadeWithoutAllowanceOrInAFittedWindowAPageIsMeasuredAtOnce) {
  plat::LazyPage plain;  // made while lazy pages are not allowed
  EXPECT_TRUE(plain.isMeasured());

  // A window wider than the screen is fitted with its lazy page measured:
  // its content scrolls at its full height.
  const QSize screen = plat::availableScreenSize(nullptr);
  PagedWindow w(screen.height() + 200);
  w.tabs->widget(0)->setMinimumWidth(screen.width() + 100);
  QScrollArea* area = plat::fitToScreen(&w.window);
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(w.lazy->isMeasured());
  EXPECT_GE(area->widget()->minimumHeight(), screen.height() + 200);
}

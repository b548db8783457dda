// Windows larger than the screen show their content in a scroll area.
#include "platform/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

namespace {

// A dialog laid out for 1085 x 1165 pixels, as the picture exchange window.
std::unique_ptr<QDialog> tallDialog() {
  auto dialog = std::make_unique<QDialog>();
  auto* grid = new QGridLayout(dialog.get());
  for (int row = 0; row < 4; ++row) {
    auto* b = new QPushButton(QStringLiteral("b%1").arg(row), dialog.get());
    // The names let a test find the buttons again after the content has moved into a scroll area.
    b->setObjectName(QStringLiteral("Button%1").arg(row));
    // Four rows of 280 pixels need 1120 before spacing and margins, so the content cannot be
    // squeezed into a height of 1080.
    b->setMinimumSize(1050, 280);
    grid->addWidget(b, row, 0);
  }
  dialog->setMinimumSize(1085, 1165);
  return dialog;
}

// Scrolls the area to `w` and tells whether it is then wholly in view.
bool reachable(QScrollArea* area, QWidget* w) {
  const QPoint centre = w->mapTo(area->widget(), w->rect().center());
  // Half the size as a margin around the centre asks for the whole widget, and the extra pixel
  // makes up for the halving of odd sizes. A widget larger than the viewport can never pass.
  area->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1, w->height() / 2 + 1);
  const QRect inView(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
  return area->viewport()->rect().contains(inView);
}

TEST(ScreenFit, WindowTallerThanTheScreenScrollsAtItsDesignSize) {
  auto dialog = tallDialog();
  // Only the height is too large: 1165 against 1080, while the width of 1085 fits in 1920.
  const QSize screen(1920, 1080);
  QScrollArea* area = plat::fitToScreen(dialog.get(), screen);
  ASSERT_NE(area, nullptr);
  dialog->show();
  // Layouts and scroll bars settle while events are handled; sizes read before that would not be
  // final.
  QApplication::processEvents();

  EXPECT_LE(dialog->height(), screen.height());
  EXPECT_LE(dialog->width(), screen.width());
  EXPECT_GE(area->widget()->width(), 1085);
  EXPECT_GE(area->widget()->height(), 1165);
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  for (int row = 0; row < 4; ++row) {
    auto* b = dialog->findChild<QPushButton*>(QStringLiteral("Button%1").arg(row));
    ASSERT_NE(b, nullptr) << row;  // still found by name under the window
    EXPECT_TRUE(area->widget()->isAncestorOf(b)) << row;
    EXPECT_TRUE(b->isVisible()) << row;
    EXPECT_EQ(b->height(), 280) << row;
    EXPECT_TRUE(reachable(area, b)) << row;
  }
  // A second call finds the scroll area already there.
  EXPECT_EQ(plat::fitToScreen(dialog.get(), screen), area);
}

TEST(ScreenFit, WindowThatFitsIsLeftAlone) {
  auto dialog = tallDialog();
  auto* layout = dialog->layout();
  // 1165 fits in 1200, so null comes back and the dialog keeps its layout, with no scroll area
  // added.
  EXPECT_EQ(plat::fitToScreen(dialog.get(), QSize(1920, 1200)), nullptr);
  EXPECT_EQ(dialog->layout(), layout);
  EXPECT_EQ(dialog->findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(plat::fitToScreen(nullptr, QSize(10, 10)), nullptr);
  EXPECT_EQ(plat::fitToScreen(dialog.get(), QSize()), nullptr);  // no screen: nothing to fit to
}

TEST(ScreenFit, HandPlacedWindowKeepsPlacesAndHiddenControls) {
  QWidget window;
  window.resize(900, 700);
  auto* far = new QLabel(QStringLiteral("far"), &window);
  // No layout holds this label. Its far corner, near 880 by 670, lies outside the 640 by 480
  // screen in both directions, so it can be seen only by scrolling.
  far->setGeometry(820, 650, 60, 20);
  auto* hidden = new QLabel(QStringLiteral("hidden"), &window);
  // Qt hides a widget that gets a new parent, so after the move into the scroll area the controls
  // to show again must be told from those hidden on purpose.
  hidden->hide();
  QScrollArea* area = plat::fitToScreen(&window, QSize(640, 480));
  ASSERT_NE(area, nullptr);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(far->geometry(), QRect(820, 650, 60, 20));
  EXPECT_TRUE(far->isVisible());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_GE(area->widget()->width(), 900);
  EXPECT_GE(area->widget()->height(), 700);
  EXPECT_LE(window.width(), 640);
  EXPECT_LE(window.height(), 480);
  EXPECT_TRUE(reachable(area, far));
}

// In a main window the central widget itself becomes the content of the area, and the area takes
// its place. The menu bar stays outside and does not scroll away.
TEST(ScreenFit, MainWindowScrollsItsCentralWidgetKeepingItsMenu) {
  QMainWindow window;
  auto* central = new QWidget;
  central->setObjectName(QStringLiteral("central"));
  auto* grid = new QGridLayout(central);
  auto* drawing = new QWidget;
  drawing->setMinimumSize(1200, 900);
  grid->addWidget(drawing, 0, 0);
  auto* corner = new QPushButton(QStringLiteral("corner"));
  // Row 1, column 1 puts the button past the 1200 by 900 drawing both ways, so reaching it takes
  // both scroll bars.
  grid->addWidget(corner, 1, 1);
  window.setCentralWidget(central);
  window.menuBar()->addMenu(QStringLiteral("Fichier"));
  QScrollArea* area = plat::fitToScreen(&window, QSize(1024, 700));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(window.centralWidget(), area);
  EXPECT_EQ(area->widget(), central);
  window.show();
  QApplication::processEvents();
  EXPECT_LE(window.width(), 1024);
  EXPECT_LE(window.height(), 700);
  EXPECT_GE(central->width(), 1200);
  EXPECT_GE(central->height(), 900);
  EXPECT_TRUE(window.menuBar()->isVisible());
  EXPECT_TRUE(reachable(area, corner));
  // Fitting again keeps the one scroll area.
  EXPECT_EQ(plat::fitToScreen(&window, QSize(1024, 700)), area);
  EXPECT_EQ(window.centralWidget(), area);
}

}  // namespace

// What the main window asks of its surroundings: timers at a sane pace, the
// user's name asked once, Qt's own texts in the program's language, and a
// screen smaller than the window.
#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "texts/texts_state.h"
#include "lifecycle_fixture.h"
#include "main/shutdown.h"
#include "program/preference_records.h"
#include "main/program.h"
#include "platform/clock.h"
#include "platform/qt_language.h"
#include "platform/screen_fit.h"

using namespace lifecycle;

namespace {

QString questionYesText() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Message de Talven"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return box.button(QMessageBox::Yes)->text();
}

TEST_F(LifecycleTest, NoTimerOfTheWindowFiresFasterThanEvery16Ms) {
  start();
  const QList<QTimer*> timers = form->findChildren<QTimer*>();
  ASSERT_FALSE(timers.isEmpty());
  for (QTimer* t : timers) EXPECT_GE(t->interval(), plat::kTimerFloorMs) << t->objectName().toStdString();
  for (const char* name : {"Timer1", "Timer6"}) EXPECT_EQ(child<QTimer>(name)->interval(), 16) << name;
}

TEST_F(LifecycleTest, StatusTimerAsksTheUserNameOnce) {
  start();
  form->Timer1Timer();
  auto* status = child<plat::PanelStatusBar>("sStatusBar1");
  const QString greeting = status->panelText(0);
  ASSERT_TRUE(greeting.startsWith("Bonjour "));
  const QByteArray user = qgetenv("USER");
  qputenv("USER", "quelqu_un_d_autre");
  form->Timer1Timer();
  form->Timer1Timer();
  qputenv("USER", user);
  EXPECT_EQ(status->panelText(0), greeting);
}

TEST_F(LifecycleTest, StatusTimerShowsEachNewSecond) {
  start();
  auto* status = child<plat::PanelStatusBar>("sStatusBar1");
  const QDateTime t(QDate(2024, 5, 3), QTime(14, 30, 15));
  plat::setFixedNow(t);
  form->Timer1Timer();
  EXPECT_EQ(status->panelText(1), ClockPanelText(t));
  status->setPanelText(1, "");  // untouched while the second lasts
  form->Timer1Timer();
  EXPECT_EQ(status->panelText(1), "");
  plat::setFixedNow(t.addSecs(1));
  form->Timer1Timer();
  EXPECT_EQ(status->panelText(1), ClockPanelText(t.addSecs(1)));
  // A new window shows the time at its first tick, in the same second.
  start();
  form->Timer1Timer();
  EXPECT_EQ(child<plat::PanelStatusBar>("sStatusBar1")->panelText(1), ClockPanelText(t.addSecs(1)));
}

TEST_F(LifecycleTest, QtTextsFollowTheLanguageAtStartAndOnChange) {
  plat::setQtLanguage(1);
  start();  // the preferences of a fresh home: French
  EXPECT_EQ(questionYesText(), "&Oui");
  trigger("Anglais1");
  EXPECT_EQ(questionYesText(), "&Yes");
  trigger("Francais1");
  EXPECT_EQ(questionYesText(), "&Oui");
  plat::setQtLanguage(1);
}

TEST_F(LifecycleTest, WindowLargerThanTheScreenScrollsAndEveryControlCanBeReached) {
  start();
  form->setWindowState(Qt::WindowNoState);  // a window manager would size a maximized one to the screen
  const QSize design = plat::designSize(form.get());
  // The named controls wholly in view at the design size.
  form->resize(design);
  form->show();
  QApplication::processEvents();
  QList<QWidget*> controls;
  for (QWidget* w : form->centralWidget()->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && w->isVisible() && w->visibleRegion().boundingRect() == w->rect())
      controls.append(w);
  ASSERT_GT(controls.size(), 10);
  form->hide();

  // Narrower than the drawing area and its side bar, lower than the window.
  const QSize screen(plat::designSize(form->centralWidget()).width() * 3 / 4, design.height() * 3 / 4);
  QScrollArea* area = plat::fitToScreen(form.get(), screen);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(form->centralWidget(), area);
  form->show();
  QApplication::processEvents();
  EXPECT_LE(form->width(), screen.width());
  EXPECT_LE(form->height(), screen.height());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  const QRect view = area->viewport()->rect();
  for (QWidget* w : controls) {
    if (w->width() > view.width() || w->height() > view.height()) continue;
    const QPoint centre = w->mapTo(area->widget(), w->rect().center());
    area->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1, w->height() / 2 + 1);
    EXPECT_EQ(w->visibleRegion().boundingRect(), w->rect()) << w->objectName().toStdString();
  }
  EXPECT_NE(child<plat::ImageView>("Image1"), nullptr);
  EXPECT_NE(child<plat::PanelStatusBar>("sStatusBar1"), nullptr);
}

TEST_F(LifecycleTest, ProgramStartsInItsLanguageAndFitsItsWindowToTheScreen) {
  plat::setQtLanguage(1);
  TPreferences p{};
  p.LanguageIndex = 3;
  QDir(home.path()).mkpath("Documents");
  testsupport::writeAll(home.file("Documents/para_windows_1.bin"),
                        QByteArray(reinterpret_cast<const char*>(&p), sizeof p));
  auto windows = StartProgram();
  EXPECT_EQ(questionYesText(), "&Ja");
  // The offscreen screen (800 pixels wide) is narrower than the main window.
  const QSize screen = plat::availableScreenSize(windows->Form1.get());
  ASSERT_LT(screen.width(), 840);
  auto* area = qobject_cast<QScrollArea*>(windows->Form1->centralWidget());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->widget()->objectName(), "centralPanel");
  EXPECT_TRUE(windows->Form1->isVisible());
  script();
  windows->Form1->close();
  windows.reset();
  LanguageIndex = 0;
  plat::setQtLanguage(1);
}

}  // namespace

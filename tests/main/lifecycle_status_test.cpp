// The status timer: greeting, clock, side panel and the states it keeps.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>
#include <QCheckBox>
#include <QScrollArea>
#include <QTimer>

#include "lifecycle_fixture.h"
#include "elements/elements_state.h"
#include "main/shutdown.h"
#include "measures/measures_state.h"
#include "platform/shell.h"
#include "texts/texts_state.h"

using namespace lifecycle;

TEST(StatusTexts, GreetingByLanguage) {
  struct Case {
    int language;
    const char* text;
  };
  const Case cases[] = {{0, "Bonjour anna"},   {1, "Hello anna"}, {2, "Buongiorno anna"},
                        {3, "Guten Tag anna"}, {4, "Dígame anna"}, {5, ""},
                        {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(GreetingPanelText(c.language, "anna"), QString::fromUtf8(c.text)) << c.language;
}

// The clock reads the locale's short time format with the seconds added.
TEST(StatusTexts, ClockInTheLocalesShortTimeFormatWithSeconds) {
  const QDateTime when(QDate(2024, 5, 3), QTime(9, 5, 7));
  const struct {
    const char* locale;
    const char* text;
  } cases[] = {{"C", "Hour : 09:05:07"},    {"fr_FR", "Hour : 09:05:07"}, {"de_DE", "Hour : 09:05:07"},
               {"en_US", "Hour : 9:05:07 AM"}, {"es_ES", "Hour : 9:05:07"},  {"fi_FI", "Hour : 9.05.07"},
               {"ko_KR", "Hour : 오전 9:05:07"}, {"bg_BG", "Hour : 9:05:07 ч."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    QString text = ClockPanelText(when, QLocale(QLatin1String(c.locale)));
    text.replace(QChar(0x202f), QLatin1Char(' '));  // newer locale data spaces AM narrowly
    EXPECT_EQ(text, QString::fromUtf8(c.text));
  }
}

TEST(StatusTexts, SidePanelOpensShutsAndStaysPutInTheBand) {
  // Visible drawing 800 wide, the drawing itself 2000 wide.
  struct Case {
    const char* what;
    int current, mouseX, mouseY, drawingWidth;
    bool autoOn;
    int width;
  };
  const Case cases[] = {
      {"near the edge opens", 20, 790, 100, 2000, true, 310},
      {"near the edge, already open", 310, 790, 100, 2000, true, 310},
      {"near the edge but at the top", 20, 790, 40, 2000, true, 20},
      {"far from the edge shuts", 310, 300, 100, 2000, true, 20},
      {"far, drawing narrower than the view", 310, 300, 100, 700, true, 310},
      {"band, shut panel stays shut", 20, 720, 100, 2000, true, 20},
      {"band, open panel stays open", 310, 720, 100, 2000, true, 310},
      {"band, drawing narrower: opens", 20, 720, 100, 700, true, 310},
      {"auto off", 20, 790, 100, 2000, false, 20},
      {"auto off, far", 310, 300, 100, 2000, false, 310},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SidePanelWidth(c.current, c.mouseX, c.mouseY, 800, c.drawingWidth, c.autoOn), c.width) << c.what;
}

TEST_F(LifecycleTest, TimerWritesGreetingAndClockAndKeepsTheCopyItem) {
  start();
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(14, 30, 15)));
  auto* status = child<plat::PanelStatusBar>("sStatusBar1");
  struct Case {
    int language;
    QString panel0;
  };
  const QString user = plat::userName();
  const Case cases[] = {{0, "Bonjour " + user}, {3, "Guten Tag " + user}, {5, "Guten Tag " + user}};
  for (const Case& c : cases) {
    LanguageIndex = c.language;
    form->Timer1Timer();
    EXPECT_EQ(status->panelText(0), c.panel0) << c.language;
  }
  LanguageIndex = 0;
  EXPECT_EQ(status->panelText(1), ClockPanelText(QDateTime(QDate(2024, 5, 3), QTime(14, 30, 15))));

  auto* timer = child<QTimer>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 16);
  EXPECT_EQ(child<QTimer>("c_point")->interval(), 100);
  EXPECT_EQ(child<QTimer>("Timer6")->interval(), 16);
}

TEST_F(LifecycleTest, GreetingUsesTheLoginName) {
  start();
  form->Timer1Timer();
  const QString user = plat::userName();
  ASSERT_FALSE(user.isEmpty());
  EXPECT_EQ(child<plat::PanelStatusBar>("sStatusBar1")->panelText(0), "Bonjour " + user);
}

TEST_F(LifecycleTest, TimerFollowsTheFigureAndTheModelTrace) {
  start();
  // The copy command of the drawing and the element browser of the
  // elements window follow the figure and the added elements.
  auto* copy = form->controls().get<QAction>("ctrl_C");
  auto* upDown = form->controls().get<QWidget>("sUpDown13");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(upDown, nullptr);
  struct Case {
    int figureTop, modelTrace, elements;
    bool copyOn, modelOn, upDownOn;
  };
  const Case cases[] = {{1, 0, 0, false, false, false}, {2, 1, 3, true, true, true}, {0, 0, 0, false, false, false}};
  for (const Case& c : cases) {
    FigureTop = c.figureTop;
    ModelTraceActive = c.modelTrace;
    AddedElementCount = c.elements;
    form->Timer1Timer();
    EXPECT_EQ(copy->isEnabled(), c.copyOn) << c.figureTop;
    EXPECT_EQ(child<QWidget>("sSpeedButton58005")->isEnabled(), c.modelOn) << c.modelTrace;
    EXPECT_EQ(upDown->isEnabled(), c.upDownOn) << c.elements;
  }
  ModelTraceActive = 0;
  AddedElementCount = 0;
}

namespace {

// Runs the event loop for `ms` milliseconds without a timer of its own (a
// timer's tick would count as news for the resting timers).
void runEvents(int ms) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (elapsed.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(2);
  }
}

void moveMouseOver(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

}  // namespace

TEST_F(LifecycleTest, StatusTimersRestWhileNothingHappensAndComeBackWithInput) {
  start();
  auto* status = child<plat::PanelStatusBar>("sStatusBar1");
  const char* const polling[] = {"Timer1", "c_point", "Timer6"};
  // Left alone, the rounds soon change nothing and the timers stop.
  runEvents(600);
  for (const char* name : polling) EXPECT_FALSE(child<QTimer>(name)->isActive()) << name;
  EXPECT_TRUE(status->panelText(0).startsWith("Bonjour "));

  // The user's input brings them back, and the round that follows shows
  // the state as it now is.
  auto* upDown = form->controls().get<QWidget>("sUpDown13");
  ASSERT_NE(upDown, nullptr);
  ASSERT_FALSE(upDown->isEnabled());
  AddedElementCount = 2;
  moveMouseOver(status);
  for (const char* name : polling) EXPECT_TRUE(child<QTimer>(name)->isActive()) << name;
  EXPECT_EQ(child<QTimer>("Timer1")->interval(), 16);
  runEvents(150);
  EXPECT_TRUE(upDown->isEnabled());
  AddedElementCount = 0;
  moveMouseOver(status);
  runEvents(600);
  EXPECT_FALSE(upDown->isEnabled());
  for (const char* name : polling) EXPECT_FALSE(child<QTimer>(name)->isActive()) << name;

  // At rest the clock still shows each new second, on a tick of its own.
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0, 41, 990)));
  runEvents(1100);
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0, 42, 990)));
  runEvents(150);
  EXPECT_EQ(status->panelText(1), ClockPanelText(QDateTime(QDate(2024, 5, 3), QTime(10, 0, 42))));
  EXPECT_FALSE(child<QTimer>("Timer1")->isActive());

  // After the shutdown no input starts them again.
  EXPECT_TRUE(form->close());
  moveMouseOver(status);
  runEvents(50);
  for (const char* name : polling) EXPECT_FALSE(child<QTimer>(name)->isActive()) << name;
}

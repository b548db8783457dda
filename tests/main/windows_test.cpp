// Cursors, the splash window, the program's windows and the project reset.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>
#include <cstring>
#include <memory>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "bust/bust_state.h"
#include "bust/personal_bank.h"
#include "canvas/zoom.h"
#include "editing/figure_snapshots_state.h"
#include "main/cursors.h"
#include "bust/bust_measures.h"
#include "main/form1.h"
#include "program/program_state.h"
#include "printing/printing_state.h"
#include "program/state_reset.h"
#include "program/preference_records.h"
#include "main/program.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/first_paint.h"
#include "projects/projects_state.h"
#include "testsupport/personal_bank_file.h"
#include "testsupport/testsupport.h"
#include "texts/aux_windows.h"
#include "texts/texts_state.h"

using namespace talven;

// The rows sit on both sides of each edge: 9 has a name but no picture, 10 is the first with a
// picture, 28 and 30 enclose the empty 29, and 51 is the last before the empty 52.
TEST(Cursors, NumbersNamesAndPictures) {
  struct Case {
    int number;
    const char* name;
    bool loaded;
  };
  const Case cases[] = {{5, "FILL", false},     {9, "RIEN", false},     {10, "CURSEUR1", true},
                        {28, "CURSEUR19", true}, {29, "", false},        {30, "GOUT_G", true},
                        {38, "GOUT_MO", true},   {39, "AER1", true},     {48, "AER10", true},
                        {49, "CURSEUR20", true}, {51, "CURSEUR22", true}, {52, "", false}};
  LoadCustomCursors();
  for (const Case& c : cases) {
    EXPECT_EQ(CursorResourceName(c.number), QLatin1String(c.name)) << c.number;
    EXPECT_EQ(IsCustomCursorLoaded(c.number), c.loaded) << c.number;
    // A number without a picture falls back to the arrow, whether it has a name (5, 9) or not (29,
    // 52). Qt reports BitmapCursor for a cursor built from a picture.
    if (!c.loaded) EXPECT_EQ(ScreenCursor(c.number).shape(), Qt::ArrowCursor) << c.number;
    else EXPECT_EQ(ScreenCursor(c.number).shape(), Qt::BitmapCursor) << c.number;
  }
  // The totals cover the numbers the table skips. Pictures run from 10 to 28 (19), 30 to 48 (19)
  // and 49 to 51 (3), which makes 41; the other 5 of the 46 names, among them FILL and RIEN, have
  // no picture. A cursor added or removed has to change these totals too.
  int named = 0, loaded = 0;
  for (int n = 0; n < 60; ++n) {
    named += !CursorResourceName(n).isEmpty();
    loaded += IsCustomCursorLoaded(n);
  }
  EXPECT_EQ(named, 46);
  EXPECT_EQ(loaded, 41);
  // Each picture is its own.
  EXPECT_NE(ScreenCursor(10).pixmap().toImage(), ScreenCursor(11).pixmap().toImage());
  EXPECT_NE(ScreenCursor(39).pixmap().toImage(), ScreenCursor(40).pixmap().toImage());
}

// "Robes" has five characters and gives the placeholder, just as an empty name does; "Robes2" has
// six and is shown unchanged.
TEST(Splash, CollectionTextNeedsSixCharacters) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {{"", "(Aucune collection)"},
                        {"Robes", "(Aucune collection)"},
                        {"Robes2", "Robes2"},
                        {"Collection été", "Collection été"}};
  // Both sides are decoded from UTF-8 so that accented letters compare as single characters and
  // not as byte pairs.
  for (const Case& c : cases) EXPECT_EQ(SplashCollectionText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown));
}

TEST(Splash, ReadsTheStoredCollectionAndLeavesTheFolder) {
  testsupport::TempHome home;
  QDir(home.path()).mkpath("Documents/Vardelis");
  QDir(home.path()).mkpath("ailleurs");
  TFormatSettings s{};
  plat::putField(s.CollectionName, QStringLiteral("Hiver été"));
  // Only the first 460 bytes of the record are written, fewer than the 484 the settings file has
  // after a full program run, so the splash must read the name from this shorter file as well.
  testsupport::writeAll(home.file("Documents/Vardelis/stat7.fig"), QByteArray(reinterpret_cast<const char*>(&s), 460));
  // The current folder is moved away from the settings folder before the splash is built. The
  // constructor has to find the file under the home by itself and leave this folder current, as
  // checked at the end.
  QDir::setCurrent(home.file("ailleurs"));
  LanguageIndex = 0;
  TForm8 splash;
  EXPECT_EQ(splash.findChild<QLabel*>("Label400")->text(), QStringLiteral("Hiver été"));
  EXPECT_EQ(splash.findChild<QLabel*>("Label3")->text(), "Loading of ");
  EXPECT_EQ(splash.findChild<QLabel*>("Label4")->text(), "Wait ...");
  // The index was set to 0 before the constructor ran, and the record is zero apart from the
  // collection name. The 1 therefore comes from the constructor, and the English captions above go
  // with it.
  EXPECT_EQ(LanguageIndex, 1);
  EXPECT_EQ(QDir::current().absolutePath(), QDir(home.file("ailleurs")).absolutePath());
  EXPECT_EQ(splash.size(), QSize(503, 310));
}

// Building the splash creates the work folder but must not write settings. With no file to read,
// the collection label shows the same text as for an empty name.
TEST(Splash, FreshHomeGetsTheWorkFolderAndNoSettingsFile) {
  testsupport::TempHome home;
  TForm8 splash;
  EXPECT_TRUE(QDir(home.file("Documents/Vardelis")).exists());
  EXPECT_FALSE(QFile::exists(home.file("Documents/Vardelis/stat7.fig")));
  EXPECT_EQ(splash.findChild<QLabel*>("Label400")->text(), "(Aucune collection)");
}

TEST(Program, ShowsTheMainWindowWithWhatTheDialogsStartLeaves) {
  testsupport::TempHome home;
  // The windows are declared after the temporary home, so they are destroyed first even when an
  // ASSERT leaves the test early, and the home folder outlasts them.
  auto windows = StartProgram();
  ASSERT_TRUE(windows->Form1);
  EXPECT_TRUE(windows->Form1->isVisible());
  // No dialog is made at start: each comes with the command that opens it.
  for (const char* name : {"Form12", "Form7", "Form2", "Form3", "Form5", "Form6", "Form4", "Form10", "Form11"})
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QLatin1String(name));
  // The print resolution is 72, as the print-format dialog starts with "72"
  // checked.
  EXPECT_EQ(PrintDpi, 72);
  EXPECT_EQ(QApplication::applicationDisplayName(), "TALVEN v3");
  EXPECT_TRUE(IsCustomCursorLoaded(10));
  // The pattern browser leaves the year root current.
  EXPECT_EQ(QDir::current().absolutePath(), QDir(home.file("Documents/Vardelis/Talven")).absolutePath());
  windows->Form1->close();
  // The size is read after the close and before the windows are destroyed: by then the settings
  // file must exist with its full 484 bytes.
  EXPECT_EQ(QFile(home.file("Documents/Vardelis/stat7.fig")).size(), 484);
  windows.reset();
  ResetAllState(StateReset::Start);  // the dialog's resolution stays with this test
}

// The splash is hidden before the main window shows, and gone when the
// start-up returns to run the message loop.
TEST(Program, TheSplashIsHiddenBeforeTheMainWindowShowsAndGoneBeforeTheLoop) {
  testsupport::TempHome home;
  // Installed on the application, the filter sees each event before its receiver does. At the main
  // window's Show event it looks for a visible splash, which a check made after the start-up could
  // no longer tell. Returning false lets the event go on to its receiver.
  struct ShowWatch : QObject {
    int mainShows = 0;
    bool splashVisibleAtShow = false;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->objectName() == QLatin1String("Form1")) {
        ++mainShows;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->objectName() == QLatin1String("Form8") && w->isVisible()) splashVisibleAtShow = true;
      }
      return false;
    }
  } watch;
  qApp->installEventFilter(&watch);
  auto windows = StartProgram();
  qApp->removeEventFilter(&watch);
  // This count gives the next check its meaning: had the main window never been shown,
  // splashVisibleAtShow would still be false and the test would pass without having looked.
  EXPECT_EQ(watch.mainShows, 1);
  EXPECT_FALSE(watch.splashVisibleAtShow);
  // topLevelWidgets also lists hidden windows, so the splash must be destroyed by now and not
  // merely hidden.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QLatin1String("Form8"));
  windows->Form1->close();
  windows.reset();
  ResetAllState(StateReset::Start);
}

// The main window comes up whole: its status round has run and every event
// its showing posted is handled before its first paint.
TEST(Program, TheMainWindowIsWholeBeforeItsFirstPaint) {
  testsupport::TempHome home;
  auto windows = StartProgram();
  const plat::PanelStatusBar* bar = windows->Form1->sStatusBar1;
  EXPECT_FALSE(bar->panelText(0).isEmpty());  // the greeting
  EXPECT_FALSE(bar->panelText(1).isEmpty());  // the clock
  // The return value counts the events still waiting. Nothing may process events between
  // StartProgram and this line, or the test itself would do the work it expects of the start-up.
  EXPECT_EQ(plat::handlePostedEvents(), 0);
  windows->Form1->close();
  windows.reset();
  ResetAllState(StateReset::Start);
}

namespace {

// SetUp gives the program-wide project state values that differ from the empty ones, so that each
// check after ResetProject sees a real change. A field added to the reset needs a value here and a
// check in the test below.
class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window is built first, so that nothing its construction sets can overwrite the values
    // filled in below.
    form = std::make_unique<TForm1>();
    // A drawn, modified project with a cutting plan and a size.
    FigureX[0] = 100;
    FigureX[1] = 300;
    // An empty line slot holds 1 and not 0, so 0 is the value that shows the reset at work here.
    // Margin widths also empty to 1, hence the 2 further down, while curve flags empty to 0.
    FigureLineFlag[3] = 0;
    FigureCurveFlag[1] = 1;
    FigureLineLength[1] = 2.5f;
    FigureTop = 2;
    UndoTop = 2;
    ProjectModified = 1;
    ToolMode = ToolMoveLines;
    StrokeStarted = 1;
    LineHitFlag = 1.0f;
    CutPlanX[0][1][5] = 12;
    CutPlanLineKind[1][0][0] = 1;
    CutPlanPointCount = 4;
    plat::putField(PlanLineNames[0][0][0], QStringLiteral("Encolure"));
    plat::putField(SavedPlanLineNames[0][0][0], QStringLiteral("Encolure"));
    SizeSlotDifferences[0][0][1][2] = 1.5f;
    plat::putField(SizeSlotNames[0][0][1], QStringLiteral("Taille créée : 38"));
    MarginWidths[7] = 2.0f;
    MarginActive = 1;
    SizeLinkCorrections.CornerDx[0][0][0] = 3;
    ProjectFileName = QStringLiteral("robe.kvr");
    SavedTrace.LineLength[3] = 4;
    // The size panel is made when reached by name.
    form->controls().get<QListWidget>("CheckListBox6")->addItem("Taille créée : 38");
    // The size chosen for a new project is the one input the reset keeps: it must come back as the
    // project's text, current size and base size.
    form->findChild<QComboBox*>("sComboBox2")->setCurrentIndex(4);  // "42"
    form->findChild<QSlider*>("sTrackBar1")->setValue(3);
  }
  void TearDown() override { form.reset(); }

  testsupport::TempHome home;
  std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(ResetTest, EmptiesTheProjectAndKeepsTheNewProjectSize) {
  form->ResetProject();
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(UndoTop, 0);
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(StrokeStarted, 0);
  EXPECT_EQ(LineHitFlag, 0.0f);
  // All 120 slots are checked, not just those filled in SetUp or those below the old FigureTop of
  // 2. ASSERT stops at the first wrong slot instead of reporting every one.
  for (int i = 0; i < 120; ++i) {
    ASSERT_EQ(FigureX[i], 0.0f);
    ASSERT_EQ(FigureLineFlag[i], 1.0f);
    ASSERT_EQ(FigureCurveFlag[i], 0.0f);
    ASSERT_EQ(FigureLineLength[i], 0.0f);
    ASSERT_EQ(MarginWidths[i], 1.0f);
  }
  EXPECT_EQ(CutPlanX[0][1][5], 0.0f);
  EXPECT_EQ(CutPlanLineKind[1][0][0], 0);
  EXPECT_EQ(CutPlanPointCount, 0);
  // The two name tables empty differently: the working names return to a visible "unidentified"
  // text, the saved names to an empty string.
  EXPECT_EQ(plat::getField(PlanLineNames[0][0][0]), "Non identifié!");
  EXPECT_EQ(plat::getField(SavedPlanLineNames[0][0][0]), "");
  EXPECT_EQ(SizeSlotDifferences[0][0][1][2], 0.0f);
  EXPECT_EQ(plat::getField(SizeSlotNames[0][0][1]), "");
  EXPECT_EQ(SizeLinkCorrections.CornerDx[0][0][0], 0);
  EXPECT_EQ(MarginActive, 0);
  EXPECT_EQ(SavedTrace.LineLength[3], 0.0f);
  EXPECT_TRUE(ProjectFileName.isEmpty());
  // findChild sees only widgets that already exist; the list is there because SetUp reached it by
  // name, which made its panel.
  EXPECT_EQ(form->findChild<QListWidget*>("CheckListBox6")->count(), 0);

  EXPECT_EQ(ProjectSizeText, "42");
  EXPECT_EQ(CurrentSize, 42);
  EXPECT_EQ(BaseSize, 42);
  EXPECT_TRUE(form->findChild<plat::PanelStatusBar*>("sStatusBar1")->panelText(4).startsWith("Taille : 42   "));
  EXPECT_EQ(form->findChild<QSlider*>("sTrackBar1")->value(), 10);
  EXPECT_EQ(form->findChild<QSlider*>("sTrackBar2")->value(), 10);
  EXPECT_FALSE(form->findChild<QWidget*>("sSpeedButton52")->isEnabled());
  EXPECT_TRUE(form->findChild<QWidget*>("sSpeedButton26")->isEnabled());
}

TEST_F(ResetTest, TwoResetsGiveTheSameStateAsOne) {
  form->ResetProject();
  // QByteArray copies the bytes here, so the snapshot keeps the state after the first reset while
  // the second one rewrites the globals. Comparing whole memory blocks also covers fields that no
  // other check names.
  const QByteArray figure(reinterpret_cast<const char*>(&Figure), sizeof Figure);
  const QByteArray names(reinterpret_cast<const char*>(PlanLineNames), sizeof PlanLineNames);
  form->ResetProject();
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&Figure), sizeof Figure), figure);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(PlanLineNames), sizeof PlanLineNames), names);
  EXPECT_EQ(CurrentSize, 42);
}

TEST(PersonalBusts, NamesOfMoreThanFiveCharactersAreListed) {
  std::memset(PersonalBustName, 0, sizeof PersonalBustName);
  plat::putField(PersonalBustName[0], QStringLiteral("Marie"));     // 5: not listed
  plat::putField(PersonalBustName[3], QStringLiteral("Sophie"));    // 6: listed
  plat::putField(PersonalBustName[119], QStringLiteral("Hélène D"));  // behind the count: a deleted bust
  PersonalBustCount = 0;
  EXPECT_TRUE(StartupPersonalBustNames().isEmpty());
  // A count of 4 covers slots 0 to 3: "Marie" is too short, slots 1 and 2 are empty, and "Sophie"
  // is listed. Slot 119 lies beyond the count and stays out although its name is long enough.
  PersonalBustCount = 4;
  EXPECT_EQ(StartupPersonalBustNames(), QStringList({"Sophie"}));

  // At start-up the names come from the personal bank file.
  testsupport::TempHome home;
  {
    ASSERT_TRUE(testsupport::StorePersonalBank(home, {"Marie", "Sophie"}));
    TForm1 form;
    // Two names are stored but only "Sophie" passes the length rule, so both the label and the
    // combo box count one.
    EXPECT_EQ(form.controls().get<QLabel>("sLabel80")->text(), "1");
    EXPECT_EQ(form.controls().get<QComboBox>("sComboBox_liste_memo")->count(), 1);
  }
  std::memset(PersonalBustName, 0, sizeof PersonalBustName);
  PersonalBustCount = 0;
}

TEST(MainWindowShow, FocusGoesToTheScrollBoxOfTheActivePage) {
  testsupport::TempHome home;
  TForm1 form;
  auto* pages = form.findChild<QTabWidget*>("PageControl15");
  const std::pair<const char*, const char*> cases[] = {
      {"TabSheet19", "ScrollBox3"}, {"TabSheet18", "ScrollBox1"}, {"TabSheet20", "ScrollBox2"}, {"TabSheet21", "ScrollBox4"}};
  form.show();
  QApplication::processEvents();
  for (const auto& [sheet, box] : cases) {
    pages->setCurrentWidget(pages->findChild<QWidget*>(QLatin1String(sheet)));
    // The window is already visible and changing the page does not show it again, so the handler
    // is called directly for each page. The events processed afterwards let the focus settle
    // before it is read.
    form.FormShow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), pages->findChild<QWidget*>(QLatin1String(box))) << sheet;
  }
}

// Every floating panel, dragged by its background, writes the one drag
// record of the program; a click that moves nothing ends the tool.
TEST(FloatingPanels, EachDragWritesTheSharedDragRecord) {
  testsupport::TempHome home;
  TForm1 form;
  const auto send = [](QWidget* panel, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), panel->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &e);
  };
  for (const char* name : {"sPanel8", "sPanel20", "sPanel22", "sPanel27", "sPanel33", "sPanel39", "sPanel41",
                           "sPanel57", "sPanel58", "sPanel60", "sPanel62"}) {
    SCOPED_TRACE(name);
    QWidget* panel = form.controls().get<QWidget>(name);
    ASSERT_NE(panel, nullptr);
    // These values differ from what a press must leave, so a panel that did not write the shared
    // record would be noticed instead of passing on what the panel before it wrote.
    PanelDragStartX = PanelDragStartY = PanelDragDeltaX = PanelDragDeltaY = -1;
    PanelDragged = 1;
    const QPoint start = panel->pos();
    send(panel, QEvent::MouseButtonPress, {7, 4}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(QPoint(PanelDragStartX, PanelDragStartY), QPoint(7, 4));
    EXPECT_EQ(PanelDragged, 0);
    send(panel, QEvent::MouseMove, {27, 14}, Qt::NoButton, Qt::LeftButton);
    // The delta is the pointer's place minus the press point inside the panel: 27 - 7 = 20 and 14
    // - 4 = 10. The panel moves by the same amount.
    EXPECT_EQ(QPoint(PanelDragDeltaX, PanelDragDeltaY), QPoint(20, 10));
    EXPECT_EQ(PanelDragged, 1);
    EXPECT_EQ(panel->pos(), start + QPoint(20, 10));
    // The tool is set only now, after the move, so the next check shows what the release alone
    // does to it.
    ToolMode = ToolMovePoint;
    send(panel, QEvent::MouseButtonRelease, {27, 14}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ToolMode, ToolMovePoint) << "a drag keeps the tool";
    // The drag left PanelDragged at 1. This press has to clear it, and with no move before the
    // release the flag stays 0 and the tool ends.
    send(panel, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(panel, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(PanelDragged, 0);
    EXPECT_EQ(ToolMode, ToolNone) << "a click ends the tool";
  }
  ResetAllState(StateReset::Start);
}

TEST(CollectionClick, EmptiesTheFigureAndFollowsTheList) {
  testsupport::TempHome home;
  // The fixed clock and the folder below must name the same year, 2024, and both must be in place
  // before the form is built, since its list already holds "Robes" when the test first uses it.
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
  QDir(home.path()).mkpath("Documents/Vardelis/Talven/2024/Robes");
  TForm1 form;
  auto* list = form.findChild<QListWidget*>("ListBox3");
  auto* hidden = form.findChild<QComboBox*>("ComboBox10");
  FigureX[0] = 500;
  FigureTop = 2;
  ProjectFileName = "robe.kvr";

  // The collection already chosen: nothing happens.
  form.ListBox3Click();
  EXPECT_EQ(FigureTop, 2);

  // Selecting a row in code is not a click, so the handler is called by hand. It now finds the
  // list on row 1 while the hidden combo box is still on the earlier choice, and this time it
  // empties the figure.
  list->setCurrentRow(1);
  form.ListBox3Click();
  EXPECT_EQ(hidden->currentIndex(), 1);
  EXPECT_EQ(form.findChild<QLabel*>("Label54")->text(), "Robes");
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(FigureX[0], 0.0f);
  EXPECT_TRUE(ProjectFileName.isEmpty());
  EXPECT_TRUE(form.findChild<QWidget*>("SpeedButton9")->isEnabled());
  EXPECT_TRUE(form.findChild<QWidget*>("SpeedButton10")->isEnabled());
  // The busy mark must be back at 0 when the handler returns; the click on row 0 below has to take
  // effect as well.
  EXPECT_EQ(CollectionClickBusy, 0);

  list->setCurrentRow(0);
  form.ListBox3Click();
  EXPECT_EQ(hidden->currentIndex(), 0);
  EXPECT_FALSE(form.findChild<QWidget*>("SpeedButton9")->isEnabled());
  // The clock is shared by the whole test program, so the 2024 time must not stay set for the
  // tests that follow.
  plat::setFixedNow(QDateTime());
}

// The tool buttons of the main window: starters and their limits, undo and
// redo, the full save of the trace and its recall, and the tool-enabling
// timer.
#include <QMenu>

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>

#include "bust/bust_state.h"
#include "canvas/draw_history.h"
#include "canvas/tool_enabling.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_history_state.h"
#include "elements/elements_state.h"
#include "measures/size_panel.h"
#include "outlines/outlines_state.h"
#include "editing/trace_snapshot.h"
#include "projects/projects_state.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

// Clicks the main window's buttons by their object names and checks two things after each step:
// the global drawing state, such as ToolMode, FigureTop and the figure and undo arrays, and the
// widgets that follow it. A test calls start() first, since the window and the message script come
// from there, then puts lines straight into the figure instead of drawing them with the mouse.
// Because the state is global and the window lives through a whole test, the table loops put back
// by hand what the previous row changed. Rounds of the tool-enabling timer come either from
// running the event loop or from calling c_pointTimer directly.
class ToolsCommandTest : public ToolsTest {
 protected:
  bool drawnAt(int x, int y) { return form->Image1->canvas().pixel(x, y) != plat::clWhite; }
  QLineEdit* edit(const char* name) {
    auto* e = child<QLineEdit>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
};

TEST_F(ToolsCommandTest, EveryStarterButtonStartsItsTool) {
  struct Case {
    const char* button;
    int toolMode;
    int cursor;  // Qt cursor shape; -1 for the program's own drawing cursor
  };
  // Some tools have two buttons here, such as ToolMovePoint and ToolRestoreLine, so each button
  // has its own row.
  const Case cases[] = {
      {"sSpeedButton15", ToolPointByPoint, -1},
      {"sSpeedButton56_continu", ToolContinuousLines, -1},
      {"sSpeedButton19", ToolLineLengthAngle, -1},
      {"sSpeedButton110", ToolSelectLines, Qt::ArrowCursor},
      {"sSpeedButton40", ToolPointAtDistance, Qt::DragMoveCursor},
      {"sSpeedButton17", ToolPointOnAxis, Qt::DragMoveCursor},
      {"sSpeedButton18", ToolMovePoint, Qt::DragMoveCursor},
      {"sSpeedButton91_sup_droit", ToolMovePoint, Qt::DragMoveCursor},
      {"sSpeedButton23", ToolToggleLine, Qt::PointingHandCursor},
      {"sSpeedButton22", ToolCutLine, -1},
      {"sSpeedButton28", ToolCurveOnLine, Qt::PointingHandCursor},
      {"sSpeedButton30", ToolRestoreLine, Qt::PointingHandCursor},
      {"sSpeedButton99", ToolRestoreLine, Qt::PointingHandCursor},
      {"sSpeedButton111", ToolMoveLines, Qt::SizeAllCursor},
      {"sSpeedButton24_dep", ToolMoveLines, Qt::SizeAllCursor},
      {"sSpeedButton45", ToolRepositionDrawing, Qt::SizeAllCursor},
      {"sSpeedButton34", ToolShowPoints, Qt::SizeBDiagCursor},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ClearFigure();
    // Two whole lines make four entries. The count is even, so there is no dangling point for a
    // starter to close and FigureTop must still be 4 after the click.
    AppendFigureLine(100, 100, 300, 100);
    AppendFigureLine(300, 100, 300, 400);
    ToolMode = ToolNone;
    UndoTop = 0;
    // A marker that no row expects. For the rows with cursor -1, a shape other than this one is
    // the proof that the starter set its own cursor.
    form->Image1->setCursor(Qt::WaitCursor);
    // The undo button is switched off by hand because the previous row leaves it on; finding it on
    // again shows that this click enabled it.
    child<QAbstractButton>("sSpeedButton26")->setEnabled(false);
    click(c.button);
    EXPECT_EQ(ToolMode, c.toolMode);
    EXPECT_EQ(FigureTop, 4);
    // Entry 3 is the end of the second line, (300, 400), so this looks at the last entry of the
    // undo copy.
    EXPECT_EQ(UndoFigureY[3], 400.0f);
    EXPECT_TRUE(enabled("sSpeedButton26"));
    if (c.cursor >= 0) EXPECT_EQ(form->Image1->cursor().shape(), Qt::CursorShape(c.cursor));
    else EXPECT_NE(form->Image1->cursor().shape(), Qt::WaitCursor);
  }
  // The script is not cleared inside the loop, so this one check covers the clicks of all rows.
  EXPECT_TRUE(script().shown().empty());
}

TEST_F(ToolsCommandTest, DrawingStartersRespectTheFigureLimit) {
  struct Case {
    const char* button;
    int entries;
    bool starts;
    int topAfter;
  };
  // The limit depends on the tool. Point by point still starts at 118 entries and refuses 119,
  // selecting lines starts at 94 and refuses 95, and moving a point, which adds no entry, still
  // starts at 119. In the first row the count goes from 117 to 118 because the odd entry is a
  // dangling point that gets closed.
  const Case cases[] = {
      {"sSpeedButton15", 117, true, 118},  {"sSpeedButton15", 118, true, 118},
      {"sSpeedButton15", 119, false, 119}, {"sSpeedButton56_continu", 119, false, 119},
      {"sSpeedButton110", 94, true, 94},   {"sSpeedButton110", 95, false, 95},
      {"sSpeedButton40", 95, false, 95},   {"sSpeedButton18", 119, true, 119},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.entries));
    ClearFigure();
    fillFigure(c.entries);
    ToolMode = ToolNone;
    UndoTop = 0;
    // Messages of earlier rows are dropped so that the count of exactly one below belongs to this
    // click.
    script().clear();
    click(c.button);
    EXPECT_EQ(FigureTop, c.topAfter);
    if (c.starts) {
      EXPECT_NE(ToolMode, ToolNone);
      EXPECT_TRUE(script().shown().empty());
    } else {
      EXPECT_EQ(ToolMode, ToolNone);
      // UndoTop is still the 0 set above: a refused start leaves the undo count alone.
      EXPECT_EQ(UndoTop, 0);
      // This must be an ASSERT, because the lines below read shown()[0], which does not exist when
      // no message came.
      ASSERT_EQ(script().shown().size(), 1u);
      EXPECT_EQ(script().shown()[0].title, "Message de Talven");
      EXPECT_EQ(script().shown()[0].text, FigureLimitText());
      // The line above compares with the program's own text function, so the limit of 120 lines is
      // also looked for in words.
      EXPECT_TRUE(script().shown()[0].text.contains("120 droites"));
    }
  }
  // Point by point from 117 entries closes the dangling point first.
  ClearFigure();
  // 117 entries are 58 whole lines, entries 0 to 115, and one dangling start point at index 116.
  fillFigure(117);
  ToolMode = ToolNone;
  click("sSpeedButton15");
  EXPECT_EQ(FigureTop, 118);
  EXPECT_EQ(UndoTop, 117) << "the count of the figure the undo copy holds";
  EXPECT_EQ(info(), "Poursuite du tracé en cours.");
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clMaroon));
}

// Two different buttons work on the same mode: sSpeedButton76 switches it on, and sSpeedButton34,
// which would start it from ToolNone, ends it here because it is already on.
TEST_F(ToolsCommandTest, ShowPointsTogglesTheLengthModeAndBack) {
  start();
  AppendFigureLine(100, 100, 300, 100);
  click("sSpeedButton76");
  EXPECT_EQ(ToolMode, ToolShowPoints);
  EXPECT_EQ(info(), LengthModeWarningText());
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clFuchsia));
  // The line is 200 figure units long, and 200 / 78 units per cm = 2.564, shown with a decimal
  // comma and two digits.
  EXPECT_EQ(text("sLabel16"), "2,56");  // the last line's length
  click("sSpeedButton34");
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(info(), DrawingFunctionsAgainText());
  EXPECT_EQ(form->Image1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ToolsCommandTest, UndoGivesBackTheFigureBeforeTheLineAndRedoTheLine) {
  start();
  setZoom(1);
  AppendFigureLine(100, 100, 300, 100);  // screen y 10
  // The starter takes the undo copy, so the click has to come before the second line is appended.
  // The copy then holds two entries, the first line alone.
  click("sSpeedButton15");
  // The tool draws its line: the figure grows and the drawing is repainted.
  AppendFigureLine(100, 200, 300, 200);  // screen y 20
  form->RepaintFigure();
  ASSERT_TRUE(drawnAt(20, 20));
  // Cleared so that the value 1 after the undo can be put down to the undo itself.
  ProjectModified = 0;

  click("sSpeedButton26");
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureY[1], 100.0f);
  EXPECT_EQ(ProjectModified, 1);
  // At zoom 1 a pixel is ten figure units, so (20, 10) lies on the first line and (20, 20) on the
  // second. The pair shows that the image was repainted and not just the arrays restored.
  EXPECT_TRUE(drawnAt(20, 10));
  EXPECT_FALSE(drawnAt(20, 20));
  // Undo goes back one step: the click switches its own button off and the redo button on.
  EXPECT_FALSE(enabled("sSpeedButton26"));
  EXPECT_TRUE(enabled("sSpeedButton31_restituer"));

  QAction* redo = child<QAction>("RestitutiondelEffacement1");
  ASSERT_NE(redo, nullptr);
  redo->trigger();
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[2], 100.0f);
  EXPECT_EQ(FigureY[3], 200.0f);
  EXPECT_TRUE(drawnAt(20, 20));
  // Redo makes undo possible again, which the menu item below relies on.
  EXPECT_TRUE(enabled("sSpeedButton26"));

  // The menu item undoes like the button.
  QAction* undo = child<QAction>("Effacerladerniermodification1");
  ASSERT_NE(undo, nullptr);
  undo->trigger();
  EXPECT_EQ(FigureTop, 2);
}

TEST_F(ToolsCommandTest, FullSaveAndRecallGiveBackTheFigureAndTheMeasures) {
  start();
  setZoom(1);
  // No full save exists yet in this window, so there is nothing to recall.
  for (const char* name : TraceRecallButtons) EXPECT_FALSE(enabled(name)) << name;
  AppendFigureLine(100, 100, 300, 100);
  AppendFigureLine(300, 100, 300, 400);
  edit("longueur_emmenchure11")->setText("22");
  edit("tour_de_cou11")->setText("37,5");
  click("sSpeedButton87");
  for (const char* name : TraceRecallButtons) EXPECT_TRUE(enabled(name)) << name;
  EXPECT_TRUE(script().shown().empty());

  // Changes after the save.
  ClearFigure();
  // The new line runs through pixel (55, 55) at zoom 1, away from both saved lines, so the old and
  // the new drawing can be told apart after the recall.
  AppendFigureLine(500, 500, 600, 600);
  // Both measures get values other than the saved ones, otherwise the recall could skip them
  // unnoticed.
  edit("longueur_emmenchure11")->setText("30");
  edit("tour_de_cou11")->setText("40");
  // Appending changes only the figure data. The repaint puts the new line on the image, so that
  // its absence after the recall means something.
  form->RepaintFigure();

  click("sSpeedButton86");
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(FigureY[3], 400.0f);
  EXPECT_EQ(edit("longueur_emmenchure11")->text(), "22");
  EXPECT_EQ(edit("tour_de_cou11")->text(), "37,5");
  EXPECT_TRUE(drawnAt(20, 10));
  EXPECT_FALSE(drawnAt(55, 55));
  // A recall switches the recall buttons off again and leaves the two save buttons on.
  for (const char* name : TraceRecallButtons) EXPECT_FALSE(enabled(name)) << name;
  for (const char* name : {"sSpeedButton32", "sSpeedButton87"}) EXPECT_TRUE(enabled(name)) << name;

  // The element panel's cancel recalls the same save.
  ClearFigure();
  // The saved trace survives the first recall and can be given back a second time. Qt ignores
  // click() on a disabled button, so this also needs the cancel button to be enabled.
  click("sSpeedButton56_annuler");
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureY[3], 400.0f);
}

TEST_F(ToolsCommandTest, FullSaveWithAMeasureThatIsNotANumberLeavesTheRecallOff) {
  start();
  AppendFigureLine(100, 100, 300, 100);
  // The text cannot be read as a number. The save then shows a message, and the recall buttons
  // stay as they were, off.
  edit("tour_bras1")->setText("abc");
  click("sSpeedButton32");
  EXPECT_FALSE(script().shown().empty());
  for (const char* name : TraceRecallButtons) EXPECT_FALSE(enabled(name)) << name;
}

TEST_F(ToolsCommandTest, DistanceAndAngleStarterTakesTheFullSave) {
  start();
  AppendFigureLine(100, 100, 300, 100);
  click("sSpeedButton19");
  EXPECT_EQ(ToolMode, ToolLineLengthAngle);
  // No save button was clicked: starting this tool is enough to make the recall available.
  for (const char* name : TraceRecallButtons) EXPECT_TRUE(enabled(name)) << name;
  EXPECT_TRUE(script().shown().empty());
}

TEST_F(ToolsCommandTest, TimerEnablesTheLineToolsOnceALineIsDrawn) {
  const char* lineTools[] = {"sSpeedButton18", "sSpeedButton28",  "sSpeedButton30",        "sSpeedButton91_sup_droit",
                             "sSpeedButton23", "sSpeedButton22",  "sSpeedButton110",       "sSpeedButton34",
                             "sSpeedButton48", "sSpeedButton17",  "sSpeedButton40",        "sSpeedButton43_masque",
                             "sSpeedButton24", "sSpeedButton105", "sSpeedButton83_hauteur"};
  // These need a zoom above 1 as well as a line, so they stay off in the middle step, where the
  // line tools are already on.
  const char* zoomedTools[] = {"sSpeedButton51", "sSpeedButton31_correction_HV", "sSpeedButton56_axe",
                               "sSpeedButton106"};
  start();
  setZoom(1);
  // Buttons change in a timer round, so the event loop must run after each change of the figure or
  // zoom before they are read. 150 ms leaves time for a round.
  runEvents(150);
  for (const char* name : lineTools) EXPECT_FALSE(enabled(name)) << "empty page: " << name;

  AppendFigureLine(100, 100, 300, 100);
  runEvents(150);
  for (const char* name : lineTools) EXPECT_TRUE(enabled(name)) << "one line: " << name;
  for (const char* name : zoomedTools) EXPECT_FALSE(enabled(name)) << "zoom 1: " << name;

  setZoom(2);
  runEvents(150);
  for (const char* name : zoomedTools) EXPECT_TRUE(enabled(name)) << "zoom 2: " << name;

  ClearFigure();
  runEvents(150);
  for (const char* name : lineTools) EXPECT_FALSE(enabled(name)) << "erased: " << name;
}

TEST_F(ToolsCommandTest, TimerKeepsThePageButtonsWhileADrawingStepIsShown) {
  start();
  QAbstractButton* erase = button("sSpeedButton108_implement");
  ASSERT_NE(erase, nullptr);
  struct Case {
    int shownStep;
    bool enabledAfter;
  };
  for (const Case& c : {Case{3, true}, Case{0, false}}) {
    SCOPED_TRACE(c.shownStep);
    ShownStepNumber = c.shownStep;
    // Enabled by hand before each round, so a button found off was switched off by the round. The
    // figure is empty throughout: step 3 keeps the button on in spite of that, step 0 does not.
    erase->setEnabled(true);
    form->c_pointTimer();
    EXPECT_EQ(erase->isEnabled(), c.enabledAfter);
  }
  ShownStepNumber = 0;
}

// Every value the round decides on is read from the state or the window: a
// change of each source shows in that input, and in no other.
TEST_F(ToolsCommandTest, TheToolEnablingRoundReadsEachInputFromItsSource) {
  start();
  auto checkRadio = [this](const char* name) {
    auto* radio = child<QRadioButton>(name);
    ASSERT_NE(radio, nullptr) << name;
    const QSignalBlocker quiet(radio);  // the input only, not the bust it selects
    radio->setChecked(true);
  };
  struct Case {
    const char* input;
    std::function<void()> change;
    std::function<void(ToolEnablingInputs&)> expect;
  };
  // The rows build on each other, since no change is undone. The back row expects the front button
  // checked before it, and the selection of row 1 needs the two sizes added by the row above it.
  // Keep the order when adding a row.
  const Case cases[] = {
      {"figureTop", [] { FigureTop = 6; }, [](ToolEnablingInputs& in) { in.figureTop = 6; }},
      {"redoLimit", [] { RedoLimit = 9; }, [](ToolEnablingInputs& in) { in.redoLimit = 9; }},
      {"projectModified", [] { ProjectModified = 1; }, [](ToolEnablingInputs& in) { in.projectModified = 1; }},
      {"addedElementCount", [] { AddedElementCount = 3; }, [](ToolEnablingInputs& in) { in.addedElementCount = 3; }},
      {"displayedGradeSize", [] { DisplayedGradeSize = 40; },
       [](ToolEnablingInputs& in) { in.displayedGradeSize = 40; }},
      {"baseSize", [] { BaseSize = 38; }, [](ToolEnablingInputs& in) { in.baseSize = 38; }},
      {"shownStepNumber", [] { ShownStepNumber = 4; }, [](ToolEnablingInputs& in) { in.shownStepNumber = 4; }},
      {"bustFrontView", [] { BustFrontView = 1; }, [](ToolEnablingInputs& in) { in.bustFrontView = 1; }},
      {"bustBackView", [] { BustBackView = 1; }, [](ToolEnablingInputs& in) { in.bustBackView = 1; }},
      {"bustProfileView", [] { BustProfileView = 1; }, [](ToolEnablingInputs& in) { in.bustProfileView = 1; }},
      {"toolMode", [] { ToolMode = ToolSelectLines; }, [](ToolEnablingInputs& in) { in.toolMode = ToolSelectLines; }},
      {"zoom", [this] { setZoom(3); }, [](ToolEnablingInputs& in) { in.zoom = 3; }},
      {"garmentIndex", [this] { child<QComboBox>("sComboBox13_selection_type")->setCurrentIndex(5); },
       [](ToolEnablingInputs& in) { in.garmentIndex = 5; }},
      {"frontBustChecked", [&] { checkRadio("sRadioButton19"); },
       [](ToolEnablingInputs& in) { in.frontBustChecked = true; }},
      {"backBustChecked", [&] { checkRadio("sRadioButton20"); },
       [](ToolEnablingInputs& in) {
         in.backBustChecked = true;
         in.frontBustChecked = false;  // one side at a time
       }},
      {"profileBustChecked", [&] { checkRadio("sRadioButton21"); },
       [](ToolEnablingInputs& in) {
         in.profileBustChecked = true;
         // The previous row left the back button checked; checking the profile button unchecks it,
         // so two fields change.
         in.backBustChecked = false;
       }},
      {"speedButton10Enabled", [this] { child("SpeedButton10")->setEnabled(!child("SpeedButton10")->isEnabled()); },
       [](ToolEnablingInputs& in) { in.speedButton10Enabled = !in.speedButton10Enabled; }},
      {"sizeListCount",
       [this] { form->sizes().CheckListBox6->addItems({QStringLiteral("Base : 34"), QStringLiteral("38")}); },
       [](ToolEnablingInputs& in) { in.sizeListCount = 2; }},
      {"sizeListSelected", [this] { form->sizes().CheckListBox6->setCurrentRow(1); },
       [](ToolEnablingInputs& in) { in.sizeListSelected = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // Taken before the change and then edited in the fields the row names. Comparing the whole set
    // afterwards also catches a change that shows up in some other input.
    ToolEnablingInputs expected = form->toolEnablingInputs();
    c.expect(expected);
    // If the field already had the new value, the case would pass without the source being read at
    // all.
    ASSERT_FALSE(expected == form->toolEnablingInputs()) << "the case changes nothing";
    c.change();
    EXPECT_TRUE(form->toolEnablingInputs() == expected);
  }
}

// Only a project of base size 34 showing size 34 has no size difference to
// type: the edit of another size shown stays open through the round.
TEST_F(ToolsCommandTest, TheRoundClosesTheSizeEditsOnlyForSize34ShownOnBase34) {
  start();
  QWidget* edit40 = child("Dim_40");
  ASSERT_NE(edit40, nullptr);
  const struct {
    int base, shown;
    bool open;
  } cases[] = {{34, 40, true}, {34, 34, false}, {38, 34, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << c.base << ", shown " << c.shown);
    BaseSize = c.base;
    DisplayedGradeSize = c.shown;
    // The 34/34 row leaves the edit closed, so it is opened again before each round; the round
    // then either closes it or leaves it.
    edit40->setEnabled(true);
    form->c_pointTimer();
    EXPECT_EQ(edit40->isEnabled(), c.open);
  }
}

}  // namespace

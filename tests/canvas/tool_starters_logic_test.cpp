// Starting the drawing tools: limits, undo copy, trace state, hints.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/line_lengths.h"
#include "canvas/tool_starters.h"
#include "canvas_fixture.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "testsupport/fake_windows.h"
#include "texts/texts_state.h"

namespace {

using namespace talven;
using canvastest::SetLine;

// Records what a starter asks of the window.
class FakeWindow : public testsupport::FakeStarterWindow {
 public:
  // Only the last text and colour are kept; infoCount tells whether a hint was given at all.
  void setInfo(const QString& text, plat::TColor colour) override {
    info = text;
    infoColour = colour;
    ++infoCount;
  }
  void confirmReturnToUnmouldedFigure() override { ++mouldQuestions; }
  void setZoom(int z) override { zooms.push_back(z); }
  void fullTraceSave() override { ++fullSaves; }
  void startBlinkTimer() override { ++blinkTimers; }
  void redrawFigure() override { ++redraws; }
  void showLineLengths() override { ++lengthShows; }
  void setDrawingPen(bool black) override { blackPen = black; ++pens; }
  void toolStarted(int c) override {
    cursor = c;
    ++starts;
  }

  QString info;
  plat::TColor infoColour = 0;
  // Assigning a new FakeWindow sets all these counters back to zero, which the tests do between
  // starts that must be judged separately.
  int infoCount = 0, mouldQuestions = 0, fullSaves = 0, blinkTimers = 0, redraws = 0, lengthShows = 0;
  int pens = 0, starts = 0, cursor = 0;
  bool blackPen = false;
  std::vector<int> zooms;
};

// Records the validation sweeps the starters ask of the base blocks.
class SweepRecorder : public BlocksService {
 public:
  // The recorder installs itself for its own lifetime. The destructor must clear the pointer
  // again, or later tests would call into a destroyed stack object.
  SweepRecorder() { setBlocksService(this); }
  ~SweepRecorder() override { setBlocksService(nullptr); }
  void BuildFrontBaseBlock() override {}
  void ReturnToTraceBeforeMoulding() override {}
  void StoreFigureInActiveView() override {}
  void RegenerateBaseViews() override {}
  // Setting BaseTraceValidated is part of the fake's job: it is what keeps the next start from
  // asking for a second sweep.
  void BuildMissingBaseViews(bool withArm) override {
    sweeps.push_back(withArm);
    BaseTraceValidated = 1;
  }
  std::vector<bool> sweeps;
};

class StartersTest : public canvastest::CanvasTest {
 protected:
  // A figure of `top` entries, every entry at a distinct place.
  static void Fill(int top) {
    // X, Y and control values grow at different rates, so a mixed-up array or a shifted index
    // shows. Entry 3, for example, gets 103, 206 and 21. Entries from top upwards keep what they
    // held.
    for (int e = 0; e < top; ++e) {
      FigureX[e] = 100.0f + e;
      FigureY[e] = 200.0f + 2 * e;
      FigureCurveControlX[e] = 7.0f * e;
    }
    FigureTop = top;
  }
  // Builds the controls from the fixture's flags, so a test sets elementPanel, baseAccess or
  // withArm before calling this. What the starter asks of the window ends up in the window member.
  StarterResult Start(ToolStarter tool, int zoom = 1) {
    StarterControls c;
    c.zoom = zoom;
    c.elementPanelVisible = elementPanel;
    c.withBaseTraceAccess = baseAccess;
    c.withArm = withArm;
    return StartTool(tool, c, window);
  }

  FakeWindow window;
  plat::ScriptedMessageService msgs;
  bool elementPanel = false, baseAccess = false, withArm = false;
};

// One start on a figure of top entries. topAfter differs from top only where an odd count gets
// completed to a pair.
struct LimitCase {
  ToolStarter tool;
  int top;
  bool starts;
  int topAfter;
  int lengthsShownAfter;  // AllLengthsShown, 1 before the start
  const char* what;
};

TEST_F(StartersTest, FigureLimitsRefuseBeforeChangingAnything) {
  // A line takes two entries and the figure holds 120. Drawing tools therefore start at 118, and
  // at 117 after completion to 118, but refuse at 119 and leave the count there. The select and
  // point tools in the table stop earlier: 94 starts, 95 does not. The drawing tools switch
  // AllLengthsShown off even when they refuse; the others leave it at 1.
  const LimitCase cases[] = {
      {ToolStarter::PointByPoint, 117, true, 118, 0, "odd count closed by one entry"},
      {ToolStarter::PointByPoint, 118, true, 118, 0, "one more line still fits"},
      {ToolStarter::PointByPoint, 119, false, 119, 0, "no room for a line, the overlays off all the same"},
      {ToolStarter::ContinuousLines, 119, false, 119, 0, ""},
      {ToolStarter::ContinuousLines, 120, false, 120, 0, ""},
      {ToolStarter::LineLengthAngle, 119, false, 119, 0, "refused before its full save"},
      {ToolStarter::LineLengthAngle, 117, true, 118, 0, ""},
      {ToolStarter::SelectLines, 94, true, 94, 1, ""},
      {ToolStarter::SelectLines, 95, false, 95, 1, "the select tool leaves the overlays"},
      {ToolStarter::PointAtDistance, 95, false, 95, 1, ""},
      {ToolStarter::PointOnAxis, 96, false, 96, 1, ""},
      {ToolStarter::MovePoint, 120, true, 120, 1, "no limit"},
      {ToolStarter::CurveOnLine, 120, true, 120, 1, "no limit"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.tool) << " at " << c.top << " " << c.what);
    // The figure, undo copy and modes are globals shared by all rows, so each row clears them
    // before Fill. Otherwise the undo copy made by an earlier successful row would still be there
    // when a refusal is checked.
    ClearFigure();
    canvastest::ResetTestState();
    msgs.clear();
    window = FakeWindow();
    Fill(c.top);
    // 3 matches none of the figure sizes in the table, so a refused start that touched the undo
    // count would be noticed.
    UndoTop = 3;
    ToolMode = ToolNone;
    AllLengthsShown = 1;
    const StarterResult r = Start(c.tool);
    EXPECT_EQ(r.started, c.starts);
    EXPECT_EQ(FigureTop, c.topAfter);
    EXPECT_EQ(AllLengthsShown, c.lengthsShownAfter);
    if (c.starts) {
      EXPECT_TRUE(msgs.shown().empty());
      EXPECT_NE(ToolMode, ToolNone);
      continue;
    }
    // ASSERT rather than EXPECT, because the next lines index the first message and must not run
    // on an empty list.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].title, "Message de Talven");
    EXPECT_TRUE(msgs.shown()[0].text.startsWith(
        QString::fromUtf8("Le tracé en cours a atteints les 120 droites ou courbes maximum!\n")));
    EXPECT_EQ(ToolMode, ToolNone);
    EXPECT_EQ(UndoTop, 3);
    // Fill put 100 into FigureX[0], so a value still at 0 proves that nothing was copied.
    EXPECT_EQ(UndoFigureX[0], 0.0f) << "no undo copy";
    EXPECT_EQ(window.fullSaves + window.starts + window.infoCount, 0);
  }
}

TEST_F(StartersTest, PointByPointStartsWithUndoCopyAndPairCompletion) {
  // The odd count makes the order visible: UndoTop must be 117 while the live figure ends at 118.
  Fill(117);
  // These marked entries show that the flag and auxiliary arrays go into the undo copy too, at the
  // same index.
  FigureLineFlag[5] = 0.0f;
  FigureCurveFlag[5] = 1.0f;
  FigureAux3[4] = 3.5f;
  ClickCount = 1;
  AllLengthsShown = LengthsShown = 1;
  const StarterResult r = Start(ToolStarter::PointByPoint);
  ASSERT_TRUE(r.started);
  EXPECT_EQ(FigureTop, 118);
  EXPECT_EQ(UndoTop, 117) << "the undo copy's count is the figure it copied, before the completion";
  EXPECT_EQ(ClickCount, 0);
  EXPECT_EQ(AllLengthsShown + LengthsShown, 0);
  // The comparison spans the whole array, beyond UndoTop, so the slot taken by the completion must
  // match as well.
  EXPECT_EQ(0, std::memcmp(UndoFigureX, FigureX, sizeof UndoFigureX));
  EXPECT_EQ(0, std::memcmp(UndoFigureControlX, FigureCurveControlX, sizeof UndoFigureControlX));
  EXPECT_EQ(UndoFigureLineFlag[5], 0.0f);
  EXPECT_EQ(UndoFigureCurveFlag[5], 1.0f);
  EXPECT_EQ(UndoFigureAux3[4], 3.5f);
  EXPECT_EQ(ToolMode, ToolPointByPoint);
  EXPECT_EQ(r.cursor, CursorCurseur1);
  EXPECT_EQ(SavedCursor, CursorCurseur1);
  EXPECT_EQ(window.starts, 1);
  EXPECT_TRUE(window.blackPen);
  EXPECT_EQ(ToolStartedFlag, 1);
  EXPECT_EQ(plat::getField(PendingMeasureName), QString::fromUtf8("Non identifié!"));
  EXPECT_EQ(window.info, QString::fromUtf8("Poursuite du tracé en cours."));
  EXPECT_EQ(window.infoColour, plat::clMaroon);
}

TEST_F(StartersTest, OtherLanguagesStillRefuseWithAText) {
  LanguageIndex = 3;
  // 119 is the smallest count at which point by point refuses.
  Fill(119);
  EXPECT_FALSE(Start(ToolStarter::PointByPoint).started);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "Message from Talven");
}

TEST_F(StartersTest, ElementPanelHintAndMouldedGuard) {
  // The open panel brings up the hint, and MouldedMode picks its wording and decides whether the
  // return question is asked. elementPanel belongs to the fixture, so it stays true when the
  // window is renewed below.
  elementPanel = true;
  MouldedMode = 1;
  Start(ToolStarter::ContinuousLines);
  EXPECT_EQ(window.mouldQuestions, 1);
  EXPECT_TRUE(window.info.startsWith(QString::fromUtf8("Toutes modifications faites sur le tracé en mode (moulé)")));
  EXPECT_EQ(window.infoColour, plat::clFuchsia);

  window = FakeWindow();
  MouldedMode = 0;
  Start(ToolStarter::ContinuousLines);
  EXPECT_TRUE(window.info.startsWith(QString::fromUtf8("Toutes modifications faites sur le tracé doit")));
  EXPECT_EQ(window.mouldQuestions, 0);

  window = FakeWindow();
  MouldedMode = 1;
  // ToggleLine still asks the question in moulded mode but gives no hint, even with the panel
  // open.
  Start(ToolStarter::ToggleLine);
  EXPECT_EQ(window.mouldQuestions, 1) << "guard without hint";
  EXPECT_EQ(window.infoCount, 0);
}

TEST_F(StartersTest, SelectAndMoveToolsCapTheZoom) {
  for (ToolStarter tool : {ToolStarter::SelectLines, ToolStarter::MoveLines}) {
    window = FakeWindow();
    UndoTop = 9;
    // Zoom 5 is brought down to 2 with a hint. Zoom 2 is already within the limit, so no zoom
    // change may be asked for.
    Start(tool, 5);
    EXPECT_EQ(window.zooms, std::vector<int>{2});
    EXPECT_EQ(window.info, "Mode zoom = 2 maximum pour les déplacements de droites!");
    window = FakeWindow();
    Start(tool, 2);
    EXPECT_TRUE(window.zooms.empty());
  }
  window = FakeWindow();
  // With four entries in the figure, an undo copy that set its count would turn this 9 into 4.
  UndoTop = 9;
  Fill(4);
  // A leftover from an earlier selection, which the start has to wipe.
  LineSelection.X[3] = 50;
  Start(ToolStarter::SelectLines, 1);
  EXPECT_EQ(UndoTop, 9) << "the select starter leaves UndoTop";
  EXPECT_EQ(LineSelection.X[3], 0.0f);
  EXPECT_EQ(window.blinkTimers, 1);
  EXPECT_EQ(window.cursor, CursorArrow);
}

TEST_F(StartersTest, RepositionGoesToZoomOne) {
  Start(ToolStarter::RepositionDrawing, 4);
  EXPECT_EQ(window.zooms, std::vector<int>{1});
  EXPECT_EQ(ToolMode, ToolRepositionDrawing);
  window = FakeWindow();
  // Unlike the capped tools, this one asks for its zoom even when the view is already there.
  Start(ToolStarter::RepositionDrawing, 1);
  EXPECT_EQ(window.zooms, std::vector<int>{1}) << "the zoom change runs at zoom 1 too";
}

TEST_F(StartersTest, ShowPointsToggles) {
  Fill(4);
  Start(ToolStarter::ShowPoints);
  EXPECT_EQ(ToolMode, ToolShowPoints);
  EXPECT_EQ(window.cursor, CursorSizeNESW);
  EXPECT_EQ(window.lengthShows, 1);
  EXPECT_EQ(window.infoColour, plat::clFuchsia);
  // A second start of the same tool while its mode is active ends it. The window is not renewed in
  // between, so the single redraw is the total for both starts.
  Start(ToolStarter::ShowPoints);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(window.cursor, CursorHandPoint);
  EXPECT_EQ(window.redraws, 1);
  EXPECT_EQ(window.info, QString::fromUtf8("Les fonctions de tracé sont à nouveau accessibles."));
}

TEST_F(StartersTest, ProtectionHintsOnABaseTrace) {
  const struct {
    ToolStarter tool;
    const char* start;
    plat::TColor colour;
  } cases[] = {
      {ToolStarter::MovePoint, "Les mesures de base d'un tracé avec buste", plat::clRed},
      {ToolStarter::MoveLinkPoint, "Les mesures de base d'un tracé avec buste", plat::clRed},
      {ToolStarter::ToggleLine, "Supprimer une droite ou une courbe d'un tracé de base", plat::clRed},
      {ToolStarter::CutLine, "Pour supprimer une droite ou une courbe rapproché", plat::clHighlight},
  };
  for (const auto& c : cases) {
    window = FakeWindow();
    // The previous case left the front view on, so it must be cleared before checking that no hint
    // appears without one.
    BustFrontView = 0;
    Start(c.tool);
    EXPECT_EQ(window.infoCount, 0);
    BustFrontView = 1;
    Start(c.tool);
    EXPECT_TRUE(window.info.startsWith(QString::fromUtf8(c.start)));
    EXPECT_EQ(window.infoColour, c.colour);
  }
  // Both tools write LinkPointEditMode, so starting MovePoint has to undo what MoveLinkPoint set.
  Start(ToolStarter::MoveLinkPoint);
  EXPECT_EQ(LinkPointEditMode, 1);
  Start(ToolStarter::MovePoint);
  EXPECT_EQ(LinkPointEditMode, 0);
}

TEST_F(StartersTest, ABaseTraceNotYetValidatedGetsItsMissingViewsOnce) {
  // The sweep needs a bust view, base-trace access and a trace not yet validated. The steps below
  // add the conditions one at a time, so each empty list points to the one still lacking.
  SweepRecorder blocks;
  Start(ToolStarter::PointByPoint);
  EXPECT_TRUE(blocks.sweeps.empty()) << "no bust view";
  BustBackView = 1;
  Start(ToolStarter::PointByPoint);
  EXPECT_TRUE(blocks.sweeps.empty()) << "no base-trace access";
  baseAccess = true;
  Start(ToolStarter::PointByPoint);
  // The recorded false is the withArm flag of the controls, handed through unchanged.
  EXPECT_EQ(blocks.sweeps, (std::vector<bool>{false})) << "no arm";
  Start(ToolStarter::PointByPoint);
  EXPECT_EQ(blocks.sweeps.size(), 1u) << "validated: no second sweep";
}

TEST_F(StartersTest, DistanceAndAngleCopiesTheFigureShiftedByOne) {
  Fill(10);
  FigureLineAngle[3] = 45.0f;
  FigureLineLength[3] = 2.5f;
  // A marker in the last source entry. Because of the shift, slot 119 takes entry 118, so 999 must
  // not turn up there.
  FigureX[119] = 999.0f;
  LineCount = 5;
  Start(ToolStarter::LineLengthAngle);
  EXPECT_EQ(SecondFigure.X[1], FigureX[0]);
  EXPECT_EQ(SecondFigure.Y[5], FigureY[4]);
  // Angles and lengths move by two slots, not one: entry 3 is expected in slot 5, the slot that
  // takes its X and Y from entry 4.
  EXPECT_EQ(SecondFigure.LineAngle[5], 45.0f);
  EXPECT_EQ(SecondFigure.LineLength[5], 2.5f);
  EXPECT_EQ(SecondFigure.X[119], FigureX[118]);
  EXPECT_EQ(SecondFigureCount, 10);
  EXPECT_EQ(AngleToolTop, 10);
  EXPECT_EQ(AngleToolLineCount, 5);
  EXPECT_EQ(window.fullSaves, 1);
  EXPECT_TRUE(window.info.startsWith(QString::fromUtf8("Aucun fichier de mesure sélectionné !")));
  // The hint depends on the measure file alone here, so once one is loaded the same start stays
  // silent.
  MeasureFileLoaded = 1;
  window = FakeWindow();
  Start(ToolStarter::LineLengthAngle);
  EXPECT_EQ(window.infoCount, 0);
}

TEST_F(StartersTest, StraighteningAndLineDirection) {
  // Each line starts at (100, 100). An end 20 lower or 15 to the side is pulled level with the
  // start, but offsets of 25 and 30 are left alone. When both offsets are 20, only Y is snapped
  // and X stays 120, so the horizontal case takes precedence.
  const struct {
    float x1, y1, ex, ey;
  } cases[] = {{300, 120, 300, 100}, {115, 300, 100, 300}, {125, 130, 125, 130}, {120, 120, 120, 100}};
  for (const auto& c : cases) {
    ClearFigure();
    SetLine(0, 100, 100, c.x1, c.y1);
    FigureTop = 2;
    StraightenNearAxisLines();
    EXPECT_EQ(FigureX[1], c.ex);
    EXPECT_EQ(FigureY[1], c.ey);
    // Only the end point may move; the start is the reference.
    EXPECT_EQ(FigureX[0], 100.0f);
  }
  // Coinciding points still give a DeltaX of 1, since the difference counts both end pixels. That
  // gives a direction of 45 degrees instead of an undefined one, while the returned length is 0.
  FirstPointX = FirstPointY = SecondPointX = SecondPointY = 10;
  EXPECT_EQ(ComputeLineAngleAndLength(1), 0);
  EXPECT_NEAR(LineDirectionWork.DirectionDeg, 45.0, 1e-6);
  EXPECT_EQ(LineDirectionWork.DeltaX, 1.0);
  // The same extra pixel is why 389 is added to reach 390.
  SecondPointX = 10 + 389;  // 390 px at zoom 1 (x 10): 50 cm
  SecondPointY = 9;
  EXPECT_EQ(ComputeLineAngleAndLength(1), 50);
  // The points are now 399 apart, yet the result is 0: a first point with X at 0 gives no length.
  // A return of 0 therefore does not prove that the points coincide.
  FirstPointX = 0;
  EXPECT_EQ(ComputeLineAngleAndLength(1), 0);
  // The toggle flips the current value, so the expected 1 and then 0 rely on the markers being off
  // when the test begins.
  TogglePointMarkers();
  EXPECT_EQ(PointMarkersShown, 1);
  TogglePointMarkers();
  EXPECT_EQ(PointMarkersShown, 0);
}

}  // namespace

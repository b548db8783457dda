// Shared fixture of the canvas mouse tests: a host over plain canvases that
// records what the handlers show, and the process-wide state put back to its
// start values around every test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <functional>
#include <vector>

#include "blocks/blocks_service.h"
#include "bust/bust_state.h"
#include "canvas_fixture.h"
#include "canvas/canvas_host.h"
#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_down.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_state.h"
#include "canvas/mouse_up.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "testsupport/fake_windows.h"
#include "texts/texts_state.h"

namespace mousetest {

// Lets the mouse handlers run without a window. FakeHost plays both the canvas host and the blocks
// service: its getters answer from public fields that a test sets beforehand, and its setters
// store what a handler shows in other fields for the test to read. MouseTest owns the host,
// registers it as the blocks service and resets the shared state on both sides of each test. Its
// helpers call the press, move, release and double-click handlers in the order in which a window
// would deliver them.
class FakeStarterWindow : public testsupport::FakeStarterWindow {
 public:
  void setInfo(const QString& text, plat::TColor colour) override {
    info = text;
    infoColour = colour;
  }
  QString info;
  plat::TColor infoColour = plat::clNone;
};

// The stored outputs hold the last value shown, not a history; only the dialog, undo and store
// calls are counted.
class FakeHost : public testsupport::FakeCanvasHost, public talven::BlocksService {
 public:
  // A test whose lines end outside 800 by 600 has to enlarge the canvas itself.
  FakeHost() { canvas.setSize(800, 600); }
  plat::Canvas& image1() override { return canvas; }
  // A start image exists once a test gives it a width; until then the handlers get null.
  plat::Canvas* toolStartImage() override { return startImage.width() > 0 ? &startImage : nullptr; }
  int zoom() const override { return zoomValue; }
  plat::TColor baseColour() const override { return plat::clBlue; }
  plat::TColor elementColour() const override { return plat::clGreen; }
  bool straightenChecked() const override { return straighten; }
  bool verticalMeasureChecked() const override { return vertical; }
  bool horizontalMeasureChecked() const override { return horizontal; }
  int shownElement() const override { return element; }
  talven::StarterWindow& starterWindow() override { return starter; }

  void setInfo(const QString& text, plat::TColor colour) override {
    info = text;
    infoColour = colour;
  }
  // A null text leaves the earlier one in place, so readoutLength and readoutAngle can come from
  // different calls.
  void showReadout(int left, int top, const QString* length, const QString* angle) override {
    readoutShown = true;
    readoutLeft = left;
    readoutTop = top;
    if (length) readoutLength = *length;
    if (angle) readoutAngle = *angle;
  }
  void showGuideReadout(int, int, const QString& caption, const QString& position, const QString&,
                        const QString& delta) override {
    guideCaption = caption;
    guidePosition = position;
    guideDelta = delta;
  }
  void setMeasureText(const QString& text) override { measureText = text; }
  void movePrologue(bool keep) override { readoutKept = keep; }
  void setLastStepLabel(const QString& text) override { lastStepLabel = text; }
  void setShownStepLabel(const QString& text) override { shownStepLabel = text; }
  void setStepButtons(bool back, bool forward) override {
    backEnabled = back;
    forwardEnabled = forward;
  }
  void setCursor(int c) override { cursor = c; }
  void runLineDialog() override {
    // Counted before the hook runs, so a run is recorded even when no hook is set.
    ++lineDialogRuns;
    // Calling an empty std::function throws, hence the check for tests that set no dialog.
    if (lineDialog) lineDialog();
  }
  bool movePointDialog(int x, int y) override { return placePoint(x, y); }
  bool axisPointDialog(int x, int y) override { return placePoint(x, y); }
  // Only counts: the figure is not put back, so a test can check separately what the handler
  // itself left behind.
  void undoLastChange() override { ++undoCalls; }
  // The base blocks' services the mouse handlers call.
  void StoreFigureInActiveView() override { ++storeCalls; }
  void BuildFrontBaseBlock() override {}
  void ReturnToTraceBeforeMoulding() override {}
  void RegenerateBaseViews() override {}

  // The point dialogs place the press in model units at FigureTop.
  bool placePoint(int x, int y) {
    using namespace talven;
    // A refusal comes before any write, as with a cancelled dialog, so the entry at FigureTop
    // stays as it was.
    if (!pointDialogAccepts) return false;
    // Uses the same zoom that the handlers read. FigureTop is not raised here, and it must be
    // below the figure's size.
    FigureX[FigureTop] = static_cast<float>(ScreenToModel(x, zoomValue));
    FigureY[FigureTop] = static_cast<float>(ScreenToModel(y, zoomValue));
    return true;
  }

  plat::Canvas canvas;
  plat::Canvas startImage;
  // 10 makes pixels and model units equal, so most tests can compare them directly.
  int zoomValue = 10;
  bool straighten = false, vertical = false, horizontal = false;
  bool pointDialogAccepts = true;
  int element = 0;
  FakeStarterWindow starter;
  // Runs in place of the line dialog. A test uses it to set DialogLength and LineAngle, or
  // DialogCancelled.
  std::function<void()> lineDialog;
  QString info, readoutLength, readoutAngle, guideCaption, guidePosition, guideDelta, measureText;
  QString lastStepLabel, shownStepLabel;
  plat::TColor infoColour = plat::clNone;
  // The two step buttons start enabled, so that a handler switching them off can be noticed.
  bool readoutShown = false, readoutKept = false, backEnabled = true, forwardEnabled = true;
  int readoutLeft = 0, readoutTop = 0, cursor = 0, lineDialogRuns = 0, undoCalls = 0, storeCalls = 0;
};

// The canvas tests' reset, which covers the state of the mouse handlers.
inline void ResetMouseState() { canvastest::ResetTestState(); }

using canvastest::SetLine;

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMouseState();
    // The service is a plain pointer to this fixture's member, so it is valid only while the
    // fixture lives.
    talven::setBlocksService(&host);
  }
  void TearDown() override {
    // Unregistered before the host is destroyed; a pointer left behind would dangle in the next
    // test.
    talven::setBlocksService(nullptr);
    ResetMouseState();
  }

  // Calls the handler directly with canvas pixels. No release follows, so a test can look at the
  // state while the button is down.
  void Press(int x, int y) { talven::Image1MouseDown(host, Qt::LeftButton, x, y); }
  void Release(int x, int y) { talven::Image1MouseUp(host, Qt::LeftButton, x, y); }
  void Move(int x, int y) { talven::Image1MouseMove(host, x, y); }
  // A click as the window delivers it: press then release.
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // A double click as the window delivers it: a click, then the double-click
  // handler followed by the press handler, then the release.
  void DoubleClick(int x, int y) {
    Click(x, y);
    talven::Image1DblClick(host);
    // This extra press reaches the tool after the double-click handler, so a tool that has not
    // ended by then would take it as one more point.
    Press(x, y);
    Release(x, y);
  }
  void Start(talven::ToolStarter tool) {
    talven::StarterControls c;
    // The starter gets the host's zoom as it is now, so zoomValue has to be set before Start.
    c.zoom = host.zoomValue;
    // A failed ASSERT leaves only this helper. The test goes on with its clicks, and later
    // failures may follow from this one.
    ASSERT_TRUE(talven::StartTool(tool, c, host.starter).started);
  }
  // One point-by-point line from a to b (pixels).
  void PointByPointLine(int ax, int ay, int bx, int by) {
    // Started anew for each line, because this tool ends after its second point.
    Start(talven::ToolStarter::PointByPoint);
    Click(ax, ay);
    Click(bx, by);
  }

  FakeHost host;
  // Collects the messages the handlers show and gives the answers a test has queued, so no real
  // message box opens.
  plat::ScriptedMessageService messages;
};

}  // namespace mousetest

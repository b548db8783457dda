// The one fake base of each window interface: every member does what a
// window without that control would (nothing, or the plain value), so a test
// overrides only what it looks at. The window itself implements every
// member; the interfaces have no defaults.
#pragma once

#include "canvas/canvas_host.h"
#include "canvas/tool_starters.h"

namespace testsupport {

// Lets StartTool run with no real window behind it. A test that wants to know whether a message,
// zoom or redraw was asked for overrides that member and records the call.
class FakeStarterWindow : public talven::StarterWindow {
 public:
  // The casts to void mark the parameters as deliberately unused, so they can keep their names
  // without a compiler warning.
  void setInfo(const QString& text, plat::TColor colour) override { (void)text; (void)colour; }
  void confirmReturnToUnmouldedFigure() override {}
  void setZoom(int zoom) override { (void)zoom; }
  void fullTraceSave() override {}
  void startBlinkTimer() override {}
  void redrawFigure() override {}
  void showLineLengths() override {}
  void setDrawingPen(bool black) override { (void)black; }
  void toolStarted(int cursor) override { (void)cursor; }
};

// Stands in for the canvas side of the window. Its answers are constants and its actions are
// empty, so state a test sets up changes only through the code it calls or through members it
// overrides.
class FakeCanvasHost : public talven::CanvasHost {
 public:
  // Both images are null, so a test of code that draws on them has to override these with a real
  // canvas.
  plat::Canvas* image3() override { return nullptr; }
  plat::Canvas* toolStartImage() override { return nullptr; }
  // Base and element colours are the same black, so a test that must tell the two apart by colour
  // overrides at least one.
  plat::TColor baseColour() const override { return plat::clBlack; }
  plat::TColor elementColour() const override { return plat::clBlack; }
  int lineCatchIndex() const override { return 0; }
  // An area of 800 by 600, with the panel as wide as the scroll box.
  int scrollBoxWidth() const override { return 800; }
  int scrollBoxHeight() const override { return 600; }
  int panel4Width() const override { return 800; }
  // All three boxes answer unchecked, so a test of one of these modes has to switch it on by
  // overriding its member.
  bool straightenChecked() const override { return false; }        // sCheckBox9
  bool verticalMeasureChecked() const override { return false; }   // sRadioButton8
  bool horizontalMeasureChecked() const override { return false; } // sRadioButton9
  talven::PlanRef lineNamesPlan() const override { return talven::PlanRef{}; }  // sComboBox15, sComboBox14
  int shownElement() const override { return 0; }                   // sUpDown13
  bool panel55Visible() const override { return false; }            // sPanel55
  // Takes the zoom from this host's own zoom(), so the two agree; the other fields keep the
  // defaults of StarterControls.
  talven::StarterControls starterControls() const override { talven::StarterControls c; c.zoom = zoom(); return c; }
  void setInfo(const QString& text, plat::TColor colour) override { (void)text; (void)colour; }
  void setCursor(int cursor) override { (void)cursor; }
  void pressPrologue() override {}
  void movePrologue(bool keepReadout) override { (void)keepReadout; }
  // The texts come as pointers and are not read here, so an override has to decide for itself what
  // a null one means.
  void showReadout(int left, int top, const QString* length, const QString* angle) override {
    (void)left; (void)top; (void)length; (void)angle;
  }
  void hideReadout() override {}
  void showGuideReadout(int left, int top, const QString& caption, const QString& position,
                        const QString& deltaCaption, const QString& delta) override {
    (void)left; (void)top; (void)caption; (void)position; (void)deltaCaption; (void)delta;
  }
  void hideGuideReadout() override {}
  void setMeasureText(const QString& text) override { (void)text; }
  void setLastStepLabel(const QString& text) override { (void)text; }
  void setShownStepLabel(const QString& text) override { (void)text; }
  void setStepButtons(bool backEnabled, bool forwardEnabled) override { (void)backEnabled; (void)forwardEnabled; }
  void enableSelectionButtons() override {}
  void enableModelMeasuresButton() override {}
  void movePointer(int x, int y) override { (void)x; (void)y; }
  void updateRulerHover() override {}
  void runLineDialog() override {}
  // Both point dialogs answer false at once and leave the figure alone, so a test of the true
  // answer overrides them.
  bool movePointDialog(int x, int y) override { (void)x; (void)y; return false; }
  bool axisPointDialog(int x, int y) override { (void)x; (void)y; return false; }
  // Leaves the figure as it is: an undo asked for through the host does not happen unless the test
  // overrides this.
  void undoLastChange() override {}
  void drawLiveLengthLabel() override {}
  void highlightPointUnderMouse(int x, int y) override { (void)x; (void)y; }
  void refreshAllLengths() override {}   // sSpeedButton4601Click
  void refreshLengths() override {}      // sSpeedButton74Click
  void refreshDimensions() override {}   // sSpeedButton83_hauteurClick
  // Hands back value-initialised controls.
  talven::BaseSurfaceControls baseSurfaceControls() const override { return {}; }  // never due
  void fillBaseSurfaces() override {}
  void refreshBrowsedDisplays() override {}
};

}  // namespace testsupport

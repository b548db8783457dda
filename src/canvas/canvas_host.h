// What the canvas mouse logic needs from the main window. TForm1 implements
// it over Image1 and its controls; the tests implement it over plain
// canvases. The four mouse handlers of Image1 and Image2 are then one-line
// calls: Image1MouseDown(host, button, x, y), Image1MouseMove(host, x, y),
// Image1MouseUp(host, button, x, y) and Image1DblClick(host).
//
// Every call that reaches a control of the window goes through here. The
// members have no defaults: the window implements each one (a member whose
// control does not exist yet says so), and tests start from the one fake
// base in tests/testsupport/fake_windows.h.
#pragma once

#include <QString>
#include <optional>

#include "canvas/figure_render.h"
#include "canvas/tool_starters.h"
#include "plans/plan_selection_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

// The controls the move handler reads before it fills the base surfaces.
struct BaseSurfaceControls {
  int garmentIndex = -1;             // sComboBox13_selection_type
  bool garmentListEnabled = false;   // the same combo
  bool panel41Shown = false;         // base-pattern measures panel
  bool bustCopyEnabled = false;      // one of the three bust-copy buttons
  bool panel40Shown = false;         // base-pattern panel
};

// Cursors of Image1 used by the mouse logic besides the starters' ones.
enum CanvasCursor : int {
  CanvasCursorNo = -18,
  CanvasCursorHSplit = -14,
  CanvasCursorVSplit = -15,
};

class CanvasHost {
 public:
  virtual ~CanvasHost() = default;

  // ---- Surfaces -------------------------------------------------------------
  // Image1's canvas (the drawing surface).
  virtual plat::Canvas& image1() = 0;
  // Image3's canvas (second drawing image); null when there is none.
  virtual plat::Canvas* image3() = 0;
  // ToolStartImage: Image1's picture when the tool started; null when none.
  virtual plat::Canvas* toolStartImage() = 0;
  // Position of sTrackBar1, 1..10.
  virtual int zoom() const = 0;
  // Selections of sColorBox_couleur_base and sColorBox_couleur_element.
  virtual plat::TColor baseColour() const = 0;
  virtual plat::TColor elementColour() const = 0;
  // Item index of sListBox2 (line-catch margin).
  virtual int lineCatchIndex() const = 0;
  // Client size of ScrollBox5 and width of sPanel4.
  virtual int scrollBoxWidth() const = 0;
  virtual int scrollBoxHeight() const = 0;
  virtual int panel4Width() const = 0;

  // ---- Controls the handlers read ---------------------------------------------
  virtual bool straightenChecked() const = 0; // sCheckBox9
  virtual bool verticalMeasureChecked() const = 0; // sRadioButton8
  virtual bool horizontalMeasureChecked() const = 0; // sRadioButton9
  // The plan of the view and plan lists (sComboBox15, sComboBox14) whose
  // line names the drawing's lines carry: the selected plan, else plan 0 of
  // the selected view, else plan 0 of view 0 (LineNamesPlan).
  virtual PlanRef lineNamesPlan() const = 0;
  virtual int shownElement() const = 0; // sUpDown13
  virtual bool panel55Visible() const = 0; // sPanel55
  virtual StarterControls starterControls() const = 0;
  // The window side of the tool starters (the continuous-lines restart).
  virtual StarterWindow& starterWindow() = 0;

  // ---- Controls the handlers write ----------------------------------------------
  // message_info: text and font colour.
  virtual void setInfo(const QString& text, plat::TColor colour) = 0;
  // Cursor of Image1 (StarterCursor or CanvasCursor values).
  virtual void setCursor(int cursor) = 0;
  // Press prologue: focus on ScrollBox5, hide sPanel60, disable
  // sSpeedButton83_correction_point and sSpeedButton91, enable the full-save
  // buttons sSpeedButton32 and sSpeedButton87.
  virtual void pressPrologue() = 0;
  // Move prologue: hide sPanel59, sPanel61, sPanel60 and sPanel19; sPanel7
  // too unless `keepReadout`.
  virtual void movePrologue(bool keepReadout) = 0;
  // The point readout panel sPanel7 with its labels; null texts keep a label.
  virtual void showReadout(int left, int top, const QString* length, const QString* angle) = 0;
  virtual void hideReadout() = 0;
  // The guide readout panel sPanel26 with sLabel100, sLabel101, sLabel102, sLabel105.
  virtual void showGuideReadout(int left, int top, const QString& caption, const QString& position,
                                const QString& deltaCaption, const QString& delta) = 0;
  virtual void hideGuideReadout() = 0;
  // sEdit5, the measured distance of the measuring tool.
  virtual void setMeasureText(const QString& text) = 0;
  // sLabel135 (last recorded step) and sLabel133 (shown step, highlight colour).
  virtual void setLastStepLabel(const QString& text) = 0;
  virtual void setShownStepLabel(const QString& text) = 0;
  // sSpeedButton109_desimplemente and sSpeedButton108_implement.
  virtual void setStepButtons(bool backEnabled, bool forwardEnabled) = 0;
  // sSpeedButton111 and sSpeedButton112 (move and delete the selection).
  virtual void enableSelectionButtons() = 0;
  // sSpeedButton7800 (model measures), after a stroke on a model trace.
  virtual void enableModelMeasuresButton() = 0;
  // Moves the mouse pointer onto (x, y) of Image1.
  virtual void movePointer(int x, int y) = 0;

  // ---- Operations of other parts of the window ------------------------------------
  // UpdateRulerHover: the guide under the mouse while a guide is placed.
  virtual void updateRulerHover() = 0;
  // The line dialog TForm2, created, shown modally and destroyed; it leaves
  // its results in the line-dialog exchange variables.
  virtual void runLineDialog() = 0;
  // MovePointDialog / AxisPointDialog: place the new entry at FigureTop;
  // false when the dialog was cancelled and placed nothing.
  virtual bool movePointDialog(int x, int y) = 0;
  virtual bool axisPointDialog(int x, int y) = 0;
  // sSpeedButton26Click: removal of the last change, with its redraw.
  virtual void undoLastChange() = 0;
  // DrawLiveLengthLabel and HighlightPointUnderMouse.
  virtual void drawLiveLengthLabel() = 0;
  virtual void highlightPointUnderMouse(int x, int y) = 0;
  // The overlays a move cancels: each is switched off through its toggle.
  virtual void refreshAllLengths() = 0; // sSpeedButton4601Click
  virtual void refreshLengths() = 0; // sSpeedButton74Click
  virtual void refreshDimensions() = 0; // sSpeedButton83_hauteurClick
  // What the move handler's fill of the base surfaces reads of the window,
  // and the fill itself (FillFigureSurfaces).
  virtual BaseSurfaceControls baseSurfaceControls() const = 0;
  virtual void fillBaseSurfaces() = 0;
  // sUpDown8Click / sUpDown5Click refreshes of the browsed line and element.
  virtual void refreshBrowsedDisplays() = 0;
};

// The host's zoom; 1 when it reports none.
inline int ZoomOf(const CanvasHost& host) { return host.zoom() > 0 ? host.zoom() : 1; }

// The renderers' view of the host's surfaces.
inline FigureSurfaces SurfacesOf(CanvasHost& host) {
  FigureSurfaces s;
  s.image1 = &host.image1();
  s.image3 = host.image3();
  s.zoom = ZoomOf(host);
  s.baseColour = host.baseColour();
  s.elementColour = host.elementColour();
  s.lineCatchIndex = host.lineCatchIndex();
  return s;
}

}  // namespace talven

// What the canvas mouse logic needs from the main window. TForm1 implements
// it over Image1 and its controls; the tests implement it over plain
// canvases. The four mouse handlers of Image1 and Image2 are then one-line
// calls: Image1MouseDown(host, button, x, y), Image1MouseMove(host, x, y),
// Image1MouseUp(host, button, x, y) and Image1DblClick(host).
//
// Every call that reaches a control of the window goes through here; the
// defaults do nothing, so a host implements only what it shows.
#pragma once

#include <QString>

#include "canvas/figure_render.h"
#include "canvas/tool_starters.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace talven {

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
  virtual plat::Canvas* image3() { return nullptr; }
  // ToolStartImage: Image1's picture when the tool started; null when none.
  virtual plat::Canvas* toolStartImage() { return nullptr; }
  // Position of sTrackBar1, 1..10.
  virtual int zoom() const = 0;
  // Selections of sColorBox_couleur_base and sColorBox_couleur_element.
  virtual plat::TColor baseColour() const { return plat::clBlack; }
  virtual plat::TColor elementColour() const { return plat::clBlack; }
  // Item index of sListBox2 (line-catch margin).
  virtual int lineCatchIndex() const { return 0; }
  // Client size of ScrollBox5 and width of sPanel4.
  virtual int scrollBoxWidth() const { return 800; }
  virtual int scrollBoxHeight() const { return 600; }
  virtual int panel4Width() const { return 800; }

  // ---- Controls the handlers read ---------------------------------------------
  virtual bool straightenChecked() const { return false; }        // sCheckBox9
  virtual bool verticalMeasureChecked() const { return false; }   // sRadioButton8
  virtual bool horizontalMeasureChecked() const { return false; } // sRadioButton9
  virtual int viewItemIndex() const { return 0; }                  // sComboBox15
  virtual int planItemIndex() const { return 0; }                  // sComboBox14
  virtual int shownElement() const { return 0; }                   // sUpDown13
  virtual bool panel55Visible() const { return false; }            // sPanel55
  virtual StarterControls starterControls() const { StarterControls c; c.zoom = zoom(); return c; }
  // The window side of the tool starters (the continuous-lines restart).
  virtual StarterWindow& starterWindow() = 0;

  // ---- Controls the handlers write ----------------------------------------------
  // message_info: text and font colour.
  virtual void setInfo(const QString& text, plat::TColor colour) { (void)text; (void)colour; }
  // Cursor of Image1 (StarterCursor or CanvasCursor values).
  virtual void setCursor(int cursor) { (void)cursor; }
  // Press prologue: focus on ScrollBox5, hide sPanel60, disable
  // sSpeedButton83_correction_point and sSpeedButton91, enable the full-save
  // buttons sSpeedButton32 and sSpeedButton87.
  virtual void pressPrologue() {}
  // Move prologue: hide sPanel59, sPanel61, sPanel60 and sPanel19; sPanel7
  // too unless `keepReadout`.
  virtual void movePrologue(bool keepReadout) { (void)keepReadout; }
  // The point readout panel sPanel7 with its labels; null texts keep a label.
  virtual void showReadout(int left, int top, const QString* length, const QString* angle) {
    (void)left; (void)top; (void)length; (void)angle;
  }
  virtual void hideReadout() {}
  // The guide readout panel sPanel26 with sLabel100, sLabel101, sLabel102, sLabel105.
  virtual void showGuideReadout(int left, int top, const QString& caption, const QString& position,
                                const QString& deltaCaption, const QString& delta) {
    (void)left; (void)top; (void)caption; (void)position; (void)deltaCaption; (void)delta;
  }
  virtual void hideGuideReadout() {}
  // sEdit5, the measured distance of the measuring tool.
  virtual void setMeasureText(const QString& text) { (void)text; }
  // sLabel135 (last recorded step) and sLabel133 (shown step, highlight colour).
  virtual void setLastStepLabel(const QString& text) { (void)text; }
  virtual void setShownStepLabel(const QString& text) { (void)text; }
  // sSpeedButton109_desimplemente and sSpeedButton108_implement.
  virtual void setStepButtons(bool backEnabled, bool forwardEnabled) { (void)backEnabled; (void)forwardEnabled; }
  // sSpeedButton111 and sSpeedButton112 (move and delete the selection).
  virtual void enableSelectionButtons() {}
  // sSpeedButton7800 (model measures), after a stroke on a model trace.
  virtual void enableModelMeasuresButton() {}
  // Moves the mouse pointer onto (x, y) of Image1.
  virtual void movePointer(int x, int y) { (void)x; (void)y; }

  // ---- Operations of other parts of the window ------------------------------------
  // UpdateRulerHover: the guide under the mouse while a guide is placed.
  virtual void updateRulerHover() {}
  // The base-view regeneration of the press prologue.
  virtual void regenerateBaseViews() {}
  // The line dialog TForm2, created, shown modally and destroyed; it leaves
  // its results in the line-dialog exchange variables.
  virtual void runLineDialog() {}
  // MovePointDialog / AxisPointDialog: place the new entry at FigureTop;
  // false when the dialog was cancelled and placed nothing.
  virtual bool movePointDialog(int x, int y) { (void)x; (void)y; return false; }
  virtual bool axisPointDialog(int x, int y) { (void)x; (void)y; return false; }
  // sSpeedButton26Click: removal of the last change, with its redraw.
  virtual void undoLastChange() {}
  // RecordMovedPointBustDistance for the moved entry.
  virtual void recordMovedPointBustDistance(int entry) { (void)entry; }
  // DrawLiveLengthLabel and HighlightPointUnderMouse.
  virtual void drawLiveLengthLabel() {}
  virtual void highlightPointUnderMouse(int x, int y) { (void)x; (void)y; }
  // The overlays a move cancels: each is switched off through its toggle.
  virtual void refreshAllLengths() {}   // sSpeedButton4601Click
  virtual void refreshLengths() {}      // sSpeedButton74Click
  virtual void refreshDimensions() {}   // sSpeedButton83_hauteurClick
  // FillFigureSurfaces when the move handler's conditions hold; the window
  // knows the controls these conditions read.
  virtual void fillBaseSurfacesIfDue() {}
  // sUpDown8Click / sUpDown5Click refreshes of the browsed line and element.
  virtual void refreshBrowsedDisplays() {}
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

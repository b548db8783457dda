// The builders of the front, back and sleeve base blocks of the dressing
// bust, and the sweep that gives a base trace its missing views.
//
// Each builder leaves moulded mode when needed, guards retouched and
// moulded traces with questions, rebuilds the memo list of its view, stores
// the working figure into the view it leaves and loads the view it opens,
// draws the bust of that view, generates the block while the base trace is
// not validated, places the moulding anchors, redraws and sets the buttons.
// They are also the only way the program switches views, so every step runs
// when a builder is called only to show a view again.
//
// The builders work on the shared state and reach the window (its controls,
// the bust image, the zoom and the handlers of other panels) through
// BaseBuilderWindow.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "plans/plan_selection.h"

namespace talven {

// Handlers of the window and of other panels a builder runs.
enum class BuilderCall {
  LeaveMoulding,            // sSpeedButton93_retour_tracerClick
  TakeMemo,                 // sSpeedButton94_memoClick
  ApplyType,                // sComboBox13_selection_typeChange
  Apply,                    // sSpeedButton83_modif_face_derriereClick
  ApplyNeckMeasurement,     // ApplyNeckMeasurement
  FillBlockMeasureEdits,    // FillBlockMeasureEdits
  OpenMeasurePanel,         // sSpeedButton91Click
  CloseMeasurePanelOk,      // sSpeedButton89Click
  LoadTrousersFrontFigure,  // LoadTrousersFrontFigure
  LoadTrousersBackFigure,   // LoadTrousersBackFigure
  LoadFigureFromBustBase,   // LoadFigureFromBustBase
  GenerateBaseFigurePoints, // GenerateBaseFigurePoints
  ResetBustBaseArrays,      // ResetBustBaseArrays
  DrawBustFrontView,        // DrawBustFrontView
  DrawBustBackView,         // DrawBustBackView
  DrawBustProfileView,      // DrawBustProfileView
  BuildBustBaseOutline,     // BuildBustBaseOutline
  PrepareMoulding,          // sSpeedButton82_moulageClick
  Rebuild,                  // SpeedButton27_reconstruitClick
  FillFigureSurfaces,       // FillFigureSurfaces
  RedrawAtMouse,            // Image1MouseMove at MouseX, MouseY
  RedrawFigure,             // DrawFigurePoints, DrawFigureCurves, DrawFigureLines
  WhitenPlanImage,          // Image3 white over the canvas
  DrawMannequinOverlay,     // DrawMannequinOverlay
  ComputeBustProfilePoints, // ComputeBustProfilePoints
  JoinClosePoints,          // sSpeedButton51Click
  JoinBaseNearPoints,       // sSpeedButton4_correction3Click
  ZoomChanged,              // sTrackBar1Change
};

// What the builders need of the window. Names are design names; a name the
// window lacks reads as disabled, unchecked, hidden or empty and is skipped
// when written.
class BaseBuilderWindow {
 public:
  virtual ~BaseBuilderWindow() = default;
  virtual void setEnabled(const char* name, bool on) = 0;
  virtual bool isEnabled(const char* name) const = 0;
  virtual bool isChecked(const char* name) const = 0;
  virtual bool isShown(const char* name) const = 0;
  virtual void setShown(const char* name, bool shown) = 0;
  // Checks a radio button (its click handler runs).
  virtual void check(const char* name) = 0;
  // Text of an edit; writing runs its change handler.
  virtual QString text(const char* name) const = 0;
  virtual void setText(const char* name, const QString& text) = 0;
  // Caption and font colour of a label.
  virtual void setCaption(const char* name, const QString& text, plat::TColor colour) = 0;
  // message_info: text and font colour; `now` repaints it at once.
  virtual void setInfo(const QString& text, plat::TColor colour, bool now = false) = 0;
  // The garment type list: the selected item (-1 none), its text, the
  // selection from code (no change handler runs).
  virtual int garmentType() const = 0;
  virtual QString garmentTypeText() const = 0;
  virtual void selectGarmentType(int type) = 0;
  // Selects item `item` of a combo box from code.
  virtual void selectItem(const char* name, int item) = 0;
  // The twelve picture buttons of the garment types.
  virtual void setTypePicturesEnabled(bool on) = 0;
  virtual void setTypePictureEnabled(int type, bool on) = 0;
  // The picture box sScrollBox3 scrolled to `y`.
  virtual void scrollTypePictures(int y) = 0;
  // sListBox3 refilled with `items`, the last selected, Label233 and
  // sUpDown12 on it.
  virtual void setMemoList(const QStringList& items) = 0;
  // The zoom (sTrackBar1; setting it runs the zoom change) and the vertical
  // scroll position of the drawing (ScrollBox5).
  virtual int zoom() const = 0;
  virtual void setZoom(int zoom) = 0;
  virtual int scrollY() const = 0;
  virtual void setScrollY(int y) = 0;
  // The plan of the view and plan boxes whose line names the drawing's
  // lines carry: the selected plan, else plan 0 of the selected view, else
  // plan 0 of view 0 (LineNamesPlan).
  virtual PlanRef lineNamesPlan() const = 0;
  virtual void call(BuilderCall what) = 0;

  // ---- What the trousers block and the moulding use besides (the defaults
  // have nothing to draw on and change nothing) ----
  // The font colour of a label (repainted at once).
  virtual void setFontColour(const char* name, plat::TColor colour) { (void)name, (void)colour; }
  // A control moved to the horizontal position `left` of its panel.
  virtual void setLeft(const char* name, int left) { (void)name, (void)left; }
  // The drawing Image1 and the plan image Image3, the size of the bust image
  // Image2; Image1 made opaque; both images shown again after a drawing.
  virtual plat::Canvas* drawingCanvas() { return nullptr; }
  virtual plat::Canvas* planCanvas() { return nullptr; }
  virtual QSize bustImageSize() const { return {}; }
  virtual void setDrawingOpaque() {}
  virtual void drawingChanged() {}
  // The number of items of the retouch-memo list sListBox3.
  virtual int memoCount() const { return 0; }
};

// The three builders (sSpeedButton84_cre_bust_faceClick,
// sSpeedButton85_cre_vur_derriereClick, sSpeedButton85_cre_bras_profilClick).
// They, the type change and Apply call one another: each builder is one
// BlocksNestingScope (blocks_nesting.h) and returns once the commands stop.
void BuildFrontBaseBlock(BaseBuilderWindow& w);
void BuildBackBaseBlock(BaseBuilderWindow& w);
void BuildSleeveBaseBlock(BaseBuilderWindow& w);

// Whether the sweep below runs the sleeve builder again for a profile view
// that was shown: always (the tools' sweep), or only `withArm` (the
// cutting-plan page's preparation).
enum class SleeveShownAgain { Always, WithArmOnly };
// The validation sweep: while BaseTraceValidated is 0, builds each stored
// view holding fewer than BaseBlockMinEntries entries (the profile only
// `withArm`), sets BaseTraceValidated and runs the builder of the view that
// was active again (the sleeve's as `again` says).
void BuildMissingBaseViews(BaseBuilderWindow& w, bool withArm, SleeveShownAgain again = SleeveShownAgain::Always);
// The same sweep whatever BaseTraceValidated holds (the retouch tool's
// settling of the base views): the builders run with the flag as it is.
void SettleBaseViews(BaseBuilderWindow& w, bool withArm);

// StepNo of a stored count: count div 2 - 13 (the 13 lines of the bust base
// are not counted); negative for a short figure.
constexpr int StepNumberOfCount(int count) { return count / 2 - 13; }

// Items of the memo list of memo row `row` (1 front, 2 profile, 3 back):
// "Mémo retouche N° n" for each stored memo, numbered from 1.
QStringList MemoListItems(int row, int language);

// Title of the back view's confirmation for `type` (-1: none) whose list
// text is `typeName`.
QString BackConfirmationTitle(int type, const QString& typeName, int language);

}  // namespace talven

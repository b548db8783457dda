// What the rest of the program asks of the base pattern blocks.
//
// Other parts of the program call these through blocksService(); a test installs
// its own implementation with setBlocksService() to see the calls.
#pragma once

#include <QString>

#include "blocks/base_figures.h"
#include "blocks/surface_fill.h"
#include "platform/canvas.h"

namespace talven {

class BlocksService {
 public:
  virtual ~BlocksService() = default;
  // Builds the front base block ("sSpeedButton84_cre_bust_face").
  virtual void BuildFrontBaseBlock() = 0;
  // Builds the back and the sleeve base blocks ("sSpeedButton85_cre_vur_derriere",
  // "sSpeedButton85_cre_bras_profil").
  virtual void BuildBackBaseBlock() {}
  virtual void BuildSleeveBaseBlock() {}
  // The validation sweep of a base trace not yet validated: the stored views
  // without a block built (the profile only `withArm`), the trace validated,
  // the view shown built again.
  virtual void BuildMissingBaseViews(bool withArm) { (void)withArm; }
  // The same before the cutting-plan page is prepared: a profile view that
  // was shown has its sleeve built again only `withArm`.
  virtual void BuildMissingBaseViewsForPlans(bool withArm) { (void)withArm; }
  // Gives back the trace before moulding ("sSpeedButton93_retour_tracer").
  virtual void ReturnToTraceBeforeMoulding() = 0;
  // Only the trace kept before moulding given back, the trace moulded no
  // more (the opening of the ease mode on a moulded trace).
  virtual void GiveBackTraceKeptBeforeMoulding() {}
  // The question of the editing tools before they change a moulded figure
  // (callers run it only while MouldedMode is 1).
  virtual void ConfirmReturnToUnmouldedFigure() {}
  // Stores the working figure in the view that is active.
  virtual void StoreFigureInActiveView() = 0;
  // A press on the drawing of a bust view with base-trace access while the
  // trace is not validated: BuildMissingBaseViews with the arm option.
  virtual void RegenerateBaseViews() = 0;
  // The base figure of the chosen garment type built from the bust, or its
  // points regenerated, then redrawn.
  virtual void LoadFigureFromBustBase() {}
  virtual void GenerateBaseFigurePoints() {}
  // The surfaces of the base block filled on the drawing.
  virtual void FillFigureSurfaces() {}
  // "Appliquer" of the measure and ease panel (sSpeedButton83_modif_face_derriereClick),
  // the neck shift it shares with the builders (ApplyNeckMeasurement), the
  // measure edits filled from the block, the panel's opening and its Ok.
  virtual void ApplyBaseMeasures() {}
  virtual void ApplyNeckMeasurement() {}
  virtual void FillBlockMeasureEdits() {}
  virtual void OpenBlockMeasurePanel() {}
  virtual void CloseBlockMeasurePanelOk() {}
  // The trousers figure of the front or the back from the bust legs, and the
  // trousers measures given back the bust's (SpeedButton27_initialiseClick).
  virtual void LoadTrousersFrontFigure() {}
  virtual void LoadTrousersBackFigure() {}
  virtual void RestoreTrousersMeasuresFromBust() {}
  // Develops the moulding of the active view again (Synchronise_avec_moulage).
  virtual void DevelopMouldingAgain() {}
  // The bodice developed on the bust and redrawn (ComputeMouldedDevelopment),
  // and the trousers block of the active view (BuildTrousersBlock).
  virtual void ComputeMouldedDevelopment() {}
  virtual void BuildTrousersBlock() {}
  // "Appliquer" and the reset of the trousers window
  // (sSpeedButton56_modif_pantalonClick, SpeedButton21_resetClick).
  virtual void ApplyTrousersChanges() {}
  virtual void ResetTrousersChanges() {}
};

// The service in force: the subsystem's own unless a test installed another.
BlocksService& blocksService();
// Installs `service` (null: the subsystem's own again).
void setBlocksService(BlocksService* service);

// What the subsystem's own service needs of the main window: the controls
// the generators and the fill read, the drawing and its redraw.
class BaseFigureWindow {
 public:
  virtual ~BaseFigureWindow() = default;
  virtual BaseFigureInput baseFigureInput() const = 0;
  virtual SurfaceFillInput surfaceFillInput() const = 0;
  virtual plat::Canvas& drawing() = 0;  // Image1
  // DrawFigurePoints, DrawFigureCurves and DrawFigureLines at the mouse.
  virtual void redrawFigure() = 0;
  // After the fill: Image1 shown again.
  virtual void drawingChanged() = 0;
  // message_info in magenta with `text` (empty: only the colour).
  virtual void showOpenOutline(const QString& text) = 0;
};
// Installs the window (null: none; the generators and the fill then do
// nothing). Not owned.
void setBaseFigureWindow(BaseFigureWindow* window);

class TrousersWindow;
// Installs the trousers window's side of "Appliquer" and the reset (null:
// none; they then do nothing). Not owned.
void setTrousersWindow(TrousersWindow* window);
// The window's side of the measure and ease panel (sPanel41): its commands
// run over the panel's edits, the bust panel and the drawing.
class BaseMeasuresWindow {
 public:
  virtual ~BaseMeasuresWindow() = default;
  virtual void applyMeasures() = 0;        // sSpeedButton83_modif_face_derriereClick
  virtual void fillMeasureEdits() = 0;     // FillBlockMeasureEdits
  virtual void openMeasureMode() = 0;      // sSpeedButton91Click
  virtual void closeOk() = 0;              // sSpeedButton89Click
  virtual void restoreFromBust() = 0;      // SpeedButton27_initialiseClick
};
// Installs the window (null: none; the commands then do nothing). Not owned.
void setBaseMeasuresWindow(BaseMeasuresWindow* window);

class BaseBuilderWindow;
// Installs the window of the block builders (null: none; the builders then
// do nothing). Not owned.
void setBaseBuilderWindow(BaseBuilderWindow* window);
// The window installed (null: none).
BaseBuilderWindow* baseBuilderWindow();

}  // namespace talven

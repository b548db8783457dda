/*
 * Starts a drawing tool by looking up its row of settings and running one fixed sequence over the
 * shared trace state, with everything that belongs to the window passed through StarterWindow.
 * StartTool puts the overlays off, checks the figure's limit, settles hints and pending questions,
 * takes the undo copy, completes a half-drawn line, resets the interaction state, sets ToolMode,
 * and only then lets the window take its start picture. The order matters, since the undo copy and
 * the start picture each capture what the earlier steps left. Separate helpers straighten
 * near-axis lines and measure the line between the two picked points.
 */
#include "canvas/tool_starters.h"

#include <cmath>
#include <cstring>

#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "elements/elements_state.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "plans/plans_state.h"
#include "projects/projects_state.h"
#include "canvas/undo_redo.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kLimitTitle{"Message de Talven", "Message from Talven"};
constexpr plat::LocalText kLimitText{
    "Le tracé en cours a atteints les 120 droites ou courbes maximum!\n Pour poursuivre ce tracé, faites un "
    "retour en arrière afin de\nsupprimer les droites inutiles.",
    "The current route has reached the maximum of 120 straight lines or curves! \nTo continue this route, go "
    "back to \ndelete unnecessary rights."};
constexpr plat::LocalText kElementPanelHint{
    "Toutes modifications faites sur le tracé doit se faire avant l'ouverture de la fenêtre de création d'un "
    "élément, Risque de perte de ces modification si sortie avec Annuler!",
    "All modifications made to the plot must be made before opening the window for creating an element. Risk "
    "of losing these modifications if exited with Cancel!"};
constexpr plat::LocalText kContinuing{"Poursuite du tracé en cours.", "Continuation of the current plot."};
constexpr plat::LocalText kMouldedHint{
    "Toutes modifications faites sur le tracé en mode (moulé) seront perdues si retour en mode (non moulé). Il "
    "est conseillé de se remettre en mode non moulé pour conserver les modifications faites sur le tracé.",
    "Any changes made to the plot in (molded) mode will be lost if you return to (non-molded) mode. It is "
    "advisable to go back to non-molded mode to keep the modifications made to the layout."};
constexpr plat::LocalText kNoMeasureFile{
    "Aucun fichier de mesure sélectionné ! Veuillez sélectionner un des fichiers créé ou en créer un si "
    "inexistant. A défaut, aucun référentiel d'identification taille / Mesure! pour ce tracé. ",
    "No measurement file selected! Please select one of the created files or create one if nonexistent. "
    "Failure, no size / Measure ID repository! for this cutting plane. "};
constexpr plat::LocalText kZoomCapped{"Mode zoom = 2 maximum pour les déplacements de droites!",
                                      "Zoom mode = 2 maximum for straight line movements!"};
constexpr plat::LocalText kProtectionA{
    "Les mesures de base d'un tracé avec buste doivent être modifiées qu'avec les outils de modification de "
    "mesure ou d'aisance. Avant toute modification penser à faire une sauvegarde ou une mémorisation (M)",
    " The basic measurements of a bust stroke should be changed only with the measure or ease modification "
    "tools. Before any modification, remember to save or memorize (M)"};
constexpr plat::LocalText kProtectionB{
    "Supprimer une droite ou une courbe d'un tracé de base peut occasionner des défauts au moulage, Alors "
    "utiliser seulement l'outil de Retouche pour modifier les mesures si besoin.",
    "Removing a line or a curve from a base line can cause molding defects, so only use the Retouch tool to "
    "modify the measurements if necessary."};
constexpr plat::LocalText kProtectionC{
    "Pour supprimer une droite ou une courbe rapproché d'une autre, ou pour une  droite non détectée, utiliser "
    "l'outil pour élargir ou rétrécir la zone de détection des droites, voir flèche de sélection:(1,2,3,4)",
    "To delete a straight line or a curve close to another one, or a straight line that is not detected, use "
    "the tool that widens or narrows the line detection zone, see selection arrow:(1,2,3,4)"};

// Tested for equality before the limit is compared; without that test FigureTop > -1 would refuse
// every start.
constexpr int kNoLimit = -1;

// One row of the starter table.
struct Row {
  // The step numbers in the fields below are labels, not the running order: StartTool applies
  // undoTop (8) before pairCompletion (7).
  std::uint8_t code;
  bool displayReset;      // step 1
  // Highest FigureTop at which the tool still starts. With 118, a start at 118 passes and leaves
  // room for one more line of two entries in a figure of 120; 119 is refused.
  int limit;              // step 2 (kNoLimit: none)
  bool drawingHint;       // step 3
  bool mouldGuard;        // step 4
  // Read only when mouldGuard is set; the question is asked with or without the hint.
  bool mouldHint;         // step 4 with the hint
  bool baseViews;         // step 5
  bool undoTop;           // step 8
  bool pairCompletion;    // step 7
  int cursor;
  // Selects the warning shown at the end of a start, and only while a bust view or a model trace
  // is active.
  char protection;        // 'A', 'B', 'C' or 0
};

// Each tool's settings are kept in one place so that StartTool needs few special cases. The
// initialisers are positional: a field added to or moved in Row must be changed in every line
// here.
Row RowOf(ToolStarter t) {
  switch (t) {
    case ToolStarter::PointByPoint:
      return {ToolPointByPoint, true, 118, true, true, true, true, true, true, CursorCurseur1, 0};
    case ToolStarter::ContinuousLines:
      return {ToolContinuousLines, true, 118, true, true, true, true, true, true, CursorCurseur1, 0};
    case ToolStarter::LineLengthAngle:
      return {ToolLineLengthAngle, true, 118, false, true, true, true, true, true, CursorCurseur1, 0};
    // With undoTop false, StartTool itself does not set UndoTop for this tool, although the undo
    // copy is still taken.
    case ToolStarter::SelectLines:
      return {ToolSelectLines, false, 94, true, true, true, true, false, false, CursorArrow, 0};
    case ToolStarter::PointAtDistance:
      return {ToolPointAtDistance, false, 94, false, true, false, false, true, false, CursorDrag, 0};
    case ToolStarter::PointOnAxis:
      return {ToolPointOnAxis, false, 94, false, true, false, false, true, false, CursorDrag, 0};
    case ToolStarter::Rectangle:
      return {ToolRectangle, false, 94, false, true, false, false, true, false, CursorCurseur1, 0};
    case ToolStarter::BisectorPoint:
      return {ToolBisectorPoint, false, 94, false, true, false, false, true, false, CursorCurseur1, 0};
    // Both starters give the same tool code; LinkPointEditMode, set in PrepareStart, is what tells
    // them apart afterwards.
    case ToolStarter::MovePoint:
    case ToolStarter::MoveLinkPoint:
      return {ToolMovePoint, false, kNoLimit, false, true, false, false, true, false, CursorDrag, 'A'};
    case ToolStarter::ToggleLine:
      return {ToolToggleLine, false, kNoLimit, false, true, false, false, true, false, CursorHandPoint, 'B'};
    case ToolStarter::CutLine:
      return {ToolCutLine, false, kNoLimit, false, true, false, false, true, false, CursorCurseur1, 'C'};
    case ToolStarter::CurveOnLine:
      return {ToolCurveOnLine, false, kNoLimit, false, true, false, false, true, false, CursorHandPoint, 0};
    case ToolStarter::RestoreLine:
      return {ToolRestoreLine, false, kNoLimit, false, true, false, false, true, false, CursorHandPoint, 0};
    case ToolStarter::MoveLines:
      return {ToolMoveLines, false, kNoLimit, false, false, false, false, true, false, CursorSizeAll, 0};
    case ToolStarter::RepositionDrawing:
      return {ToolRepositionDrawing, false, kNoLimit, false, false, false, false, true, false, CursorSizeAll, 0};
    // StartTool does not take the code from this row: it switches ToolMode between ToolShowPoints
    // and ToolNone itself.
    case ToolStarter::ShowPoints:
      return {ToolShowPoints, false, kNoLimit, false, true, false, false, true, false, CursorSizeNESW, 0};
  }
  // Every enumerator returns above, so this is reached only by a value cast from outside the
  // enumeration.
  return {ToolNone, false, kNoLimit, false, false, false, false, false, false, CursorArrow, 0};
}

// The language is read at each call, so a text follows a change of LanguageIndex without a
// restart.
QString Local(const plat::LocalText& t) { return plat::localText(t, LanguageIndex); }

void SetPendingName() { plat::putField(PendingMeasureName, plat::fromCp1252(UnnamedLineText, sizeof UnnamedLineText)); }

// A base trace not yet validated gets its missing views first.
void RegenerateBaseViews(const StarterControls& c) {
  // All three conditions must hold: a bust view, access to the base trace, and a trace not yet
  // validated. Otherwise the views stay as they are.
  if (!BustViewActive() || !c.withBaseTraceAccess || BaseTraceValidated != 0) return;
  blocksService().BuildMissingBaseViews(c.withArm);
}

// The distance-and-angle tool works on a copy shifted by one entry.
void CopyIntoSecondFigure() {
  // Stops one short of the capacity because it writes at k + 1; the last figure entry is therefore
  // not copied, and entry 0 of SecondFigure is not written.
  for (int k = 0; k + 1 < FigureCapacity; ++k) {
    SecondFigure.X[k + 1] = FigureX[k];
    SecondFigure.Y[k + 1] = FigureY[k];
    SecondFigure.LineFlag[k + 1] = FigureLineFlag[k];
    SecondFigure.CurveFlag[k + 1] = FigureCurveFlag[k];
    // Angles and lengths shift by two entries where the coordinates shift by one: for k = 3, entry
    // 4 gets the X of entry 3 but the angle of entry 2. Entry 1 has no source and gets 0.
    SecondFigure.LineAngle[k + 1] = k >= 1 ? FigureLineAngle[k - 1] : 0.0f;
    SecondFigure.LineLength[k + 1] = k >= 1 ? FigureLineLength[k - 1] : 0.0f;
  }
  // Taken before the pair completion in StartTool, so these counts do not include the entry it may
  // add.
  SecondFigureCount = FigureTop;
  AngleToolLineCount = LineCount;
  AngleToolTop = FigureTop;
}

// Reads the zoom passed in with the controls, so a zoom of 1 or 2 causes neither a zoom change nor
// a message.
void ZoomCap(const StarterControls& c, StarterWindow& w) {
  if (c.zoom > 2) {
    w.setZoom(2);
    w.setInfo(Local(kZoomCapped), plat::clFuchsia);
  }
}

// The length and dimension overlays are off for a drawing tool, which
// draws over them (the next redraw drops them), also when its start is then
// refused at the figure's limit.
void ResetDisplays(const Row& row) {
  if (!row.displayReset) return;
  LineMaskShown = 0;
  AllLengthsShown = 0;
  LengthsShown = 0;
  DimensionsShown = 0;
}

// What a start shows and settles before the undo copy: the hints, the
// moulded figure's question, the base views, the link-point edit mode.
void PrepareStart(ToolStarter tool, const Row& row, const StarterControls& c, StarterWindow& w) {
  // The messages of a start all go to the same information line, so the order here is a priority:
  // the moulded hint comes after the drawing hint and replaces it.
  if (tool == ToolStarter::ShowPoints) w.setInfo(DrawingFunctionsAgainText(), plat::clNone);
  if (row.drawingHint) {
    if (ElementColouring == 0 && c.elementPanelVisible)
      w.setInfo(Local(kElementPanelHint), plat::clFuchsia);
    else
      w.setInfo(Local(kContinuing), plat::clMaroon);
  }
  // Comes before the undo copy and the pair completion, so both work on the figure as it stands
  // once the question is settled.
  if (row.mouldGuard && MouldedMode == 1) {
    if (row.mouldHint) w.setInfo(Local(kMouldedHint), plat::clFuchsia);
    w.confirmReturnToUnmouldedFigure();
  }
  if (row.baseViews) RegenerateBaseViews(c);
  // The other starters leave this flag untouched; it has a meaning only together with
  // ToolMovePoint.
  if (tool == ToolStarter::MovePoint) LinkPointEditMode = 0;
  if (tool == ToolStarter::MoveLinkPoint) LinkPointEditMode = 1;
}

// The trace state every start resets, and the states of the tools that
// take two points or a point on a line.
void ResetTraceState(ToolStarter tool) {
  LineHitFlag = 0.0f;
  TraceStateReserved = 0;
  PointHit = 0;
  // These four begin with no line chosen and the selection disarmed. For the tools not listed, a
  // line chosen earlier stays chosen.
  switch (tool) {
    case ToolStarter::ContinuousLines:
    case ToolStarter::CurveOnLine:
    case ToolStarter::RestoreLine:
    case ToolStarter::ShowPoints:
      LineChosen = 0;
      SelectionArmed = 0.0f;
      ToolStartedFlag = 1;
      break;
    default:
      break;
  }
  if (tool == ToolStarter::ShowPoints) StrokeStarted = 0;
  // Back to waiting for the first of the two points, so that a point left from an abandoned
  // attempt is not paired with the next click.
  if (tool == ToolStarter::Rectangle || tool == ToolStarter::BisectorPoint) {
    ToolStartedFlag = 1;
    TwoPointState = 1;
    TwoPointFirstSet = 0;
  }
  // Forgets the line entry picked by an earlier use, so the next click has to find its own.
  if (tool == ToolStarter::PointAtDistance || tool == ToolStarter::PointOnAxis) {
    PointOnLineState = 0;
    PointOnLineEntry = 0;
  }
  if (tool == ToolStarter::MoveLines || tool == ToolStarter::RepositionDrawing) DragInProgress = 0;
}

// The drawing tools' own start: the stroke, the pen, the pending line name.
void StartDrawingTool(ToolStarter tool, int cursor, StarterWindow& w) {
  // Runs after toolStarted, so the pen and zoom changes made here come after the start picture was
  // taken.
  switch (tool) {
    case ToolStarter::PointByPoint:
    case ToolStarter::ContinuousLines:
    case ToolStarter::SelectLines:
      StrokeStarted = 0;
      ToolStartedFlag = 1;
      // Takes the cursor actually given to Image1, which StartTool may have chosen differently
      // from the table.
      SavedCursor = cursor;
      w.setDrawingPen(true);
      SetPendingName();
      if (tool == ToolStarter::PointByPoint) GuideDragMode = 0;
      break;
    case ToolStarter::LineLengthAngle:
      w.setDrawingPen(false);
      SetPendingName();
      // Called last, when ToolMode, the pending name and a completed pair are already in place for
      // the save.
      w.fullTraceSave();
      break;
    case ToolStarter::RepositionDrawing:
      w.setZoom(1);  // applied even when the zoom is already 1
      break;
    default:
      break;
  }
}

}  // namespace

QString FigureLimitTitle() { return Local(kLimitTitle); }
QString FigureLimitText() { return Local(kLimitText); }

// The result reports only whether the limit let the start through: switching ShowPoints off also
// returns started = true, with the hand cursor.
StarterResult StartTool(ToolStarter tool, const StarterControls& c, StarterWindow& w) {
  const Row row = RowOf(tool);
  StarterResult result;

  ResetDisplays(row);
  // A start refused at the limit changes nothing more.
  if (row.limit != kNoLimit && FigureTop > row.limit) {
    plat::inform(FigureLimitTitle(), FigureLimitText());
    return result;
  }
  PrepareStart(tool, row, c, w);

  // Must stay after PrepareStart, which may build base views, and before the pair completion,
  // which changes the figure's count.
  TakeUndoCopy();
  if (tool == ToolStarter::LineLengthAngle) {
    // Done before the count can be made even, so the second figure mirrors the same entries as the
    // undo copy.
    CopyIntoSecondFigure();
    if (MeasureFileLoaded == 0 && NoMeasureFileAllowed == 0) w.setInfo(Local(kNoMeasureFile), plat::clMaroon);
  }
  if (tool == ToolStarter::SelectLines) {
    // Clears both arrays whole, so no line of an earlier selection is still marked when the
    // blinking starts.
    std::memset(LineSelection.X, 0, sizeof LineSelection.X);
    std::memset(LineSelection.Y, 0, sizeof LineSelection.Y);
    ZoomCap(c, w);
    w.startBlinkTimer();
  }
  // The undo count is the figure's count when the copy was taken: the pair
  // completion below adds an entry the copy does not hold, and an undo that
  // kept it would draw a line to whatever that entry held before.
  if (row.undoTop) UndoTop = FigureTop;
  // An odd count means the last line has a start but no end. With FigureTop 5 the count becomes 6,
  // so the next line begins on an even entry, while UndoTop keeps 5. Entries are read in pairs,
  // and an odd start would pair the end of one line with the start of the next.
  if (row.pairCompletion && FigureTop > 0 && FigureTop % 2 == 1) {
    ClickCount = 0;
    ++FigureTop;
  }
  if (tool == ToolStarter::MoveLines) ZoomCap(c, w);

  ResetTraceState(tool);

  int cursor = row.cursor;
  if (tool == ToolStarter::ShowPoints) {
    // Pressing the same tool again switches it off: the redraw runs with ToolMode already at
    // ToolNone.
    if (ToolMode == ToolShowPoints) {
      ToolMode = ToolNone;
      w.redrawFigure();
      cursor = CursorHandPoint;
    } else {
      ToolMode = ToolShowPoints;
      w.showLineLengths();
      w.setInfo(LengthModeWarningText(), plat::clFuchsia);
    }
  } else {
    ToolMode = row.code;
  }
  // Copies Image1's picture into ToolStartImage, so the zoom caps, the redraw and the line lengths
  // above have to be done first.
  w.toolStarted(cursor);
  result.started = true;
  result.cursor = cursor;

  StartDrawingTool(tool, cursor, w);

  // Written last so that the warning replaces any hint shown earlier in the start.
  if (row.protection != 0 && (BustViewActive() || ModelTraceActive == 1)) {
    if (row.protection == 'A') w.setInfo(Local(kProtectionA), plat::clRed);
    if (row.protection == 'B') w.setInfo(Local(kProtectionB), plat::clRed);
    if (row.protection == 'C') w.setInfo(Local(kProtectionC), plat::clHighlight);
  }
  return result;
}

// Any value other than 1 counts as off, so 0 and 2 both become 1, and 1 becomes 0.
void TogglePointMarkers() { PointMarkersShown = PointMarkersShown != 1 ? 1 : 0; }

void StraightenNearAxisLines() {
  // Steps over the odd entries, the line ends, each compared with the start just before it. Starts
  // never move, so a following line that began on a moved end keeps its old start point.
  for (int i = 1; i <= FigureTop && i < FigureCapacity; i += 2) {
    // Y is tried first and only one axis is corrected: a short line from (100, 200) to (110, 215)
    // ends at (110, 200), its X unchanged. A difference of exactly 20 still counts.
    if (std::fabs(FigureY[i] - FigureY[i - 1]) <= 20.0f)
      FigureY[i] = FigureY[i - 1];
    else if (std::fabs(FigureX[i] - FigureX[i - 1]) <= 20.0f)
      FigureX[i] = FigureX[i - 1];
  }
}

int ComputeLineAngleAndLength(int zoom) {
  // Returns before anything is written, so LineDirectionWork and CurrentLineLength keep the values
  // of the previous measurement.
  if (FirstPointX < 1 || SecondPointX < 1) return 0;
  // From (10, 10) to (12, 13) this gives dx 3 and dy 4, hence a length of 5 pixels before the
  // conversion to cm.
  const double dx = SecondPointX - FirstPointX + 1;
  const double dy = SecondPointY - FirstPointY + 1;
  LineDirectionWork.DeltaX = dx;
  LineDirectionWork.DeltaY = dy;
  // Multiplying by 180 and by about 1/pi turns radians into degrees, within -180 to 180. For dx 3
  // and dy 4 the result is about 53.13.
  LineDirectionWork.DirectionDeg = std::atan2(dy, dx) * 180 * 0.31830988654751274;
  // The length uses whole pixels while the direction above keeps the fractions: a dx of 3.6 counts
  // as 3 here.
  const double ix = std::trunc(dx), iy = std::trunc(dy);
  CurrentLineLength = std::sqrt(ix * ix + iy * iy) / UsablePixelsPerCm(PixelsPerCm) * ZoomStep(zoom);
  // The fraction is lost only in the return value: a length of 12.9 returns 12, and
  // CurrentLineLength keeps 12.9.
  return static_cast<int>(CurrentLineLength);
}

}  // namespace talven

// Handlers of the drawing tools: the zoom change and its reset, recentring
// and the wheel, the all-lengths display, the tool starters and the point
// markers, undo and redo, the full save of the trace and its recall, the
// element cancel, the pixels-per-centimetre choice and the tool-enabling
// timer. The work is done by the canvas, editing and project routines; the
// handlers read the controls, call them and show their results.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "bust/bust_commands.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "canvas/canvas_host.h"
#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/line_lengths.h"
#include "canvas/tool_enabling.h"
#include "canvas/tool_starters.h"
#include "canvas/trace_state.h"
#include "canvas/undo_redo.h"
#include "canvas/zoom.h"
#include "editing/line_retouch_state.h"
#include "editing/trace_snapshot.h"
#include "main/cursors.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "main/settings_panel.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_panel.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/widgets.h"
#include "program/program_state.h"
#include "projects/projects_state.h"

namespace talven {


namespace {

// The window's side of the tool starters.
class FormStarterWindow : public StarterWindow {
 public:
  explicit FormStarterWindow(TForm1& form) : f_(form) {}
  void setInfo(const QString& text, plat::TColor colour) override { f_.setInfo(text, colour); }
  void confirmReturnToUnmouldedFigure() override { bustProjectCommands().ConfirmReturnToUnmouldedFigure(); }
  void setZoom(int zoom) override {
    if (f_.sTrackBar1->value() != zoom) f_.sTrackBar1->setValue(zoom);  // runs the zoom change
    else f_.sTrackBar1Change();
  }
  void fullTraceSave() override { f_.sSpeedButton32Click(); }
  void startBlinkTimer() override {
    if (auto* t = f_.controls().get<QTimer>("Timer3")) t->start();
  }
  void redrawFigure() override { f_.RepaintFigure(); }
  void showLineLengths() override {
    const LineLengthsResult r = ComputeFigureLineLengths(&f_.Image1->canvas());
    if (r.sLabel16) f_.controls().setCaption("sLabel16", *r.sLabel16);
    f_.Image1->update();
  }
  void setDrawingPen(bool black) override {
    plat::Canvas& c = f_.Image1->canvas();
    c.pen().width = PenWidth;
    if (black) {
      c.pen().color = plat::clBlack;
      c.brush().color = plat::clBlack;
    }
  }
  void toolStarted(int cursor) override {
    // A copy of its own, in the storage it already has: shared pixels would
    // make the next drawing on Image1 allocate and copy a whole picture.
    f_.ToolStartImage.copyFrom(f_.Image1->canvas());
    f_.Image1->setCursor(ImageCursor(cursor));
    f_.controls().setEnabled("sSpeedButton26", true);
  }

 private:
  TForm1& f_;
};

void Start(TForm1& f, ToolStarter tool) {
  FormStarterWindow w(f);
  StartTool(tool, StarterControlsOf(f), w);
}

// The ruler strip is shown, or will be with the window (the drawing's
// panels are not on screen while the window is built).
bool RulersShown(const TForm1& f) { return f.sPanel55->isVisibleTo(&f); }

// The trace and element colours of the settings tab (a box with no colour
// keeps the renderers' own).
void TakeTraceColours(const TForm1& f, FigureSurfaces& s) {
  const SettingsPanel& settings = f.settings();
  if (const plat::TColor c = settings.sColorBox_couleur_base->selectedColor(); c != plat::clNone) s.baseColour = c;
  if (const plat::TColor c = settings.sColorBox_couleur_element->selectedColor(); c != plat::clNone)
    s.elementColour = c;
}

ZoomTargets Targets(TForm1& f) {
  ZoomTargets t;
  TakeTraceColours(f, t.figure);
  t.figure.image1 = &f.Image1->canvas();
  t.figure.image3 = &f.Image3->canvas();
  t.figure.workImage = &f.WorkImage;
  t.figure.lineCatchIndex = f.sListBox2 ? std::max(0, f.sListBox2->currentRow()) : 0;
  t.image2 = &f.Image2->canvas();
  t.lineBrowseActive = LineBrowseActive == 1;
  if (RulersShown(f)) {
    t.rulerH = &f.sImage10_grille_H->canvas();
    t.rulerV = &f.sImage10_grille_V->canvas();
  }
  if (ModelTraceActive == 1) t.overlayImage = &f.OverlayImage;
  return t;
}

}  // namespace

FigureSurfaces WindowSurfaces(TForm1& f) {
  FigureSurfaces s;
  s.image1 = &f.Image1->canvas();
  s.image3 = &f.Image3->canvas();
  s.workImage = &f.WorkImage;
  s.zoom = f.zoom();
  s.lineCatchIndex = f.sListBox2 ? std::max(0, f.sListBox2->currentRow()) : 0;
  TakeTraceColours(f, s);
  return s;
}

// The ruler strips follow the drawing: the strips the width and height of
// the scroll box less the corner, the ruler pictures the size of the
// drawing less `trim`. The vertical strip is as wide as its widest label;
// the horizontal ruler moves right by what it gained so that both stay over
// the drawing.
void FitRulers(TForm1& f, QSize image1, int trim) {
  const int w = std::max(1, image1.width() - trim);
  const int h = std::max(1, image1.height() - trim);
  const int vw = VerticalRulerWidth(f.sImage10_grille_V->canvas().font(), h, f.zoom());
  f.sPanel56->setFixedWidth(vw);
  f.sImage10_grille_H->move(vw - 20, 0);
  f.sPanel55->setFixedWidth(std::max(0, f.ScrollBox5->width() - 20 + (vw - 20)));
  f.sPanel56->setFixedHeight(std::max(0, f.ScrollBox5->height() - 40));
  if (f.sImage10_grille_H->canvas().width() != w) f.sImage10_grille_H->setImageSize(w, 20);
  if (f.sImage10_grille_V->canvas().height() != h || f.sImage10_grille_V->canvas().width() != vw)
    f.sImage10_grille_V->setImageSize(vw, h);
}

ActiveViewHooks ViewHooks(TForm1& f) {
  ActiveViewHooks h;
  h.storeFigureInActiveView = [&f] { f.StoreFigureInActiveView(); };
  return h;
}

void WriteEditTexts(TForm1& f, const std::vector<std::pair<QString, QString>>& texts) {
  for (const auto& [name, text] : texts)
    if (auto* e = f.controls().get<QLineEdit>(name)) e->setText(text);
}

namespace {

void ShowAddedElementCount(TForm1& f, int count) {
  const QString n = QString::number(count);
  f.controls().setCaption("sLabel144", n);
  f.controls().setCaption("sLabel142", n);
  if (auto* u = f.controls().get<plat::UpDown>("sUpDown13")) u->setPosition(count);
}

// After a recall: the recall buttons off, the save buttons on.
void SwitchToSaveButtons(TForm1& f) {
  for (const char* name : TraceRecallButtons) f.controls().setEnabled(name, false);
  f.controls().setEnabled("sSpeedButton046", false);
  for (const char* name : TraceSaveButtonsAfterRecall) f.controls().setEnabled(name, true);
}

}  // namespace

std::unique_ptr<StarterWindow> MakeStarterWindow(TForm1& form) { return std::make_unique<FormStarterWindow>(form); }

StarterControls StarterControlsOf(TForm1& f) {
  StarterControls c;
  c.zoom = f.zoom();
  c.elementPanelVisible = f.controls().isShown("sPanel20");
  c.withBaseTraceAccess = f.sRadioButton30_avec_tracer_base && f.sRadioButton30_avec_tracer_base->isChecked();
  c.withArm = f.controls().isChecked("sRadioButton25");
  return c;
}

QCursor ImageCursor(int cursor) {
  switch (cursor) {
    case CursorCurseur1:
      return IsCustomCursorLoaded(CursorCurseur1) ? ScreenCursor(CursorCurseur1) : QCursor(Qt::CrossCursor);
    case CursorArrow: return QCursor(Qt::ArrowCursor);
    case CursorSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case CursorDrag: return QCursor(Qt::DragMoveCursor);
    case CursorHandPoint: return QCursor(Qt::PointingHandCursor);
    case CursorSizeAll: return QCursor(Qt::SizeAllCursor);
    case CanvasCursorNo: return QCursor(Qt::ForbiddenCursor);
    case CanvasCursorHSplit: return QCursor(Qt::SplitHCursor);
    case CanvasCursorVSplit: return QCursor(Qt::SplitVCursor);
    default: return IsCustomCursorLoaded(cursor) ? ScreenCursor(cursor) : QCursor(Qt::ArrowCursor);
  }
}

// ---- Information line ---------------------------------------------------------------

void TForm1::setInfo(const QString& text, plat::TColor colour) {
  plat::setFontColor(message_info, colour);
  if (!text.isEmpty()) message_info->setText(text);
}

// ---- Zoom ---------------------------------------------------------------------------------

void TForm1::RepaintFigure() {
  const FigureSurfaces s = WindowSurfaces(*this);
  // The renderers leave the images as they are when no line is left (after
  // an undo or a recall to an empty figure); the drawing is cleared here so
  // that it never shows lines the figure no longer holds.
  if (FigureTop <= 1) {
    for (plat::Canvas* c : {s.image1, s.image3}) {
      c->release();
      c->setFillColor(plat::clWhite);
    }
  }
  DrawFigurePoints(s, MouseX, MouseY);
  DrawFigureCurves(s, MouseX, MouseY);
  DrawFigureLines(s, MouseX, MouseY);
  Image1->update();
  Image3->update();
}

void TForm1::sTrackBar1Change() {
  // The rulers are drawn at the new size in one pass.
  FitRulers(*this, ImageSizeForZoom(CanvasWidth, CanvasHeight, zoom()));
  ZoomTargets t = Targets(*this);
  applyZoomResult(RunZoomChange(t, zoom()));
}

void TForm1::applyZoomResult(const ZoomChangeResult& r) {
  if (sTrackBar1->value() != r.zoom) {
    const QSignalBlocker block(sTrackBar1);
    sTrackBar1->setValue(r.zoom);
  }
  Label107->setText(r.label107);
  if (!r.info.isEmpty()) setInfo(r.info, r.infoColour);
  if (r.sLabel16) controls().setCaption("sLabel16", *r.sLabel16);
  if (r.label179) controls().setCaption("Label179", *r.label179);
  Image1->setImageSize(r.image1Size.width(), r.image1Size.height());
  Image2->setImageSize(r.image2Size.width(), r.image2Size.height());
  drawingHost->setFixedSize(r.image1Size.expandedTo(r.image2Size));
  sPanel7->hide();

  ProfileBustInputs bust;
  bust.bustViewShown = controls().isChecked("sCheckBox_visuel");
  bust.profileChecked = controls().isChecked("sRadioButton21");
  bust.creationPanelVisible = controls().isShown("sPanel39");
  bust.creationProfileChecked = bustMeasures().profileChecked();
  for (int n = ProfileBustRepaints(bust); n > 0; --n) DrawBustProfileView();

  sTrackBar2->setValue(r.zoom);
  if (r.rerunLengths) sSpeedButton74Click();
  if (r.rerunDimensions) sSpeedButton83_hauteurClick();
  if (r.rerunLineBrowse) sUpDown8Click();
  // The dressing bust behind the figure is drawn again at the new zoom, and
  // shown: a project recalled with a bust view comes back on its bust though
  // the new project it opens in cleared DressingBustShown. It rests on the
  // bust being in the project (loaded, or a view of it current), so that a
  // free trace without a bust, made transparent by the rulers or the grid,
  // does not turn into a front view.
  if (Image1->transparent() && ModelTraceActive == 0 && (BustLoaded == 1 || BustViewActive())) {
    Image1->setTransparent(false);
    sSpeedButtonefface_busteClick();
  }
  if (elementEchoShown()) sUpDown5Click();

  FitRulers(*this, r.image1Size);
  Image1->update();
  Image2->update();
  Image3->update();
  sImage10_grille_H->update();
  sImage10_grille_V->update();
}

void TForm1::sSpeedButton21Click() {
  ZoomTargets t = Targets(*this);
  applyZoomResult(RunZoomReset(t, zoom(), ScrollBox5->width(), ScrollBox5->height()));
}

void TForm1::RecentreDrawing() {
  // Zoom 1 first: the grid and the bust views are read as that zoom change
  // leaves them (drawing the dressing bust again switches the grid off), and
  // a full-pattern model then goes on to its own zoom.
  if (sTrackBar1->value() != 1) sTrackBar1->setValue(1);
  sTrackBar1->repaint();
  ScrollBox5->setFocus();
  ScrollBox5->verticalScrollBar()->setValue(0);
  const RecentreOutcome o = ComputeRecentre(garmentTypeIndex());
  if (o.switchGridOff) sSpeedButton4600Click();
  ScrollBox5->verticalScrollBar()->setValue(o.verticalScroll);
  if (sTrackBar1->value() != o.zoom) sTrackBar1->setValue(o.zoom);
}

void TForm1::ScrollBox5MouseWheel(int wheelDelta) {
  QScrollBar* bar = ScrollBox5->verticalScrollBar();
  bar->setValue(WheelScrollPosition(bar->value(), wheelDelta));
}

// ---- Lengths ------------------------------------------------------------------------------

void TForm1::sSpeedButton4601Click() {
  const AllLengthsToggleResult r = ToggleAllLengths(WindowSurfaces(*this), Image2->canvas().width());
  setInfo(r.info, r.infoColour);
  if (r.label179) controls().setCaption("Label179", *r.label179);
  if (r.sLabel16) controls().setCaption("sLabel16", *r.sLabel16);
  Image1->update();
  Image3->update();
}

// ---- Tool starters ------------------------------------------------------------------------

void TForm1::sSpeedButton15Click() { Start(*this, ToolStarter::PointByPoint); }
void TForm1::sSpeedButton56_continuClick() { Start(*this, ToolStarter::ContinuousLines); }
void TForm1::sSpeedButton19Click() { Start(*this, ToolStarter::LineLengthAngle); }
void TForm1::sSpeedButton110Click() { Start(*this, ToolStarter::SelectLines); }
void TForm1::sSpeedButton43Click() { Start(*this, ToolStarter::PointAtDistance); }
void TForm1::sSpeedButton17Click() { Start(*this, ToolStarter::PointOnAxis); }
void TForm1::sSpeedButton18Click() { Start(*this, ToolStarter::MovePoint); }
void TForm1::sSpeedButton91_sup_droitClick() { Start(*this, ToolStarter::MoveLinkPoint); }
void TForm1::sSpeedButton23Click() { Start(*this, ToolStarter::ToggleLine); }
void TForm1::sSpeedButton22Click() { Start(*this, ToolStarter::CutLine); }
void TForm1::sSpeedButton28Click() { Start(*this, ToolStarter::CurveOnLine); }
void TForm1::sSpeedButton30Click() { Start(*this, ToolStarter::RestoreLine); }
void TForm1::sSpeedButton111Click() { Start(*this, ToolStarter::MoveLines); }
void TForm1::sSpeedButton45Click() { Start(*this, ToolStarter::RepositionDrawing); }
void TForm1::sSpeedButton39Click() { Start(*this, ToolStarter::Rectangle); }
void TForm1::sSpeedButton41Click() { Start(*this, ToolStarter::BisectorPoint); }
void TForm1::sSpeedButton34Click() { Start(*this, ToolStarter::ShowPoints); }

void TForm1::sSpeedButton43_masqueClick() {
  TogglePointMarkers();
  RepaintFigure();
  sTrackBar1Change();
}

// ---- Undo and redo ------------------------------------------------------------------------

void TForm1::sSpeedButton26Click() {
  UndoLastChange();
  RepaintFigure();
  controls().setEnabled("sSpeedButton26", false);
  controls().setEnabled("sSpeedButton31_restituer", true);
}

void TForm1::sSpeedButton27Click() {
  RedoLastChange();
  RepaintFigure();
  controls().setEnabled("sSpeedButton26", true);
}

void TForm1::sSpeedButton109_desimplementeClick() {
  StepHistoryBack(canvasHost());
  Image1->update();
}

void TForm1::sSpeedButton108_implementClick() {
  StepHistoryForward(canvasHost());
  Image1->update();
}

void TForm1::sSpeedButton56_annulerClick() {
  const ElementCancelResult r = CancelElementCreation(ViewHooks(*this));
  WriteEditTexts(*this, r.recall.editTexts);
  ShowAddedElementCount(*this, r.recall.addedElementCount);
  SwitchToSaveButtons(*this);
  if (auto* panel = controls().get<QWidget>("sPanel20")) panel->hide();
  controls().setEnabled("sSpeedButton84_cre_bust_face", r.creBustFaceEnabled);
  controls().setEnabled("sSpeedButton85_cre_vur_derriere", r.creVurDerriereEnabled);
  controls().setEnabled("sSpeedButton85_cre_bras_profil", r.creBrasProfilEnabled);
  if (r.copieBusteEnabled) controls().setEnabled("sSpeedButton82_cpoie_buste", *r.copieBusteEnabled);
  RepaintFigure();
}

// ---- Full save of the trace -----------------------------------------------------------------

void TForm1::sSpeedButton32Click() {
  TraceSaveEdits e;
  // The measure panels are read without being built.
  auto text = [this](const char* name) { return editText(name); };
  e.longueur_emmenchure1 = text("longueur_emmenchure1");
  e.tour_bras1 = text("tour_bras1");
  e.longueur_bras1 = text("longueur_bras1");
  e.hauteur_jupe11 = text("hauteur_jupe11");
  e.contour_bas11 = text("contour_bas11");
  e.ligne_emmenchure1111 = text("ligne_emmenchure1111");
  for (int i = 0; i < BaseMeasureEditCount; ++i) e.baseMeasures[i] = text(BaseMeasureEditNames[i]);
  e.zoom = zoom();
  // A save stopped by a measure that is not a number offers no recall: it
  // would give back the new figure with key points of an older save.
  if (FullTraceSave(e, ViewHooks(*this)).complete)
    for (const char* name : TraceRecallButtons) controls().setEnabled(name, true);
}

void TForm1::sSpeedButton33Click() {
  const TraceRecallResult r = RecallFullTraceSave(ViewHooks(*this));
  WriteEditTexts(*this, r.editTexts);
  ShowAddedElementCount(*this, r.addedElementCount);
  SwitchToSaveButtons(*this);
  RepaintFigure();
  if (AllLengthsShown == 1) {
    AllLengthsShown = 0;
    sSpeedButton4601Click();
  }
}

// ---- Tool enabling --------------------------------------------------------------------------

void TForm1::c_pointTimer() { toolEnablingRound(); }

ToolEnablingInputs TForm1::toolEnablingInputs() const {
  ToolEnablingInputs in = ToolEnablingInputsFromState();
  in.zoom = zoom();
  in.garmentIndex = garmentTypeIndex();
  in.frontBustChecked = controls().isChecked("sRadioButton19");
  in.backBustChecked = controls().isChecked("sRadioButton20");
  in.profileBustChecked = controls().isChecked("sRadioButton21");
  if (auto* b = controls().get<QWidget>("SpeedButton10")) in.speedButton10Enabled = b->isEnabled();
  in.sizeListCount = sizes_->CheckListBox6->count();
  in.sizeListSelected = sizes_->CheckListBox6->currentRow();
  return in;
}

bool TForm1::toolEnablingRound() {
  const ToolEnablingInputs in = toolEnablingInputs();
  ApplyToolEnabling(controls(), ToolEnabling(in));
  // The controls follow the inputs alone: the same inputs as the last round
  // set them the same way again.
  static QPointer<const TForm1> lastForm;
  static ToolEnablingInputs last;
  const bool changed = lastForm != this || !(in == last);
  lastForm = this;
  last = in;
  return changed;
}

}  // namespace talven

// Tidying the drawing: deleting the selected lines and the lines of an added
// element, the blink timer Timer3, the restitution of the last change, the
// rulers with their guides and the magnet, the zoom track bar's mouse-up and
// key-down, the scroll box's resize, point joining and the axis
// corrections. The work is done by the canvas routines; the handlers read
// the controls, call them and show their results.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "bust/bust_distance.h"
#include "bust/bust_service.h"
#include "bust/bust_state.h"
#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/guides.h"
#include "canvas/line_deletion.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_state.h"
#include "canvas/point_joining.h"
#include "canvas/trace_state.h"
#include "canvas/undo_redo.h"
#include "canvas/zoom.h"
#include "elements/elements_panel.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "main/tool_grid.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

namespace {

struct TidyButtonDef {
  const char* name;
  const char* caption;
  const char* hint;
  void (TForm1::*handler)();
  bool enabled;
};

// Added to the drawing-tool panel after its own buttons.
const TidyButtonDef kTidyButtons[] = {
    {"sSpeedButton112", "Suppr.", "Suppression des droites sélectionnées", &TForm1::sSpeedButton112Click, false},
    {"sSpeedButton31_barre", "Règles", "Afficher ou masquer des règles horizontale et verticale",
     &TForm1::sSpeedButton31_barreClick, true},
    {"sSpeedButton31_aimant", "Aimant",
     "Aimante le point pendant le tracé sur le point d'intersection des règles horizontales et verticales",
     &TForm1::sSpeedButton31_aimantClick, false},
    {"sSpeedButton4_correction3", "Liens B.", "Liaisons des points rapprochés du tracé de base (+/- 20 Pixels)",
     &TForm1::sSpeedButton4_correction3Click, true},
};

// The events of other controls that the handlers of this file answer: the
// rulers' mouse, the track bar's mouse releases and keys, the scroll box's
// resize and the mouse over its empty part.
class TidyEvents : public QObject {
 public:
  explicit TidyEvents(TForm1* form) : QObject(form), f_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (watched == f_->sTrackBar1 && t == QEvent::KeyPress) {
      // After the key has moved the track bar: the overlays follow the new zoom.
      QTimer::singleShot(0, f_, [f = f_] { plat::guard([f] { f->sTrackBar1KeyDown(); }); });
    } else if (watched == f_->sTrackBar1 && t == QEvent::MouseButtonRelease) {
      // Every release, on the handle or on the groove (a click there moves
      // the bar without a handle drag), once the bar has taken its position:
      // the grid follows the new zoom.
      QTimer::singleShot(0, f_, [f = f_] { plat::guard([f] { f->sTrackBar1MouseUp(); }); });
    } else if (watched == f_->ScrollBox5 && t == QEvent::Resize) {
      plat::guard([this] { f_->ScrollBox5Resize(); });
    } else if (watched == f_->ScrollBox5->viewport() && t == QEvent::MouseMove) {
      plat::guard([this] { f_->ScrollBox5MouseMove(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* f_;
};

// The bust's side of a point move: the distance from the axis of the bust
// picture Image2. Installed while the window lives.
class FormBustService : public QObject, public BustService {
 public:
  explicit FormBustService(TForm1* form) : QObject(form), f_(form) { setBustService(this); }
  ~FormBustService() override {
    if (&bustService() == this) setBustService(nullptr);
  }
  void RecordMovedPointBustDistance(int entry) override {
    talven::RecordMovedPointBustDistance(entry, f_->Image2->canvas().width());
  }

 private:
  TForm1* f_;
};

// The step of the checked step button in cm; 0 when none is checked.
int CheckedGridStep(const TForm1& f) {
  if (f.controls().isChecked("sRadioButton33")) return 1;
  if (f.controls().isChecked("sRadioButton4")) return 5;
  if (f.controls().isChecked("sRadioButton5")) return 10;
  return 0;
}

// The whole of Image1 white, then the figure's points and curves at the
// mouse position.
void ClearAndRedrawPointsAndCurves(TForm1& f) {
  plat::Canvas& cv = f.Image1->canvas();
  cv.release();
  cv.setFillColor(plat::clWhite);
  const FigureSurfaces s = WindowSurfaces(f);
  DrawFigurePoints(s, MouseX, MouseY);
  DrawFigureCurves(s, MouseX, MouseY);
  f.Image1->update();
  f.Image3->update();
}

void StartTimer3(TForm1& f) {
  if (auto* t = f.controls().get<QTimer>("Timer3")) t->start();
}

void SetZoomOne(TForm1& f) {
  if (f.sTrackBar1->value() != 1) f.sTrackBar1->setValue(1);
  f.sTrackBar1->repaint();
}

}  // namespace

void TForm1::buildTidyControls() {
  // Buttons of the drawing-tool panel.
  if (auto* grid = qobject_cast<QGridLayout*>(toolPanelHost->layout())) {
    constexpr int columns = 4;
    int i = NextFreeToolCell(*grid, columns);
    for (const TidyButtonDef& def : kTidyButtons) {
      auto* b = named(new QToolButton(toolPanelHost), def.name);
      b->setText(QString::fromUtf8(def.caption));
      b->setToolTip(QString::fromUtf8(def.hint));
      b->setFixedSize(48, 24);
      b->setEnabled(def.enabled);
      grid->addWidget(b, i / columns, i % columns);
      ++i;
      plat::onClick(b, [this, h = def.handler] { (this->*h)(); });
    }
  }
  for (const auto& [name, handler] :
       {std::pair{"sSpeedButton31_restituer", &TForm1::sSpeedButton31_restituerClick},
        std::pair{"sSpeedButton51", &TForm1::sSpeedButton51Click},
        std::pair{"sSpeedButton31_correction_HV", &TForm1::sSpeedButton31_correction_HVClick},
        std::pair{"sSpeedButton106", &TForm1::sSpeedButton106Click},
        std::pair{"sSpeedButton85_point_milieux", &TForm1::sSpeedButton85_point_milieuxClick}})
    if (auto* b = controls().get<QAbstractButton>(name)) plat::onClick(b, [this, h = handler] { (this->*h)(); });

  QWidget* drawing = ScrollBox5->parentWidget();

  // The rulers start hidden; the button at the left of the horizontal one
  // places a horizontal guide.
  sPanel55->hide();
  sPanel56->hide();
  auto* shift = named(new QToolButton(sPanel55), "sSpeedButton92");
  shift->setToolTip(QStringLiteral("Deplacer une règle horizontale ou verticale"));
  shift->setFixedSize(20, 20);
  shift->move(0, 0);
  shift->raise();
  plat::onClick(shift, [this] { sSpeedButton31_decaleClick(); });
  sImage10_grille_H->setToolTip(QStringLiteral("Cliquer et déplacer une règle horizontale"));
  sImage10_grille_V->setToolTip(QStringLiteral("Cliquer et déplacer une règle verticale, la hauteur affichée"));
  const auto press = [this](plat::ImageView* ruler, void (TForm1::*down)(), void (TForm1::*up)(),
                            void (TForm1::*move)()) {
    QObject::connect(ruler, &plat::ImageView::mouseDown, this,
                     [this, down](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { plat::guard([this, down] { (this->*down)(); }); });
    QObject::connect(ruler, &plat::ImageView::mouseUp, this,
                     [this, up](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { plat::guard([this, up] { (this->*up)(); }); });
    QObject::connect(ruler, &plat::ImageView::mouseMove, this,
                     [this, move](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { plat::guard([this, move] { (this->*move)(); }); });
  };
  press(sImage10_grille_V, &TForm1::sImage10_grille_VMouseDown, &TForm1::sImage10_grille_VMouseUp,
        &TForm1::sImage10_grille_VMouseMove);
  press(sImage10_grille_H, &TForm1::sImage10_grille_HMouseDown, &TForm1::sImage10_grille_HMouseUp,
        &TForm1::sImage10_grille_HMouseMove);

  // The guide readout over the drawing.
  auto* readout = named(new QFrame(drawing), "sPanel26");
  readout->setFrameShape(QFrame::Box);
  readout->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(readout);
  row->setContentsMargins(2, 1, 2, 1);
  row->addWidget(named(new QLabel(QStringLiteral("Pos X:"), readout), "sLabel100"));
  row->addWidget(named(new QLabel(QStringLiteral("-00.00"), readout), "sLabel101"));
  row->addWidget(named(new QLabel(QStringLiteral("X-X-1:"), readout), "sLabel105"));
  row->addWidget(named(new QLabel(QStringLiteral("0"), readout), "sLabel102"));
  readout->hide();

  // The grid panel with the ruler and grid step (its grid buttons come with
  // the drawing overlays).
  auto* gridPanel = named(new QWidget(drawing), "sPanel19");
  auto* steps = new QHBoxLayout(gridPanel);
  for (const auto& [name, text] : {std::pair{"sRadioButton33", "1 cm"}, std::pair{"sRadioButton4", "5 cm"},
                                   std::pair{"sRadioButton5", "10 cm"}})
    steps->addWidget(named(new QRadioButton(QString::fromUtf8(text), gridPanel), name));
  if (auto* five = controls().get<QRadioButton>("sRadioButton4")) five->setChecked(true);
  // Its size is what its steps need, whatever opens it.
  gridPanel->adjustSize();
  gridPanel->hide();

  // The element panel floats over the drawing, built when first used.
  elements_.setMaker(parts_, QStringLiteral("sPanel20"), [this, drawing] {
    auto* panel = new ElementsPanel(drawing);
    wireElements(*panel);
    return panel;
  });

  // The blink timer, stopped until a tool, the rulers or the magnet start it.
  if (auto* t = controls().get<QTimer>("Timer3")) {
    t->stop();
    QObject::connect(t, &QTimer::timeout, this, [this] { plat::guard([this] { Timer3Timer(); }); });
  }

  new FormBustService(this);
  auto* events = new TidyEvents(this);
  sTrackBar1->installEventFilter(events);
  ScrollBox5->installEventFilter(events);
  ScrollBox5->viewport()->installEventFilter(events);
}

// ---- Deleting lines ---------------------------------------------------------------------

void TForm1::sSpeedButton112Click() {
  const QString warning = SelectionDeleteWarning();
  if (!warning.isEmpty()) {
    setInfo(warning, plat::clRed);
    message_info->repaint();
  }
  if (!DeleteSelectedLines()) return;
  RepaintFigure();
}

void TForm1::sSpeedButton25_supClick() {
  auto* add = controls().get<plat::UpDown>("sUpDown5");
  const ElementDeleteResult r = DeleteAddedElement(elements_->sUpDown13->position(), add ? add->position() : 0);
  if (!r.done) return;
  controls().setCaption("sLabel135", QString::number(r.stepNumber));
  elements_->sLabel144->setText(QString::number(r.count));
  elements_->sUpDown13->setPosition(r.position);
  elements_->sLabel142->setText(r.positionLabel);
  elements_->sSpeedButton25_sup->setEnabled(false);
  controls().setEnabled("sSpeedButton24_dep", false);
  if (r.enableAdd) elements_->sSpeedButton98->setEnabled(true);
  StoreFigureInActiveView();
  RepaintFigure();
}

void TForm1::Timer3Timer() {
  const BlinkTickResult r = BlinkTick(Image1->canvas(), zoom(), sPanel55->isVisibleTo(this));
  if (r.disableElementButtons) {
    controls().setEnabled("sSpeedButton25_sup", false);
    controls().setEnabled("sSpeedButton24_dep", false);
  }
  if (r.stopTimer) {
    controls().setEnabled("sSpeedButton111", false);
    controls().setEnabled("sSpeedButton112", false);
    if (auto* t = controls().get<QTimer>("Timer3")) t->stop();
  }
  if (auto* plans = controls().get<QComboBox>("sComboBox14"))
    controls().setEnabled("SpeedButton27_all", plans->count() >= 2);
  if (r.hideGuideReadout) hideGuideReadout();
  Image1->update();
}

void TForm1::sSpeedButton31_restituerClick() {
  controls().setEnabled("sSpeedButton31_restituer", false);
  RestoreLastModification();
  RepaintFigure();
}

// ---- Rulers, guides and magnet -------------------------------------------------------------

void TForm1::sSpeedButton31_barreClick() {
  SetZoomOne(*this);
  const auto gridOrRulers = [this] {
    controls().setEnabled("sSpeedButton31_aimant", GridShown == 1);
    RulersShown = GridShown == 1 ? 1 : 0;
  };
  gridOrRulers();
  // The drawing lets the bust under it show, with the rulers and without.
  Image1->setTransparent(true);
  if (sPanel55->isVisibleTo(this)) {
    sPanel55->hide();
    sPanel56->hide();
    ClearGuides();
    Image1->setCursor(ImageCursor(CanvasCursorVSplit));
    ClearAndRedrawPointsAndCurves(*this);
    return;
  }
  // The bust of the current view under the drawing is drawn again.
  if (BustFrontView == 1) DrawBustFrontView();
  if (BustBackView == 1) DrawBustBackView();
  if (BustProfileView == 1) DrawBustProfileView();
  Image1->setTransparent(true);
  sPanel55->show();
  sPanel56->show();
  FitRulers(*this, QSize(Image1->canvas().width(), Image1->canvas().height()));
  DrawRulers(&sImage10_grille_H->canvas(), &sImage10_grille_V->canvas(), zoom(), CheckedGridStep(*this));
  sImage10_grille_H->update();
  sImage10_grille_V->update();
  controls().setEnabled("sSpeedButton31_aimant", true);
  ClearGuides();
}

void TForm1::sSpeedButton31_decaleClick() {
  GuideDragMode = 3;
  SetZoomOne(*this);
  ScrollBox5->setFocus();
  ScrollBox5->verticalScrollBar()->setValue(0);
}

void TForm1::pressRulerBars(bool horizontal) {
  releaseRulerBars();
  const QPoint in(1, 1);
  sPanel56->move(sPanel56->pos() + in);
  if (horizontal) sPanel55->move(sPanel55->pos() + in);
  pressedRulerBars_ = horizontal ? 2 : 1;
}

void TForm1::releaseRulerBars() {
  const QPoint in(1, 1);
  if (pressedRulerBars_ >= 1) sPanel56->move(sPanel56->pos() - in);
  if (pressedRulerBars_ == 2) sPanel55->move(sPanel55->pos() - in);
  pressedRulerBars_ = 0;
}

void TForm1::sImage10_grille_VMouseDown() {
  pressRulerBars(false);
  ToolStartImage.copyFrom(Image1->canvas());
  StartGuideDrag(true);
  Image1->setCursor(ImageCursor(CanvasCursorHSplit));
  StartTimer3(*this);
}

void TForm1::sImage10_grille_HMouseDown() {
  pressRulerBars(true);
  ToolStartImage.copyFrom(Image1->canvas());
  StartGuideDrag(false);
  Image1->setCursor(ImageCursor(CanvasCursorVSplit));
  StartTimer3(*this);
}

void TForm1::sImage10_grille_VMouseUp() { releaseRulerBars(); }
void TForm1::sImage10_grille_HMouseUp() { releaseRulerBars(); }
void TForm1::sImage10_grille_VMouseMove() { hideGuideReadout(); }
void TForm1::sImage10_grille_HMouseMove() { hideGuideReadout(); }
void TForm1::ScrollBox5MouseMove() { hideGuideReadout(); }

void TForm1::sSpeedButton31_aimantClick() {
  if (ToggleMagnet()) {
    StartTimer3(*this);
    Image1->setCursor(QCursor(Qt::ArrowCursor));
  } else {
    ClearAndRedrawPointsAndCurves(*this);
  }
}

void TForm1::showGuideReadout(int left, int top, const QString& caption, const QString& position,
                              const QString& deltaCaption, const QString& delta) {
  controls().setCaption("sLabel100", caption);
  controls().setCaption("sLabel101", position);
  controls().setCaption("sLabel105", deltaCaption);
  controls().setCaption("sLabel102", delta);
  if (auto* panel = controls().get<QWidget>("sPanel26")) {
    panel->adjustSize();
    panel->move(Image1->mapTo(panel->parentWidget(), QPoint(left, top)));
    panel->show();
    panel->raise();
    panel->repaint();
  }
}

void TForm1::hideGuideReadout() {
  if (auto* panel = controls().get<QWidget>("sPanel26")) panel->hide();
}

void TForm1::sTrackBar1MouseUp() {
  if (GridShown != 1) return;
  GridShown = 0;
  sSpeedButton4600Click();
}

void TForm1::sTrackBar1KeyDown() {
  refreshLengthOverlays();
  if (DimensionsShown == 1) {
    DimensionsShown = 0;
    sSpeedButton83_hauteurClick();
  }
}

void TForm1::refreshLengthOverlays() {
  if (LineMaskShown == 1) {
    const LineLengthsResult r = ComputeFigureLineLengths(&Image1->canvas());
    if (r.sLabel16) controls().setCaption("sLabel16", *r.sLabel16);
    Image1->update();
  }
  if (AllLengthsShown == 1) {
    AllLengthsShown = 0;
    sSpeedButton4601Click();
  }
  if (LengthsShown == 1) {
    LengthsShown = 0;
    sSpeedButton74Click();
  }
}

void TForm1::ScrollBox5Resize() { FitRulers(*this, QSize(Image1->canvas().width(), Image1->canvas().height())); }

// ---- Point joining and axis corrections -------------------------------------------------------

void TForm1::sSpeedButton31_correction_HVClick() {
  runFigureCorrection(AxisCorrectionText(), false, [this] { CorrectAxes(zoom(), false); });
}

void TForm1::sSpeedButton106Click() {
  runFigureCorrection(QString(), false, [this] { CorrectAxes(zoom(), true); });
}

void TForm1::sSpeedButton51Click() {
  runFigureCorrection(JoiningText(), true, [this] { JoinClosePoints(zoom()); });
}

// The common course of the three corrections: the maroon message (an empty
// text keeps the line's text), the undo copy and the undo button, the full
// save, the correction and the redraw.
void TForm1::runFigureCorrection(const QString& text, bool joining, const std::function<void()>& correct) {
  setInfo(text, plat::clMaroon);
  BeginFigureCorrection(joining);
  controls().setEnabled("sSpeedButton26", true);
  sSpeedButton32Click();
  correct();
  RepaintFigure();
}

void TForm1::sSpeedButton4_correction3Click() {
  sTrackBar1->setValue(2);
  JoinBaseTracePoints();
  sTrackBar1->setValue(1);
}

void TForm1::sSpeedButton85_point_milieuxClick() {
  StartCurveFromEndpoints();
  const std::unique_ptr<StarterWindow> w = MakeStarterWindow(*this);
  w->setDrawingPen(false);
  w->toolStarted(CursorCurseur1);
}

}  // namespace talven

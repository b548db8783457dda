/*
 * Builds the window's controls and passes their events on. Mouse events on the canvas view or on
 * the overlay control above it end up as the same signals of the canvas view, in its coordinates.
 * The two kinds of move controls differ in widgets and ranges but answer through one interface and
 * one `onChange` callback, so the window needs no separate handling to place the picture. The
 * control panel creates the kind its variant asks for and stacks everything from top to bottom by
 * fixed offsets.
 */
#include "libs/framing/panels.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "libs/framing/compose.h"
#include "libs/kit/picture_box.h"
#include "platform/events.h"

namespace framing {
namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect at) {
  auto* l = named(new QLabel(text, parent), name);
  l->setGeometry(at);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint, QRect at) {
  auto* b = named(new QPushButton(text, parent), name);
  b->setToolTip(hint);
  b->setGeometry(at);
  return b;
}

// A null image, passed to paintFramed() for a missing canvas as well as for a missing or hidden
// overlay; it must stay null, since that is what makes paintFramed() skip it.
QImage emptyOverlay;

}  // namespace

// --- Image2 -----------------------------------------------------------------

CanvasView::CanvasView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // Qt no longer clears the background before a paint, so paintEvent() has to fill every exposed
  // pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
}

// The images are not owned and must outlive their use here. The view doesn't notice changes in
// them: new pixels need update(), a new size needs fitCanvas().
void CanvasView::setPictures(const QImage* canvas, const QImage* overlay) {
  canvas_ = canvas;
  overlay_ = overlay;
  update();
}

void CanvasView::setOverlayShown(bool shown) {
  overlayShown_ = shown;
  update();
}

void CanvasView::fitCanvas() {
  if (canvas_) resize(canvas_->size());
}

void CanvasView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  // What no picture covers shows the window's background.
  const QRect pictured = canvas_ ? exposed & canvas_->rect() : QRect();
  // With 200x100 exposed and a 150x100 canvas, only the 50 columns on the right are filled.
  // Leaving out the canvas part avoids painting it twice.
  for (const QRect& r : QRegion(exposed) - QRegion(pictured)) painter.fillRect(r, palette().window());
  paintFramed(painter, canvas_ ? *canvas_ : emptyOverlay,
              overlayShown_ && overlay_ ? *overlay_ : emptyOverlay, exposed);
}

// The canvas is drawn unscaled at the widget's origin, so widget positions are canvas pixels. Qt
// keeps sending events here while a button is held, so a drag can report negative positions or
// ones beyond the canvas.
void CanvasView::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  plat::guard([&] { emit mouseDown(e->button(), p.x(), p.y()); });
}

void CanvasView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // A move event's button() is always NoButton; the held ones are in buttons().
  plat::guard([&] { emit mouseMove(e->buttons(), p.x(), p.y()); });
}

void CanvasView::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  plat::guard([&] { emit mouseUp(e->button(), p.x(), p.y()); });
}

// --- Image1 -----------------------------------------------------------------

OverlayControl::OverlayControl(CanvasView* canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  // Leaves the area unpainted, so the canvas view underneath stays visible.
  setAttribute(Qt::WA_NoSystemBackground, true);
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QStringLiteral("Cliquer et glisser pour déplacer l'image"));
}

// Both pos() values are relative to the parent, so this holds only while the two controls are
// siblings. With this control at (10, 5) and the canvas at (0, 0), the point (3, 4) becomes (13,
// 9).
QPoint OverlayControl::toCanvas(QPoint p) const {
  // Both controls lie on the picture area.
  return p + pos() - canvas_->pos();
}

void OverlayControl::mousePressEvent(QMouseEvent* e) {
  const QPoint p = toCanvas(e->position().toPoint());
  // Emits the canvas view's own signal, so handlers connected to that view serve both controls and
  // cannot tell them apart.
  plat::guard([&] { emit canvas_->mouseDown(e->button(), p.x(), p.y()); });
}

void OverlayControl::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = toCanvas(e->position().toPoint());
  plat::guard([&] { emit canvas_->mouseMove(e->buttons(), p.x(), p.y()); });
}

void OverlayControl::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = toCanvas(e->position().toPoint());
  plat::guard([&] { emit canvas_->mouseUp(e->button(), p.x(), p.y()); });
}

// --- Picture area -------------------------------------------------------------

PictureArea::PictureArea(const Variant& v, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel2"));
  Image2 = named(new CanvasView(this), "Image2");
  // Created after Image2 because it needs that pointer, and because Qt stacks later siblings on
  // top; it must lie above to receive the mouse. When hidden, the mouse reaches Image2 directly.
  Image1 = named(new OverlayControl(Image2, this), "Image1");
  Image1->setVisible(v.overlayControlVisible);
}

// --- Move controls --------------------------------------------------------------

TrackBarDeltas::TrackBarDeltas(QWidget* parent) : DeltaControls(parent) {
  TrackBar1 = named(new QSlider(Qt::Horizontal, this), "TrackBar1");
  TrackBar2 = named(new QSlider(Qt::Vertical, this), "TrackBar2");
  TrackBar2->setInvertedAppearance(true);  // 0 at the top, like the picture
  for (QSlider* bar : {TrackBar1, TrackBar2}) {
    // The maximum holds until setMaxima() puts in the picture's size. The minimum stays 0, so
    // these bars can only move the picture right and down.
    bar->setRange(0, 100);
    bar->setSingleStep(10);
    bar->setPageStep(10);
  }
  plat::onSliderChange(TrackBar1, [this] { TrackBar1Change(); });
  plat::onSliderChange(TrackBar2, [this] { TrackBar2Change(); });
}

int TrackBarDeltas::deltaX() const { return TrackBar1->value(); }
int TrackBarDeltas::deltaY() const { return TrackBar2->value(); }

void TrackBarDeltas::resetToZero() {
  TrackBar2->setValue(0);
  TrackBar1->setValue(0);
}

// Lowering a maximum below the current value pulls the value down with it, which counts as a
// change.
void TrackBarDeltas::setMaxima(int width, int height) {
  TrackBar1->setMaximum(width);
  TrackBar2->setMaximum(height);
}

void TrackBarDeltas::TrackBar1Change() {
  // Empty until the window sets it, so early changes are ignored.
  if (onChange) onChange();
}

void TrackBarDeltas::TrackBar2Change() {
  if (onChange) onChange();
}

// The numbering is crossed compared with the track bars: CSpinEdit2 is X and CSpinEdit1 is Y.
// Negative values are allowed here and move the picture left or up.
SpinEditDeltas::SpinEditDeltas(QWidget* parent) : DeltaControls(parent) {
  CSpinEdit2 = named(new QSpinBox(this), "CSpinEdit2");
  CSpinEdit2->setRange(-450, 450);
  CSpinEdit2->setToolTip(QStringLiteral("Déplacement vers la gauche ou vers la droite de l'image à transférer"));
  CSpinEdit1 = named(new QSpinBox(this), "CSpinEdit1");
  CSpinEdit1->setRange(-420, 420);
  CSpinEdit1->setToolTip(QStringLiteral("Déplacement vers le haut ou vers le bas de l'image à transférer"));
  for (QSpinBox* spin : {CSpinEdit1, CSpinEdit2}) {
    spin->setSingleStep(10);
    spin->setValue(0);
  }
  // The spin edit's change handler runs for changes made by code too.
  connect(CSpinEdit1, &QSpinBox::valueChanged, this, [this] { plat::guard([this] { CSpinEdit1Change(); }); });
  connect(CSpinEdit2, &QSpinBox::valueChanged, this, [this] { plat::guard([this] { CSpinEdit2Change(); }); });
}

int SpinEditDeltas::deltaX() const { return CSpinEdit2->value(); }
int SpinEditDeltas::deltaY() const { return CSpinEdit1->value(); }

// Each box that isn't already 0 triggers `onChange` by itself. From (50, 20) the callback first
// sees (0, 20), then (0, 0); from (0, 0) it doesn't run at all.
void SpinEditDeltas::resetToZero() {
  CSpinEdit2->setValue(0);
  CSpinEdit1->setValue(0);
}

void SpinEditDeltas::CSpinEdit1Change() {
  if (onChange) onChange();
}

void SpinEditDeltas::CSpinEdit2Change() {
  if (onChange) onChange();
}

// --- Control panel ----------------------------------------------------------------

ControlPanel::ControlPanel(const Variant& v, int height, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel1"));
  resize(v.panelWidth, height);
  // Centres the button column: a panel of 100 with buttons of 80 gives 10 on each side.
  const int bx = (v.panelWidth - v.buttonWidth) / 2;
  // The larger offset leaves room for Label3, which ends at 24.
  const int top = v.infoLabels ? 30 : 8;
  if (v.infoLabels) Label3 = label(this, "Label3", QStringLiteral("Transfert"), QRect(bx, 6, v.buttonWidth, 18));
  SpeedButton1 = button(this, "SpeedButton1", QString::fromUtf8(v.okText),
                        QStringLiteral("Acquisition de la modification et retour dans Vardelis"),
                        QRect(bx, top, v.buttonWidth, 25));
  SpeedButton2 = button(this, "SpeedButton2", QStringLiteral("Annul"), QStringLiteral("Position d'origine de l'image"),
                        QRect(bx, top + 30, v.buttonWidth, 25));
  SpeedButton3 = button(this, "SpeedButton3", QStringLiteral("Retour"),
                        QStringLiteral("Retour dans Vardelis sans modification"), QRect(bx, top + 60, v.buttonWidth, 25));
  SpeedButton4 = button(this, "SpeedButton4", QStringLiteral("Open"), QStringLiteral("Rappel d'un nouveau Canvas"),
                        QRect(bx, top + 90, v.buttonWidth, 25));
  // Without info labels the buttons start at 8, 38, 68 and 98, the last ends at 123, and the move
  // controls begin at 138.
  const int y = top + 130;
  if (v.deltas == DeltaKind::TrackBars) {
    trackBars = new TrackBarDeltas(this);
    trackBars->setGeometry(0, y, v.panelWidth, 270);
    // The bars are placed relative to their container, while the two labels below belong to the
    // panel. The labels fall inside the container's area, so they are created after it to lie on
    // top.
    trackBars->TrackBar1->setGeometry(4, 20, v.panelWidth - 8, 24);
    trackBars->TrackBar2->setGeometry(v.panelWidth / 2 - 12, 74, 24, 190);
    Deltas = trackBars;
    Label1 = label(this, "Label1", QStringLiteral("Delta X"), QRect(bx, y, v.buttonWidth, 18));
    Label2 = label(this, "Label2", QStringLiteral("Delta Y"), QRect(bx, y + 52, v.buttonWidth, 18));
  } else {
    spinEdits = new SpinEditDeltas(this);
    spinEdits->setGeometry(0, y, v.panelWidth, 100);
    spinEdits->CSpinEdit2->setGeometry(2, 18, v.panelWidth - 4, 22);
    spinEdits->CSpinEdit1->setGeometry(2, 66, v.panelWidth - 4, 22);
    // `Deltas` always points to the kind that was created; of `trackBars` and `spinEdits` the
    // other one stays null, and callers test for that.
    Deltas = spinEdits;
    Label1 = label(this, "Label1", QStringLiteral("Delta X"), QRect(2, y, v.panelWidth - 4, 18));
    Label2 = label(this, "Label2", QStringLiteral("Delta Y"), QRect(2, y + 48, v.panelWidth - 4, 18));
  }
  // The container's height, 270 or 100, plus a gap of 10; change them together.
  int below = y + (v.deltas == DeltaKind::TrackBars ? 280 : 110);
  if (v.infoLabels) {
    Label4 = label(this, "Label4", QStringLiteral("Information"), QRect(bx, below, v.buttonWidth, 18));
    Label7 = label(this, "Label7", QStringLiteral("X= "), QRect(bx, below + 20, 24, 18));
    // The dots stay until the window fills in the size.
    Label5 = label(this, "Label5", QStringLiteral("..."), QRect(bx + 26, below + 20, v.buttonWidth - 26, 18));
    Label8 = label(this, "Label8", QStringLiteral("Y= "), QRect(bx, below + 40, 24, 18));
    Label6 = label(this, "Label6", QStringLiteral("..."), QRect(bx + 26, below + 40, v.buttonWidth - 26, 18));
    // The last label row ends 58 below the first one's top; the rest is a gap before Image3.
    below += 66;
  }
  Image3 = named(new dialogkit::PictureBox(this), "Image3");
  Image3->setGeometry(bx, below, v.buttonWidth, v.buttonWidth);
  Image3->setStretch(true);
}

}  // namespace framing

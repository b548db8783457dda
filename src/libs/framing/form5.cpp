/*
 * Runs the framing window: it loads the pictures, lays out the controls and turns mouse, move
 * control and button events into calls on `pictures`. Each command changes the canvas held there
 * and then asks the canvas view, which only points to it, to repaint. Timer1 turns the overlay on
 * shortly after the window is built or the picture changes. The constructor's order matters: the
 * pictures give the window its size, so they are opened before the layout is built, and the layout
 * must exist before the pictures are shown.
 */
#include "libs/framing/form5.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "libs/framing/compose.h"
#include "libs/kit/picture_box.h"
#include "platform/events.h"
#include "libs/kit/entry.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace framing {
namespace {

const QString kMessageTitle = QStringLiteral("Message de Vardelis");

QSize screenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(800, 600);
}

QRect availableArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// The little framed picture of the control panel.
QImage decorativePicture() {
  QImage img(64, 64, QImage::Format_RGB32);
  img.fill(QColor(236, 233, 216));
  QPainter p(&img);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  // A one-pixel pen makes drawRect cover one pixel more than the given size: this frame spans x 10
  // to 53 and y 6 to 57.
  p.drawRect(10, 6, 43, 51);
  p.setPen(QPen(QColor(30, 90, 160), 2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(18, 16, 27, 31);
  return img;
}

}  // namespace

// Pairs of text and patterns separated by '|', as fileDialogFilter() expects them; a stray '|'
// would shift every pair after it. The accents make it UTF-8, so it is read with fromUtf8().
const char* const TForm5::kOpenPictureFilter =
    "Tout (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "Fichier image JPEG (*.jpg)|*.jpg|Fichier image JPEG (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
    "Icônes (*.ico)|*.ico|MétaFichiers améliorés (*.emf)|*.emf|MetaFichiers (*.wmf)|*.wmf";

// The window and its `pictures` both keep a reference to `v`, so `v` must outlive the window. The
// work folder is taken once, here.
TForm5::TForm5(const Variant& v, QWidget* parent)
    : dialogkit::ModalWindow(parent), variant(v), pictures(v, plat::currentFolder()) {
  // The framing windows speak French, and so do Qt's own texts in them.
  setQtTexts(QStringLiteral("fr"));
  QStringList problems;
  pictures.open(screenSize(), &problems);
  buildDesign();
  showPictures();
  // Read errors are held back until the layout is complete; the window is then usable even without
  // either picture.
  for (const QString& text : problems) plat::inform(kMessageTitle, text, plat::Icon::Warning);
  Timer1->start();
}

TForm5::~TForm5() = default;

void TForm5::buildDesign() {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(QStringLiteral("Fenêtre de Cadrage de l'image de transfert"));
  if (variant.systemButtons)
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

  // Valid only after pictures.open(), which computes the window size.
  const QSize design = pictures.windowSize();
  Content = new QWidget;
  Content->setObjectName(QStringLiteral("Content"));
  Content->setFixedSize(design);
  Panel1 = new ControlPanel(variant, design.height(), Content);
  Panel1->move(0, 0);
  Panel2 = new PictureArea(variant, Content);
  Panel2->setGeometry(variant.panelWidth, 0, design.width() - variant.panelWidth, design.height());

  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setWidget(Content);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->addWidget(ScrollBox);

  // A window larger than the screen shows its content in the scroll area.
  const QRect area = availableArea();
  // Only the outer window shrinks; Content keeps its fixed design size. A 900x700 design on an
  // 800x560 area gives an 800x560 window whose ScrollBox scrolls over the rest.
  const QSize size = design.boundedTo(area.size());
  resize(size);
  if (variant.centred)
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
  else
    move(variant.place);

  Panel1->Image3->setPicture(decorativePicture());

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  // Calling start() on a running timer begins the 100 ms again, so a quick series of changes leads
  // to one timeout, after the last of them.
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { plat::guard([this] { Timer1Timer(); }); });

  CanvasView* image2 = Panel2->Image2;
  connect(image2, &CanvasView::mouseDown, this, [this](Qt::MouseButton b, int x, int y) { Image2MouseDown(b, x, y); });
  connect(image2, &CanvasView::mouseMove, this, [this](Qt::MouseButtons b, int x, int y) { Image2MouseMove(b, x, y); });
  connect(image2, &CanvasView::mouseUp, this, [this](Qt::MouseButton b, int x, int y) { Image2MouseUp(b, x, y); });
  plat::onClick(Panel1->SpeedButton1, [this] { SpeedButton1Click(); });
  plat::onClick(Panel1->SpeedButton2, [this] { SpeedButton2Click(); });
  plat::onClick(Panel1->SpeedButton3, [this] { SpeedButton3Click(); });
  plat::onClick(Panel1->SpeedButton4, [this] { SpeedButton4Click(); });
}

// Needs both the opened pictures and the finished layout. The view receives the addresses of the
// images inside `pictures`; later commands assign to those same members, so the addresses stay
// valid and a repaint is enough to show new content.
void TForm5::showPictures() {
  CanvasView* image2 = Panel2->Image2;
  image2->setPictures(&pictures.canvas(), &pictures.overlay());
  image2->fitCanvas();
  // Morvik's overlay control covers the picture area; Morvas' (hidden) the
  // fixed canvas.
  if (variant.overlayControlVisible) Panel2->Image1->setGeometry(Panel2->rect());
  else Panel2->Image1->setGeometry(QRect(QPoint(0, 0), variant.fixedCanvas));
  image2->setOverlayShown(variant.overlayControlVisible);
  // Null when the panel has spin edits. Label5 and Label6 exist only with `infoLabels`, so a
  // variant with track bars must set that as well.
  if (TrackBarDeltas* bars = Panel1->trackBars) {
    const QSize loaded = pictures.loadedSize();
    Panel1->Label5->setText(QString::number(loaded.width()));
    Panel1->Label6->setText(QString::number(loaded.height()));
    // Without a loaded picture the size is 0 x 0 and both bars are held at 0.
    bars->setMaxima(loaded.width(), loaded.height());
  }
  // Connected last, so that setting up the controls cannot trigger a move.
  Panel1->Deltas->onChange = [this] { DeltasChange(); };
}

void TForm5::Timer1Timer() {
  Panel2->Image2->setOverlayShown(true);
  // On a timeout the single-shot timer has already stopped; this matters when the handler is
  // called directly while a timeout is pending.
  Timer1->stop();
}

// Nothing to remember at the press: dragTo() works out the position from the current pointer and
// the canvas size alone.
void TForm5::Image2MouseDown(Qt::MouseButton, int, int) {}

void TForm5::Image2MouseMove(Qt::MouseButtons buttons, int x, int y) {
  // The view tracks the mouse, so moves arrive without a button held too; without this test the
  // picture would follow a mere hover.
  if (!(buttons & Qt::LeftButton)) return;
  pictures.dragTo(QPoint(x, y));
  Panel2->Image2->setOverlayShown(true);  // repaints the canvas with the overlay over it
}

void TForm5::Image2MouseUp(Qt::MouseButton, int, int) { Timer1->start(); }

void TForm5::DeltasChange() {
  // The controls give an absolute position, not a step, so both values are read whichever one
  // changed.
  pictures.moveTo(QPoint(Panel1->Deltas->deltaX(), Panel1->Deltas->deltaY()));
  Panel2->Image2->update();
  Timer1->start();
}

void TForm5::SpeedButton1Click() {
  // A file that exists but could not be read is left as it is, and the window closes without
  // saving. A successful "Open" clears this state, after which "OK" does write the file.
  if (pictures.canvasFileUnreadable()) {
    plat::inform(kMessageTitle,
                 QStringLiteral("\"%1\" n'a pas pu être lu : il n'est pas remplacé.").arg(QLatin1String(kCanvasFile)),
                 plat::Icon::Warning);
    leave();
    return;
  }
  QString message;
  if (!pictures.save(&message)) {
    plat::inform(kMessageTitle, message, plat::Icon::Error);
    // The window stays open after a failed save, so the framing isn't lost and "OK" can be tried
    // again.
    return;
  }
  leave();
}

void TForm5::SpeedButton2Click() {
  Panel1->Deltas->resetToZero();
  // Resetting the controls isn't enough: after a drag the picture may stand at (35, 20) while both
  // controls already read 0, and then no change handler runs.
  pictures.moveTo(QPoint(0, 0));
  Panel2->Image2->update();
  Timer1->start();
}

void TForm5::SpeedButton3Click() { leave(); }

void TForm5::SpeedButton4Click() {
  plat::FileRequest request;
  request.kind = plat::FileRequest::Open;
  request.filter = fileDialogFilter(QString::fromUtf8(kOpenPictureFilter));
  request.folder = QDir::currentPath();
  const std::optional<QString> chosen = plat::messages().chooseFile(request);
  if (!chosen || chosen->isEmpty()) return;
  QString message;
  // A failed load leaves the canvas as it was, so the controls and the position are left alone
  // too.
  if (!pictures.replaceWith(*chosen, &message)) {
    plat::inform(kMessageTitle, message, plat::Icon::Warning);
    return;
  }
  // The new canvas may have another size, depending on the variant's open rule. The reset follows
  // the replacement, so that moves it triggers already draw the new picture.
  Panel2->Image2->fitCanvas();
  Panel1->Deltas->resetToZero();
  pictures.moveTo(QPoint(0, 0));
  Panel2->Image2->update();
  Timer1->start();
}

void TForm5::leave() {
  // While this is set, closeEvent() lets the close through to the base class instead of queuing
  // another leave().
  leaving_ = true;
  closeWindow();
  leaving_ = false;
}

void TForm5::closeEvent(QCloseEvent* event) {
  // With title-bar buttons the window manager's close leaves the window as
  // "Retour" does; without them only the window's own buttons close it.
  if (variant.systemButtons && !leaving_) {
    event->ignore();
    // Queued, so that leave() starts its own close only after this event has been refused and
    // handled. With `this` as context, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(this, [this] { leave(); }, Qt::QueuedConnection);
    return;
  }
  dialogkit::ModalWindow::closeEvent(event);
}

void runFramingWindow(const Variant& v) {
  // One window at a time.
  dialogkit::runOneWindow([&] {
    // The window lives until runModal() returns and is destroyed before the next one can be built
    // here.
    auto window = std::make_unique<TForm5>(v);
    plat::messages().runModal(*window);
  });
}

}  // namespace framing

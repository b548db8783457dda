/*
 * Drives the moulding projection window: it copies the drawn profile bust onto the tracer picture,
 * draws the front or back projection over it, greys the two zones and names the point under the
 * mouse. The drawing work of the main window is reached through commands sent with run(), while
 * the projection functions work directly on the tracer canvas. Order matters throughout: the
 * profile is drawn, then copied, then the waist ellipse is set, then the projection is drawn, and
 * the zones are filled last. The handlers share global state with the rest of the program, among
 * it the measure table, MouldFillGrey, MouldingCorrected and ArmSwitchRedrawEnabled.
 */
#include "bust/mould_projection_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "bust/bust_state.h"
#include "bust/bust_views.h"
#include "bust/mould_projection.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "projects/projects_state.h"

namespace talven {

using plat::named;

namespace {

// The presses, moves and releases of the mouse on one control, handed to
// the window's handlers of that control (empty ones are left out). A
// button still gets them; on a strip they end there.
class MouseHandlers final : public QObject {
 public:
  // The control is the QObject parent, so Qt deletes the filter together with it; that is why the
  // callers create it with new and keep no pointer.
  MouseHandlers(QWidget* control, bool endHere, std::function<void(int, int)> down,
                std::function<void(int, int, bool)> move, std::function<void()> up)
      : QObject(control), endHere_(endHere), down_(std::move(down)), move_(std::move(move)), up_(std::move(up)) {
    control->installEventFilter(this);
  }
  // Positions are in the control's own pixels. The second press of a double click arrives as
  // MouseButtonDblClick and takes the default branch, so it does not reach down_, though its
  // release still reaches up_.
  bool eventFilter(QObject*, QEvent* event) override {
    const auto* e = dynamic_cast<const QMouseEvent*>(event);
    if (!e) return false;
    const QPoint at = e->position().toPoint();
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (down_) plat::guard([&] { down_(at.x(), at.y()); });
        // Returning true stops the event before the control sees it. This depends on endHere_
        // alone, so an event whose handler is empty is still swallowed on a control that ends it
        // here.
        return endHere_;
      case QEvent::MouseMove:
        // The flag separates a drag with the left button from a move with another button or none;
        // the receiver gets the move in either case and decides.
        if (move_) plat::guard([&] { move_(at.x(), at.y(), e->buttons().testFlag(Qt::LeftButton)); });
        return endHere_;
      case QEvent::MouseButtonRelease:
        if (up_) plat::guard([&] { up_(); });
        return endHere_;
      default: return false;
    }
  }

 private:
  bool endHere_;
  std::function<void(int, int)> down_;
  std::function<void(int, int, bool)> move_;
  std::function<void()> up_;
};

// WindowText is the role a QLabel paints its text with; starting from the label's own palette
// keeps its other colours.
void setRed(QLabel* label) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(pal);
}

}  // namespace

// Builds the controls first and connects them afterwards, so the starting ticks and combo index
// set here run no handler while frame_ is still empty.
MouldProjectionPanel::MouldProjectionPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel45"));
  setAutoFillBackground(true);
  // Only a starting geometry: the opening replaces it with OpenLeft, OpenTop, OpenWidth and
  // OpenHeight.
  setGeometry(944, 256, 753, 249);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);

  ScrollBox6 = named(new QScrollArea(this), "ScrollBox6");
  auto* content = new QWidget;
  // The fixed size is what makes the box scroll. At the opening height of 870 the strips take 40
  // and 41, leaving 789 pixels for a content 940 high.
  content->setFixedSize(720, 940);
  named(new QWidget(content), "Bevel38")->setGeometry(0, 0, 0, 0);
  sImage_copy_buste = named(new plat::ImageView(content), "sImage_copy_buste");
  sImage_copy_buste->move(-8, -8);
  sImage_copy_buste->setImageSize(661, 934);
  sImage_copy_buste->setTransparent(true);
  sImage_copy_tracer = named(new plat::ImageView(content), "sImage_copy_tracer");
  sImage_copy_tracer->move(40, 0);
  sImage_copy_tracer->setImageSize(661, 935);
  sImage_copy_tracer->setTransparent(true);
  // Without tracking Qt reports moves only while a button is held, and hovering over a point would
  // do nothing.
  sImage_copy_tracer->setMouseTracking(true);
  // The labels are created after the picture, so they are stacked above it where the two overlap,
  // from x = 40 on.
  sLabel95_point = named(new QLabel(QStringLiteral("..."), content), "sLabel95_point");
  sLabel95_mesure = named(new QLabel(QStringLiteral("..."), content), "sLabel95_mesure");
  sLabel95_longeur = named(new QLabel(QStringLiteral("..."), content), "sLabel95_longeur");
  sLabel95_point->move(10, 440);
  sLabel95_mesure->move(10, 464);
  sLabel95_longeur->move(10, 488);
  for (QLabel* l : {sLabel95_point, sLabel95_mesure, sLabel95_longeur}) l->setMinimumWidth(360);
  named(new QWidget(content), "sPanel53")->hide();
  ScrollBox6->setWidget(content);
  lay->addWidget(ScrollBox6, 1);

  sPanel52 = named(new QWidget(this), "sPanel52");
  sPanel52->setFixedHeight(40);
  auto* strip = new QHBoxLayout(sPanel52);
  sSpeedButton85_correction_complete =
      plat::namedButton(sPanel52, "sSpeedButton85_correction_complete", "Correction du moulage", false);
  sSpeedButton85_retour_modif = plat::namedButton(
      sPanel52, "sSpeedButton85_retour_modif", "Rappel des projections de base sur la vue de profile", false);
  Label172 = named(new QLabel(QStringLiteral("Projection ->"), sPanel52), "Label172");
  sLabel91 = named(new QLabel(QStringLiteral("Accès ->"), sPanel52), "sLabel91");
  sLabel89 = named(new QLabel(QStringLiteral("!"), sPanel52), "sLabel89");
  sLabel89->hide();
  sCheckBox16_face = named(new QCheckBox(QStringLiteral("Face"), sPanel52), "sCheckBox16_face");
  sCheckBox16_face->setChecked(true);
  sCheckBox17_derriere = named(new QCheckBox(QStringLiteral("Derrière"), sPanel52), "sCheckBox17_derriere");
  sCheckBox17_derriere->setChecked(true);
  sCheckBox18_profile = named(new QCheckBox(QStringLiteral("Profile"), sPanel52), "sCheckBox18_profile");
  sCheckBox18_profile->setEnabled(false);
  sComboBox13_selection_buste = named(new QComboBox(sPanel52), "sComboBox13_selection_buste");
  // The order of the items is a contract: the handlers test the index, 0 for the front, 1 for the
  // back and 2 for no projection chosen.
  sComboBox13_selection_buste->addItems({QStringLiteral("Projection de Face"),
                                         QStringLiteral("Projection de Derrière"),
                                         QStringLiteral("Sélectionner une projection")});
  sComboBox13_selection_buste->setCurrentIndex(2);
  for (QWidget* w : std::initializer_list<QWidget*>{sSpeedButton85_correction_complete, sSpeedButton85_retour_modif,
                                                    Label172, sLabel91, sLabel89, sCheckBox16_face,
                                                    sCheckBox17_derriere, sCheckBox18_profile,
                                                    sComboBox13_selection_buste})
    strip->addWidget(w);
  strip->addStretch();
  lay->addWidget(sPanel52);

  sPanel54 = named(new QWidget(this), "sPanel54");
  sPanel54->setFixedHeight(41);
  auto* buttons = new QHBoxLayout(sPanel54);
  sSpeedButton85_sortie = plat::namedButton(sPanel54, "sSpeedButton85_sortie", "Fermer la fenêtre", true);
  sSpeedButton85_sortie->setText(QStringLiteral("Appliquer et fermer"));
  sSpeedButton85_annuler = plat::namedButton(sPanel54, "sSpeedButton85_annuler", "Fermer la fenêtre", true);
  sSpeedButton85_annuler->setText(QStringLiteral("Annuler"));
  sSpeedButton90 = plat::namedButton(sPanel54, "sSpeedButton90", "Déplacer la fenêtre", true);
  sSpeedButton90->setCursor(Qt::SizeAllCursor);
  buttons->addWidget(sSpeedButton85_sortie);
  buttons->addWidget(sSpeedButton85_annuler);
  buttons->addStretch();
  buttons->addWidget(sSpeedButton90);
  lay->addWidget(sPanel54);
  hide();

  plat::onCheckClick(sCheckBox16_face, [this] { sCheckBox16_faceClick(); });
  plat::onCheckClick(sCheckBox17_derriere, [this] { sCheckBox17_derriereClick(); });
  plat::onComboChange(sComboBox13_selection_buste, [this] { sComboBox13_selection_busteChange(); });
  // Mirrors the index for the rest of the program. This signal also fires when code changes the
  // index, so the resets to 2 are mirrored too.
  QObject::connect(sComboBox13_selection_buste, &QComboBox::currentIndexChanged, this,
                   [](int index) { MouldProjectionChoice = index; });
  // The signal was not yet connected when the index was set above, so the first value is stored by
  // hand.
  MouldProjectionChoice = sComboBox13_selection_buste->currentIndex();
  plat::onClick(sSpeedButton85_sortie, [this] { sSpeedButton85_sortieClick(); });
  plat::onClick(sSpeedButton85_annuler, [this] { sSpeedButton85_annulerClick(); });
  plat::onClick(sSpeedButton85_correction_complete, [this] { sSpeedButton85_correction_completeClick(); });
  plat::onClick(sSpeedButton85_retour_modif, [this] { sSpeedButton85_retour_modifClick(); });
  QObject::connect(sImage_copy_tracer, &plat::ImageView::mouseMove, this,
                   [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
                     plat::guard([&] { sImage_copy_tracerMouseMove(x, y); });
                   });
  QObject::connect(sImage_copy_tracer, &plat::ImageView::mouseDown, this,
                   [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                     plat::guard([&] { sImage_copy_tracerMouseDown(x, y); });
                   });
  // A press in the scroll box gives the focus to the drawing's scroll box,
  // as a press in that one does.
  new MouseHandlers(
      ScrollBox6->viewport(), false, [this](int, int) { run(MouldCommand::FocusDrawing); }, nullptr, nullptr);
  // Labels ignore mouse events, so a press on one of the strip's texts passes on to the strip and
  // can start a drag as well.
  new MouseHandlers(
      sPanel52, true, [this](int x, int y) { sPanel52MouseDown(x, y); },
      [this](int x, int y, bool left) { sPanel52MouseMove(x, y, left); }, [this] { sPanel52MouseUp(); });
  new MouseHandlers(
      sSpeedButton90, false, [this](int x, int y) { sSpeedButton90MouseDown(x, y); },
      [this](int x, int y, bool left) { sSpeedButton90MouseMove(x, y, left); }, nullptr);
}

int MouldProjectionPanel::imageWidth() const {
  // Both the callback and the image it returns may be missing; the width then falls back to that
  // of the tracer canvas.
  plat::Canvas* image = frame_.bustImage ? frame_.bustImage() : nullptr;
  return image ? image->width() : sImage_copy_tracer->canvas().width();
}

std::array<QString, BustEditCount> MouldProjectionPanel::edits() const {
  // Without a callback the texts are all empty, so callers need no check of their own.
  return frame_.bustEdits ? frame_.bustEdits() : std::array<QString, BustEditCount>{};
}

// Takes the waist in whole units, rounded down: 68.7 becomes 68. A text that is not a number
// counts as 0. ComputeEllipseAxis takes no argument, so keep it after EllipseAxisOf. Called before
// each projection is drawn, because the waist edit may have changed since the last one.
void MouldProjectionPanel::setWaistEllipse() const {
  const std::optional<double> waist = plat::strToFloat(edits()[static_cast<int>(BustEdit::Waist)]);
  EllipseAxisOf(static_cast<float>(std::floor(waist.value_or(0.0))));
  ProfileNeckFactor = ComputeEllipseAxis();
}

// Shows the "!" that stands for no projection being chosen; the colour only needs setting when it
// becomes visible.
void MouldProjectionPanel::showMark(bool shown) {
  if (shown) setRed(sLabel89);
  sLabel89->setVisible(shown);
}

void MouldProjectionPanel::copyBustImage() {
  // The copy replaces the circles, lines and greys drawn earlier, so whatever must stay visible
  // has to be drawn after this call. With no bust image the old picture is kept.
  if (plat::Canvas* image = frame_.bustImage ? frame_.bustImage() : nullptr)
    sImage_copy_tracer->canvas().copyFrom(*image);
  sImage_copy_tracer->update();
}

void MouldProjectionPanel::showInfo(const MouldPointInfo& info) {
  sLabel95_point->setText(info.point);
  sLabel95_mesure->setText(info.measure);
  sLabel95_longeur->setText(info.length);
}

void MouldProjectionPanel::redrawActiveBustView() {
  // The three flags are tested independently: if more than one is 1, each of those views is drawn,
  // the profile last.
  if (BustFrontView == 1) run(MouldCommand::DrawFrontView);
  if (BustBackView == 1) run(MouldCommand::DrawBackView);
  if (BustProfileView == 1) run(MouldCommand::DrawProfileView);
}

// ---- Opening -----------------------------------------------------------------------

void MouldProjectionPanel::runWithoutMeasureValidation(std::initializer_list<MouldCommand> commands) const {
  // Raised again however the commands end, a stopped command included.
  const QScopedValueRollback<int> lowered(ArmSwitchRedrawEnabled, 0);
  // The commands run in list order. The rollback restores the value the flag had before, not a
  // fixed 1, so a call made while it is already lowered leaves it lowered.
  for (MouldCommand c : commands) run(c);
}

void MouldProjectionPanel::sSpeedButton88_affiche_profilleClick() {
  // Must come first: the projected points and the hit tests are in image pixels at zoom 1.
  run(MouldCommand::ZoomToOne);
  run(MouldCommand::DisableWindowTools);
  MouldProfileShown = 1;
  ProjectModified = 1;
  sImage_copy_buste->setTransparent(false);
  run(MouldCommand::Image1Opaque);
  MouldingCorrected = 1;
  if (BustFrontView != 1 && BustBackView != 1) run(MouldCommand::BuildFrontBlock);
  // Tested again rather than put in an else, because BuildFrontBlock may just have switched the
  // front view on.
  if (BustFrontView == 1 || BustBackView == 1) {
    run(MouldCommand::PressFrontBlock);
    run(MouldCommand::DrawFrontView);
  }
  // The bust loses its arms without the measures being validated again.
  runWithoutMeasureValidation({MouldCommand::TickNoArms});
  // The tracer is to show the profile, so the bust image must hold it before copyBustImage runs.
  // The front view drawn further down comes after the copy and leaves the tracer as it is.
  run(MouldCommand::DrawProfileView);
  run(MouldCommand::DrawMannequinOverlay);
  copyBustImage();
  const int width = imageWidth();
  ComputeEdgeDistances(width, PixelsPerCm, false);
  setWaistEllipse();
  plat::Canvas& c = sImage_copy_tracer->canvas();
  // The combo still holds the choice left from the previous opening here; it goes back to 2 only
  // after the drawing.
  DrawOpeningProjection(c, width, PixelsPerCm, sComboBox13_selection_buste->currentIndex() == 0);
  // The grey is passed to the fill and also kept in MouldFillGrey, so set both together.
  MouldFillGrey = MouldGreySelected;
  FillMouldZone(c, FrontZoneSeed(), MouldFillGrey);
  MouldFillGrey = MouldGreyOther;
  FillMouldZone(c, BackZoneSeed(), MouldFillGrey);
  sImage_copy_tracer->update();
  run(MouldCommand::DrawFrontView);
  run(MouldCommand::ComputeMouldedDevelopment);
  run(MouldCommand::Image1Transparent);
  sCheckBox16_face->setEnabled(true);
  sComboBox13_selection_buste->setCurrentIndex(2);
  // Called explicitly because Qt emits no index change when the combo was already at 2, and the
  // zones and the mark must be brought up to date in either case.
  sComboBox13_selection_busteChange();
  showMark(sComboBox13_selection_buste->currentIndex() == 2);
  setGeometry(OpenLeft, OpenTop, OpenWidth, OpenHeight);
  show();
  raise();
  run(MouldCommand::HideBustPanel);
  run(MouldCommand::RedrawFigure);
}

// ---- Projections -------------------------------------------------------------------

void MouldProjectionPanel::startProjection(bool face) {
  // Leaves a fresh profile picture on the tracer, without projections, and the edge distances
  // ready; the caller then draws its own projection. The mark is hidden here, so a caller that
  // ends with nothing chosen has to show it again.
  sLabel89->hide();
  MouldProfileShown = 1;
  sSpeedButton85_correction_complete->setEnabled(true);
  sImage_copy_buste->setTransparent(false);
  run(MouldCommand::Image1Opaque);
  auto pair = [this](MouldCommand view, MouldCommand figure) {
    run(view);
    run(figure);
    if (MouldedMode == 1) run(MouldCommand::PrepareMoulding);
  };
  // Each pair holds a view and the figure that goes with it; pair() runs them in that order and
  // then, in moulded mode, prepares the moulding from the result.
  const MouldCommand front[2] = {MouldCommand::DrawFrontView, MouldCommand::LoadFigureFromBustBase};
  const MouldCommand back[2] = {MouldCommand::DrawBackView, MouldCommand::GenerateBaseFigurePoints};
  const MouldCommand profile[2] = {MouldCommand::DrawProfileView, MouldCommand::BuildBustBaseOutline};
  if (face) {
    // The front box follows the combo, not the ticks: index 1 runs the back pair and index 2 the
    // profile pair.
    const int index = sComboBox13_selection_buste->currentIndex();
    const MouldCommand* chosen = index == 0 ? front : index == 1 ? back : profile;
    pair(chosen[0], chosen[1]);
  } else {
    // The back box follows the ticks instead, and more than one pair can run. With both Face and
    // Derrière ticked in moulded mode, PrepareMoulding runs twice, the second time after the back
    // figure.
    if (sCheckBox16_face->isChecked()) pair(front[0], front[1]);
    if (sCheckBox17_derriere->isChecked()) pair(back[0], back[1]);
    if (sCheckBox18_profile->isChecked()) pair(profile[0], profile[1]);
  }
  // Here the arm switch keeps validating the bust measures.
  run(MouldCommand::TickNoArms);
  // Whichever pairs ran, the profile has to be the last view drawn before the copy.
  run(MouldCommand::DrawProfileView);
  copyBustImage();
  // The front box asks for whole centimetres and the back box does not: a distance of -12.7 is
  // stored as 12 for the front.
  ComputeEdgeDistances(imageWidth(), PixelsPerCm, face);
}

void MouldProjectionPanel::sCheckBox16_faceClick() {
  // The picture is copied afresh before the tick is looked at, so unticking needs no erasing: the
  // projection is simply not drawn again.
  startProjection(true);
  const bool selected = sComboBox13_selection_buste->currentIndex() == 0;
  if (sCheckBox16_face->isChecked()) {
    setWaistEllipse();
    DrawFaceProjection(sImage_copy_tracer->canvas(), imageWidth(), PixelsPerCm, selected);
    sImage_copy_tracer->update();
  } else if (selected) {
    // The chosen projection has just been taken away, so the combo may not go on naming it. If
    // another entry is chosen, it stays.
    sComboBox13_selection_buste->setCurrentIndex(2);
    showMark(true);
  }
  // Replaces the profile that startProjection drew in the main view; the tracer already has its
  // copy.
  run(MouldCommand::DrawFrontView);
  run(MouldCommand::Image1Transparent);
}

void MouldProjectionPanel::sCheckBox17_derriereClick() {
  startProjection(false);
  const bool selected = sComboBox13_selection_buste->currentIndex() == 1;
  if (sCheckBox17_derriere->isChecked()) {
    setWaistEllipse();
    DrawBackProjection(sImage_copy_tracer->canvas(), imageWidth(), PixelsPerCm, selected);
    setWaistEllipse();
    sImage_copy_tracer->update();
  } else if (selected) {
    sComboBox13_selection_buste->setCurrentIndex(2);
    showMark(true);
  }
  // As for the front box, the view of the box's own side takes the place of the profile once the
  // copy is made.
  run(MouldCommand::DrawBackView);
  run(MouldCommand::Image1Transparent);
}

void MouldProjectionPanel::sComboBox13_selection_busteChange() {
  plat::Canvas& c = sImage_copy_tracer->canvas();
  const int index = sComboBox13_selection_buste->currentIndex();
  // Choosing a side greys its zone at 204 and the other at 247; index 2 gives both zones 247
  // further down.
  if (index == 0 || index == 1) {
    const bool front = index == 0;
    MouldFillGrey = MouldGreySelected;
    run(front ? MouldCommand::DrawFrontView : MouldCommand::DrawBackView);
    QCheckBox* box = front ? sCheckBox16_face : sCheckBox17_derriere;
    // Must stay before the fills: the projection it runs copies the picture afresh and would wipe
    // them.
    if (!box->isChecked()) box->setChecked(true);  // runs its projection
    FillMouldZone(c, front ? FrontZoneSeed() : BackZoneSeed(), MouldGreySelected);
    MouldFillGrey = MouldGreyOther;
    FillMouldZone(c, front ? BackZoneSeed() : FrontZoneSeed(), MouldGreyOther);
    sSpeedButton85_correction_complete->setEnabled(true);
  }
  // Depths count from 0 and heights from 1, so the same offset pairs d1 with Y2 (entries 242 and
  // 292) and d2 with Y3 (243 and 293). EdgeX is divided by 10 before the depth is taken off: 3500
  // with a depth of 40 gives x = 310.
  const float* t = MouldMeasureTable;
  DrawMouldCircle(c, QPointF(MouldProjection.EdgeX[1] / 10 - t[MouldDepthEntry + 1], t[MouldHeightEntry + 1]),
                  MouldInactiveGrey);
  DrawMouldCircle(c, QPointF(BustPoints.X[6] - t[MouldDepthEntry + 2], t[MouldHeightEntry + 2]), MouldInactiveGrey);
  if (index == 2) {
    MouldFillGrey = MouldGreyOther;
    run(MouldCommand::DrawFrontView);
    FillMouldZone(c, FrontZoneSeed(), MouldGreyOther);
    FillMouldZone(c, BackZoneSeed(), MouldGreyOther);
  }
  sImage_copy_tracer->update();
  redrawActiveBustView();
  // Comes after the projection that ticking a box may have run, since that hides the mark.
  showMark(index == 2);
  if (frame_.moveCursor) frame_.moveCursor();
}

// ---- Hover -------------------------------------------------------------------------

void MouldProjectionPanel::sImage_copy_tracerMouseMove(int x, int y) {
  // A side is tested only when it is both chosen in the combo and ticked; otherwise the labels,
  // the picture and the cursor are left alone.
  const int index = sComboBox13_selection_buste->currentIndex();
  const plat::TColor highlight = plat::fromQColor(palette().color(QPalette::Highlight));
  std::optional<MouldPointInfo> info;
  if (index == 0 && sCheckBox16_face->isChecked())
    info = HitTestFacePoints(sImage_copy_tracer->canvas(), x, y, highlight, edits());
  else if (index == 1 && sCheckBox17_derriere->isChecked())
    info = HitTestBackPoints(sImage_copy_tracer->canvas(), x, y, highlight, edits());
  else
    return;
  // Repaints even when there is no text to show, because the hit test draws on the canvas itself.
  sImage_copy_tracer->update();
  if (info) showInfo(*info);
}

// ---- Exits -------------------------------------------------------------------------

void MouldProjectionPanel::closeWindow() {
  hide();
  // The enabled state of this button doubles as the record that a correction was run in this
  // session; clearing it keeps the next cancel from returning to the trace for nothing.
  sSpeedButton85_retour_modif->setEnabled(false);
  run(MouldCommand::HideBustPanel);
}

// Applies by leaving the moulded state as it is: unlike the cancel, it never runs ReturnToTrace.
void MouldProjectionPanel::sSpeedButton85_sortieClick() {
  sLabel89->hide();
  run(MouldCommand::EnableWindowTools);
  redrawActiveBustView();
  run(MouldCommand::EnableSleeveCreate);
  closeWindow();
  if (frame_.profileFigureStored && frame_.profileFigureStored()) {
    // The flag is lowered for the switch alone; the front view and the arms tick below run with
    // its normal value.
    runWithoutMeasureValidation({MouldCommand::UntickNoArms});
    run(MouldCommand::DrawFrontView);
  }
  if (frame_.withArms && frame_.withArms()) run(MouldCommand::TickArmsCheck);
  run(MouldCommand::RedrawFigure);
}

void MouldProjectionPanel::sSpeedButton85_annulerClick() {
  run(MouldCommand::EnableWindowTools);
  // Read before closeWindow, which disables the button. If no correction was run there is nothing
  // to take back, and the trace is left untouched.
  if (sSpeedButton85_retour_modif->isEnabled()) {
    run(MouldCommand::ReturnToTrace);
    run(MouldCommand::PrepareMoulding);
  }
  sLabel89->hide();
  // Here the sleeve button depends on baseTraceAccess, whereas applying enables it without asking.
  if (frame_.baseTraceAccess && frame_.baseTraceAccess()) run(MouldCommand::EnableSleeveCreate);
  closeWindow();
  if (frame_.withArms && frame_.withArms()) run(MouldCommand::BustArmsClick);
  // Both arm switches change without the bust measures being validated.
  if (frame_.profileFigureStored && frame_.profileFigureStored()) {
    runWithoutMeasureValidation({MouldCommand::UntickNoArms, MouldCommand::TickArmsCheck});
    run(MouldCommand::DrawFrontView);
  }
  run(MouldCommand::RedrawFigure);
}

void MouldProjectionPanel::sSpeedButton85_retour_modifClick() {
  // Takes the correction back with the same two commands as the cancel, then goes through the
  // whole opening again, which also resets the combo to 2. The button stays enabled, so a later
  // cancel still returns to the trace.
  run(MouldCommand::ReturnToTrace);
  run(MouldCommand::PrepareMoulding);
  sSpeedButton88_affiche_profilleClick();
}

// ---- Correction --------------------------------------------------------------------

void MouldProjectionPanel::sSpeedButton85_correction_completeClick() {
  MouldingCorrected = 1;
  // Set before the index is looked at, so the recall becomes available for the back projection
  // too.
  sSpeedButton85_retour_modif->setEnabled(true);
  const int index = sComboBox13_selection_buste->currentIndex();
  plat::Canvas& c = sImage_copy_tracer->canvas();
  const int width = imageWidth();
  if (index == 0 && sCheckBox16_face->isChecked()) {
    setWaistEllipse();
    // The order is fixed: this call finds the gaps and replaces bust points 3 to 5,
    // RaiseMouldedDepths adds those gaps to the depths, the profile view puts the points back, and
    // the copy clears the first drawing so that only the corrected one shows.
    ComputeFaceProjection(c, width, PixelsPerCm, true);
    RaiseMouldedDepths();
    run(MouldCommand::DrawProfileView);
    copyBustImage();
    setWaistEllipse();
    DrawCorrectedProjection(c, width, PixelsPerCm, true);
  }
  // The back projection has nothing to correct.
  if (index == 0 || index == 1) {
    const bool front = index == 0;
    MouldFillGrey = MouldGreySelected;
    FillMouldZone(c, front ? FrontZoneSeed() : BackZoneSeed(), MouldFillGrey);
    MouldFillGrey = MouldGreyOther;
    FillMouldZone(c, front ? BackZoneSeed() : FrontZoneSeed(), MouldFillGrey);
  }
  sImage_copy_tracer->update();
  redrawActiveBustView();
  // Set again after the redraws, so the development is computed with the flag at 1 whatever the
  // commands in between did to it.
  MouldingCorrected = 1;
  run(MouldCommand::ComputeMouldedDevelopment);
  run(MouldCommand::RedrawFigure);
}

// ---- Drag --------------------------------------------------------------------------

void MouldProjectionPanel::sPanel52MouseDown(int x, int y) { plat::pressPanel(PanelDrag, x, y); }

void MouldProjectionPanel::sPanel52MouseMove(int x, int y, bool leftHeld) {
  plat::dragPanel(PanelDrag, this, leftHeld, x, y);
}

void MouldProjectionPanel::sPanel52MouseUp() {
  // The tool mode is cleared only when releasePanel returns true, not on every release over the
  // strip.
  if (plat::releasePanel(PanelDrag)) ClearToolMode();
}

void MouldProjectionPanel::sSpeedButton90MouseDown(int x, int y) { plat::pressPanel(PanelDrag, x, y); }

void MouldProjectionPanel::sSpeedButton90MouseMove(int x, int y, bool leftHeld) {
  plat::dragPanel(PanelDrag, this, leftHeld, x, y);
}

// Only the press is recorded: moves over the picture go to the hover test and do not drag the
// window.
void MouldProjectionPanel::sImage_copy_tracerMouseDown(int x, int y) { plat::pressPanel(PanelDrag, x, y); }

}  // namespace talven

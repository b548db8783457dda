// What the main window does for the moulded mode: the zoom, the drawing's
// scroll position, the redraw and the moulding buttons around the logic of
// bust/moulded_mode.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <functional>

#include "blocks/blocks_panel.h"
#include "blocks/blocks_state.h"
#include "bust/bust_commands.h"
#include "bust/bust_selection_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_state.h"
#include "bust/mould_projection_panel.h"
#include "bust/moulded_mode.h"
#include "bust/bust_views.h"
#include "platform/widgets.h"
#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/events.h"

namespace talven {

namespace {

// Puts the zoom track bar at `position` and runs the zoom change once
// (setValue runs it only when the position changes).
void setZoomAndRefresh(QSlider* bar, int position, const std::function<void()>& refresh) {
  // The position must lie within the bar's range. setValue clamps it, and a clamp that lands on
  // the present value would run no refresh at all.
  if (bar->value() != position) bar->setValue(position);
  else refresh();
}

}  // namespace

void TForm1::connectMouldedMode() {
  plat::onClick(sRadioButton30_avec_tracer_base, [this] { sRadioButton30_avec_tracer_baseClick(); });
  plat::onClick(basePatterns_->sSpeedButton88_affiche_profille, [this] { sSpeedButton88_affiche_profilleClick(); });
}

// The moulding window, as it is made: its commands, and the wheel on its
// picture scrolls as on the drawing's.
void TForm1::wireMould(MouldProjectionPanel& panel) {
  // A scroll area receives its wheel events on the viewport, so the handler is attached there and
  // not to ScrollBox6 itself.
  plat::onWheel(panel.ScrollBox6->viewport(), [this](int delta) { ScrollBox5MouseWheel(delta); });
  MouldProjectionPanel::Frame f;
  // The panel asks for work by command and the window carries it out here, before run returns. The
  // callbacks hold this, so the form must outlive their use.
  f.run = [this](MouldCommand command) {
    // The two uses are not mirror images. DisableWindowTools passes (false, true) and also turns
    // off the type chooser and sUpDown4; EnableWindowTools passes (true, false) and leaves those
    // two as they are.
    auto setTools = [this](bool on, bool all) {
      for (const char* name : {"sSpeedButton44", "sButton1", "sButton2", "sSpeedButton21"})
        controls().setEnabled(name, on);
      sTrackBar1->setEnabled(on);
      if (all)
        for (const char* name : {"sComboBox13_selection_type", "sUpDown4"}) controls().setEnabled(name, on);
    };
    // Unticking "Sans bras" leaves both arm radios unticked: it ticks no
    // "Avec bras", and no click handler runs.
    auto noArms = [this](bool ticked) {
      QRadioButton* radio = bustSelection().sRadioButton26;
      if (radio->isChecked() != ticked) {
        // Qt ignores setChecked(false) on the ticked button of an exclusive group, so unticking
        // needs the helper.
        if (ticked) radio->setChecked(true);
        else plat::uncheckRadio(radio);
      }
    };
    switch (command) {
      case MouldCommand::DrawFrontView: DrawBustFrontView(); break;
      case MouldCommand::DrawBackView: DrawBustBackView(); break;
      case MouldCommand::DrawProfileView: DrawBustProfileView(); break;
      case MouldCommand::LoadFigureFromBustBase: bustProjectCommands().LoadFigureFromBustBase(); break;
      case MouldCommand::GenerateBaseFigurePoints: bustProjectCommands().GenerateBaseFigurePoints(); break;
      case MouldCommand::BuildBustBaseOutline: BuildBustBaseOutline(); break;
      case MouldCommand::PrepareMoulding: sSpeedButton82_moulageClick(); break;
      case MouldCommand::BuildFrontBlock: sSpeedButton84_cre_bust_faceClick(); break;
      // Only shows the button as pressed: setChecked sends no clicked signal, so the block is not
      // built here. BuildFrontBlock is the command that runs the handler.
      case MouldCommand::PressFrontBlock: basePatterns().sSpeedButton84_cre_bust_face->setChecked(true); break;
      case MouldCommand::ReturnToTrace: sSpeedButton93_retour_tracerClick(); break;
      case MouldCommand::DrawMannequinOverlay: DrawMannequinOverlay(); break;
      case MouldCommand::ComputeMouldedDevelopment: bustProjectCommands().ComputeMouldedDevelopment(); break;
      case MouldCommand::RedrawFigure: RepaintFigure(); break;
      case MouldCommand::Image1Opaque: Image1->setTransparent(false); break;
      case MouldCommand::Image1Transparent: Image1->setTransparent(true); break;
      // Runs the zoom change even when the bar already stands at 1, so the caller can count on a
      // refresh.
      case MouldCommand::ZoomToOne: setZoomAndRefresh(sTrackBar1, 1, [this] { sTrackBar1Change(); }); break;
      case MouldCommand::DisableWindowTools: setTools(false, true); break;
      case MouldCommand::EnableWindowTools: setTools(true, false); break;
      case MouldCommand::HideBustPanel: bustSelection().hide(); break;
      case MouldCommand::EnableSleeveCreate: controls().setEnabled("sSpeedButton85_cre_bras_profil", true); break;
      case MouldCommand::TickNoArms: noArms(true); break;
      case MouldCommand::UntickNoArms: noArms(false); break;
      case MouldCommand::TickArmsCheck:
        if (auto* arms = controls().get<QCheckBox>(QStringLiteral("sCheckBox14"))) arms->setChecked(true);
        break;
      case MouldCommand::BustArmsClick: sRadioButton25Click(); break;
      case MouldCommand::FocusDrawing: ScrollBox5->setFocus(); break;
    }
  };
  // The state is handed over as functions, not values, so the panel gets what the controls show
  // when it asks, not what they showed at wiring.
  f.bustImage = [this] { return &Image2->canvas(); };
  f.bustEdits = [this] { return bustViewInputs().edits; };
  f.withArms = [this] { return bustSelection().sRadioButton25->isChecked(); };
  f.baseTraceAccess = [this] { return sRadioButton30_avec_tracer_base->isChecked(); };
  f.profileFigureStored = [] { return ViewFigures[ProfileViewIndex].Current.Count > 0; };
  f.moveCursor = [] {
    // Nothing to move where the platform has no screen cursor.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    // Shifts the pointer 60 pixels left and up, for example from (500, 400) to (440, 340).
    QCursor::setPos(QCursor::pos() - QPoint(60, 60));
  };
  panel.setFrame(f);
}

// The clicked button sits on the base patterns panel, but the work belongs to the moulding window,
// so the click is passed on.
void TForm1::sSpeedButton88_affiche_profilleClick() { mould_->sSpeedButton88_affiche_profilleClick(); }

// Collects all inputs first, lets PrepareMoulding decide, and touches the zoom, the figure and the
// buttons only when it returns an outcome. The moulding window's PrepareMoulding command takes
// this same path.
void TForm1::sSpeedButton82_moulageClick() {
  auto text = [this](const char* name) {
    auto* edit = controls().get<QLineEdit>(QLatin1String(name));
    // An edit that is not found counts as an empty text.
    return edit ? edit->text() : QString();
  };
  MouldPrepareInput in;
  in.skirtHeight = text("hauteur_jupe11");
  in.skirtExtra = text("hauteur_jupe111");
  in.plan = lineNamesPlan();
  in.withBaseTraceAccess = sRadioButton30_avec_tracer_base->isChecked();
  in.garmentTypeIndex = garmentTypeIndex();
  // A skirt text that is not a number has been reported: nothing changed,
  // the zoom neither.
  const std::optional<MouldPrepareOutcome> out = PrepareMoulding(in);
  if (!out) return;
  // The zoom goes to 1 before the repaint, so the figure is painted at that zoom.
  setZoomAndRefresh(sTrackBar1, 1, [this] { sTrackBar1Change(); });
  RepaintFigure();
  // Three cases: no value leaves the button as it is, true enables it and false disables it. The
  // condition tests only whether a value is present, hence the star for the value itself.
  if (out->profileButtonEnabled) controls().setEnabled("sSpeedButton88_affiche_profille", *out->profileButtonEnabled);
  if (out->correctionButtonsEnabled)
    for (const char* name : {"sSpeedButton83_correction_point", "sSpeedButton91", "sSpeedButton95"})
      controls().setEnabled(name, true);
}

// Computes the moulding distances at zoom 1, then puts the user's view back. From zoom 4 and
// scroll 300, the bar goes to 1, the distances are computed, the bar returns to 4 and the scroll
// to 300. Both values must be read before the first zoom change, which may move the scroll
// position.
void TForm1::SpeedButton27_reconstruitClick() {
  const int zoomBefore = sTrackBar1->value();
  const int scrollBefore = ScrollBox5->verticalScrollBar()->value();
  setZoomAndRefresh(sTrackBar1, 1, [this] { sTrackBar1Change(); });
  // These two buttons stay disabled when the method ends; nothing here turns them on again.
  controls().setEnabled("sSpeedButton93_retour_tracer", false);
  controls().setEnabled("sSpeedButton88_affiche_profille", false);
  ComputeMouldingDistances(Image2->canvas().width(), PixelsPerCm);
  setZoomAndRefresh(sTrackBar1, zoomBefore, [this] { sTrackBar1Change(); });
  // Comes after the zoom is restored, because a scroll bar clamps a value to its current range and
  // the range at zoom 1 may be too short.
  ScrollBox5->verticalScrollBar()->setValue(scrollBefore);
}

// Opens the choice between the two radios and ticks RadioButton1. As setChecked sends no clicked
// signal, a click handler on RadioButton1 does not run. The state of the clicked radio itself is
// read later, by baseTraceAccess and when moulding is prepared.
void TForm1::sRadioButton30_avec_tracer_baseClick() {
  controls().setEnabled("sRadioButton20", true);
  controls().setEnabled("sRadioButton21", true);
  RadioButton1->setChecked(true);
}

}  // namespace talven

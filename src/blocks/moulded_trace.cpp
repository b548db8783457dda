#include "blocks/moulded_trace.h"

#include <algorithm>
#include <cstring>

#include "blocks/base_builders.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "editing/figure_snapshots_state.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

QString Local(const plat::LocalText& t) { return plat::localText(t, LanguageIndex); }

// The questions are asked in every language: one without its own text reads
// the English one.
bool AskYes(const plat::LocalText& title, const plat::LocalText& text) {
  return plat::ask(Local(title), Local(text), plat::Buttons::YesNo) == plat::Answer::Yes;
}

const plat::LocalText kGuardTitle{"Message de TALVEN v3", "Message from TALVEN v3"};
const plat::LocalText kGuardQuestion{
    "Le moulage du tracé a déjà été effectué!\nPour modifier les mesures du tracé il faut revenir sur\nle tracé "
    "avant moulage! \nVoulez vous revenir au tracé avant moulage ?",
    "The tracing has already been done! \nTo change the measurements of the path, you have to go back to \nthe "
    "layout before molding! \nDo you want to go back to the layout before molding?"};
const plat::LocalText kBasicMode{"Mode trace de base (non moulé), poursuite du tracé.",
                                 "Basic track mode (not molded), track continuation."};
const plat::LocalText kReturnTitle{"Message de Talven", "Message from Talven"};
const plat::LocalText kReturnQuestion{
    "Voulez-vous vraiement revenir à la version de base de ce tracé\nSi oui, les modifications faites après "
    "moulage seront perdues!\n",
    "Do you really want to return to the basic version of this trace?n If this is the case, changes made after "
    "casting will be lost!  "};
const plat::LocalText kNormalMode{"Mode normal du tracé en cours. ", "Normal mode of the current plot. "};

// The moulding buttons once the trace is moulded no more (`moulding`) or
// while it stays so: the moulding button, the return, and the profile
// moulding always off.
void SetMouldingButtons(BaseBuilderWindow& w, bool moulding) {
  w.setEnabled("sSpeedButton82_moulage", moulding);
  w.setEnabled("sSpeedButton93_retour_tracer", !moulding);
  w.setEnabled("sSpeedButton88_affiche_profille", false);
}

// Entry 1 of the two correction rows of the moulding.
void ClearMouldCorrection() {
  MouldProjection.ScanResult[1] = 0.0f;
  MouldProjection.LeftScanResult[1] = 0.0f;
}

}  // namespace

void TakePreMouldTraceIntoCopyBuffer() {
  TFigureSnapshot& c = TraceCopyBuffer.Arrays;
  // The rows of the kept copy, by array; the spare value is not kept.
  const struct {
    float* array;
    int row;
  } rows[] = {{c.X, 0},          {c.Y, 2},           {c.LineFlag, 16},    {c.Aux1, 18},       {c.Aux2, 19},
              {c.Aux3, 4},       {c.Aux4, 6},        {c.CurveFlag, 17},   {c.CurveEndX, 12},  {c.CurveEndY, 13},
              {c.CurveStartX, 14}, {c.CurveStartY, 15}, {c.ControlX, 9}, {c.ControlY, 11}};
  static_assert(sizeof(float) == sizeof(PreMouldTrace[0][0]));
  for (const auto& r : rows) std::memcpy(r.array, PreMouldTrace[r.row], sizeof(float) * FigureCapacity);
  // A count read from a project file is held to the figure's entries.
  FigureTop = std::clamp(PreMouldFigureTop, 0, FigureCapacity);
}

void ConfirmReturnToUnmouldedFigure(BaseBuilderWindow& w) {
  if (BustMeasureQuestionCount > 1) return;
  if (AskYes(kGuardTitle, kGuardQuestion)) {
    w.setInfo(Local(kBasicMode), plat::clMaroon);
    GiveBackTraceBeforeMoulding(w.lineNamesPlan());
    MouldedMode = 0;
    SetMouldingButtons(w, true);
    w.call(BuilderCall::RedrawFigure);
  } else {
    w.setEnabled("sSpeedButton82_moulage", false);
    w.setEnabled("sSpeedButton93_retour_tracer", true);
  }
  ++BustMeasureQuestionCount;
}

void GiveBackTraceKeptBeforeMoulding(BaseBuilderWindow& w) {
  GiveBackTraceBeforeMoulding(w.lineNamesPlan());
  MouldedMode = 0;
}

void ReturnToTraceBeforeMoulding(BaseBuilderWindow& w) {
  // 1. The zoom and the tools of a validated base trace.
  for (const char* name : {"sTrackBar1", "sButton1", "sButton2"}) w.setEnabled(name, true);
  if (BaseTraceValidated == 1)
    for (const char* name : {"sSpeedButton43_retouche", "sSpeedButton4_correction3", "sSpeedButton94_memo"})
      w.setEnabled(name, true);
  const bool typeChosen = !w.isEnabled("sComboBox13_selection_type");
  if (w.isChecked("sRadioButton30_avec_tracer_base") && typeChosen)
    for (const char* name : {"sSpeedButton91", "sSpeedButton83_correction_point"}) w.setEnabled(name, true);
  ClearMouldCorrection();
  // 3. The figure is given back at zoom 1; the view comes back as it was.
  const int zoom = w.zoom();
  const int scroll = w.scrollY();
  w.setZoom(1);
  if (typeChosen && w.garmentType() >= 0) w.setEnabled("sSpeedButton82_moulage", true);
  w.setEnabled("sSpeedButton93_retour_tracer", false);
  // 5. An unmoulded trace that was retouched: back to the copy kept with the
  // project, or to the retouched one.
  if (TraceRetouched == 1 && MouldedMode == 0 && BaseTraceIsOriginal == 1) {
    if (AskYes(kReturnTitle, kReturnQuestion)) {
      TakePreMouldTraceIntoCopyBuffer();
      SetMouldingButtons(w, true);
      TraceRetouched = 0;
    } else {
      SetMouldingButtons(w, false);
    }
  }
  // 6. The kept trace; its count only where the figure has none.
  BaseTraceIsOriginal = 1;
  const int top = FigureTop;
  GiveBackTraceBeforeMoulding(w.lineNamesPlan());
  if (top != 0) FigureTop = top;
  ClearMouldCorrection();
  MouldedMode = 0;
  w.setEnabled("sSpeedButton88_affiche_profille", false);
  w.call(BuilderCall::RedrawFigure);
  if (BustProfileView == 1) BuildSleeveBaseBlock(w);
  w.setInfo(Local(kNormalMode), plat::clMaroon);
  w.setZoom(zoom);
  w.setScrollY(scroll);
  w.call(BuilderCall::Rebuild);
  if (TraceRetouched == 1) SetMouldingButtons(w, false);
}

}  // namespace talven

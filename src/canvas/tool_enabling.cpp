/*
 * Turns a snapshot of the figure, the project and a few controls into an ordered list of control
 * names with their enabled states, then applies that list to the window.
 * ToolEnablingInputsFromState fills the process-wide part and the caller adds the control values;
 * ToolEnabling computes from its argument alone, and ApplyToolEnabling is the step that touches
 * widgets. A control absent from the list keeps its state, and one listed twice ends with its last
 * value, so the order of the set calls matters.
 */
#include "canvas/tool_enabling.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "elements/elements_state.h"
#include "outlines/outlines_state.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

constexpr const char* kSizeEdits[] = {"Dim_34", "Dim_36", "Dim_38", "Dim_40", "Dim_42",
                                      "Dim_44", "Dim_46", "Dim_48", "Dim_50", "Dim_52"};
// Enabled with lines, disabled without.
constexpr const char* kPointTools[] = {"sSpeedButton39", "sSpeedButton40", "sSpeedButton41",
                                       "sSpeedButton88", "sSpeedButton83_hauteur", "sSpeedButton17"};
constexpr const char* kMeasureTools[] = {
    "sSpeedButton100",   "sSpeedButton103",    "sSpeedButton55",         "sSpeedButton105",
    "sSpeedButton34",    "sSpeedButton43_masque", "sSpeedButton48",      "sSpeedButton820001",
    "sSpeedButton830001", "sSpeedButton680",   "sSpeedButton580",        "sSpeedButton91_sup_gauche",
    "sCheckBox6",        "sCheckBox13",        "sSpeedButton580004",     "sSpeedButton110"};
constexpr const char* kLineTools[] = {"sSpeedButton28", "sSpeedButton30", "sSpeedButton91_sup_droit",
                                      "sSpeedButton18"};
constexpr const char* kLineTools2[] = {"sSpeedButton23", "sSpeedButton22", "sSpeedButton7800",
                                       "sSpeedButton85_point_milieux"};

}  // namespace

// The control fields (zoom, garment, radio buttons, size list) keep their defaults here; with zoom
// left at 1, the tools that need zoom 2 would stay disabled.
ToolEnablingInputs ToolEnablingInputsFromState() {
  ToolEnablingInputs in;
  in.figureTop = FigureTop;
  in.redoLimit = RedoLimit;
  in.projectModified = ProjectModified;
  in.addedElementCount = AddedElementCount;
  in.displayedGradeSize = DisplayedGradeSize;
  in.baseSize = BaseSize;
  in.shownStepNumber = ShownStepNumber;
  in.bustFrontView = BustFrontView;
  in.bustBackView = BustBackView;
  in.bustProfileView = BustProfileView;
  in.toolMode = ToolMode;
  return in;
}

// With redoLimit 8 and figureTop 6 there is something to step forward to; with both at 8 there is
// not.
bool StepForwardEnabled(const ToolEnablingInputs& in) {
  return in.redoLimit > 0 && in.redoLimit > in.figureTop && in.bustBackView == 0;
}

ToolEnablingResult ToolEnabling(const ToolEnablingInputs& in) {
  ToolEnablingResult r;
  // Only the pointer to the name is stored, so a name must outlive the result, as string literals
  // do.
  auto set = [&r](const char* name, bool on) { r.enabled.emplace_back(name, on); };
  // Two entries make one line, so a lone start point (figureTop 1) counts as no line.
  const bool hasLines = in.figureTop >= 2;
  const bool bustView = in.bustFrontView == 1 || in.bustBackView == 1 || in.bustProfileView == 1;
  const bool zoomed = in.zoom >= 2;

  r.label326 = QString::number(in.addedElementCount);
  // When one of the three is checked nothing is recorded, and the button keeps the state it had.
  if (!in.frontBustChecked && !in.backBustChecked && !in.profileBustChecked) set("sSpeedButton_rappel", false);
  set("SpeedButton9", in.speedButton10Enabled);
  set("Renommerlacollection10", in.speedButton10Enabled);
  set("Supprimerlacollection1", in.speedButton10Enabled);
  if (in.projectModified == 1) {
    set("SpeedButton103", true);
    set("SpeedButton21_AS", true);
  } else {
    set("SpeedButton103", false);
  }
  r.selectFirstSize = in.sizeListCount > 0 && in.sizeListSelected < 0;
  if (in.displayedGradeSize == 34 && in.baseSize == 34)
    for (const char* name : kSizeEdits) set(name, false);

  // Drawing aids.
  if (hasLines) {
    // With garment index 2 the pair is left as it is; so it is without lines while a history step
    // other than 0 is shown.
    if (in.garmentIndex != 2) {
      set("sSpeedButton108_implement", true);
      set("sSpeedButton109_desimplemente", true);
    }
  } else if (in.shownStepNumber == 0) {
    set("sSpeedButton108_implement", false);
    set("sSpeedButton109_desimplemente", false);
  }
  set("sSpeedButton24", hasLines);
  for (const char* name : kPointTools) set(name, hasLines);
  set("sSpeedButton51", hasLines && zoomed);
  set("sSpeedButton31_correction_HV", hasLines && zoomed);
  for (const char* name : kMeasureTools) set(name, hasLines);
  set("sSpeedButton56_axe", hasLines && zoomed);
  set("sSpeedButton106", hasLines && zoomed);

  // Step forward.
  set("sSpeedButton25", StepForwardEnabled(in));

  // Line tools.
  for (const char* name : kLineTools) set(name, hasLines);
  if (hasLines && !bustView) set("sSpeedButton84_copie_bust_derriere", false);
  for (const char* name : kLineTools2) set(name, hasLines);

  r.hideReadoutPanel = in.toolMode == ToolNone;
  // Must follow the kLineTools2 loop, which lists the same button: with figureTop 4 and a front
  // view the list holds true, then false, and the button ends disabled.
  if (bustView) set("sSpeedButton7800", false);
  return r;
}

void ApplyToolEnabling(const plat::NameIndex& window, const ToolEnablingResult& r) {
  for (const auto& [name, on] : r.enabled) window.setEnabled(name, on);
  window.setCaption("Label326", r.label326);
  // The count is read again from the live list, because the result describes an earlier snapshot
  // and row 0 must exist to be selected.
  if (r.selectFirstSize)
    if (auto* list = window.get<QListWidget>("CheckListBox6"); list && list->count() > 0) list->setCurrentRow(0);
  if (r.hideReadoutPanel)
    if (auto* panel = window.get<QWidget>("sPanel7")) panel->hide();
}

}  // namespace talven

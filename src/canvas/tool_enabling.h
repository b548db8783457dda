// The enabled state of the drawing tools, derived from the state of the
// figure ten times a second by the timer c_point. Nothing here changes data:
// ToolEnabling maps the state to the states of the named controls, and the
// timer handler applies them in order (later entries override earlier ones).
#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "platform/object_names.h"

namespace talven {

struct ToolEnablingInputs {
  // Figure and project state.
  int figureTop = 0;
  int redoLimit = 0;
  int projectModified = 0;
  int addedElementCount = 0;
  int displayedGradeSize = 34;   // size of the graded outline shown
  int baseSize = 34;
  int shownStepNumber = 0;       // step of the drawing history shown
  int bustFrontView = 0;
  int bustBackView = 0;
  int bustProfileView = 0;
  int toolMode = 1;
  // Controls.
  int zoom = 1;                  // sTrackBar1
  int garmentIndex = -1;         // sComboBox13_selection_type
  bool frontBustChecked = false; // sRadioButton19
  bool backBustChecked = false;  // sRadioButton20
  bool profileBustChecked = false;  // sRadioButton21
  bool speedButton10Enabled = false;
  int sizeListCount = 0;         // items of CheckListBox6
  int sizeListSelected = -1;     // its selected item

  bool operator==(const ToolEnablingInputs&) const = default;
};

// The inputs from the process-wide state (the figure, the project, the size
// shown and the step shown); the caller fills the controls.
ToolEnablingInputs ToolEnablingInputsFromState();

struct ToolEnablingResult {
  QString label326;                                 // the added-element count
  std::vector<std::pair<const char*, bool>> enabled;  // objectName -> enabled, in order
  bool selectFirstSize = false;                     // select item 0 of CheckListBox6
  bool hideReadoutPanel = false;                    // hide sPanel7
};

ToolEnablingResult ToolEnabling(const ToolEnablingInputs& in);

// The step-forward button sSpeedButton25: a line to step forward to, and no
// back view of a bust.
bool StepForwardEnabled(const ToolEnablingInputs& in);

// Applies a result to the controls under `window`, found by objectName
// (widgets and menu actions alike): the enabled states in order, the text of
// Label326, the first item of CheckListBox6 and the hiding of sPanel7.
// Names with no control are skipped.
void ApplyToolEnabling(const plat::NameIndex& window, const ToolEnablingResult& result);

}  // namespace talven

// The project file read as opening a project does: the full unpack, or the
// first read (ReadProjectFile) followed by the unpack of a cutting plan
// recalled from the buffer, under a project or a version-file name.
#include <QString>

#include "harness_support.h"
#include "plans/plans_state.h"
#include "project_checks.h"
#include "project_input.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talven;
  static const QString folder = fuzz::freshFolder("project");
  static PlainProjectControls controls;
  setProjectRecordControls(&controls);

  const fuzz::ProjectInput options =
      fuzz::prepareProjectFile(data, size, folder, "robe-3_3_-40-120-120-F.kvr", "robe-3_3_-40-120-120-Fold.dec");

  // Each read walks the whole 16 MB record, so an input reads the file once:
  // the unpack reads it itself, unless a plan is being recalled, which
  // unpacks what the first read left in the buffer.
  CutPlanRecallActive = 0;
  if (options.recallingPlan) {
    ReadProjectFile();
    fuzz::checkFigure();
    fuzz::checkCutPlans();
    fuzz::checkMeasures();
    CutPlanRecallActive = 1;
  }
  UnpackProject();
  CutPlanRecallActive = 0;
  fuzz::checkUnpacked(controls);
  return 0;
}

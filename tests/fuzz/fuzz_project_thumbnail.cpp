// The project file read for a thumbnail of the project browser
// (LoadProjectForThumbnail, and the browser's own read of the figure part
// with its picture) and for its cutting plans alone
// (ReadCuttingPlansFromFile), and the recall of the cutting-plan archive
// (ReadCutPlanArchive).
#include <QString>
#include <cstring>

#include "harness_support.h"
#include "project_checks.h"
#include "project_input.h"
#include "measures/measures_state.h"
#include "plans/plan_page.h"
#include "projects/project_browser.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talven;
  static const QString folder = fuzz::freshFolder("thumbnail");
  static PlainProjectControls controls;
  setProjectRecordControls(&controls);

  const fuzz::ProjectInput options = fuzz::prepareProjectFile(data, size, folder, "jupe-4_4_-38-120-120-L-F.kvr",
                                                              "jupe-4_4_-38-120-120-L-F-3-7-2024.dec");

  // The browser's miniature never touches the working state.
  MiniatureFigure miniature;
  if (ReadMiniatureFigure(ProjectFileName, &miniature)) {
    fuzz::check(miniature.Top >= 0 && miniature.Top <= FigureCapacity, "miniature count inside the figure",
                miniature.Top);
    static plat::Canvas work(66, 140);
    DrawMiniature(miniature, work, plat::clBlue, 2);
  }

  // One read per input (each walks the whole record): the thumbnail, or,
  // with bit 1 of the flags, the cutting plans alone.
  if (!options.recallingPlan && LoadProjectForThumbnail()) {
    fuzz::checkFigure();
    fuzz::checkCutPlans();
    fuzz::checkPlanLineNames();
    fuzz::checkMeasures();
    fuzz::checkBaseMeasures(controls);
    fuzz::checkBust();
  }
  if (options.recallingPlan && ReadCuttingPlansFromFile()) {
    fuzz::checkCutPlans();
    fuzz::check(CutPlanPointCount >= 0 && CutPlanPointCount <= PlanLines, "CutPlanPointCount inside the plan",
          CutPlanPointCount);
    fuzz::check(UndoTop >= 0 && UndoTop <= FigureCapacity, "UndoTop inside the figure", UndoTop);
    fuzz::check(FrontNeckHeight >= -fuzz::kProjectFloatLimit && FrontNeckHeight <= fuzz::kProjectFloatLimit,
          "front neck height finite");
  }
  // The cutting-plan archive recall reads the same file whole when it is
  // exactly one record long, the measure names and base values with it.
  if (options.recallingPlan && ReadCutPlanArchive(ProjectFileName) == ArchiveRecall::Restored) {
    fuzz::checkCutPlans();
    fuzz::check(CutPlanPointCount >= 0 && CutPlanPointCount <= PlanLines, "CutPlanPointCount inside the plan",
                CutPlanPointCount);
    for (const auto& name : MeasurementTable.MeasureName)
      fuzz::check(std::memchr(name, 0, sizeof name) != nullptr, "measure name ends inside its field");
  }
  return 0;
}

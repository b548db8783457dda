// Removing the corner link of a line and what follows a stored corner
// correction, over the state with recording services.
#include <gtest/gtest.h>

#include <QStringList>

#include "canvas/figure_model.h"
#include "measures/measures_state.h"
#include "measures/size_grading_state.h"
#include "outlines/corner_links.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"

using namespace talven;

namespace {

// Stands in for both services and writes into one list, so the order of calls across the two can
// be compared.
struct Calls : PlansService, OutlinesService {
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {}
  void DrawCheckedSizes() override { log << QStringLiteral("checked sizes"); }
  void DrawCuttingPlanBase() override { log << QStringLiteral("base"); }
  void DrawSizeOutline() override { log << QStringLiteral("size"); }
  void DrawSizeMarginOutline() override { log << QStringLiteral("size margin"); }
  // Logging DrawCursor shows which line was chosen at the moment the link was drawn.
  void DrawCornerLink() override { log << QStringLiteral("corner %1").arg(DrawCursor); }
  QStringList log;
};

class CornerLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    setPlansService(&calls);
    setOutlinesService(&calls);
  }
  void TearDown() override {
    // Both services were registered by address, so they are unhooked while calls still exists.
    setPlansService(nullptr);
    setOutlinesService(nullptr);
    ResetAllState(StateReset::Start);
  }
  Calls calls;
};

TEST_F(CornerLinks, AStoredCorrectionIsRememberedDrawnAndMarksTheFiles) {
  CornerStoreDone done;
  done.linkPointX = 30;
  done.linkPointY = -10;
  done.horizontalPosition = 4;
  done.zoom = 5;
  // Calls overrides neither the begin nor the finish of a store, so the code of OutlinesService
  // itself runs here.
  outlinesService().BeginCornerStore();
  outlinesService().FinishCornerStore(3, done);
  EXPECT_EQ(PrevLinkPoint[0], 30);
  EXPECT_EQ(PrevLinkPoint[1], -10);
  EXPECT_EQ(LinkLineIndex, 4);
  EXPECT_EQ(LinkZoom, 5);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(calls.log, QStringList({"size", "corner 3", "checked sizes"}));

  // "Oui" copies to all sizes instead of redrawing the checked ones; "Sa
  // marge" with margins active adds the size's seam-allowance outline.
  int applied = 0;
  // done keeps its point, line and zoom from above; only the follow-up choices change.
  done.applyToAll = true;
  done.applyToAllSizes = [&] { ++applied; };
  done.sizeMargin = true;
  MarginActive = 1;
  calls.log.clear();
  // The free function is called directly this time, with no BeginCornerStore before it.
  FinishCornerStore(2, done);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(calls.log, QStringList({"corner 2", "size margin"}));
  // sizeMargin is still true: without active margins it adds nothing, and the link alone is left
  // in the log.
  MarginActive = 0;
  calls.log.clear();
  FinishCornerStore(2, done);
  EXPECT_EQ(calls.log, QStringList({"corner 2"}));
}

}  // namespace

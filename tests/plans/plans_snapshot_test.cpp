// The complete snapshot of the cutting plans and sizes: the copies it fills
// and the bust measures it saves, from the logic and from the window's
// command with its measure edits.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "editing/trace_snapshot.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plans_service.h"
#include "plans/plans_snapshot.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "program/state_reset.h"

using namespace talven;

namespace {

// Covers the copying of the live plan tables into their saved twins and the conversion of typed
// measures, first by calling the function with explicit inputs, then through the window and its
// service. Both sets of tables are globals, so the fixture resets them before and after each test;
// otherwise a saved value from one test could satisfy the next.
class PlansSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }
};

// Values are planted in several views, since the tables are copied whole while the line counts are
// copied for the view in the inputs only. View 1 has a live count of 4 and an earlier saved 11;
// with view 2 current, the 11 must survive.
TEST_F(PlansSnapshotTest, CopiesEveryPlanButOnlyTheCurrentViewsCounts) {
  CutPlanX[2][3][5] = 123.5f;
  CutPlanLineKind[3][1][7] = 1;
  CutPlanLineLength[0][0][1] = 12.25f;
  plat::putField(PlanLineNames[2][3][5], QStringLiteral("Dos"));
  plat::putField(SizeSlotNames[2][3][1], QStringLiteral("Taille créée : 38"));
  SizeSlotDifferences[2][3][1][10] = 1.5f;
  SizeLinkCorrections.CornerDx[3][1][4] = 9;
  PlanLineCount[2][3] = 6;
  PlanLineCount[1][0] = 4;
  SavedPlanLineCount[1][0] = 11;
  MarginActive = 1;

  CutPlanSnapshotInputs in;
  in.view = 2;
  TakeCutPlanSnapshot(in);
  EXPECT_EQ(SavedCutPlanX[2][3][5], 123.5f);
  EXPECT_EQ(SavedCutPlanLineKind[3][1][7], 1);
  EXPECT_EQ(SavedCutPlanLineLength[0][0][1], 12.25f);
  EXPECT_EQ(plat::getField(SavedPlanLineNames[2][3][5]), QStringLiteral("Dos"));
  EXPECT_EQ(plat::getField(SavedSizeSlotNames[2][3][1]), QStringLiteral("Taille créée : 38"));
  EXPECT_EQ(SavedSizeSlotDifferences[2][3][1][10], 1.5f);
  EXPECT_EQ(SavedSizeLinkCorrections.CornerDx[3][1][4], 9);
  EXPECT_EQ(SavedPlanLineCount[2][3], 6);
  EXPECT_EQ(SavedPlanLineCount[1][0], 11) << "other views keep what an earlier snapshot left";
  EXPECT_EQ(SavedMarginActive, 1);
  // A changed plan leaves the copy as it was.
  CutPlanX[2][3][5] = 0.0f;
  EXPECT_EQ(SavedCutPlanX[2][3][5], 123.5f);
}

// At 78 pixels per cm and zoom 1 the expected lengths use a factor of 7.8: 28 gives 218.4 and 60
// gives 468. The hip value is (94 - 4) / 6 = 15.
TEST_F(PlansSnapshotTest, BustMeasuresInPixelsAndTheHipSixths) {
  PixelsPerCm = 78;
  CutPlanSnapshotInputs in;
  in.zoom = 1;
  in.tour_bras1 = QStringLiteral("28");
  in.longueur_bras1 = QStringLiteral("60");
  in.tour_hanche11 = QStringLiteral("94");
  in.tour_hanche111 = QStringLiteral("4");
  in.hauteur_jupe11 = QStringLiteral("60,7");
  // The decimals are dropped, not rounded: 60,7 with 2 gives 62 before the factor of 7.8, and
  // 110,9 below gives 110.
  in.hauteur_jupe111 = QStringLiteral("2");
  in.contour_bas11 = QStringLiteral("110,9");
  EXPECT_TRUE(TakeCutPlanSnapshot(in).measuresSaved);
  EXPECT_FLOAT_EQ(SavedBustMeasures[3], 702.0f);
  EXPECT_FLOAT_EQ(SavedBustMeasures[12], 218.4f);
  EXPECT_FLOAT_EQ(SavedBustMeasures[13], 62.4f);
  EXPECT_FLOAT_EQ(SavedBustMeasures[14], 468.0f);
  EXPECT_FLOAT_EQ(SavedBustMeasures[7], 15.0f);
  EXPECT_FLOAT_EQ(SavedBustMeasures[15], 62.0f * 7.8f);
  EXPECT_FLOAT_EQ(SavedBustMeasures[16], 110.0f);
  EXPECT_FLOAT_EQ(BustMeasures.ArmLength, 468.0f);
  EXPECT_FLOAT_EQ(BustMeasures.NeckOffsetPx, 702.0f);
}

TEST_F(PlansSnapshotTest, AMeasureThatIsNoNumberKeepsTheCopiesAndSaysSo) {
  // Built before the call because it takes part merely by existing: it is not passed in, yet it
  // records the message.
  plat::ScriptedMessageService messages;
  CutPlanX[1][0][1] = 5.0f;
  // A marker that no conversion of these inputs would give; finding it again shows that the failed
  // measure wrote nothing, although the plan tables were copied.
  SavedBustMeasures[12] = -1.0f;
  CutPlanSnapshotInputs in;
  in.tour_bras1 = QStringLiteral("vingt");
  EXPECT_FALSE(TakeCutPlanSnapshot(in).measuresSaved);
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(SavedCutPlanX[1][0][1], 5.0f);
  EXPECT_EQ(SavedBustMeasures[12], -1.0f);
}

// Repeats the conversion with the numbers coming from the window's edits and the view from its
// combo box. The form is declared after the message service, so it is also destroyed before it.
TEST_F(PlansSnapshotTest, TheWindowCommandReadsItsEditsThroughThePlansService) {
  auto messages = std::make_unique<plat::ScriptedMessageService>();
  auto form = std::make_unique<TForm1>();
  PixelsPerCm = 78;
  form->sTrackBar1->setValue(1);
  auto set = [&](const char* name, const char* text) {
    auto* edit = form->controls().get<QLineEdit>(name);
    // Inside a lambda a failed ASSERT leaves only the lambda, which is enough to keep the null
    // pointer from being used below.
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(QString::fromUtf8(text));
  };
  set("tour_bras1", "28");
  set("longueur_bras1", "60");
  set("tour_hanche11", "94");
  set("tour_hanche111", "4");
  form->measures().sComboBox15->setCurrentIndex(1);
  PlanLineCount[1][2] = 7;
  // Set again after the widgets were changed, so that the expected 218.4 rests on 78 whatever
  // their handlers did.
  PixelsPerCm = 78;
  plansService().TakeCutPlanSnapshot();
  EXPECT_EQ(SavedPlanLineCount[1][2], 7);
  EXPECT_FLOAT_EQ(SavedBustMeasures[12], 218.4f);
  EXPECT_FLOAT_EQ(SavedBustMeasures[7], 15.0f);
  form->close();
  form.reset();
  // Without the window the snapshot still copies the plans.
  PlanLineCount[0][0] = 3;
  plansService().TakeCutPlanSnapshot();
  EXPECT_EQ(SavedPlanLineCount[0][0], 3);
}

// Replaces the drawing with a counter, so the test sees whether the margin was requested without
// looking at pixels.
struct MarginOutlines : OutlinesService {
  void DrawBaseMarginOutline() override { ++marginDraws; }
  int marginDraws = 0;
};

TEST_F(PlansSnapshotTest, TheBasePiecesMarginIsDrawnAfterTheSnapshotWhileMarginsAreActive) {
  auto messages = std::make_unique<plat::ScriptedMessageService>();
  auto form = std::make_unique<TForm1>();
  MarginOutlines outlines;
  setOutlinesService(&outlines);
  for (int active : {0, 1}) {
    MarginActive = active;
    // Cleared on each pass so the count covers one click: none with margins off, exactly one with
    // them on.
    outlines.marginDraws = 0;
    form->sSpeedButton058Click();
    EXPECT_EQ(SavedMarginActive, active);
    EXPECT_EQ(outlines.marginDraws, active) << active;
  }
  setOutlinesService(nullptr);
  form->close();
}

}  // namespace

// The line browser of the size-difference panel (sUpDown2) on the real main
// window, offscreen: wrapping, the check marks of the created sizes, the
// size shown, the redraw with the line marked, and a plan without created
// sizes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <memory>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/outlines_state.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"

using namespace talven;

// Found by argument-dependent lookup, which searches the global namespace where QString lives;
// inside the unnamed namespace below gtest would miss it and print a failed QString comparison
// less readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Stands in for the plan drawing: the redraws asked for are counted and nothing is painted, so a
// fuchsia pixel in these tests can't come from these two calls.
struct CountingPlans : PlansService {
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {}
  void DrawCheckedSizes() override { ++checked; }
  void DrawCuttingPlanBase() override { ++base; }
  int checked = 0, base = 0;
};

class SizeBrowserWindowTest : public testsupport::MainWindowTest {
 protected:
  void SetUp() override {
    openWindow(false);
    setPlansService(&plans);
    form->sTrackBar2->setValue(10);
    testsupport::PutSquarePlan(*form, 4);
    for (int i = 0; i < 4; ++i) {
      // A different value at each index shows which entry was read: index 2 gives 10.26 and 180,
      // its neighbours 5.13 and 90 or 15.39 and 270.
      CutPlanLineLength[0][0][i] = 5.13f * i;
      CutPlanChordAngle[0][0][i] = 90.0f * i;
    }
    plat::putField(PlanLineNames[0][0][2], QStringLiteral("Tour de taille"));
    QComboBox* lines = form->planLines().sComboBox1;
    lines->clear();
    // Line n sits at index n - 1; with three items, positions 0 and 4 are the first ones out of
    // range on either side.
    lines->addItems({QStringLiteral("P0->P1"), QStringLiteral("P1->P2"), QStringLiteral("P2->P3")});
  }
  void TearDown() override {
    // The registered object is a member of the fixture, so its pointer is withdrawn before the
    // fixture is destroyed and it would dangle.
    setPlansService(nullptr);
    closeWindow();
  }
  // All three sizes start checked, so an unchecked row afterwards is the work of browsing. The
  // argument is a row of the list, -1 for no selection.
  void sizes(int selected) {
    CreatedSizeList = {{QStringLiteral("Base : 38"), 0, true},
                       {QString::fromUtf8("Taille créée : 40"), 1, true},
                       {QString::fromUtf8("Taille créée : 44"), 2, true}};
    CreatedSizeSelection = selected;
    form->sizes().showCreatedSizes();
  }
  // Sets the position outright and then runs the click handler, so a test can hand it an
  // out-of-range position without stepping there.
  void browse(int position) {
    form->sizeDifferences().sUpDown2->setPosition(position);
    form->sizeDifferences().sUpDown2Click();
  }
  std::vector<bool> checks() const {
    std::vector<bool> out;
    for (int i = 0; i < form->sizes().CheckListBox6->count(); ++i)
      out.push_back(form->sizes().CheckListBox6->item(i)->checkState() == Qt::Checked);
    return out;
  }

  testsupport::TempHome home;
  CountingPlans plans;
};

TEST_F(SizeBrowserWindowTest, BrowsingWrapsAndKeepsOnlyTheBaseAndTheSelectedSizeChecked) {
  sizes(2);
  for (const auto& [position, line] : {std::pair{4, 1}, {0, 3}, {2, 2}}) {
    // Zeroes the counts for each pass; the object keeps its address, so the registration still
    // holds.
    plans = {};
    browse(position);
    EXPECT_EQ(form->sizeDifferences().sUpDown2->position(), line) << position;
    EXPECT_EQ(form->planLines().sComboBox1->currentIndex(), line - 1);
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, true})) << position;
    EXPECT_EQ(plans.base, 1);
    EXPECT_EQ(plans.checked, 1);
  }
  EXPECT_EQ(DisplayedGradeSize, 44);
  EXPECT_EQ(form->sizeDifferences().sComboBox5->currentText(), QStringLiteral("Tour de taille"));
  EXPECT_EQ(form->planLines().sComboBox3->currentText(), QStringLiteral("Tour de taille"));
  EXPECT_EQ(form->sizeDifferences().Label117->text(), QStringLiteral("Tour de taille"));
  EXPECT_EQ(plat::fromQColor(form->sizeDifferences().Label117->palette().color(QPalette::WindowText)), plat::clFuchsia);
  EXPECT_EQ(form->planLines().sEdit2->text(), QStringLiteral("10,26"));
  EXPECT_EQ(form->planLines().sEdit1->text(), QStringLiteral("180"));
  EXPECT_EQ(CheckedSizesDrawn, 0);
  // Line 2 (700,300)-(700,600) marked in fuchsia over the plan.
  EXPECT_EQ(form->Image3->canvas().pixel(700, 450), plat::clFuchsia);
}

TEST_F(SizeBrowserWindowTest, WithoutASelectedSizeTheFirstItemIsShown) {
  sizes(-1);
  // Set to a size other than the base, so that the 38 expected below must come from browsing.
  DisplayedGradeSize = 40;
  browse(1);
  EXPECT_EQ(CreatedSizeSelection, 0);
  EXPECT_EQ(form->sizes().CheckListBox6->currentRow(), 0);
  EXPECT_EQ(DisplayedGradeSize, 38);
  EXPECT_EQ(checks(), (std::vector<bool>{true, false, false}));
}

TEST_F(SizeBrowserWindowTest, WithoutCreatedSizesOnlyTheNameAndTheLengthAreShown) {
  CreatedSizeList.clear();
  CreatedSizeSelection = -1;
  form->sizes().showCreatedSizes();
  form->planLines().sEdit1->setText(QStringLiteral("unchanged"));
  browse(2);
  EXPECT_EQ(form->sizeDifferences().sComboBox5->currentText(), QStringLiteral("Tour de taille"));
  EXPECT_EQ(form->planLines().sComboBox3->currentText(), QStringLiteral("Tour de taille"));
  EXPECT_EQ(form->sizeDifferences().Label117->text(), QStringLiteral("Tour de taille"));
  EXPECT_EQ(form->planLines().sEdit2->text(), QStringLiteral("10,26"));
  EXPECT_EQ(form->planLines().sEdit1->text(), QStringLiteral("unchanged"));
  EXPECT_EQ(plans.base, 0);
  EXPECT_EQ(plans.checked, 0);
  EXPECT_NE(form->Image3->canvas().pixel(700, 450), plat::clFuchsia);
}

// The browser's up-down runs 0 to 100: on a plan of 119 lines a step up
// from line 100 stays there, a step down from line 1 shows the last line
// with the up-down at its top, and the next step down goes on from 99.
TEST_F(SizeBrowserWindowTest, TheBrowserRunsFromZeroToAHundred) {
  sizes(0);
  QStringList items;
  for (int l = 1; l <= 119; ++l) items << QStringLiteral("P%1->P%2").arg(l - 1).arg(l);
  form->planLines().sComboBox1->clear();
  form->planLines().sComboBox1->addItems(items);
  plat::UpDown* browser = form->sizeDifferences().sUpDown2;
  struct Step {
    int from;
    bool up;
    int position;  // of the up-down afterwards
    int line;      // shown
  };
  for (const Step& s : {Step{100, true, 100, 100}, Step{99, true, 100, 100}, Step{1, false, 100, 119},
                        Step{100, false, 99, 99}, Step{50, true, 51, 51}}) {
    browser->setPosition(s.from);
    browser->click(s.up);
    EXPECT_EQ(browser->position(), s.position) << s.from << (s.up ? " up" : " down");
    EXPECT_EQ(form->planLines().sComboBox1->currentIndex() + 1, s.line) << s.from << (s.up ? " up" : " down");
  }
}

}  // namespace

// The size commands on the real main window with the program's own plan and
// outline drawing: what "Créer taille", "Appliquer" of the deviation editor
// and "Mise à jour" leave on the plan image and in the buttons, and which
// views "Reconstruire" walks. Offscreen, messages scripted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QSlider>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measure_rows.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/outlines_state.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"

using namespace talven;

namespace {

constexpr int k42 = 4;  // items of the size list
constexpr int k46 = 6;

class SizeCommandsWindowTest : public testsupport::MainWindowTest {
 protected:
  void TearDown() override {
    ProjectModified = 0;
    MeasureFileModified = 0;
    MeasureTableChanged = 0;
    closeWindow();
  }

  // Base 38 and plan 1 of the free trace shown at zoom 10: the rectangle
  // (100, 300) - (500, 600), its four lines named "Tour", whose table row
  // gives 80 at 38, 81 at 42 and 82 at 46 (one and two centimetres more),
  // taken whole. The size panel is open.
  void openSizePanel() {
    form->sTrackBar2->setValue(10);
    form->sComboBox2->setCurrentIndex(2);
    ProjectSizeText = QStringLiteral("38");
    BaseSize = CurrentSize = 38;
    MeasureFileLoaded = 1;
    CutPlanReady = 1;
    GradeScaleItem = 0;
    const char* values[MeasureSizes] = {"78", "79", "80", "80,5", "81", "81,5", "82", "83", "84", "85"};
    plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
    for (int c = 0; c < MeasureSizes; ++c)
      plat::putField(MeasurementTable.SizeValue[c][0], QString::fromUtf8(values[c]));
    CopyBaseSizeValue(0);
    testsupport::PutStraightPlan(0, 0, {{100, 300}, {500, 300}, {500, 600}, {100, 600}, {100, 300}});
    for (int l = 1; l <= 4; ++l) plat::putField(PlanLineNames[0][0][l], QStringLiteral("Tour"));
    testsupport::ChooseOnlyPlan(*form, 0);
    form->measures().sSpeedButton66->setEnabled(true);
    form->measures().sSpeedButton66->click();
    ASSERT_EQ(IsolationMode, 1);
  }
  SizePanel& sizes() { return form->sizes(); }
  void createSize(int item) {
    sizes().sListBox1->setCurrentRow(item);
    emit sizes().sListBox1->itemClicked(sizes().sListBox1->item(item));
    sizes().sSpeedButton65->click();
  }
  void showItem(int row) {
    sizes().CheckListBox6->setCurrentRow(row);
    sizes().CheckListBox6DblClick();
  }
  bool enabled(const char* name) {
    auto* w = form->controls().get<QWidget>(name);
    EXPECT_NE(w, nullptr) << name;
    return w && w->isEnabled();
  }

  testsupport::TempHome home;
};

// Each command, from the open size panel: the points of the plan image left
// white and drawn (a centimetre is 78 pixels at zoom 10: the top line of 42
// stands at y 222, that of 46 at y 144), and the buttons it leaves on or off.
TEST_F(SizeCommandsWindowTest, EachSizeCommandLeavesThePlanImageAndItsButtons) {
  const struct {
    const char* name;
    std::function<void()> run;
    std::vector<QPoint> white, drawn;
    std::vector<std::pair<const char*, bool>> buttons;
  } cases[] = {
      {"Créer taille 42, then 46: the plan at base size under 46 alone",
       [this] {
         createSize(k42);
         createSize(k46);
       },
       {{300, 222}},
       {{300, 144}, {300, 300}},
       {{"sSpeedButton04620", true}, {"sSpeedButton06800", true}, {"sSpeedButton31_correction", true}}},
      {"Appliquer of the deviation editor after a check in the size list, out of isolation: the outline "
       "rebuilt over the plan at base size alone",
       [this] {
         createSize(k42);
         showItem(1);
         sizes().sSpeedButton04620->click();
         SizeDifferencePanel& editor = form->sizeDifferences();
         ASSERT_TRUE(editor.isVisibleTo(form.get()));
         sizes().CheckListBox6ClickCheck();  // the size editor's buttons go off
         editor.Dim[k42]->setText(QStringLiteral("1,5"));
         ASSERT_TRUE(editor.sSpeedButton63->isEnabled());
         IsolationMode = 0;
         form->Image3->canvas().setPixel(5, 5, plat::clRed);  // a size drawn before
         editor.sSpeedButton63->click();
         ASSERT_EQ(MeasureTableChanged, 1);
       },
       {{5, 5}},
       {{300, 300}},
       {{"sSpeedButton04620", true}, {"sSpeedButton06800", true}, {"sSpeedButton31_correction", true}}},
      {"Mise à jour of the sizes after a size was shown",
       [this] {
         createSize(k42);
         showItem(1);
         ASSERT_TRUE(enabled("sSpeedButton27_dimension"));
         sizes().SpeedButton25220->click();
       },
       {},
       {},
       {{"sSpeedButton27_dimension", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closeWindow();
    openWindow(false);
    openSizePanel();
    c.run();
    const plat::Canvas& image = form->Image3->canvas();
    for (const QPoint& p : c.white) EXPECT_EQ(image.pixel(p.x(), p.y()), plat::clWhite) << p.x() << "," << p.y();
    for (const QPoint& p : c.drawn) EXPECT_NE(image.pixel(p.x(), p.y()), plat::clWhite) << p.x() << "," << p.y();
    for (const auto& [name, on] : c.buttons) EXPECT_EQ(enabled(name), on) << name;
  }
}

// "Reconstruire" walks the views the view list holds, each item by the view
// slot it carries, from its second item on: a pattern without a back view
// lists "Profile" (slot 3) as its third item. Face has one plan of two
// lines, Profile one plan of two lines; the lines are numbered in turn.
TEST_F(SizeCommandsWindowTest, RebuildNamesTheLinesOfEveryListedView) {
  using Item = std::pair<const char*, int>;  // caption, view slot
  const struct {
    const char* name;
    std::vector<Item> views;
  } cases[] = {
      {"Face, Derrière and Profile", {{"Sélection", 0}, {"Face", 1}, {"Derrière", 2}, {"Profile", 3}}},
      {"Face and Profile", {{"Sélection", 0}, {"Face", 1}, {"Profile", 3}}},
      {"Profile alone", {{"Sélection", 0}, {"Profile", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closeWindow();
    openWindow(false);
    QDir().mkpath(WorkspaceFolder + QStringLiteral("/Historique"));
    plat::putField(MeasurementFileName, QStringLiteral("plans_per.txt"));
    BaseSize = CurrentSize = 38;
    bool face = false;
    for (const Item& v : c.views) face = face || v.second == 1;
    const struct {
      int view;
      float lengths[2];
    } plans[] = {{1, {10.0f, 12.0f}}, {3, {5.0f, 6.0f}}};
    for (const auto& p : plans) {
      PlanLineCount[p.view][0] = 3;
      CutPlanLineLength[p.view][0][1] = p.lengths[0];
      CutPlanLineLength[p.view][0][2] = p.lengths[1];
    }
    QComboBox* views = form->measures().sComboBox15;
    views->clear();
    for (const Item& v : c.views) views->addItem(QString::fromUtf8(v.first), v.second);
    testsupport::ChooseOnlyPlan(*form, int(c.views.size()) - 1);
    CutPlanPointCount = 3;
    form->planLines().sSpeedButton462Click();
    messages->clear();
    messages->queueAnswer(plat::Answer::Yes);
    form->planLines().sSpeedButton31_construire->click();

    // Face's lines first when Face is listed, then Profile's.
    const int profileFirst = face ? 3 : 1;
    EXPECT_EQ(PlanLineNameEntry({3, 0}, 1), QStringLiteral("Dim %1").arg(profileFirst));
    EXPECT_EQ(PlanLineNameEntry({3, 0}, 2), QStringLiteral("Dim %1").arg(profileFirst + 1));
    EXPECT_EQ(PlanLineNameEntry({1, 0}, 1), face ? QStringLiteral("Dim 1") : QString::fromUtf8("Non identifié!"));
    const std::vector<MeasureRowTextArray> rows = MeasurementListRows();
    ASSERT_EQ(int(rows.size()), profileFirst + 1);
    EXPECT_EQ(rows[profileFirst - 1][1], QStringLiteral("Dim %1").arg(profileFirst));
    EXPECT_EQ(rows[profileFirst - 1][2 + 2], QStringLiteral("5")) << "the length at the base size 38";
    EXPECT_EQ(rows[profileFirst][2 + 2], QStringLiteral("6"));
  }
}

}  // namespace

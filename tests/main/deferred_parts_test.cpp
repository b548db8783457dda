// The main window builds its hidden parts on first use: the start-up and
// its timers build none, and a part built late is in the state it would
// have had had it been built at start.
#include <QLabel>

#include "measures/size_difference_panel.h"
#include "outlines/outlines_state.h"
#include "platform/widgets.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class DeferredPartsTest : public ToolsTest {};

TEST_F(DeferredPartsTest, TheStartAndItsTimersBuildNoPart) {
  start();
  form->c_pointTimer();
  form->Timer1Timer();
  EXPECT_EQ(form->partsBuilt(), 0);
}

// The texts of every language applied, in their order, and the states the
// timers gave by name: a part built after them reads as one built before.
TEST_F(DeferredPartsTest, APartBuiltLateReadsAsOneBuiltAtStart) {
  struct Reading {
    QString caption, hint;
    int left = 0;
    bool sizeEditOpen = false;
    bool allPlansOpen = true;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    Reading r;
    auto* label = child<QLabel>("Label101");
    auto* browser = child<QWidget>("sUpDown2");
    auto* edit = child<QWidget>("Dim_40");
    auto* allPlans = child<QWidget>("SpeedButton27_all");
    EXPECT_TRUE(label && browser && edit && allPlans);
    if (!label || !browser || !edit || !allPlans) return r;
    return Reading{label->text(), browser->toolTip(), label->x(), edit->isEnabled(), allPlans->isEnabled()};
  };
  const std::vector<std::vector<int>> sequences = {{}, {1}, {1, 0}, {1, 0, 1}};
  for (const std::vector<int>& languages : sequences) {
    SCOPED_TRACE(testing::Message() << languages.size() << " language changes");
    const auto run = [&](bool buildFirst) {
      start();
      if (buildFirst) {
        form->sizeDifferences();
        form->planLines();
      }
      for (int language : languages) {
        if (language == 1) form->Anglais1Click();
        else form->Francais1Click();
      }
      BaseSize = 34;
      DisplayedGradeSize = 34;
      form->c_pointTimer();
      form->Timer1Timer();
      if (!buildFirst) {
        EXPECT_EQ(form->partsBuilt(), 0);
      }
      const Reading r = read();
      form->close();
      form.reset();
      ResetAllState(StateReset::Start);
      return r;
    };
    const Reading early = run(true);
    const Reading late = run(false);
    EXPECT_FALSE(early.caption.isEmpty());
    EXPECT_FALSE(early.sizeEditOpen) << "size 34 shown on base 34 has no difference to type";
    EXPECT_FALSE(early.allPlansOpen) << "no two plans to measure";
    EXPECT_TRUE(early == late) << early.caption.toStdString() << " / " << late.caption.toStdString() << ", "
                               << early.left << " / " << late.left;
  }
}

}  // namespace

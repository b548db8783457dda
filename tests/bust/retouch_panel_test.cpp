// The retouch panel sPanel58 opened directly: the horizontal selection, the
// shift entry and the exits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bust/bust_state.h"
#include "bust/retouch_panel.h"
#include "canvas/figure_model.h"
#include "editing/editing_state.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Opens the panel without its parent window: the Frame callbacks write into commands, enabled and
// length, and the tests read those back. The callbacks capture this, so they must not be called
// once the fixture is gone.
class RetouchPanelTest : public ::testing::Test {
 protected:
  // Entries 0 and 1 form one horizontal pair, 200 pixels apart at Y 400. The scale of 78 pixels
  // per cm is set here because the expected length text depends on it.
  void SetUp() override {
    ResetBustState(StateReset::Start);
    std::memset(&Figure, 0, sizeof Figure);
    FigureX[0] = 100;
    FigureY[0] = 400;
    FigureX[1] = 300;
    FigureY[1] = 400;
    FigureTop = 2;
    PixelsPerCm = 78;
    RetouchPanel::Frame f;
    f.run = [this](RetouchCommand c) { commands.push_back(c); };
    f.setEnabled = [this](const char* name, bool on) { enabled[name] = on; };
    f.showLength = [this](const QString& text) { length = text; };
    // Answers 1 for index 1 and 0 for the others, so buttons set from saved states can be told
    // from buttons that are simply all switched on.
    f.savedButton = [](int i) { return i == 1 ? 1 : 0; };
    panel.setFrame(std::move(f));
  }
  // The validation flags and the figure are process-wide and would otherwise carry an exit from
  // one test into the next.
  void TearDown() override {
    std::memset(&Figure, 0, sizeof Figure);
    FigureTop = 0;
    RetouchValidatedFront = RetouchValidatedBack = RetouchValidatedProfile = 0;
    ResetBustState(StateReset::Start);
  }
  plat::ScriptedMessageService messages;
  RetouchPanel panel;
  std::vector<RetouchCommand> commands;
  std::map<std::string, bool> enabled;
  QString length;
};

TEST_F(RetouchPanelTest, HorizontalSelectionShowsTheLengthOfThePair) {
  EXPECT_EQ(panel.objectName(), "sPanel58");
  EXPECT_TRUE(panel.sRadioButton30_H->isChecked());
  EXPECT_EQ(panel.sEdit13->maxLength(), 20);
  panel.sEdit13->setText("5");
  panel.sRadioButton30_HClick();
  // (100 - 300) / 78 = -2.564, shown signed, with two decimals and a decimal comma. The 5 typed
  // before the click must be gone afterwards, since it belonged to the previous selection.
  EXPECT_EQ(length, "L=-2,56");
  EXPECT_EQ(RetouchMatchX[0], 300.0f);
  EXPECT_TRUE(panel.sEdit13->text().isEmpty());
  EXPECT_FALSE(panel.sSpeedButton54_modif1->isEnabled());
  EXPECT_EQ(commands.back(), RetouchCommand::BrowseNextSection);
  EXPECT_EQ(panel.sPageControl5->currentWidget(), panel.sTabSheet12);
}

// A lone minus counts as an entry still being typed: no message and no new length. With -1,5 the
// length is 20 - 1.5 = 18.5 and the label shows twice that, 37. Text that cannot be a number
// raises one message and empties both fields.
TEST_F(RetouchPanelTest, ShiftGivesTheNewLengthAndTheCircumference) {
  LineBrowseOffset = 20.0f;
  panel.sEdit13->setText("-");
  EXPECT_TRUE(panel.sSpeedButton54_modif1->isEnabled());
  EXPECT_TRUE(panel.sEdit11->text().isEmpty());
  panel.sEdit13->setText("-1,5");
  EXPECT_EQ(panel.sEdit11->text(), "18,5");
  EXPECT_EQ(panel.Label224->text(), "37");
  panel.sEdit13->setText("1x");
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(panel.sEdit13->text().isEmpty());
  EXPECT_TRUE(panel.sEdit11->text().isEmpty());
  EXPECT_FALSE(panel.sSpeedButton54_modif1->isEnabled());
}

TEST_F(RetouchPanelTest, OkOnTheBackViewSetsOnlyItsFlagAndGivesTheButtonsBack) {
  BustBackView = 1;
  panel.show();
  panel.sSpeedButton55_S->click();
  EXPECT_TRUE(panel.isHidden());
  EXPECT_EQ(RetouchValidatedBack, 1);
  EXPECT_EQ(RetouchValidatedFront, 0);
  EXPECT_EQ(TraceRetouched, 1);
  EXPECT_TRUE(enabled["sSpeedButton84_cre_bust_face"]);
  EXPECT_FALSE(enabled["sSpeedButton88_affiche_profille"]);
  EXPECT_TRUE(enabled["sSpeedButton84_copie_bust_derriere"]);
  EXPECT_FALSE(enabled["sSpeedButton84_profil"]);
  EXPECT_EQ(enabled.count("sSpeedButton93"), 0u);

  // Forgets what the first exit reported, so the checks below see the second exit alone. The panel
  // is already hidden, but Qt's click() still works on a hidden button.
  enabled.clear();
  panel.sSpeedButton56_A->click();
  EXPECT_EQ(RetouchValidatedBack, 0);
  EXPECT_TRUE(enabled["sSpeedButton88_affiche_profille"]);
  EXPECT_TRUE(enabled["sSpeedButton93_retour_tracer"]);
  EXPECT_NE(std::find(commands.begin(), commands.end(), RetouchCommand::RestoreFullSave), commands.end());
}

}  // namespace
}  // namespace talven

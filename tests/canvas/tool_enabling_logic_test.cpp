// The enabled state of the tools, derived from the figure and the view.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <map>
#include <string>

#include "canvas/tool_enabling.h"

namespace {

using namespace talven;

// The final state of each control the tick sets (later entries win).
std::map<std::string, bool> Apply(const ToolEnablingInputs& in) {
  // A control the rules leave alone gets no entry at all. The tests therefore read a forced state
  // with at(), which throws on a missing name, and check for an untouched control with count()
  // equal to 0.
  std::map<std::string, bool> states;
  for (const auto& [name, on] : ToolEnabling(in).enabled) states[name] = on;
  return states;
}

// Controls expected off on an empty figure and on from the first complete line, that is from two
// entries.
const char* const kFigureTools[] = {
    "sSpeedButton24",  "sSpeedButton39",     "sSpeedButton40",        "sSpeedButton41",
    "sSpeedButton88",  "sSpeedButton83_hauteur", "sSpeedButton17",    "sSpeedButton100",
    "sSpeedButton103", "sSpeedButton55",     "sSpeedButton105",       "sSpeedButton34",
    "sSpeedButton43_masque", "sSpeedButton48", "sSpeedButton820001",  "sSpeedButton830001",
    "sSpeedButton680", "sSpeedButton580",    "sSpeedButton91_sup_gauche", "sCheckBox6",
    "sCheckBox13",     "sSpeedButton580004", "sSpeedButton110",       "sSpeedButton28",
    "sSpeedButton30",  "sSpeedButton91_sup_droit", "sSpeedButton18",  "sSpeedButton23",
    "sSpeedButton22",  "sSpeedButton7800",   "sSpeedButton85_point_milieux",
    "sSpeedButton108_implement", "sSpeedButton109_desimplemente"};
// These need a complete line as well as a zoom above 1, so they are kept apart from the list
// above.
const char* const kZoomedTools[] = {"sSpeedButton51", "sSpeedButton31_correction_HV", "sSpeedButton56_axe",
                                    "sSpeedButton106"};

TEST(ToolEnablingTest, EmptyPageDisablesAndOneLineEnablesTheFigureTools) {
  ToolEnablingInputs in;
  // Zoom 2 meets the zoom condition, so the zoomed tools can be off here only because the figure
  // is empty.
  in.zoom = 2;
  std::map<std::string, bool> s = Apply(in);
  for (const char* name : kFigureTools) EXPECT_FALSE(s.at(name)) << name;
  for (const char* name : kZoomedTools) EXPECT_FALSE(s.at(name)) << name;

  in.figureTop = 1;  // a dangling start entry is not a line
  s = Apply(in);
  EXPECT_FALSE(s.at("sSpeedButton18"));

  // Entries come in pairs, a start and an end, so 2 is the smallest count that holds a line.
  in.figureTop = 2;
  s = Apply(in);
  for (const char* name : kFigureTools) EXPECT_TRUE(s.at(name)) << name;
  for (const char* name : kZoomedTools) EXPECT_TRUE(s.at(name)) << name;
}

TEST(ToolEnablingTest, AxisAndJoinToolsNeedAZoom) {
  ToolEnablingInputs in;
  // Six entries make three lines, which leaves the zoom as the one condition that fails.
  in.figureTop = 6;
  in.zoom = 1;
  std::map<std::string, bool> s = Apply(in);
  for (const char* name : kZoomedTools) EXPECT_FALSE(s.at(name)) << name;
  EXPECT_TRUE(s.at("sSpeedButton24"));
}

TEST(ToolEnablingTest, StepForwardNeedsRoomAndNoBackView) {
  // With 4 entries and a limit of 8 there is room to step forward. At 8 of 8, or with a limit of
  // 0, there is none. A back view refuses even with room, while a front view does not.
  const struct {
    int top, redoLimit, backView, frontView;
    bool enabled;
  } cases[] = {{4, 8, 0, 0, true}, {8, 8, 0, 0, false}, {4, 0, 0, 0, false},
               {4, 8, 1, 0, false}, {4, 8, 0, 1, true}};
  for (const auto& c : cases) {
    ToolEnablingInputs in;
    in.figureTop = c.top;
    in.redoLimit = c.redoLimit;
    in.bustBackView = c.backView;
    in.bustFrontView = c.frontView;
    EXPECT_EQ(Apply(in).at("sSpeedButton25"), c.enabled) << c.top << " " << c.redoLimit << " " << c.backView;
  }
}

TEST(ToolEnablingTest, StatesLeftAloneWhereTheRulesSaySo) {
  ToolEnablingInputs in;
  in.figureTop = 4;
  in.garmentIndex = 2;
  std::map<std::string, bool> s = Apply(in);
  EXPECT_EQ(s.count("sSpeedButton108_implement"), 0u) << "garment type 2 keeps the page-clear buttons";
  EXPECT_FALSE(s.at("sSpeedButton84_copie_bust_derriere")) << "no bust view";

  // On an empty figure without a bust view, sSpeedButton84_copie_bust_derriere has no entry. With
  // four entries, as above, it was explicitly switched off.
  in.figureTop = 0;
  in.shownStepNumber = 3;
  s = Apply(in);
  EXPECT_EQ(s.count("sSpeedButton108_implement"), 0u) << "a shown history step keeps them";
  EXPECT_EQ(s.count("sSpeedButton84_copie_bust_derriere"), 0u);

  in.figureTop = 4;
  in.bustFrontView = 1;
  s = Apply(in);
  EXPECT_EQ(s.count("sSpeedButton84_copie_bust_derriere"), 0u);
  // Four entries alone would switch sSpeedButton7800 on, so the front view has to win over that.
  // sSpeedButton23 from the same list stays on, which shows the override covers only part of the
  // list.
  EXPECT_FALSE(s.at("sSpeedButton7800")) << "a bust view overrides the line tools";
  EXPECT_TRUE(s.at("sSpeedButton23"));
}

TEST(ToolEnablingTest, ProjectCollectionAndSizeControls) {
  ToolEnablingInputs in;
  in.addedElementCount = 7;
  in.speedButton10Enabled = true;
  in.sizeListCount = 3;
  in.toolMode = 1;
  // The label text and the two flags are not in the enabled list, so the raw result is kept beside
  // the map.
  ToolEnablingResult r = ToolEnabling(in);
  std::map<std::string, bool> s = Apply(in);
  EXPECT_EQ(r.label326, "7");
  EXPECT_TRUE(r.selectFirstSize);
  EXPECT_TRUE(r.hideReadoutPanel);
  EXPECT_FALSE(s.at("sSpeedButton_rappel"));
  EXPECT_TRUE(s.at("SpeedButton9"));
  EXPECT_TRUE(s.at("Renommerlacollection10"));
  EXPECT_TRUE(s.at("Supprimerlacollection1"));
  EXPECT_FALSE(s.at("SpeedButton103"));
  EXPECT_EQ(s.count("SpeedButton21_AS"), 0u);
  EXPECT_FALSE(s.at("Dim_34"));
  EXPECT_FALSE(s.at("Dim_52"));

  in.projectModified = 1;
  in.frontBustChecked = true;
  in.sizeListSelected = 1;
  // Mode 1 above hid the readout panel and switched sSpeedButton_rappel off. Mode 42 does neither,
  // and leaves that button without an entry.
  in.toolMode = 42;
  in.baseSize = 36;
  r = ToolEnabling(in);
  s = Apply(in);
  EXPECT_TRUE(s.at("SpeedButton103"));
  EXPECT_TRUE(s.at("SpeedButton21_AS"));
  EXPECT_EQ(s.count("sSpeedButton_rappel"), 0u);
  EXPECT_EQ(s.count("Dim_34"), 0u);
  EXPECT_FALSE(r.selectFirstSize);
  EXPECT_FALSE(r.hideReadoutPanel);
}

TEST(ToolEnablingTest, ResultIsAppliedToControlsAndMenuItemsByName) {
  // The window is the parent of every control below and deletes them when it goes out of scope, so
  // the raw pointers need no delete.
  QWidget window;
  auto* undo = new QPushButton(&window);
  undo->setObjectName("sSpeedButton18");
  auto* rename = new QAction(&window);
  rename->setObjectName("Renommerlacollection10");
  auto* label = new QLabel(&window);
  label->setObjectName("Label326");
  auto* sizes = new QListWidget(&window);
  sizes->setObjectName("CheckListBox6");
  sizes->addItems({"38", "40"});
  auto* panel = new QWidget(&window);
  panel->setObjectName("sPanel7");
  // isVisible() is false for any child of a hidden window. Without show() the panel check at the
  // end would pass even if nothing had hidden the panel.
  window.show();

  ToolEnablingInputs in;
  in.figureTop = 2;
  in.speedButton10Enabled = false;
  in.addedElementCount = 4;
  in.sizeListCount = sizes->count();
  in.sizeListSelected = sizes->currentRow();
  in.toolMode = 1;
  // Both controls start in the opposite of the expected state, so the checks prove that a change
  // was made.
  undo->setEnabled(false);
  rename->setEnabled(true);
  // Controls are found by object name, so the names set above must match those in the result
  // exactly. The result also names many controls this window does not have, and these must be
  // passed over.
  ApplyToolEnabling(plat::NameIndex(window), ToolEnabling(in));
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(rename->isEnabled());
  EXPECT_EQ(label->text(), "4");
  EXPECT_EQ(sizes->currentRow(), 0);
  EXPECT_FALSE(panel->isVisible());

  in.figureTop = 0;
  ApplyToolEnabling(plat::NameIndex(window), ToolEnabling(in));
  EXPECT_FALSE(undo->isEnabled());
}

}  // namespace

// The bust-view controls of a project opened from the browser, the
// measurement-table questions of an open, and the skirt height and
// measurement rows of a new project.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "projects/new_project.h"
#include "projects/project_open.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"
#include "testsupport/qstring_print.h"

using namespace talven;

namespace {

// The final enabled state of each named control (a later entry wins).
std::map<std::string, bool> finalStates(const OpenedViewControls& c) {
  // Plain assignment overwrites, where insert or emplace would keep the first value and turn the
  // rule above around.
  std::map<std::string, bool> states;
  for (const auto& [name, on] : c.enabled) states[name] = on;
  return states;
}

// The flags under test are program-wide globals, so they are put back to their start state before
// a test and again after it; otherwise one test's flags would show up in the next.
class OpenedViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { clearFlags(); }
  void TearDown() override { clearFlags(); }
  static void clearFlags() {
    ResetBustState(StateReset::Start);
    ResetMeasuresState(StateReset::Start);
    ResetBlocksState(StateReset::Start);
  }
};

}  // namespace

// Each row is one call, and what counts is whether a view number is above zero. The row 27/0/0
// enables the front copy and recall buttons, makes the image transparent and sets both flags. The
// row 0/30/0 also enables recall and validates the base trace, but disables the type list and
// leaves BustLoaded at 0, because those two follow different views.
TEST_F(OpenedViewsTest, StoredViewsSetTheirControlsAndFlags) {
  struct Case {
    int front, back, profile;
    bool frontCopy, backCopy, profileCopy;  // final enabled states
    bool recall;                            // sSpeedButton_rappel enabled
    bool typeListDisabled;
    bool transparent;
    int bustLoaded, validated;
  };
  const Case cases[] = {
      {0, 0, 0, false, false, false, false, false, false, 0, 0},
      {27, 0, 0, true, false, false, true, false, true, 1, 1},
      {0, 30, 0, false, false, false, true, true, false, 0, 1},
      {0, 0, 12, false, false, true, true, true, false, 0, 1},
      {27, 30, 12, true, false, true, true, true, true, 1, 1},
  };
  for (const Case& c : cases) {
    // The fixture runs SetUp once per test, not per row, so it is called again here to drop the
    // flags the previous row left.
    SetUp();
    ModelTraceActive = 1;
    // Raised before the call so that the checks below can tell a cleared flag from one that was
    // left alone.
    BustBackView = BustProfileView = 1;
    const OpenedViewControls controls = SetUpOpenedViews(c.front, c.back, c.profile);
    const auto states = finalStates(controls);
    const std::string where = std::to_string(c.front) + "/" + std::to_string(c.back) + "/" + std::to_string(c.profile);
    // at() throws for a missing name, so this lookup also demands that the control is listed in
    // each row, even when it ends up disabled.
    EXPECT_EQ(states.at("sSpeedButton82_cpoie_buste"), c.frontCopy) << where;
    // The back copy button is only ever disabled here (by an empty back view).
    EXPECT_EQ(states.count("sSpeedButton84_copie_bust_derriere") ? states.at("sSpeedButton84_copie_bust_derriere") : true,
              c.back > 0)
        << where;
    EXPECT_EQ(states.at("sSpeedButton84_profil"), c.profileCopy) << where;
    // A control that is not listed counts as not enabled here, while in the next two checks a
    // missing control counts as not disabled. Both readings mean that the call left the control as
    // it was.
    EXPECT_EQ(states.count("sSpeedButton_rappel") && states.at("sSpeedButton_rappel"), c.recall) << where;
    EXPECT_EQ(states.count("sComboBox13_selection_type") && !states.at("sComboBox13_selection_type"),
              c.typeListDisabled)
        << where;
    EXPECT_EQ(states.count("sUpDown4") && !states.at("sUpDown4"), c.typeListDisabled) << where;
    EXPECT_EQ(controls.image1Transparent, c.transparent) << where;
    EXPECT_EQ(BustLoaded, c.bustLoaded) << where;
    EXPECT_EQ(BaseTraceValidated, c.validated) << where;
    // A stored front view leaves the model trace; the others keep it.
    EXPECT_EQ(ModelTraceActive, c.front > 0 ? 0 : 1) << where;
    // A stored back or profile view leaves no back or profile view current.
    const int stillCurrent = c.back > 0 || c.profile > 0 ? 0 : 1;
    EXPECT_EQ(BustBackView, stillCurrent) << where;
    EXPECT_EQ(BustProfileView, stillCurrent) << where;
    // These controls are looked up with at(), which would throw if they were not listed, so they
    // are asked for only in the rows with a front view.
    if (c.front > 0) {
      EXPECT_EQ(states.at("sSpeedButton69"), false) << where;
      EXPECT_EQ(states.at("sSpeedButton58005"), false) << where;
      EXPECT_EQ(states.at("sSpeedButtonefface_buste"), true) << where;
    }
  }
}

// A back view alone checks no radio button. A front view adds one entry and a profile view adds
// another after it, so the order of the list matters: the profile's button is at index 1 when both
// are stored.
TEST_F(OpenedViewsTest, RadiosCheckedFollowTheFrontAndProfileViews) {
  EXPECT_TRUE(SetUpOpenedViews(0, 5, 0).checked.empty());
  const auto front = SetUpOpenedViews(5, 0, 0).checked;
  ASSERT_EQ(front.size(), 1u);
  EXPECT_STREQ(front[0], "sRadioButton19");
  const auto both = SetUpOpenedViews(5, 5, 5).checked;
  ASSERT_EQ(both.size(), 2u);
  EXPECT_STREQ(both[1], "sRadioButton25");
}

// Without the front copy the step is the integer half of the entries: 7 gives 3. With it, 13 steps
// are taken off: 30 gives 15 - 13 = 2, 57 gives 28 - 13 = 15, and 120 gives 60 - 13 = 47.
TEST(OpenedStepNumber, HalfTheEntriesLessTheFrontBlockLines) {
  struct Case {
    int figureTop;
    bool frontCopy;
    int step;
  };
  const Case cases[] = {{0, false, 0}, {7, false, 3}, {30, false, 15}, {30, true, 2}, {57, true, 15}, {120, true, 47}};
  for (const Case& c : cases) EXPECT_EQ(OpenedStepNumber(c.figureTop, c.frontCopy), c.step) << c.figureTop;
}

namespace {

class MeasureTableQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // Static and free of arguments, so that a test can also call it between rows. The offer test
  // expects French text without choosing a language, so it depends on the state these resets
  // leave.
  static void reset() {
    ResetMeasuresState(StateReset::Start);
    ResetProjectsState(StateReset::Start);
    ResetTextsState(StateReset::Start);
    MeasureTableAttached = 0;  // these cases start without a table
  }
};

}  // namespace

// Language 0 asks in French; 1 and 3 share the English text. The answer alone decides the result,
// and the title passed in is shown unchanged.
TEST_F(MeasureTableQuestionTest, OpenQuestionTextByLanguageAndAnswer) {
  struct Case {
    int language;
    plat::Answer answer;
    const char* text;
    bool result;
  };
  const char* fr = "Voulez vous ouvrir le tableau de mesure\nassocié à ce projet ?";
  // The blanks on both sides of the line break are part of the expected text.
  const char* en = "Do you want to open the measurement table \n associated with this project ?";
  const Case cases[] = {{0, plat::Answer::Yes, fr, true},
                        {0, plat::Answer::No, fr, false},
                        {1, plat::Answer::Yes, en, true},
                        {3, plat::Answer::Yes, en, true}};
  for (const Case& c : cases) {
    // The question function is not handed this object, so the script must exist and hold its
    // answer before the call. A new one per row keeps the count of shown boxes at one.
    plat::ScriptedMessageService script;
    script.queueAnswer(c.answer);
    LanguageIndex = c.language;
    EXPECT_EQ(AskToOpenProjectMeasureTable("File : robe.mes"), c.result) << c.language;
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "File : robe.mes");
    EXPECT_EQ(script.shown()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(script.shown()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(script.shown()[0].icon, plat::Icon::Question);
  }
}

// The question needs a project without a table and a loaded name of at least six characters.
// Assigning it then needs a Yes as well, so the second row is asked but changes nothing.
TEST_F(MeasureTableQuestionTest, LoadedTableIsOfferedOnlyToAProjectWithoutOne) {
  struct Case {
    const char* projectTable;
    const char* loaded;
    plat::Answer answer;
    bool asked;
    bool assigned;
  };
  const Case cases[] = {
      {"", "/h/Historique/robe.mes", plat::Answer::Yes, true, true},
      {"", "/h/Historique/robe.mes", plat::Answer::No, true, false},
      {"", "a.mes", plat::Answer::Yes, false, false},   // five characters: no table
      {"", "ab.mes", plat::Answer::Yes, true, true},    // six characters
      {"jupe.mes", "/h/Historique/robe.mes", plat::Answer::Yes, false, false},
  };
  for (const Case& c : cases) {
    reset();
    plat::putField(ProjectMeasureTablePath, c.projectTable);
    plat::putField(MeasurementFileName, c.loaded);
    plat::ScriptedMessageService script;
    // Queued even where no question is expected: with a Yes waiting, the last row would be
    // assigned if the existing table were not respected.
    script.queueAnswer(c.answer);
    EXPECT_EQ(OfferLoadedMeasureTable(), c.assigned) << c.loaded;
    ASSERT_EQ(script.shown().size(), c.asked ? 1u : 0u) << c.loaded;
    if (c.asked) {
      EXPECT_EQ(script.shown()[0].title, QString("File : ") + c.loaded);
      EXPECT_EQ(script.shown()[0].text,
                QString::fromUtf8("Voulez vous attribuer le tableau de mesure\nen cours à ce projet ? \n"));
    }
    // Where nothing is assigned the earlier path must survive, so the last row still holds
    // "jupe.mes". Only an assignment marks the table as attached and the project as modified.
    EXPECT_EQ(plat::getField(ProjectMeasureTablePath), c.assigned ? c.loaded : c.projectTable) << c.loaded;
    EXPECT_EQ(MeasureTableAttached, c.assigned ? 1 : 0) << c.loaded;
    EXPECT_EQ(ProjectModified, c.assigned ? 1 : 0) << c.loaded;
  }
}

TEST(NewProjectSkirt, EditDefaultsForTheGarmentType) {
  struct Case {
    int type;
    const char* text;
  };
  const Case cases[] = {{2, "20"}, {11, "50"}, {-1, ""}, {0, ""}, {3, ""}, {12, ""}};
  for (const Case& c : cases) EXPECT_EQ(NewProjectSkirtEditText(c.type), c.text) << c.type;
}

// The zoom counts in tenths: 50 cm * 78 * 10 / 10 = 3900. Each text is cut to whole centimetres
// before the sum, so "12,7" and "0,9" give 12 * 78 = 936 and not 13 * 78. Results out of range are
// held at the limit on either side of zero.
TEST(NewProjectSkirt, HeightFromTheWholeCentimetresOfBothEdits) {
  struct Case {
    const char* skirt;
    const char* extra;
    int pixelsPerCm, zoom;
    int height;
  };
  const Case cases[] = {
      {"50", "0", 78, 10, 3900},
      {"20", "5", 78, 1, 195},           // 25 cm * 7.8
      {"12,7", "0,9", 78, 10, 936},      // whole centimetres only: 12 + 0
      {"30", "4", 78, 3, 795},           // 34 * 78 * 0.3 = 795.6, truncated
      {"abc", "3", 80, 5, 120},          // a text that is no number counts 0
      {"", "", 78, 10, 0},
      {"780000000000", "0", 78, 10, SkirtHeightLimit},  // far out of range: the largest height
      {"-780000000000", "5", 78, 10, -SkirtHeightLimit},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NewProjectSkirtHeight(c.skirt, c.extra, c.pixelsPerCm, c.zoom), c.height) << c.skirt << " " << c.extra;
}

// There is no fixture here, so the test resets the shared table itself at both ends. The names are
// filled in the order 119, 0, 5 to show that the result follows the table and not the order of
// writing.
TEST(NewProjectMeasureRows, OnlyNamedRowsInTableOrder) {
  ResetMeasuresState(StateReset::Start);
  EXPECT_TRUE(NamedMeasureRows().empty());
  plat::putField(MeasurementTable.MeasureName[119], "Longueur");
  plat::putField(MeasurementTable.MeasureName[0], "Tour de taille");
  plat::putField(MeasurementTable.MeasureName[5], "Dos");
  plat::putField(MeasurementTable.SizeValue[0][7], "12");  // a value without a name is no row
  EXPECT_EQ(NamedMeasureRows(), (std::vector<int>{0, 5, 119}));
  ResetMeasuresState(StateReset::Start);
}

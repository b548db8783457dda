// The sizes of a cutting plan on the real main window (offscreen, messages
// scripted): the created-size list (click, checks, delete), the angular-link
// panel sPanel57 (line browser, link and inversion flags, corner
// corrections), "All" of the line panel, and the size-difference panel's
// opening on the shown size.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "measures/size_slots.h"
#include "outlines/outlines_state.h"
#include "plans/link_correction_panel.h"
#include "plans/plan_lines.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "platform/canvas.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

// Drives the cutting-plan panels of an offscreen main window and checks the widgets, the shared
// global state and the packed project record after each action. Each test starts from one
// rectangular plan; most then list three sizes, select one and open a panel on it. A choice made
// in a panel goes into the table slot of the selected size, and PackProject copies the tables into
// the record, so it must run again before each look at the record. Selection comes before opening,
// because the panels load their values from the selected size. The printer makes failed text
// comparisons readable.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace talven {
namespace {

constexpr int kView = 1;  // "Face"
constexpr int kPlan = 0;

// Shares one prepared window and plan between the tests. The tables it fills are globals, so the
// tests read and write them directly instead of going through the form.
class PlanSizesWindowTest : public testsupport::MainWindowTest {
 protected:
  // The window is opened first because the steps after it work on the form. The zoom of 10 matters
  // to the expected numbers: one step of a corner arrow's position is worth 10 plan units.
  void SetUp() override {
    openWindow(true);
    form->sTrackBar2->setValue(10);
    testsupport::ListFaceView(*form);
    testsupport::ChooseOnlyPlan(*form, 1, QStringLiteral("Isolation 1"), kPlan);
    ProjectSizeText = QStringLiteral("38");
    // Both sizes start at 38, so the size shown at the beginning is the base.
    BaseSize = CurrentSize = 38;
    // A plan of 5 points: 4 lines, line L named "Ligne L".
    testsupport::PutStraightPlan(kView, kPlan, {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}, {1000, 1000}});
    for (int i = 0; i < 5; ++i) CutPlanLineLength[kView][kPlan][i] = 10.0f + i;
    // Names start at entry 1 because line L is stored at entry L, with the four lines of the five
    // points at 1 to 4.
    for (int l = 1; l < 5; ++l) plat::putField(PlanLineNames[kView][kPlan][l], QStringLiteral("Ligne %1").arg(l));
    CutPlanReady = 1;
  }
  SizePanel& sizes() { return form->sizes(); }
  LinkCorrectionPanel& links() { return form->linkCorrections(); }
  // Base 38 in slot 0, 40 in slot 1, 42 in slot 2, listed and checked.
  void threeSizes() {
    const char* captions[] = {"Base : 38", "Taille créée : 40", "Taille créée : 42"};
    for (int s = 0; s < 3; ++s) {
      plat::putField(SizeSlotNames[kView][kPlan][s], QString::fromUtf8(captions[s]));
      // The difference grows with the slot: 0 for the base, 0.5 for size 40 and 1.0 for size 42. A
      // value found in the wrong slot therefore shows up at once.
      for (int i = 0; i < PlanLines; ++i) SizeSlotDifferences[kView][kPlan][s][i] = 0.5f * s;
    }
    // The list is built from the slot names written above, so it can only be filled after them,
    // and shown only once it is filled.
    FillCreatedSizeList({kView, kPlan});
    sizes().showCreatedSizes();
  }
  void select(int item) {
    // Moving the current row is not a mouse click. Tests that need the click or double-click
    // behaviour call that handler themselves after this.
    sizes().CheckListBox6->setCurrentRow(item);
  }
  // Size `item` shown, the angular-link panel opened on it and its browser
  // stepped up onto line `line`.
  void browseLinkPanel(int item, int line) {
    select(item);
    sizes().CheckListBox6DblClick();
    links().sSpeedButton31_correctionClick();
    links().sUpDown7->setPosition(line - 1);
    links().sUpDown7->click(true);
  }
  // Reads a 32-bit value at a byte offset of the packed record. Copying the bytes avoids any
  // alignment or aliasing trouble. The result is only as fresh as the last PackProject call.
  static std::int32_t recordInt(std::size_t offset) {
    std::int32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const char*>(&ProjectRecord) + offset, 4);
    return v;
  }
  // As a member it is built before SetUp opens the window and is destroyed after TearDown has run.
  testsupport::TempHome home;
};

// Follows one size through a refused and an accepted deletion, then empties the list. Rows and
// slots part ways here: once slot 1 is emptied, row 1 shows size 42, which still lives in slot 2.
// Code that takes the row number for the slot number would damage the wrong size.
TEST_F(PlanSizesWindowTest, DeletingASizeAsksThenEmptiesItsSlotAndKeepsTheOthers) {
  threeSizes();
  select(1);
  // No: nothing changes but the count.
  messages->queueAnswer(plat::Answer::No);
  // Qt ignores click() on a disabled button, so the button is enabled by hand; select() alone runs
  // no click handler that would do it.
  sizes().sSpeedButton0582->setEnabled(true);
  sizes().sSpeedButton0582->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QString::fromUtf8("Taille créée : 40"));
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Etes vous sure de vouloir supprimer cette taille de la liste ?"));
  EXPECT_EQ(sizes().CheckListBox6->count(), 3);
  EXPECT_EQ(SizeSlotCaption({kView, kPlan}, 1), QString::fromUtf8("Taille créée : 40"));

  messages->queueAnswer(plat::Answer::Yes);
  select(1);
  sizes().sSpeedButton0582->click();
  ASSERT_EQ(sizes().CheckListBox6->count(), 2);
  EXPECT_EQ(sizes().CheckListBox6->item(1)->text(), QString::fromUtf8("Taille créée : 42"));
  EXPECT_EQ(sizes().sLabel31->text(), QStringLiteral("2"));
  ASSERT_TRUE(PackProject());
  const std::size_t names = offsetof(TProjectRecord, SizeSlotNames);
  const std::size_t diffs = offsetof(TProjectRecord, SizeSlotDifferences);
  // Names take 30 bytes each, with 15 slots per plan and 10 plans per view. For view 1, plan 0,
  // slot 1 the index is (10 + 0) * 15 + 1 = 151, which is 4530 bytes past the start of the names.
  auto nameAt = [&](int s) { return names + 30 * ((10 * kView + kPlan) * 15 + s); };
  // Differences are 4-byte floats, 120 per slot. Slot 1 of this plan starts 151 * 120 = 18120
  // floats in, or 72480 bytes past the start of the table.
  auto diffAt = [&](int s, int i) { return diffs + 4 * (((10 * kView + kPlan) * 15 + s) * 120 + i); };
  const char* record = reinterpret_cast<const char*>(&ProjectRecord);
  // A zero first byte is an empty name. Slot 2 is checked next to show that the later size did not
  // move down into the gap.
  EXPECT_EQ(record[nameAt(1)], 0);
  EXPECT_EQ(QByteArray(record + nameAt(2)), plat::toCp1252(QString::fromUtf8("Taille créée : 42")));
  EXPECT_EQ(QByteArray(record + nameAt(0)), QByteArray("Base : 38"));
  for (int i = 0; i < PlanLines; ++i) {
    // The start value of -1 is neither of the expected results, so a copy that did not happen
    // cannot pass for a 0.
    float d1 = -1, d2 = -1;
    std::memcpy(&d1, record + diffAt(1, i), 4);
    std::memcpy(&d2, record + diffAt(2, i), 4);
    ASSERT_EQ(d1, 0.0f) << i;
    ASSERT_EQ(d2, 1.0f) << i;
  }

  // Deleting down to the last item leaves the base item alone, in slot 0,
  // appended after the redraw: nothing is selected and "Sur :" keeps its
  // text.
  for (int k = 0; k < 2; ++k) {
    // A marker text is put in the label before each deletion, so that finding it unchanged
    // afterwards proves the deletion did not rewrite it.
    links().Label190->setText(QStringLiteral("Sur"));
    messages->queueAnswer(plat::Answer::Yes);
    // Each pass deletes whatever stands in row 0. Two deletions from a list of two would leave
    // nothing, yet the list must end with one item, the base.
    select(0);
    sizes().sSpeedButton0582->click();
  }
  ASSERT_EQ(sizes().CheckListBox6->count(), 1);
  EXPECT_EQ(sizes().CheckListBox6->item(0)->text(), QStringLiteral("Base : 38"));
  EXPECT_EQ(sizes().CheckListBox6->currentRow(), -1);
  EXPECT_EQ(CreatedSizeSelection, -1);
  EXPECT_EQ(sizes().CheckListBox6->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(links().Label190->text(), QStringLiteral("Sur"));
  EXPECT_EQ(SizeSlotCaption({kView, kPlan}, 0), QStringLiteral("Base : 38"));
  EXPECT_EQ(sizes().sLabel31->text(), QStringLiteral("1"));

  // In Italian the question is asked in English, never skipped.
  LanguageIndex = 2;
  // Drops the questions recorded so far, so that the count of one below covers this deletion
  // alone.
  messages->clear();
  messages->queueAnswer(plat::Answer::No);
  select(0);
  sizes().sSpeedButton0582->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Are you sure you want to delete this size from the list ?"));
  EXPECT_EQ(sizes().CheckListBox6->count(), 1);
  // The language is a global, so it is put back before the test ends.
  LanguageIndex = 0;
}

// Uses two different colours so that the choice between them shows: row 0 must give the base
// colour, row 2 the margin colour. A single click also enables the delete button but leaves the
// size-difference button disabled; the tests that open that panel double-click first or enable its
// button by hand.
TEST_F(PlanSizesWindowTest, AClickSetsThePenToTheBaseOrTheMarginColour) {
  threeSizes();
  form->settings().sColorBox_couleur_base->setSelectedColor(plat::clGreen);
  form->settings().sColorBox_couleur_marge->setSelectedColor(plat::clNavy);
  for (const auto& [item, colour] : {std::pair{0, plat::clGreen}, std::pair{2, plat::clNavy}}) {
    select(item);
    sizes().CheckListBox6Click();
    const plat::Canvas& canvas = form->Image3->canvas();
    EXPECT_EQ(canvas.pen().color, colour) << item;
    EXPECT_EQ(canvas.brush().color, colour) << item;
    EXPECT_EQ(canvas.pen().width, 2) << item;
    EXPECT_EQ(sizes().sLabel31->text(), QStringLiteral("3"));
    EXPECT_TRUE(sizes().sSpeedButton0582->isEnabled());
    EXPECT_FALSE(sizes().sSpeedButton04620->isEnabled());
    EXPECT_EQ(links().Label190->text(), sizes().CheckListBox6->item(item)->text());
  }
}

// Changing a check state makes the list emit its change signal, so the handler runs without a
// click. With row 1 unchecked, rows 0 and 2 are drawn, hence a count of 2 with row 2 shown last.
TEST_F(PlanSizesWindowTest, ChangingAChecksShowsTheCheckedSizesAndKeepsTheSelection) {
  threeSizes();
  select(2);
  sizes().CheckListBox6->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(CreatedSizeList[1].checked);
  EXPECT_EQ(CheckedSizesDrawn, 2);
  EXPECT_EQ(DisplayedSizeItem, 2) << "the last checked size was shown last";
  EXPECT_EQ(DisplayedSizeText, QStringLiteral("42"));
  EXPECT_EQ(sizes().CheckListBox6->currentRow(), 2);
  EXPECT_EQ(GradingChangedForOutline, 1);
}

TEST_F(PlanSizesWindowTest, TheBrowserWrapsShowsLineLAndSetsTheLinkRadioOnly) {
  threeSizes();
  SizeSlotLinkFlags[kView][kPlan][1][2 * 1] = 0;  // line 1 unlinked, the others linked
  select(1);
  sizes().CheckListBox6DblClick();
  // The double-click has copied the flags of size 40 from its slot into the working flags; entry 8
  // confirms that the other lines start out linked.
  ASSERT_EQ(LinkFlags[2], 0);
  ASSERT_EQ(LinkFlags[8], 1);
  ASSERT_TRUE(sizes().sSpeedButton31_correction->isEnabled()) << "showing a size enables the link panel's button";
  sizes().sSpeedButton31_correction->click();
  EXPECT_TRUE(links().isVisibleTo(form.get()));
  EXPECT_EQ(links().geometry(), QRect(1200, 50, 281, 659));
  EXPECT_EQ(links().Label190->text(), QString::fromUtf8("Taille créée : 40"));
  ASSERT_EQ(form->planLines().sComboBox1->count(), 4);
  links().sRadioButton31_inversion->setChecked(true);  // kept by the browser
  // Takes a copy of all the link flags of size 40, so that the comparison after browsing catches a
  // write to any line, not just to the two visited.
  const auto slotFlags = [] {
    return std::vector<std::int32_t>(std::begin(SizeSlotLinkFlags[kView][kPlan][1]),
                                     std::end(SizeSlotLinkFlags[kView][kPlan][1]));
  };

  // Each step's direction where the contour step stores it: line L at entry L.
  for (int i = 0; i < 5; ++i) CutPlanChordAngle[kView][kPlan][i] = 10.0f * i + 0.25f;
  links().sUpDown7->setPosition(1);
  links().sUpDown7->click(false);  // down from the first: the last
  EXPECT_EQ(CutPlanLineIndex, 4);
  EXPECT_EQ(form->planLines().sComboBox1->currentIndex(), 3);
  EXPECT_EQ(form->planLines().sUpDown1->position(), 4);
  EXPECT_EQ(form->planLines().sComboBox3->currentText(), QStringLiteral("Ligne 4"));
  EXPECT_EQ(form->planLines().sEdit2->text(), QStringLiteral("14"));
  EXPECT_EQ(form->planLines().sEdit1->text(), QStringLiteral("40,25")) << "the direction of line 4, not of line 3";
  EXPECT_TRUE(links().sCheckBox17_avec->isChecked());
  EXPECT_EQ(LinkFlags[8], 1);
  EXPECT_EQ(LinkFlags[2], 0);
  EXPECT_TRUE(links().sRadioButton31_inversion->isChecked());

  const std::vector<std::int32_t> before = slotFlags();
  links().sUpDown7->click(true);  // up from the last: the first
  EXPECT_EQ(CutPlanLineIndex, 1);
  EXPECT_EQ(form->planLines().sComboBox3->currentText(), QStringLiteral("Ligne 1")) << "line 1 from entry 1";
  EXPECT_EQ(form->planLines().sEdit1->text(), QStringLiteral("10,25"));
  EXPECT_TRUE(links().sCheckBox18_sans->isChecked());
  EXPECT_EQ(LinkFlags[2], 0);
  EXPECT_EQ(LinkFlags[8], 1);
  EXPECT_EQ(slotFlags(), before) << "browsing writes no flag";
  EXPECT_TRUE(links().sRadioButton31_inversion->isChecked());

  // A flag handler redraws every checked size (42 last) and still writes
  // the flags of the selected size, 40, into its slot.
  links().sRadioButton30_inversion->setChecked(true);
  EXPECT_EQ(SizeSlotInvertPnNextFlags[kView][kPlan][1][2], 1);
  EXPECT_EQ(SizeSlotLinkFlags[kView][kPlan][1][2], 0) << "not the link of size 42";
  EXPECT_EQ(SizeSlotInvertPnNextFlags[kView][kPlan][2][2], 0);
}

// Checks the flag both in the working array and at its exact place in the record, so a change of
// the record's layout breaks this test too.
TEST_F(PlanSizesWindowTest, AnInversionOfLine3IsSavedInTheSlotOfTheSelectedSize) {
  threeSizes();
  browseLinkPanel(2, 3);
  ASSERT_EQ(CutPlanLineIndex, 3);
  const int s = 2;
  const std::size_t at = 951476 + 4 * (((10 * kView + kPlan) * 15 + s) * 120 + 6);
  links().sRadioButton31_inversion->setChecked(true);
  ASSERT_TRUE(PackProject());
  EXPECT_EQ(recordInt(at), 1);
  EXPECT_EQ(InvertPnFlags[6], 1);
  links().sRadioButton31_inversion->setChecked(false);
  ASSERT_TRUE(PackProject());
  EXPECT_EQ(recordInt(at), 0);

  // The second inversion has a table of its own; setting it must leave the first one at the 0 just
  // stored.
  links().sRadioButton30_inversion->setChecked(true);
  EXPECT_EQ(SizeSlotInvertPnNextFlags[kView][kPlan][s][6], 1);
  EXPECT_EQ(SizeSlotInvertPnFlags[kView][kPlan][s][6], 0);
}

// Follows one corner from opening to cancelling. What is stored is the link point taken at opening
// plus position times zoom, so every expected value starts from the same 30 and not from the
// previous result.
TEST_F(PlanSizesWindowTest, ACornerStoreAtZoom10AndTheButtonsStopAt1400) {
  threeSizes();
  select(1);
  sizes().CheckListBox6DblClick();
  CutPlanPointCount = PlanLineCount[kView][kPlan] = 40;
  CutPlanLineIndex = 37;
  SizeLinkCorrections.CornerDx[kPlan][1][37] = 37;
  links().sSpeedButton31_correctionClick();
  // At zoom 10 the stored 37 is cut down to a whole number of steps, 3 * 10 = 30. Opening the
  // panel therefore already costs the odd units.
  EXPECT_EQ(LinkPoint.x, 30);
  links().sUpDown9->click(true);
  EXPECT_EQ(links().sUpDown9->position(), 4);
  // One arrow click moves the position by 4, so the store is 30 + 4 * 10 = 70. The next click
  // gives position 8 and 30 + 80 = 110; starting from the stored 70 would have given 150.
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][1][37], 70);
  ASSERT_TRUE(PackProject());
  EXPECT_EQ(recordInt(1524140 + 4 * ((15 * kPlan + 1) * 120 + 37)), 70);
  links().sUpDown9->click(true);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][1][37], 110) << "the first offset is not added again";

  // The vertical arrows go the other way: up lowers the position.
  links().sUpDown11->click(true);
  EXPECT_EQ(links().sUpDown11->position(), -4);
  EXPECT_EQ(SizeLinkCorrections.CornerDy[kPlan][1][37], -40);

  // Starts one short of the limit: the button's step of 2 would reach 1401, so the position is
  // held at 1400 and a further press changes nothing. The stored corner is then 30 + 1400 * 10.
  links().sUpDown9->setPosition(1399);
  links().sButton5->click();
  EXPECT_EQ(links().sUpDown9->position(), 1400);
  links().sButton5->click();
  EXPECT_EQ(links().sUpDown9->position(), 1400);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][1][37], 30 + 14000);
  links().sUpDown11->setPosition(-1399);
  links().sButton7->click();
  EXPECT_EQ(links().sUpDown11->position(), -1400);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(MeasureFileModified, 1);

  // "Annuler": the tables as at opening, the current line's corner truncated.
  SizeLinkCorrections.CornerDx[kPlan][2][5] = 99;
  links().sSpeedButton54_annulerClick();
  EXPECT_FALSE(links().isVisible());
  EXPECT_EQ(links().sUpDown9->position(), 0);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][1][37], 30);
  EXPECT_EQ(SizeLinkCorrections.CornerDy[kPlan][1][37], 0);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][2][5], 0);
}

TEST_F(PlanSizesWindowTest, SansLiaisonUnlinksTheLineForTheShownSizeAndLocksTheCorrections) {
  threeSizes();
  select(1);
  sizes().CheckListBox6DblClick();
  sizes().sSpeedButton31_correction->click();
  links().sUpDown7->setPosition(2);
  links().sUpDown7->click(true);  // line 3, linked
  ASSERT_EQ(CutPlanLineIndex, 3);
  ASSERT_TRUE(links().sCheckBox17_avec->isChecked());
  // Cleared here so that the later 1 can only come from unlinking the line.
  ProjectModified = 0;

  links().sCheckBox18_sans->click();
  EXPECT_EQ(LinkFlags[6], 0);
  EXPECT_EQ(LinkFlags[4], 1);
  EXPECT_EQ(SizeSlotLinkFlags[kView][kPlan][1][6], 0);
  EXPECT_EQ(SizeSlotLinkFlags[kView][kPlan][2][6], 1) << "only the selected size";
  EXPECT_EQ(ProjectModified, 1);
  for (QWidget* w : std::initializer_list<QWidget*>{links().sButton5, links().sButton6, links().sButton7,
                                                    links().sButton8, links().sUpDown9, links().sUpDown11,
                                                    links().sSpeedButton43_centrer})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The horizontal store that follows remembers the link point, the
  // position and the plan zoom.
  EXPECT_EQ(LinkZoom, 10);
  EXPECT_EQ(LinkLineIndex, 0);

  // "Avec liaison" links it again and gives the corrections back.
  links().sCheckBox17_avec->click();
  EXPECT_EQ(SizeSlotLinkFlags[kView][kPlan][1][6], 1);
  EXPECT_TRUE(links().sUpDown9->isEnabled());
}

// The two link choices behave as an exclusive pair: a click on the chosen one must not leave both
// unticked. No size is listed here, so this covers the panel's initial state.
TEST_F(PlanSizesWindowTest, ClickingTheTickedLinkRadioKeepsTheChoice) {
  ASSERT_TRUE(links().sCheckBox17_avec->isChecked());
  links().sCheckBox17_avec->click();
  EXPECT_TRUE(links().sCheckBox17_avec->isChecked());
  EXPECT_FALSE(links().sCheckBox18_sans->isChecked());
  // The radios of the two group boxes keep their own choices.
  EXPECT_TRUE(links().sRadioButton38->isChecked());
  EXPECT_TRUE(links().sRadioButton37->isChecked());
}

// The two radios choose which table receives the corner. Switching stores the current positions
// into the newly chosen table at once, without an arrow being pressed.
TEST_F(PlanSizesWindowTest, SaMargeStoresTheMarginsCornerAndNonCentresAndStores) {
  threeSizes();
  select(1);
  sizes().CheckListBox6DblClick();
  CutPlanLineIndex = 3;
  SizeLinkCorrections.CornerDx[kPlan][1][3] = 25;
  links().sSpeedButton31_correctionClick();
  links().sRadioButton41->setChecked(true);  // stores both directions at 0
  // The corner of 25 was cut to 20 at opening, and with both positions at 0 that 20 is what the
  // margin table receives.
  EXPECT_EQ(MarginLinkCorrections.CornerDx[kPlan][1][3], 20);
  links().sButton8->click();
  EXPECT_EQ(MarginLinkCorrections.CornerDy[kPlan][1][3], 20);
  EXPECT_EQ(SizeLinkCorrections.CornerDy[kPlan][1][3], 0) << "the size's own corner stays";
  links().sRadioButton38->setChecked(true);
  EXPECT_EQ(SizeLinkCorrections.CornerDy[kPlan][1][3], 20) << "La taille takes the positions";
  links().sRadioButton36->setChecked(true);
  links().sRadioButton37->setChecked(true);  // "Non": back to 0, stored
  EXPECT_EQ(links().sUpDown11->position(), 0);
  // The position went back to 0 but the corner keeps its 20, so resetting the arrows does not undo
  // a shift already stored.
  EXPECT_EQ(SizeLinkCorrections.CornerDy[kPlan][1][3], 20);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][1][3], 20);
  links().sSpeedButton43_centrerClick();
  links().sSpeedButton55_sortie->click();
  EXPECT_FALSE(links().isVisible());
}

// While the copy choice is on, a store for size 40 also goes to size 42. The whole correction of
// the line travels, not only the value being edited: the 6 written directly into slot 1 must
// arrive in slot 2 as well.
TEST_F(PlanSizesWindowTest, OuiCopiesTheCurrentLineToEveryCreatedSizeButTheBase) {
  threeSizes();
  select(1);
  sizes().CheckListBox6DblClick();
  CutPlanLineIndex = 2;
  links().sSpeedButton31_correctionClick();
  SizeLinkCorrections.NextStartDy[kPlan][1][2] = 6;
  links().sRadioButton36->setChecked(true);
  links().sButton5->click();  // 20 into slot 1, then copied to slot 2
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][1][2], 20);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][2][2], 20);
  EXPECT_EQ(SizeLinkCorrections.NextStartDy[kPlan][2][2], 6);
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][0][2], 0) << "the base is never written";
  EXPECT_EQ(SizeLinkCorrections.CornerDx[kPlan][2][3], 0) << "other lines stay";
}

TEST_F(PlanSizesWindowTest, AllRecomputesTheViewsPlansAndComesBackToThePlanShown) {
  // The free-trace slot keeps its lengths; "Face" gets fresh ones.
  CutPlanLineLength[0][0][1] = 5.0f;
  // 77 marks lengths that were not recomputed. After a Yes it must be gone even at entry 100, far
  // past the four lines, where 0 is expected.
  for (int i = 0; i < PlanLines; ++i) CutPlanLineLength[kView][kPlan][i] = 77.0f;
  messages->queueAnswer(plat::Answer::No);
  form->planLines().SpeedButton27_all->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Talven"));
  EXPECT_EQ(CutPlanLineLength[kView][kPlan][1], 77.0f) << "No: nothing done";

  messages->queueAnswer(plat::Answer::Yes);
  form->planLines().SpeedButton27_all->click();
  EXPECT_EQ(CutPlanLineLength[0][0][1], 5.0f);
  EXPECT_NE(CutPlanLineLength[kView][kPlan][1], 77.0f);
  EXPECT_GT(CutPlanLineLength[kView][kPlan][1], 0.0f);
  EXPECT_EQ(CutPlanLineLength[kView][kPlan][100], 0.0f) << "past the piece: nothing computed";
  // Recomputing goes through the plans of the view, so the two combo boxes must end on the view
  // and plan shown before.
  EXPECT_EQ(form->measures().sComboBox15->currentIndex(), 1);
  EXPECT_EQ(form->measures().sComboBox14->currentIndex(), 0);
}

TEST_F(PlanSizesWindowTest, TheSizeDifferencePanelOpensOnTheShownSize) {
  MeasureFileLoaded = 1;
  threeSizes();
  CutPlanReady = 0;  // no contour selected in this run: still one item per line
  select(1);
  sizes().CheckListBox6DblClick();
  links().sSpeedButton31_correctionClick();
  sizes().sSpeedButton04620->click();
  SizeDifferencePanel& editor = form->sizeDifferences();
  ASSERT_TRUE(editor.isVisibleTo(form.get()));
  EXPECT_FALSE(links().isVisibleTo(form.get()));
  EXPECT_EQ(editor.geometry(), QRect(872, 30, 417, 481));
  EXPECT_EQ(editor.sLabel32->text(), QStringLiteral("Ecart entre Base et Taille 40"));
  EXPECT_EQ(editor.Label110->y(), 177);
  // Just one size column can be edited, the one of the size shown; the others stay disabled.
  for (int c = 0; c < MeasureSizes; ++c) EXPECT_EQ(editor.Dim[c]->isEnabled(), c == 3) << c;
  for (QWidget* w : {static_cast<QWidget*>(editor.sImage7), static_cast<QWidget*>(editor.sCheckBox10),
                     static_cast<QWidget*>(editor.sCheckBox11)})
    EXPECT_EQ(w->y(), 196) << w->objectName().toStdString();
  QComboBox* lines = form->planLines().sComboBox1;
  ASSERT_EQ(lines->count(), 4);
  EXPECT_EQ(lines->itemText(0), QStringLiteral("P0->P1"));
  EXPECT_EQ(lines->itemText(3), QStringLiteral("P3->P4"));
  EXPECT_EQ(lines->currentIndex(), 0);
  EXPECT_EQ(BrowsedCutLineLength, 11.0f);
}

// The angular-link browser writes the line's length label last, over the
// size outlines: no outline crosses it. Line 2 runs down at x = 2000, its
// label stands 20 pixels right of it, and the outline of size 42 (1 cm out)
// runs through it.
TEST_F(PlanSizesWindowTest, TheBrowsersLengthLabelStandsOverTheSizeOutlines) {
  threeSizes();
  browseLinkPanel(2, 2);
  ASSERT_EQ(CutPlanLineIndex, 2);
  const plat::Canvas& canvas = form->Image3->canvas();
  // The place is computed with the same line, name and zoom as the window uses, so the box
  // examined is where the label was written.
  const PlanLineLengthLabelPlace label =
      PlaceCuttingPlanLineLength({kView, kPlan}, 2, form->planLines().sComboBox3->currentText(), 10);
  ASSERT_TRUE(label.placed);
  const QRect box(label.at, canvas.textExtent(label.text));
  int text = 0, other = 0;
  // Counts each pixel of the box as text, background or something else. QRect's right and bottom
  // are inclusive, hence the <= in both loops.
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const plat::TColor c = canvas.pixel(x, y);
      if (c == canvas.fontColor()) ++text;
      else if (c != plat::clWhite) ++other;
    }
  EXPECT_GT(text, 20) << "the label is written";
  EXPECT_EQ(other, 0) << "an outline crosses the label";
  // Above the label the outline runs through its columns.
  int outline = 0;
  for (int x = box.left(); x <= box.right(); ++x) outline += canvas.pixel(x, 1200) != plat::clWhite ? 1 : 0;
  EXPECT_GT(outline, 0);
}

// The size-difference panel reopens on the line its browser stood on.
TEST_F(PlanSizesWindowTest, TheSizeDifferencePanelReopensOnTheBrowsedLine) {
  MeasureFileLoaded = 1;
  threeSizes();
  select(1);
  sizes().CheckListBox6DblClick();
  SizeDifferencePanel& editor = form->sizeDifferences();
  QComboBox* lines = form->planLines().sComboBox1;
  struct Case {
    int position;  // sUpDown2 when the panel opens
    int line;      // the line shown
  };
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{4, 4}, Case{9, 1}}) {
    editor.sUpDown2->setPosition(c.position);
    // The button is enabled by hand on each pass because a click on a disabled button would open
    // nothing.
    sizes().sSpeedButton04620->setEnabled(true);
    sizes().sSpeedButton04620->click();
    ASSERT_TRUE(editor.isVisibleTo(form.get())) << c.position;
    EXPECT_EQ(editor.sUpDown2->position(), c.line) << c.position;
    EXPECT_EQ(lines->currentIndex(), c.line - 1) << c.position;
    EXPECT_EQ(BrowsedCutLineLength, 10.0f + c.line) << c.position;
    EXPECT_EQ(editor.Label117->text(), QStringLiteral("Ligne %1").arg(c.line)) << c.position;
    editor.sSpeedButton64->click();
  }
}

}  // namespace
}  // namespace talven

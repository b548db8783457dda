// The line naming panel of the cutting plans: the line logic over the plan
// tables, and the panel on the real main window (offscreen, messages
// scripted).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/shaping.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measure_file.h"
#include "measures/measure_rows.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_service.h"
#include "measures/measures_state.h"
#include "plans/plan_lines.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "printing/printing_state.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

using namespace talven;

// Checks the naming and length changes of cutting-plan lines at two levels. The first group of
// tests builds a straight plan directly in the global plan tables and calls the line functions on
// it. The second group creates the main window, selects that same plan through the measures page
// and works the panel's buttons and lists, with a scripted message service giving the answers and
// small counting services standing in for the real ones. Both levels read their results back from
// the global tables, so each test starts and ends with a full state reset, and values a test puts
// in the tables must be written after the plan is built.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The tests also index the tables directly with [1][0], so a change of this constant has to be
// made in those places too.
const PlanRef kPlan{1, 0};

// A plan of `points` points on kPlan: straight lines along x, 10 cm each
// (780 model units at 78 pixels per cm), lengths computed.
void MakePlan(int points) {
  // The reset comes first because it clears the tables; it also wipes whatever a test stored
  // before calling this function.
  ResetAllState(StateReset::Start);
  PixelsPerCm = 78;
  CutPlanPointCount = points;
  // The point count is kept twice, once for the current plan and once per plan, and the two must
  // agree.
  PlanLineCount[kPlan.view][kPlan.plan] = points;
  for (int i = 0; i < points; ++i) {
    CutPlanX[1][0][i] = 1000.0f + 780.0f * i;
    CutPlanY[1][0][i] = 1000.0f;
    CutPlanLineKind[1][0][i] = 1;
  }
  // Lengths follow from the coordinates and PixelsPerCm, so both have to be in place by now: 780 /
  // 78 = 10 cm for each line.
  ComputePieceLineLengths(kPlan);
}

QString NameOf(int line) { return PlanLineNameEntry(kPlan, line); }

class PlanLinesTest : public ::testing::Test {
 protected:
  // The plan tables are globals shared by the tests of this program, so leftovers would reach the
  // next test.
  void TearDown() override { ResetAllState(StateReset::Start); }
};

TEST_F(PlanLinesTest, ListItemsAndWrapAround) {
  EXPECT_EQ(PlanLineListItems(2), (QStringList{"P0->P1", "P1->P2"}));
  EXPECT_TRUE(PlanLineListItems(0).isEmpty());
  // A position outside 1..count goes to the opposite end rather than being taken modulo the count:
  // -3 of 5 gives 5, not 2. With no lines the result is 0, which is no line number.
  struct Case { int q, count, line; } cases[] = {{1, 5, 1}, {5, 5, 5}, {6, 5, 1}, {0, 5, 5}, {-3, 5, 5}, {3, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(WrapLinePosition(c.q, c.count), c.line) << c.q << " of " << c.count;
}

TEST_F(PlanLinesTest, AGivenNameLeavesNomIdentifieOnItsFormerLine) {
  MakePlan(6);
  EXPECT_TRUE(NamePlanLine(kPlan, 2, QStringLiteral("Tour de taille")));
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(CutPlanChanged, 1);
  EXPECT_TRUE(NamePlanLine(kPlan, 4, QStringLiteral("Tour de taille")));
  EXPECT_EQ(NameOf(2), QString::fromUtf8("Nom identifié!"));
  EXPECT_EQ(NameOf(4), QStringLiteral("Tour de taille"));
  // The same name again on line 4 stays there and marks no other line.
  EXPECT_TRUE(NamePlanLine(kPlan, 4, QStringLiteral("Tour de taille")));
  EXPECT_EQ(NameOf(4), QStringLiteral("Tour de taille"));
  EXPECT_EQ(NameOf(3), QString::fromUtf8("Non identifié!"));
  // No name, or a line outside the plan, names nothing.
  EXPECT_FALSE(NamePlanLine(kPlan, 3, QString()));
  EXPECT_FALSE(NamePlanLine(kPlan, 6, QStringLiteral("Hanche")));
  EXPECT_FALSE(NamePlanLine(kPlan, 0, QStringLiteral("Hanche")));
  EXPECT_EQ(NameOf(3), QString::fromUtf8("Non identifié!"));
}

// The drawing's lines are named before any cutting plan exists: with no
// plan selected their names live in plan 0 of the selected view, or of view
// 0 when no view is selected (or the view slot lies outside the tables).
TEST_F(PlanLinesTest, LineNamesWithoutASelectedPlanLiveInPlanZeroOfTheSelectedView) {
  // Both bounds are exclusive: PlansPerView and PlanViews themselves already fall back to 0. When
  // the view is unusable the plan number is dropped with it, so {-1, 4} gives {0, 0} and not {0,
  // 4}.
  const struct {
    int view, plan;
    PlanRef names;
  } cases[] = {{3, 2, {3, 2}}, {0, 9, {0, 9}}, {3, -1, {3, 0}},  {2, PlansPerView, {2, 0}},
               {-1, -1, {0, 0}}, {-1, 4, {0, 0}}, {PlanViews, 1, {0, 0}}};
  for (const auto& c : cases) {
    const PlanRef got = LineNamesPlan(c.view, c.plan);
    EXPECT_EQ(got.view, c.names.view) << c.view << " " << c.plan;
    EXPECT_EQ(got.plan, c.names.plan) << c.view << " " << c.plan;
  }
}

TEST_F(PlanLinesTest, NewLengthMovesTheEndPointAlongTheLine) {
  struct Case {
    int zoom;
    const char* text;
    float x, y, length;
  } cases[] = {
      // 0° becomes 1°: a small drop at full size, cleared below 10 units.
      {10, "20", 2559.76f, 1027.21f, 20.0f},
      {1, "5", 1389.94f, 1000.0f, 5.0f},
      {10, "12,5", 1974.85f, 1017.01f, 12.5f},
  };
  for (const Case& c : cases) {
    // The plan is rebuilt for each case, since the change moves point 1 and the next case would
    // otherwise start from a slanted line.
    MakePlan(4);
    ASSERT_EQ(ChangePlanLineLength(kPlan, 1, QString::fromUtf8(c.text), c.zoom), LineLengthResult::Changed) << c.text;
    EXPECT_NEAR(CutPlanX[1][0][1], c.x, 0.02) << c.text;
    EXPECT_NEAR(CutPlanY[1][0][1], c.y, 0.02) << c.text;
    EXPECT_NEAR(CutPlanLineLength[1][0][1], c.length, 1e-4) << c.text;
    // Its start and the other points stay; the next line starts from the moved point.
    EXPECT_EQ(CutPlanX[1][0][0], 1000.0f);
    EXPECT_EQ(CutPlanX[1][0][2], 2560.0f);
    EXPECT_EQ(CutPlanCurveEndX[1][0][1], CutPlanX[1][0][1]);
    // LineAngle keeps the angle used for the calculation, so it is 1 even in the 5 cm case, where
    // the line ends up flat.
    EXPECT_EQ(LineAngle, 1.0);
  }
}

TEST_F(PlanLinesTest, LineDirectionsKeepTheirSign) {
  // Pointing left (180°): the small positive drop is cleared; at -179° the
  // negative one is kept however small.
  MakePlan(3);
  // 220 is 780 units left of the start, so the line keeps its 10 cm but points the other way.
  CutPlanX[1][0][1] = 220.0f;
  ASSERT_EQ(ChangePlanLineLength(kPlan, 1, QStringLiteral("10"), 10), LineLengthResult::Changed);
  EXPECT_EQ(CutPlanY[1][0][1], 1000.0f);
  EXPECT_NEAR(CutPlanX[1][0][1], 220.0f, 0.2);
  MakePlan(3);
  CutPlanX[1][0][1] = 220.0f;
  // 14 units up over 780 to the left is an angle of about -179°. Asking for the length the line
  // already has leaves its direction as the thing under test.
  CutPlanY[1][0][1] = 986.0f;  // -179°
  ASSERT_EQ(ChangePlanLineLength(kPlan, 1, QStringLiteral("10"), 10), LineLengthResult::Changed);
  EXPECT_LT(CutPlanY[1][0][1], 1000.0f);
}

TEST_F(PlanLinesTest, RefusedTextsLastLineAndShortLines) {
  MakePlan(3);
  // 5 serves as a marker: the first backup cell is 0 after the reset, so it shows whether a backup
  // has been taken yet.
  CutPlanX[1][0][0] = 5.0f;
  EXPECT_EQ(ChangePlanLineLength(kPlan, 1, QStringLiteral("12a"), 10), LineLengthResult::Refused);
  // A leading zero is refused although the text is a number; this check comes before the backup.
  EXPECT_EQ(ChangePlanLineLength(kPlan, 1, QStringLiteral("012"), 10), LineLengthResult::Refused);
  EXPECT_EQ(CutPlanLineBackup[0][0], 0.0f) << "a refused text backs nothing up";
  EXPECT_EQ(ChangePlanLineLength(kPlan, 2, QStringLiteral("20"), 10), LineLengthResult::LastLine);
  EXPECT_EQ(CutPlanLineBackup[0][0], 5.0f) << "the last line is backed up, not changed";
  EXPECT_EQ(CutPlanX[1][0][2], 2560.0f);
  // This text passes the first check and fails at the conversion to a number, hence a result of
  // its own; the point must still be where it was.
  EXPECT_EQ(ChangePlanLineLength(kPlan, 1, QStringLiteral("a,b"), 10), LineLengthResult::NotANumber);
  EXPECT_EQ(CutPlanX[1][0][1], 1780.0f);
  EXPECT_EQ(ChangePlanLineLength(kPlan, 0, QStringLiteral("20"), 10), LineLengthResult::NoLine);
  // A line of no length takes the new length as its length.
  CutPlanLineLength[1][0][1] = 0.001f;
  ASSERT_EQ(ChangePlanLineLength(kPlan, 1, QStringLiteral("7,5"), 10), LineLengthResult::Changed);
  EXPECT_EQ(CutPlanLineLength[1][0][1], 7.5f);
}

TEST_F(PlanLinesTest, RestoreGivesBackTheBackedUpPlanButNotTheNames) {
  MakePlan(4);
  CutPlanLineKind[1][0][2] = 0;
  CutPlanControlX[1][0][2] = 42.0f;
  // From here on each kind of plan data is altered once, so that a table left out of the backup or
  // of the restore shows up below.
  BackupCutPlan(kPlan);
  CutPlanX[1][0][1] = 1.0f;
  CutPlanLineKind[1][0][2] = 1;
  CutPlanControlX[1][0][2] = 0.0f;
  CutPlanLineLength[1][0][1] = 3.0f;
  CutPlanPointCount = 2;
  // Named after the backup was taken: the name must survive the restore, unlike the coordinates,
  // kinds, control points, lengths and point count.
  NamePlanLine(kPlan, 1, QStringLiteral("Dos"));
  RestoreCutPlan(kPlan);
  EXPECT_EQ(CutPlanX[1][0][1], 1780.0f);
  EXPECT_EQ(CutPlanLineKind[1][0][2], 0);
  EXPECT_EQ(CutPlanControlX[1][0][2], 42.0f);
  EXPECT_FLOAT_EQ(CutPlanLineLength[1][0][1], 10.0f);
  EXPECT_EQ(CutPlanPointCount, 4);
  EXPECT_EQ(NameOf(1), QStringLiteral("Dos"));
}

TEST_F(PlanLinesTest, TheLengthLabelStandsBesideTheLineByItsDirection) {
  MakePlan(2);
  // The length is fixed by hand because the cases move the end point without computing lengths
  // again; the text, and with it the offsets that depend on its width, stays the same.
  CutPlanLineLength[1][0][1] = 10.0f;
  // "Dos L=10 cm": 11 characters. P is (1000, 1000); at zoom 10 a model
  // unit is a pixel.
  struct Case { float qx, qy; bool placed; int x, y; const char* rule; } cases[] = {
      {1000, 1780, true, 1020, 1390, "1: vertical, downward"},
      {1009, 1780, true, 1029, 1390, "1: dx 9"},
      {1000, 220, true, 916, 610, "2: vertical, upward"},
      {1780, 1000, true, 1357, 970, "3: horizontal, to the right"},
      {1780, 1006, true, 1357, 970, "3: dy 6"},
      {220, 1000, true, 577, 1020, "4: horizontal, to the left"},
      {1010, 1200, true, 1035, 1100, "5: dx 10 is no longer vertical"},
      {1100, 1120, true, 1080, 1040, "6: dy 120 is not steep"},
      {1100, 1007, true, 1080, 983, "6: dy 7 is not horizontal"},
      {900, 1100, true, 980, 1070, "7: left and down"},
      {900, 900, true, 876, 950, "8: left and up"},
      {1100, 900, true, 966, 930, "9: right and up"},
      {1000, 1000, false, 0, 0, "the two points coincide"},
  };
  for (const Case& c : cases) {
    CutPlanX[1][0][1] = c.qx;
    CutPlanY[1][0][1] = c.qy;
    const PlanLineLengthLabelPlace label = PlaceCuttingPlanLineLength(kPlan, 1, QStringLiteral("Dos"), 10);
    // Coinciding points still give an active label with its text; it just has no position, so
    // placed has to be checked before at is used.
    EXPECT_TRUE(label.active) << c.rule;
    EXPECT_EQ(label.text, QStringLiteral("Dos L=10 cm")) << c.rule;
    EXPECT_EQ(label.placed, c.placed) << c.rule;
    if (c.placed) {
      EXPECT_EQ(label.at, QPoint(c.x, c.y)) << c.rule;
    }
  }
  // At zoom 1 the positions are a tenth, truncated at the end; the length
  // keeps two decimals; an empty plan writes nothing.
  CutPlanX[1][0][1] = 1780;
  CutPlanY[1][0][1] = 1000;
  CutPlanLineLength[1][0][1] = 12.3456f;
  // An empty name leaves its separating space in the text, so the text again has 11 characters.
  const PlanLineLengthLabelPlace small = PlaceCuttingPlanLineLength(kPlan, 1, QString(), 1);
  EXPECT_EQ(small.text, QStringLiteral(" L=12,35 cm"));
  EXPECT_EQ(small.lengthText, QStringLiteral("12,35"));
  // The middle is scaled by the zoom, the offsets are not: 1390 / 10 - 33 = 106 and 1000 / 10 - 30
  // = 70.
  EXPECT_EQ(small.at, QPoint(int(139.0 - 3 * 11), int(100.0 - 30)));
  CutPlanPointCount = 0;
  EXPECT_FALSE(PlaceCuttingPlanLineLength(kPlan, 1, QString(), 1).active);
}

// ---- The panel on the real window -------------------------------------------

struct CountingPlans : PlansService {
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {}
  void DrawCuttingPlanBase() override { ++baseDraws; }
  int baseDraws = 0;
};

class PlanLinesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    // The scripted messages have to exist before the window is built, so that a message shown
    // during construction lands in the script; the clear below then lets each test count from
    // zero.
    messages = std::make_unique<plat::ScriptedMessageService>();
    form = std::make_unique<TForm1>();
    messages->clear();
    setPlansService(&plans);
  }
  void TearDown() override {
    // The service is a member of this fixture, so the global pointer to it must be withdrawn
    // before the fixture goes. The window is destroyed before the message service, the reverse of
    // the order in SetUp.
    setPlansService(nullptr);
    ProjectModified = 0;
    form->close();
    form.reset();
    messages.reset();
    ResetAllState(StateReset::Start);
  }
  PlanLinesPanel& panel() { return form->planLines(); }
  // Plan 0 of "Derrière" (view 1) selected with `points` points.
  void select(int points) {
    // This resets the global state, so names, file names and sizes a test needs must be set after
    // select().
    MakePlan(points);
    auto& m = form->measures();
    m.sComboBox15->setCurrentIndex(1);
    m.sComboBox14->clear();
    m.sComboBox14->addItem(QStringLiteral("1"));
    m.sComboBox14->setCurrentIndex(0);
  }
  testsupport::TempHome home;
  CountingPlans plans;
  std::unique_ptr<plat::ScriptedMessageService> messages;
  std::unique_ptr<TForm1> form;
};

TEST_F(PlanLinesWindowTest, OpeningListsTheLinesAndRefusesTheLastOne) {
  select(3);
  // The handler is called directly here and in other tests; unlike a click on the button, this
  // does not depend on the button being enabled.
  panel().sSpeedButton460010Click();
  EXPECT_TRUE(panel().isVisibleTo(form.get()));
  EXPECT_EQ(panel().geometry(), QRect(1096, 184, 313, 465));
  ASSERT_EQ(panel().sComboBox1->count(), 2);
  EXPECT_EQ(panel().sComboBox1->itemText(0), QStringLiteral("P0->P1"));
  EXPECT_EQ(panel().sComboBox1->itemText(1), QStringLiteral("P1->P2"));
  EXPECT_EQ(panel().sEdit2->text(), QStringLiteral("10"));
  EXPECT_EQ(CutPlanReady, 1);
  EXPECT_FALSE(panel().sSpeedButton59->isEnabled());
  EXPECT_TRUE(panel().sComboBox3->isEnabled());
  // No measurement file: the red mark.
  EXPECT_EQ(panel().Label61->text(), QStringLiteral("Aucun fichier mesure !"));

  panel().sComboBox1->setCurrentIndex(1);
  panel().sSpeedButton59Click();
  // Stops the test when no message came, since the next checks read the first entry.
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  EXPECT_EQ(messages->shown()[0].text,
            QString::fromUtf8("La dernière droite du tracé ne peut être modifiée\n que sur le tracé d'origine avant "
                              "isolation."));
  EXPECT_EQ(CutPlanX[1][0][2], 2560.0f);
}

TEST_F(PlanLinesWindowTest, BrowsingWrapsAndNamesComeOnlyFromTheNameList) {
  select(6);
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
  panel().sSpeedButton460010Click();
  // The list is filled after opening; its index 0 is the name passed to sComboBox3Change(0) below.
  panel().sComboBox3->addItems({QStringLiteral("Tour de taille"), QStringLiteral("Hanche")});
  // Name line 2, then give its name to line 4.
  panel().sUpDown1->setPosition(2);
  panel().sUpDown1Click();
  panel().sComboBox3Change(0);
  EXPECT_EQ(NameOf(2), QStringLiteral("Tour de taille"));
  panel().sUpDown1->setPosition(4);
  panel().sUpDown1Click();
  EXPECT_EQ(panel().sComboBox3->currentText(), QString::fromUtf8("Non identifié!"));
  panel().sComboBox3Change(0);
  EXPECT_EQ(NameOf(2), QString::fromUtf8("Nom identifié!"));
  EXPECT_EQ(NameOf(4), QStringLiteral("Tour de taille"));
  EXPECT_GT(plans.baseDraws, 0);
  // DrawCursor is left at the number of the browsed line, here 4 and further down 3.
  EXPECT_EQ(DrawCursor, 4);
  EXPECT_EQ(GetTextAttributes().pointSize(), 10);
  // Choosing a line in the line list browses it and names nothing.
  panel().sComboBox1->setCurrentIndex(2);
  panel().sComboBox1Change();
  EXPECT_EQ(NameOf(3), QString::fromUtf8("Non identifié!"));
  EXPECT_EQ(panel().sComboBox3->currentText(), QString::fromUtf8("Non identifié!"));
  EXPECT_EQ(DrawCursor, 3);
  // Past the last line is line 1, before line 1 the last.
  panel().sUpDown1->setPosition(5);
  panel().sUpDown1->click(true);
  EXPECT_EQ(panel().sComboBox1->currentIndex(), 0);
  panel().sUpDown1->click(false);
  EXPECT_EQ(panel().sComboBox1->currentIndex(), 4);
  // The highlight is drawn in fuchsia on the plan image.
  bool fuchsia = false;
  const plat::Canvas& image = form->Image3->canvas();
  const int y = PlanScreen(1000.0f, form->sTrackBar2->value());
  for (int x = 0; x < 600 && !fuchsia; ++x) fuchsia = image.pixel(x, y) == plat::clFuchsia;
  EXPECT_TRUE(fuchsia);
}

TEST_F(PlanLinesWindowTest, ApplyThenRestoreAndCancel) {
  select(4);
  // Zoom 10 gives the same figures as the 20 cm case of NewLengthMovesTheEndPointAlongTheLine.
  form->sTrackBar2->setValue(10);
  panel().sSpeedButton462Click();
  panel().sComboBox3->setEnabled(false);  // length mode
  panel().sEdit2->setText(QStringLiteral("20"));
  // The two buttons take turns: typing a length enables the apply button, applying enables the
  // restore button and disables apply, and restoring disables restore again.
  EXPECT_TRUE(panel().sSpeedButton59->isEnabled());
  EXPECT_FALSE(panel().sSpeedButton465->isEnabled());
  panel().sSpeedButton59->click();
  EXPECT_NEAR(CutPlanX[1][0][1], 2559.76f, 0.02);
  EXPECT_NEAR(CutPlanY[1][0][1], 1027.21f, 0.02);
  // The plan is drawn again with the line's length label, the line itself
  // not highlighted.
  bool fuchsia = false;
  const plat::Canvas& image = form->Image3->canvas();
  // At zoom 10 a model unit is a pixel, so this area covers the moved line from (1000, 1000) to
  // about (2560, 1027) with some margin.
  for (int y = 990; y < 1040 && !fuchsia; ++y)
    for (int x = 900; x < 2700 && !fuchsia; ++x) fuchsia = image.pixel(x, y) == plat::clFuchsia;
  EXPECT_FALSE(fuchsia);
  EXPECT_TRUE(panel().sSpeedButton465->isEnabled());
  EXPECT_FALSE(panel().sSpeedButton59->isEnabled());
  panel().sSpeedButton465->click();
  EXPECT_EQ(CutPlanX[1][0][1], 1780.0f);
  EXPECT_FALSE(panel().sSpeedButton465->isEnabled());
  // A text with letters: the message, nothing changed.
  panel().sEdit2->setText(QStringLiteral("2O"));
  panel().sSpeedButton59Click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text,
            QString::fromUtf8("La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des "
                              "chiffres."));
  // "Annuler" gives the plan back and hides the panel.
  panel().sEdit2->setText(QStringLiteral("5"));
  panel().sSpeedButton59Click();
  // Makes sure the plan has really moved, otherwise the check after cancelling would prove
  // nothing.
  EXPECT_NE(CutPlanX[1][0][1], 1780.0f);
  panel().sSpeedButton62->click();
  EXPECT_EQ(CutPlanX[1][0][1], 1780.0f);
  EXPECT_FALSE(panel().isVisibleTo(form.get()));
}

TEST_F(PlanLinesWindowTest, RefreshCopiesTheListedRowsAndLengths) {
  select(3);
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
  plat::putField(MeasurementTable.MeasureName[1], QStringLiteral("Hanche"));
  plat::putField(MeasurementFileName, QStringLiteral("/tmp/mesure_fem.txt"));
  // Moves the point without computing lengths, so the table still says 10 cm. The refresh has to
  // measure the line again: 936 / 78 = 12.
  CutPlanX[1][0][1] = 1000.0f + 78.0f * 12.0f;
  panel().sSpeedButton462Click();
  panel().SpeedButton1802->click();
  EXPECT_EQ(panel().sComboBox3->count(), 2);
  EXPECT_EQ(panel().Label98->text(), QStringLiteral("(2)"));
  EXPECT_EQ(panel().sEdit2->text(), QStringLiteral("12"));
  EXPECT_NE(panel().Label61->text(), QStringLiteral("Aucun fichier mesure !"));
}

// "Ajouter le plan de coupe en cours" and "Reconstruire".

struct CountingMeasures : MeasuresService {
  void LoadProjectMeasurementTable() override {}
  void SaveMeasurementTable() override { ++saves; }
  int saves = 0;
};

TEST_F(PlanLinesWindowTest, AddingAPlanWithoutAFileSaysSoAndChangesNothing) {
  select(3);
  panel().sSpeedButton462Click();
  panel().sSpeedButton04600->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de TALVEN v3"));
  EXPECT_EQ(messages->shown()[0].text,
            QString::fromUtf8("Aucun fichier de mesure ouvert ou affecté au projet!\nVeuillez en créer un ou en "
                              "ouvrir un dans la liste! \n"));
  EXPECT_TRUE(NamedMeasureRowsOf(MeasurementTable).empty());
  EXPECT_EQ(NameOf(1), QString::fromUtf8("Non identifié!"));
  // No plan in the view: the panel goes.
  form->measures().sComboBox14->clear();
  panel().sSpeedButton04600->click();
  EXPECT_FALSE(panel().isVisibleTo(form.get()));
}

TEST_F(PlanLinesWindowTest, AddingAPlanNamesItsUnnamedLinesDimN) {
  select(4);
  // Sizes go up by 2 from 34 and their columns start at index 2, so size 38 is found at index 2 +
  // 2 in the row checks below.
  BaseSize = 38;
  plat::putField(MeasurementFileName, QStringLiteral("/nowhere/mesure_fem.txt"));
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
  plat::putField(PlanLineNames[1][0][2], QStringLiteral("Tour de taille"));
  CutPlanLineLength[1][0][3] = 7.456f;
  panel().sSpeedButton462Click();
  MeasureTablePanel& page = form->measureTable();
  MeasureRowTextArray typed;
  // Fills the row editor and enables its button so that the reset after the add can be seen; an
  // editor that was empty from the start would prove nothing.
  for (QString& t : typed) t = QStringLiteral("5");
  page.setEditorTexts(typed);
  page.sSpeedButton42->setEnabled(true);
  // Answers are queued in the order the questions appear.
  messages->queueAnswer(plat::Answer::Yes);  // name the unnamed lines
  messages->queueAnswer(plat::Answer::No);   // the base-measure store
  panel().sSpeedButton04600->click();
  // The rows went through the row editor's add, which leaves it reset.
  EXPECT_EQ(page.editorTexts(), EditorTextsAfterEdit());
  EXPECT_FALSE(page.sSpeedButton42->isEnabled());
  ASSERT_GE(messages->shown().size(), 1u);
  EXPECT_TRUE(messages->shown()[0].text.startsWith(QString::fromUtf8("Une ou plusieurs droites ne sont pas identifié!")));
  EXPECT_EQ(NameOf(1), QStringLiteral("Dim 2"));
  EXPECT_EQ(NameOf(2), QStringLiteral("Tour de taille"));
  EXPECT_EQ(NameOf(3), QStringLiteral("Dim 3"));
  const std::vector<MeasureRowTextArray> rows = MeasurementListRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][1], QStringLiteral("Dim 2"));
  EXPECT_EQ(rows[1][2 + 2], QStringLiteral("10"));
  EXPECT_EQ(rows[2][2 + 2], QStringLiteral("7,46"));
  EXPECT_EQ(MeasureFileModified, 1);

  // Every line named: only the base-measure question is asked.
  messages->clear();
  messages->queueAnswer(plat::Answer::No);
  panel().sSpeedButton04600->click();
  for (const plat::MessageRequest& m : messages->shown())
    EXPECT_FALSE(m.text.startsWith(QString::fromUtf8("Une ou plusieurs droites"))) << m.text.toStdString();
  // Adding the same plan again finds its names in the table and must not add them a second time.
  EXPECT_EQ(MeasurementListRows().size(), 3u);
}

TEST_F(PlanLinesWindowTest, RebuildNumbersTheLinesOfEveryStoredPlan) {
  select(4);
  BaseSize = 34;
  const QString file = QStringLiteral("mesure_fem.txt");
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Ancienne"));
  auto& views = *form->measures().sComboBox15;
  views.clear();
  views.addItems({QString::fromUtf8("Sélection"), QStringLiteral("Face"), QString::fromUtf8("Derrière"),
                  QStringLiteral("Profile")});
  views.setCurrentIndex(2);
  // Two "Derrière" plans: 3 lines over 1 cm, then 2 over 1 cm and one of 1,0 cm.
  ResetAllState(StateReset::Start);
  // Set after the reset above, which would clear it, and placed under the temporary home so that
  // the rebuild writes its file there.
  WorkspaceFolder = home.path() + QStringLiteral("/Documents/Vardelis");
  plat::putField(MeasurementFileName, file);
  PlanLineCount[2][0] = 4;
  PlanLineCount[2][1] = 4;
  // Numbering runs on across the plans and skips lines that are not longer than 1 cm. Plan 0 gives
  // Dim 1 to 3; in plan 1 the 5 cm line is Dim 4, the one of exactly 1 cm gets no number and the 8
  // cm line is Dim 5.
  const float lengths[2][3] = {{10.0f, 12.345f, 3.0f}, {5.0f, 1.0f, 8.0f}};
  for (int p = 0; p < 2; ++p)
    for (int l = 0; l < 3; ++l) CutPlanLineLength[2][p][l + 1] = lengths[p][l];
  CutPlanPointCount = 4;
  panel().sSpeedButton462Click();
  messages->clear();
  messages->queueAnswer(plat::Answer::Yes);
  panel().sSpeedButton31_construire->click();
  const std::vector<MeasureRowTextArray> rows = MeasurementListRows();
  ASSERT_EQ(rows.size(), 5u);
  const char* expected[5][2] = {{"Dim 1", "10"}, {"Dim 2", "12,35"}, {"Dim 3", "3"}, {"Dim 4", "5"}, {"Dim 5", "8"}};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(rows[r][1], QString::fromUtf8(expected[r][0]));
    // The base size is 34, so the lengths stand in the first size column, index 2.
    EXPECT_EQ(rows[r][2], QString::fromUtf8(expected[r][1]));
  }
  EXPECT_EQ(plat::getField(PlanLineNames[2][1][2]), QString::fromUtf8("Non identifié!"));
  EXPECT_EQ(plat::getField(PlanLineNames[2][1][3]), QStringLiteral("Dim 5"));
  // The saved file holds exactly those rows.
  QFile saved(MeasurementFilePath(file));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  ASSERT_EQ(bytes.size(), 55200);
  for (int r = 0; r < MeasureRows; ++r) {
    // Names lie in 30-byte fields from byte 14400 on. Building the array from a plain pointer
    // stops at the terminating zero, so an unused row reads as empty.
    const QByteArray name(bytes.constData() + 14400 + 30 * r);
    EXPECT_EQ(name, r < 5 ? QByteArray("Dim ") + QByteArray::number(r + 1) : QByteArray()) << r;
  }
}

TEST_F(PlanLinesWindowTest, RebuildStopsWhenTheQuestionIsDeclined) {
  select(3);
  CountingMeasures measures;
  // The service is a local variable, so the global pointer has to be set back at the end of the
  // test, before it goes out of scope.
  setMeasuresService(&measures);
  plat::putField(MeasurementFileName, QStringLiteral("/nowhere/mesure_fem.txt"));
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
  plat::putField(PlanLineNames[1][0][1], QStringLiteral("Tour"));
  panel().sSpeedButton31_construire->click();
  // No save, the old line name and the old table row together show that the rebuild stopped before
  // it cleared or wrote anything.
  EXPECT_EQ(measures.saves, 0);
  EXPECT_EQ(NameOf(1), QStringLiteral("Tour"));
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Tour"));
  setMeasuresService(nullptr);
}

TEST_F(PlanLinesWindowTest, LengthModeTakesALengthAndTheReadoutFollowsTheBrowsedLine) {
  select(4);
  panel().openForLengths(QStringLiteral("Modification globale des mesures"));
  EXPECT_TRUE(panel().isVisibleTo(form.get()));
  EXPECT_EQ(panel().sLabel27->text(), QStringLiteral("Modification globale des mesures"));
  EXPECT_FALSE(panel().sComboBox3->isEnabled());
  EXPECT_TRUE(panel().sEdit2->isEnabled());
  EXPECT_TRUE(panel().sRadioButton1->isChecked());
  EXPECT_FALSE(panel().sRadioButton1->isEnabled());
  EXPECT_FALSE(panel().sRadioButton2->isEnabled());
  EXPECT_FALSE(panel().sCheckBox3->isEnabled());

  panel().sEdit2->setText(QStringLiteral("20"));
  ASSERT_TRUE(panel().sSpeedButton59->isEnabled()) << "typing a length enables Appliquer";
  EXPECT_FALSE(panel().sSpeedButton465->isEnabled());
  panel().sSpeedButton59->click();
  // A loose bound is enough here, as the exact end point is checked elsewhere; 20 cm puts it near
  // 2560, against 1780 before.
  EXPECT_GT(CutPlanX[1][0][1], 2500.0f);
  EXPECT_TRUE(panel().sSpeedButton465->isEnabled());

  // Browsing writes the line's length into the window's readout.
  panel().sUpDown1->click(true);
  EXPECT_EQ(panel().sComboBox1->currentIndex(), 1);
  // The readout belongs to the main window and not to the panel, so it is looked up by its object
  // name and tested for null before use.
  auto* readout = form->findChild<QLabel*>(QStringLiteral("sLabel16"));
  ASSERT_NE(readout, nullptr);
  // The readout shows the length rounded to two decimals, while CurrentLineLength keeps the full
  // value of the table.
  EXPECT_EQ(readout->text(), plat::floatToStr(plat::round2(CutPlanLineLength[1][0][2])));
  EXPECT_DOUBLE_EQ(CurrentLineLength, double(CutPlanLineLength[1][0][2]));
}

}  // namespace

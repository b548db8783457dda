// Lines and points by numbers without a window: the checks and answers of
// the line and move-point dialogs, the trial line, the placement of a point
// at a typed distance, line stepping, the retouch of a browsed line and the
// axis snap.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/figure_model.h"
#include "canvas/line_stepping.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/line_by_numbers.h"
#include "editing/line_retouch.h"
#include "editing/line_retouch_state.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "testsupport/fake_windows.h"

namespace {

using namespace talven;

class Host : public testsupport::FakeCanvasHost {
 public:
  plat::Canvas& image1() override { return canvas; }
  int zoom() const override { return zoomValue; }
  talven::StarterWindow& starterWindow() override { return starter; }
  testsupport::FakeStarterWindow starter;
  plat::Canvas canvas{800, 800};
  int zoomValue = 10;
};

class LineByNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override { ResetAllState(StateReset::Start); }
  plat::ScriptedMessageService messages;
  Host host;
};

TEST_F(LineByNumbersTest, SmallNumberHelpers) {
  EXPECT_EQ(AbsInt(-7), 7);
  EXPECT_EQ(AbsInt(0), 0);
  EXPECT_EQ(AbsInt(INT_MIN), INT_MAX);
  struct Case {
    const char* text;
    int value;
  };
  for (const Case& c : {Case{"12,5", 12}, Case{" -45", -45}, Case{"007", 7}, Case{"abc", 0}, Case{"", 0},
                        Case{"99999999999", INT_MAX}}) {
    EXPECT_EQ(LeadingInteger(QString::fromUtf8(c.text)), c.value) << c.text;
  }
  EXPECT_TRUE(IsNumberEntry("12"));
  EXPECT_TRUE(IsNumberEntry("1,2,3"));
  EXPECT_FALSE(IsNumberEntry("007"));
  EXPECT_FALSE(IsNumberEntry(""));
}

TEST_F(LineByNumbersTest, LineDialogShowsTheFirstRefusalOnly) {
  struct Case {
    const char* length;
    const char* angle;
    int language;
    const char* title;  // null: accepted
    const char* text;
  };
  const Case cases[] = {
      {"", "30", 0, "Message de Vardelis", "Vous devez renseigner la longueur de la droite! au format (00,00) !"},
      {"", "", 1, "Message de Vardelis", "You must enter the length of the line! In the format (00,00) !"},
      {"007", "", 0, "Message de Vardelis",
       "La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des chiffres."},
      {"12", "", 1, "Message from Vardelis", "You must enter the angle of the right! "},
      {"12", "4a", 0, "Message de Vardelis",
       "La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des chiffres."},
      {"201", "30", 0, "Message de Vardelis", "La longueur saisie est hors limite ! Veuillez saisir un nombre < 200."},
      {"0,5", "30", 0, "Message de Vardelis", "La longueur saisie est hors limite ! Veuillez saisir un nombre < 200."},
      {"12", "361", 0, "Message de Vardelis",
       "L'angle saisi est hors limite ! \nVeuillez saisir un nombre entre 0 et 360"},
      {"12", "-5", 1, "Message from Vardelis",
       "The angle entered is out of range! \nPlease enter a number between 0 and 360"},
      // Italian, German and Spanish read the English messages.
      {"201", "30", 3, "Message from Vardelis", "The length entered is out of range! Please enter a number <200."},
      {"200", "360", 0, nullptr, nullptr},
      {"12,5", "0", 4, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " / " + c.angle);
    messages.clear();
    EXPECT_EQ(ValidateLineDialogEntries(QString::fromUtf8(c.length), QString::fromUtf8(c.angle), c.language),
              c.title != nullptr);
    if (!c.title) {
      EXPECT_TRUE(messages.shown().empty());
      continue;
    }
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.text));
  }
}

TEST_F(LineByNumbersTest, LineDialogStoresItsEntriesOrNothing) {
  LineDialogEntries e{"-", "30", "12,5", "0", true, false};
  ASSERT_TRUE(StoreLineDialogEntries(e, 0));
  EXPECT_EQ(LineAngle, -30);
  EXPECT_DOUBLE_EQ(DialogLength, 12.5);
  EXPECT_EQ(LineContinuity, 1);
  EXPECT_EQ(CumulativeAngles, 0);
  EXPECT_TRUE(messages.shown().empty());

  // Two commas pass the checks but are no number: reported, nothing stored.
  LineDialogEntries bad{"+", "45", "1,2,3", "0", false, true};
  EXPECT_FALSE(ValidateLineDialogEntries(bad.length, bad.angle, 0));
  EXPECT_FALSE(StoreLineDialogEntries(bad, 0));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("1,2,3"));
  EXPECT_EQ(LineAngle, -30);
  EXPECT_DOUBLE_EQ(DialogLength, 12.5);
  EXPECT_EQ(LineContinuity, 1);
}

TEST_F(LineByNumbersTest, MovePointDialogChecksInFrenchInEveryLanguage) {
  const QString range = "La longueur saisie est hors limite ! Veuillez saisir un nombre < à la longueur maxi!";
  struct Case {
    const char* text;
    float max;
    bool refused;
    bool digits;  // refused as not a number
  };
  const Case cases[] = {{"9", 10, false, false}, {"9,9", 10, false, false}, {"10", 10, true, false},
                        {"0", 10, true, false},  {"", 10, true, true},      {"1", 1, true, false},
                        {"1", 2, false, false},  {"2", 2, true, false},    {"9a", 10, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages.clear();
    EXPECT_EQ(ValidateShiftDialogEntry(QString::fromUtf8(c.text), c.max), c.refused);
    ASSERT_EQ(messages.shown().size(), c.refused ? 1u : 0u);
    if (!c.refused) continue;
    EXPECT_EQ(messages.shown()[0].title, "Message de Vardelis");
    EXPECT_EQ(messages.shown()[0].text,
              c.digits ? QString::fromUtf8("Le déplacement contient un ou plusieurs caractère Alphanumérique! "
                                           "Veuillez saisir que des chiffres.")
                       : range);
  }
}

TEST_F(LineByNumbersTest, TrialLineAtZeroAndNinetyDegrees) {
  struct Case {
    double angle;
    float endX, endY;
  };
  // Zoom 10, 78 px/cm, 10 cm from the press at (100, 100): L = 780.
  for (const Case& c : {Case{0, 880, 100}, Case{90, 100, 878}}) {
    SCOPED_TRACE(c.angle);
    ResetAllState(StateReset::Start);
    FigureTop = 2;
    SecondFigureCount = 2;
    LastClickX = 100;
    LastClickY = 100;
    LineAngle = c.angle;
    DialogLength = 10;
    DrawTrialLine(host, 100, 100);
    EXPECT_EQ(SecondFigure.X[3], 100.0f);
    EXPECT_EQ(SecondFigure.Y[3], 100.0f);
    // 3.14 / 180 makes 90 degrees a little short of a right angle.
    EXPECT_NEAR(SecondFigure.X[4], c.endX, 1);
    EXPECT_NEAR(SecondFigure.Y[4], c.endY, 2);
    EXPECT_EQ(SecondFigure.LineLength[3], 10.0f);
    EXPECT_EQ(SecondFigureCount, 3);
    EXPECT_EQ(AngleToolTop, 3);
  }
  EXPECT_EQ(LineAngle, 90);
  EXPECT_EQ(SecondFigure.X[4], 100.0f);  // dx is 0 at 90 degrees
}

// Cumulated angles that add up to 0 (lines drawn without the dialog keep
// angle 0) draw the line at 360 degrees, as an angle of 0 typed does.
TEST_F(LineByNumbersTest, TrialLineWithCumulatedAnglesOfZeroIsHorizontal) {
  FigureTop = 3;
  SecondFigureCount = 3;
  CumulativeAngles = 1;
  LastClickX = LastClickY = 100;
  LineAngle = 90;
  DialogLength = 10;
  DrawTrialLine(host, 100, 100);
  EXPECT_EQ(LineAngle, 360);
  ASSERT_TRUE(std::isfinite(SecondFigure.X[5]));
  EXPECT_NEAR(SecondFigure.X[5], 880, 2);
  EXPECT_NEAR(SecondFigure.Y[5], 100, 2);
}

TEST_F(LineByNumbersTest, TrialLineWritesNothingPastTheWorkingCopy) {
  FigureTop = 118;
  SecondFigureCount = 118;
  LastClickX = LastClickY = 100;
  LineAngle = 45;
  DialogLength = 5;
  const TSecondFigure before = SecondFigure;
  DrawTrialLine(host, 100, 100);
  EXPECT_EQ(std::memcmp(&before, &SecondFigure, sizeof before), 0);
  EXPECT_EQ(SecondFigureCount, 118);
  EXPECT_EQ(host.canvas.pixel(100, 100), plat::clWhite);
}

// Zoom 10, 78 px/cm, 2 cm: the point lies 156 units from the first point,
// towards the second.
TEST_F(LineByNumbersTest, PointAtDistanceAndOnAxisPlacement) {
  struct Case {
    int sx, sy;
    bool axis;
    float x, y;
    int top;
  };
  const Case cases[] = {
      {103, 400, false, 100, 256, 2}, {400, 102, false, 256, 100, 2},
      // The distance overshoots the second point: the direction stays.
      {103, 200, false, 100, 256, 2}, {103, 200, true, 100, 256, 3},
      {103, 400, true, 100, 256, 3},  {40, 98, false, -56, 100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy) + (c.axis ? " axis" : ""));
    ResetAllState(StateReset::Start);
    FigureTop = 2;
    FirstPointX = FirstPointY = 100;
    SecondPointX = c.sx;
    SecondPointY = c.sy;
    DialogDistance = 2;
    ASSERT_TRUE(PlaceDialogPoint(host, c.sx, c.sy, c.axis));
    EXPECT_EQ(FigureX[2], c.x);
    EXPECT_EQ(FigureY[2], c.y);
    EXPECT_EQ(FigureTop, c.top);
    if (c.axis) {
      EXPECT_EQ(FigureX[3], c.x);
      EXPECT_EQ(FigureY[3], c.y);
      EXPECT_EQ(FirstPointX, 100);  // the axis tool keeps its first point
    }
  }
}

TEST_F(LineByNumbersTest, ObliquePlacementDropsSmallForwardSteps) {
  // 45 degrees down to the right at zoom 10: both components forward.
  FigureTop = 0;
  FirstPointX = FirstPointY = 100;
  SecondPointX = SecondPointY = 300;
  DialogDistance = 2;
  ASSERT_TRUE(PlaceDialogPoint(host, 300, 300, false));
  EXPECT_NEAR(FigureX[0], 100 + 156 * std::cos(0.785), 1);
  EXPECT_NEAR(FigureY[0], 100 + 156 * std::sin(0.785), 1);
  EXPECT_EQ(LineAngle, 45);
  // A short step (under 10 pixels) to the right is dropped, to the left kept.
  host.zoomValue = 1;
  DialogDistance = 0.1;  // 7.8 units, 0.78 pixels at zoom 1
  FirstPointX = 100;
  FirstPointY = 100;
  ASSERT_TRUE(PlaceDialogPoint(host, 300, 150, false));
  EXPECT_EQ(FigureX[0], 1000.0f);
  EXPECT_EQ(FigureY[0], 1000.0f);
  ASSERT_TRUE(PlaceDialogPoint(host, -100, 150, false));
  EXPECT_LT(FigureX[0], 1000.0f);
}

TEST_F(LineByNumbersTest, CancelledPointDialogEndsTheTool) {
  FigureTop = 2;
  ToolMode = ToolPointAtDistance;
  StrokeStarted = PointHit = ToolStartedFlag = 1;
  DialogCancelled = 1;
  EXPECT_FALSE(PlaceDialogPoint(host, 50, 50, true));
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(DialogCancelled, 0);
  EXPECT_EQ(StrokeStarted + PointHit + ToolStartedFlag, 0);
  // A distance of 0 places nothing but is no cancel.
  DialogDistance = 0;
  FigureX[2] = 7;
  EXPECT_TRUE(PlaceDialogPoint(host, 50, 50, false));
  EXPECT_EQ(FigureX[2], 7.0f);
}

TEST_F(LineByNumbersTest, StepBackAndForwardOneLine) {
  for (int k = 0; k < 3; ++k) AppendFigureLine(100.0f * k, 100, 100.0f * k + 50, 300);
  MakeFigureCurve(2, 200, 100, 220, 200, 250, 300);
  LineCount = RedoLimit = 0;
  StepBackOneLine();
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(LineCount, 4);
  EXPECT_EQ(RedoLimit, 6);
  EXPECT_EQ(UndoTop, 6);
  EXPECT_EQ(RedrawFromEntry, 5);
  EXPECT_TRUE(StepForwardOneLine());
  EXPECT_EQ(FigureTop, 6);
  EXPECT_EQ(LineCount, 6);
  // The curve comes back as a straight line between the same points.
  EXPECT_EQ(FigureCurveFlag[4], 0.0f);
  EXPECT_EQ(FigureCurveFlag[5], 0.0f);
  EXPECT_EQ(FigureLineFlag[5], 1.0f);
  EXPECT_EQ(FigureX[5], 250.0f);
  EXPECT_FALSE(StepForwardOneLine());
  EXPECT_EQ(FigureTop, 6);
  // Fewer than two entries: nothing moves.
  ResetAllState(StateReset::Start);
  FigureTop = 1;
  StepBackOneLine();
  EXPECT_EQ(FigureTop, 1);
}

TEST_F(LineByNumbersTest, GarmentStepperWraps) {
  EXPECT_EQ(StepGarment(13, 12).position, 1);
  EXPECT_EQ(StepGarment(13, 12).itemIndex, 0);
  EXPECT_EQ(StepGarment(0, 12).position, 12);
  EXPECT_EQ(StepGarment(0, 12).itemIndex, 11);
  EXPECT_EQ(StepGarment(5, 12).itemIndex, 4);
  EXPECT_EQ(GarmentPickerScroll(11), 300);
}

TEST_F(LineByNumbersTest, HorizontalRetouchMovesBothEndsAndTheirCurves) {
  const int c = 1240;
  AppendFigureLine(500, 800, 1300, 800);
  AppendFigureLine(1250, 800, 1250, 900);  // within 20 of the centre: stays
  // A curve whose start is attached to the right end.
  AppendFigureLine(1300, 800, 1400, 1000);
  MakeFigureCurve(2, 1300, 800, 1350, 900, 1400, 1000);
  RetouchPointX[0] = 500;
  RetouchPointY[0] = 800;
  RetouchMatchX[0] = 1300;
  RetouchMatchY[0] = 800;
  KeepFigureBeforeLineEdit();
  ApplyRetouchHorizontally(2, 0, c);
  EXPECT_EQ(FigureX[0], 422.0f);
  EXPECT_EQ(FigureX[1], 1378.0f);
  EXPECT_EQ(FigureX[2], 1250.0f);
  EXPECT_EQ(FigureCurveStartX[4], 1378.0f);
  EXPECT_EQ(FigureX[5], 1400.0f);
  RestoreFigureBeforeLineEdit();
  EXPECT_EQ(FigureX[0], 500.0f);
  EXPECT_EQ(FigureX[1], 1300.0f);
  EXPECT_EQ(FigureCurveStartX[4], 1300.0f);
}

TEST_F(LineByNumbersTest, VerticalRetouchUpAndDown) {
  AppendFigureLine(100, 500, 100, 1000);
  AppendFigureLine(300, 510, 300, 1000);
  SelectVerticalLines(true);
  EXPECT_EQ(DimensionLineY, 1000);
  EXPECT_EQ(RetouchMatchY[0], 1000.0f);
  EXPECT_EQ(RetouchPointX[2], 300.0f);
  plat::Canvas cv(800, 800);
  const LineBrowse b = BrowseLine(0, true, cv, 1);
  EXPECT_NEAR(b.value, 500.0 / 78, 1e-6);
  EXPECT_EQ(b.label16, "Haut = 6,41 cm");
  EXPECT_EQ(BrowsedLineY, 500.0f);
  // "Haut" without "Sym": only the browsed point moves up by 78 x 1.
  ApplyRetouchVertically(1, 0, true, false);
  EXPECT_EQ(FigureY[0], 422.0f);
  EXPECT_EQ(FigureY[2], 510.0f);
  // With "Sym" every point in the band around the browsed level moves.
  FigureY[0] = 500;
  ApplyRetouchVertically(1, 0, true, true);
  EXPECT_EQ(FigureY[0], 422.0f);
  EXPECT_EQ(FigureY[2], 432.0f);
  // "Bas" with "Sym" takes the browsed level exactly.
  FigureY[0] = 500;
  FigureY[2] = 510;
  ApplyRetouchVertically(1, 0, false, true);
  EXPECT_EQ(FigureY[0], 578.0f);
  EXPECT_EQ(FigureY[2], 510.0f);
}

TEST_F(LineByNumbersTest, HorizontalBrowserSkipsNarrowPairs) {
  AppendFigureLine(100, 500, 139, 500);  // 0.5 cm
  AppendFigureLine(100, 600, 100, 700);
  AppendFigureLine(100, 800, 334, 800);  // 3 cm
  RetouchPointX[0] = 100;
  RetouchPointY[0] = 500;
  RetouchMatchX[0] = 139;
  RetouchPointX[4] = 100;
  RetouchPointY[4] = 800;
  RetouchMatchX[4] = 334;
  plat::Canvas cv(800, 800);
  LineBrowse b = BrowseLine(0, false, cv, 1);
  EXPECT_EQ(b.position, 0);
  EXPECT_EQ(b.label16, "Larg = 0,5 cm");
  // An empty pair searches upwards for one of 1 cm or more.
  b = BrowseLine(2, false, cv, 1);
  EXPECT_EQ(b.position, 4);
  EXPECT_EQ(b.value, 3.0);
  EXPECT_EQ(b.edit9, "3");
  EXPECT_EQ(b.label220, "6");
  EXPECT_EQ(SharedIndex, 4);
  // Beyond the figure: entry 0.
  EXPECT_EQ(BrowseLine(50, false, cv, 1).position, 0);

  // No pair of 1 cm or more anywhere: the browser returns on entry 0.
  RetouchMatchX[4] = 100;
  b = BrowseLine(2, false, cv, 1);
  EXPECT_EQ(b.position, 0);
  EXPECT_EQ(b.value, 0.0);
  EXPECT_EQ(b.label16, "Larg = 0 cm");
}

TEST_F(LineByNumbersTest, AxisSnapCascades) {
  FigureX[0] = 100;
  FigureX[1] = 120;
  FigureX[2] = 140;
  FigureX[3] = 200;
  FigureX[4] = 229;
  FigureTop = 5;
  SnapNearVerticalLines();
  EXPECT_EQ(FigureX[1], 100.0f);
  EXPECT_EQ(FigureX[2], 100.0f);
  EXPECT_EQ(FigureX[3], 200.0f);
  EXPECT_EQ(FigureX[4], 200.0f);
}

}  // namespace

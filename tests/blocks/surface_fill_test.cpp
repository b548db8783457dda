// The surfaces of the base block flooded on the drawing, the open-outline
// warning and the sleeve tube of the profile view.
#include <gtest/gtest.h>

#include "block_state_fixture.h"

#include "blocks/blocks_state.h"
#include "blocks/surface_fill.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "platform/canvas.h"
#include "projects/projects_state.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Checks how a figure's surfaces are flooded with colour on a 1000 by 1000 canvas, and what the
// arm adds in the profile and front views. The tests draw outlines, put key points and view flags
// into shared globals, call FillFigureSurfaces, then read pixels and globals back. Seeds come from
// key points 4 and 7, so points, flags and outlines must be in place before the call. The three
// colours differ from each other and from the white ground, so a pixel tells which surface reached
// it. Pixel (30, 30) lies outside all the boxes and shows whether a fill escaped.
constexpr plat::TColor kUpper = plat::rgb(10, 200, 10);
constexpr plat::TColor kLower = plat::clSkyBlue;
constexpr plat::TColor kArm = plat::rgb(200, 10, 10);

class SurfaceFillTest : public BlockStateTest {
 protected:
  // Also called by hand inside loops, because a flooded canvas from one case would spoil the next.
  void SetUp() override {
    BlockStateTest::SetUp();
    image.clear(plat::clWhite);
  }

  // The arm texts are centimetres; at 7.8 pixels per centimetre a length of 60 becomes 468.
  // withArm keeps its default here, so a test that wants the sleeve sets it itself.
  SurfaceFillInput Input(int type) const {
    SurfaceFillInput in;
    in.type = type;
    in.zoom = 1;
    in.bustImageWidth = 660;
    in.upperColour = kUpper;
    in.lowerColour = kLower;
    in.armColour = kArm;
    in.armCircumference = QStringLiteral("28");
    in.armLength = QStringLiteral("60");
    return in;
  }
  // A black outline of the box, with a gap of `gap` pixels in its top edge
  // (in the colour of the background).
  void Box(int x1, int y1, int x2, int y2, int gap = 0) {
    image.pen().color = plat::clBlack;
    image.pen().width = 1;
    image.moveTo(x1, y1);
    image.lineTo(x2, y1);
    image.lineTo(x2, y2);
    image.lineTo(x1, y2);
    image.lineTo(x1, y1);
    if (gap > 0) {
      // The gap is painted over the finished edge from its middle, so a top edge from 200 to 600
      // opens at x = 400. Pixel (0, 0) must still be background, so no box may cover it.
      image.pen().color = image.pixel(0, 0);  // the background
      image.moveTo((x1 + x2) / 2, y1);
      image.lineTo((x1 + x2) / 2 + gap, y1);
    }
  }
  // Figure units, ten to a pixel at zoom 1.
  static void Key(int n, float x, float y) {
    BustKeyPoints.X[n] = x;
    BustKeyPoints.Y[n] = y;
  }

  plat::Canvas image{1000, 1000};
};

TEST_F(SurfaceFillTest, AClosedSkirtOutlineTakesTheLowerBodyColour) {
  BustFrontView = 1;
  Box(200, 200, 600, 600);
  // The skirt's seed lies 30 pixels left of key point 4 and 30 below it: 4000 / 10 - 30 = 370 and
  // 3000 / 10 + 30 = 330.
  Key(4, 4000, 3000);  // (370, 330)
  Key(7, 4500, 3000);
  FigureX[4] = FigureY[4] = 50.0f;
  const SurfaceFillOutcome out = FillFigureSurfaces(image, Input(gtShortSkirt));
  EXPECT_FALSE(out.openOutline);
  EXPECT_EQ(image.pixel(370, 330), kLower);
  // The corner just inside the outline: the colour has to fill the box, not only the area round
  // the seed.
  EXPECT_EQ(image.pixel(599, 599), kLower);
  EXPECT_EQ(image.pixel(30, 30), plat::clWhite);
  EXPECT_EQ(image.pixel(700, 700), plat::clWhite);
  // Line 2 is collapsed onto the origin in the front and back views.
  EXPECT_EQ(FigureX[4], 0.0f);
  EXPECT_EQ(FigureY[4], 0.0f);
  EXPECT_EQ(FigureLineFlag[5], 1.0f);
}

TEST_F(SurfaceFillTest, AtAnotherZoomTheSeedsFollowTheDrawing) {
  BustFrontView = 1;
  Box(400, 400, 900, 900);  // the outline of the first test drawn at zoom 2
  // The point scales with the zoom but the 30 pixel offset does not: 400 * 2 - 30 = 770 and 300 *
  // 2 + 30 = 630.
  Key(4, 4000, 3000);       // (770, 630) at zoom 2
  SurfaceFillInput in = Input(gtShortSkirt);
  in.zoom = 2;
  const SurfaceFillOutcome out = FillFigureSurfaces(image, in);
  EXPECT_FALSE(out.openOutline);
  EXPECT_EQ(image.pixel(770, 630), kLower);
  EXPECT_EQ(image.pixel(30, 30), plat::clWhite);
}

TEST_F(SurfaceFillTest, AnOutlineWithAGapIsReportedInsteadOfFlooded) {
  for (int language : {0, 1, 2}) {
    SetUp();
    LanguageIndex = language;
    BustFrontView = 1;
    Box(200, 200, 600, 600, 3);
    Key(4, 4000, 3000);
    const SurfaceFillOutcome out = FillFigureSurfaces(image, Input(gtShortSkirt));
    EXPECT_TRUE(out.openOutline);
    // White is expected on both sides of the outline, since the fill that ran out through the gap
    // is taken back.
    EXPECT_EQ(image.pixel(30, 30), plat::clWhite);
    EXPECT_EQ(image.pixel(370, 330), plat::clWhite);
    EXPECT_EQ(out.message, OpenOutlineText(language));
  }
  EXPECT_EQ(OpenOutlineText(0),
            QStringLiteral("Le tracé en cours n'est pas un tracé fermé, veuillez supprimer les espaces éventuels en "
                           "corrigent les liaisons"));
  EXPECT_EQ(OpenOutlineText(1),
            QStringLiteral("The current path is not a closed path, please remove any spaces by correcting the links"));
  EXPECT_TRUE(OpenOutlineText(2).isEmpty());
}

TEST_F(SurfaceFillTest, AnOpenOutlineEndsAsTheTestFillAndItsWhiteningWouldLeaveIt) {
  // On a white ground the whitening cannot be told from an untouched canvas. The second ground
  // shows that the area reached through the gap ends white, while the closed second box keeps its
  // colour.
  for (plat::TColor outside : {plat::clWhite, plat::rgb(230, 230, 200)}) {
    SetUp();
    image.brush().color = outside;
    image.fillRect(0, 0, 1000, 1000);
    BustFrontView = 1;
    Box(200, 200, 600, 600, 3);
    Box(650, 650, 900, 900);
    Key(4, 4000, 3000);
    // The fill as a test fill and a whitening from the marker, step by step.
    plat::Canvas expected(image);
    expected.brush().color = ClosedTestColour;
    expected.floodFill(370, 330, expected.pixel(370, 330), plat::FillStyle::Surface);
    // The test fill must have leaked as far as the marker, or the whitening below would find
    // nothing to replace and the expected picture would be wrong.
    ASSERT_EQ(expected.pixel(30, 30), plat::TColor(ClosedTestColour));
    expected.brush().color = plat::clWhite;
    expected.floodFill(30, 30, ClosedTestColour, plat::FillStyle::Surface);
    // The expected picture was copied before this call changes the image, so both start from the
    // same pixels.
    const SurfaceFillOutcome out = FillFigureSurfaces(image, Input(gtShortSkirt));
    EXPECT_TRUE(out.openOutline);
    EXPECT_EQ(image.toImage(), expected.toImage()) << std::hex << outside;
  }
}

TEST_F(SurfaceFillTest, AMouldedFigureIsLeftAlone) {
  MouldedMode = 1;
  BustFrontView = 1;
  Box(200, 200, 600, 600);
  Key(4, 4000, 3000);
  FigureX[4] = 77.0f;
  FigureY[5] = 88.0f;
  // Two points that would get dots if the figure were not moulded; comparing the whole image
  // covers the dots as well as the fill.
  FigureX[0] = FigureY[0] = 3000.0f;
  FigureTop = 2;
  const QImage before = image.toImage();
  FillFigureSurfaces(image, Input(gtShortSkirt));
  EXPECT_EQ(image.toImage(), before);
  EXPECT_EQ(FigureX[4], 77.0f);
  EXPECT_EQ(FigureY[5], 88.0f);
}

TEST_F(SurfaceFillTest, BodiceSurfacesDependOnTheViewAndType) {
  struct Case {
    int type;
    bool back;
    plat::TColor left;
  };
  // The colour at S1 depends on view and type, while S2 takes the upper colour in all four cases
  // and only the dress fills a third surface.
  for (const Case& c : {Case{gtFittedBlouse, false, kUpper}, Case{gtFittedBlouse, true, kLower},
                        Case{gtFittedTShirts, false, kLower}, Case{gtFittedDress, false, kUpper}}) {
    SetUp();
    (c.back ? BustBackView : BustFrontView) = 1;
    // One box for each seed, so that no fill can hide another.
    Box(100, 100, 400, 400);
    Box(500, 100, 800, 400);
    Box(500, 450, 800, 700);
    Key(4, 3000, 3000);  // S1 = (270, 270)
    // S2 is 30 pixels right of key point 7 and 30 above it (550 + 30, 400 - 30); the dress's lower
    // seed is 80 below the point (400 + 80).
    Key(7, 5500, 4000);  // S2 = (580, 370); the dress's lower fill at (580, 480)
    const SurfaceFillOutcome out = FillFigureSurfaces(image, Input(c.type));
    SCOPED_TRACE(c.type);
    EXPECT_FALSE(out.openOutline);
    EXPECT_EQ(image.pixel(270, 270), c.left);
    EXPECT_EQ(image.pixel(580, 370), kUpper);
    EXPECT_EQ(image.pixel(580, 480), c.type == gtFittedDress ? kLower : plat::clWhite);
    EXPECT_EQ(image.pixel(30, 30), plat::clWhite);
  }
}

TEST_F(SurfaceFillTest, DotsOnEveryPointAndTheCursorLeftAtTheTop) {
  FigureX[0] = 3000.0f;
  FigureY[0] = 2000.0f;
  FigureX[1] = 5000.0f;
  FigureY[1] = 2000.0f;
  FigureTop = 2;
  // Starts away from the expected end value, FigureTop, so the 2 must come from the call.
  DrawCursor = 0;
  SurfaceFillInput in = Input(gtFittedBlouse);
  in.zoom = 2;
  FillFigureSurfaces(image, in);
  EXPECT_EQ(image.pixel(600, 400), plat::TColor(PointDotColour));
  // The point falls at 5000 / 10 * 2 = 1000, one past the last column, yet part of its dot still
  // shows.
  EXPECT_EQ(image.pixel(999, 400), plat::TColor(PointDotColour));  // the second dot, at the edge
  // Halfway between the points: they get dots but no line joining them.
  EXPECT_EQ(image.pixel(800, 400), plat::clWhite);
  EXPECT_EQ(DrawCursor, 2);
}

TEST_F(SurfaceFillTest, SeedsOutsideTheDrawingFillNothing) {
  BustFrontView = 1;
  Box(200, 200, 600, 600);
  Key(4, -40000, 90000);
  Key(7, 90000, -5000);
  for (int t : {gtShortSkirt, gtFittedBlouse, gtLongPants}) {
    // A seed off the canvas is skipped and must not be taken for an open outline.
    const SurfaceFillOutcome out = FillFigureSurfaces(image, Input(t));
    EXPECT_FALSE(out.openOutline);
    EXPECT_EQ(image.pixel(400, 400), plat::clWhite);
    EXPECT_EQ(image.pixel(30, 30), plat::clWhite);
  }
}

TEST_F(SurfaceFillTest, TheProfileViewDrawsTheSleeveTubeAndPlacesTheAnchors) {
  BustProfileView = 1;
  // Ya and Yc are pixels while the anchors are figure units, so 200 here becomes 2000 in anchor A.
  BustConstructionPoints[1] = 200.0f;  // Ya
  BustConstructionPoints[5] = 300.0f;  // Yc
  BustMeasures.ArmholeLength = 18.0f;
  Key(1, 111, 222);
  Key(2, 333, 444);
  Key(4, 4000, 5000);
  Key(6, 3300, 3200);
  ProjectModified = 1;
  SurfaceFillInput in = Input(gtFittedBlouse);
  in.withArm = true;
  FillFigureSurfaces(image, in);
  // The diameter of the tube in pixels, about 69.5, so its sides run about 34.8 pixels either side
  // of key point 6 at x = 330.
  const double d = 28 * 7.8 / 3.14159265358979323846;
  EXPECT_FLOAT_EQ(MouldAnchorA[0], 3300.0f);
  EXPECT_FLOAT_EQ(MouldAnchorA[1], 2000.0f);
  EXPECT_FLOAT_EQ(MouldAnchorB[0], float((330 - d / 2) * 10));
  // C lies half the armhole length above Yc: (300 - 18 / 2) * 10 = 2910.
  EXPECT_FLOAT_EQ(MouldAnchorC[1], float((300 - 9) * 10.0));
  EXPECT_FLOAT_EQ(MouldAnchorD[1], 3000.0f);
  EXPECT_FLOAT_EQ(MouldAnchorE[1], 5000.0f);
  // This view keeps the circumference in centimetres but the length in pixels; the front view
  // turns both into pixels.
  EXPECT_EQ(BustMeasures.ArmCircumference, 28.0f);
  EXPECT_FLOAT_EQ(BustMeasures.ArmLength, float(60 * 7.8));
  // The tube's side lines.
  EXPECT_NE(image.pixel(int(330 - d / 2), 400), plat::clWhite);
  // With the project modified only the first memo point moves.
  EXPECT_EQ(KeyPointMemo.X[1], 111.0f);
  EXPECT_EQ(KeyPointMemo.X[2], 0.0f);
  ProjectModified = 0;
  FillFigureSurfaces(image, in);
  EXPECT_EQ(KeyPointMemo.X[2], 333.0f);
  EXPECT_EQ(KeyPointMemo.Y[40], 5000.0f);
  EXPECT_EQ(BustMeasures.SpareArmCircumference, 28.0f);
}

// An arm circumference typed far out of range: the sleeve tube is drawn
// where it shows on the bust picture and the profile is built (it took
// hours, stamping the pen along an arc thousands of millions of pixels
// wide).
TEST_F(SurfaceFillTest, TheSleeveTubeOfAnArmFarOutOfRangeIsDrawnWhereItShows) {
  BustProfileView = 1;
  BustConstructionPoints[1] = 200.0f;
  BustConstructionPoints[5] = 300.0f;
  BustMeasures.ArmholeLength = 18.0f;
  SurfaceFillInput in = Input(gtFittedBlouse);
  in.withArm = true;
  // The diameter comes to about 250 thousand million pixels, more than a 32-bit integer holds, so
  // it has to be limited before it becomes pixel coordinates.
  in.armCircumference = QStringLiteral("99999999999");
  FillFigureSurfaces(image, in);
  EXPECT_EQ(BustMeasures.ArmCircumference, 99999999999.0f);
  EXPECT_NE(image.pixel(500, 200), plat::clWhite) << "the top of the tube crosses the picture";
}

TEST_F(SurfaceFillTest, TheProfileViewWithoutTheArmWritesNoAnchor) {
  BustProfileView = 1;
  // A marker value that survives only if the call leaves the anchor alone.
  MouldAnchorA[0] = 7.0f;
  FillFigureSurfaces(image, Input(gtFittedBlouse));
  EXPECT_EQ(MouldAnchorA[0], 7.0f);
}

TEST_F(SurfaceFillTest, TheArmsOfTheFrontViewAreDrawnFromTheShoulderPoints) {
  BustFrontView = 1;
  Box(100, 100, 900, 400);
  Key(4, 3000, 3000);
  Key(7, 6000, 3000);
  Key(9, 2000, 1500);
  Key(8, 2500, 1800);
  Key(2, 7000, 1500);
  Key(3, 6500, 1800);
  // Cut to 20, not rounded to 21: (2000 - 20) / 10 = 198. The same 20 is taken from key point 8,
  // (2500 - 20) / 10 = 248, while key point 2 stays unshifted at 700.
  KeyPointShifts.X[9] = -20.6f;  // |trunc| = 20
  SurfaceFillInput in = Input(gtFittedBlouse);
  in.withArm = true;
  FillFigureSurfaces(image, in);
  EXPECT_FLOAT_EQ(BustConstructionPoints[0], 198.0f);
  EXPECT_FLOAT_EQ(BustConstructionPoints[1], 150.0f);
  EXPECT_FLOAT_EQ(BustConstructionPoints[2], 700.0f);
  EXPECT_FLOAT_EQ(BustConstructionPoints[4], 248.0f);
  EXPECT_FLOAT_EQ(BustConstructionPoints[7], 180.0f);
  EXPECT_FLOAT_EQ(BustMeasures.ArmCircumference, float(28 * 7.8));
  EXPECT_FLOAT_EQ(BustMeasures.ArmLength, float(60 * 7.8));
  EXPECT_EQ(image.pixel(30, 30), plat::clWhite);
}

}  // namespace
}  // namespace talven

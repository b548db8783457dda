// Zoom change, zoom reset, rulers, recentring and the wheel.
#include <gtest/gtest.h>

#include "bust/bust_state.h"
#include "canvas/line_lengths.h"
#include "canvas/zoom.h"
#include "canvas_fixture.h"
#include "measures/measures_state.h"
#include "texts/texts_state.h"

namespace {

using namespace talven;
using canvastest::SetLine;

class ZoomTest : public canvastest::CanvasTest {
 protected:
  // Targets without full-size pictures: only sizes are checked.
  ZoomTargets SmallTargets() {
    ZoomTargets t;
    t.figure = surfaces;
    t.image2 = &image2;
    return t;
  }
  // A member, because the targets keep only its address and it must outlive them.
  plat::Canvas image2;
};

TEST_F(ZoomTest, ImageSizesDivideByTenBeforeMultiplying) {
  // 6616 / 10 is 661 in integers, and 661 * 10 gives 6610. Multiplying first would give 6616 and
  // picture sizes that no longer match these.
  EXPECT_EQ(ImageSizeForZoom(6616, 14028, 10), QSize(6610, 14020));
  EXPECT_EQ(ImageSizeForZoom(6616, 14028, 1), QSize(661, 1402));
  EXPECT_EQ(ImageSizeForZoom(6616, 9352, 3), QSize(1983, 2805));

  ZoomTargets t = SmallTargets();
  for (int zoom : {10, 1}) {
    const ZoomChangeResult r = RunZoomChange(t, zoom);
    EXPECT_EQ(r.zoom, zoom);
    EXPECT_EQ(r.label107, QString::number(zoom));
    EXPECT_EQ(QSize(image1.width(), image1.height()), ImageSizeForZoom(6616, 14028, zoom));
    // Without a model trace the second image takes the size of Image1.
    EXPECT_EQ(QSize(image2.width(), image2.height()), r.image1Size);
  }
}

TEST_F(ZoomTest, ZoomIsHeldToTheTrackBarRange) {
  const int cases[][2] = {{-3, 1}, {0, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}, {1000, 10}};
  ZoomTargets t = SmallTargets();
  for (const auto& c : cases) {
    EXPECT_EQ(ClampZoom(c[0]), c[1]);
    EXPECT_EQ(RunZoomChange(t, c[0]).zoom, c[1]);
  }
}

TEST_F(ZoomTest, MoveLinesToolCapsTheZoomAtTwo) {
  ZoomTargets t = SmallTargets();
  ToolMode = ToolMoveLines;
  ZoomChangeResult r = RunZoomChange(t, 7);
  EXPECT_EQ(r.zoom, 2);
  EXPECT_TRUE(r.capped);
  EXPECT_EQ(r.info, "Mode zoom = 2 maximum pour les déplacements de droites!");
  EXPECT_EQ(r.infoColour, plat::clFuchsia);
  // 661 * 2: the capped zoom sizes the picture, not the 7 asked for.
  EXPECT_EQ(image1.width(), 1322);
  // Exactly 2 is within the limit, so there is no message.
  r = RunZoomChange(t, 2);
  EXPECT_FALSE(r.capped);
  EXPECT_TRUE(r.info.isEmpty());
  ToolMode = ToolPointByPoint;
  EXPECT_EQ(RunZoomChange(t, 7).zoom, 7);
}

TEST_F(ZoomTest, ZoomChangeEndsTheResetZoomAndFallsBackToFiveCentimetres) {
  ZoomTargets t = SmallTargets();
  ZoomResetActive = ZoomResetRedraw = 1;
  GridStepCm = 0;
  RunZoomChange(t, 4);
  EXPECT_EQ(ZoomResetActive, 0);
  EXPECT_EQ(ZoomResetRedraw, 0);
  EXPECT_EQ(GridStepCm, 5);
  // A negative step counts as no step, just like 0.
  GridStepCm = -2;
  RunZoomChange(t, 4);
  EXPECT_EQ(GridStepCm, 5);
}

TEST_F(ZoomTest, ZoomChangeRepaintsTheFigureAtTheNewZoom) {
  // Figure coordinates are pixels at zoom 10. At zoom 2 this line runs from x 200 to 600 at y 200,
  // with its middle at (400, 200); at zoom 1 it runs from 100 to 300 at y 100.
  SetLine(0, 1000, 1000, 3000, 1000);
  FigureTop = 2;
  ZoomTargets t = SmallTargets();
  RunZoomChange(t, 2);
  EXPECT_TRUE(Near(image1, 400, 200, canvastest::Base));
  RunZoomChange(t, 1);
  EXPECT_TRUE(Near(image1, 200, 100, canvastest::Base));
  EXPECT_FALSE(Near(image1, 400, 200, canvastest::Base, 0)) << "the old zoom's drawing is cleared";
}

TEST_F(ZoomTest, PicturesKeptAcrossZoomsComeBackWhite) {
  SetLine(0, 1000, 1000, 3000, 1000);
  FigureTop = 2;
  ZoomTargets t = SmallTargets();
  RunZoomChange(t, 2);
  RunZoomChange(t, 1);
  // At zoom 3 the line starts at (300, 300), and both older midpoints lie off it, so colour there
  // could only be left over from an earlier zoom.
  RunZoomChange(t, 3);
  EXPECT_TRUE(Near(image1, 300, 300, canvastest::Base));
  EXPECT_FALSE(Near(image1, 200, 100, canvastest::Base, 0)) << "nothing left of zoom 1";
  EXPECT_FALSE(Near(image1, 400, 200, canvastest::Base, 0)) << "nothing left of zoom 2";

  // Without lines the repaint draws nothing: the zoom change itself clears.
  FigureTop = 0;
  // The repeated 3 covers a change that keeps the picture size: it has to clear as well.
  for (int zoom : {2, 3, 3, 1}) {
    RunZoomChange(t, zoom);
    for (int y = 0; y < image1.height(); y += 7)
      for (int x = 0; x < image1.width(); x += 7) ASSERT_EQ(image1.pixel(x, y), plat::clWhite) << zoom;
  }
}

TEST_F(ZoomTest, ModelPictureIsStretchedOverTheBustImage) {
  plat::Canvas overlay(1000, 2000);
  overlay.brush().color = plat::clRed;
  overlay.fillRect(0, 0, 1000, 2000);
  ZoomTargets t = SmallTargets();
  t.overlayImage = &overlay;
  ZoomChangeResult r = RunZoomChange(t, 5);
  EXPECT_EQ(r.image2Size, r.image1Size) << "no model: the bust image follows Image1";
  // The overlay picture alone changes nothing; this flag makes the bust image take its size from
  // the overlay. At zoom 5 that is 1000 / 10 * 5 = 500 by 2000 / 10 * 5 = 1000, while Image1 keeps
  // the canvas size.
  ModelTraceActive = 1;
  r = RunZoomChange(t, 5);
  EXPECT_EQ(r.image2Size, QSize(500, 1000));
  EXPECT_EQ(QSize(image2.width(), image2.height()), QSize(500, 1000));
  EXPECT_EQ(image2.pixel(250, 900), plat::clRed);
  EXPECT_EQ(r.image1Size, QSize(3305, 7010));
}

TEST_F(ZoomTest, LengthOverlaysThatWereOnComeBackAtTheNewZoom) {
  // 780 units at 78 per centimetre.
  SetLine(0, 1000, 1000, 1780, 1000);  // 10 cm
  FigureTop = 2;
  ZoomTargets t = SmallTargets();
  ZoomChangeResult r = RunZoomChange(t, 1);
  EXPECT_FALSE(r.sLabel16 || r.label179 || r.rerunLengths || r.rerunDimensions || r.rerunLineBrowse);

  AllLengthsShown = 1;
  LengthsShown = 1;
  DimensionsShown = 1;
  // Line browsing is passed in with the targets, and the result only asks the caller to run it
  // again.
  t.lineBrowseActive = true;
  r = RunZoomChange(t, 2);
  EXPECT_EQ(AllLengthsShown, 1) << "the display is drawn again and stays on";
  ASSERT_TRUE(r.label179.has_value());
  EXPECT_EQ(*r.label179, "10");
  EXPECT_EQ(r.infoColour, plat::clFuchsia);
  // The line lies at y 200 from x 200 to 356, so its middle is x 278 and the dimension line is at
  // y 180.
  EXPECT_TRUE(Near(image1, 278, 180, plat::clSilver)) << "dimension line 20 px above the line at zoom 2";
  EXPECT_FALSE(r.rerunLengths || r.rerunDimensions) << "the all-lengths display replaces the other two";
  EXPECT_TRUE(r.rerunLineBrowse);
  // With the all-lengths display off, the other two are requested separately.
  AllLengthsShown = 0;

  LengthsShown = 1;
  DimensionsShown = 1;
  r = RunZoomChange(t, 2);
  EXPECT_TRUE(r.rerunLengths);
  EXPECT_TRUE(r.rerunDimensions);
  EXPECT_FALSE(r.label179.has_value());
  EXPECT_EQ(LengthsShown + DimensionsShown, 0) << "cleared for their handlers to draw again";

  LineMaskShown = 1;
  // Zeroed so that the 10 checked below has to be measured again. The length of a line is kept at
  // its second entry, here 1.
  FigureLineLength[1] = 0;
  r = RunZoomChange(t, 3);
  EXPECT_EQ(r.sLabel16.value_or(""), "10");
  EXPECT_FLOAT_EQ(FigureLineLength[1], 10.0f);
  LineMaskShown = 0;
}

TEST_F(ZoomTest, ProfileBustRepaints) {
  ProfileBustInputs in;
  in.bustViewShown = true;
  in.profileChecked = true;
  EXPECT_EQ(ProfileBustRepaints(in), 0) << "no bust loaded";
  BustLoaded = 1;
  EXPECT_EQ(ProfileBustRepaints(in), 1);
  // While the creation panel is visible its own profile box must be ticked too; profileChecked
  // alone no longer gives a repaint.
  in.creationPanelVisible = true;
  EXPECT_EQ(ProfileBustRepaints(in), 0);
  in.creationProfileChecked = true;
  EXPECT_EQ(ProfileBustRepaints(in), 1);
  // The profile view adds a second repaint, and an active model trace takes the count back to one.
  BustProfileView = 1;
  EXPECT_EQ(ProfileBustRepaints(in), 2);
  ModelTraceActive = 1;
  EXPECT_EQ(ProfileBustRepaints(in), 1);
  BustLoaded = 0;
}

struct ResetCase {
  int zoom, active, scrollW, scrollH;
  int expectZoom, expectActive;
  const char* what;
};

TEST_F(ZoomTest, ZoomResetOutcomes) {
  PageHeight = 2338;
  // Four pages of 2338 make a canvas height of 9352. In the first row 9352 / 1020 gives 9 against
  // 3 for the width, and the larger ratio wins so that both directions fit. The flag is 1 after a
  // fitted zoom, even one held at 10, and 0 after a return to full size or a fit that ends at zoom
  // 1.
  const ResetCase cases[] = {
      {5, 0, 2020, 1020, 9, 1, "fits the larger ratio: rw 3, rh 9"},
      {9, 1, 2020, 1020, 10, 0, "back to full size from a reset zoom"},
      {1, 0, 2020, 1020, 10, 0, "from zoom 1 straight to 10"},
      {1, 1, 2020, 1020, 10, 0, "from zoom 1 whatever the flag"},
      {5, 0, 1024, 816, 10, 1, "a ratio of 11 is held at 10"},
      {5, 0, 20, 500, 10, 1, "no usable width: no division by zero"},
      {5, 0, 0, 0, 10, 1, "no usable area at all"},
      {5, 0, 100000, 100000, 1, 0, "a canvas smaller than the box: zoom 1, not 0"},
      {5, 0, 6000, 4000, 2, 1, "rw 1, rh 2"},
  };
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ZoomResetOutcome o = ComputeZoomReset(c.zoom, c.active, c.scrollW, c.scrollH);
    EXPECT_EQ(o.zoom, c.expectZoom);
    EXPECT_EQ(o.resetActive, c.expectActive);
  }
}

TEST_F(ZoomTest, ThreeResetClicksAlternateAndKeepTheFourPageCanvas) {
  ZoomTargets t = SmallTargets();
  int zoom = 5;
  const int expected[][2] = {{9, 1}, {10, 0}, {9, 1}};
  for (const auto& e : expected) {
    const ZoomChangeResult r = RunZoomReset(t, zoom, 2020, 1020);
    // The zoom is handed back in for the next click, while the fitted state travels in the global
    // ZoomResetActive. That flag makes the second click return to 10 and the third fit again.
    zoom = r.zoom;
    EXPECT_EQ(zoom, e[0]);
    EXPECT_EQ(ZoomResetActive, e[1]);
    EXPECT_EQ(ZoomResetRedraw, 0);
    EXPECT_EQ(CanvasWidth, 4 * PageWidth);
    EXPECT_EQ(CanvasHeight, 4 * PageHeight);
    EXPECT_EQ(image1.width(), (CanvasWidth / 10) * zoom);
  }
}

TEST_F(ZoomTest, RulerTicksFollowTheStepAndTheZoom) {
  // 78 * 5 = 390, then 390 / 10 = 39, times 4 is 156. Dividing first also explains the 70 below:
  // 78 / 10 is 7, times 10.
  EXPECT_EQ(RulerTickPixels(78, 5, 4), 156);
  EXPECT_EQ(RulerTickPixels(78, 5, 1), 39);
  EXPECT_EQ(RulerTickPixels(78, 1, 10), 70);
  EXPECT_EQ(RulerTickPixels(78, 0, 1), 39) << "no step chosen: 5 cm";
  EXPECT_EQ(RulerTickPixels(0, 5, 1), 39) << "unusable pixels per cm: 78";
  // 330 - 19 at zoom 1 and 330 * 4 - 19 at zoom 4: the offset of 19 pixels does not grow with the
  // zoom.
  EXPECT_EQ(RulerOrigin(6616, 1), 311);
  EXPECT_EQ(RulerOrigin(6616, 4), 1301);

  plat::Canvas h(3000, 30), v(30, 3000);
  DrawRulers(&h, &v, 4, 5);
  EXPECT_EQ(GridStepCm, 5);
  // The origin and one tick of 156 pixels to either side.
  for (int x : {1301, 1457, 1301 - 156}) EXPECT_EQ(h.pixel(x, 12), plat::clMaroon) << x;
  EXPECT_EQ(h.pixel(1301 + 78, 13), plat::clMaroon) << "half tick after a major tick";
  EXPECT_EQ(h.pixel(1301 - 78, 13), plat::clMaroon) << "half tick before it in the leftward pass";
  EXPECT_EQ(h.pixel(1301 + 40, 12), plat::clWhite);
  // The vertical ruler counts from -25, so its first visible tick is at 131 here and at -25 + 39 =
  // 14 at zoom 1.
  EXPECT_EQ(v.pixel(10, -25 + 156), plat::clMaroon);

  plat::Canvas v1(30, 400);
  // A null ruler is left out, and the other is still drawn.
  DrawRulers(nullptr, &v1, 1, 5);
  EXPECT_EQ(v1.pixel(10, 14), plat::clMaroon) << "the tick of 5 at zoom 1";
}

TEST_F(ZoomTest, RulersWithoutAChosenStepUseFiveCentimetresAndStop) {
  plat::Canvas h(2000, 30), v(30, 2000);
  DrawRulers(&h, &v, 1, 0);
  EXPECT_EQ(GridStepCm, 5);
  EXPECT_EQ(h.pixel(311 + 39, 12), plat::clMaroon);
  PixelsPerCm = 0;  // a damaged setting must not stall the loops
  // DrawRulerGraduations takes no step argument and reads this global, so both fallbacks are
  // needed at once: 78 * 5 / 10 = 39 again.
  GridStepCm = 0;
  DrawRulerGraduations(&h, &v, 1);
  EXPECT_EQ(GridStepCm, 5);
  EXPECT_EQ(h.pixel(311 + 39, 12), plat::clMaroon);
}

TEST_F(ZoomTest, ZoomChangeDrawsTheRulersWhenShown) {
  plat::Canvas h(3000, 30), v(30, 3000);
  ZoomTargets t = SmallTargets();
  t.rulerH = &h;
  t.rulerV = &v;
  GridStepCm = 0;
  RunZoomChange(t, 2);
  EXPECT_EQ(GridStepCm, 5);
  EXPECT_EQ(h.pixel(RulerOrigin(CanvasWidth, 2), 12), plat::clMaroon);
}

TEST_F(ZoomTest, RecentringByGarmentAndModel) {
  EXPECT_EQ(ComputeRecentre(4).verticalScroll, 0) << "no bust view";
  BustProfileView = 1;
  // Pairs of garment index and expected scroll. Indexes outside 0 to 11 give 0.
  const int cases[][2] = {{0, 0}, {2, 88}, {3, 32}, {4, 400}, {8, 72}, {11, 56}, {-1, 0}, {12, 0}};
  for (const auto& c : cases) EXPECT_EQ(ComputeRecentre(c[0]).verticalScroll, c[1]) << c[0];
  EXPECT_EQ(ComputeRecentre(4).zoom, 1);
  ModelTraceActive = 1;
  EXPECT_EQ(ComputeRecentre(4).zoom, 6);
  EXPECT_FALSE(ComputeRecentre(0).switchGridOff);
  GridShown = 1;
  EXPECT_TRUE(ComputeRecentre(0).switchGridOff);
  // The wheel delta is subtracted, so a positive one moves the position towards the top.
  EXPECT_EQ(WheelScrollPosition(500, 120), 380);
  EXPECT_EQ(WheelScrollPosition(500, -240), 740);
}

}  // namespace

namespace {

// The figure and its all-lengths labels drawn at a zoom: noted on Image1
// and Image3 together, and back at a zoom shown before, give the pixels of
// drawing Image1 alone.
TEST_F(ZoomTest, FigureWithAllLengthsGivesThePixelsOfDrawingItAlone) {
  // At zoom 10 these give pictures of 1610 by 2020 pixels.
  CanvasWidth = 1616;
  CanvasHeight = 2028;
  PenWidth = 2;
  for (int k = 0; k < 8; ++k) SetLine(k, 20 + 18.0f * k, 15 + 22.0f * k, 60 + 12.0f * k, 130 + 9.0f * k);
  // Every other line a curve.
  for (int k = 1; k < 8; k += 2) {
    const int a = 2 * k, b = a + 1;
    // A curve is flagged on both entries of its line. Its start is stored at the first entry, its
    // control point and end at the second.
    FigureCurveFlag[a] = FigureCurveFlag[b] = 1.0f;
    FigureCurveStartX[a] = FigureX[a];
    FigureCurveStartY[a] = FigureY[a];
    FigureCurveControlX[b] = FigureX[b] + 40;
    FigureCurveControlY[b] = FigureY[a] + 10;
    FigureCurveEndX[b] = FigureX[b];
    FigureCurveEndY[b] = FigureY[b];
  }
  // Eight lines of two entries each.
  FigureTop = 16;
  AllLengthsShown = 1;
  plat::Canvas image2;
  ZoomTargets t;
  t.figure = surfaces;
  t.image2 = &image2;
  RunZoomChange(t, 10);
  ASSERT_EQ(AllLengthsShown, 1);
  // Reference pictures, taken before the later zoom changes draw over the canvases.
  const QImage first1 = image1.toImage(), first3 = image3.toImage();

  // The detour through zoom 1 makes the second zoom 10 a return to a size already used, where
  // leftovers would show as different pixels.
  RunZoomChange(t, 1);
  RunZoomChange(t, 10);
  EXPECT_EQ(image1.toImage(), first1);
  EXPECT_EQ(image3.toImage(), first3);

  ZoomTargets alone = t;
  // Without Image3 the same figure is drawn on Image1 only, so only Image1 is compared afterwards.
  alone.figure.image3 = nullptr;
  RunZoomChange(alone, 10);
  EXPECT_EQ(image1.toImage(), first1);
  // The labels are there.
  int silver = 0;
  // Samples every second pixel in both directions and masks off alpha. Without this count the
  // comparisons above would also pass if no label were ever drawn.
  for (int y = 0; y < first1.height(); y += 2)
    for (int x = 0; x < first1.width(); x += 2) silver += (first1.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0;
  EXPECT_GT(silver, 100);
}

}  // namespace

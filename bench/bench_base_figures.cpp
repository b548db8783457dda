// The base figure of each of the twelve garment types built from the front
// view of the bust (size 38) at zoom 1, with its projection, merge, redraw
// and surface fill; and the surface fill alone on a bodice front with arms at
// zoom 1 and zoom 10, as the mouse move runs it. Reports the medians.
#include <QApplication>
#include <cstdio>

#include "bench_util.h"
#include "blocks/base_figures.h"
#include "blocks/blocks_state.h"
#include "blocks/surface_fill.h"
#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "bust/bust_views.h"
#include "canvas/figure_model.h"
#include "canvas/figure_render.h"
#include "canvas/zoom.h"
#include "platform/canvas.h"
#include "program/state_reset.h"

using namespace talven;

namespace {

// Only the type, zoom and bust image width differ between calls. The body measures are fixed
// texts, so the times of the garment types can be compared with each other.
BaseFigureInput FigureInput(int type, int zoom, int bustWidth) {
  BaseFigureInput in;
  in.type = type;
  in.zoom = zoom;
  in.pixelsPerCm = PixelsPerCm;
  in.bustImageWidth = bustWidth;
  in.kneeHeight = QStringLiteral("55");
  in.ankleHeight = QStringLiteral("92");
  in.hip = QStringLiteral("96");
  in.hemRound = QStringLiteral("96");
  in.hemRoundEase = QStringLiteral("4");
  in.waist = QStringLiteral("70");
  in.neckHeight = QStringLiteral("30");
  return in;
}

// Each call below passes the width of the zoom 1 bust image, even when zoom is 10, because the
// bust itself is drawn at zoom 1.
SurfaceFillInput FillInput(int type, int zoom, int bustWidth) {
  SurfaceFillInput in;
  in.type = type;
  in.zoom = zoom;
  in.bustImageWidth = bustWidth;
  in.withArm = true;
  in.upperColour = plat::rgb(153, 180, 209);
  in.lowerColour = plat::clSkyBlue;
  in.armColour = plat::rgb(191, 205, 219);
  in.armCircumference = QStringLiteral("28");
  in.armLength = QStringLiteral("60");
  return in;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform name when the application object is built, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ResetAllState(StateReset::Start);
  InitFigureArrays();
  FrontNeckHeight = 30.0f;
  BackNeckHeight = 37.0f;
  FillDefaultBustMeasurements();
  PlainBustPanel panel;
  setBustPanel(&panel);
  // ChooseBustSize takes no argument, so the panel is registered and its size set before that
  // call.
  panel.size = 2;  // 38
  ChooseBustSize();

  const QSize at1 = ImageSizeForZoom(CanvasWidth, CanvasHeight, 1);
  BustViewInputs bust;
  ReadBustPanelInputs(panel, bust);
  bust.arms = true;
  bust.legs = true;
  bust.zoom = 1;
  bust.imageWidth = at1.width();
  plat::Canvas image2(at1.width(), at1.height());
  plat::Canvas image1(at1.width(), at1.height());
  plat::Canvas image3(at1.width(), at1.height());
  // The surfaces hold plain pointers to the canvases above, which must outlive them.
  FigureSurfaces s;
  s.image1 = &image1;
  s.image3 = &image3;
  s.zoom = 1;
  SkirtHeight = 600;
  BustFrontView = 1;

  const int runs = 15;
  std::printf("base figure of each type at zoom 1 (front view of size 38): build, projection, merge, redraw, fill\n");
  double worst = 0;
  for (int t = 0; t < GarmentTypeCount; ++t) {
    SurfaceFillOutcome out;
    const double ms = bench::medianMs(
        runs,
        [&] {
          // Each run starts from a freshly drawn bust and an empty figure, so no entries remain
          // from the previous run or type. The printed list of steps leaves this preparation out.
          DrawBustFrontView(image2, bust);
          FigureTop = 0;
        },
        [&] {
          // The order matters: the figure is loaded first, then its points, curves and lines are
          // drawn, and the fill then works on image1, which s also points to. The outcome is
          // captured by reference, so after the runs it holds that of the last fill.
          LoadFigureFromBustBase(FigureInput(t, 1, at1.width()));
          DrawFigurePoints(s, 0, 0);
          DrawFigureCurves(s, 0, 0);
          DrawFigureLines(s, 0, 0);
          out = FillFigureSurfaces(image1, FillInput(t, 1, at1.width()));
        });
    // This keeps the largest of the medians, not the slowest single run.
    worst = std::max(worst, ms);
    std::printf("  type %2d: median %.2f ms%s (target < 50)\n", t, ms, out.openOutline ? " (outline open)" : "");
  }
  std::printf("slowest type: %.2f ms\n", worst);

  // The fill alone on the bodice front with arms, as the mouse move runs it.
  for (int zoom : {1, 10}) {
    const QSize size = ImageSizeForZoom(CanvasWidth, CanvasHeight, zoom);
    plat::Canvas big1(size.width(), size.height()), big3(size.width(), size.height());
    // The copy still points to the zoom 1 canvases, so both pointers and the zoom are replaced
    // before anything is drawn through it.
    FigureSurfaces z = s;
    z.image1 = &big1;
    z.image3 = &big3;
    z.zoom = zoom;
    // Unlike the loop over the types, the bust and figure are built once per zoom, outside the
    // measurement. They are built at zoom 1 in both passes; only the drawing through z and the
    // fill use the larger zoom.
    DrawBustFrontView(image2, bust);
    FigureTop = 0;
    LoadFigureFromBustBase(FigureInput(gtFittedBlouse, 1, at1.width()));
    const double ms = bench::medianMs(
        runs,
        [&] {
          // The strokes are drawn again ahead of each fill, and the second callable holds the fill
          // alone, as the printed label says.
          DrawFigurePoints(z, 0, 0);
          DrawFigureCurves(z, 0, 0);
          DrawFigureLines(z, 0, 0);
        },
        [&] { FillFigureSurfaces(big1, FillInput(gtFittedBlouse, zoom, at1.width())); });
    std::printf("FillFigureSurfaces, bodice front with arms, zoom %d (%d x %d): median %.2f ms (target < %d)\n", zoom,
                size.width(), size.height(), ms, zoom == 1 ? 5 : 100);
  }
  // The panel is a local of main, so its registered pointer is cleared before it goes out of
  // scope.
  setBustPanel(nullptr);
  return 0;
}

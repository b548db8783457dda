// The moulding of a 120-entry front figure at zoom 1: one projection (the
// silhouette scan, then the front projection drawn with "Projection de
// Face" chosen on a copy of the bust image), the preparation of a moulding
// and the rebuild of the moulding distances. Reports the medians and the
// tiles the projection picture holds (no picture of the canvas's size).
#include <QApplication>
#include <cstdio>

#include "bench_util.h"
#include "bust/bust_measures.h"
#include "bust/bust_views.h"
#include "bust/mould_projection.h"
#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "canvas/zoom.h"
#include "platform/canvas.h"

using namespace talven;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FillDefaultBustMeasurements();
  PlainBustPanel panel;
  setBustPanel(&panel);
  panel.size = 2;  // 38
  ChooseBustSize();

  BustViewInputs in;
  ReadBustPanelInputs(panel, in);
  in.zoom = 1;
  const QSize at1 = ImageSizeForZoom(CanvasWidth, CanvasHeight, 1);
  in.imageWidth = at1.width();
  plat::Canvas image2(at1.width(), at1.height());
  DrawBustFrontView(image2, in);
  DrawBustProfileView(image2, in);

  // A front figure of 120 entries around the bust axis.
  FigureTop = 120;
  for (int i = 0; i < 120; ++i) {
    FigureX[i] = static_cast<float>(at1.width() / 2 * 10 + (i % 2 ? 600 : -400) + 7 * i);
    FigureY[i] = static_cast<float>(1500 + 40 * i);
  }
  BustFrontView = 1;
  ComputeMouldingDistances(at1.width(), PixelsPerCm);

  plat::Canvas picture;
  const int runs = 21;
  const double projection = bench::medianMs(runs, nullptr, [&] {
    DrawMannequinOverlay(in);
    picture.copyFrom(image2);
    ComputeEdgeDistances(at1.width(), PixelsPerCm, true);
    DrawFaceProjection(picture, at1.width(), PixelsPerCm, true);
  });
  MouldPrepareInput prepare;
  prepare.skirtHeight = QStringLiteral("60");
  prepare.skirtExtra = QStringLiteral("4");
  prepare.plan = PlanRef{1, 0};
  const double preparation = bench::medianMs(runs, nullptr, [&] { PrepareMoulding(prepare); });
  const double rebuild = bench::medianMs(runs, nullptr, [&] { ComputeMouldingDistances(at1.width(), PixelsPerCm); });

  std::printf("bust image %d x %d at zoom 1; projection picture %d tiles\n", image2.width(), image2.height(),
              picture.allocatedTiles());
  std::printf("one projection (scan + Face projection): median %.3f ms (target < 50)\n", projection);
  std::printf("preparation of a moulding:               median %.3f ms\n", preparation);
  std::printf("rebuild of the moulding distances:       median %.3f ms\n", rebuild);
  setBustPanel(nullptr);
  return 0;
}

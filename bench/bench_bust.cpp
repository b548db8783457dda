// The bust views redrawn at zoom 10 (size 38, arms and legs) on a bust image
// of the main window's size at that zoom, and the silhouette scan at zoom 1.
// Reports the median of each, the tiles the bust image holds and the peak
// memory growth over the runs (no full-size picture per redraw).
#include <QApplication>
#include <cstdio>

#include "bench_util.h"
#include "bust/bust_measures.h"
#include "bust/bust_views.h"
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
  in.arms = true;
  in.legs = true;
  in.zoom = 10;
  const QSize at10 = ImageSizeForZoom(CanvasWidth, CanvasHeight, 10);
  in.imageWidth = at10.width();
  plat::Canvas image2(at10.width(), at10.height());

  DrawBustFrontView(image2, in);
  const long rssBefore = bench::peakRssKb();
  const int runs = 15;
  const double front = bench::medianMs(runs, nullptr, [&] { DrawBustFrontView(image2, in); });
  const double back = bench::medianMs(runs, nullptr, [&] { DrawBustBackView(image2, in); });
  const double profile = bench::medianMs(runs, nullptr, [&] { DrawBustProfileView(image2, in); });
  const long rssViews = bench::peakRssKb();

  BustViewInputs at1 = in;
  at1.zoom = 1;
  at1.imageWidth = ImageSizeForZoom(CanvasWidth, CanvasHeight, 1).width();
  for (int i = 0; i < 50; ++i) {
    MouldProjection.RightDistance[i] = 5;
    MouldProjection.LeftDistance[i] = 5;
    MouldProjection.EntryY[i] = 1600 + 60 * i;
  }
  const double scan = bench::medianMs(runs, nullptr, [&] { DrawMannequinOverlay(at1); });
  const long rssScan = bench::peakRssKb();

  std::printf("bust image %d x %d, %d tiles after the runs\n", image2.width(), image2.height(),
              image2.allocatedTiles());
  std::printf("front view at zoom 10:   median %.2f ms (target < 100)\n", front);
  std::printf("back view at zoom 10:    median %.2f ms (target < 100)\n", back);
  std::printf("profile view at zoom 10: median %.2f ms (target < 100)\n", profile);
  std::printf("peak memory growth over %d redraws of each view: %ld KB\n", runs, rssViews - rssBefore);
  std::printf("silhouette scan at zoom 1 (50 entries): median %.2f ms, peak growth %ld KB\n", scan,
              rssScan - rssViews);
  setBustPanel(nullptr);
  return 0;
}

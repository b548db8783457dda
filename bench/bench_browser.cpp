// The project browser through the real main window, offscreen: a collection
// of 200 women's projects (full-size project files, sparse beyond the
// figure part, 60 lines each) fills the browser. Reports the time of the
// browser refresh (median of a few) and the bytes the process read per
// project during one refresh (the kernel's rchar count; the thumbnails
// read only the figure part of each file).
// Targets: under 1 s for the 200, at most 100 KB per project.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_home.h"
#include "bench_util.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "canvas/figure_model.h"
#include "projects/collections_panel.h"
#include "projects/project_browser.h"
#include "testsupport/project_figure_file.h"

using namespace talven;

namespace {

constexpr int kProjects = 200;
constexpr int kLines = 60;

long long readChars() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

void writeProject(const QString& path, int seed) {
  std::vector<testsupport::FigureLine> lines;
  for (int l = 0; l < kLines; ++l) {
    const float y = 200.0f + 200.0f * l + seed;
    lines.push_back({300.0f, y, 5000.0f, y + 50.0f, l % 2 == 1, 2500.0f, y + 600.0f});
  }
  if (!testsupport::WriteFullSizeProject(path, testsupport::FigurePartBytes(lines, 40))) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bench::OffscreenHome home;
  QApplication app(argc, argv);
  plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
  plat::ScriptedMessageService messages;
  messages.setDefaultAnswer(plat::Answer::Yes);

  const QString collection = home.path() + "/Documents/Vardelis/Talven/2024/Robes2024";
  QDir().mkpath(collection);
  for (int i = 0; i < kProjects; ++i)
    writeProject(collection + QString("/robe%1-3_3_-40-120-120-F.kvr").arg(i, 3, 10, QLatin1Char('0')), i);

  auto form = std::make_unique<TForm1>();
  form->show();
  QCoreApplication::processEvents();
  QListWidget* list = form->collections().ListBox3;
  const auto items = list->findItems("Robes2024", Qt::MatchExactly);
  if (items.size() != 1) {
    std::fprintf(stderr, "collection not listed\n");
    return 2;
  }
  list->setCurrentItem(items.front());
  form->ListBox3Click();
  if (form->ProjectThumbNames.size() != kProjects) {
    std::fprintf(stderr, "%d projects listed\n", int(form->ProjectThumbNames.size()));
    return 2;
  }

  const long long before = readChars();
  const auto start = bench::Clock::now();
  form->RefreshCollectionBrowser();
  const double first = bench::msSince(start);
  const long long read = readChars() - before;
  const double median = bench::medianMs(5, nullptr, [&] { form->RefreshCollectionBrowser(); });

  {
    plat::Canvas thumb;
    const auto t0 = bench::Clock::now();
    for (const QString& n : form->ProjectThumbNames)
      BuildThumbnailPicture(collection + "/" + n, CanvasWidth, CanvasHeight, plat::clMenuHighlight, 2, thumb);
    std::printf("pictures alone: %.1f ms for the %d\n", bench::msSince(t0), kProjects);
  }
  std::printf("browser refresh, %d women's projects of %d lines: first %.1f ms, median %.1f ms (target < 1000 ms)\n",
              kProjects, kLines, first, median);
  std::printf("bytes read per project during one refresh: %.1f KB (target <= 100 KB)\n",
              read / 1024.0 / kProjects);
  std::printf("peak resident memory %.1f MB\n", bench::peakRssKb() / 1024.0);
  return 0;
}

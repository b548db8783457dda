// Speed of the project file: a confirmed save of a full project (the project
// file, its ".old" copy, the two rolling versions and the dated copy of the
// day) and the open of that file into the working arrays. Prints medians in
// ms. Targets: save under 150 ms, open under 80 ms.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "bench_util.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "editing/retouch_memos_state.h"
#include "elements/elements_state.h"
#include "program/program_state.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "projects/project_files.h"
#include "projects/project_record.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"

using namespace talven;

namespace {

template <class T>
void fillFloats(T& a, std::mt19937& rng) {
  std::uniform_real_distribution<float> d(0.0f, 6000.0f);
  float* p = reinterpret_cast<float*>(&a);
  const std::size_t bytes = sizeof a;
  const std::size_t count = bytes / sizeof(float);
  for (std::size_t i = 0; i < count; ++i) p[i] = d(rng);
}

// A project with every array in use: a full figure, three views, all plans,
// sizes, history and memos.
void fillFullProject() {
  std::mt19937 rng(2022);
  fillFloats(Figure, rng);
  FigureTop = 120;
  fillFloats(ViewFigures, rng);
  for (auto& v : ViewFigures) v.Current.Count = 120;
  fillFloats(CutPlanX, rng);
  fillFloats(CutPlanY, rng);
  fillFloats(CutPlanCurveStartX, rng);
  fillFloats(CutPlanCurveEndY, rng);
  fillFloats(SizeSlotDifferences, rng);
  fillFloats(TraceHistory, rng);
  fillFloats(MemoFigures, rng);
  fillFloats(MemoCopyBuffer, rng);
  for (auto& v : PlanLineCount)
    for (auto& c : v) c = 120;
  for (auto& v : PlanLineNames)
    for (auto& p : v)
      for (auto& name : p) std::strcpy(name, "Non identifi\xE9!");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  WorkspaceFolder = dir.path() + "/Documents/Vardelis";
  plat::putField(YearFolder, QStringLiteral("2026"));
  const QString folder = WorkspaceFolder + "/Talven/2026";
  plat::makeFolder(folder);
  plat::setCurrentFolder(WorkspaceFolder);
  plat::ScriptedMessageService messages;
  messages.setDefaultAnswer(plat::Answer::Yes);

  fillFullProject();
  const QString project = folder + "/bench-3_3_-40-120-120-F.kvr";
  const QString dated = DatedVersionName(project, plat::today());
  ProjectFileName = project;

  const int runs = 15;
  const double save = bench::medianMs(
      runs,
      [&] {
        QFile::remove(dated);  // the first save of the day also makes the dated copy
        ProjectModified = 1;
      },
      [] { SaveProjectIfModified(); });
  const bool saved = QFile(project).size() == qint64(sizeof(TProjectRecord)) && QFile::exists(dated) &&
                     QFile::exists(PreviousVersionName(project)) && QFile::exists(RollingVersionCopyName(project));

  const double open = bench::medianMs(
      runs, [] { FigureTop = 0; },
      [&] {
        ProjectFileName = project;
        UnpackProject();
      });
  const bool opened = FigureTop == 120;

  std::printf("project save (file, .old, old.dec, old.old, dated copy): %.1f ms median of %d (target < 150)%s\n",
              save, runs, saved ? "" : "  [FILES MISSING]");
  std::printf("project open (read and unpack):                          %.1f ms median of %d (target < 80)%s\n",
              open, runs, opened ? "" : "  [NOT OPENED]");
  return saved && opened ? 0 : 1;
}

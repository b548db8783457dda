// A clean project state in a fresh home folder for the project tests.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <cstring>
#include <memory>

#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "editing/editing_service.h"
#include "editing/retouch_memos_state.h"
#include "editing/figure_snapshots_state.h"
#include "elements/elements_state.h"
#include "plans/plans_service.h"
#include "program/program_state.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "printing/printing_state.h"
#include "program/state_reset.h"
#include "projects/version_recall_state.h"
#include "projects/project_record.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"
#include "testsupport/qstring_print.h"

namespace projtest {

using namespace talven;

// Clears the object byte by byte, padding included, so it suits plain data only, such as the fixed
// arrays of the working state. It must be given the array itself: a pointer argument would clear
// no more than the pointer.
template <class T>
void zero(T& v) {
  std::memset(static_cast<void*>(&v), 0, sizeof v);
}

// Every array and value the project record holds back at its start value,
// in English at 200 dots per inch.
inline void ClearProjectState() {
  // The reset comes first, since the two settings below have to stand whatever values it gives
  // them.
  ResetAllState(StateReset::Start);
  LanguageIndex = 1;
  PrintDpi = 200;
}

// A figure of two lines, the second a curve.
inline void DrawSmallFigure() {
  // Entries go in pairs, one pair a line: 0 and 1 are the first line, 2 and 3 the second. The
  // shared corner (3000, 1000) is therefore held twice.
  const float pts[4][2] = {{1000, 1000}, {3000, 1000}, {3000, 1000}, {3000, 2500}};
  for (int e = 0; e < 4; ++e) {
    FigureX[e] = pts[e][0];
    FigureY[e] = pts[e][1];
    FigureLineFlag[e] = 1.0f;
  }
  FigureCurveFlag[2] = FigureCurveFlag[3] = 1.0f;
  // A curve's start belongs to the first entry of its pair, while its control point and end belong
  // to the second.
  FigureCurveStartX[2] = 3000; FigureCurveStartY[2] = 1000;
  FigureCurveControlX[3] = 3400; FigureCurveControlY[3] = 1700;
  FigureCurveEndX[3] = 3000; FigureCurveEndY[3] = 2500;
  // Lengths sit on the second entry of a pair. 2000 units give 25.64 and 1500 give 19.23, about 78
  // units to one in both; the curve has the length of its straight chord.
  FigureLineLength[1] = 25.64f;
  FigureLineLength[3] = 19.23f;
  FigureLineAngle[3] = 90.0f;
  // Counts entries, not lines: two lines take four.
  FigureTop = 4;
}

// The plain controls, with the calls of the other parts' services counted.
class RecordingSaveControls : public PlainProjectSaveControls,
                              public PlansService,
                              public BlocksService,
                              public EditingService {
 public:
  int archiveCount = 0;
  QStringList archivedUnder;  // the project's name at each archive
  int frontBlockCount = 0;
  int returnCount = 0;
  int storeCount = 0;
  int traceSnapshotCount = 0;
  int planSnapshotCount = 0;

  // Copies the name at the moment of the call, so that a test can tell which name was in force
  // even when the caller changes it afterwards.
  void ArchiveCuttingPlan() override {
    ++archiveCount;
    archivedUnder << ProjectFileName;
  }
  void TakeCutPlanSnapshot() override { ++planSnapshotCount; }
  void BuildFrontBaseBlock() override { ++frontBlockCount; }
  void ReturnToTraceBeforeMoulding() override { ++returnCount; }
  void StoreFigureInActiveView() override { ++storeCount; }
  void RegenerateBaseViews() override {}
  void TakeFullTraceSnapshot() override { ++traceSnapshotCount; }
};

// A fresh home with the work folders, plain controls and scripted messages.
class ProjectTest : public ::testing::Test {
 protected:
  // The base state comes first, then the home, because each folder below is built from its path.
  // The controls are registered last, once they exist.
  void SetUp() override {
    ClearProjectState();
    home_ = std::make_unique<testsupport::TempHome>();
    WorkspaceFolder = home_->path() + "/Documents/Vardelis";
    plat::putField(YearFolder, QStringLiteral("2026"));
    plat::makeFolder(WorkspaceFolder + "/Talven/2026/Robes");
    plat::makeFolder(WorkspaceFolder + "/Modele_talven");
    plat::setCurrentFolder(WorkspaceFolder);
    messages_ = std::make_unique<plat::ScriptedMessageService>();
    plat::setFixedNow(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
    ProjectSizeText = QStringLiteral("40");
    recordControls_ = std::make_unique<PlainProjectControls>();
    saveControls_ = std::make_unique<RecordingSaveControls>();
    // One object answers for three services and for the save controls, so a test reads all the
    // counts in one place. The setters get plain pointers; the fixture stays the owner.
    setPlansService(saveControls_.get());
    setBlocksService(saveControls_.get());
    setEditingService(saveControls_.get());
    setProjectRecordControls(recordControls_.get());
    setProjectSaveControls(saveControls_.get());
  }
  void TearDown() override {
    // Cleared here as well as in the tests, since a failed ASSERT leaves a test early and its hook
    // would then disturb the next one.
    plat::setWriteFaultHook({});
    setProjectRecordControls(nullptr);
    setProjectSaveControls(nullptr);
    setPlansService(nullptr);
    setBlocksService(nullptr);
    setEditingService(nullptr);
    plat::setFixedNow(QDateTime());
    messages_.reset();
    // The globals outlive the fixture, so they go back to their start values for whichever test
    // runs next.
    ClearProjectState();
    home_.reset();
  }

  // Matches the year and collection folders made in SetUp; a change there has to be made here too.
  QString yearFolder() const { return WorkspaceFolder + "/Talven/2026"; }
  QString collectionFolder() const { return yearFolder() + "/Robes"; }
  PlainProjectControls& recordControls() { return *recordControls_; }
  RecordingSaveControls& saveControls() { return *saveControls_; }
  plat::ScriptedMessageService& messages() { return *messages_; }

  std::unique_ptr<testsupport::TempHome> home_;
  std::unique_ptr<plat::ScriptedMessageService> messages_;
  std::unique_ptr<PlainProjectControls> recordControls_;
  std::unique_ptr<RecordingSaveControls> saveControls_;
};

}  // namespace projtest

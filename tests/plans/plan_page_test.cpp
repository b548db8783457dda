// The cutting-plan page's logic over the plan tables: the view list and the
// size counts of the preparation, the check of the measurement table, the
// archive beside the project file and its recall, the recall of the last
// isolation and the dimensions of a plan.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>

#include "blocks/blocks_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "measures/measures_state.h"
#include "plans/plan_page.h"
#include "plans/plans_state.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/records.h"
#include "program/state_reset.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "testsupport/testsupport.h"

namespace talven {
namespace {

constexpr PlanRef kPlan{1, 0};
constexpr qint64 kRecordSize = 16394680;

class PlanPageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(StateReset::Start); }
  void TearDown() override {
    plat::setWriteFaultHook({});
    ResetAllState(StateReset::Start);
  }
  void setPoints(std::initializer_list<std::pair<float, float>> points) {
    int i = 0;
    for (auto [x, y] : points) {
      CutPlanX[kPlan.view][kPlan.plan][i] = x;
      CutPlanY[kPlan.view][kPlan.plan][i] = y;
      ++i;
    }
    CutPlanPointCount = i;
    PlanLineCount[kPlan.view][kPlan.plan] = i;
  }
  testsupport::TempHome home;
};

TEST_F(PlanPageTest, ViewItemsHoldTheirSlotWhicheverViewsExist) {
  auto texts = [](const std::vector<PlanViewItem>& items) {
    QStringList out;
    for (const auto& i : items) out << i.text + QLatin1Char('=') + QString::number(i.slot);
    return out.join(QLatin1Char(','));
  };
  EXPECT_EQ(texts(PlanViewItems(0)), QStringLiteral("Aucune=0"));
  EXPECT_EQ(texts(PlanViewItems(1)), QStringLiteral("Any=0"));
  ViewFigures[pvFront].Current.Count = 30;
  ViewFigures[pvProfile].Current.Count = 4;
  // A missing back view does not move the profile off slot 3.
  EXPECT_EQ(texts(PlanViewItems(0)), QStringLiteral("Sélection=0,Face=1,Profile=3"));
  ViewFigures[pvBack].Current.Count = 1;
  EXPECT_EQ(texts(PlanViewItems(1)), QStringLiteral("Sélection=0,Face=1,Behind=2,Profile=3"));
  // Italian, German and Spanish list the views too (in English).
  EXPECT_EQ(texts(PlanViewItems(3)), QStringLiteral("Sélection=0,Face=1,Behind=2,Profile=3"));
}

TEST_F(PlanPageTest, CreatedSizesCountNamesLongerThanFive) {
  plat::putField(SizeSlotNames[3][0][0], QStringLiteral("Taille 42"));
  plat::putField(SizeSlotNames[3][4][14], QStringLiteral("Taille 44"));
  plat::putField(SizeSlotNames[3][2][1], QStringLiteral("T 42"));  // five characters or fewer: no size
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Taille 46"));  // free trace: not a view
  EXPECT_EQ(CreatedSizeCount(1), 0);
  EXPECT_EQ(CreatedSizeCount(2), 0);
  EXPECT_EQ(CreatedSizeCount(3), 2);
  EXPECT_EQ(CreatedSizeCount(4), 0);
  EXPECT_EQ(CreatedSizeCount(-1), 0);
}

TEST_F(PlanPageTest, MissingSizeDifferencesFromTheCurrentSizeOn) {
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
  for (int k = 0; k < MeasureSizes; ++k) plat::putField(MeasurementTable.SizeValue[k][0], QStringLiteral("2"));
  EXPECT_FALSE(SizeDifferencesMissing(1, 40));
  // Before the current size nothing is tested; from it on "0,5" reads 0.
  plat::putField(MeasurementTable.SizeValue[0][0], QStringLiteral("0,5"));
  EXPECT_FALSE(SizeDifferencesMissing(1, 40));
  EXPECT_TRUE(SizeDifferencesMissing(1, 34));
  EXPECT_TRUE(SizeDifferencesMissing(1, 0));  // no size: all ten
  plat::putField(MeasurementTable.SizeValue[0][0], QStringLiteral("2"));
  plat::putField(MeasurementTable.SizeValue[9][0], QString());
  EXPECT_TRUE(SizeDifferencesMissing(1, 52));
  // A row without a name, or beyond the rows listed, is not tested.
  EXPECT_FALSE(SizeDifferencesMissing(0, 52));
  std::memset(MeasurementTable.MeasureName[0], 0, 30);
  EXPECT_FALSE(SizeDifferencesMissing(1, 52));
}

TEST_F(PlanPageTest, ArchivePathOnlyFromAFourCharacterExtension) {
  const struct {
    const char* project;
    const char* archive;
  } cases[] = {
      {"/d/robe-3_3_-40-120-120-F.kvr", "/d/robe-3_3_-40-120-120-F.dec"},
      {"/d/a.kvr", "/d/a.dec"},
      {"/d/.kvr", ""},          // no name before the extension
      {"/d/robe", ""},          // no extension: "/d/" + ".dec" would be written
      {"/d/robe.kv", ""},
      {"/d.kvr/robe", ""},
      {"abc", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CutPlanArchivePath(QString::fromUtf8(c.project)), QString::fromUtf8(c.archive)) << c.project;
}

TEST_F(PlanPageTest, ArchiveIsOneWholeRecordWithSizeAndNames) {
  const QString archive = home.file("robe-3_3_-40-120-120-F.dec");
  setPoints({{100, 100}, {500, 100}, {500, 600}});
  plat::putField(MeasurementTable.MeasureName[2], QStringLiteral("Longueur dos"));
  plat::putField(MeasurementTable.SizeValue[3][2], QStringLiteral("41,5"));
  QString error;
  ASSERT_TRUE(WriteCutPlanArchive(archive, 3, &error)) << error.toStdString();
  EXPECT_EQ(BaseSize, 40);
  QFile f(archive);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_EQ(bytes.size(), kRecordSize);
  std::int32_t size = 0;
  std::memcpy(&size, bytes.constData() + 92256, 4);
  EXPECT_EQ(size, 40);
  EXPECT_EQ(QByteArray(bytes.constData() + 1489080 + 40 * 2), QByteArray("Longueur dos"));
  EXPECT_EQ(QByteArray(bytes.constData() + 1493880 + 40 * 2), QByteArray("41,5"));
  // No size chosen: BaseSize stays.
  BaseSize = 46;
  ASSERT_TRUE(WriteCutPlanArchive(archive, -1, &error));
  EXPECT_EQ(BaseSize, 46);
  // Nothing beside it but the archive.
  EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("robe-3_3_-40-120-120-F.dec")});
}

TEST_F(PlanPageTest, FailedArchiveWriteKeepsThePreviousArchive) {
  const QString archive = home.file("robe.dec");
  setPoints({{100, 100}, {500, 100}});
  ASSERT_TRUE(WriteCutPlanArchive(archive, 3, nullptr));
  QFile f(archive);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();
  setPoints({{100, 100}, {500, 100}, {900, 900}});
  plat::setWriteFaultHook([](const QString&, std::size_t written) { return written < (std::size_t(4) << 20); });
  QString error;
  EXPECT_FALSE(WriteCutPlanArchive(archive, 5, &error));
  plat::setWriteFaultHook({});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll() == before);
}

TEST_F(PlanPageTest, RecallRestoresPlansSizesAndFlagsFromACompleteArchive) {
  const QString archive = home.file("robe.dec");
  setPoints({{100, 100}, {500, 100}, {500, 600}});
  PlanLineCount[2][3] = 7;
  SizeSlotInvertPnFlags[1][0][2][5] = 1;
  SizeSlotLinkFlags[1][0][2][5] = 0;
  plat::putField(SizeSlotNames[1][0][2], QStringLiteral("Taille 44"));
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
  plat::putField(MeasurementTable.SizeValue[3][0], QStringLiteral("35"));
  ASSERT_TRUE(WriteCutPlanArchive(archive, 3, nullptr));

  ResetAllState(StateReset::Start);
  BaseSize = 40;
  ASSERT_EQ(ReadCutPlanArchive(archive), ArchiveRecall::Restored);
  EXPECT_EQ(CutPlanPointCount, 3);
  EXPECT_EQ(PlanLineCount[1][0], 3);
  EXPECT_EQ(PlanLineCount[2][3], 7);
  EXPECT_FLOAT_EQ(CutPlanY[1][0][2], 600.0f);
  EXPECT_EQ(SizeSlotInvertPnFlags[1][0][2][5], 1);
  EXPECT_EQ(SizeSlotLinkFlags[1][0][2][5], 0);
  EXPECT_EQ(plat::getField(SizeSlotNames[1][0][2]), QStringLiteral("Taille 44"));
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("Tour de taille"));
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[3][0]), QStringLiteral("35"));
}

TEST_F(PlanPageTest, RecallOfAMissingOrBrokenArchiveChangesNothing) {
  setPoints({{1, 2}, {3, 4}});
  const QString missing = home.file("none.dec");
  EXPECT_EQ(ReadCutPlanArchive(missing), ArchiveRecall::Missing);
  EXPECT_FALSE(QFileInfo::exists(missing));  // read-only: never created
  EXPECT_EQ(ReadCutPlanArchive(QString()), ArchiveRecall::Missing);

  for (qint64 size : {qint64(100), kRecordSize - 1, kRecordSize + 1}) {
    const QString path = home.file(QStringLiteral("short%1.dec").arg(size));
    testsupport::writeAll(path, QByteArray(size, '\x7f'));
    EXPECT_EQ(ReadCutPlanArchive(path), ArchiveRecall::WrongSize) << size;
    EXPECT_EQ(CutPlanPointCount, 2);
    EXPECT_EQ(PlanLineCount[1][0], 2);
    EXPECT_FLOAT_EQ(CutPlanX[1][0][1], 3.0f);
  }
  // Random bytes of the right size: every count stays within its table.
  QByteArray noise(kRecordSize, Qt::Uninitialized);
  QRandomGenerator gen(36);
  for (qsizetype i = 0; i < noise.size(); ++i) noise[i] = char(gen.generate() & 0xff);
  const QString path = home.file("noise.dec");
  testsupport::writeAll(path, noise);
  EXPECT_EQ(ReadCutPlanArchive(path), ArchiveRecall::Restored);
  EXPECT_GE(CutPlanPointCount, 0);
  EXPECT_LE(CutPlanPointCount, PlanLines);
  for (const auto& view : PlanLineCount)
    for (std::int32_t n : view) {
      EXPECT_GE(n, 0);
      EXPECT_LE(n, PlanLines);
    }
  for (const auto& name : MeasurementTable.MeasureName) EXPECT_LT(std::strlen(name), 30u);
}

TEST_F(PlanPageTest, LastIsolationSnapsPointsInsideTheStrictSquare) {
  const struct {
    int zoom;
    float x, y;
    bool snaps;
  } cases[] = {
      {4, 1020, 1010, true},   // s = 30
      {4, 1020, 1040, false},  // the square bounds both directions
      {4, 1030, 1000, false},  // strict bounds
      {4, 970.5f, 971, true},
      {10, 1020, 1010, false},  // s = 15
      {1, 1149, 1149, true},    // s = 150
  };
  for (const auto& c : cases) {
    setPoints({{1000, 1000}, {c.x, c.y}});
    FigureTop = 10;
    SnapLastIsolation(kPlan, c.zoom);
    const bool snapped = CutPlanX[1][0][1] == 1000 && CutPlanY[1][0][1] == 1000;
    EXPECT_EQ(snapped, c.snaps) << c.zoom << " " << c.x << " " << c.y;
  }
  // A run of close points collapses onto its first point.
  setPoints({{1000, 1000}, {1010, 1000}, {1020, 1000}, {1400, 1400}});
  SnapLastIsolation(kPlan, 4);
  EXPECT_FLOAT_EQ(CutPlanX[1][0][2], 1000.0f);
  EXPECT_FLOAT_EQ(CutPlanX[1][0][3], 1400.0f);
  // A figure of two entries or fewer moves nothing.
  setPoints({{1000, 1000}, {1010, 1000}});
  FigureTop = 2;
  SnapLastIsolation(kPlan, 4);
  EXPECT_FLOAT_EQ(CutPlanX[1][0][1], 1010.0f);
}

TEST_F(PlanPageTest, DimensionRulesAndLengths) {
  PixelsPerCm = 78;
  // No size difference: the straight distance, 780 / 78 = 10 cm.
  setPoints({{100.7f, 50}, {880.2f, 50}});
  auto d = ComputePlanDimension(kPlan, 1, 10, 1000);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->rule, 1);
  EXPECT_EQ(d->lengthText, QStringLiteral("10"));
  EXPECT_EQ(d->lineFrom, QPoint(100, 20));
  EXPECT_EQ(d->lineTo, QPoint(880, 20));

  const struct {
    float px, py, qx, qy;
    int rule;  // 0: no dimension
  } cases[] = {
      {500, 500, 500, 400, 0},   // vertical, upward
      {500, 500, 500, 500, 0},   // zero length
      {10, 500, 20, 600, 0},     // end at x 20
      {500, 500, 700, 600, 2},
      {500, 500, 520, 600, 4},   // dx exactly 20, downward
      {500, 500, 400, 540, 4},   // left, down by 50 at most
      {500, 500, 400, 560, 3},
      {500, 500, 400, 500, 5},
      {500, 500, 400, 400, 6},
      {500, 500, 600, 400, 7},
  };
  for (const auto& c : cases) {
    setPoints({{c.px, c.py}, {c.qx, c.qy}});
    d = ComputePlanDimension(kPlan, 1, 10, 1000);
    EXPECT_EQ(d ? d->rule : 0, c.rule) << c.qx << " " << c.qy;
  }
  // Rule 5 runs between its arrows, at the line's height plus 20.
  setPoints({{500, 500}, {300, 500}});
  d = ComputePlanDimension(kPlan, 1, 10, 1000);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->lineFrom, QPoint(290, 520));
  EXPECT_EQ(d->lineTo, QPoint(500, 520));
  EXPECT_EQ(d->lessAt->x(), 290);
  EXPECT_EQ(d->greaterAt->x(), 500);

  // A size difference of 1 cm: a horizontal line to the right measures a
  // vertical component too, and its dimension line moves up by e.
  setPoints({{100, 50}, {880, 50}});
  DisplayedSizeDifference[2] = 1.0f;
  DisplayedSizeDifference[3] = 5.0f;
  d = ComputePlanDimension(kPlan, 1, 10, 1000);
  ASSERT_TRUE(d);
  EXPECT_DOUBLE_EQ(d->deltaX, 958 - 22);
  EXPECT_DOUBLE_EQ(d->deltaY, 50 - 28);
  EXPECT_EQ(d->lineFrom.y(), 15);
  // Line 60 reads its difference past the table as 0.
  CutPlanX[1][0][59] = 100;
  CutPlanY[1][0][59] = 50;
  CutPlanX[1][0][60] = 880;
  CutPlanY[1][0][60] = 50;
  CutPlanPointCount = 61;
  d = ComputePlanDimension(kPlan, 60, 10, 1000);
  ASSERT_TRUE(d);
  EXPECT_DOUBLE_EQ(d->deltaX, 780);
}

TEST_F(PlanPageTest, DrawnDimensionsAreSilverAndLeaveTheLastLength) {
  PixelsPerCm = 78;
  plat::Canvas canvas;
  canvas.setSize(1200, 800);
  canvas.clear(plat::clWhite);
  setPoints({{100.7f, 50}, {880.2f, 50}, {880.2f, 10}, {880.2f, 400}});
  const std::optional<QString> last = DrawPlanDimensions(canvas, kPlan, 10, 1000);
  ASSERT_TRUE(last);
  EXPECT_EQ(*last, QStringLiteral("5"));  // the last line, 390 / 78
  EXPECT_EQ(DrawCursor, 4);
  EXPECT_EQ(canvas.pixel(490, 20), plat::clSilver);
  EXPECT_EQ(canvas.pixel(490, 21), plat::clWhite);
  // An empty plan draws nothing and leaves DrawCursor at 1.
  plat::Canvas blank;
  blank.setSize(100, 100);
  CutPlanPointCount = 0;
  EXPECT_FALSE(DrawPlanDimensions(blank, kPlan, 10, 1000));
  EXPECT_EQ(DrawCursor, 1);
}

}  // namespace
}  // namespace talven

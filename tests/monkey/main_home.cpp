#include "main_home.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QStringList>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "bust/personal_bank.h"
#include "canvas/figure_model.h"
#include "elements/element_bank.h"
#include "elements/elements_state.h"
#include "main/preferences.h"
#include "measures/measure_file.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "program/program_state.h"
#include "program/state_reset.h"
#include "projects/project_open.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/project_figure_file.h"

namespace monkey {

namespace {

using namespace talven;

void fail(const char* what) {
  std::fprintf(stderr, "monkey: cannot prepare the home: %s\n", what);
  std::exit(2);
}

// A project as a user leaves it: a closed figure with a curve, a front
// view, a cutting plan of four named lines with a created size, measure
// names, an added element.
void fillFullProject(int baseSize) {
  const float pts[8][2] = {{1000, 1000}, {3000, 1000}, {3000, 1000}, {3000, 2500},
                           {3000, 2500}, {1000, 2500}, {1000, 2500}, {1000, 1000}};
  for (int e = 0; e < 8; ++e) {
    FigureX[e] = UndoFigureX[e] = pts[e][0];
    FigureY[e] = UndoFigureY[e] = pts[e][1];
    FigureLineFlag[e] = UndoFigureLineFlag[e] = 1.0f;
  }
  FigureCurveFlag[2] = FigureCurveFlag[3] = 1.0f;
  FigureCurveStartX[2] = 3000;
  FigureCurveStartY[2] = 1000;
  FigureCurveControlX[3] = 3400;
  FigureCurveControlY[3] = 1700;
  FigureCurveEndX[3] = 3000;
  FigureCurveEndY[3] = 2500;
  FigureLineLength[1] = 25.64f;
  FigureLineLength[3] = 19.23f;
  FigureLineLength[5] = 25.64f;
  FigureLineLength[7] = 19.23f;
  FigureTop = UndoTop = RedoTop = 8;
  MarginWidths[1] = 1.5f;
  MarginActive = 1;
  BaseSize = baseSize;
  TViewFigure& front = ViewFigures[0].Current;
  for (int e = 0; e < 8; ++e) {
    front.X[e] = pts[e][0];
    front.Y[e] = pts[e][1];
    front.LineFlag[e] = 1.0f;
  }
  front.Count = 8;
  // Two plans of the front (the commands over all plans need two): their
  // lines from `at` on by `step`, all of one length, turning by `turn`.
  const struct {
    int lines;
    QPointF at, step;
    float length, turn;
    const char* name;
  } plans[] = {{4, {500, 800}, {100, 50}, 12.5f, 90.0f, "Côté %1"}, {3, {900, 700}, {120, 80}, 14.5f, 120.0f, "Bord %1"}};
  for (int p = 0; p < 2; ++p) {
    for (int l = 0; l < plans[p].lines; ++l) {
      CutPlanX[0][p][l] = float(plans[p].at.x() + plans[p].step.x() * l);
      CutPlanY[0][p][l] = float(plans[p].at.y() + plans[p].step.y() * l);
      CutPlanLineKind[0][p][l] = 1;
      CutPlanLineLength[0][p][l] = plans[p].length;
      CutPlanLineAngle[0][p][l] = plans[p].turn * float(l);
      plat::putField(PlanLineNames[0][p][l], QString::fromUtf8(plans[p].name).arg(l + 1));
    }
    PlanLineCount[0][p] = plans[p].lines;
  }
  for (int l = 0; l < 4; ++l) {
    SizeSlotDifferences[0][0][0][l] = 0.5f;
    SizeSlotLinkFlags[0][0][0][l] = 1;
  }
  CutPlanPointCount = 4;
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("42"));
  plat::putField(ArchiveMeasureNames[0], QStringLiteral("Tour de poitrine"));
  plat::putField(BaseSizeValues[0], QStringLiteral("88"));
  plat::putField(ProjectMeasureTablePath, QStringLiteral("robe_fem.txt"));
  MeasureTableAttached = 1;
  AddedElements.X[0][0] = 1500;
  AddedElements.Y[0][0] = 1600;
  AddedElements.EntryOwner[0][4] = 1;
  AddedElementCount = 1;
}

// `baseSize`: the project's size (each size's deviations are edited on the
// projects of the other sizes).
void writeFullProject(const QString& path, int garmentType, int baseSize) {
  static PlainProjectControls controls;
  setProjectRecordControls(&controls);
  fillFullProject(baseSize);
  controls.baseMeasureTexts[bmWaist] = QStringLiteral("68");
  controls.garmentType = garmentType;
  QString error;
  if (!PackProject(&error) || !SaveProjectRecord(path, &error)) fail(qPrintable(error));
  setProjectRecordControls(nullptr);
  ResetAllState(StateReset::Start);
}

void writeFigureProject(const QString& path, float y) {
  const RecallNameInfo info = ParseRecallName(path);
  const std::vector<testsupport::FigureLine> lines = {
      {200.0f, y, 3000.0f, y}, {3000.0f, y, 3000.0f, y + 1500.0f}, {3000.0f, y + 1500.0f, 200.0f, y + 1500.0f, true, 1600.0f, y + 2200.0f}};
  if (!testsupport::WriteFullSizeProject(
          path, testsupport::FigurePartBytes(lines, info.sizeIndex >= 0 ? 34 + 2 * info.sizeIndex : 0)))
    fail("a project file");
}

// `unmeasured`: a row named but without values (a measure still to take).
void writeMeasureTable(const QString& name, int rows, int unmeasured = -1) {
  static const char* const names[] = {"Tour de poitrine", "Tour de taille", "Tour de bassin", "Long. dos",
                                      "Carrure dos",      "Long. taille",   "Tour de cou",    "Long. bras"};
  MeasurementTable = TMeasurementFile{};
  for (int r = 0; r < rows; ++r) {
    plat::putField(MeasurementTable.MeasureName[r], QString::fromUtf8(names[r % 8]));
    plat::putField(MeasurementTable.BaseCalculation[r], QStringLiteral("mesure %1").arg(r + 1));
    for (int k = 0; k < MeasureSizes && r != unmeasured; ++k)
      plat::putField(MeasurementTable.SizeValue[k][r], QStringLiteral("%1,5").arg(60 + 4 * r + 2 * k));
  }
  plat::putField(MeasurementTable.ComplementaryCalculation, QStringLiteral("Table d'essai"));
  plat::putField(MeasurementFileName, name);
  if (!SaveMeasurementFile()) fail("a measurement table");
}

// Collars and pockets in the element bank, `count` of each for every view
// and tracing type the elements window offers, each stored as the window's
// "New" and "Enregistrer" store a drawn one: two lines of the figure.
void storeBankElements(int count) {
  for (int view = 0; view < 3; ++view)
    for (int tracing = 0; tracing < BankTracingTypes; ++tracing)
      for (int type : {0, 2}) {
        const ElementSelection sel{view, tracing, type};
        for (int n = CountSelectionElements(sel); n < count; ++n) {
          FigureTop = 0;
          StartNewElement();
          const float x = 2000.0f + 150.0f * n + 40.0f * tracing, y = 1500.0f + 200.0f * type + 60.0f * view;
          const float pts[4][2] = {{x, y}, {x + 600, y}, {x + 600, y}, {x + 600, y + 500}};
          for (int j = 0; j < 4; ++j) {
            FigureX[FigureTop + j] = pts[j][0];
            FigureY[FigureTop + j] = pts[j][1];
            FigureLineFlag[FigureTop + j] = 1.0f;
          }
          FigureTop += 4;
          if (StoreDrawnElement(sel, nullptr) != StoreOutcome::Stored) fail("an element of the bank");
        }
      }
  FigureTop = BaseTraceTop = 0;
}

// The personal bank with its busts and elements, and its dated copy of an
// earlier day holding fewer elements (the element history).
void writeBank(const QString& folder) {
  std::memset(&PersonalBankRecord, 0, sizeof PersonalBankRecord);
  PersonalBustCount = 2;
  for (int b = 0; b < 2; ++b)
    for (int k = 0; k < PersonalBustValues; ++k) PersonalBustValue[k][b] = float(20 + 3 * k + b);
  PersonalBustValue[PersonalBustCurveValue][0] = 2;
  PersonalBustValue[PersonalBustCurveValue][1] = 3;
  PackPersonalBusts({QStringLiteral("Marie"), QStringLiteral("Cliente été")});
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder);
  storeBankElements(3);
  PackPersonalBankElements();
  if (!WritePersonalBankRecord(QStringLiteral("%1.bin").arg(bankHistoryDate()))) fail("a dated personal bank");
  storeBankElements(6);
  PackPersonalBankElements();
  if (!WritePersonalBankRecord(QString::fromLatin1(PersonalBankFile))) fail("the personal bank");
  QDir::setCurrent(before);
}

}  // namespace

QString bankHistoryDate() { return QStringLiteral("2-5-2024"); }

QString tracingPicturePath(const QString& home) {
  return home + QStringLiteral("/Documents/Vardelis/Dessin_Talven/modele.bmp");
}

QStringList fullProjectPaths(const QString& home) {
  const QString collection = home + QStringLiteral("/Documents/Vardelis/Talven/2024/Robes2024/");
  return {collection + QStringLiteral("robe-3_3_-44-120-120-F.kvr"), collection + QStringLiteral("pantalon-3_3_-42-120-120-H.kvr")};
}

void fillMainHome(const QString& home) {
  const QString work = home + QStringLiteral("/Documents/Vardelis");
  const QString year = work + QStringLiteral("/Talven/2024");
  const QString collection = year + QStringLiteral("/Robes2024");
  for (const QString& folder : {collection, year + QStringLiteral("/Jupes"), work + QStringLiteral("/Modele_talven"),
                                work + QStringLiteral("/Historique"), work + QStringLiteral("/Buste_personnel")})
    if (!QDir().mkpath(folder)) fail("a folder");
  ResetAllState(StateReset::Start);
  WorkspaceFolder = work;

  // The full projects (a dress, trousers), each with its previous version
  // beside it (the project's history).
  const QStringList full = fullProjectPaths(home);
  writeFullProject(full[0], 3, 44);
  writeFullProject(full[1], 4, 42);
  for (const QString& path : full)
    if (!QFile::copy(path, path.left(path.size() - 4) + QStringLiteral(".old"))) fail("a previous version");
  // The dress's dated version in the folder named like it (its history).
  const QString stem = full[0].left(full[0].size() - 4);
  if (!QDir().mkpath(stem) ||
      !QFile::copy(full[0], stem + QLatin1Char('/') + stem.mid(stem.lastIndexOf(QLatin1Char('/')) + 1) +
                                QStringLiteral("-2-5-2024.dec")))
    fail("a dated version");
  // A picture to trace over, wider than the page at every resolution (the
  // widest page is 9,924 pixels), so that the picture behind the drawing
  // reaches beyond it. Two colours keep the file small.
  QImage picture(10400, 600, QImage::Format_Mono);
  picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  picture.fill(0);
  for (int y = 20; y < 580; ++y) picture.setPixel(60, y, 1);
  if (!QDir().mkpath(tracingPicturePath(home).section(QLatin1Char('/'), 0, -2)) ||
      !picture.save(tracingPicturePath(home), "BMP"))
    fail("a picture to trace");
  writeFigureProject(collection + QStringLiteral("/jupe-4_4_-40-120-120-F.kvr"), 300.0f);
  writeFigureProject(collection + QStringLiteral("/top--1_00_-38-120-120-F.kvr"), 600.0f);
  writeFigureProject(collection + QStringLiteral("/veste-3_3_-46-120-120-H.kvr"), 400.0f);
  writeFigureProject(collection + QStringLiteral("/short-3_3_-36-120-120-E.kvr"), 500.0f);
  writeFigureProject(work + QStringLiteral("/Modele_talven/base-3_3_-40-120-120-F.kvr"), 350.0f);
  writeFigureProject(work + QStringLiteral("/Modele_talven/pantalon-5_5_-42-120-120-H.kvr"), 450.0f);

  WorkspaceFolder = work;
  writeMeasureTable(QStringLiteral("robe_fem.txt"), 8, 7);  // "Long. bras" still to take
  writeMeasureTable(QStringLiteral("pantalon_hom.txt"), 5);
  writeMeasureTable(QStringLiteral("vide_per.txt"), 0);
  writeBank(work + QStringLiteral("/Buste_personnel"));

  // The recent list: two projects of the collection and one since gone.
  RecordRecentProject(collection + QStringLiteral("/robe-3_3_-44-120-120-F.kvr"), false);
  RecordRecentProject(collection + QStringLiteral("/jupe-4_4_-40-120-120-F.kvr"), false);
  RecordRecentProject(collection + QStringLiteral("/disparue-3_3_-40-120-120-F.kvr"), false);
  if (!SavePreferences()) fail("the preferences");
  ResetAllState(StateReset::Start);
  WorkspaceFolder.clear();
}

}  // namespace monkey

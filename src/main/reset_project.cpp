// Emptying the main window for another project: no file, no figure, no
// cutting plan, no created size, no modification, full-size zoom.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <algorithm>
#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "editing/editing_state.h"
#include "editing/figure_snapshots_state.h"
#include "main/form1.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

void clearCutPlans() {
  for (auto* a : {&CutPlanX, &CutPlanY, &CutPlanControlX, &CutPlanControlY, &CutPlanCurveStartX,
                  &CutPlanCurveStartY, &CutPlanCurveEndX, &CutPlanCurveEndY, &CutPlanLineAngle, &CutPlanLineLength,
                  &SavedCutPlanLineLength})
    std::memset(*a, 0, sizeof *a);
  std::memset(CutPlanLineKind, 0, sizeof CutPlanLineKind);
  std::memset(CutPlanLineBackup, 0, sizeof CutPlanLineBackup);
  CutPlanPointCount = 0;
  SavedCutPlanPointCount = 0;
}

void clearSizes() {
  std::memset(SizeSlotDifferences, 0, sizeof SizeSlotDifferences);
  std::memset(SizeSlotNames, 0, sizeof SizeSlotNames);
  std::memset(DisplayedSizeDifference, 0, sizeof DisplayedSizeDifference);
  std::memset(LineHFlags, 0, sizeof LineHFlags);
  std::memset(LineVFlags, 0, sizeof LineVFlags);
  SizeLinkCorrections = {};
  MarginLinkCorrections = {};
  std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
  MarginActive = 0;
  GradedOutlineShown = 0;
}

void enableNamed(QWidget* form, const char* name, bool on) {
  if (auto* w = form->findChild<QWidget*>(QLatin1String(name))) w->setEnabled(on);
}

}  // namespace

void TForm1::ResetProject() {
  // Figure, its undo and redo copies, the second figure.
  RetouchValidatedFront = RetouchValidatedBack = RetouchValidatedProfile = 0;
  const auto undoRest = FigureUndo;
  // The four reserved per-entry values and the spare value stay as they
  // are; the project that is loaded next brings its own.
  const TFigureArrays kept = Figure;
  ClearFigure();
  for (auto member : {&TFigureArrays::FigureAux1, &TFigureArrays::FigureAux2, &TFigureArrays::FigureAux3,
                      &TFigureArrays::FigureAux4, &TFigureArrays::FigureSpareValue})
    std::copy(std::begin(kept.*member), std::end(kept.*member), std::begin(Figure.*member));
  std::fill(std::begin(FigureUndo.X), std::end(FigureUndo.X), 0.0f);
  std::fill(std::begin(FigureUndo.Y), std::end(FigureUndo.Y), 0.0f);
  FigureUndo.Count = undoRest.Count;
  std::fill(std::begin(FigureRedo.X), std::end(FigureRedo.X), 0.0f);
  std::fill(std::begin(FigureRedo.Y), std::end(FigureRedo.Y), 0.0f);
  std::fill(std::begin(FigureRedo.LineFlag), std::end(FigureRedo.LineFlag), 0.0f);
  std::fill(std::begin(FigureRedo.CurveFlag), std::end(FigureRedo.CurveFlag), 0.0f);
  std::fill(std::begin(SecondFigure.X), std::end(SecondFigure.X), 0.0f);
  std::fill(std::begin(SecondFigure.Y), std::end(SecondFigure.Y), 0.0f);
  std::fill(std::begin(SecondFigure.LineAngle), std::end(SecondFigure.LineAngle), 0.0f);
  std::fill(std::begin(SecondFigure.LineLength), std::end(SecondFigure.LineLength), 0.0f);
  SecondFigureCount = 0;
  IsolationMode = 0;

  // Cutting plans, snapshots, sizes and margins.
  clearCutPlans();
  TraceBeforeProportionalEdit = {};
  ProportionalEditActive = 0;
  SnapshotTop = 0;
  std::memset(SavedTrace.LineLength, 0, sizeof SavedTrace.LineLength);
  std::memset(SavedTrace.LineAngle, 0, sizeof SavedTrace.LineAngle);
  std::memset(SavedPlanLineNames, 0, sizeof SavedPlanLineNames);
  InitPlanLineNames();
  clearSizes();
  Image3->canvas().release();
  Image3->update();

  CheckListBox6->clear();
  sSpeedButton700Click();

  enableNamed(this, "sSpeedButton58005", false);
  enableNamed(this, "sSpeedButtonefface_buste", false);
  for (QLabel* l : {Label228, Label231, Label232}) l->setText(QStringLiteral("0"));
  enableNamed(this, "sSpeedButton66", false);
  CutPlanRecalled = 0;

  // A modified measurement table is saved before the project is dropped.
  if (MeasureFileModified == 1) sSpeedButton36Click();
  MeasureFileModified = 0;
  SavedCutPlanPointCount = 0;
  CutPlanPointCount = 0;

  ProjectFileName.clear();
  ProjectNameWork.clear();
  CutPlanArchivePending = 0;
  FigureTop = 0;
  UndoTop = 0;
  RedrawFromEntry = FigureTop;
  ToolMode = ToolNone;
  Image1->setTransparent(false);
  GridShown = 0;
  NoMeasureFileAllowed = 0;
  Image1->setCursor(Qt::PointingHandCursor);
  ClearTraceInteraction();

  enableNamed(this, "sSpeedButton26", true);
  for (const char* name : {"sSpeedButton52", "sSpeedButton50", "sSpeedButton57", "sSpeedButton53", "sSpeedButton10",
                           "sSpeedButton463", "SpeedButton14", "SpeedButton12", "SpeedButton15"})
    enableNamed(this, name, false);
  Image1->canvas().release();
  Image1->update();

  sSpeedButton700Click();

  ClosedContourShown = 0;
  ProjectModified = 0;
  sPanel7->hide();

  ProjectSizeText = sComboBox2->currentText();
  CurrentSize = ProjectSizeText.toInt();
  BaseSize = CurrentSize;

  sStatusBar1->setPanelText(4, SizeStatusText(ProjectSizeText));
  sTrackBar1->setValue(10);
  sTrackBar2->setValue(10);
}

}  // namespace talven

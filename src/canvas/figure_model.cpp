/*
 * Changes the shared figure arrays: start values, clearing, appending a line and turning a line
 * into a curve. Lines take entries in pairs, so each change writes both entries of a line. Only
 * AppendFigureLine moves FigureTop forward and marks the project modified.
 */
#include "canvas/figure_model.h"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <initializer_list>

#include "canvas/startup_tables.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "projects/projects_state.h"

namespace talven {

void InitFigureArrays() {
  std::fill(std::begin(FigureLineFlag), std::end(FigureLineFlag), 1.0f);
  std::fill(std::begin(FigureCurveFlag), std::end(FigureCurveFlag), 0.0f);
}

// The flags are set after the memset, which would otherwise leave every line hidden.
void ClearFigure() {
  std::memset(&Figure, 0, sizeof Figure);
  InitFigureArrays();
  FigureTop = 0;
}

bool AppendFigureLine(float x0, float y0, float x1, float y1) {
  // With 118 entries the last line still fits; 119 is refused.
  if (FigureTop < 0 || FigureTop + 2 > FigureCapacity) return false;
  const int start = FigureTop;
  FigureX[start] = x0;
  FigureY[start] = y0;
  FigureX[start + 1] = x1;
  FigureY[start + 1] = y1;
  for (int e : {start, start + 1}) {
    FigureLineFlag[e] = 1.0f;
    FigureCurveFlag[e] = 0.0f;
  }
  FigureTop = start + 2;
  ProjectModified = 1;
  return true;
}

bool MakeFigureCurve(int k, float startX, float startY, float controlX, float controlY, float endX,
                     float endY) {
  // The last valid k is 59, using entries 118 and 119. FigureTop is not checked, so k may name a
  // line not yet in use.
  if (k < 0 || 2 * k + 1 >= FigureCapacity) return false;
  const int s = 2 * k, e = 2 * k + 1;
  FigureCurveFlag[s] = FigureCurveFlag[e] = 1.0f;
  FigureCurveStartX[s] = startX;
  FigureCurveStartY[s] = startY;
  FigureCurveControlX[e] = controlX;
  FigureCurveControlY[e] = controlY;
  FigureCurveEndX[e] = endX;
  FigureCurveEndY[e] = endY;
  return true;
}

void InitFigureAndLineTables() {
  ZoomResetActive = 0;
  InitFigureArrays();
  InitPlanLineNames();
  InitMarginTables();
  InitSizeSlotTables();
  MarginActive = 0;
}

}  // namespace talven

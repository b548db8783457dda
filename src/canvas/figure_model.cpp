#include "canvas/figure_model.h"

#include <algorithm>
#include <iterator>
#include <cstring>

#include "canvas/startup_tables.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"

namespace talven {

void InitFigureArrays() {
  std::fill(std::begin(FigureLineFlag), std::end(FigureLineFlag), 1.0f);
  std::fill(std::begin(FigureCurveFlag), std::end(FigureCurveFlag), 0.0f);
}

void ClearFigure() {
  std::memset(&Figure, 0, sizeof Figure);
  InitFigureArrays();
  FigureTop = 0;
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

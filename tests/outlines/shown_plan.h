// The plan the window tests of a shown size work on: base 38, plan 1 of the
// free trace chosen in the window, its points on the square (300,300),
// (700,300), (700,600), (300,600), the fifth closing on the first.
#pragma once

#include <QComboBox>

#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"

namespace outlinestest {

inline void PutSquarePlan(talven::TForm1& form, int points) {
  using namespace talven;
  BaseSize = CurrentSize = 38;
  CutPlanReady = 1;
  CutPlanPointCount = PlanLineCount[0][0] = points;
  const float xs[] = {300, 700, 700, 300, 300}, ys[] = {300, 300, 600, 600, 300};
  for (int i = 0; i < points && i < 5; ++i) {
    CutPlanX[0][0][i] = xs[i];
    CutPlanY[0][0][i] = ys[i];
    CutPlanLineKind[0][0][i] = 1;
  }
  form.measures().sComboBox15->setCurrentIndex(0);
  form.measures().sComboBox14->clear();
  form.measures().sComboBox14->addItem(QStringLiteral("1"));
  form.measures().sComboBox14->setCurrentIndex(0);
}

}  // namespace outlinestest

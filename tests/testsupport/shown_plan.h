// The real main window the window tests drive, and the cutting plan they
// show in it: the plan's points, the view and plan chosen in the plan
// boxes (sComboBox15, sComboBox14).
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "plans/plan_lines_panel.h"
#include "plans/plan_selection.h"
#include "plans/plans_state.h"
#include "platform/messages.h"
#include "program/state_reset.h"

namespace testsupport {

// The join choices of the line panel: "Avec droite suivante" enabled and
// checked, "Avec droite précédente" enabled and checked, "Tout le dessin"
// enabled and checked.
inline std::array<bool, 6> JoinChoices(const talven::PlanLinesPanel& lines) {
  return {lines.sRadioButton1->isEnabled(), lines.sRadioButton1->isChecked(), lines.sRadioButton2->isEnabled(),
          lines.sRadioButton2->isChecked(), lines.sCheckBox3->isEnabled(),    lines.sCheckBox3->isChecked()};
}
// What every listing of the piece's lines leaves: "Avec droite suivante"
// the only choice.
constexpr std::array<bool, 6> OnlyNextLineJoin = {true, true, false, false, false, false};
// The line panel left as length mode leaves it, with the other choices.
inline void LeaveOtherJoinChoices(talven::PlanLinesPanel& lines) {
  lines.sRadioButton1->setEnabled(false);
  lines.sRadioButton2->setEnabled(true);
  lines.sRadioButton2->setChecked(true);
  lines.sCheckBox3->setEnabled(true);
  lines.sCheckBox3->setChecked(true);
}

// A test on the main window: fresh state, message boxes scripted, the
// window built (switched to French when asked) and the messages of its
// start forgotten; the window closed and the state reset at the end.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { openWindow(false); }
  void TearDown() override { closeWindow(); }
  void openWindow(bool french) {
    talven::ResetAllState(talven::StateReset::Start);
    messages = std::make_unique<plat::ScriptedMessageService>();
    form = std::make_unique<talven::TForm1>();
    if (french) form->Francais1Click();
    messages->clear();
  }
  void closeWindow() {
    form->close();
    form.reset();
    messages.reset();
    talven::ResetAllState(talven::StateReset::Start);
  }

  std::unique_ptr<plat::ScriptedMessageService> messages;
  std::unique_ptr<talven::TForm1> form;
};

// The views as the page preparation lists them: "Sélection", then "Face"
// (view slot 1), which is chosen.
inline void ListFaceView(talven::TForm1& form) {
  QComboBox* views = form.measures().sComboBox15;
  views->clear();
  views->addItem(QStringLiteral("Sélection"), 0);
  views->addItem(QStringLiteral("Face"), 1);
  views->setCurrentIndex(1);
}

// The view box without "Derrière": "Sélection" (view slot 0), "Face" (1)
// and "Profile" (3), "Profile" chosen; the plan box lists plan slots 0 and
// 2, the second chosen. Neither list's item index is the slot it stands
// for: the selected plan is ProfileSecondPlan, not [2][1].
inline constexpr talven::PlanRef ProfileSecondPlan{3, 2};
inline void ChooseProfileSecondPlan(talven::TForm1& form) {
  QComboBox* views = form.measures().sComboBox15;
  views->clear();
  views->addItem(QString::fromUtf8("Sélection"), 0);
  views->addItem(QStringLiteral("Face"), 1);
  views->addItem(QStringLiteral("Profile"), 3);
  views->setCurrentIndex(2);
  QComboBox* plans = form.measures().sComboBox14;
  plans->clear();
  plans->addItem(QStringLiteral("Isolation 1"), 0);
  plans->addItem(QStringLiteral("Isolation 2"), 2);
  plans->setCurrentIndex(1);
}

// View item `viewItem` chosen, and the plan box holding the one plan
// `caption` (with `data` when given), chosen.
inline void ChooseOnlyPlan(talven::TForm1& form, int viewItem, const QString& caption = QStringLiteral("1"),
                           const QVariant& data = {}) {
  form.measures().sComboBox15->setCurrentIndex(viewItem);
  QComboBox* plans = form.measures().sComboBox14;
  plans->clear();
  plans->addItem(caption, data);
  plans->setCurrentIndex(0);
}

// Plan [view][plan] made of straight lines through the `count` points, and
// shown.
inline void PutStraightPlan(int view, int plan, const std::pair<float, float>* points, int count) {
  using namespace talven;
  for (int i = 0; i < count; ++i) {
    CutPlanX[view][plan][i] = points[i].first;
    CutPlanY[view][plan][i] = points[i].second;
    CutPlanLineKind[view][plan][i] = 1;
  }
  CutPlanPointCount = PlanLineCount[view][plan] = count;
}

inline void PutStraightPlan(int view, int plan, std::initializer_list<std::pair<float, float>> points) {
  PutStraightPlan(view, plan, points.begin(), int(points.size()));
}

// Base 38, plan 1 of the free trace chosen in the window, its first
// `points` (at most 5) points on the square (300,300), (700,300),
// (700,600), (300,600), the fifth closing on the first.
inline void PutSquarePlan(talven::TForm1& form, int points) {
  using namespace talven;
  BaseSize = CurrentSize = 38;
  CutPlanReady = 1;
  static const std::pair<float, float> square[] = {{300, 300}, {700, 300}, {700, 600}, {300, 600}, {300, 300}};
  PutStraightPlan(0, 0, square, std::min(points, 5));
  ChooseOnlyPlan(form, 0);
}

}  // namespace testsupport

// "All" of the cutting-plan line panel: the length of every line of every
// plan of the pattern's views computed again, the view and plan shown
// before chosen again afterwards.
#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "main/form1.h"
#include "measures/measures_panel.h"
#include "plans/plan_lines_panel.h"
#include "plans/plan_selection.h"
#include "plans/plans_state.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

void selectItem(QComboBox* box, int item) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(item);
}

}  // namespace

void TForm1::SpeedButton27_allClick() {
  const QString title = plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex);
  const QString question = plat::localText(
      {"Voulez vous recalculer la longueur de toutes\nles droites et courbes afin de corriger le tableau\nde mesures "
       "associés à ce projet ?",
       "Do you want to recalculate the length of all \nstraight lines and curves to correct the picture\nmeasures "
       "associated with this project?"},
      LanguageIndex);
  if (plat::ask(title, question, plat::Buttons::YesNo) != plat::Answer::Yes) return;
  QComboBox* views = measures_->sComboBox15;
  QComboBox* plans = measures_->sComboBox14;
  const int viewBefore = views->currentIndex();
  const int planBefore = plans->currentIndex();
  // With the pattern's views listed, the free-trace slot (item 0) is left as
  // it is, its lengths included.
  for (int i = views->count() > 1 ? 1 : 0; i < views->count(); ++i) {
    selectItem(views, i);
    sComboBox15Change();
    for (int j = 0; j < plans->count(); ++j) {
      selectItem(plans, j);
      const std::optional<PlanRef> plan = selectedPlan();
      if (!plan) continue;
      std::fill(std::begin(CutPlanLineLength[plan->view][plan->plan]), std::end(CutPlanLineLength[plan->view][plan->plan]),
                0.0f);
      sComboBox14Change();
      planLines_->SpeedButton1802Click();
    }
  }
  selectItem(views, viewBefore);
  sComboBox15Change();
  selectItem(plans, std::min(planBefore, plans->count() - 1));
  sComboBox14Change();
  sSpeedButton46Click();
}

}  // namespace talven

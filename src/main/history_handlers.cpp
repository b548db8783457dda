// Ways back to an earlier drawing: the history panel sPanel60 with the dated
// backups of the open project and their restore, the recall of the snapshot
// of the cutting plans and sizes, and clearing the drawing.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "main/form1.h"
#include "main/form1_tools.h"
#include "measures/measures_panel.h"
#include "measures/size_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_slots.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plan_commands.h"
#include "plans/plan_lines_panel.h"
#include "plans/plan_selection.h"
#include "plans/plans_service.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/widgets.h"
#include "projects/collections_panel.h"
#include "projects/project_history.h"
#include "projects/project_history_panel.h"
#include "projects/snapshot_recall.h"
#include "texts/texts_state.h"

namespace talven {

void TForm1::buildHistoryPanel() {
  // Built when first opened or reached, hidden.
  history_.setMaker(parts_, QStringLiteral("sPanel60"), [this] {
    auto* panel = new ProjectHistoryPanel(centralWidget());
    plat::onClick(panel->fermer_pinceau, [this] { fermer_pinceauClick(); });
    return panel;
  });
  if (auto* item = controls().get<QAction>("Recuper_tracer")) plat::onTriggered(item, [this] { Recuper_tracerClick(); });
  if (auto* item = controls().get<QAction>("EffacementdetoutelImage1"))
    plat::onTriggered(item, [this] { sSpeedButton29Click(); });
  for (QToolButton* b : {measures_->sSpeedButton046, measures_->sSpeedButton31})
    plat::onClick(b, [this] { sSpeedButton046Click(); });
}

ProjectHistoryPanel& TForm1::history() const { return *history_; }

void TForm1::sSpeedButton046Click() {
  // The recall gives back the plans of the chosen view, whether a plan of
  // it is selected or not (its last plan may have been deleted); with no
  // view chosen there is nothing to recall into.
  const std::optional<int> chosen = selectedView();
  if (!chosen) return;
  const int view = *chosen;
  const plat::NameIndex& c = controls();
  c.setEnabled("sSpeedButton046", false);
  const CutPlanRecallResult r = RecallCutPlanSnapshot(view, ViewHooks(*this));
  WriteEditTexts(*this, r.editTexts);
  for (const char* name : {"sSpeedButton77", "sSpeedButton86"}) c.setEnabled(name, false);
  for (const char* name : {"sSpeedButton32", "sSpeedButton87", "sSpeedButton058", "sSpeedButton27"})
    c.setEnabled(name, true);

  planLines_->sComboBox3->clear();
  QComboBox* plans = measures_->sComboBox14;
  plans->clear();
  plans->addItems(RecalledPlanItems(view, LanguageIndex));
  // Each item stands for the stored plan slot it lists.
  const std::vector<int> stored = StoredPlanSlots(view);
  for (int i = 0; i < plans->count() && i < int(stored.size()); ++i) plans->setItemData(i, stored[size_t(i)]);
  plans->setCurrentIndex(plans->count() - 1);
  measures_->sUpDown6_isolation->setPosition(plans->currentIndex() + 1);
  plansService().ShowPlanAtIsolationPosition();
  // The size list shows the sizes of the plan chosen at the end.
  if (const std::optional<PlanRef> shown = selectedPlan())
    FillCreatedSizeList(*shown);
  else
    CreatedSizeList.clear();
  CreatedSizeSelection = -1;
  sizes_->showCreatedSizes();
  const QString count = QStringLiteral("(") + QString::number(plans->count()) + QStringLiteral(")");
  measures_->Label93->setText(count);
  measures_->Label87->setText(count);
  plansService().DrawCuttingPlanBase();
  if (MarginActive == 1) outlinesService().DrawBaseMarginOutline();
}

void TForm1::Recuper_tracerClick() {
  collections_->Edit1->setText(collections_->ComboBox10->currentText());
  history_->showBackups(ListProjectBackups());
  sPageControl2->setCurrentWidget(sTabSheet4);
  history_->setGeometry(200, 40, 289, 300);
  history_->show();
  history_->raise();
}

void TForm1::sSpeedButton29Click() {
  sPanel7->hide();
  const ClearDrawingOutcome o = ClearDrawing();
  if (!o.cleared) return;
  const plat::NameIndex& c = controls();
  for (const char* name : {"sSpeedButton24", "sSpeedButton25", "sSpeedButton31_restituer", "sSpeedButton87",
                           "sSpeedButton32", "sSpeedButton058", "sSpeedButton66"})
    c.setEnabled(name, false);
  if (o.historyCleared) {
    if (auto* label = c.get<QLabel>("sLabel133")) plat::setFontColor(label, plat::clHighlight);
    c.setCaption("sLabel133", QStringLiteral("0"));
    c.setCaption("sLabel135", QStringLiteral("0"));
  }
  c.setEnabled("sSpeedButton046", true);
  c.setEnabled("sSpeedButton26", true);
  Image1->setCursor(Qt::PointingHandCursor);
  RepaintFigure();
  sPanel7->hide();
}

}  // namespace talven

// Ways back to an earlier drawing: the history panel sPanel60 with the dated
// backups of the open project and their restore, and clearing the drawing.
#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "main/form1.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/widgets.h"
#include "projects/project_history.h"
#include "projects/project_history_panel.h"
#include "projects/snapshot_recall.h"

namespace talven {

void TForm1::buildHistoryPanel() {
  history_ = new ProjectHistoryPanel(centralWidget());
  plat::onClick(history_->fermer_pinceau, [this] { fermer_pinceauClick(); });
  if (auto* item = controls().get<QAction>("Recuper_tracer")) plat::onTriggered(item, [this] { Recuper_tracerClick(); });
  if (auto* item = controls().get<QAction>("EffacementdetoutelImage1"))
    plat::onTriggered(item, [this] { sSpeedButton29Click(); });
}

void TForm1::Recuper_tracerClick() {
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

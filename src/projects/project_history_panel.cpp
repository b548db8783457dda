/*
 * Lets the user pick one of the open project's backups and passes its name to
 * RestoreProjectBackup. The rows filled by showBackups are the file names themselves, and the
 * current row is the only record of the choice. Choosing a row shows its date and unlocks the
 * restore button, which stays locked after each refill until then.
 */
#include "projects/project_history_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "canvas/trace_state.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "projects/project_history.h"

namespace talven {

ProjectHistoryPanel::ProjectHistoryPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("sPanel60"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  // The design's size; the window places it when it opens it.
  resize(289, 300);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(4, 4, 4, 4);
  auto* title = new QHBoxLayout;
  title->addWidget(new QLabel(QStringLiteral("Historique du projet"), this), 1);
  fermer_pinceau = plat::namedButton(this, "fermer_pinceau", "X", "", true);
  title->addWidget(fermer_pinceau);
  col->addLayout(title);
  ListBox2 = named(new QListWidget(this), "ListBox2");
  col->addWidget(ListBox2, 1);
  auto* date = new QHBoxLayout;
  date->addWidget(new QLabel(QStringLiteral("Sauvegarde du "), this));
  Label226 = named(new QLabel(QStringLiteral("..."), this), "Label226");
  date->addWidget(Label226, 1);
  col->addLayout(date);
  sSpeedButton56_restauration =
      plat::namedButton(this, "sSpeedButton56_restauration", "Restaurer du projet", "Restaurer du projet", false);
  col->addWidget(sSpeedButton56_restauration);
  hide();

  plat::onListClick(ListBox2, [this] { ListBox2Click(); });
  plat::onClick(sSpeedButton56_restauration, [this] { sSpeedButton56_restaurationClick(); });
  // Dragged by the mouse; a click that does not move it ends the tool.
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
}

void ProjectHistoryPanel::showBackups(const QStringList& backups) {
  ListBox2->clear();
  // The row text goes back unchanged to RestoreProjectBackup, which looks for a file of that name
  // in the project folder, so a shortened or decorated row could no longer be restored.
  ListBox2->addItems(backups);
  sSpeedButton56_restauration->setEnabled(false);
}

void ProjectHistoryPanel::ListBox2Click() {
  QListWidgetItem* item = ListBox2->currentItem();
  if (!item) return;
  // The caption is cut by length, not parsed: a name ending in "-13-7-2024.dec" shows exactly
  // those 14 characters.
  Label226->setText(BackupDateCaption(item->text()));
  sSpeedButton56_restauration->setEnabled(true);
}

void ProjectHistoryPanel::sSpeedButton56_restaurationClick() {
  QListWidgetItem* item = ListBox2->currentItem();
  if (!item) return;
  // A declined or refused restore leaves the panel open, so another backup can be chosen at once.
  if (RestoreProjectBackup(item->text()) == RestoreResult::Restored) hide();
}

}  // namespace talven

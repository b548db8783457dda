// The collection click of the years-and-collections page: the window
// around the list is emptied for the chosen collection.
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "projects/collections_panel.h"
#include "platform/cp1252.h"
#include "platform/records.h"
#include "program/state_reset.h"
#include "projects/project_browser.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"

namespace talven {

void TForm1::ListBox3Click() {
  QListWidget* ListBox3 = collections_->ListBox3;
  QComboBox* ComboBox10 = collections_->ComboBox10;
  if (ListBox3->currentRow() == ComboBox10->currentIndex()) return;
  sPanel14->setFixedWidth(317);
  if (CollectionClickBusy == 1) return;
  CollectionClickBusy = 1;
  // Cancel in the save question ends the click; the next one must run.
  struct Busy {
    ~Busy() { CollectionClickBusy = 0; }
  } busy;
  if (auto* women = controls().get<QWidget>("TabSheet19"); women && PageControl15->isAncestorOf(women))
    PageControl15->setCurrentWidget(women);

  if (ListBox3->currentRow() < 0 && ListBox3->count() > 0) ListBox3->setCurrentRow(0);
  // A modified project is saved (or given up) before the figure is emptied.
  if (ProjectModified == 1) SaveProjectIfModified();
  const int index = ListBox3->currentRow();
  if (plat::inRange(index, ComboBox10->count())) ComboBox10->setCurrentIndex(index);
  collections_->showChosenCollection(ListBox3->currentItem() ? ListBox3->currentItem()->text() : QString());

  FreeProjectThumbnails();
  ListCollectionProjects();
  BuildProjectThumbnails();
  CollectionClickBusy = 0;

  // The figure of the previous collection is emptied.
  ResetAllState(StateReset::CollectionChanged);
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->canvas().release();
  Image1->update();
  sPanel7->hide();

  collections_->enableCollectionCommands();
}

}  // namespace talven

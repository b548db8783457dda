// The year and collection panel of the main window.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "platform/object_names.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/records.h"
#include "program/state_reset.h"
#include "projects/project_browser.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"

namespace talven {

// Years offered by the year lists: 2005 to the current year.
QStringList WorkYearItems() {
  // A clock set before 2005 gives an empty list, and one set in 2007 gives the three items 2005,
  // 2006 and 2007.
  QStringList years;
  for (int y = 2005; y <= plat::currentYear(); ++y) years << QString::number(y);
  return years;
}

// Fills the page from top to bottom: row is advanced by the last widget placed on each line, so a
// new widget has to keep that increment for the ones below to stay clear of it.
void TForm1::buildCollectionsPanel(QWidget* page) {
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(2, 2, 2, 2);
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Année :")), row, 0);
  Label3 = named(new QLabel(page), "Label3");
  grid->addWidget(Label3, row++, 1);

  ComboBox7 = named(new QComboBox(page), "ComboBox7");
  ComboBox7->addItems(WorkYearItems());
  grid->addWidget(ComboBox7, row++, 0, 1, 2);
  // The hidden boxes and edits are children of the page, which deletes them, but they take no grid
  // cell.
  ComboBox6 = named(new QComboBox(page), "ComboBox6");
  ComboBox6->addItems(WorkYearItems());
  ComboBox6->setEnabled(false);
  ComboBox6->hide();
  Edit14 = named(new QLineEdit(page), "Edit14");
  Edit14->hide();

  ListBox3 = named(new QListWidget(page), "ListBox3");
  grid->addWidget(ListBox3, row++, 0, 1, 2);
  ComboBox10 = named(new QComboBox(page), "ComboBox10");
  ComboBox10->hide();
  Edit1 = named(new QLineEdit(page), "Edit1");
  Edit1->hide();

  // Both buttons start disabled and are kept in locals, so ListBox3Click finds them again by
  // object name.
  auto* rename = named(new QToolButton(page), "SpeedButton9");
  rename->setToolTip(QStringLiteral("Renommer"));
  rename->setEnabled(false);
  auto* remove = named(new QToolButton(page), "SpeedButton10");
  remove->setToolTip(QStringLiteral("Supprimer"));
  remove->setEnabled(false);
  grid->addWidget(rename, row, 0);
  grid->addWidget(remove, row++, 1);

  Label54 = named(new QLabel(page), "Label54");
  Label74 = named(new QLabel(page), "Label74");
  Label76 = named(new QLabel(page), "Label76");
  grid->addWidget(Label54, row++, 0, 1, 2);
  grid->addWidget(Label74, row++, 0, 1, 2);
  grid->addWidget(Label76, row++, 0, 1, 2);
}

void TForm1::ListBox3Click() {
  // ComboBox10 remembers the row last handled, so a second click on the same row stops here; the
  // index is moved along further down.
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
  // The row is read after the fallback to row 0 and after the save question, so what follows uses
  // the row selected at that moment.
  const int index = ListBox3->currentRow();
  if (plat::inRange(index, ComboBox10->count())) ComboBox10->setCurrentIndex(index);
  const QString text = ListBox3->currentItem() ? ListBox3->currentItem()->text() : QString();
  Label54->setText(text);
  // A text of 30 characters is still left-aligned; one of 31 is right-aligned, which keeps its end
  // in view.
  Label54->setAlignment(text.size() > 30 ? Qt::AlignRight : Qt::AlignLeft);
  Label74->setToolTip(text);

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

  // Row 0 leaves the rename and delete buttons disabled, while row 1 or 2 enables them.
  const bool other = ListBox3->currentRow() != 0;
  if (auto* b = controls().get<QWidget>(QStringLiteral("SpeedButton10"))) b->setEnabled(other);
  if (auto* b = controls().get<QWidget>(QStringLiteral("SpeedButton9"))) b->setEnabled(other);
}

}  // namespace talven

/*
 * Ties a list widget to the memo slots of the current view: the row comes from HistorySlot() at
 * the moment of each action, and the list position is the memo index. The memo button appends an
 * entry and stores the figure under it, a click recalls it, and the arrows choose a position and
 * then go through the same recall. Since nothing but the position links an entry to its slot,
 * adding and deleting must change the list and the slots together.
 */
#include "editing/retouch_memos_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "canvas/draw_history.h"
#include "canvas/trace_state.h"
#include "editing/retouch_memos.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "texts/texts_state.h"

namespace talven {

RetouchMemosPanel::RetouchMemosPanel(QWidget* parent) : QWidget(parent) {
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(2);

  auto* labels = new QHBoxLayout;
  sSpeedButton94_memo = plat::namedButton(this, "sSpeedButton94_memo", "Mémo",
                                          "L'échancrure sera disponible sur Talven v3", false);
  labels->addWidget(sSpeedButton94_memo);
  sLabel93 = named(new QLabel(QStringLiteral("History"), this), "sLabel93");
  Label233 = named(new QLabel(QStringLiteral("0"), this), "Label233");
  Label233->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette pal = Label233->palette();
  pal.setColor(QPalette::WindowText, pal.color(QPalette::Highlight));
  Label233->setPalette(pal);
  sLabel138 = named(new QLabel(QStringLiteral("/ "), this), "sLabel138");
  sLabel139 = named(new QLabel(QStringLiteral("5 Old"), this), "sLabel139");
  for (QLabel* l : {sLabel93, Label233, sLabel138, sLabel139}) labels->addWidget(l);
  labels->addStretch(1);
  col->addLayout(labels);

  sListBox3 = named(new QListWidget(this), "sListBox3");
  sListBox3->setFixedHeight(65);
  {
    // A white list whatever the palette around it.
    QPalette white = sListBox3->palette();
    white.setColor(QPalette::Base, Qt::white);
    sListBox3->setPalette(white);
  }
  sListBox3->setToolTip(
      QString::fromUtf8("Historique des 5 derniers moulage avec leur tracé de base, (Double clic pour rappel)"));
  PopupMenu5 = named(new QMenu(this), "PopupMenu5");
  D1 = named(PopupMenu5->addAction(QStringLiteral("Delete /Supprimer")), "D1");
  sListBox3->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(sListBox3, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu5->popup(sListBox3->viewport()->mapToGlobal(at)); });
  col->addWidget(sListBox3);

  sUpDown12 = named(new plat::UpDown(this), "sUpDown12");
  sUpDown12->setHorizontal(true);
  // The range goes beyond the last index, 4, so that a step past the end of a full list arrives as
  // 5 and sUpDown12Click can turn it into 0.
  sUpDown12->setRange(0, 6);
  sUpDown12->setPosition(0);
  sUpDown12->setWrap(false);
  sUpDown12->setToolTip(QStringLiteral("parcourir les droites"));
  col->addWidget(sUpDown12);

  plat::onClick(sSpeedButton94_memo, [this] { sSpeedButton94_memoClick(); });
  // A click on an entry, or an arrow key moving to another, recalls it.
  plat::onListClick(sListBox3, [this] { sListBox3Click(); });
  connect(sUpDown12, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown12Click(); }); });
  plat::onTriggered(D1, [this] { D1Click(); });
}

void RetouchMemosPanel::sSpeedButton94_memoClick() {
  const int row = HistorySlot();
  // A full list drops its oldest memo; "Trace in progress" stays.
  if (sListBox3->count() >= MemoListSize) {
    // takeItem hands the item to the caller, hence the delete. Slot 1 is removed as well, which
    // moves memos 2 to 4 down to 1 to 3 and frees position 4 for the new one.
    delete sListBox3->takeItem(1);
    RemoveMemo(row, 1);
  }
  const int n = sListBox3->count() + 1;
  Label233->setText(QString::number(n));
  sListBox3->addItem(MemoEntryName(n, LanguageIndex));
  // The index is taken after the entry is added, so that it names the new entry: with three
  // entries before, n is 4 and m is 3.
  const int m = sListBox3->count() - 1;
  sListBox3->setCurrentRow(m);
  sUpDown12->setPosition(m);
  StoreMemo(row, m);
}

void RetouchMemosPanel::sListBox3Click() {
  const int m = sListBox3->currentRow();
  if (sListBox3->count() == 0 || m < 0) return;
  // A refused recall leaves the buttons and the arrows as they were.
  if (!RecallMemo(HistorySlot(), m)) return;
  if (frame_.redrawFigure) frame_.redrawFigure();
  if (AllLengthsShown == 1) {
    // The flag is back at 0 before the callback runs, so the callback finds the lengths marked as
    // not shown.
    AllLengthsShown = 0;
    if (frame_.showAllLengths) frame_.showAllLengths();
  }
  sUpDown12->setPosition(m);
  if (frame_.setEnabled) {
    for (const char* name : {"sSpeedButton82_moulage", "sSpeedButton88_affiche_profille"}) frame_.setEnabled(name, false);
    for (const char* name : {"sSpeedButton93_retour_tracer", "sSpeedButton43_retouche", "sSpeedButton4_correction3"})
      frame_.setEnabled(name, true);
  }
  sSpeedButton94_memo->setEnabled(true);
  // D1Click turns this action off, and a successful recall is what turns it on again.
  D1->setEnabled(true);
}

void RetouchMemosPanel::sUpDown12Click() {
  const int count = sListBox3->count();
  if (count == 0) return;
  int pos = sUpDown12->position();
  // Positions wrap on the real number of entries, not on the range of the arrows: with three
  // entries, position 3 becomes 0.
  if (pos > count - 1) pos = 0;
  if (pos < 0) pos = count - 1;
  sUpDown12->setPosition(pos);
  sListBox3->setCurrentRow(pos);
  sListBox3Click();
}

void RetouchMemosPanel::D1Click() {
  const int m = sListBox3->currentRow();
  // Row -1 means that nothing is selected and row 0 is "Trace in progress"; neither may be
  // deleted.
  if (sListBox3->count() == 0 || m <= 0) return;
  // The same m goes to the slots and to the list, so the entries after it keep pointing at their
  // own memos.
  RemoveMemo(HistorySlot(), m);
  delete sListBox3->takeItem(m);
  D1->setEnabled(false);
}

}  // namespace talven

#include "libs/exchange/archive_items.h"

#include <QLabel>
#include <QListWidget>

#include "libs/exchange/controls.h"
#include "libs/exchange/export_archive.h"
#include "libs/exchange/state.h"

namespace exchange {

bool removeSelectedArchiveItem(State& st, QListWidget* items, QListWidget* sources, QLabel* count) {
  const int row = items->currentRow();
  if (row < 0 || row >= items->count()) return false;
  const QString text = items->item(row)->text();
  for (int i = 0; i < sources->count(); ++i)
    if (sources->item(i)->text() == text) setChecked(sources->item(i), false);
  delete items->takeItem(row);
  count->setText(QString::number(items->count()));
  if (st.stagingDisabled == 0 && items->findItems(text, Qt::MatchExactly).isEmpty()) removeStagedCopy(st, text);
  st.archiveModified = 1;
  return true;
}

}  // namespace exchange

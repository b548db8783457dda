/*
 * Keeps three things in step while an export archive is put together: the item list, the check
 * marks of the source list and the copies in the staging folder. Adding an item ticks its source
 * and stages a copy while stagingDisabled is 0; removing and clearing undo this, and keep an item
 * whose copy is still on disk. Removing, clearing and finishing a write set archiveModified, while
 * archiveReady follows the outcome of the last write and is what sendArchive tests.
 * startArchiveAfresh drops the accepted name, without which stagingFolder has no folder to give.
 */
#include "libs/exchange/archive_items.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <algorithm>

#include "libs/exchange/controls.h"
#include "libs/exchange/export_archive.h"
#include "libs/exchange/listings.h"
#include "libs/exchange/shared_texts.h"
#include "libs/exchange/state.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/widgets.h"

namespace exchange {

// Items with the same text share one staged copy, so the copy is deleted only with the last of
// them: with "a.txt" listed twice, the first removal finds two matches and leaves the file, the
// second finds one and deletes it. The lists are not touched until that deletion is settled, so a
// refusal leaves them as they were.
bool removeSelectedArchiveItem(State& st, QListWidget* items, QListWidget* sources, QLabel* count) {
  const int row = items->currentRow();
  if (row < 0 || row >= items->count()) return false;
  const QString text = items->item(row)->text();
  // The staging copy goes first: a copy that could not be deleted would
  // still be stored by a rebuild, so its item stays and the user is told.
  if (st.stagingDisabled == 0 && items->findItems(text, Qt::MatchExactly).size() == 1 &&
      !removeStagedCopy(st, text)) {
    const QString staging = stagingFolder(st);
    const QString file = fileNamePart(text);
    // removeStagedCopy also returns false when there was nothing to delete, for instance when the
    // file was never staged. Only a file that is still there blocks the removal; otherwise the
    // item goes as usual.
    if (!staging.isEmpty() && QFileInfo::exists(staging + QLatin1Char('/') + file)) {
      plat::messages().show({plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
                             plat::localText(texts::kStagedCopyNotDeleted, st.languageIndex).arg(file),
                             plat::Buttons::Ok, plat::Icon::Warning});
      return false;
    }
  }
  for (int i = 0; i < sources->count(); ++i)
    if (sources->item(i)->text() == text) setChecked(sources->item(i), false);
  // takeItem hands the item over to the caller, so it has to be deleted here. The text was copied
  // out earlier and stays valid for the loop above.
  delete items->takeItem(row);
  count->setText(QString::number(items->count()));
  st.archiveModified = 1;
  return true;
}

void addArchiveItem(State& st, QListWidgetItem* source, QListWidget* items, const QString& path) {
  addCheckable(items, source->text(), true);
  setChecked(source, true);
  if (st.stagingDisabled == 0) stageCopy(st, path);
}

void addEverySource(State& st, QListWidget* sources, QListWidget* items, QProgressBar* progress,
                    const std::function<QString(const QString&)>& pathOf) {
  const int count = sources->count();
  progress->setValue(0);
  // A range of 0 to 0 would turn the bar into a busy indicator, so an empty source list still gets
  // a maximum of 1.
  progress->setMaximum(std::max(count, 1));
  progress->setEnabled(true);
  for (int i = 0; i < count; ++i) {
    progress->setValue(i + 1);
    QListWidgetItem* source = sources->item(i);
    // A ticked source counts as already in the archive; skipping it keeps a second run from
    // listing it twice.
    if (source->checkState() == Qt::Checked) continue;
    addArchiveItem(st, source, items, pathOf(source->text()));
  }
  progress->setValue(0);
  progress->setEnabled(false);
}

void clearArchiveItems(State& st, QListWidget* items, QListWidget* sources, QLabel* count) {
  // Items whose staging copy could not be deleted stay, ticked in both
  // lists, and the user is told: a rebuild would still store them.
  QStringList kept;
  if (st.stagingDisabled == 0) {
    const QString staging = stagingFolder(st);
    // The scratch folder is cleared only after it could be entered. Whatever the clearing leaves
    // behind is found by the loop below, which looks at the disk and needs no result from it.
    if (enter(staging)) clearScratchFolder(st, staging);
    for (int i = 0; i < items->count(); ++i) {
      const QString text = items->item(i)->text();
      const QString file = fileNamePart(text);
      // Names in scratchKeeps are expected to survive the clearing and are no failure. The test on
      // kept lists a repeated text once. This has to run before items is cleared, because the
      // texts are read from it.
      if (!staging.isEmpty() && !st.profile.scratchKeeps.contains(file) && !kept.contains(text) &&
          QFileInfo::exists(staging + QLatin1Char('/') + file))
        kept.append(text);
    }
  }
  items->clear();
  // Every source is unticked first, then those of the kept items are ticked again, so the marks
  // match the rebuilt list.
  setAllChecked(sources, false);
  for (const QString& text : kept) {
    addCheckable(items, text, true);
    for (int i = 0; i < sources->count(); ++i)
      if (sources->item(i)->text() == text) setChecked(sources->item(i), true);
  }
  count->setText(QString::number(items->count()));
  enter(exportArchivesFolder(st));
  st.archiveModified = 1;
  if (!kept.isEmpty())
    plat::messages().show({plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
                           plat::localText(texts::kStagedCopyNotDeleted, st.languageIndex)
                               .arg(kept.join(QStringLiteral(", "))),
                           plat::Buttons::Ok, plat::Icon::Warning});
}

// The result separates an empty table (nullopt, pager untouched) from a table without a match
// (-1). For the names "x.txt", "y.txt", "y.txt" and given "y.txt" it returns 1, and the third row
// stays unticked because match is no longer negative.
std::optional<int> listGivenFileSources(State& st, QListWidget* sources, QLabel* count, plat::UpDown* pager,
                                        const QString& given) {
  count->setText(QString::number(st.folderFileTable.size()));
  sources->clear();
  if (st.folderFileTable.isEmpty()) return std::nullopt;
  pager->setPosition(0);
  int match = -1;
  for (int i = 0; i < st.folderFileTable.size(); ++i) {
    const QString& name = st.folderFileTable[i];
    addCheckable(sources, name, false);
    if (match < 0 && fileNamePart(name) == given) {
      match = i;
      // Row i is the item just added, since the list was emptied above and grows by one row per
      // name.
      setChecked(sources->item(i), true);
      st.stagingDisabled = 1;
    }
  }
  return match;
}

bool finishArchiveWrite(State& st, const zipio::WriteResult& result, QProgressBar* gauge, QLabel* wait,
                        QLabel* archive,
                        plat::MessageRequest (*failure)(const zipio::WriteResult&, int language)) {
  gauge->setMaximum(250);
  gauge->hide();
  wait->hide();
  enter(st.workFolder);
  if (!result.ok) {
    // With archiveReady at 0 sendArchive does nothing, even though archiveFileName may still name
    // an earlier archive. archiveModified keeps its value, so changes not yet written stay marked.
    st.archiveReady = 0;
    plat::messages().show(failure(result, st.languageIndex));
    return false;
  }
  st.archiveFileName = st.archiveName + QStringLiteral(".zip");
  st.archiveSizeKB = sizeInKB(result.archiveSize);
  st.archiveReady = 1;
  st.archiveModified = 0;
  archive->setText(archiveSizeText(st.archiveFileName, st.archiveSizeKB));
  return true;
}

// Clearing nameAccepted and archiveName together makes stagingFolder and exportArchivePath return
// empty strings, so no copy or archive can land under the previous name.
void startArchiveAfresh(State& st, const NewArchiveControls& c) {
  c.name->setText(newArchiveName(plat::now()));
  c.name->setEnabled(true);
  c.count->setText(QStringLiteral("0"));
  c.archive->setText(QStringLiteral("..."));
  st.nameAccepted = 0;
  st.archiveName.clear();
  st.recalledArchiveOpen = 0;
  c.items->clear();
  setAllChecked(c.sources, false);
  st.stagingDisabled = 1;
  c.largeView->hide();
  st.archiveReady = 0;
  st.archiveModified = 0;
}

}  // namespace exchange

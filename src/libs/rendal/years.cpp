// Years and collections of both pages.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <optional>

#include "libs/kit/picture_box.h"
#include "libs/rendal/export_page.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/import_page.h"
#include "libs/rendal/listings.h"
#include "libs/rendal/state.h"
#include "libs/rendal/texts.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace rendal {
namespace {

// True when a year folder's name starts with `year`.
bool hasYearFolder(const QStringList& folders, const QString& year) {
  // A folder named "2009 Noel" is compared by its first four characters, so it matches "2009". An
  // empty list gives false.
  for (const QString& name : folders)
    if (name.left(4) == year) return true;
  return false;
}

// A chosen year is usable when a year folder starts with it, the current
// year as any other.
bool yearUsable(const State& s, const QString& year) { return hasYearFolder(s.yearFolderTable, year); }

void informFutureYear(int language) {
  plat::inform(plat::localText(texts::kFutureYearTitle, language), plat::localText(texts::kFutureYear, language));
}

void informYearNotFound(int language) {
  plat::inform(QString::fromUtf8(texts::kYearNotFoundTitle), plat::localText(texts::kYearNotFound, language));
}

// The folder a collection combo names below a year folder.
QString collectionFolder(const QString& yearPath, const QComboBox* combo) {
  // Item 0, "Utilisateur", and an empty selection both mean the year folder itself; a later item
  // "Noel" gives yearPath + "/Noel".
  return combo->currentIndex() > 0 ? yearPath + QLatin1Char('/') + combo->currentText() : yearPath;
}

}  // namespace

// Flips the combo box without reading the check box, so their initial states must correspond.
void ExportPage::CheckBox7Click() { ComboBox2->setEnabled(!ComboBox2->isEnabled()); }

void ImportPage::CheckBox6Click() { ComboBox3->setEnabled(!ComboBox3->isEnabled()); }

// The check both pages share. An empty result tells the caller to stop: nothing is selected, the
// year is in the future, or there are no year folders. Otherwise the result is the year text, cut
// to nine characters.
std::optional<QString> TForm1::checkYearChoice(QComboBox* combo) {
  const int chosen = combo->currentIndex();
  if (chosen < 0) return std::nullopt;
  // The list runs in year order, so an index above the current year's is a future year.
  if (chosen > st.currentYearIndex) {
    informFutureYear(st.languageIndex);
    combo->setCurrentIndex(st.currentYearIndex);
    return std::nullopt;
  }
  // Must come before the callers' yearUsable test, which searches the table refreshed here.
  listYearFolders(st);
  Edit14->setText(combo->currentText());
  if (st.yearFolderTable.isEmpty()) return std::nullopt;
  return Edit14->text().left(9);
}

void ExportPage::ComboBox2Change() {
  enter(yearFolder(st, st.exportYear));
  const std::optional<QString> year = form_.checkYearChoice(ComboBox2);
  if (!year) return;
  if (yearUsable(st, *year)) {
    ApplyYearChoice();
    return;
  }
  informYearNotFound(st.languageIndex);
  // Unlike the import page, which stops after the message, this page goes on with the current year
  // and applies it without another test.
  ComboBox2->setCurrentIndex(st.currentYearIndex);
  ApplyYearChoice();
}

void ExportPage::ApplyYearChoice() {
  if (ComboBox2->currentIndex() < 0) return;
  form_.Edit14->setText(ComboBox2->currentText());
  // Set before the yearFolder call below and before the refill, both of which work from
  // st.exportYear.
  st.exportYear = form_.Edit14->text().left(9);
  enter(yearFolder(st, st.exportYear));
  ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
  ComboBox1Change();
  RefillCollectionCombo();
}

void ExportPage::RefillCollectionCombo() {
  const QString yearPath = yearFolder(st, st.exportYear);
  enter(yearPath);
  listCollectionSubfolders(st, yearPath);
  // The collection's name is kept in Edit1, and its folder entered, before clear() wipes the
  // selection both are read from.
  Edit1->setText(ComboBox1->currentText());
  if (ComboBox1->currentIndex() > 0) enter(collectionFolder(yearPath, ComboBox1));
  ComboBox1->clear();
  // This must stay the first item: collectionFolder takes index 0 as the year folder and anything
  // above it as a collection.
  ComboBox1->addItem(QStringLiteral("Utilisateur"));
  ComboBox1->addItems(st.collectionTable);
  if (!st.collectionTable.isEmpty()) {
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
  } else {
    // With no collections nothing is selected, although "Utilisateur" is in the list, and
    // ComboBox1Change is not called.
    ComboBox1->setCurrentIndex(-1);
  }
}

void ExportPage::ComboBox1Change() {
  RadioButton9->setChecked(true);
  CheckListBox3->setProperty("scrollExtent", 480);
  ListExportImageSource();
  Label26->setText(ComboBox1->currentText());
}

void ImportPage::ComboBox3Change() {
  const std::optional<QString> year = form_.checkYearChoice(ComboBox3);
  if (!year) return;
  if (!yearUsable(st, *year)) {
    informYearNotFound(st.languageIndex);
    ComboBox3->setCurrentIndex(st.currentYearIndex);
    return;
  }
  // Stored only after both checks, so a refused year leaves the previous import year in force.
  st.importYear = *year;
  const QString yearPath = yearFolder(st, st.importYear);
  enter(yearPath);
  listCollectionSubfolders(st, yearPath);
  ComboBox5->clear();
  ComboBox5->addItem(QStringLiteral("Utilisateur"));
  ComboBox5->addItems(st.collectionTable);
  if (st.collectionTable.isEmpty()) {
    ComboBox5->setCurrentIndex(-1);
    return;
  }
  ComboBox5->setCurrentIndex(0);
  ComboBox5Change();
}

void ImportPage::ComboBox5Change() {
  bool again = false;
  // Runs at most twice. If collection 3 is the source folder, the user is told, item 0 is selected
  // and the second pass tests it; if that clashes too, the destination is reset without a second
  // message. A clash on item 0 in the first pass resets at once.
  for (;;) {
    ListBox1->setProperty("scrollExtent", 560);
    Label14->setText(QStringLiteral("..."));
    Image2->setBlank(282, 390);
    form_.Edit2->setText(ComboBox5->currentText());
    const QString folder = enterImportDestination();
    Label76->setText(form_.Edit2->text());
    st.importDestinationFolder = folder;
    // An empty source means none is set yet, so there is nothing to compare.
    if (!st.importSourceFolder.isEmpty() && st.importDestinationFolder == st.importSourceFolder) {
      // The destination may not be the folder the files come from: back
      // to the default collection, once.
      if (!again)
        plat::inform(plat::localText(texts::kSourceIsDestinationTitle, st.languageIndex),
                     plat::localText(texts::kSourceIsDestination, st.languageIndex));
      if (again || ComboBox5->currentIndex() == 0) {
        resetDestinationAfterRefusal();
        return;
      }
      ComboBox5->setCurrentIndex(0);
      again = true;
      continue;
    }
    break;
  }

  st.listedFolderPrefix = st.importDestinationFolder + QLatin1Char('/');
  listFolderFiles(st, st.importDestinationFolder);
  Label18->setText(QString::number(st.folderFileTable.size()));
  ListBox1->clear();
  if (st.folderFileTable.isEmpty()) return;
  ListBox1->addItems(st.folderFileTable);

  const QString first = st.folderFileTable.first();
  const QString lower = first.toLower();
  if (lower.contains(QLatin1String("jpg")) || lower.contains(QLatin1String("bmp"))) {
    const QString path = st.listedFolderPrefix + first;
    // Emptied first, so a missing file does not leave the previous picture in the state.
    st.currentPicture = QImage();
    if (QFileInfo::exists(path)) {
      Image2->loadFile(path);
      st.currentPicture.load(path);
    }
  }
  ListBox1->setCurrentRow(0);
  Label14->setText(first);
  // Names over 25 characters are right-aligned, which keeps their end, with the extension, in
  // view.
  Label14->setAlignment(fileNamePart(first).size() > 25 ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
}

// The destination stays refused: nothing is listed and nothing can be
// imported until another collection or source is chosen.
void ImportPage::resetDestinationAfterRefusal() {
  // The folder, the file table, the list and the count are cleared together so that they keep
  // agreeing.
  st.importDestinationFolder.clear();
  st.folderFileTable.clear();
  ListBox1->clear();
  Label18->setText(QStringLiteral("0"));
}

}  // namespace rendal

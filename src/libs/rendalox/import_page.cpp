/*
 * Unpacks a received ZIP into a scratch folder, lists and previews what came out, and copies it as
 * a new collection into a year folder picked in the browser on the right. Opening and recalling
 * both fill CheckListBox2, whose click handler loads the picture. The methods share state through
 * st: listedFolderPath is the folder the listed names belong to, and importSourceTable holds the
 * names an import copies. listedArchive_ remembers the unpacked archive, from which the collection
 * takes its name. ResetImportPage() has to run before the browser is used, because it sets
 * imagesFolder_, against which chosen folders are judged.
 */
#include "libs/rendalox/import_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "libs/exchange/archive_recall.h"
#include "libs/exchange/controls.h"
#include "libs/exchange/export_archive.h"
#include "libs/exchange/listings.h"
#include "libs/exchange/received.h"
#include "libs/exchange/records.h"
#include "libs/exchange/state.h"
#include "libs/kit/modal_window.h"
#include "libs/kit/picture_box.h"
#include "libs/rendalox/collection_import.h"
#include "libs/rendalox/export_page.h"
#include "libs/rendalox/form1.h"
#include "libs/rendalox/texts.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/folder_lists.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/shell.h"
#include "platform/widgets.h"

namespace rendalox {
namespace {

using namespace exchange;

constexpr int kReceivedExtent = 560;
// Size of the empty picture put into Image1 when no item is on view.
constexpr int kBlankWidth = 470;
constexpr int kBlankHeight = 650;
const QRect kLargeViewPlace{152, 5, 385, 588};

// repaint() draws at once. update() would wait for the event loop, to which the handlers return
// only after the unpacking or the import has ended.
void repaintNow(QWidget* w) {
  if (w->isVisible()) w->repaint();
}


// Archive folders are split by calendar year; this is the folder name of the current one.
QString yearText() { return QString::number(plat::currentYear()); }

}  // namespace

// connectHandlers() comes last because it connects widgets that the two build steps create.
// imagesFolder_ is not set here but in ResetImportPage().
ImportPage::ImportPage(TForm1& form, State& s) : form_(form), st(s) {
  setObjectName(QStringLiteral("TabSheet2"));
  buildDesign();
  buildBrowser();
  connectHandlers();
}

void ImportPage::buildDesign() {
  using dialogkit::place;
  Label9 = place(label("Label9", QStringLiteral("Collection à importer")), this, {5, 5, 150, 20});
  Label23 = place(label("Label23", QStringLiteral("Ouvrir ->")), this, {158, 7, 62, 20});
  SpeedButton8 = place(button("SpeedButton8", QStringLiteral("Collection")), this, {222, 2, 100, 26});
  RadioGroup2 = place(named(new QGroupBox(QStringLiteral("Source")), "RadioGroup2"), this, {330, 0, 200, 50});
  CheckBox1 = place(named(new QCheckBox(QStringLiteral("Archive (ZIP)")), "CheckBox1"), RadioGroup2,
                    {8, 22, 184, 20});
  // Checked and disabled: the user sees the source kind but cannot change it.
  CheckBox1->setChecked(true);
  CheckBox1->setEnabled(false);
  Label6 = place(label("Label6", QStringLiteral("Contenu de la source :")), this, {5, 32, 160, 20});
  Label1 = place(label("Label1", QStringLiteral("...")), this, {168, 32, 160, 20});
  CheckListBox2 = place(named(new QListWidget, "CheckListBox2"), this, {5, 55, 255, 400});
  CheckListBox2->setProperty("scrollExtent", kReceivedExtent);
  Label15 = place(label("Label15", QStringLiteral("QT :")), this, {5, 460, 30, 20});
  Label16 = place(label("Label16", QStringLiteral("0")), this, {37, 460, 40, 20});
  UpDown1 = place(named(new plat::UpDown, "UpDown1"), this, {80, 458, 34, 24});
  UpDown1->setHorizontal(true);
  // The minimum of -1 lets a step below the first item reach wrapped(), which turns it into the
  // position past the last. With a minimum of 0 the stepper would stop at the first item.
  UpDown1->setRange(-1, 4000);
  Label12 = place(label("Label12", QStringLiteral("...")), this, {120, 460, 140, 20});
  ProgressBar2 = place(named(new QProgressBar, "ProgressBar2"), this, {5, 488, 200, 16});
  // Resting value. UnpackReceivedArchive() replaces it with the number of entries while it works
  // and puts it back afterwards.
  ProgressBar2->setMaximum(250);
  ProgressBar2->hide();
  Label35 = place(label("Label35", QStringLiteral("Wait")), this, {210, 486, 50, 20});
  Label35->hide();
  Image1 = place(named(new dialogkit::PictureBox, "Image1"), this, {270, 55, 257, 390});
  Image1->setStretch(true);
  Label2 = place(label("Label2", QStringLiteral("...")), this, {270, 450, 110, 20});
  Label29 = place(label("Label29", QStringLiteral("...")), this, {380, 450, 150, 20});
  SpeedButton47 = place(button("SpeedButton47", QStringLiteral("1:1")), this, {270, 475, 40, 24});
  SpeedButton43 = place(button("SpeedButton43", QStringLiteral("+")), this, {315, 475, 30, 24});
  SpeedButton28 = place(button("SpeedButton28", QStringLiteral("X")), this, {350, 475, 30, 24});
  SpeedButton1000 = place(button("SpeedButton1000", QStringLiteral("...")), this, {385, 475, 30, 24});
  SpeedButton2 = place(button("SpeedButton2", QStringLiteral("Importer")), this, {5, 515, 120, 30});
  SpeedButton2->setEnabled(false);
  ProgressBar3 = place(named(new QProgressBar, "ProgressBar3"), this, {130, 522, 200, 16});
  ProgressBar3->setEnabled(false);
  ProgressBar3->hide();
  Label36 = place(label("Label36", QStringLiteral("Wait")), this, {335, 520, 50, 20});
  Label36->hide();

  Panel2 = place(named(new QFrame, "Panel2"), this, {5, 555, 420, 72});
  Panel2->setFrameShape(QFrame::StyledPanel);
  Label75 = place(label("Label75", QStringLiteral("Nom de la collection")), Panel2, {6, 4, 200, 20});
  Edit4 = place(named(new QLineEdit, "Edit4"), Panel2, {6, 30, 220, 24});
  // QLineEdit applies this limit to setText() too, so a longer name filled in by
  // SpeedButton2Click() is cut to 30 characters.
  Edit4->setMaxLength(30);
  SpeedButton1810 = place(button("SpeedButton1810", QStringLiteral("Créer")), Panel2, {235, 28, 85, 28});
  SpeedButton1811 = place(button("SpeedButton1811", QStringLiteral("Annuler")), Panel2, {325, 28, 85, 28});
  Panel2->hide();

  SpeedButton49 = place(button("SpeedButton49", QStringLiteral("?")), this, {760, 610, 34, 30});
  SpeedButton45 = place(button("SpeedButton45", QStringLiteral("Sortie")), this, {800, 610, 100, 30});

  // The large preview floats over the page.
  buildLargeView({352, 487}, kLargeViewPlace);
}

void ImportPage::buildBrowser() {
  using dialogkit::place;
  Label11 = place(label("Label11", QStringLiteral("Liste des collections")), this, {540, 5, 200, 20});
  DirectoryListBox1 = place(named(new plat::DirectoryListBox, "DirectoryListBox1"), this, {540, 28, 180, 300});
  DirectoryListBox1->setToolTip(QStringLiteral("Double cliquer pour accéder au Dossier"));
  FileListBox1 = place(named(new plat::FileListBox, "FileListBox1"), this, {725, 28, 175, 300});
  // The handlers treat FileListBox1 as the contents of the folder open in DirectoryListBox1, which
  // rests on this link.
  DirectoryListBox1->setFileList(FileListBox1);
  Label13 = place(label("Label13", QStringLiteral("Nom :")), this, {540, 335, 45, 20});
  Label18 = place(label("Label18", QStringLiteral("...")), this, {585, 335, 135, 20});
  Label17 = place(label("Label17", QStringLiteral("Nombre :")), this, {725, 335, 60, 20});
  Label14 = place(label("Label14", QStringLiteral("0")), this, {790, 335, 60, 20});
  Label26 = place(label("Label26", QStringLiteral("Collection :")), this, {540, 360, 80, 20});
  Label33 = place(label("Label33", QStringLiteral("0")), this, {622, 360, 60, 20});
  UpDown4 = place(named(new plat::UpDown, "UpDown4"), this, {540, 385, 34, 24});
  UpDown4->setHorizontal(true);
  // Same lower bound as UpDown1, for the same use of wrapped().
  UpDown4->setRange(-1, 4000);
  UpDown4->setToolTip(QStringLiteral("Up / Down"));
  SpeedButton32 = place(button("SpeedButton32", QStringLiteral("+")), this, {580, 385, 30, 24});
  SpeedButton300 = place(button("SpeedButton300", QStringLiteral("1:1")), this, {615, 385, 40, 24});
  SpeedButton100 = place(button("SpeedButton100", QStringLiteral("Archiver")), this, {540, 420, 100, 28});
  SpeedButton31 = place(button("SpeedButton31", QStringLiteral("Supprimer")), this, {645, 420, 100, 28});
  SpeedButton100->setEnabled(false);
  SpeedButton31->setEnabled(false);
}

void ImportPage::connectHandlers() {
  bindCommonControls(form_);
  plat::onClick(SpeedButton28, [this] { SpeedButton28Click(); });
  plat::onClick(SpeedButton1000, [this] { SpeedButton1000Click(); });
  plat::onClick(SpeedButton1810, [this] { SpeedButton1810Click(); });
  plat::onClick(SpeedButton1811, [this] { SpeedButton1811Click(); });
  plat::onClick(SpeedButton32, [this] { SpeedButton32Click(); });
  plat::onClick(SpeedButton300, [this] { SpeedButton300Click(); });
  connect(UpDown4, &plat::UpDown::clicked, this, [this] { plat::guard([this] { UpDown4Click(); }); });
  connect(DirectoryListBox1, &plat::DirectoryListBox::changed, this,
          [this] { plat::guard([this] { DirectoryListBox1Change(); }); });
  connect(FileListBox1, &plat::FileListBox::changed, this, [this] { plat::guard([this] { FileListBox1Change(); }); });
}

// ---------------------------------------------------------------------------
// Opening a received collection.

void ImportPage::SpeedButton8Click() {
  // Lets the user pick an archive, unpacks it and enters it in the history. Cancelling leaves the
  // method before it stores a new archive path.
  Label1->setText(QStringLiteral("..."));
  // A JPEG recalled earlier leaves this flag set; without the reset, pictures of the new archive
  // would be converted in ShowReceivedPictureType() as well.
  recalledJpegPending_ = false;
  form_.showImportPage();
  const QString exportYear = exportArchivesFolder(st) + QLatin1Char('/') + yearText();
  plat::makeFolder(exportYear);
  enter(exportYear);
  CheckListBox2->setProperty("scrollExtent", kReceivedExtent);

  plat::FileRequest request;
  request.kind = plat::FileRequest::Open;
  request.folder = receivedArchivesFolder(st) + QLatin1Char('/') + yearText();
  request.filter = QStringLiteral("Archive (ZIP) (*.zip)");
  const std::optional<QString> chosen = plat::messages().chooseFile(request);
  if (!chosen || chosen->isEmpty()) return;
  // Makes CheckListBox2Click() ignore one video. The listing below calls that handler for row 0,
  // so an archive that begins with a video does not start the viewer by itself.
  firstVideoPending_ = true;
  st.currentArchivePath = *chosen;
  // For an archive, ListReceivedItems() soon replaces this with the scratch folder, where the
  // unpacked files are.
  st.listedFolderPath = QFileInfo(*chosen).absolutePath();
  if (!looksLikeArchive(*chosen)) {
    plat::inform(QString::fromUtf8(texts::kNotAnArchiveTitle), QString::fromUtf8(texts::kNotAnArchive));
    return;
  }
  UnpackAndListReceivedArchive();

  // The opened path goes whole into the name field and the history.
  const QString path = *chosen;
  form_.TabSheet1->showWholeText(path);
  const int slot = enterIntoArchiveHistory(st.importHistory, st.importHistorySlots, path);
  // A negative slot means there is no history entry to show, so no menu item is added and the
  // browser stays where it is.
  if (slot < 0) return;
  form_.addImportHistoryItem(path, slot);
  showImagesFolder();
  // The button comes on again in DirectoryListBox1Change(), when a year folder is opened.
  SpeedButton2->setEnabled(false);
}

// The order counts: unpacking fills the scratch folder and the listing then reads it.
// listedArchive_ is kept apart from st.currentArchivePath, which also changes when a picture is
// recalled, so that an import is still named after the archive that was unpacked.
void ImportPage::UnpackAndListReceivedArchive() {
  const QString year = receivedArchivesFolder(st) + QLatin1Char('/') + yearText();
  plat::makeFolder(year);
  enter(year);
  UnpackReceivedArchive();
  ListReceivedItems();
  listedArchive_ = st.currentArchivePath;
}

void ImportPage::UnpackReceivedArchive() {
  Label1->setText(fileNamePart(st.currentArchivePath));
  ProgressBar2->setValue(0);
  ProgressBar2->show();
  Label35->show();
  repaintNow(Label35);
  const ReceivedUnpack unpacked =
      unpackReceivedArchive(st, st.currentArchivePath, plat::currentYear(), [this](int index, int count) {
        // The first call brings the entry count: with 12 entries the bar runs from 0 to 12. An
        // empty archive gives 1 instead of 0, because a QProgressBar whose minimum and maximum are
        // both 0 shows a busy indicator.
        if (index == 0) ProgressBar2->setMaximum(std::max(count, 1));
        // QProgressBar ignores a value outside its range, so the index is held at the maximum.
        ProgressBar2->setValue(std::min(index, ProgressBar2->maximum()));
        repaintNow(ProgressBar2);
      });
  ProgressBar2->setMaximum(250);
  ProgressBar2->hide();
  Label35->hide();
  // An empty report means there is nothing to tell. The caller lists the scratch folder in either
  // case.
  const QString report = receivedUnpackReport(unpacked, st.languageIndex);
  if (!report.isEmpty())
    plat::inform(plat::localText(texts::kOrmiscaMessageTitle, st.languageIndex), report, plat::Icon::Warning);
}

void ImportPage::ListReceivedItems() {
  const QString temp = receivedTempFolder(st, plat::currentYear());
  st.listedFolderPath = temp;
  // A link standing in place of the scratch folder is not followed: the table is emptied and the
  // list stays empty.
  if (!QFileInfo(temp).isSymLink() && enter(temp)) listImportSourceFiles(st, temp);
  else st.importSourceTable.clear();
  Label16->setText(QString::number(st.importSourceTable.size()));
  CheckListBox2->clear();
  if (st.importSourceTable.isEmpty()) return;
  for (const QString& name : st.importSourceTable) addCheckable(CheckListBox2, name, false);
  // The last item is loaded before row 0 is handled. If row 0 is a video or a format that is not
  // shown, its handler loads nothing and this picture remains on view.
  const QString last = st.importSourceTable.last();
  if (containsAnyOf(last.toLower(), {"jpg", "bmp"}) && QFileInfo(temp + QLatin1Char('/') + last).isFile())
    Image1->loadFile(temp + QLatin1Char('/') + last);
  CheckListBox2->setCurrentRow(0);
  // The handler is called directly, so that the preview, the name label and the stepper match the
  // row just selected.
  CheckListBox2Click();
}

void ImportPage::RecallReceivedArchive(int slot) {
  // The range is tested before the slot is used as an index; an empty slot is then ignored as
  // well.
  if (slot < 0 || slot >= kHistorySlots) return;
  const QString path = st.importHistorySlots[static_cast<std::size_t>(slot)];
  if (path.isEmpty()) return;
  st.importHistory.HistorySlot = slot;
  Label1->setText(QStringLiteral("..."));
  st.currentArchivePath = path;
  form_.showImportPage();
  const QString exportYear = exportArchivesFolder(st) + QLatin1Char('/') + yearText();
  plat::makeFolder(exportYear);
  enter(exportYear);
  // The picture routes list the folder the recalled file lies in, so this must be set before they
  // run. The archive route moves it on to the scratch folder.
  st.listedFolderPath = QFileInfo(path).absolutePath();
  enter(st.listedFolderPath);
  // A path can yield several routes. They run in the order given, and since each fills
  // CheckListBox2 anew, the last one decides what is listed.
  for (RecallRoute route : recallRoutes(path)) {
    switch (route) {
      case RecallRoute::Archive: UnpackAndListReceivedArchive(); break;
      case RecallRoute::Bitmap: AddReceivedBitmap(); break;
      case RecallRoute::Jpeg:
        // Set before the call, because the preview made inside it already reads the flag. It stays
        // set until an archive is opened or the page is reset.
        recalledJpegPending_ = true;
        AddReceivedJpeg();
        break;
    }
  }
}

void ImportPage::AddReceivedBitmap() { addReceivedPicture(false); }
void ImportPage::AddReceivedJpeg() { addReceivedPicture(true); }

// Lists the folder of a recalled picture and selects that picture in it. With jpegOnly the list is
// narrowed to JPEG files.
void ImportPage::addReceivedPicture(bool jpegOnly) {
  const QString name = fileNamePart(st.currentArchivePath);
  CheckListBox2->addItem(name);
  // A copy stays in the received folder; an older copy of the name is kept.
  const QString temp = receivedTempFolder(st, plat::currentYear());
  plat::makeFolder(temp);
  // The list shows the picture's own folder, but an import reads the scratch folder, so without
  // this copy the recalled picture could not be imported. An unsuitable name or a linked folder
  // skips the copy and the listing goes on.
  if (plat::isSafeName(name) && !QFileInfo(temp).isSymLink())
    plat::copyFileNoOverwrite(st.currentArchivePath, temp + QLatin1Char('/') + name);
  const QString folder = st.listedFolderPath;
  if (enter(folder)) {
    if (jpegOnly) listImportJpegFiles(st, folder);
    else listImportSourceFiles(st, folder);
  } else {
    st.importSourceTable.clear();
  }
  Label16->setText(QString::number(st.importSourceTable.size()));
  if (jpegOnly && !st.importSourceTable.isEmpty())
    Image1->loadFile(folder + QLatin1Char('/') + st.importSourceTable.last());
  CheckListBox2->clear();
  if (st.importSourceTable.isEmpty()) return;
  for (const QString& item : st.importSourceTable) addCheckable(CheckListBox2, item, false);
  // With a.jpg, b.jpg and c.jpg listed, recalling b.jpg gives index 1, which is ticked and
  // selected. A name that is not listed gives -1, raised to 0: a.jpg is selected, and the
  // comparison below keeps it from being ticked.
  const int chosen = std::max<int>(0, static_cast<int>(st.importSourceTable.indexOf(name)));
  if (st.importSourceTable.at(chosen) == name) setChecked(CheckListBox2->item(chosen), true);
  CheckListBox2->setCurrentRow(chosen);
  CheckListBox2Click();
}

// ---------------------------------------------------------------------------
// Items and previews. The names are those the list shows.

bool ImportPage::loadPreview(const QString& path) {
  // A failed load returns before st.currentPicture and the large view change. On success the large
  // view gets the same picture, and st.currentPicture must be set before
  // ShowReceivedPictureType(), which takes the size from it.
  if (!Image1->loadFile(path)) return false;
  Image8->setPicture(Image1->picture());
  st.currentPicture = Image1->picture();
  ShowReceivedPictureType();
  return true;
}

void ImportPage::CheckListBox2Click() {
  const int row = CheckListBox2->currentRow();
  // With nothing selected the row is -1, and item() would return null.
  if (row < 0 || row >= CheckListBox2->count()) return;
  const QString name = CheckListBox2->item(row)->text();
  const QString lower = name.toLower();
  // These formats end in a message; the name label and the stepper keep their earlier values.
  if (containsAnyOf(lower, {"zip", "mov", "raw", "tif", "png", "gif"})) {
    plat::inform(plat::localText(texts::kFormatNotShownTitle, st.languageIndex),
                 plat::localText(texts::kFormatNotShown, st.languageIndex));
    return;
  }
  if (containsAnyOf(lower, {"avi", "mpg", "wmv"})) {
    // Uses up the skip set by SpeedButton8Click(), so that the next video starts the viewer.
    if (firstVideoPending_) {
      firstVideoPending_ = false;
      return;
    }
    startViewer(st, fileNamePart(name), st.listedFolderPath);
    return;
  }
  const QString path = st.listedFolderPath + QLatin1Char('/') + name;
  // Only a file that exists but cannot be loaded stops here. When the file is missing, the name
  // and the stepper still follow the row.
  if (QFileInfo(path).isFile() && !loadPreview(path)) return;
  Label12->setText(name);
  // Keeps the stepper on the clicked row: after a click on row 3, the next step up goes to row 4.
  UpDown1->setPosition(row);
}

// The position an up-down stands on over `count` items: a step past the
// last item goes back to the first; below the first comes the position
// past the last, with nothing selected, and then the last item.
int ImportPage::wrapped(int position, int count) const {
  // With 5 items, position 5 gives 0 and position -1 gives 5, where nothing is selected. One more
  // step down from there gives 4, the last item.
  if (position >= count) return 0;
  if (position < 0) return count;
  return position;
}

void ImportPage::UpDown1Click() {
  const int count = CheckListBox2->count();
  if (count == 0) return;
  if (CheckListBox2->currentRow() < 0) CheckListBox2->setCurrentRow(0);
  // The stepper has already moved when this runs, so its position can be one outside the list.
  const int row = wrapped(UpDown1->position(), count);
  UpDown1->setPosition(row);
  // The form's timer selects row 0 again at its next tick, but the stepper stays at the position
  // past the end, so a step down still leads to the last item.
  if (row == count) {
    CheckListBox2->setCurrentRow(-1);
    Label12->setText(QStringLiteral("..."));
    return;
  }
  CheckListBox2->setCurrentRow(row);
  const QString name = CheckListBox2->item(row)->text();
  const QString path = st.listedFolderPath + QLatin1Char('/') + name;
  // Unlike a click, stepping onto one of these formats only shows its name: no message appears and
  // no viewer starts.
  if (!containsAnyOf(name.toLower(), {"avi", "mpg", "wmv", "mov", "raw", "tif", "gif"}) && QFileInfo(path).isFile() &&
      !loadPreview(path))
    return;
  Label12->setText(name);
}

void ImportPage::placeLargePreview() {
  // The view lies over the page's other widgets, so it is put back in its place and raised above
  // them each time.
  PageControl3->setGeometry(kLargeViewPlace);
  PageControl3->raise();
}

void ImportPage::SpeedButton43Click() {
  placeLargePreview();
  const int row = CheckListBox2->currentRow();
  if (CheckListBox2->count() == 0 || row < 0) return;
  const QString name = CheckListBox2->item(row)->text();
  if (containsAnyOf(name.toLower(), {"avi", "mpg", "wmv"})) return;
  const QString path = st.listedFolderPath + QLatin1Char('/') + name;
  // The picture is loaded before the view is toggled; if that fails, the view stays as it was.
  if (QFileInfo(path).isFile() && !loadPreview(path)) return;
  Label12->setText(name);
  // isHidden() reads the widget's own state, whereas isVisible() is also false while a parent is
  // not on screen.
  PageControl3->setVisible(PageControl3->isHidden());
}

void ImportPage::ShowReceivedPictureType() {
  // A recalled JPEG picture is shown as a bitmap made in memory.
  if (recalledJpegPending_ && !st.currentPicture.isNull()) {
    // RGB32 has no alpha channel. Only Image1 and st.currentPicture take the converted picture;
    // the large view keeps the one loadPreview() gave it.
    Image1->setPicture(st.currentPicture.convertToFormat(QImage::Format_RGB32));
    st.currentPicture = Image1->picture();
  }
  const int w = st.currentPicture.width();
  const int h = st.currentPicture.height();
  Label2->setText(pictureSizeText(w, h));
  // The type is written for index 0 only, the French texts; the size above is written in every
  // language.
  if (st.languageIndex != 0) return;
  const QString type = pictureType(w, h);
  if (!type.isEmpty()) Label29->setText(type);
}

void ImportPage::SpeedButton28Click() {
  if (CheckListBox2->count() == 0) return;
  // The scratch files go together with the list, since SpeedButton2Click() reads that folder again
  // and would otherwise import items no longer shown.
  clearScratchFolder(st, receivedTempFolder(st, plat::currentYear()));
  CheckListBox2->clear();
  st.importSourceTable.clear();
  // Without this, a later import could take the name of the archive just removed.
  listedArchive_.clear();
  Label16->setText(QStringLiteral("0"));
  Image1->setBlank(kBlankWidth, kBlankHeight);
  enter(st.workFolder);
}

void ImportPage::SpeedButton1000Click() {
  // Opens the scratch folder after an archive was listed, or the picture's own folder after a
  // recalled picture.
  if (QFileInfo(st.listedFolderPath).isDir()) plat::openFolder(st.listedFolderPath);
}

// ---------------------------------------------------------------------------
// Importing.

void ImportPage::SpeedButton2Click() {
  const QString temp = receivedTempFolder(st, plat::currentYear());
  // The table is read again because it is shared: a recalled picture or the export page's year
  // list may have filled it from another folder.
  if (!QFileInfo(temp).isSymLink() && enter(temp)) listImportSourceFiles(st, temp);
  else st.importSourceTable.clear();
  if (st.importSourceTable.isEmpty()) return;
  const QString target = DirectoryListBox1->directory();
  // The new collection becomes a subfolder of the target, so anything but a year folder ends the
  // import here.
  if (browserPlace(imagesFolder_, target) != BrowserPlace::YearFolder) return;
  enter(target);
  const QString name = collectionNameFromArchive(listedArchive_);
  // No name could be drawn from the archive, so the user is asked for one. SpeedButton1810Click()
  // then carries the import on.
  if (name.isEmpty()) {
    Edit4->clear();
    Panel2->show();
    return;
  }
  if (QFileInfo::exists(target + QLatin1Char('/') + name)) {
    // An existing folder is not imported into. "Yes" opens the name panel with the taken name
    // ready to be changed; any other answer drops the import.
    const plat::Answer a = plat::ask(plat::localText(texts::kCollectionExistsTitle, st.languageIndex),
                                     plat::localText(texts::kCollectionExists, st.languageIndex), plat::Buttons::YesNo);
    if (a == plat::Answer::Yes) {
      Edit4->setText(name);
      Panel2->show();
    }
    return;
  }
  importAs(name, true);
}

// Copies the scratch files into a new folder of the target. The caller must have filled
// st.importSourceTable from the scratch folder and found the name free.
void ImportPage::importAs(const QString& name, bool withProgress) {
  const QString temp = receivedTempFolder(st, plat::currentYear());
  const QString target = DirectoryListBox1->directory();
  // A copy, so that the names stay fixed even if the shared table is refilled while the import
  // runs.
  const QStringList names = st.importSourceTable;
  if (withProgress) {
    ProgressBar3->setValue(0);
    ProgressBar3->setMaximum(std::max<int>(1, static_cast<int>(names.size())));
    ProgressBar3->setEnabled(true);
    ProgressBar3->show();
    Label36->show();
    repaintNow(Label36);
  }
  const CollectionImport result = importReceivedFiles(temp, names, target, name, [&](int i) {
    // After a recalled picture the list shows another folder and may have fewer rows than there
    // are names; a row past its end would clear the selection.
    if (i < CheckListBox2->count()) CheckListBox2->setCurrentRow(i);
    if (!withProgress) return;
    // The index starts at 0, so with 8 files the bar goes from 1 to 8 and is full at the last one.
    ProgressBar3->setValue(i + 1);
    repaintNow(ProgressBar3);
  });
  if (withProgress) {
    ProgressBar3->setValue(0);
    ProgressBar3->setEnabled(false);
    ProgressBar3->hide();
    Label36->hide();
  }
  DirectoryListBox1->refresh();
  // A complete import shows in the collection list before the message appears. An incomplete one
  // is reported first, and the list is refilled only if a folder was made, since otherwise no
  // collection was added.
  if (result.complete()) refillCollections();
  plat::messages().show(importResultMessage(result, name, st.languageIndex));
  if (!result.complete() && result.folderMade) refillCollections();
}

// Reads the collections of the export page's year from disk, which need not be the year folder
// just imported into. The combo is filled as in TForm1::fillYearList(), so a change to one belongs
// in the other.
void ImportPage::refillCollections() {
  ExportPage& e = *form_.TabSheet1;
  const QString year = yearFolder(st, st.exportYear);
  if (enter(year)) listCollectionSubfolders(st, year);
  else st.collectionTable.clear();
  e.ComboBox5->clear();
  e.ComboBox5->addItem(QStringLiteral("Utilisateur"));
  if (st.collectionTable.isEmpty()) {
    // "Utilisateur" alone stays unselected (a combo selects the first item
    // it is given).
    e.ComboBox5->setCurrentIndex(-1);
    return;
  }
  Label33->setText(QString::number(st.collectionTable.size()));
  e.ComboBox5->addItems(st.collectionTable);
  e.ComboBox5->setCurrentIndex(0);
  // Called directly, so that the export page follows the rebuilt list.
  e.ComboBox5Change();
}

void ImportPage::SpeedButton1810Click() {
  const QString name = Edit4->text();
  const QString target = DirectoryListBox1->directory();
  // The name is checked while the panel is still open, so a refused one stays in the field to be
  // corrected.
  const ImportNameCheck check = checkImportName(name, target);
  if (check != ImportNameCheck::Ok) {
    plat::messages().show(importNameRefusal(check, name, st.languageIndex));
    return;
  }
  // Tested again because the browser can be moved to another folder while the name panel is open.
  if (browserPlace(imagesFolder_, target) != BrowserPlace::YearFolder) return;
  enter(imagesFolder_);
  Panel2->hide();
  importAs(name, false);
}

void ImportPage::SpeedButton1811Click() { Panel2->hide(); }

// ---------------------------------------------------------------------------
// The collection browser.

void ImportPage::showImagesFolder() {
  // When setDirectory() returns false, the handler is run here so that the labels and the import
  // button are still set for the folder in place.
  if (!DirectoryListBox1->setDirectory(imagesFolder_)) DirectoryListBox1Change();
}

void ImportPage::DirectoryListBox1Change() {
  // An empty folder has no first file, so the index is -1.
  FileListBox1->setItemIndex(FileListBox1->count() > 0 ? 0 : -1);
  UpDown4->setPosition(0);
  Label14->setText(QString::number(FileListBox1->count()));
  const QString folder = DirectoryListBox1->directory();
  switch (browserPlace(imagesFolder_, folder)) {
    case BrowserPlace::Outside:
      // The two conditions prevent an endless loop: if the Images folder is missing, or is itself
      // the folder judged outside, moving there would only bring this case up again.
      SpeedButton2->setEnabled(false);
      // Back to the Images folder, which runs this again.
      if (QDir::cleanPath(folder) != QDir::cleanPath(imagesFolder_) && QFileInfo(imagesFolder_).isDir())
        DirectoryListBox1->setDirectory(imagesFolder_);
      return;
    case BrowserPlace::Images:
      SpeedButton2->setEnabled(false);
      Label18->setText(QStringLiteral("..."));
      return;
    case BrowserPlace::YearFolder:
      Label18->setText(QFileInfo(folder).fileName());
      // This is the one place where an import may go. A collection folder or anything else further
      // down turns the button off.
      SpeedButton2->setEnabled(true);
      return;
    case BrowserPlace::Inside:
      Label18->setText(QFileInfo(folder).fileName());
      SpeedButton2->setEnabled(false);
      return;
  }
}

void ImportPage::FileListBox1Change() {
  const int row = FileListBox1->itemIndex();
  // UpDown4Click() can put the index past the last file, where there is no item to read.
  if (row < 0 || row >= FileListBox1->count()) return;
  if (!FileListBox1->item(row)->text().toLower().contains(QLatin1String("mov"))) return;
  plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
               plat::localText(texts::kBrowserMov, st.languageIndex));
}

void ImportPage::UpDown4Click() {
  const int count = FileListBox1->count();
  if (count == 0) return;
  placeLargePreview();
  // Stepping always shows the large view; SpeedButton32Click() is the one that toggles it.
  PageControl3->show();
  enter(DirectoryListBox1->directory());
  const int row = wrapped(UpDown4->position(), count);
  UpDown4->setPosition(row);
  FileListBox1->setItemIndex(row);
  // No item exists at the position past the last, so the code below must not be reached.
  if (row == count) return;
  const QString name = FileListBox1->item(row)->text();
  // A file of exactly this name is passed over without being loaded.
  if (name == QLatin1String("pstat7.000")) return;
  if (containsAnyOf(name.toLower(), {"avi", "mpg", "wmv", "mov", "gif", "raw", "zip"})) return;
  const QString path = FileListBox1->fileName();
  if (QFileInfo(path).isFile()) Image8->loadFile(path);
}

void ImportPage::SpeedButton32Click() {
  placeLargePreview();
  const int count = FileListBox1->count();
  if (count == 0) return;
  // The button does not move the stepper, so this normally returns the same position. If it was
  // left past the end, such as 5 with 5 files, the first file is taken.
  const int row = wrapped(UpDown4->position(), count);
  UpDown4->setPosition(row);
  FileListBox1->setItemIndex(row);
  const QString path = FileListBox1->fileName();
  if (QFileInfo(path).isFile()) {
    if (containsAnyOf(fileNamePart(path).toLower(), {"avi", "mpg", "wmv"})) return;
    // A picture that cannot be loaded leaves the view shown or hidden as it was, and so does a
    // video.
    if (!Image8->loadFile(path)) return;
  }
  PageControl3->setVisible(PageControl3->isHidden());
}

// Acts on the large view only; Image1 stays stretched.
void ImportPage::SpeedButton300Click() { Image8->setStretch(!Image8->stretch()); }

// ---------------------------------------------------------------------------

void ImportPage::ResetImportPage() {
  Label1->setText(QStringLiteral("..."));
  recalledJpegPending_ = false;
  const QString exportYear = exportArchivesFolder(st) + QLatin1Char('/') + yearText();
  plat::makeFolder(exportYear);
  enter(exportYear);
  // Stands until an archive is opened, which sets kReceivedExtent.
  CheckListBox2->setProperty("scrollExtent", 480);
  Image1->setBlank(kBlankWidth, kBlankHeight);
  st.currentArchivePath.clear();
  // Takes the folder entered a few lines above, so it has to come after that call and before the
  // next enter().
  st.listedFolderPath = plat::currentFolder();
  plat::makeFolder(receivedTempFolder(st, plat::currentYear()));
  enter(receivedArchivesFolder(st));
  // Must come before showImagesFolder(), which moves the browser to this path.
  imagesFolder_ = imagesFolder(st);
  showImagesFolder();
  // Three times the list's width: at the designed 175 this gives 525, used for both browser lists.
  const int extent = 3 * FileListBox1->width();
  FileListBox1->setProperty("scrollExtent", extent);
  DirectoryListBox1->setProperty("scrollExtent", extent);
}

}  // namespace rendalox

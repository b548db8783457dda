// The "Exportation" page of the collection exchange window.
#include "libs/exchange/archive_items.h"
#include "libs/rendalox/export_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "libs/exchange/archive_recall.h"
#include "libs/exchange/controls.h"
#include "libs/exchange/export_archive.h"
#include "libs/exchange/listings.h"
#include "libs/exchange/records.h"
#include "libs/exchange/state.h"
#include "libs/kit/listing.h"
#include "libs/kit/modal_window.h"
#include "libs/kit/picture_box.h"
#include "libs/rendalox/collection_export.h"
#include "libs/rendalox/collection_import.h"
#include "libs/rendalox/form1.h"
#include "libs/rendalox/import_page.h"
#include "libs/rendalox/texts.h"
#include "libs/zip/zipnames.h"
#include "libs/zip/zipreader.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/widgets.h"

namespace rendalox {
namespace {

using namespace exchange;

constexpr int kPreviewWidth = 282;
constexpr int kPreviewHeight = 390;
constexpr int kScrollExtent = 560;
// The typing limit of Edit1; showWholeText raises it for a longer text, and the first key typed
// brings it back.
constexpr int kNameLength = 30;
// Above this number PreloadGivenFile shows a message, but it still goes on loading.
constexpr int kMaxPreloadNames = 498;
const QRect kLargeViewPlace{128, 5, 385, 588};

// Drops the folder part first, so a folder called "jpg" or "mov" has no say in the file type
// tests.
QString lowerFileName(const QString& entry) { return fileNamePart(entry).toLower(); }

void tell(const plat::MessageRequest& request) { plat::messages().show(request); }

void tellMov(int language) {
  tell({plat::localText(texts::kOrmiscaInformation, language), plat::localText(texts::kMovFile, language)});
}

}  // namespace

// The widgets must exist before connectHandlers runs, because it connects to the pointers that
// buildDesign fills.
ExportPage::ExportPage(TForm1& form, State& s) : form_(form), st(s) {
  setObjectName(QStringLiteral("TabSheet1"));
  buildDesign();
  connectHandlers();
}

// Creates the widgets in their starting state. The page's own change and click handlers are
// connected afterwards, so the values set here do not run them.
void ExportPage::buildDesign() {
  using dialogkit::place;
  // "Année ->" before the year list; "Autre dossier ->" before the button
  // that opens the chosen collection's folder.
  Label3 = place(label("Label3", QStringLiteral("Année ->")), this, {5, 7, 58, 20});
  ComboBox2 = place(named(new QComboBox, "ComboBox2"), this, {65, 5, 70, 22});
  ComboBox5 = place(named(new QComboBox, "ComboBox5"), this, {140, 5, 170, 22});
  Label27 = place(label("Label27", QStringLiteral("Autre dossier ->")), this, {315, 7, 110, 20});
  SpeedButton460 = place(button("SpeedButton460", QStringLiteral("...")), this, {428, 5, 26, 22});

  GroupBox2 = place(named(new QGroupBox(QStringLiteral("Dossier source")), "GroupBox2"), this, {785, 0, 110, 32});
  RadioButton9 = place(named(new QRadioButton(QStringLiteral("Image")), "RadioButton9"), GroupBox2, {8, 12, 80, 18});
  RadioButton9->setChecked(true);
  Label20 = place(label("Label20", QStringLiteral("0")), this, {5, 35, 50, 20});
  Label28 = place(label("Label28", QStringLiteral("...")), this, {60, 35, 360, 20});
  Label28->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  CheckListBox3 = place(named(new QListWidget, "CheckListBox3"), this, {5, 60, 300, 195});
  Image3 = place(named(new dialogkit::PictureBox, "Image3"), this, {14, 262, kPreviewWidth, kPreviewHeight});
  Image3->setStretch(true);
  Label30 = place(label("Label30", QStringLiteral("...")), this, {310, 262, 130, 20});
  Label31 = place(label("Label31", QStringLiteral("...")), this, {310, 285, 130, 40});
  Label31->setWordWrap(true);
  UpDown2 = place(named(new plat::UpDown, "UpDown2"), this, {310, 230, 34, 20});
  UpDown2->setHorizontal(true);
  // The -1 lets a step below the first item reach UpDown2Click, which turns it into the position
  // past the last one.
  UpDown2->setRange(-1, 4000);
  UpDown2->setWrap(false);
  Label8 = place(label("Label8", QStringLiteral("Source des fichiers")), this, {310, 58, 130, 20});
  SpeedButton4 = place(button("SpeedButton4", QStringLiteral(">")), this, {310, 80, 60, 28});
  SpeedButton5 = place(button("SpeedButton5", QStringLiteral(">>")), this, {375, 80, 60, 28});
  ProgressBar4 = place(named(new QProgressBar, "ProgressBar4"), this, {310, 180, 125, 16});
  ProgressBar4->setRange(0, 100);
  ProgressBar4->setValue(0);
  ProgressBar4->setEnabled(false);
  SpeedButton41 = place(button("SpeedButton41", QStringLiteral("+")), this, {310, 335, 30, 28});
  SpeedButton48 = place(button("SpeedButton48", QStringLiteral("1:1")), this, {345, 335, 40, 28});

  CheckBox7 = place(named(new QCheckBox(QStringLiteral("Compression")), "CheckBox7"), this, {310, 400, 125, 22});
  ComboBox9 = place(named(new QComboBox, "ComboBox9"), this, {310, 425, 125, 22});
  // Gives eight entries, from 100% down to 30% in steps of 10.
  for (int q = 100; q >= 30; q -= 10) ComboBox9->addItem(QStringLiteral("Compression JPG (%1%)").arg(q));
  Label41 = place(label("Label41", QStringLiteral("(Haute)")), this, {310, 452, 125, 20});
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox7, ComboBox9, Label41}) w->setEnabled(false);

  CheckListBox1 = place(named(new QListWidget, "CheckListBox1"), this, {445, 60, 450, 380});
  Label72 = place(label("Label72", QStringLiteral("Collection en cours")), this, {485, 445, 200, 20});
  Label22 = place(label("Label22", QStringLiteral("0")), this, {845, 445, 50, 20});
  UpDown3 = place(named(new plat::UpDown, "UpDown3"), this, {445, 445, 34, 20});
  UpDown3->setHorizontal(true);
  // Unlike UpDown2 this one stops at 0, so UpDown3Click has only the upper end to wrap.
  UpDown3->setRange(0, 4000);
  UpDown3->setWrap(false);
  SpeedButton21 = place(button("SpeedButton21", QStringLiteral("<")), this, {310, 114, 60, 28});
  SpeedButton7 = place(button("SpeedButton7", QStringLiteral("<<")), this, {375, 114, 60, 28});
  for (QPushButton* b : {SpeedButton4, SpeedButton5, SpeedButton21, SpeedButton7}) b->setEnabled(false);
  Label7 = place(label("Label7", QStringLiteral("Collection :")), this, {445, 470, 80, 20});
  Label4 = place(label("Label4", QStringLiteral("...")), this, {530, 470, 365, 20});
  Label32 = place(label("Label32", QStringLiteral("Collection en cours")), this, {500, 10, 250, 20});
  Label5 = place(label("Label5", QStringLiteral("Nom : ")), this, {445, 35, 50, 20});
  Edit1 = place(named(new QLineEdit, "Edit1"), this, {500, 33, 250, 22});
  Edit1->setMaxLength(kNameLength);
  // A path shown whole gives way to the name's limit at the first key.
  connect(Edit1, &QLineEdit::textEdited, this, [this] {
    // textEdited is sent for typing and not for setText, so a long text set by showWholeText stays
    // whole until the user edits it. Lowering the limit then cuts the text to 30 characters.
    if (Edit1->maxLength() != kNameLength) Edit1->setMaxLength(kNameLength);
  });
  SpeedButton1 = place(button("SpeedButton1", QStringLiteral("X")), this, {755, 33, 26, 22});
  SpeedButton1->setToolTip(QStringLiteral("Effacer le nom de l'archive"));
  SpeedButton19 = place(button("SpeedButton19", QStringLiteral("Nouvelle collection")), this, {445, 500, 145, 28});
  SpeedButton6 = place(button("SpeedButton6", QStringLiteral("Créer l'archive")), this, {595, 500, 145, 28});
  SpeedButton6->setEnabled(false);
  SpeedButton24 = place(button("SpeedButton24", QStringLiteral("Expédier l'archive")), this, {745, 500, 150, 28});
  SpeedButton24->setEnabled(false);
  SpeedButton29 = place(button("SpeedButton29", QStringLiteral("Accéder aux archives")), this, {445, 540, 200, 28});
  SpeedButton22 = place(button("SpeedButton22", QStringLiteral("Visuel")), this, {650, 540, 100, 28});
  SpeedButton111 = place(button("SpeedButton111", QStringLiteral("Sortie")), this, {795, 600, 100, 30});
  SpeedButton111->setToolTip(QStringLiteral("Sortie de VARDELIS"));
  SpeedButton25 = place(button("SpeedButton25", QStringLiteral("?")), this, {755, 600, 34, 30});
  // The archive kind: only ZIP is made; nothing reads the choice.
  RadioGroup1 = place(named(new QGroupBox(QStringLiteral("Destination")), "RadioGroup1"), this, {445, 596, 300, 40});
  RadioButton15 = place(named(new QRadioButton(QStringLiteral("Archive (ZIP)")), "RadioButton15"), RadioGroup1,
                        {8, 16, 130, 20});
  RadioButton16 = place(named(new QRadioButton(QStringLiteral("Archive (RAR)")), "RadioButton16"), RadioGroup1,
                        {150, 16, 130, 20});
  RadioButton15->setChecked(true);
  RadioButton16->setEnabled(false);
  Label56 = place(label("Label56", QStringLiteral("Wait")), this, {445, 575, 80, 20});
  Label56->hide();
  CGauge1 = place(named(new QProgressBar, "CGauge1"), this, {530, 577, 250, 16});
  // 250 is the resting maximum. A recall or a rebuild sets the maximum to its number of items and
  // puts 250 back when it ends.
  CGauge1->setRange(0, 250);
  CGauge1->hide();
  OpenDialog1.kind = plat::FileRequest::Open;
  OpenDialog1.filter = QStringLiteral("Archive (*.zip)");

  buildLargeView({352, 487}, kLargeViewPlace);
}

void ExportPage::connectHandlers() {
  bindCommonControls(form_);
  plat::onComboChange(ComboBox5, [this] { ComboBox5Change(); });
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  plat::onClick(SpeedButton460, [this] { SpeedButton460Click(); });
}

QStringList ExportPage::itemTexts() const {
  QStringList texts;
  // Reads the rows in list order and ignores their ticks, so unticked items go into the archive
  // too.
  for (int r = 0; r < CheckListBox1->count(); ++r) texts.append(CheckListBox1->item(r)->text());
  return texts;
}

// ---------------------------------------------------------------------------
// Years and collections.

void ExportPage::ComboBox2Change() {
  // A new year passes three steps: a future year is refused, the year folders are listed again,
  // and ApplyYearChoice runs only once a folder for the year is found or the current year has
  // replaced the choice. Until then st.exportYear keeps the former year, which is the one entered
  // here.
  enter(yearFolder(st, st.exportYear));
  const int chosen = ComboBox2->currentIndex();
  if (chosen < 0) return;
  // The year list is compared by position: with currentYearIndex 5, choosing row 6 shows the
  // message and puts row 5 back.
  if (chosen > st.currentYearIndex) {
    plat::inform(plat::localText(texts::kFutureYearTitle, st.languageIndex),
                 plat::localText(texts::kFutureYear, st.languageIndex));
    ComboBox2->setCurrentIndex(st.currentYearIndex);
    return;
  }
  enter(imagesFolder(st));
  listYearFolders(st);
  form_.Edit14->setText(ComboBox2->currentText());
  // Without any year folder there is nothing to match, and st.exportYear stays unchanged.
  if (st.yearFolderTable.isEmpty()) return;
  const QString year = ComboBox2->currentText().left(4);
  // Only the first four characters are compared, so a folder named "2024 bis" answers for the year
  // 2024.
  for (const QString& name : st.yearFolderTable)
    if (name.left(4) == year) {
      ApplyYearChoice();
      return;
    }
  plat::inform(QString::fromUtf8(texts::kYearNotFoundTitle), plat::localText(texts::kYearNotFound, st.languageIndex));
  // The missing year is replaced by the current one, and ApplyYearChoice then reads the combo, so
  // the index has to be set first.
  ComboBox2->setCurrentIndex(st.currentYearIndex);
  ApplyYearChoice();
}

// Makes the year shown in ComboBox2 the working year and lists its files and collections again.
// st.exportYear is set before ComboBox5Change, which builds its folder from it, and the collection
// combo is refilled last.
void ExportPage::ApplyYearChoice() {
  if (ComboBox2->currentIndex() < 0) return;
  enter(imagesFolder(st));
  form_.Edit14->setText(ComboBox2->currentText());
  st.exportYear = ComboBox2->currentText();
  enter(yearFolder(st, st.exportYear));
  // Row 0 stands for the year folder itself, so a collection chosen under the former year is not
  // looked for under the new one.
  if (ComboBox5->count() > 0) ComboBox5->setCurrentIndex(0);
  ComboBox5Change();
  RefillCollectionCombo();
}

void ExportPage::RefillCollectionCombo() {
  const QString yearPath = yearFolder(st, st.exportYear);
  // A year folder that cannot be entered leaves an empty table, and the combo then ends with
  // "Utilisateur" alone.
  if (enter(yearPath)) listCollectionSubfolders(st, yearPath);
  else st.collectionTable.clear();
  // The name of an accepted collection stays as it was accepted.
  if (!nameIsAccepted(st)) Edit1->setText(ComboBox5->currentText());
  // Clearing comes after Edit1 has taken the current text, which would be lost otherwise.
  ComboBox5->clear();
  ComboBox5->addItem(QStringLiteral("Utilisateur"));
  if (st.collectionTable.isEmpty()) {
    // "Utilisateur" alone stays unselected (a combo selects the first item
    // it is given).
    ComboBox5->setCurrentIndex(-1);
    return;
  }
  form_.TabSheet2->Label33->setText(QString::number(st.collectionTable.size()));
  // The collections follow "Utilisateur", so collection i of the table is row i + 1 of the combo.
  ComboBox5->addItems(st.collectionTable);
  // Row 0 is "Utilisateur", so the call below lists the files of the year folder, not those of a
  // collection.
  ComboBox5->setCurrentIndex(0);
  ComboBox5Change();
}

// Lists the files of the chosen folder again and previews the first one if it is a picture. Table
// and list are filled in the same order, so row r of CheckListBox3 is st.folderFileTable[r];
// CheckListBox3Click and UpDown2Click count on that match.
void ExportPage::ComboBox5Change() {
  CheckListBox3->setProperty("scrollExtent", kScrollExtent);
  const QString folder = chosenCollectionFolder(st.exportYear);
  st.listedFolderPrefix = folder + QLatin1Char('/');
  // The folder the import page looks for its received items in stays as it
  // is: a collection chosen here (also by the refill after an import) never
  // takes the received list's pictures away.
  st.exportSourceFolder = folder;
  // A folder that cannot be entered lists nothing.
  if (enter(folder)) listFolderFiles(st, folder);
  else st.folderFileTable.clear();
  // The folder goes in front of each name, so an entry still leads to its file after another
  // folder has been listed, for instance once it stands in the archive list.
  for (QString& name : st.folderFileTable) name.prepend(st.listedFolderPrefix);
  enter(st.workFolder);
  Label20->setText(QString::number(st.folderFileTable.size()));
  CheckListBox3->clear();
  // An empty folder stops here, with the list cleared and Label20 at 0.
  if (st.folderFileTable.isEmpty()) return;
  for (const QString& path : st.folderFileTable) addCheckable(CheckListBox3, path, false);
  const QString& first = st.folderFileTable.first();
  // Only a picture in first place is selected and previewed; with another kind of file first, no
  // row is selected here.
  if (containsAnyOf(lowerFileName(first), {"jpg", "bmp"})) {
    CheckListBox3->setCurrentRow(0);
    if (QFileInfo(first).isFile()) {
      previewSource(first);
      Label28->setText(first);
    }
  }
}

// ---------------------------------------------------------------------------
// Source list.

// The folder of the collection chosen in ComboBox5 (the year folder for
// "Utilisateur") of the year `year`.
QString ExportPage::chosenCollectionFolder(const QString& year) const {
  QString folder = yearFolder(st, year);
  // Row 0 ("Utilisateur"), no selection (-1) and a name that isSafeName rejects all give the year
  // folder.
  if (ComboBox5->currentIndex() > 0 && plat::isSafeName(ComboBox5->currentText()))
    folder += QLatin1Char('/') + ComboBox5->currentText();
  return folder;
}

// Goes back to the year folder as the source. The order matters: the folder of the chosen
// collection is stored first, because the combo is then set to row 0 and that choice is gone.
void ExportPage::RadioButton9Click() {
  // The collection listed becomes the folder the import page looks in; the
  // source paging starts again at the first item when it lists a file.
  st.listedFolderPath = chosenCollectionFolder(st.exportYear);
  if (enter(st.listedFolderPath) &&
      !dialogkit::listFileNames(st.listedFolderPath, QStringLiteral("*.*"), st.profile.folderFileSkips, 1).isEmpty())
    UpDown2->setPosition(0);
  enter(st.workFolder);
  // Set before ComboBox5Change, which finds the folder to list through st.exportYear.
  st.exportYear = ComboBox2->currentText();
  form_.Edit14->setText(st.exportYear);
  if (ComboBox5->count() > 0) ComboBox5->setCurrentIndex(0);
  ComboBox5Change();
}

// The file is read once by Image3, and its picture is shared with the large view and the state.
// ShowPictureType comes last because it measures st.currentPicture.
void ExportPage::previewSource(const QString& path) {
  Image3->loadFile(path);
  Image5->setPicture(Image3->picture());
  st.currentPicture = Image3->picture();
  ShowPictureType();
}

void ExportPage::ShowPictureType() {
  const int w = st.currentPicture.width();
  const int h = st.currentPicture.height();
  Label30->setText(pictureSizeText(w, h));
  // The type texts of pictureType exist in French only, so they are shown for language index 0
  // alone; the size above is shown for every language.
  if (st.languageIndex != 0) return;
  const QString type = pictureType(w, h);
  if (!type.isEmpty()) Label31->setText(type);
}

// Acts on the selected source by its kind: a "mov" name brings a message, other films go to the
// viewer, and a jpg or bmp is previewed. The first two leave early, so the pager and Label28 keep
// their former values.
void ExportPage::CheckListBox3Click() {
  enter(st.workFolder);
  const int row = CheckListBox3->currentRow();
  if (CheckListBox3->count() == 0 || row < 0) return;
  const QString text = CheckListBox3->item(row)->text();
  const QString lower = lowerFileName(text);
  if (lower.contains(QLatin1String("mov"))) {
    tellMov(st.languageIndex);
    return;
  }
  // An entry may be relative to the work folder, so it is resolved before the viewer or the
  // preview gets it.
  const QString path = sourceItemPath(st, text);
  if (containsAnyOf(lower, {"avi", "mpg", "wmv"})) {
    startViewer(st, fileNamePart(path), QFileInfo(path).absolutePath());
    return;
  }
  if (containsAnyOf(lower, {"jpg", "bmp"}) && QFileInfo(path).isFile()) previewSource(path);
  // Keeps the pager on the clicked row, so the next arrow step starts from there.
  UpDown2->setPosition(row);
  if (row < st.folderFileTable.size()) Label28->setText(st.folderFileTable[row]);
}

// Steps through the source list with the arrows. There are count + 1 positions: one for each file,
// and a last one where nothing is selected.
void ExportPage::UpDown2Click() {
  const int count = static_cast<int>(st.folderFileTable.size());
  if (count == 0 || CheckListBox3->count() == 0) return;
  if (CheckListBox3->currentRow() < 0) CheckListBox3->setCurrentRow(0);
  // One step past the last item selects nothing, the next goes back to the
  // first; below the first comes that same position.
  int pos = UpDown2->position();
  // With 3 files, going up from 2 gives 3 (nothing selected) and then 4, which becomes 0; going
  // down from 0 gives -1, which becomes 3.
  if (pos > count) pos = 0;
  if (pos < 0) pos = count;
  UpDown2->setPosition(pos);
  // This return also protects the table access below, since pos == count is one past its end.
  if (pos == count) {
    CheckListBox3->setCurrentRow(-1);
    return;
  }
  CheckListBox3->setCurrentRow(std::min(pos, CheckListBox3->count() - 1));
  const QString& entry = st.folderFileTable[pos];
  const QString path = sourceItemPath(st, entry);
  // Films are passed over without a message or a viewer; they open by a click in the list, not by
  // paging.
  if (QFileInfo(path).isFile() && !containsAnyOf(lowerFileName(entry), {"avi", "mpg", "wmv", "mov"})) {
    previewSource(path);
    Label28->setText(entry);
  }
}

// Starts the page from one given file: the Images folder becomes the source, the given file is
// looked up in its list, and its path is put into the archive list. The three folder fields are
// set together, so the listing and the import page start from the same place.
void ExportPage::PreloadGivenFile() {
  const QString given = st.currentArchivePath;  // a plain file name of the Images folder
  const QString folder = imagesFolder(st);
  st.listedFolderPrefix = folder + QLatin1Char('/');
  st.listedFolderPath = folder;
  st.exportSourceFolder = folder;
  if (enter(folder)) listFolderFiles(st, folder);
  else st.folderFileTable.clear();
  for (QString& name : st.folderFileTable) name.prepend(st.listedFolderPrefix);
  enter(st.workFolder);
  if (st.folderFileTable.size() > kMaxPreloadNames)
    tell({plat::localText(texts::kTooManyNamesTitle, st.languageIndex),
          plat::localText(texts::kTooManyNames, st.languageIndex)});
  const std::optional<int> listed = exchange::listGivenFileSources(st, CheckListBox3, Label20, UpDown2, given);
  // No value means the listing gave nothing to select, so the archive list stays untouched.
  if (!listed) return;
  const int match = *listed;
  if (match >= 0) st.archiveCreated = 0;
  // A negative match means the file was not found in the list; row 0 is then selected instead.
  const int chosen = match < 0 ? 0 : match;
  CheckListBox3->setCurrentRow(chosen);
  setChecked(CheckListBox3->item(chosen), true);
  // Called directly to get the preview and the pager position that a click on the row would give.
  CheckListBox3Click();
  CheckListBox1->setProperty("scrollExtent", 400);
  addCheckable(CheckListBox1, st.listedFolderPrefix + given, true);
  enter(exportArchivesFolder(st));
  st.archiveModified = 1;
}

// ---------------------------------------------------------------------------
// Items.

bool ExportPage::ValidateCollectionName() {
  // Accepts the typed name or tells why not. On success the name is held in st.archiveName,
  // nameAccepted is set and the field is closed; on refusal these stay as they were and false is
  // returned. The add and remove buttons call it while no name is accepted.
  QString name = Edit1->text();
  if (name.contains(QLatin1Char(' '))) {
    name = withoutBlanks(name);
    // The field shows the name without blanks, so the user sees the form that is checked and used.
    Edit1->setText(name);
  }
  const QString year = exportYearFolder(st);
  // The rules that need no folder come first, so a name they refuse does not cause a year folder
  // to be made. The second check then looks at the name together with that folder.
  ArchiveNameCheck check = checkArchiveNameRules(name);
  if (check == ArchiveNameCheck::Accepted) {
    plat::makeFolder(year);
    enter(year);
    check = checkArchiveName(name, year);
  }
  if (check != ArchiveNameCheck::Accepted) {
    tell(collectionRefusal(check, name, st.languageIndex));
    return false;
  }
  QDir(year).mkdir(name);
  st.archiveName = name;
  st.nameAccepted = 1;
  // The accepted name is now used for the folder and the archive, so typing is closed;
  // RecallExportArchive opens the field again.
  Edit1->setEnabled(false);
  Label4->setText(name);
  return true;
}

// Adds the selected source to the archive list. A name must be accepted first, since the archive
// is stored under it; without one, ValidateCollectionName is tried and its refusal ends the click.
void ExportPage::SpeedButton4Click() {
  CheckListBox1->setProperty("scrollExtent", kScrollExtent);
  enter(exportArchivesFolder(st));
  if (!nameIsAccepted(st) && !ValidateCollectionName()) {
    st.archiveModified = 1;
    return;
  }
  st.archiveModified = 1;
  if (CheckListBox3->count() == 0) return;
  // With nothing selected the first source is taken, so currentItem below is not null.
  if (CheckListBox3->currentRow() < 0) CheckListBox3->setCurrentRow(0);
  QListWidgetItem* source = CheckListBox3->currentItem();
  // A tick in the source list marks a file that is already in the archive list, which keeps it
  // from being added twice.
  if (source->checkState() == Qt::Checked) {
    tell({plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
          plat::localText(texts::kAlreadyInArchive, st.languageIndex)});
    return;
  }
  // The source item is passed along with its resolved path, because the entry text alone may be
  // relative to the work folder.
  exchange::addArchiveItem(st, source, CheckListBox1, sourceItemPath(st, source->text()));
  CheckListBox1->setCurrentRow(-1);
}

// Adds the whole source list, under the same name rule as the single add.
void ExportPage::SpeedButton5Click() {
  CheckListBox1->setProperty("scrollExtent", kScrollExtent);
  enter(exportArchivesFolder(st));
  if (!nameIsAccepted(st) && !ValidateCollectionName()) {
    st.archiveModified = 1;
    return;
  }
  st.archiveModified = 1;
  if (CheckListBox3->currentRow() < 0 && CheckListBox3->count() > 0) CheckListBox3->setCurrentRow(0);
  // Equal counts are taken to mean that there is nothing left to add; two empty lists stop here as
  // well.
  if (CheckListBox1->count() == CheckListBox3->count()) return;
  exchange::addEverySource(st, CheckListBox3, CheckListBox1, ProgressBar4,
                           [this](const QString& name) { return sourceItemPath(st, name); });
  st.archiveModified = 1;
}

// Removing needs an accepted name just as adding does. nameIsAccepted is tested first, so the
// validation and its messages run only while there is none.
void ExportPage::SpeedButton21Click() {
  if (!nameIsAccepted(st) && !ValidateCollectionName()) return;
  exchange::removeSelectedArchiveItem(st, CheckListBox1, CheckListBox3, Label22);
}

void ExportPage::SpeedButton7Click() {
  if (!nameIsAccepted(st) && !ValidateCollectionName()) return;
  // Both lists are passed because the archive list and the ticks of the source list belong
  // together.
  exchange::clearArchiveItems(st, CheckListBox1, CheckListBox3, Label22);
}

// Shows the selected archive item in the large view. Where the file is read from depends on the
// archive: a recalled one has its files in the staging folder, a new one still uses the source
// files.
void ExportPage::CheckListBox1Click() {
  const int row = CheckListBox1->currentRow();
  if (row < 0) return;
  PageControl2->setGeometry(kLargeViewPlace);
  PageControl2->show();
  PageControl2->raise();
  const QString text = CheckListBox1->item(row)->text();
  const QString lower = lowerFileName(text);
  // RecallExportArchive sets stagingDisabled to 0. From then on the item's file name is looked up
  // in the staging folder, whatever folder its text may carry.
  if (st.stagingDisabled == 0) {
    const QString staging = stagingFolder(st);
    const QString path = staging + QLatin1Char('/') + fileNamePart(text);
    if (lower.contains(QLatin1String("mov"))) {
      tellMov(st.languageIndex);
      return;
    }
    if (containsAnyOf(lower, {"avi", "mpg", "wmv"})) {
      // The film plays in the viewer, so the large view opened above is hidden again.
      PageControl2->hide();
      Label28->setText(fileNamePart(text));
      startViewer(st, fileNamePart(text), staging);
      return;
    }
    if (QFileInfo(path).isFile()) Image5->loadFile(path);
  } else {
    enter(st.workFolder);
    if (lower.contains(QLatin1String("mov"))) {
      tellMov(st.languageIndex);
      return;
    }
    const QString path = sourceItemPath(st, text);
    if (containsAnyOf(lower, {"jpg", "bmp"}) && QFileInfo(path).isFile()) Image5->loadFile(path);
  }
  // The pager follows the clicked row; the film and "mov" branches return before this.
  UpDown3->setPosition(row);
}

void ExportPage::UpDown3Click() {
  const int count = CheckListBox1->count();
  if (count == 0) return;
  int pos = UpDown3->position();
  // One step past the end goes back to the start: with 4 items, position 4 becomes 0.
  if (pos >= count) pos = 0;
  UpDown3->setPosition(pos);
  const int row = CheckListBox1->currentRow();
  if (row >= 0 && containsAnyOf(lowerFileName(CheckListBox1->item(row)->text()), {"avi", "mpg", "wmv", "mov"}))
    return;
  CheckListBox1->setCurrentRow(pos);
  // Called directly so that the paged item is shown just as a clicked one is.
  CheckListBox1Click();
}

// ---------------------------------------------------------------------------
// New collection, creation, sending, recall, rebuild.

void ExportPage::SpeedButton19Click() { startNewCollection(); }

// Offers to save a changed collection and then empties the page. It returns false only when the
// rebuild of a recalled archive fails; the lists are then left alone, and RecallExportArchive
// gives up its recall. Any answer other than Yes goes on without saving.
bool ExportPage::startNewCollection() {
  // The question is asked only when there is a collection to save.
  if (st.archiveModified && nameIsAccepted(st)) {
    const plat::Answer a =
        plat::messages().show({plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
                               plat::localText(texts::kArchiveModified, st.languageIndex), plat::Buttons::YesNo,
                               plat::Icon::Information});
    if (a == plat::Answer::Yes) {
      // A recalled archive is rebuilt from its staging folder, since SpeedButton6Click does
      // nothing while staging is in use; a new collection is written from its source files.
      if (st.recalledArchiveOpen == 1) {
        if (!SpeedButton23Click()) return false;
      } else {
        SpeedButton6Click();
      }
    }
  }
  st.archiveCreated = 0;
  exchange::startArchiveAfresh(st, {Edit1, Label22, Label4, CheckListBox1, CheckListBox3, PageControl2});
  return true;
}

// Writes the archive from the files of the list. The items are copied into a list of texts first,
// and the writer reports its progress through CGauge1.
void ExportPage::SpeedButton6Click() {
  // Needs an accepted name and an archive that does not come from staging; a recalled one is saved
  // by SpeedButton23Click.
  if (!nameIsAccepted(st) || st.stagingDisabled != 1) return;
  Label56->show();
  const QStringList items = itemTexts();
  // At least 1, because a progress bar whose range is 0 to 0 shows a busy animation instead of a
  // value.
  CGauge1->setMaximum(std::max<int>(1, static_cast<int>(items.size())));
  CGauge1->setValue(0);
  CGauge1->show();
  const zipio::WriteResult result = writeCollectionArchive(st, items, [this](int index, int) {
    // QProgressBar ignores a value above its maximum, so the index is capped to keep the bar
    // moving to its end.
    CGauge1->setValue(std::min(index, CGauge1->maximum()));
  });
  plat::makeFolder(st.workFolder + QStringLiteral("/provisoire"));
  // finishArchiveWrite gets writeFailureMessage as a function, so the shared code can show this
  // library's own text; archiveCreated is set only when it reports success.
  if (exchange::finishArchiveWrite(st, result, CGauge1, Label56, Label4, writeFailureMessage)) st.archiveCreated = 1;
}

void ExportPage::SpeedButton24Click() {
  exchange::sendArchive(st, {texts::kLargeAttachmentTitle, texts::kLargeAttachment, texts::kOrmiscaMessageTitle,
                             texts::kRequestNotWritten});
}

// Lets the user pick an archive of the export year. A cancelled dialog gives an empty string,
// which both callers test.
QString ExportPage::chooseYearArchive() {
  form_.showExportPage();
  CheckListBox1->setProperty("scrollExtent", kScrollExtent);
  const QString year = exportYearFolder(st);
  // Made before the dialog opens, so that the dialog has a folder to start in even when the year
  // has no archive yet.
  plat::makeFolder(year);
  enter(year);
  OpenDialog1.folder = year;
  return plat::messages().chooseFile(OpenDialog1).value_or(QString());
}

// Recalls a chosen archive and enters it in the history. The source list is set back to the year
// folder in every case: after a cancel, a failure or a success.
void ExportPage::Rappeldunearchive2Click() {
  const QString chosen = chooseYearArchive();
  if (chosen.isEmpty()) {
    RadioButton9Click();
    return;
  }
  st.currentArchivePath = chosen;
  const bool recalled = RecallExportArchive(chosen);
  RadioButton9Click();
  // A failed recall stays out of the history.
  if (!recalled) return;
  const int slot = enterIntoArchiveHistory(st.exportHistory, st.exportHistorySlots, st.currentArchivePath);
  // A negative slot means that no menu item is to be added.
  if (slot >= 0) form_.addExportHistoryItem(st.exportHistorySlots[slot], slot);
}

// Opens an existing archive for changes. All checks that can refuse it come first and leave the
// collection in work untouched; then that collection is saved or dropped, the archive is unpacked
// into staging, and the state is switched to the recalled one. False means that the recall did not
// take place.
bool ExportPage::RecallExportArchive(const QString& path) {
  const int language = st.languageIndex;
  const QString title = plat::localText(texts::kOrmiscaMessageTitle, language);
  const QString name = recalledArchiveName(path);
  const auto refuse = [&](const QString& what) {
    tell({title, plat::localText(texts::kRecallFailed, language).arg(what), plat::Buttons::Ok, plat::Icon::Warning});
    return false;
  };
  // The ending is compared without regard to case, so "ROBE.ZIP" is taken as well.
  if (!path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive) || !isRecallableName(name))
    return refuse(fileNamePart(path));
  // From here on the archive is found by its name through recalledArchivePath, not by the path
  // that was chosen.
  const QString archive = recalledArchivePath(st, name);
  std::vector<zipio::EntryInfo> entries;
  // Reading the entries now proves that the archive can be opened before anything on the page is
  // replaced; their number also sets the gauge.
  if (!zipio::listArchive(archive, &entries)) return refuse(archive);
  const QString staging = recallStagingFolder(st, name);
  const QFileInfo stagingInfo(staging);
  // A staging place that does not exist yet is fine; a link or a plain file standing there is
  // refused, so nothing is unpacked through it.
  if (stagingInfo.isSymLink() || (stagingInfo.exists() && !stagingInfo.isDir())) return refuse(staging);
  // "Nouvelle collection" first: a changed collection in work is saved
  // with its own items before the list is replaced.
  if (!startNewCollection()) return false;
  CGauge1->setValue(0);
  CGauge1->setMaximum(std::max<int>(1, static_cast<int>(entries.size())));
  CGauge1->show();
  const RecallUnpack unpacked = unpackIntoStaging(st, name, [this](int index, int) {
    CGauge1->setValue(std::min(index, CGauge1->maximum()));
  });
  CGauge1->setMaximum(250);
  CGauge1->hide();
  // The former collection is already cleared at this point, so a refusal here leaves an empty
  // page.
  if (!unpacked.stagingReady) return refuse(staging);
  // Refused entries are only reported; the recall goes on with those that were unpacked.
  if (!unpacked.extract.refused.empty()) {
    QString text = plat::localText(texts::kEntriesRefused, language);
    for (const zipio::RefusedEntry& r : unpacked.extract.refused)
      text += zipio::printableName(r.name) + QLatin1Char('\n');
    tell({title, text, plat::Buttons::Ok, plat::Icon::Warning});
  }
  // The list is built from the files found in staging, not from the archive's entries, so refused
  // entries do not appear in it.
  const QStringList names = stagedFiles(staging);
  // Unticked: creation stores every item, ticked or not.
  for (const QString& file : names) addCheckable(CheckListBox1, file, false);
  Label22->setText(QString::number(names.size()));
  Label4->setText(name + QStringLiteral(".zip"));
  // The field shows the recalled name and stays open to typing; staging,
  // rebuild and sending keep to the name recalled (archiveName), whatever
  // is typed there afterwards.
  Edit1->setText(name);
  Edit1->setEnabled(true);
  // Sends item clicks to the staging folder and keeps SpeedButton6Click from writing over the
  // recalled archive from source files.
  st.stagingDisabled = 0;
  st.nameAccepted = 1;
  st.archiveName = name;
  st.archiveFileName = name + QStringLiteral(".zip");
  st.archiveSizeKB = sizeInKB(QFileInfo(archive).size());
  // Makes startNewCollection save later changes by a rebuild.
  st.recalledArchiveOpen = 1;
  st.archiveReady = 1;
  // List and archive agree right after the recall, so starting a new collection now asks nothing.
  st.archiveModified = 0;
  return true;
}

// Writes the recalled archive again from its staging folder. Without an accepted name there is
// nothing to rebuild, and true lets the caller go on.
bool ExportPage::SpeedButton23Click() {
  if (!nameIsAccepted(st)) return true;
  const QString name = st.archiveName;
  CGauge1->setValue(0);
  CGauge1->setMaximum(std::max(1, CheckListBox1->count()));
  CGauge1->show();
  const zipio::WriteResult result = rebuildFromStaging(st, name, [this](int index, int) {
    CGauge1->setValue(std::min(index, CGauge1->maximum()));
  });
  CGauge1->setMaximum(250);
  CGauge1->hide();
  // archiveModified is left as it was on failure, so the question about saving comes up again next
  // time.
  if (!result.ok) {
    tell(writeFailureMessage(result, st.languageIndex));
    return false;
  }
  st.archiveFileName = name + QStringLiteral(".zip");
  // The size is taken from the new archive, replacing the one noted at the recall.
  st.archiveSizeKB = sizeInKB(result.archiveSize);
  st.archiveModified = 0;
  return true;
}

// Deletes an archive picked in the year folder; the result of the deletion chooses both the text
// and the icon.
void ExportPage::SupprimeruneArchiveZIP1Click() {
  const QString chosen = chooseYearArchive();
  if (chosen.isEmpty()) return;
  st.currentArchivePath = chosen;
  const bool gone = deleteArchiveFile(chosen);
  tell({chosen, plat::localText(gone ? texts::kArchiveDeleted : texts::kArchiveNotDeleted, st.languageIndex),
        plat::Buttons::Ok, gone ? plat::Icon::Information : plat::Icon::Warning});
}

// ---------------------------------------------------------------------------
// Small buttons and the large view.

void ExportPage::SpeedButton1Click() { Edit1->clear(); }

// The limit is raised before the text is set, because setText would cut it otherwise. A path of 52
// characters gets a limit of 52; a shorter text than 30 keeps 30.
void ExportPage::showWholeText(const QString& text) {
  Edit1->setMaxLength(std::max<int>(kNameLength, static_cast<int>(text.size())));
  Edit1->setText(text);
}

void ExportPage::SpeedButton22Click() {
  PageControl2->setGeometry(kLargeViewPlace);
  // Works as a switch: a hidden view is shown and a shown one is hidden. It is raised only when
  // shown, so that the other widgets do not cover it.
  PageControl2->setVisible(PageControl2->isHidden());
  if (PageControl2->isVisible()) PageControl2->raise();
}

void ExportPage::SpeedButton29Click() { plat::openFolder(exportYearFolder(st)); }

void ExportPage::SpeedButton41Click() {
  // The same size as kLargeViewPlace but 24 pixels further right; the other handlers set their own
  // place again before showing the view.
  PageControl2->setGeometry(152, 5, 385, 588);
  // Takes the picture of the small preview, so the view shows the current source even if an
  // archive item was there before.
  Image5->setPicture(Image3->picture());
  PageControl2->setVisible(PageControl2->isHidden());
  if (PageControl2->isVisible()) PageControl2->raise();
}

void ExportPage::SpeedButton460Click() { plat::openFolder(chosenCollectionFolder(st.exportYear)); }

}  // namespace rendalox

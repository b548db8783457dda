// The "Exportation" page: the source list with its previews, the archive
// item list with its staging copies, the archive name, the creation of the
// archive and its sending; and the button states of both pages.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "libs/exchange/archive_items.h"
#include "libs/kit/picture_box.h"
#include "libs/rendal/design.h"
#include "libs/rendal/export_archive.h"
#include "libs/rendal/export_texts.h"
#include "libs/rendal/export_page.h"
#include "libs/rendal/archive_recall.h"
#include "libs/rendal/import_logic.h"
#include "libs/rendal/recall_texts.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/listings.h"
#include "libs/rendal/state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/widgets.h"

namespace rendal {
namespace {

// Moves file names from a source list into an archive list, keeps copies of them in a staging
// folder named after the archive, and writes or rebuilds the zip from there. The page's handlers
// work on the shared State: the listing fills the source side, and an accepted archive name opens
// the staging side, so the buttons that move items check the name first and ask
// ValidateArchiveName for one when needed. A recalled archive takes another path: it is unpacked
// into its staging folder and later rebuilt rather than created. The archiveModified flag ties the
// two together, as it decides whether starting a new archive first offers to save the current one.
constexpr int kSourcePreviewWidth = design::kPreviewWidth;
constexpr int kSourcePreviewHeight = design::kPreviewHeight;
constexpr int kLargePreviewWidth = 352;
constexpr int kLargePreviewHeight = 487;
constexpr int kMaxPreloadNames = 498;
// The horizontal up-down of the source list.
constexpr int kUpDownWidth = 34;
constexpr int kUpDownHeight = 20;

using design::button;
using design::label;
using design::named;
using design::showName;

using design::containsAnyOf;
using design::enableItemButtons;

// Tests the file name part in lower case, so neither the letters of a folder nor capitals in the
// extension decide the answer.
bool isPicture(const QString& name) { return containsAnyOf(fileNamePart(name).toLower(), {"jpg", "bmp"}); }

using exchange::addCheckable;
using exchange::setAllChecked;
using exchange::setChecked;

int checkedCount(const QListWidget* list) {
  int n = 0;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) ++n;
  return n;
}

void tell(const plat::MessageRequest& request) { plat::messages().show(request); }

// Moves the large preview panel with the mouse; a click without a move
// hides it.

}  // namespace

ExportPage::ExportPage(TForm1& form, State& s) : form_(form), st(s) {
  setObjectName(QStringLiteral("TabSheet1"));
  // Every window starts without an accepted name, whatever the flags kept
  // from the previous one say: its name field starts empty.
  st.archiveName.clear();
  // The handlers are bound to control pointers that buildDesign fills, so this order is required.
  // It also means that the starting values set while building do not run the handlers bound
  // afterwards.
  buildDesign();
  connectHandlers();
}

void ExportPage::buildDesign() {
  using dialogkit::place;
  // Year and collection: "Année ->", the check box that unlocks the year
  // list, the year list.
  Label32 = place(label("Label32", QStringLiteral("Année ->")), this, {5, 7, 60, 20});
  CheckBox7 = place(named(new QCheckBox, "CheckBox7"), this, {68, 5, 24, 22});
  ComboBox2 = place(named(new QComboBox, "ComboBox2"), this, {95, 5, 80, 22});
  ComboBox2->setEnabled(false);
  Label25 = place(label("Label25", QStringLiteral("Collection en cours ->")), this, {190, 7, 150, 20});
  Label26 = place(label("Label26", QStringLiteral("...")), this, {345, 7, 140, 20});
  ComboBox1 = place(named(new QComboBox, "ComboBox1"), this, {555, 5, 200, 22});

  // The source choice: "Image", and "Autre" with its browse button, never
  // enabled.
  GroupBox2 = place(named(new QGroupBox(QStringLiteral("Dossier source")), "GroupBox2"), this, {315, 27, 230, 30});
  RadioButton9 = place(named(new QRadioButton(QStringLiteral("Image")), "RadioButton9"), GroupBox2, {6, 11, 80, 18});
  RadioButton3 = place(named(new QRadioButton(QStringLiteral("Autre")), "RadioButton3"), GroupBox2, {90, 11, 80, 18});
  RadioButton3->setEnabled(false);
  SpeedButton46 = place(named(new QPushButton(QStringLiteral("...")), "SpeedButton46"), GroupBox2, {190, 8, 30, 20});
  SpeedButton46->setEnabled(false);

  // Source list and previews.
  Label20 = place(label("Label20", QStringLiteral("0")), this, {5, 35, 50, 20});
  Label28 = place(label("Label28", QStringLiteral("...")), this, {60, 35, 245, 20});
  CheckListBox3 = place(named(new QListWidget, "CheckListBox3"), this, {5, 60, 300, 195});
  Image3 = place(named(new dialogkit::PictureBox, "Image3"), this,
                 {14, 262, kSourcePreviewWidth, kSourcePreviewHeight});
  Image3->setStretch(true);
  Label30 = place(label("Label30", QStringLiteral("...")), this, {315, 262, 230, 20});
  Label31 = place(label("Label31", QStringLiteral("...")), this, {315, 285, 230, 40});
  Label31->setWordWrap(true);
  UpDown2 = place(named(new plat::UpDown, "UpDown2"), this, {405, 150, kUpDownWidth, kUpDownHeight});
  UpDown2->setHorizontal(true);
  // One step below 0 stands for "before the first item" (see UpDown2Click).
  UpDown2->setRange(-1, 4000);
  UpDown2->setPosition(0);
  CheckBox2 = place(named(new QCheckBox(QStringLiteral("Tout")), "CheckBox2"), this, {315, 150, 80, 22});
  ProgressBar4 = place(named(new QProgressBar, "ProgressBar4"), this, {315, 180, 230, 16});
  ProgressBar4->setRange(0, 100);
  ProgressBar4->setValue(0);
  ProgressBar4->setEnabled(false);

  // Moving items.
  SpeedButton4 = place(named(new QPushButton(QStringLiteral(">")), "SpeedButton4"), this, {315, 80, 110, 28});
  SpeedButton5 = place(named(new QPushButton(QStringLiteral(">>")), "SpeedButton5"), this, {435, 80, 110, 28});
  SpeedButton21 = place(named(new QPushButton(QStringLiteral("<")), "SpeedButton21"), this, {315, 114, 110, 28});
  SpeedButton7 = place(named(new QPushButton(QStringLiteral("<<")), "SpeedButton7"), this, {435, 114, 110, 28});
  for (QPushButton* b : {SpeedButton4, SpeedButton5, SpeedButton21, SpeedButton7}) b->setEnabled(false);

  // Large preview panel.
  SpeedButton22 = place(button("SpeedButton22", QStringLiteral("Visuel")), this, {315, 335, 110, 28});
  SpeedButton41 = place(button("SpeedButton41", QStringLiteral("+")), this, {435, 335, 30, 28});
  SpeedButton48 = place(button("SpeedButton48", QStringLiteral("1:1")), this, {470, 335, 40, 28});
  SpeedButton48->setToolTip(QStringLiteral("Taille réelle ou réduite du dessin"));

  // Compression and progress of the creation.
  CheckBox8 = place(named(new QCheckBox(QStringLiteral("Compression")), "CheckBox8"), this, {315, 400, 230, 22});
  ComboBox4 = place(named(new QComboBox, "ComboBox4"), this, {315, 425, 230, 22});
  ComboBox4->addItems(compressionItems());
  ComboBox4->setCurrentIndex(0);
  ComboBox4->setEnabled(false);
  // The design text agrees with item 0 selected above, for which qualityLabel gives the high
  // quality text. ComboBox4Change replaces it in the current language.
  Label39 = place(label("Label39", QStringLiteral("(Haute)")), this, {315, 452, 230, 20});
  Label56 = place(label("Label56", QStringLiteral("Wait")), this, {315, 480, 80, 20});
  Label56->hide();
  CGauge1 = place(named(new QProgressBar, "CGauge1"), this, {315, 505, 230, 18});
  // The resting range. The recall and the rebuild count in files instead and put 250 back when
  // they end; creation sets its maximum from the number of items in the list.
  CGauge1->setRange(0, 250);
  CGauge1->setValue(0);
  CGauge1->hide();

  // Archive.
  Label5 = place(label("Label5", QStringLiteral("Nom :")), this, {555, 35, 50, 20});
  Edit1 = place(named(new QLineEdit, "Edit1"), this, {610, 33, 250, 22});
  SpeedButton28 = place(button("SpeedButton28", QStringLiteral("X")), this, {865, 33, 26, 22});
  SpeedButton28->setToolTip(QStringLiteral("Sortie sans sélection "));
  CheckListBox1 = place(named(new QListWidget, "CheckListBox1"), this, {555, 60, 450, 400});
  UpDown3 = place(named(new plat::UpDown, "UpDown3"), this, {765, 544, kUpDownWidth, kUpDownHeight});
  UpDown3->setHorizontal(true);
  // The range does not follow the list. UpDown3Click compares the position with the number of
  // items itself and brings it back to 0, so the control's own wrapping stays off.
  UpDown3->setRange(0, 4000);
  UpDown3->setWrap(false);
  OpenDialog1.kind = plat::FileRequest::Open;
  OpenDialog1.filter = QStringLiteral("Archive (*.zip)");
  Label7 = place(label("Label7", QStringLiteral("Archive : ")), this, {555, 468, 70, 20});
  Label4 = place(label("Label4", QStringLiteral("...")), this, {625, 468, 300, 20});
  Label22 = place(label("Label22", QStringLiteral("0")), this, {935, 468, 70, 20});
  SpeedButton19 = place(button("SpeedButton19", QStringLiteral("Nouveau")), this, {555, 500, 140, 28});
  SpeedButton6 = place(button("SpeedButton6", QStringLiteral("Créer l'archive")), this, {705, 500, 140, 28});
  SpeedButton6->setEnabled(false);
  SpeedButton24 = place(button("SpeedButton24", QStringLiteral("Expédier l'archive")), this, {855, 500, 150, 28});
  SpeedButton24->setEnabled(false);
  SpeedButton29 = place(button("SpeedButton29", QStringLiteral("Accéder aux archives")), this, {555, 540, 200, 28});
  SpeedButton111 = place(button("SpeedButton111", QStringLiteral("Sortie")), this, {905, 610, 100, 30});
  SpeedButton111->setToolTip(QStringLiteral("Sortie de VARDELIS"));

  // The large preview panel floats over the page.
  buildLargeView({kLargePreviewWidth, kLargePreviewHeight}, {128, 5, 385, 588});
  buildHeadingsAndHiddenChoices();
}

void ExportPage::connectHandlers() {
  bindCommonControls(form_);
  plat::onComboChange(ComboBox1, [this] { ComboBox1Change(); });
  connect(CheckBox7, &QCheckBox::clicked, this, [this] { plat::guard([this] { CheckBox7Click(); }); });
  // Qt emits itemChanged for check marks set by code as well as by the user. Code that marks items
  // of this list has to hold the signal back, or the handler takes the new mark off again.
  connect(CheckListBox3, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { plat::guard([this, item] { CheckListBox3ClickCheck(item); }); });
  plat::onCheckClick(CheckBox2, [this] { CheckBox2Click(); });
  plat::onClick(SpeedButton28, [this] { SpeedButton28Click(); });
  plat::onCheckClick(CheckBox8, [this] { CheckBox8Click(); });
  plat::onComboChange(ComboBox4, [this] { ComboBox4Change(); });
}

namespace {

// The file the request names when it is a file inside the work folder
// (its path relative to the work folder or absolute, links resolved) with
// the same file name as the preloaded one; empty otherwise.
QString givenFileInsideWorkFolder(const State& s) {
  QString given = plat::getField(s.request.FilePath);
  given.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // Only the file name part is compared with the preloaded name: a request for Images\2004\a.jpg
  // matches a preloaded a.jpg.
  if (given.isEmpty() || fileNamePart(given) != s.currentArchivePath) return QString();
  if (QDir::isRelativePath(given)) given = s.workFolder + QLatin1Char('/') + given;
  const QFileInfo file(given);
  // Resolving links and ".." before comparing makes the test below apply to where the file really
  // lies. Qt returns an empty path for a file that does not exist, which the next test refuses
  // too.
  const QString real = file.canonicalFilePath();
  const QString work = QFileInfo(s.workFolder).canonicalFilePath();
  // The slash added to the work folder matters: without it, /data/work2/a.jpg would pass as a file
  // inside /data/work.
  if (!file.isFile() || real.isEmpty() || work.isEmpty() || !real.startsWith(work + QLatin1Char('/'))) return QString();
  return real;
}

}  // namespace

QString ExportPage::sourceFolder() const { return st.exportSourceFolder; }

// The file behind a source item: a listed name lies in the folder the
// export page listed last; a name carrying its folder (the start-up list of
// bitmaps) lies below the work folder.
QString ExportPage::sourcePathOf(const QString& name) const {
  QString relative = name;
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (relative.contains(QLatin1Char('/'))) {
    // Cleaning resolves ".." before the prefix is compared. With the work folder /w/v, the name
    // Images/../../x.bmp becomes /w/x.bmp and gives an empty path. The prefix is compared as it
    // stands, so workFolder has to be in cleaned form without a trailing slash.
    const QString path = QDir::cleanPath(st.workFolder + QLatin1Char('/') + relative);
    return path.startsWith(st.workFolder + QLatin1Char('/')) ? path : QString();
  }
  // A name without a folder has meaning only relative to the last export listing, so before a
  // first listing there is no path. An empty result makes previewSource return without touching
  // the previews.
  if (!plat::isSafeName(relative) || sourceFolder().isEmpty()) return QString();
  return sourceFolder() + QLatin1Char('/') + relative;
}

// ---------------------------------------------------------------------------
// Source list.

void ExportPage::RadioButton9Click() { ListExportImageSource(); }

void ExportPage::ListExportImageSource() {
  SpeedButton46->setEnabled(false);
  // Starts from the folder of the chosen year and goes one level down when a collection is
  // selected. Entry 0 of the combo, or no selection, lists the year folder itself.
  QString folder = yearFolder(st, st.exportYear);
  st.listedFolderPrefix = QStringLiteral("Images/") + st.exportYear + QLatin1Char('/');
  if (ComboBox1->currentIndex() > 0) {
    const QString collection = ComboBox1->currentText();
    // A collection that is gone leaves the year folder listed.
    if (plat::isSafeName(collection) && QFileInfo(folder + QLatin1Char('/') + collection).isDir()) {
      // Prefix and folder have to grow together, as both describe the same place: Images/2004/
      // becomes Images/2004/Ete/ while the folder gains /Ete.
      st.listedFolderPrefix += collection + QLatin1Char('/');
      folder += QLatin1Char('/') + collection;
    }
  }
  enter(folder);
  st.listedFolderPath = folder;
  // Kept apart from listedFolderPath because sourcePathOf resolves the names of this list through
  // it. It has to change together with the items, or a name would lead to a file in another
  // folder.
  st.exportSourceFolder = folder;
  listFolderFiles(st, folder);

  Label20->setText(QString::number(st.folderFileTable.size()));
  CheckListBox3->clear();
  // An empty folder ends here with a cleared list and a count of 0, before first() is called
  // below, which needs at least one name.
  if (st.folderFileTable.isEmpty()) return;
  CheckListBox3->setCurrentRow(-1);
  UpDown2->setPosition(0);
  for (const QString& name : st.folderFileTable) addCheckable(CheckListBox3, name, false);
  // Counts the files listed, although none is checked yet. CheckBox2Click and
  // CheckListBox3ClickCheck later replace it with a count of check marks.
  st.exportSourceCount = static_cast<std::int32_t>(st.folderFileTable.size());

  const QString first = st.folderFileTable.first();
  const QString path = folder + QLatin1Char('/') + first;
  if (isPicture(first) && QFileInfo::exists(path)) Image3->loadFile(path);
  showName(Label28, first, 35);
}

void ExportPage::CheckListBox3Click() {
  enter(st.workFolder);
  const int row = CheckListBox3->currentRow();
  if (CheckListBox3->count() == 0 || row < 0) return;
  const QString name = CheckListBox3->item(row)->text();
  const QString part = fileNamePart(name);
  const QString lower = part.toLower();

  // The groups are tested in turn and the first match decides. Formats that cannot be shown leave
  // before the arrows and the name label are updated, so these still describe the item chosen
  // before.
  if (containsAnyOf(lower, {"mov", "raw", "tif", "png", "gif"})) {
    tell({plat::localText(texts::kOrmiscaInformationTitle, st.languageIndex),
          plat::localText(texts::kFormatNotShown, st.languageIndex)});
    return;
  }
  // Videos go to the viewer with their file name and folder separately, and return without moving
  // the arrows or loading a preview.
  if (containsAnyOf(lower, {"avi", "mpg", "wmv"})) {
    showName(Label28, part, 27);
    const QString path = sourcePathOf(name);
    if (path.isEmpty()) return;
    const QString folder = QFileInfo(path).absolutePath();
    enter(folder);
    startViewer(st, part, folder);
    st.sourcePreviewEnabled = true;
    return;
  }
  if (containsAnyOf(lower, {"jpg", "bmp"})) {
    const QString path = sourcePathOf(name);
    // Without a path the folder is not changed and previewSource does nothing, but the arrows and
    // the name below still follow the selected row.
    if (!path.isEmpty()) enter(QFileInfo(path).absolutePath());
    previewSource(path);
  }
  UpDown2->setPosition(row);
  showName(Label28, part, 30);
}

void ExportPage::UpDown2Click() {
  // The names of the export list itself: the process-wide listing table may
  // hold what the import page listed since.
  const int count = CheckListBox3->count();
  if (count == 0) return;
  enter(st.workFolder);
  if (CheckListBox3->currentRow() < 0) CheckListBox3->setCurrentRow(0);

  // The cycle has one empty place after the last item. With 5 items, positions 0 to 4 select an
  // item and 5 selects none; stepping right to 6 gives 0, and stepping left from 0 gives -1, which
  // becomes 5. The corrected position is written back, so that the next step starts from it.
  int position = UpDown2->position();
  if (position == count + 1) position = 0;
  if (position < 0) position = count;
  UpDown2->setPosition(position);
  CheckListBox3->setCurrentRow(position < count ? position : -1);

  // Positions past the last item select nothing and show no name.
  const QString name = position < count ? CheckListBox3->item(position)->text() : QString();
  if (!name.isEmpty() && isPicture(name)) previewSource(sourcePathOf(name));
  showName(Label28, name, 27);
}

// Shows the source picture at `path` in both previews with its size and type.
void ExportPage::previewSource(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  enter(QFileInfo(path).absolutePath());
  Image3->loadFile(path);
  // The large preview takes the picture Image3 has just loaded, so the file is not read again for
  // it. Image3 therefore has to be loaded first.
  Image5->setPicture(Image3->picture());
  // ShowPictureType reads the size from this copy, not from the preview. Emptying it first means
  // that a file that fails to load is reported as 0 by 0 and not with the size of the picture
  // before it.
  st.currentPicture = QImage();
  st.currentPicture.load(path);
  ShowPictureType();
}

void ExportPage::ShowPictureType() {
  const int w = st.currentPicture.width();
  const int h = st.currentPicture.height();
  Label30->setText(QStringLiteral("X=%1 / Y=%2").arg(w).arg(h));
  // The size is shown in every language, the type in French alone, as its texts exist in French
  // here.
  if (st.languageIndex != 0) return;
  const char* type = nullptr;
  // The order of the tests matters at the end: 80 by 80 also fits the last range and has to be
  // caught before it. So 80 by 80 gives Tissus and 80 by 60 gives Motif. A picture that did not
  // load has width 0 and matches no type.
  if (w == 470 && h == 650) type = "Type : Vêtement | Mannequin | Habillage";
  else if (w == 458 && h == 430) type = "Type : Canevas";
  else if (w == 480 && h == 417) type = "Type : Accessoire";
  else if (w == 80 && h == 80) type = "Type : Tissus";
  else if (w >= 10 && w <= 90 && h <= 90) type = "Type : Motif";
  if (type) Label31->setText(QString::fromUtf8(type));
}

void ExportPage::CheckBox2Click() {
  const bool all = CheckBox2->isChecked();
  setAllChecked(CheckListBox3, all);
  st.exportSourceCount = all ? CheckListBox3->count() : 0;
  Label20->setText(QString::number(st.exportSourceCount));
}

void ExportPage::CheckListBox3ClickCheck(QListWidgetItem* item) {
  // Only the user's clicks arrive here; a check mark the user sets is taken
  // back, one the user clears stays cleared.
  if (!item || item->listWidget() != CheckListBox3) return;
  // The clicked item becomes the current one, so that a click on the check box also chooses what
  // SpeedButton4Click moves.
  CheckListBox3->setCurrentItem(item);
  st.exportSourceCount = checkedCount(CheckListBox3);
  Label20->setText(QString::number(st.exportSourceCount));
  // SpeedButton4Click refuses a checked source as already in the archive. A mark left here by a
  // click would therefore keep the file from being added.
  if (item->checkState() == Qt::Checked) setChecked(item, false);
}

// ---------------------------------------------------------------------------
// Archive item list.

void ExportPage::SpeedButton4Click() {
  CheckListBox1->setProperty("scrollExtent", 400);
  enter(exportArchivesFolder(st));
  // The first use of the button also accepts the name. ValidateArchiveName tells the user itself
  // why a name is refused, so the second test just skips the move.
  if (!nameIsAccepted(st)) ValidateArchiveName();
  if (nameIsAccepted(st) && CheckListBox3->count() > 0) {
    if (CheckListBox3->currentRow() < 0) CheckListBox3->setCurrentRow(0);
    QListWidgetItem* source = CheckListBox3->currentItem();
    const bool listed = !CheckListBox1->findItems(source->text(), Qt::MatchExactly).isEmpty();
    // A source counts as already in the archive when it is checked or when the archive list holds
    // exactly the same text. The return leaves archiveModified as it was, since nothing changed.
    if (source->checkState() == Qt::Checked || listed) {
      tell({plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
            plat::localText(texts::kAlreadyInArchive, st.languageIndex)});
      return;
    }
    // The path is resolved here because the shared function knows nothing of this page's listing
    // rules: a bare name and a name with its folder lead to different places in sourcePathOf.
    exchange::addArchiveItem(st, source, CheckListBox1, sourcePathOf(source->text()));
    CheckListBox1->setCurrentRow(-1);
  }
  st.archiveModified = 1;
}

void ExportPage::SpeedButton5Click() {
  CheckListBox1->setProperty("scrollExtent", 400);
  enter(exportArchivesFolder(st));
  if (!nameIsAccepted(st)) ValidateArchiveName();
  if (nameIsAccepted(st)) {
    if (CheckListBox3->currentRow() < 0 && CheckListBox3->count() > 0) CheckListBox3->setCurrentRow(0);
    // Equal numbers are taken to mean that everything has been moved already. Nothing is emptied
    // or copied again then, and the modified flag stays as it was; two empty lists end here too.
    if (CheckListBox1->count() == CheckListBox3->count()) return;
    // Items moved one by one are taken out first, so that the whole source list is added to an
    // emptied archive list. The name is accepted at this point, so the call does not ask for it
    // again.
    SpeedButton7Click();
    exchange::addEverySource(st, CheckListBox3, CheckListBox1, ProgressBar4,
                             [this](const QString& name) { return sourcePathOf(name); });
  }
  st.archiveModified = 1;
}

void ExportPage::SpeedButton21Click() {
  // ValidateArchiveName runs only while no name is accepted. Calling it again afterwards would try
  // to make the same staging folder a second time and report a failure.
  if (!nameIsAccepted(st) && !ValidateArchiveName()) return;
  exchange::removeSelectedArchiveItem(st, CheckListBox1, CheckListBox3, Label22);
}

void ExportPage::SpeedButton7Click() {
  if (!nameIsAccepted(st) && !ValidateArchiveName()) return;
  if (st.stagingDisabled == 0) plat::makeFolder(exportYearFolder(st));
  exchange::clearArchiveItems(st, CheckListBox1, CheckListBox3, Label22);
}

void ExportPage::SpeedButton22Click() {
  PageControl2->setGeometry(128, 5, 385, 588);
  // Shows the panel only when the archive list has items; a second click, or an empty list, hides
  // it. SpeedButton41Click differs: it toggles whatever the list holds and copies the source
  // preview into the panel.
  if (PageControl2->isHidden() && CheckListBox1->count() > 0) {
    PageControl2->show();
    // The panel covers part of the source list and the middle column, so it has to be brought in
    // front of these controls when shown.
    PageControl2->raise();
  } else {
    PageControl2->hide();
  }
}

void ExportPage::PreloadGivenFile() {
  const QString folder = imagesFolder(st);
  st.listedFolderPrefix = folder + QLatin1Char('/');
  st.listedFolderPath = folder;
  st.exportSourceFolder = folder;
  // Looked up before the listing, because the host may name a file outside the images folder
  // listed here. It stays empty when the request does not lead to a matching file in the work
  // folder, and the listing is then used to find it.
  st.givenFilePath = givenFileInsideWorkFolder(st);
  enter(folder);
  listFolderFiles(st, folder);
  // The message does not stop the preload: 498 names pass without it, 499 bring it up, and the
  // list is filled in both cases.
  if (st.folderFileTable.size() > kMaxPreloadNames)
    tell({plat::localText(texts::kTooManyNamesTitle, st.languageIndex),
          plat::localText(texts::kTooManyNames, st.languageIndex)});

  const std::optional<int> listed =
      exchange::listGivenFileSources(st, CheckListBox3, Label20, UpDown2, st.currentArchivePath);
  if (!listed) return;
  const int match = *listed;
  // Staged from where it was found once the archive name is accepted.
  if (match >= 0 && st.givenFilePath.isEmpty()) st.givenFilePath = sourcePathOf(st.folderFileTable[match]);
  // A negative match means that the given file is not among the names listed. The first source is
  // then selected and previewed, while the archive list still receives the given name below.
  const int chosen = match < 0 ? 0 : match;
  CheckListBox3->setCurrentRow(chosen);
  setChecked(CheckListBox3->item(chosen), true);
  CheckListBox3Click();

  CheckListBox1->setProperty("scrollExtent", 400);
  // Only the name is added now. The copy is made in ValidateArchiveName, which finds this entry by
  // its text, so the text must stay the bare file name.
  addCheckable(CheckListBox1, st.currentArchivePath, true);
  enter(exportArchivesFolder(st));
  st.archiveModified = 1;
}

// ---------------------------------------------------------------------------
// Archive name, creation and sending.

bool ExportPage::ValidateArchiveName() {
  QString name = Edit1->text();
  // Blanks are taken out of names longer than 7 characters only. "ma robe 1" has 9 and is
  // shortened, with the field showing the result; "ma robe" has exactly 7 and goes to the check
  // with its blank.
  if (!name.isEmpty() && name != QLatin1String("Utilisateur") && name.size() > 7 &&
      name.contains(QLatin1Char(' '))) {
    name = withoutBlanks(name);
    Edit1->setText(name);
  }
  const QString year = exportYearFolder(st);
  ArchiveNameCheck check = checkArchiveName(name, year);
  if (check == ArchiveNameCheck::Accepted) {
    // The year folder is made only for a name that may be used.
    plat::makeFolder(year);
    enter(year);
    // Checked again now that the year folder exists, since the first answer may have been given
    // without a folder to look into.
    check = checkArchiveName(name, year);
    // Accepting a name includes making its staging folder. Qt's mkdir creates a single level, so
    // the year folder must be there first, and it fails when the folder already exists. The
    // failure is worded like one of the zip creation, with the name as the failed item.
    if (check == ArchiveNameCheck::Accepted && !QDir(year).mkdir(name)) {
      zipio::WriteResult failed;
      failed.error = zipio::WriteError::CannotCreate;
      failed.failedItem = name;
      tell(creationFailureMessage(failed, st.languageIndex));
      return false;
    }
  }
  if (check != ArchiveNameCheck::Accepted) {
    tell(refusalMessage(check, name, st.languageIndex));
    return false;
  }
  // The name and the flags are set before the host's file is copied below, as the staging folder
  // is found through the accepted name.
  st.archiveName = name;
  Edit1->setEnabled(false);
  st.nameAccepted = 1;
  st.stagingDisabled = 0;
  // The host's file went into the list before there was a staging folder.
  if (!st.givenFilePath.isEmpty() &&
      !CheckListBox1->findItems(fileNamePart(st.givenFilePath), Qt::MatchExactly).isEmpty())
    stageCopy(st, st.givenFilePath);
  // Cleared whether or not a copy was made, so that a later archive name does not receive the same
  // file.
  st.givenFilePath.clear();
  return true;
}

void ExportPage::SpeedButton19Click() { startNewArchive(); }

bool ExportPage::startNewArchive() {
  form_.showExportPage();
  if (st.archiveModified) {
    const plat::Answer a =
        plat::messages().show({plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
                               plat::localText(texts::kArchiveModified, st.languageIndex), plat::Buttons::YesNo,
                               plat::Icon::Information});
    // Answering No goes straight on and drops the changes. After Yes, the kind of archive decides:
    // a recalled one is rebuilt from its staging folder, another is created from the checked
    // items.
    if (a == plat::Answer::Yes) {
      // A recalled archive that could not be rebuilt stays in work.
      if (st.recalledArchiveOpen == 1) {
        if (!SpeedButton23Click()) return false;
      } else {
        SpeedButton6Click();
      }
    }
  }
  // Forgotten before the reset, or the next accepted name could still stage a file meant for the
  // previous archive.
  st.givenFilePath.clear();
  exchange::startArchiveAfresh(st, {Edit1, Label22, Label4, CheckListBox1, CheckListBox3, PageControl2});
  return true;
}

void ExportPage::SpeedButton6Click() {
  if (!nameIsAccepted(st)) return;
  plat::makeFolder(exportYearFolder(st));
  enter(exportYearFolder(st));
  Label56->show();
  // The zip is written within this call, before the event loop runs again, so the label has to be
  // painted at once to be seen.
  Label56->repaint();

  const int count = CheckListBox1->count();
  std::vector<ArchiveListItem> items;
  // The progress index counts checked items, the list counts all of them. With row 1 of four
  // unchecked, rows holds 0, 2, 3, and entry 1 selects row 2.
  std::vector<int> rows;  // list row of each entry
  for (int r = 0; r < count; ++r) {
    const QListWidgetItem* item = CheckListBox1->item(r);
    items.push_back({item->text(), item->checkState() == Qt::Checked});
    if (items.back().checked) rows.push_back(r);
  }
  // A maximum of at least 1 keeps an empty list from giving the range 0 to 0, which QProgressBar
  // shows as a moving busy bar.
  CGauge1->setMaximum(std::max(count, 1));
  CGauge1->setValue(0);
  CGauge1->show();

  // The combo counts only while the compression box is checked; otherwise -1 is passed instead of
  // a quality.
  const int quality = CheckBox8->isChecked() ? jpegQualityOfItem(ComboBox4->currentIndex()) : -1;
  const zipio::WriteResult result =
      writeExportArchive(st, items, quality, [this, &rows](int index, int total) {
        // An index equal to the total marks the end and has no row, so it fills the gauge instead
        // of looking into rows.
        if (index < total) {
          CheckListBox1->setCurrentRow(rows[static_cast<std::size_t>(index)]);
          CheckListBox1->repaint();
          CGauge1->setValue(rows[static_cast<std::size_t>(index)]);
        } else {
          CGauge1->setValue(CGauge1->maximum());
        }
      });
  plat::makeFolder(st.workFolder + QStringLiteral("/provisoire"));
  exchange::finishArchiveWrite(st, result, CGauge1, Label56, Label4, creationFailureMessage);
}

void ExportPage::SpeedButton24Click() {
  exchange::sendArchive(st, {texts::kLargeAttachmentTitle, texts::kLargeAttachment, texts::kOrmiscaMessageTitle,
                             texts::kRequestNotWritten});
}

void ExportPage::CheckBox8Click() {
  const bool on = CheckBox8->isChecked();
  ComboBox4->setEnabled(on);
  // Turning compression on proposes item 4, which qualityLabel reads as average; turning it off
  // goes back to item 0, high quality.
  ComboBox4->setCurrentIndex(on ? 4 : 0);
  // Called directly, so that the label is right even if a change made by code does not reach the
  // combo's handler.
  ComboBox4Change();
}

void ExportPage::ComboBox4Change() {
  Label39->setText(qualityLabel(ComboBox4->currentIndex(), st.languageIndex));
}

void ExportPage::SpeedButton28Click() { Edit1->clear(); }

void ExportPage::SpeedButton29Click() {
  plat::openFolder(exportArchivesFolder(st) + QLatin1Char('/') + QString::number(plat::currentYear()));
}

void ExportPage::SpeedButton41Click() {
  PageControl2->setGeometry(152, 5, 385, 588);
  Image5->setPicture(Image3->picture());
  PageControl2->setVisible(PageControl2->isHidden());
  if (!PageControl2->isHidden()) PageControl2->raise();
}

// ---------------------------------------------------------------------------
// Archive history, recall, rebuild and deletion; the archive item list.

std::optional<QString> ExportPage::chooseYearArchive() {
  form_.showExportPage();
  CheckListBox1->setProperty("scrollExtent", 400);
  const QString year = exportYearFolder(st);
  // The folder is made before the dialog opens, so that the dialog has a place to start in even
  // before the year's first archive.
  plat::makeFolder(year);
  enter(year);
  OpenDialog1.folder = year;
  std::optional<QString> chosen = plat::messages().chooseFile(OpenDialog1);
  // An empty choice becomes no choice, so callers have a single case of cancelling to test.
  if (chosen && chosen->isEmpty()) chosen.reset();
  return chosen;
}

void ExportPage::Rappeldunearchive2Click() {
  const std::optional<QString> chosen = chooseYearArchive();
  if (!chosen) {
    RadioButton9Click();
    return;
  }
  st.currentArchivePath = *chosen;
  const bool recalled = RecallExportArchive(*chosen);
  // The sources are listed again even when the recall failed, because the recall may already have
  // emptied the lists and changed the folder.
  RadioButton9Click();
  if (!recalled) return;
  Label4->setText(st.archiveFileName);
  st.archiveReady = 1;
  // Set after the recall has succeeded. While RecallExportArchive runs, the flag still describes
  // the archive in work before it, and startNewArchive needs that value to choose between rebuild
  // and creation.
  st.recalledArchiveOpen = 1;
  enterIntoArchiveHistory(st.exportHistory, st.exportHistorySlots, st.currentArchivePath);
}

// Works in two halves. The name, the zip and the staging folder are checked while the archive in
// work is still untouched; then that archive is closed and the recalled one takes its place. The
// state fields are set at the end, once the files are unpacked.
bool ExportPage::RecallExportArchive(const QString& path) {
  const int language = st.languageIndex;
  const QString title = plat::localText(texts::kOrmiscaMessageTitle, language);
  // The archive is always the one of that name in the year folder, and
  // its staging folder lies beside it, wherever the file was chosen.
  const QString name = recalledArchiveName(path);
  if (!isRecallableName(name)) {
    tell({title, plat::localText(texts::kRecallBadName, language).arg(fileNamePart(path)), plat::Buttons::Ok,
          plat::Icon::Warning});
    return false;
  }
  const QString archive = recalledArchivePath(st, name);
  std::vector<zipio::EntryInfo> entries;
  // The entries read here serve to prove that the zip can be read and to set the gauge; the list
  // itself is filled from the staging folder later.
  if (!zipio::listArchive(archive, &entries)) {
    tell({title, plat::localText(texts::kRecallUnreadable, language).arg(archive), plat::Buttons::Ok,
          plat::Icon::Warning});
    return false;
  }
  // A staging folder that cannot be used stops the recall before anything changes.
  const QString staging = recallStagingFolder(st, name);
  const QFileInfo stagingInfo(staging);
  // A missing folder is accepted, a real folder too, but a plain file or a link is refused. The
  // second test on isSymLink is for a link whose target is gone: exists() answers false for it,
  // though the name is taken.
  const bool stagingUsable =
      stagingInfo.exists() ? stagingInfo.isDir() && !stagingInfo.isSymLink() : !stagingInfo.isSymLink();
  if (!stagingUsable) {
    tell({title, plat::localText(texts::kRecallNoStaging, language).arg(staging), plat::Buttons::Ok,
          plat::Icon::Warning});
    return false;
  }
  // "Nouveau" first, so that a changed archive in work is saved with its
  // own items before the list is replaced.
  if (!startNewArchive()) return false;
  Label4->setText(name + QStringLiteral(".zip"));

  CGauge1->setValue(0);
  CGauge1->setMaximum(std::max<int>(1, static_cast<int>(entries.size())));
  CGauge1->show();
  const RecallUnpack unpacked = unpackIntoStaging(st, name, [this](int index, int) {
    CGauge1->setValue(std::min(index, CGauge1->maximum()));
    if (CGauge1->isVisible()) CGauge1->repaint();
  });
  CGauge1->setMaximum(250);
  CGauge1->hide();
  if (!unpacked.stagingReady) {
    tell({title, plat::localText(texts::kRecallNoStaging, language).arg(staging), plat::Buttons::Ok,
          plat::Icon::Warning});
    return false;
  }
  // A report of entries that were not unpacked does not end the recall: it goes on with the files
  // that are in the staging folder.
  const QString report = unpackReport(unpacked.extract, language);
  if (!report.isEmpty()) tell({title, report, plat::Buttons::Ok, plat::Icon::Warning});

  enter(staging);
  const QStringList names = stagedFiles(staging);
  Label22->setText(QString::number(names.size()));
  st.stagingDisabled = 0;
  // Checked, as creation stores the checked items only.
  for (const QString& file : names) addCheckable(CheckListBox1, file, true);
  // The field shows the recalled name and stays open to typing; staging,
  // rebuild, creation, sending and the item previews keep to the name
  // recalled (archiveName), whatever is typed there afterwards.
  Edit1->setText(name);
  Edit1->setEnabled(true);
  // The name is accepted directly and not through ValidateArchiveName, which would try to make a
  // staging folder that already exists by now.
  st.nameAccepted = 1;
  st.archiveName = name;
  st.archiveFileName = name + QStringLiteral(".zip");
  st.archiveSizeKB = sizeInKB(QFileInfo(archive).size());
  return true;
}

bool ExportPage::SpeedButton23Click() {
  const QString year = exportYearFolder(st);
  plat::makeFolder(year);
  enter(year);
  // Without an accepted name there is no archive in work to rebuild.
  if (!nameIsAccepted(st)) return true;
  const QString name = st.archiveName;
  CGauge1->setValue(0);
  CGauge1->setMaximum(std::max(1, CheckListBox1->count()));
  CGauge1->show();
  const zipio::WriteResult result = rebuildFromStaging(st, name, [this](int index, int) {
    // The maximum comes from the list, while the index comes from the files being packed. The
    // limit keeps the gauge in range if the two numbers differ.
    CGauge1->setValue(std::min(index, CGauge1->maximum()));
    if (CGauge1->isVisible()) CGauge1->repaint();
  });
  CGauge1->setMaximum(250);
  CGauge1->hide();
  const QString fileName = name + QStringLiteral(".zip");
  if (!result.ok) {
    tell({plat::localText(texts::kOrmiscaMessageTitle, st.languageIndex),
          plat::localText(texts::kRebuildFailed, st.languageIndex).arg(fileName, failureReason(result)),
          plat::Buttons::Ok, plat::Icon::Warning});
    // Leaves archiveModified as it was, so the changes are still offered for saving the next time
    // an archive is started.
    return false;
  }
  st.archiveFileName = fileName;
  st.archiveSizeKB = sizeInKB(result.archiveSize);
  Label4->setText(QStringLiteral("Archive_E\\") + fileName);
  st.archiveModified = 0;
  return true;
}

void ExportPage::SupprimeruneArchiveZIP1Click() {
  const std::optional<QString> chosen = chooseYearArchive();
  if (!chosen) return;
  st.currentArchivePath = *chosen;
  // Deletes the file at the chosen path itself, whereas a recall takes just the name from the path
  // and looks in the year folder.
  const bool gone = deleteArchiveFile(*chosen);
  tell({*chosen, plat::localText(gone ? texts::kArchiveDeleted : texts::kArchiveNotDeleted, st.languageIndex),
        plat::Buttons::Ok, gone ? plat::Icon::Information : plat::Icon::Warning});
}

void ExportPage::CheckListBox1Click() {
  const int row = CheckListBox1->currentRow();
  if (row < 0 || row >= CheckListBox1->count()) return;
  const QString text = CheckListBox1->item(row)->text();
  const QString part = fileNamePart(text);
  // The item's copy in the staging folder of the accepted name; before a
  // name is accepted, in the folder of the name shown.
  const QString typed = Edit1->text();
  const QString staging = nameIsAccepted(st)         ? stagingFolder(st)
                          : plat::isSafeName(typed) ? exportYearFolder(st) + QLatin1Char('/') + typed
                                                    : QString();
  const QString itemPath = staging.isEmpty() || !plat::isSafeName(part) ? QString() : staging + QLatin1Char('/') + part;

  if (isRefusedLibraryFormat(part)) {
    tell({plat::localText(texts::kOrmiscaInformationTitle, st.languageIndex),
          plat::localText(texts::kFormatNotShown, st.languageIndex)});
    return;
  }
  if (isLibraryVideo(part)) {
    PageControl2->hide();
    // The viewer starts only if the staging folder could be entered, and the large panel is hidden
    // beforehand as it has no picture to show for a video.
    if (!itemPath.isEmpty() && enter(staging)) startViewer(st, part, staging);
    st.sourcePreviewEnabled = true;
    return;
  }
  PageControl2->setGeometry(128, 5, 385, 588);
  PageControl2->show();
  PageControl2->raise();
  if (!itemPath.isEmpty() && QFileInfo(itemPath).isFile()) {
    Image5->loadFile(itemPath);
  } else {
    enter(st.workFolder);
    // Falls back to the work folder for an item without a staged copy. The full text is used here,
    // not the name part, so an item Images/a.bmp is looked for in the Images folder.
    const QString inWork = st.workFolder + QLatin1Char('/') + text;
    if (!isVideoName(text) && QFileInfo(inWork).isFile()) Image5->loadFile(inWork);
  }
  UpDown3->setPosition(row);
  Label22->setText(QString::number(checkedCount(CheckListBox1)));
}

void ExportPage::UpDown3Click() {
  const int count = CheckListBox1->count();
  if (count == 0) return;
  // Right past the last item comes back to the first.
  if (UpDown3->position() >= count) UpDown3->setPosition(0);
  // Unlike the arrows of the source list, these have no empty place: with 3 items, position 3
  // becomes 0 and selects the first. The click handler is then called directly to show the item.
  CheckListBox1->setCurrentRow(UpDown3->position());
  CheckListBox1Click();
}


// ---------------------------------------------------------------------------
// Headings, help and the choices nothing reads.

void ExportPage::buildHeadingsAndHiddenChoices() {
  using dialogkit::place;
  Label8 = place(label("Label8", QStringLiteral("Source des fichiers")), this, {315, 58, 230, 20});
  RadioGroup1 = place(named(new QGroupBox(QStringLiteral("Destination")), "RadioGroup1"), this, {315, 532, 230, 50});
  auto* destinations = new QHBoxLayout(RadioGroup1);
  destinations->setContentsMargins(6, 2, 6, 2);
  RadioButton15 = named(new QRadioButton(QStringLiteral("Archive (ZIP)")), "RadioButton15");
  RadioButton16 = named(new QRadioButton(QStringLiteral("Archive (RAR)")), "RadioButton16");
  RadioButton15->setChecked(true);
  RadioButton16->setEnabled(false);
  destinations->addWidget(RadioButton15);
  destinations->addWidget(RadioButton16);
  Label27 = place(label("Label27", QStringLiteral("Autre dossier ->")), this, {315, 590, 230, 20});
  SpeedButton25 = place(button("SpeedButton25", QStringLiteral("?")), this, {865, 610, 34, 30});

  // Each entry holds the address of a member pointer, which build fills, so the members are valid
  // only after the loop. The grid has two columns: entry 3 lies in column 1 of row 1, at 430, 637.
  const design::Hidden<QRadioButton> choices[] = {
      {&RadioButton10, "RadioButton10", "Accessoire"}, {&RadioButton11, "RadioButton11", "Canevas"},
      {&RadioButton12, "RadioButton12", "Mannequin"},  {&RadioButton13, "RadioButton13", "Tissu"},
      {&RadioButton14, "RadioButton14", "Motif"},      {&RadioButton17, "RadioButton17", "Habillage"}};
  for (int k = 0; k < 6; ++k)
    choices[k].build(this, {315 + (k % 2) * 115, 615 + (k / 2) * 22, 110, 22});
  QPushButton** kinds[] = {&SpeedButton3,  &SpeedButton9,  &SpeedButton10, &SpeedButton11,
                           &SpeedButton12, &SpeedButton13, &SpeedButton14, &SpeedButton15,
                           &SpeedButton16, &SpeedButton17, &SpeedButton18};
  for (int k = 0; k < 11; ++k) {
    // The design's numbers jump from 3 to 9, so entry 0 gets 3 and entry k gets k + 8, up to 18
    // for entry 10. This has to stay in step with the order of kinds and of kAccessoryKinds.
    const QByteArray name = "SpeedButton" + QByteArray::number(k == 0 ? 3 : k + 8);
    design::Hidden<QPushButton>{kinds[k], name.constData(), design::kAccessoryKinds[k]}.build(
        this, {555 + (k % 4) * 85, 580 + (k / 4) * 24, 82, 22});
  }
}

}  // namespace rendal


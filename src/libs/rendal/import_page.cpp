// The "Importation" page: opening a received archive or file, importing its
// items into the picture library, previews and video playback.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "libs/kit/picture_box.h"
#include "libs/rendal/design.h"
#include "libs/rendal/export_archive.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/import_page.h"
#include "libs/rendal/archive_recall.h"
#include "libs/rendal/pictures.h"
#include "libs/rendal/recall_texts.h"
#include "libs/rendal/import_logic.h"
#include "libs/rendal/import_texts.h"
#include "libs/rendal/listings.h"
#include "libs/rendal/players.h"
#include "libs/rendal/state.h"
#include "libs/rendal/texts.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/shell.h"
#include "platform/widgets.h"
#include "libs/zip/zipreader.h"

namespace rendal {
namespace {

// Both import buttons refuse when the count is greater than this, so a list of 3998 names still
// takes one more file and a list of 3999 takes none.
constexpr int kMaxLibraryNames = 3998;

using design::button;
using dialogkit::place;
using design::kPreviewHeight;
using design::kPreviewWidth;
using design::label;
using design::named;
using design::showName;

// Imports and unpacking run without returning to the event loop, so a queued update would show up
// only at their end. repaint() draws at once, and a widget that is not visible is left out.
void repaintNow(QWidget* w) {
  if (w->isVisible()) w->repaint();
}

// Clears the source preview for the length of an opening or an import and
// sets it again however that ends.
class PreviewPaused {
 public:
  // CheckListBox2Click returns at once while the flag is false, so rows can be selected in bulk
  // without a picture being loaded for each.
  explicit PreviewPaused(State& s) : s_(s) { s_.sourcePreviewEnabled = false; }
  // Sets the flag to true, not to its earlier value. Two of these must not be nested: the inner
  // one would turn previews on while the outer work still runs.
  ~PreviewPaused() { s_.sourcePreviewEnabled = true; }
  // A copy would run the destructor a second time and end the pause too early.
  PreviewPaused(const PreviewPaused&) = delete;
  PreviewPaused& operator=(const PreviewPaused&) = delete;

 private:
  // Held by reference, so the state must outlive the guard.
  State& s_;
};

}  // namespace

// The design comes first because connectHandlers uses the widget pointers that buildDesign sets.
// The initial ticks and indexes are also set before any handler of this page is connected, so they
// trigger none of them.
ImportPage::ImportPage(TForm1& form, State& s) : form_(form), st(s) {
  setObjectName(QStringLiteral("TabSheet2"));
  buildDesign();
  connectHandlers();
}

// Places are written as left, top, width and height. The source list at 5 with a width of 200 ends
// at 205, just before Image1 at 210; moving one control means checking its neighbours by hand.
void ImportPage::buildDesign() {
  // Source side.
  RadioGroup2 = place(named(new QGroupBox, "RadioGroup2"), this, {5, 2, 480, 56});
  auto* kinds = new QGridLayout(RadioGroup2);
  kinds->setContentsMargins(6, 2, 6, 2);
  RadioButton4 = named(new QRadioButton(QStringLiteral("Archive (ZIP)")), "RadioButton4");
  RadioButton19 = named(new QRadioButton(QStringLiteral("Image (JPG, BMP, RAW)")), "RadioButton19");
  RadioButton20 = named(new QRadioButton(QStringLiteral("Vidéo (AVI, MPG, WMV, MOV)")), "RadioButton20");
  RadioButton21 = named(new QRadioButton(QStringLiteral("Tous")), "RadioButton21");
  kinds->addWidget(RadioButton4, 0, 0);
  kinds->addWidget(RadioButton19, 0, 1);
  kinds->addWidget(RadioButton20, 1, 0);
  kinds->addWidget(RadioButton21, 1, 1);
  // The starting choice agrees with SpeedButton8Click, which takes Image when none of the other
  // three buttons is checked.
  RadioButton19->setChecked(true);
  SpeedButton8 = place(button("SpeedButton8", QStringLiteral("Fichier")), this, {492, 8, 90, 28});
  CheckBox1 = place(named(new QCheckBox(QStringLiteral("Tout")), "CheckBox1"), this, {425, 60, 80, 22});
  // The picture beside the name of the last unpacked archive.
  Image6 = place(named(new QLabel, "Image6"), this, {5, 62, 20, 20});
  Image6->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16));
  Label1 = place(label("Label1", QStringLiteral("...")), this, {27, 62, 178, 20});
  Label12 = place(label("Label12", QStringLiteral("...")), this, {210, 62, 130, 20});
  Label15 = place(label("Label15", QStringLiteral("QT :")), this, {343, 62, 30, 20});
  Label16 = place(label("Label16", QStringLiteral("0")), this, {375, 62, 45, 20});
  CheckListBox2 = place(named(new QListWidget, "CheckListBox2"), this, {5, 85, 200, 390});
  Image1 = place(named(new dialogkit::PictureBox, "Image1"), this, {210, 85, kPreviewWidth, kPreviewHeight});
  Image1->setStretch(true);
  UpDown1 = place(named(new plat::UpDown, "UpDown1"), this, {5, 482, 34, 24});
  UpDown1->setHorizontal(true);
  // The range is fixed whatever the list holds. UpDown1Click sends a position past the last row
  // back to 0.
  UpDown1->setRange(0, 4000);
  SpeedButton43 = place(button("SpeedButton43", QStringLiteral("+")), this, {45, 482, 30, 24});
  Label34 = place(label("Label34", QStringLiteral("Wait")), this, {85, 484, 60, 20});
  Label34->hide();
  ProgressBar2 = place(named(new QProgressBar, "ProgressBar2"), this, {5, 512, 200, 16});
  // A resting value: unpacking replaces it with the number of items and puts 250 back afterwards,
  // and a video listing replaces it with the number of files.
  ProgressBar2->setMaximum(250);
  Label35 = place(label("Label35", QStringLiteral("Wait")), this, {210, 510, 50, 20});
  Label36 = place(label("Label36", QStringLiteral("0")), this, {265, 510, 45, 20});
  Label37 = place(label("Label37", QStringLiteral("/")), this, {312, 510, 10, 20});
  Label38 = place(label("Label38", QStringLiteral("0")), this, {325, 510, 45, 20});
  // These belong to the unpacking progress; UnpackReceivedArchive shows them and hides them again.
  for (QWidget* w : std::initializer_list<QWidget*>{ProgressBar2, Label35, Label36, Label37, Label38}) w->hide();

  // Importing.
  SpeedButton2 = place(button("SpeedButton2", QStringLiteral("->")), this, {5, 540, 90, 28});
  SpeedButton1 = place(button("SpeedButton1", QStringLiteral(">>")), this, {100, 540, 90, 28});
  ProgressBar3 = place(named(new QProgressBar, "ProgressBar3"), this, {200, 546, 290, 16});
  ProgressBar3->setEnabled(false);
  CheckBox4 = place(named(new QCheckBox(QStringLiteral("Compression")), "CheckBox4"), this, {5, 578, 120, 22});
  ComboBox9 = place(named(new QComboBox, "ComboBox9"), this, {130, 578, 200, 22});
  ComboBox9->addItems(compressionItems());
  ComboBox9->setCurrentIndex(0);
  // CheckBox4Click enables the list when compression is ticked.
  ComboBox9->setEnabled(false);
  Label41 = place(label("Label41", QStringLiteral("(Haute)")), this, {340, 580, 150, 20});
  // Wide enough for the caption with the picture size it takes on.
  CheckBox5 = place(named(new QCheckBox(QStringLiteral("Redimensionner")), "CheckBox5"), this, {5, 612, 165, 22});
  CheckBox5->setEnabled(false);
  RadioGroup3 = place(named(new QGroupBox, "RadioGroup3"), this, {175, 604, 240, 38});
  auto* modes = new QHBoxLayout(RadioGroup3);
  modes->setContentsMargins(6, 2, 6, 2);
  RadioButton22 = named(new QRadioButton(QStringLiteral("Importer")), "RadioButton22");
  RadioButton23 = named(new QRadioButton(QStringLiteral("Déplacer")), "RadioButton23");
  RadioButton22->setChecked(true);
  RadioButton23->setEnabled(false);
  modes->addWidget(RadioButton22);
  modes->addWidget(RadioButton23);

  // Library side.
  Label33 = place(label("Label33", QStringLiteral("Année ->")), this, {510, 62, 58, 20});
  CheckBox6 = place(named(new QCheckBox, "CheckBox6"), this, {572, 60, 24, 22});
  ComboBox3 = place(named(new QComboBox, "ComboBox3"), this, {600, 60, 70, 22});
  ComboBox3->setEnabled(false);
  Label72 = place(label("Label72", QStringLiteral("Collection en cours ->")), this, {675, 62, 135, 20});
  Label76 = place(label("Label76", QStringLiteral("...")), this, {810, 62, 80, 20});
  ComboBox5 = place(named(new QComboBox, "ComboBox5"), this, {895, 60, 110, 22});
  ListBox1 = place(named(new QListWidget, "ListBox1"), this, {520, 85, 200, 390});
  Image2 = place(named(new dialogkit::PictureBox, "Image2"), this, {725, 85, kPreviewWidth, kPreviewHeight});
  Image2->setStretch(true);
  UpDown4 = place(named(new plat::UpDown, "UpDown4"), this, {520, 482, 34, 24});
  UpDown4->setHorizontal(true);
  UpDown4->setRange(0, 4000);
  SpeedButton42 = place(button("SpeedButton42", QStringLiteral("+")), this, {560, 482, 30, 24});
  SpeedButton50 = place(button("SpeedButton50", QStringLiteral("1:1")), this, {595, 482, 40, 24});
  Label17 = place(label("Label17", QStringLiteral("QT :")), this, {643, 484, 30, 20});
  Label18 = place(label("Label18", QStringLiteral("0")), this, {675, 484, 45, 20});
  Label14 = place(label("Label14", QStringLiteral("...")), this, {725, 484, 280, 20});
  SpeedButton27 = place(button("SpeedButton27", QStringLiteral("Supprimer")), this, {520, 540, 110, 28});
  // Stays off until UpdateRemoveButtonState finds the selected library name in the source list
  // too.
  SpeedButton27->setEnabled(false);
  SpeedButton20 = place(button("SpeedButton20", QStringLiteral("Vider")), this, {640, 540, 110, 28});
  GroupBox1 = place(named(new QGroupBox, "GroupBox1"), this, {520, 578, 120, 40});
  auto* othersLayout = new QVBoxLayout(GroupBox1);
  RadioButton5 = named(new QRadioButton(QStringLiteral("Image")), "RadioButton5");
  othersLayout->addWidget(RadioButton5);
  // The box is hidden, yet its layout is needed: buildHeadingsAndHiddenChoices adds six more
  // buttons to it. RadioButton5 also has a handler, which lists the import destination.
  GroupBox1->hide();
  CheckBox3 = place(named(new QCheckBox, "CheckBox3"), this, {650, 578, 20, 20});
  CheckBox3->hide();
  SpeedButton45 = place(button("SpeedButton45", QStringLiteral("Sortie")), this, {905, 610, 100, 30});
  SpeedButton47 = place(button("SpeedButton47", QStringLiteral("1:1")), this, {150, 482, 40, 24});
  SpeedButton50->setToolTip(QStringLiteral("Taille réelle ou réduite du dessin"));
  SpeedButton47->setToolTip(SpeedButton50->toolTip());
  ProgressBar5 = place(named(new QProgressBar, "ProgressBar5"), this, {725, 476, 102, 8});
  ProgressBar5->setTextVisible(false);
  ProgressBar5->setMaximum(250);
  ProgressBar5->hide();
  SpeedButton51 = place(button("SpeedButton51", QStringLiteral("\u21ba 90°")), this, {725, 508, 60, 24});
  SpeedButton51->setToolTip(QStringLiteral("rotation de l'image de 90° vers la gauche"));
  SpeedButton52 = place(button("SpeedButton52", QStringLiteral("90° \u21bb")), this, {790, 508, 60, 24});
  SpeedButton52->setToolTip(QStringLiteral("rotation de l'image de 90° vers la droite"));
  SpeedButton51->setEnabled(false);
  SpeedButton52->setEnabled(false);
  SpeedButton45->setToolTip(QStringLiteral("Sortie de VARDELIS"));

  // The enlarged view floats over the page.
  buildLargeView({352, 487}, {152, 5, 385, 588});
  // Has to come after GroupBox1 and its layout have been made, since it adds to both.
  buildHeadingsAndHiddenChoices();
}

// The lambdas capture `this` and call the page's own methods. The direct connect calls wrap their
// handler in plat::guard themselves; a new direct connection should do the same to behave like its
// neighbours.
void ImportPage::connectHandlers() {
  bindCommonControls(form_);
  plat::onComboChange(ComboBox3, [this] { ComboBox3Change(); });
  plat::onComboChange(ComboBox5, [this] { ComboBox5Change(); });
  connect(CheckBox6, &QCheckBox::clicked, this, [this] { plat::guard([this] { CheckBox6Click(); }); });
  // The action is read from the form while this page is being constructed, so the form must have
  // created it before it creates the page. It runs the same opening as SpeedButton8.
  plat::onTriggered(form_.Rappeldunearchive1, [this] { SpeedButton8Click(); });
  plat::onCheckClick(CheckBox1, [this] { CheckBox1Click(); });
  plat::onCheckClick(CheckBox4, [this] { CheckBox4Click(); });
  plat::onComboChange(ComboBox9, [this] { ComboBox9Change(); });
  plat::onRadioClick(RadioButton5, [this] { ChooseImageDestination(); });
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  plat::onClick(SpeedButton27, [this] { SpeedButton27Click(); });
  plat::onClick(SpeedButton20, [this] { SpeedButton20Click(); });
  plat::onClick(SpeedButton42, [this] { SpeedButton42Click(); });
  plat::onClick(SpeedButton50, [this] { SpeedButton50Click(); });
  plat::onClick(SpeedButton51, [this] { SpeedButton51Click(); });
  plat::onClick(SpeedButton52, [this] { SpeedButton52Click(); });
  connect(UpDown4, &plat::UpDown::clicked, this, [this] { plat::guard([this] { UpDown4Click(); }); });
  // itemChanged also fires when code sets a tick. Methods that tick many rows therefore block the
  // list's signals: without that, ticking 500 rows would run 500 recounts over 500 rows each.
  connect(CheckListBox2, &QListWidget::itemChanged, this,
          [this] { plat::guard([this] { CheckListBox2ClickCheck(); }); });
  connect(CheckListBox2, &QListWidget::itemDoubleClicked, this,
          [this] { plat::guard([this] { CheckListBox2DblClick(); }); });
  plat::onListClick(ListBox1, [this] { ListBox1Click(); });
}

// Index 0 and index -1 (nothing selected) both stand for the year folder itself; from index 1 on,
// the collection's name is added below it. The path is built anew on each call, so it follows the
// year and the collection chosen at that moment, and nothing here checks that the folder exists.
QString ImportPage::importDestination() const {
  const QString year = yearFolder(st, st.importYear);
  return ComboBox5->currentIndex() > 0 ? year + QLatin1Char('/') + ComboBox5->currentText() : year;
}

// Enters the year folder of the import, then the chosen collection's folder;
// a collection folder that cannot be entered leaves the year folder as the
// one to list. Returns the folder entered.
QString ImportPage::enterImportDestination() {
  const QString year = yearFolder(st, st.importYear);
  enter(year);
  const QString folder = importDestination();
  // The comparison comes first, so the year folder is not entered a second time when no collection
  // is chosen.
  return folder != year && enter(folder) ? folder : year;
}

// ---------------------------------------------------------------------------
// Opening a source.

void ImportPage::SpeedButton8Click() {
  // Opens a source in four steps: ask for a file, record its path and folder in the state, let the
  // branch for the chosen kind fill the list, then enter the path in the history. Previews are
  // paused meanwhile, and the guard turns them on again when the user cancels.
  const PreviewPaused paused(st);
  Label1->setText(QStringLiteral("..."));
  form_.showImportPage();

  const QString year = QString::number(plat::currentYear());
  const QString exportYear = exportArchivesFolder(st) + QLatin1Char('/') + year;
  plat::makeFolder(exportYear);
  enter(exportYear);
  CheckListBox2->setProperty("scrollExtent", 480);

  // The first checked button in this order wins, and Image is what remains.
  const SourceKind kind = RadioButton4->isChecked()    ? SourceKind::Archive
                          : RadioButton20->isChecked() ? SourceKind::Video
                          : RadioButton21->isChecked() ? SourceKind::AllFiles
                                                       : SourceKind::Image;
  // Asks again until the chosen file lies outside the import destination; importing from the
  // folder into itself would set source and target to the same files. Cancelling leaves the
  // method.
  for (;;) {
    plat::FileRequest request;
    request.kind = plat::FileRequest::Open;
    request.folder = receivedArchivesFolder(st) + QLatin1Char('/') + year;
    request.filter = sourceFilter(kind);
    const std::optional<QString> chosen = plat::messages().chooseFile(request);
    if (!chosen || chosen->isEmpty()) return;
    // New lists are filled ticked, so the box is made to agree before the listing starts. The
    // branch for any file unticks it again.
    CheckBox1->setChecked(true);
    st.checkedSourceCount = 0;
    st.currentArchivePath = *chosen;
    const QString folder = QFileInfo(*chosen).absolutePath();
    st.listedFolderPath = folder;
    st.importSourceFolder = folder;
    if (st.importSourceFolder != st.importDestinationFolder) break;
    plat::inform(plat::localText(texts::kSourceIsDestinationTitle, st.languageIndex),
                 plat::localText(texts::kSourceIsDestination, st.languageIndex));
    // Item 0 makes importDestination() give the year folder, so the next round no longer compares
    // against the collection that was refused.
    ComboBox5->setCurrentIndex(0);
    ComboBox5Change();
  }

  const QString path = st.currentArchivePath;
  // The chosen kind and the name must both agree. With the archive kind, "photo.jpg" holds no 'z'
  // in its last three characters, so nothing is unpacked.
  if (kind == SourceKind::Archive && looksLikeArchive(path)) UnpackAndListReceivedArchive();
  if (kind == SourceKind::Image) {
    // A name no test of the kind recognises (an archive among them) lists
    // nothing, silently.
    for (ReceivedKind op : imageOperations(path)) addReceivedFile(int(op));
    // addReceivedFile has already selected a row, but its call of CheckListBox2Click did nothing
    // while previews were paused. They are turned on here and the click is run again to load the
    // picture.
    if (CheckListBox2->count() > 0) {
      st.sourcePreviewEnabled = true;
      CheckListBox2Click();
    }
  }
  CheckListBox2->setToolTip(plat::localText(texts::kPhotoHint, st.languageIndex));
  if (kind == SourceKind::Video && isVideoName(fileNamePart(path))) {
    CheckListBox2->setToolTip(plat::localText(texts::kVideoHint, st.languageIndex));
    AddReceivedVideo();
  }
  if (kind == SourceKind::AllFiles) {
    AddReceivedAnyFile();
    // addReceivedFile ticks the chosen file with the list's signals blocked, after the label was
    // set to "0", so the number has to be written here.
    Label16->setText(QStringLiteral("1"));
  }
  st.checkedSourceCount = CheckListBox2->count();
  st.sourcePreviewEnabled = true;

  // Done last, so a cancelled dialog never reaches the history. A negative slot adds no menu item.
  const int slot = enterIntoArchiveHistory(st.importHistory, st.importHistorySlots, path);
  if (slot >= 0) form_.addImportHistoryItem(path, slot);
}

// Shared by opening and recall. Unpacking must come before listing, because ListReceivedItems
// reads the temporary folder for received files from disk. The archive's path has to be in
// st.currentArchivePath beforehand.
void ImportPage::UnpackAndListReceivedArchive() {
  const QString yearFolder = receivedArchivesFolder(st) + QLatin1Char('/') + QString::number(plat::currentYear());
  plat::makeFolder(yearFolder);
  enter(yearFolder);
  UnpackReceivedArchive();
  ListReceivedItems();
}

void ImportPage::UnpackReceivedArchive() {
  Label1->setText(fileNamePart(st.currentArchivePath));
  ProgressBar2->setValue(0);
  ProgressBar2->show();
  // Painted by force, since the unpacking that follows keeps the event loop waiting.
  for (QLabel* l : {Label35, Label36, Label37, Label38}) {
    l->show();
    repaintNow(l);
  }
  const exchange::ReceivedUnpack unpacked =
      exchange::unpackReceivedArchive(st, st.currentArchivePath, plat::currentYear(), [this](int index, int count) {
        // The call with index 0 announces the total. For 12 items it sets the maximum to 12 and
        // Label38 to "12"; a later call with index 5 then reads as 5 / 12.
        if (index == 0) {
          // At least 1, because a QProgressBar whose range is 0 to 0 shows a busy animation
          // instead of progress.
          ProgressBar2->setMaximum(std::max(count, 1));
          Label38->setText(QString::number(count));
          repaintNow(Label38);
        }
        ProgressBar2->setValue(index);
        repaintNow(ProgressBar2);
        Label36->setText(QString::number(index));
        repaintNow(Label36);
      });
  enter(st.workFolder);
  ProgressBar2->setMaximum(250);
  ProgressBar2->hide();
  for (QLabel* l : {Label35, Label36, Label37, Label38}) l->hide();

  // An empty report means there is nothing to tell. A warning does not stop the caller: the items
  // that did arrive are listed next.
  const QString report = exchange::receivedUnpackReport(unpacked, st.languageIndex);
  if (!report.isEmpty())
    plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex), report, plat::Icon::Warning);
}

// Appends one row per name in st.importSourceTable and clears nothing, so callers empty the list
// first. Row i must stay entry i of the table: previews, importing and playback use the row number
// as an index into it.
void ImportPage::fillSourceList(bool ticked) {
  const QSignalBlocker quiet(CheckListBox2);
  for (const QString& name : st.importSourceTable) {
    // Passing the list as parent both appends the item and gives the list ownership of it.
    auto* item = new QListWidgetItem(name, CheckListBox2);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The box is drawn only once an item has a check state, so the unticked case has to be set as
    // well.
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void ImportPage::ListReceivedItems() {
  const QString temp = receivedTempFolder(st, plat::currentYear());
  // Previews, imports and playback build their paths from this folder and a name in the list, so
  // it must change together with the list.
  st.listedFolderPath = temp;
  // A received folder that is a link lists nothing: unpacking refused it.
  if (QFileInfo(temp).isSymLink()) st.importSourceTable.clear();
  else if (enter(temp)) listImportSourceFiles(st, temp);
  else st.importSourceTable.clear();
  Label16->setText(QString::number(st.importSourceTable.size()));
  CheckListBox2->clear();
  // An empty table leaves an empty list, "0" in Label16 and no selection.
  if (st.importSourceTable.isEmpty()) return;
  fillSourceList(true);
  // Only the last name is looked at. When it is a video, no row is selected and no preview is
  // started.
  if (!isVideoName(st.importSourceTable.last())) {
    CheckListBox2->setCurrentRow(0);
    CheckListBox2Click();
  }
}

// These five pass the kind as its number, Bitmap as 0 up to AnyFile as 4, and addReceivedFile
// casts it back. The order of ReceivedKind can change freely, as both ends use the enum.
void ImportPage::AddReceivedBitmap() { addReceivedFile(int(ReceivedKind::Bitmap)); }
void ImportPage::AddReceivedJpeg() { addReceivedFile(int(ReceivedKind::Jpeg)); }
void ImportPage::AddReceivedRaw() { addReceivedFile(int(ReceivedKind::Raw)); }
void ImportPage::AddReceivedVideo() { addReceivedFile(int(ReceivedKind::Video)); }
void ImportPage::AddReceivedAnyFile() { addReceivedFile(int(ReceivedKind::AnyFile)); }

// Keeps a copy of the chosen file among the received ones, then lists the folder the file came
// from, not the folder of the copy. st.currentArchivePath and st.listedFolderPath must be set
// before the call. Each call replaces the list, so when several kinds run in a row, the last one's
// listing is what remains.
void ImportPage::addReceivedFile(int which) {
  const auto kind = ReceivedKind(which);
  // A copy stays in the received folder; an older copy of the name is kept.
  const QString temp = receivedTempFolder(st, plat::currentYear());
  plat::makeFolder(temp);
  const QString name = fileNamePart(st.currentArchivePath);
  // An unsuitable name or a folder that is a link skips only the copy; the listing below still
  // runs.
  if (plat::isSafeName(name) && !QFileInfo(temp).isSymLink())
    plat::copyFileNoOverwrite(st.currentArchivePath, temp + QLatin1Char('/') + name);
  st.archiveModified = 1;

  const QString folder = st.listedFolderPath;
  enter(folder);
  switch (kind) {
    case ReceivedKind::Bitmap: listImportSourceFiles(st, folder); break;
    case ReceivedKind::Jpeg: listImportJpegFiles(st, folder); break;
    case ReceivedKind::Raw: listImportRawFiles(st, folder); break;
    case ReceivedKind::Video:
      listImportVideoFiles(st, folder);
      enter(st.workFolder);
      break;
    case ReceivedKind::AnyFile: listImportAllFiles(st, folder); break;
  }
  Label16->setText(QString::number(st.importSourceTable.size()));
  CheckListBox2->clear();
  // Past this point the table has at least one name, which is why item(chosen) further down is not
  // null.
  if (st.importSourceTable.isEmpty()) return;

  if (kind == ReceivedKind::Video) {
    Image1->setBlank(700, 700);
    ProgressBar2->setValue(0);
    ProgressBar2->setMaximum(int(st.importSourceTable.size()));
    ProgressBar2->setEnabled(true);
  }
  fillSourceList(kind != ReceivedKind::AnyFile);
  if (kind == ReceivedKind::Video) {
    ProgressBar2->setValue(ProgressBar2->maximum());
    ProgressBar2->setValue(0);
    ProgressBar2->setEnabled(false);
  }
  // indexOf gives -1 when the listing left the chosen name out; row 0 is taken then.
  const int chosen = std::max<int>(0, int(st.importSourceTable.indexOf(name)));
  QListWidgetItem* item = CheckListBox2->item(chosen);
  {
    const QSignalBlocker quiet(CheckListBox2);
    item->setCheckState(Qt::Checked);
  }
  if (kind == ReceivedKind::AnyFile) {
    CheckBox1->setChecked(false);
    CheckBox1Click();  // also when it was unticked already: every item unticked, "0"
    CheckListBox2->setCurrentRow(chosen);
    // The tick must not start a recount here. CheckBox1Click has just written "0", and
    // SpeedButton8Click writes the final "1".
    const QSignalBlocker quiet(CheckListBox2);
    item->setCheckState(Qt::Checked);
    // This branch returns without CheckListBox2Click, which otherwise writes the label, so the
    // name is set directly.
    Label12->setText(item->text());
    return;
  }
  CheckListBox2->setCurrentRow(chosen);
  // While an opening has previews paused, this call returns at once and SpeedButton8Click repeats
  // it for pictures.
  CheckListBox2Click();
}

// Counts all rows again instead of adding or taking one, because itemChanged also fires for
// changes other than a tick. With 12 rows and 3 ticked, both the state and the label get 3.
void ImportPage::CheckListBox2ClickCheck() {
  int ticked = 0;
  for (int i = 0; i < CheckListBox2->count(); ++i)
    if (CheckListBox2->item(i)->checkState() == Qt::Checked) ++ticked;
  st.checkedSourceCount = ticked;
  Label16->setText(QString::number(ticked));
}

// Gives every row the state of the box. Signals are blocked, so the count is set here directly:
// with 12 rows it becomes 12 or 0.
void ImportPage::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  {
    const QSignalBlocker quiet(CheckListBox2);
    for (int i = 0; i < CheckListBox2->count(); ++i)
      CheckListBox2->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  st.checkedSourceCount = on ? CheckListBox2->count() : 0;
  Label16->setText(QString::number(st.checkedSourceCount));
}

void ImportPage::CheckBox4Click() {
  ComboBox9->setEnabled(CheckBox4->isChecked());
  // Ticking proposes item 4; unticking goes back to item 0.
  ComboBox9->setCurrentIndex(CheckBox4->isChecked() ? 4 : 0);
  // Called directly because an index that stays the same emits no change, and the label would then
  // keep its earlier text.
  ComboBox9Change();
}

void ImportPage::ComboBox9Change() {
  Label41->setText(qualityLabel(ComboBox9->currentIndex(), st.languageIndex));
}


// ---------------------------------------------------------------------------
// Importing into the picture library.

void ImportPage::ChooseImageDestination() {
  // Lists the folder that was really entered. That is the year folder when the collection's folder
  // cannot be entered, so the paths below use the returned folder and not importDestination().
  const QString folder = enterImportDestination();
  listFolderFiles(st, folder);
  Label18->setText(QString::number(st.folderFileTable.size()));
  ListBox1->clear();
  if (st.folderFileTable.isEmpty()) return;
  UpDown4->setPosition(0);
  ListBox1->addItems(st.folderFileTable);
  const QString first = st.folderFileTable.first();
  const QString path = folder + QLatin1Char('/') + first;
  // Only the first file is previewed, and only if its name is that of a picture and it exists.
  if (isPictureName(first) && QFileInfo::exists(path)) Image2->loadFile(path);
}

// Imports the current row alone, ticked or not. A cancelled question leaves the library list
// untouched; all other outcomes, a declined one included, run ComboBox5Change.
void ImportPage::SpeedButton2Click() {
  const PreviewPaused paused(st);
  if (ListBox1->count() > kMaxLibraryNames) {
    plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
                 plat::localText(texts::kImportLimit, st.languageIndex));
  } else {
    ListBox1->setProperty("scrollExtent", 400);
    const int row = CheckListBox2->currentRow();
    const ImportStep step = CopyIntoLibrary();
    // item(row) is not null here: CopyIntoLibrary returns Skipped, never Failed, for a row outside
    // the list.
    if (step == ImportStep::Failed) reportFailedImports({CheckListBox2->item(row)->text()});
    if (step != ImportStep::Cancelled) ComboBox5Change();
  }
}

// Imports the ticked rows from top to bottom. A failed file is noted and the loop goes on, Cancel
// ends the run, and the full library stops it; failures are reported together at the end.
void ImportPage::SpeedButton1Click() {
  if (CheckListBox2->count() > 0) {
    // Runs before the pause below, so the first picture can still be shown; the rows selected in
    // the loop load none.
    CheckListBox2->setCurrentRow(0);
    CheckListBox2Click();
  }
  const PreviewPaused paused(st);
  Label14->setText(QStringLiteral("..."));
  ProgressBar3->setValue(0);
  // The bar's maximum stays between 1 and 498. With 600 ticked rows it is full after 498 files and
  // stays there, as the step below is held at the maximum, while the import carries on.
  ProgressBar3->setMaximum(std::clamp(st.checkedSourceCount, 1, 498));
  ProgressBar3->setEnabled(true);

  QStringList failed;
  for (int i = 0; i < CheckListBox2->count(); ++i) {
    QListWidgetItem* item = CheckListBox2->item(i);
    if (item->checkState() != Qt::Checked) continue;
    ProgressBar3->setValue(std::min(ProgressBar3->value() + 1, ProgressBar3->maximum()));
    // Tested before each copy, so the limit also holds when it is reached in the middle of a run.
    // The notice waits until the loop has ended and the bar is reset.
    if (ListBox1->count() > kMaxLibraryNames) {
      ComboBox5Change();
      ProgressBar3->setValue(0);
      ProgressBar3->setEnabled(false);
      break;
    }
    // CopyIntoLibrary takes its file from the current row, so the row has to be selected first.
    CheckListBox2->setCurrentRow(i);
    const ImportStep step = ImportCheckedItem();
    if (step == ImportStep::Cancelled) {
      // Files that failed before the user cancelled are still reported.
      reportFailedImports(failed);
      return;
    }
    if (step == ImportStep::Failed) {
      failed.append(item->text());
      continue;
    }
    // Lets the list and its count grow during a long run; ComboBox5Change is called once more
    // after the loop.
    ListBox1->addItem(item->text());
    Label18->setText(QString::number(ListBox1->count()));
    repaintNow(ListBox1);
    repaintNow(Label18);
  }
  ComboBox5Change();
  ProgressBar3->setValue(0);
  ProgressBar3->setEnabled(false);
  if (ListBox1->count() > kMaxLibraryNames)
    plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
                 plat::localText(texts::kImportLimit, st.languageIndex));
  reportFailedImports(failed);
}

ImportPage::ImportStep ImportPage::ImportCheckedItem() {
  st.sourcePreviewEnabled = false;
  ListBox1->setProperty("scrollExtent", 400);
  const ImportStep step = CopyIntoLibrary();
  // While the library list has fewer than 25 names it is refreshed after each file: at 24 names
  // this still happens, at 25 it no longer does. From there the caller's added row has to do until
  // the end of the run.
  if (step != ImportStep::Cancelled && ListBox1->count() < 25) ComboBox5Change();
  return step;
}

// Copies the file of the current source row into the import destination. Skipped means no usable
// row, Declined and Cancelled are the user's answers, and Failed covers an unsuitable name, a
// folder that could not be made and a copy that went wrong. Callers rely on these differences to
// go on, report or stop.
ImportPage::ImportStep ImportPage::CopyIntoLibrary() {
  ListBox1->setProperty("scrollExtent", 480);
  const int row = CheckListBox2->currentRow();
  // The row is checked against the list and the table, because the source path uses the list's
  // text and the library name uses the table's entry.
  if (row < 0 || row >= CheckListBox2->count() || row >= st.importSourceTable.size()) return ImportStep::Skipped;
  const QString source = st.listedFolderPath + QLatin1Char('/') + CheckListBox2->item(row)->text();
  // The source keeps its own name; "my photo.jpg" is stored as "my_photo.jpg".
  const QString name = libraryName(st.importSourceTable.at(row));
  if (!plat::isSafeName(name)) return ImportStep::Failed;
  const QString folder = importDestination();
  if (!plat::makeFolder(folder)) return ImportStep::Failed;
  const QString target = folder + QLatin1Char('/') + name;

  // exists() follows links and is false for a link whose target is gone, so a link under that name
  // is tested separately and also leads to the question.
  if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
    const plat::Answer answer = plat::messages().show(
        {name, plat::localText(texts::kReplaceQuestion, st.languageIndex), plat::Buttons::YesNoCancel,
         plat::Icon::Question});
    if (answer != plat::Answer::Yes) {
      ProgressBar3->setValue(0);
      ProgressBar3->hide();
      // Any answer other than Yes and No counts as Cancelled, which ends a run over several files.
      return answer == plat::Answer::No ? ImportStep::Declined : ImportStep::Cancelled;
    }
  }
  // Only the file name is searched, so a folder called "jpg" changes nothing. "photo.jpeg" does
  // not contain "jpg" and is copied byte for byte, with quality 0.
  const bool reencode = CheckBox4->isChecked() && fileNamePart(source).toLower().contains(QLatin1String("jpg"));
  const CopyOutcome outcome =
      copyIntoLibraryFile(source, target, reencode ? jpegQualityOfItem(ComboBox9->currentIndex()) : 0);
  repaintNow(ListBox1);
  // SameFile counts as a success, since the library already holds that very file.
  return outcome == CopyOutcome::Copied || outcome == CopyOutcome::SameFile ? ImportStep::Copied
                                                                             : ImportStep::Failed;
}

// An empty list is silent, so callers need not test it first. The names stand one per line,
// followed by the destination folder.
void ImportPage::reportFailedImports(const QStringList& names) {
  if (names.isEmpty()) return;
  plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
               plat::localText(texts::kImportFailed, st.languageIndex) + names.join(QLatin1Char('\n')) +
                   QLatin1Char('\n') + importDestination(),
               plat::Icon::Warning);
}

// Deletes the selected library file and unticks the source rows of the same name, so that the next
// import of ticked rows does not bring it back.
void ImportPage::SpeedButton27Click() {
  if (ListBox1->count() == 0) return;
  if (UpDown4->position() == ListBox1->count()) UpDown4->setPosition(0);
  const int row = ListBox1->currentRow();
  // With no row selected, currentRow() is -1 and item() would give null.
  if (row < 0) return;
  UpDown4->setPosition(row);
  const QString name = fileNamePart(ListBox1->item(row)->text());
  UncheckMatchingSourceItems(name);
  const QString file = importDestination() + QLatin1Char('/') + name;
  // A file that could not be deleted stays listed, and the user is told.
  if (plat::isSafeName(name) && QFileInfo::exists(file) && !QFile::remove(file))
    plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
                 plat::localText(texts::kLibraryFileNotDeleted, st.languageIndex).arg(name), plat::Icon::Warning);
  st.archiveModified = 1;
  // Runs whether or not the file was deleted, so the page is brought up to date in both cases.
  ComboBox5Change();
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

// Unticks each row whose text equals the name exactly, not just the first one. Blocked signals
// keep CheckListBox2ClickCheck from running.
void ImportPage::UncheckMatchingSourceItems(const QString& name) {
  const QSignalBlocker quiet(CheckListBox2);
  for (int i = 0; i < CheckListBox2->count(); ++i)
    if (CheckListBox2->item(i)->text() == name) CheckListBox2->item(i)->setCheckState(Qt::Unchecked);
}

// Empties the folder chosen as import destination after a Yes. Folders below it stay, so emptying
// the year folder does not touch its collections.
void ImportPage::SpeedButton20Click() {
  const QString folder = importDestination();
  const QString title = plat::localText(texts::kEmptyCollectionTitle, st.languageIndex) + ComboBox5->currentText();
  if (plat::ask(title, plat::localText(texts::kEmptyCollectionQuestion, st.languageIndex), plat::Buttons::YesNo) !=
      plat::Answer::Yes)
    return;
  // The deletion runs only for a path of at least 26 characters that can be entered. In every
  // other case no file is removed, but the list is still refreshed.
  if (folder.size() > 25 && enter(folder)) emptyLibraryFolder(folder);
  ComboBox5Change();
}

// ---------------------------------------------------------------------------
// Previews and playback.

void ImportPage::CheckListBox2Click() {
  // Shows the current source item. Because of this first test, code may select rows freely while
  // previews are paused. With no row selected, the first one is taken.
  if (st.importSourceTable.isEmpty() || !st.sourcePreviewEnabled) return;
  if (CheckListBox2->currentRow() < 0 && CheckListBox2->count() > 0) CheckListBox2->setCurrentRow(0);
  const int row = CheckListBox2->currentRow();
  if (row < 0 || row >= st.importSourceTable.size()) return;
  UpDown1->setPosition(row);
  // Blanked before loading, so an item that has no picture does not leave the previous one on
  // view.
  Image1->setBlank(kPreviewWidth, kPreviewHeight);
  const QString name = st.importSourceTable.at(row);
  // Must be set before the return for videos below: CheckListBox2DblClick reads this path to
  // decide what to play.
  st.lastItemPath = st.listedFolderPath + QLatin1Char('/') + name;
  if (QFileInfo::exists(st.lastItemPath)) {
    if (isVideoName(name)) return;  // a video plays on a double click
    if (isPictureName(name) && Image1->loadFile(st.lastItemPath)) Image8->setPicture(Image1->picture());
  }
  showName(Label12, name, 40);
}

// Moves through the source list by position. With 12 rows, position 12 lies past the end and goes
// back to 0. A video gets a blank preview and its name, as only picture names are loaded. The
// method does not look at st.sourcePreviewEnabled.
void ImportPage::UpDown1Click() {
  if (st.importSourceTable.isEmpty() || CheckListBox2->count() == 0) return;
  if (CheckListBox2->currentRow() < 0) CheckListBox2->setCurrentRow(0);
  int position = UpDown1->position();
  if (position >= int(st.importSourceTable.size()) || position >= CheckListBox2->count()) {
    position = 0;
    UpDown1->setPosition(0);
  }
  CheckListBox2->setCurrentRow(position);
  Image1->setBlank(kPreviewWidth, kPreviewHeight);
  const QString name = st.importSourceTable.at(position);
  st.lastItemPath = st.listedFolderPath + QLatin1Char('/') + name;
  // The tests run from left to right, so the enlarged view takes over the picture only after it
  // was loaded.
  if (QFileInfo::exists(st.lastItemPath) && isPictureName(name) && Image1->loadFile(st.lastItemPath))
    Image8->setPicture(Image1->picture());
  showName(Label12, name, 40);
}

// Plays the item that the last selection recorded in st.lastItemPath; anything but a video is
// ignored. The waiting label is painted at once, because starting a player can hold up the event
// loop.
void ImportPage::CheckListBox2DblClick() {
  Label34->show();
  repaintNow(Label34);
  const QString name = fileNamePart(st.lastItemPath).toLower();
  if (isVideoName(name)) {
    // A video with a blank in its name is not played; the user is told instead.
    if (name.contains(QLatin1Char(' ')))
      plat::inform(plat::localText(texts::kVideoMessageTitle, st.languageIndex),
                   plat::localText(texts::kBlankInVideoName, st.languageIndex));
    else
      PlaySourceVideo();
  }
  Label34->hide();
}

// Takes one of three ways. With a player choice of 1, a "mov" name only brings up a message, and
// avi, mpg and wmv go to the viewer straight from their folder. Any other choice makes a copy
// first and hands that to the external player.
void ImportPage::PlaySourceVideo() {
  enter(st.workFolder);
  const int row = CheckListBox2->currentRow();
  if (row < 0 || row >= CheckListBox2->count()) return;
  const QString shown = CheckListBox2->item(row)->text();
  const QString lower = fileNamePart(shown).toLower();
  if (lower.contains(QLatin1String("mov")) && st.playerChoice == 1) {
    plat::inform(plat::localText(texts::kVideoMessageTitle, st.languageIndex),
                 plat::localText(texts::kMovNeedsPlayer, st.languageIndex));
    return;
  }
  if (st.playerChoice == 1 && isLibraryVideo(lower)) {
    enter(st.listedFolderPath);
    startViewer(st, shown, st.listedFolderPath);
    return;
  }
  const QString copy = PrepareExternalPlayerCopy(shown);
  // PrepareExternalPlayerCopy has already told the user, so the method just ends.
  if (copy.isEmpty()) return;
  enter(st.workFolder);
  enter(st.listedFolderPath);
  startPlayer(externalPlayerLaunch(st, copy));
}

// Returns the path of the copy, or an empty string on failure, after showing the message itself.
// The player's folder is prepared before the row is checked, and the row must lie within the
// source table.
QString ImportPage::PrepareExternalPlayerCopy(const QString& name) {
  const QString folder = playerCopyFolder();
  QString copy;
  const int row = CheckListBox2->currentRow();
  if (preparePlayerCopyFolder(folder) && row >= 0 && row < st.importSourceTable.size())
    copy = copyForPlayer(st.listedFolderPath + QLatin1Char('/') + st.importSourceTable.at(row), name, folder);
  enter(st.workFolder);
  if (copy.isEmpty())
    plat::inform(QString::fromUtf8(texts::kPlayerCopyFailedTitle), QString::fromUtf8(texts::kPlayerCopyFailed));
  return copy;
}

// Shows or plays the selected library item according to its name. A refused format and a video
// both return before the remove button is updated.
void ImportPage::ListBox1Click() {
  if (ListBox1->count() == 0) return;
  enter(st.workFolder);
  Image2->setBlank(kPreviewWidth, kPreviewHeight);
  if (UpDown4->position() == ListBox1->count()) UpDown4->setPosition(0);
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  UpDown4->setPosition(row);
  const QString name = fileNamePart(ListBox1->item(row)->text());
  const QString folder = importDestination();
  // Tested before the video and picture names, so a name that fits both, such as "clip.mov.avi",
  // is refused.
  if (isRefusedLibraryFormat(name)) {
    plat::inform(plat::localText(texts::kFormatNotShownTitle, st.languageIndex),
                 plat::localText(texts::kFormatNotShown, st.languageIndex));
    return;
  }
  if (isLibraryVideo(name)) {
    enter(folder);
    showName(Label14, name, 37);
    startViewer(st, name, folder);
    st.sourcePreviewEnabled = true;
    return;
  }
  if (isPictureName(name)) {
    enter(folder);
    const QString path = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(path)) Image2->loadFile(path);
    // Outside the exists() test: for a missing file the enlarged view is blanked as well, instead
    // of keeping an older picture.
    Image8->setPicture(Image2->picture());
  }
  showName(Label14, name, 37);
  UpdateRemoveButtonState();
}

// Enables removal when the selected library name also stands in the source list. The loop stops at
// the first match; otherwise the last comparison leaves the button off. With an empty source list
// the button keeps its state.
void ImportPage::UpdateRemoveButtonState() {
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  const QString name = fileNamePart(ListBox1->item(row)->text());
  for (int i = 0; i < CheckListBox2->count(); ++i) {
    const bool same = CheckListBox2->item(i)->text() == name;
    SpeedButton27->setEnabled(same);
    if (same) return;
  }
}

// Steps through the library by position and wraps to 0 past the end. Unlike a click in the list it
// starts no video, because ShowLibraryPicture handles only JPG and BMP names.
void ImportPage::UpDown4Click() {
  if (ListBox1->count() == 0) return;
  enter(st.workFolder);
  Image2->setBlank(kPreviewWidth, kPreviewHeight);
  if (UpDown4->position() >= ListBox1->count()) UpDown4->setPosition(0);
  ListBox1->setCurrentRow(UpDown4->position());
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  const QString folder = importDestination();
  enter(folder);
  const QString name = fileNamePart(ListBox1->item(row)->text());
  // A listed file that is gone from the disk leaves the preview blank and the label as it was.
  if (!QFileInfo::exists(folder + QLatin1Char('/') + name)) return;
  Label14->setText(name);
  ShowLibraryPicture(name);
  showName(Label14, name, 25);
}

// Loads a library picture into the preview and the enlarged view. Other names and unreadable files
// change neither, so the caller blanks the preview first.
void ImportPage::ShowLibraryPicture(const QString& fileName) {
  const QString lower = fileName.toLower();
  const QString path = importDestination() + QLatin1Char('/') + fileName;
  const char* format = lower.contains(QLatin1String("jpg"))   ? "JPG"
                       : lower.contains(QLatin1String("bmp")) ? "BMP"
                                                              : nullptr;
  if (!format) return;
  QImage picture;
  if (!picture.load(path, format)) return;
  Image2->setPicture(picture.convertToFormat(QImage::Format_RGB32));
  Image8->setPicture(Image2->picture());
}

void ImportPage::toggleEnlargedView() {
  PageControl3->setGeometry(152, 5, 385, 588);
  // isHidden() tells whether the view itself was hidden, whatever its parents do, so each call
  // reverses it.
  PageControl3->setVisible(PageControl3->isHidden());
  // The view overlaps other controls of the page and has to be on top of them.
  if (!PageControl3->isHidden()) PageControl3->raise();
}

// Image8 serves both previews and may hold a library picture, so the source picture is put in
// before the view is toggled.
void ImportPage::SpeedButton43Click() {
  Image8->setPicture(Image1->picture());
  toggleEnlargedView();
}

void ImportPage::SpeedButton42Click() { toggleEnlargedView(); }

void ImportPage::SpeedButton50Click() { Image2->setStretch(!Image2->stretch()); }

// ---------------------------------------------------------------------------
// Recall of an import-history slot; photo rotation.

void ImportPage::RecallReceivedArchive(int slot) {
  // Repeats an opening from a history slot without the file dialog. A slot outside 0 to
  // kHistorySlots - 1 returns before any state changes, which also keeps the array access below in
  // range.
  if (slot < 0 || slot >= kHistorySlots) return;
  st.importHistory.HistorySlot = slot;
  st.recallPath = st.importHistorySlots[static_cast<std::size_t>(slot)];
  Label1->setText(QStringLiteral("..."));
  st.currentArchivePath = st.recallPath;
  form_.showImportPage();
  const QString exportYear = exportArchivesFolder(st) + QLatin1Char('/') + QString::number(plat::currentYear());
  plat::makeFolder(exportYear);
  enter(exportYear);
  CheckListBox2->setProperty("scrollExtent", 480);
  const QString path = st.currentArchivePath;
  // An empty slot still brings up the page, but lists nothing.
  if (path.isEmpty()) return;
  const QString folder = QFileInfo(path).absolutePath();
  // Set before the routes run, because addReceivedFile lists this folder.
  st.listedFolderPath = folder;
  // The recalled file's folder is the source folder, as a chosen file's is:
  // the destination may not become it.
  st.importSourceFolder = folder;
  enter(folder);
  const std::vector<RecallRoute> routes = recallRoutes(path);
  // Routes run in the order given, and each one rebuilds the source list.
  for (RecallRoute route : routes) {
    switch (route) {
      case RecallRoute::Archive: UnpackAndListReceivedArchive(); break;
      case RecallRoute::Bitmap: AddReceivedBitmap(); break;
      case RecallRoute::Jpeg: AddReceivedJpeg(); break;
    }
  }
  // Without a route the list was not rebuilt, so the earlier count is kept.
  if (!routes.empty()) st.checkedSourceCount = CheckListBox2->count();
}

void ImportPage::SpeedButton51Click() { turnSelectedPhoto(false); }

void ImportPage::SpeedButton52Click() { turnSelectedPhoto(true); }

// Turns the selected library picture by a quarter after a question, shows it and writes it back to
// its file. Both buttons are off from start to end, so a second turn cannot begin while the first
// one runs.
void ImportPage::turnSelectedPhoto(bool right) {
  SpeedButton51->setEnabled(false);
  SpeedButton52->setEnabled(false);
  const int row = ListBox1->currentRow();
  // No selection gives an empty name instead of reading a null item.
  const QString name = row >= 0 && row < ListBox1->count() ? fileNamePart(ListBox1->item(row)->text()) : QString();
  const int language = st.languageIndex;
  if (plat::isSafeName(name) &&
      plat::messages().show({plat::localText(texts::kRotationTitle, language) + name,
                             plat::localText(right ? texts::kTurnRightQuestion : texts::kTurnLeftQuestion, language),
                             plat::Buttons::YesNo, plat::Icon::Question}) == plat::Answer::Yes) {
    const QString path = importDestination() + QLatin1Char('/') + name;
    const QImage source = readPicture(path);
    ProgressBar5->setValue(0);
    // One step per column: a picture 800 wide gives a maximum of 800. An unreadable picture has a
    // width of 0, so 1 is the least.
    ProgressBar5->setMaximum(std::max(1, source.width()));
    ProgressBar5->show();
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    const auto column = [this, &sinceRepaint](int done) {
      ProgressBar5->setValue(done);
      // Painting for each column would slow the turn down. At most one forced repaint falls in
      // each 30 ms, so a turn of 90 ms has three at the most.
      if (sinceRepaint.elapsed() >= 30) {
        repaintNow(ProgressBar5);
        sinceRepaint.restart();
      }
    };
    const QImage turned = right ? turnRight(source, column) : turnLeft(source, column);
    ProgressBar5->setMaximum(250);
    ProgressBar5->hide();
    // Has to come before SaveRotatedPhoto, which writes the picture it finds in Image2.
    Image2->setPicture(turned);
    // A null picture is never saved, so an unreadable file stays as it is. The message is limited
    // to names with a known picture format.
    if (source.isNull() && pictureFormatOf(name) != PictureFormat::None)
      plat::inform(plat::localText(texts::kVardelisMessageTitle, language),
                   plat::localText(texts::kPictureUnreadable, language).arg(path), plat::Icon::Warning);
    else if (!source.isNull())
      SaveRotatedPhoto(name);
  }
  SpeedButton51->setEnabled(true);
  SpeedButton52->setEnabled(true);
  // Selects the same row again and runs its click, so the preview comes from the file on disk,
  // also when writing failed or the answer was No.
  if (row >= 0 && row < ListBox1->count()) {
    ListBox1->setCurrentRow(row);
    ListBox1Click();
  }
}

// Writes the picture now in Image2 over the library file of that name. Any result of writePicture
// but Failed counts as success; on Failed the user is told which path was not written.
bool ImportPage::SaveRotatedPhoto(const QString& fileName) {
  const QString path = importDestination() + QLatin1Char('/') + fileName;
  if (!plat::isSafeName(fileName)) return false;
  if (writePicture(path, Image2->picture()) != PictureWrite::Failed) return true;
  plat::inform(plat::localText(texts::kVardelisMessageTitle, st.languageIndex),
               plat::localText(texts::kPictureNotWritten, st.languageIndex).arg(path), plat::Icon::Warning);
  return false;
}

// ---------------------------------------------------------------------------
// Headings, help and the choices nothing reads.

void ImportPage::buildHeadingsAndHiddenChoices() {
  Label9 = place(label("Label9", QStringLiteral("Source des fichiers")), this, {482, 40, 126, 16});
  Label23 = place(label("Label23", QStringLiteral("Ouvrir ->")), this, {600, 14, 70, 20});
  Label6 = place(label("Label6", QStringLiteral("un fichier de la source choisie")), this, {675, 14, 330, 20});
  Label11 = place(label("Label11", QStringLiteral("Destination des fichiers à importer")), this, {610, 40, 395, 16});
  Label13 = place(label("Label13", QStringLiteral("Fichier : ")), this, {645, 508, 75, 20});
  SpeedButton49 = place(button("SpeedButton49", QStringLiteral("?")), this, {865, 610, 34, 30});

  // Each entry names the member to fill, the object name and the caption. build() must have set
  // the member before addWidget reads it in the loop.
  const design::Hidden<QRadioButton> choices[] = {
      {&RadioButton6, "RadioButton6", "Accessoire"}, {&RadioButton1, "RadioButton1", "Canevas"},
      {&RadioButton18, "RadioButton18", "Habillage"}, {&RadioButton2, "RadioButton2", "Mannequin"},
      {&RadioButton8, "RadioButton8", "Motif"},       {&RadioButton7, "RadioButton7", "Tissu"}};
  for (const auto& choice : choices) {
    choice.build(GroupBox1, {});
    GroupBox1->layout()->addWidget(*choice.member);
  }
  Panel2 = place(named(new QFrame, "Panel2"), this, {650, 578, 240, 74});
  Panel2->hide();
  QPushButton** kinds[] = {&SpeedButton30, &SpeedButton31, &SpeedButton32, &SpeedButton33,
                           &SpeedButton34, &SpeedButton35, &SpeedButton36, &SpeedButton37,
                           &SpeedButton38, &SpeedButton39, &SpeedButton40};
  // Lays eleven buttons out four to a row, 60 apart across and 24 down. For k = 10, SpeedButton40,
  // that is column 2 and row 2, so left 120 and top 48. The member list and
  // design::kAccessoryKinds both need an entry for each k.
  for (int k = 0; k < 11; ++k) {
    // Kept in a variable because build() is given a bare pointer into it.
    const QByteArray name = "SpeedButton" + QByteArray::number(30 + k);
    design::Hidden<QPushButton>{kinds[k], name.constData(), design::kAccessoryKinds[k]}.build(
        Panel2, {(k % 4) * 60, (k / 4) * 24, 58, 22});
  }
}

}  // namespace rendal

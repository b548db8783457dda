// The "Importation" page: opening a received archive or file, importing its
// items into the picture library, previews and video playback.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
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
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "libs/kit/picture_box.h"
#include "libs/rendal/design.h"
#include "libs/rendal/export_archive.h"
#include "libs/rendal/form1.h"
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

constexpr int kMaxLibraryNames = 3998;

using design::button;
using design::kPreviewHeight;
using design::kPreviewWidth;
using design::label;
using design::named;
using design::showName;

void repaintNow(QWidget* w) {
  if (w->isVisible()) w->repaint();
}

// Clears the source preview for the length of an opening or an import and
// sets it again however that ends.
class PreviewPaused {
 public:
  explicit PreviewPaused(State& s) : s_(s) { s_.sourcePreviewEnabled = false; }
  ~PreviewPaused() { s_.sourcePreviewEnabled = true; }
  PreviewPaused(const PreviewPaused&) = delete;
  PreviewPaused& operator=(const PreviewPaused&) = delete;

 private:
  State& s_;
};

// Drags the enlarged view: presses, moves and releases on it, in its own
// coordinates, reach the window's mouse handlers.
class ViewDrag : public QObject {
 public:
  explicit ViewDrag(TForm1* form) : QObject(form), form_(form) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = form_->PageControl3->mapFromGlobal(e->globalPosition().toPoint());
        plat::guard([&] {
          if (event->type() == QEvent::MouseButtonPress) form_->PageControl3MouseDown(at);
          else if (event->type() == QEvent::MouseMove)
            form_->PageControl3MouseMove(at, e->buttons().testFlag(Qt::LeftButton));
          else form_->PageControl3MouseUp();
        });
        return true;
      }
      default:
        return false;
    }
  }

 private:
  TForm1* form_;
};

}  // namespace

void TForm1::buildImportPage() {
  auto* g = qobject_cast<QGridLayout*>(TabSheet2->layout());
  const int row = g->rowCount();

  // Source side.
  RadioGroup2 = named(new QGroupBox, "RadioGroup2");
  auto* kinds = new QHBoxLayout(RadioGroup2);
  RadioButton4 = named(new QRadioButton(QStringLiteral("Archive (ZIP)")), "RadioButton4");
  RadioButton19 = named(new QRadioButton(QStringLiteral("Image (JPG, BMP, RAW)")), "RadioButton19");
  RadioButton20 = named(new QRadioButton(QStringLiteral("Vidéo (AVI, MPG, WMV, MOV)")), "RadioButton20");
  RadioButton21 = named(new QRadioButton(QStringLiteral("Tous")), "RadioButton21");
  for (QRadioButton* r : {RadioButton4, RadioButton19, RadioButton20, RadioButton21}) kinds->addWidget(r);
  RadioButton19->setChecked(true);
  SpeedButton8 = button("SpeedButton8", QStringLiteral("Fichier"));
  ProgressBar2 = named(new QProgressBar, "ProgressBar2");
  ProgressBar2->setMaximum(250);
  Label35 = label("Label35", QStringLiteral("Wait"));
  Label36 = label("Label36", QStringLiteral("0"));
  Label37 = label("Label37", QStringLiteral("/"));
  Label38 = label("Label38", QStringLiteral("0"));
  for (QWidget* w : std::initializer_list<QWidget*>{ProgressBar2, Label35, Label36, Label37, Label38}) w->hide();
  CheckBox1 = named(new QCheckBox(QStringLiteral("Tout")), "CheckBox1");
  Label34 = label("Label34", QStringLiteral("Wait"));
  Label34->hide();
  UpDown1 = named(new plat::UpDown, "UpDown1");
  UpDown1->setRange(0, 4000);
  SpeedButton43 = button("SpeedButton43", QStringLiteral("+"));

  // Middle column.
  SpeedButton2 = button("SpeedButton2", QStringLiteral("->"));
  SpeedButton1 = button("SpeedButton1", QStringLiteral(">>"));
  SpeedButton27 = button("SpeedButton27", QStringLiteral("Supprimer"));
  SpeedButton27->setEnabled(false);
  SpeedButton20 = button("SpeedButton20", QStringLiteral("Vider"));
  ProgressBar3 = named(new QProgressBar, "ProgressBar3");
  ProgressBar3->setEnabled(false);
  CheckBox4 = named(new QCheckBox(QStringLiteral("Compression")), "CheckBox4");
  ComboBox9 = named(new QComboBox, "ComboBox9");
  ComboBox9->addItems(compressionItems());
  ComboBox9->setCurrentIndex(0);
  ComboBox9->setEnabled(false);
  Label41 = label("Label41", QString());
  CheckBox5 = named(new QCheckBox(QStringLiteral("Redimensionner")), "CheckBox5");
  CheckBox5->setEnabled(false);
  auto* mode = named(new QGroupBox, "RadioGroup3");
  auto* modes = new QHBoxLayout(mode);
  RadioButton22 = named(new QRadioButton(QStringLiteral("Importer")), "RadioButton22");
  RadioButton23 = named(new QRadioButton(QStringLiteral("Déplacer")), "RadioButton23");
  RadioButton22->setChecked(true);
  RadioButton23->setEnabled(false);
  modes->addWidget(RadioButton22);
  modes->addWidget(RadioButton23);

  // Library side.
  UpDown4 = named(new plat::UpDown, "UpDown4");
  UpDown4->setRange(0, 4000);
  SpeedButton42 = button("SpeedButton42", QStringLiteral("+"));
  auto* others = named(new QGroupBox, "GroupBox1");
  auto* othersLayout = new QVBoxLayout(others);
  RadioButton5 = named(new QRadioButton(QStringLiteral("Image")), "RadioButton5");
  othersLayout->addWidget(RadioButton5);
  others->hide();
  auto* checkBox3 = named(new QCheckBox, "CheckBox3");
  checkBox3->hide();

  g->addWidget(RadioGroup2, row, 0, 1, 3);
  g->addWidget(SpeedButton8, row, 3);
  g->addWidget(CheckBox1, row, 4);
  g->addWidget(ProgressBar2, row + 1, 0);
  g->addWidget(Label35, row + 1, 1);
  g->addWidget(Label36, row + 1, 2);
  g->addWidget(Label37, row + 1, 3);
  g->addWidget(Label38, row + 1, 4);
  g->addWidget(UpDown1, row + 2, 0);
  g->addWidget(SpeedButton43, row + 2, 1);
  g->addWidget(Label34, row + 2, 2);
  g->addWidget(UpDown4, row + 2, 3);
  g->addWidget(SpeedButton42, row + 2, 4);
  g->addWidget(SpeedButton2, row + 3, 0);
  g->addWidget(SpeedButton1, row + 3, 1);
  g->addWidget(SpeedButton27, row + 3, 2);
  g->addWidget(SpeedButton20, row + 3, 3);
  g->addWidget(ProgressBar3, row + 3, 4);
  g->addWidget(CheckBox4, row + 4, 0);
  g->addWidget(ComboBox9, row + 4, 1);
  g->addWidget(Label41, row + 4, 2);
  g->addWidget(CheckBox5, row + 4, 3);
  g->addWidget(mode, row + 4, 4);
  g->addWidget(others, row + 5, 0);
  g->addWidget(checkBox3, row + 5, 1);

  // The enlarged view floats over the window.
  auto* view = named(new QTabWidget(this), "PageControl3");
  TabSheet4 = named(new QWidget, "TabSheet4");
  auto* viewLayout = new QVBoxLayout(TabSheet4);
  Image8 = named(new dialogkit::PictureBox, "Image8");
  Image8->setStretch(true);
  Image8->setFixedSize(352, 487);
  SpeedButton44 = button("SpeedButton44", QStringLiteral("Fermer"));
  viewLayout->addWidget(Image8);
  viewLayout->addWidget(SpeedButton44);
  view->addTab(TabSheet4, QString());
  PageControl3 = view;
  PageControl3->setGeometry(152, 5, 385, 588);
  PageControl3->hide();
  PageControl3->installEventFilter(new ViewDrag(this));

  // Two buttons of the export page that work on the same folders.
  if (auto* e = qobject_cast<QGridLayout*>(TabSheet1->layout())) {
    SpeedButton29 = button("SpeedButton29", QStringLiteral("Accéder aux archives"));
    SpeedButton28 = button("SpeedButton28", QStringLiteral("X"));
    SpeedButton28->setToolTip(QStringLiteral("Sortie sans sélection "));
    SpeedButton41 = button("SpeedButton41", QStringLiteral("+"));
    const int r = e->rowCount();
    e->addWidget(SpeedButton29, r, 0);
    e->addWidget(SpeedButton28, r, 1);
    e->addWidget(SpeedButton41, r, 2);
    plat::onClick(SpeedButton29, [this] { SpeedButton29Click(); });
    plat::onClick(SpeedButton28, [this] { SpeedButton28Click(); });
    plat::onClick(SpeedButton41, [this] { SpeedButton41Click(); });
  }

  plat::onClick(SpeedButton8, [this] { SpeedButton8Click(); });
  plat::onTriggered(Rappeldunearchive1, [this] { SpeedButton8Click(); });
  plat::onCheckClick(CheckBox1, [this] { CheckBox1Click(); });
  plat::onCheckClick(CheckBox4, [this] { CheckBox4Click(); });
  plat::onComboChange(ComboBox9, [this] { ComboBox9Change(); });
  plat::onRadioClick(RadioButton5, [this] { ChooseImageDestination(); });
  plat::onClick(SpeedButton2, [this] { SpeedButton2Click(); });
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  plat::onClick(SpeedButton27, [this] { SpeedButton27Click(); });
  plat::onClick(SpeedButton20, [this] { SpeedButton20Click(); });
  plat::onClick(SpeedButton43, [this] { SpeedButton43Click(); });
  plat::onClick(SpeedButton42, [this] { SpeedButton42Click(); });
  plat::onClick(SpeedButton44, [this] { SpeedButton44Click(); });
  connect(UpDown1, &plat::UpDown::clicked, this, [this] { plat::guard([this] { UpDown1Click(); }); });
  connect(UpDown4, &plat::UpDown::clicked, this, [this] { plat::guard([this] { UpDown4Click(); }); });
  connect(CheckListBox2, &QListWidget::itemChanged, this,
          [this] { plat::guard([this] { CheckListBox2ClickCheck(); }); });
  connect(CheckListBox2, &QListWidget::itemClicked, this, [this] { plat::guard([this] { CheckListBox2Click(); }); });
  connect(CheckListBox2, &QListWidget::itemDoubleClicked, this,
          [this] { plat::guard([this] { CheckListBox2DblClick(); }); });
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { plat::guard([this] { ListBox1Click(); }); });
}

QString TForm1::importDestination() const {
  const QString year = yearFolder(st, st.importYear);
  return ComboBox5->currentIndex() > 0 ? year + QLatin1Char('/') + ComboBox5->currentText() : year;
}

// ---------------------------------------------------------------------------
// Opening a source.

void TForm1::SpeedButton8Click() {
  const PreviewPaused paused(st);
  Label1->setText(QStringLiteral("..."));
  if (PageControl1->currentWidget() != TabSheet2) PageControl1->setCurrentWidget(TabSheet2);

  const QString year = QString::number(plat::currentYear());
  const QString exportYear = exportArchivesFolder(st) + QLatin1Char('/') + year;
  plat::makeFolder(exportYear);
  enter(exportYear);
  CheckListBox2->setProperty("scrollExtent", 480);

  const SourceKind kind = RadioButton4->isChecked()    ? SourceKind::Archive
                          : RadioButton20->isChecked() ? SourceKind::Video
                          : RadioButton21->isChecked() ? SourceKind::AllFiles
                                                       : SourceKind::Image;
  for (;;) {
    plat::FileRequest request;
    request.kind = plat::FileRequest::Open;
    request.folder = receivedArchivesFolder(st) + QLatin1Char('/') + year;
    request.filter = sourceFilter(kind);
    const std::optional<QString> chosen = plat::messages().chooseFile(request);
    if (!chosen || chosen->isEmpty()) return;
    CheckBox1->setChecked(true);
    st.checkedSourceCount = 0;
    st.currentArchivePath = *chosen;
    const QString folder = QFileInfo(*chosen).absolutePath();
    st.listedFolderPath = folder;
    st.importSourceFolder = folder;
    if (st.importSourceFolder != st.importDestinationFolder) break;
    plat::inform(plat::localText(texts::kSourceIsDestinationTitle, st.languageIndex),
                 plat::localText(texts::kSourceIsDestination, st.languageIndex));
    ComboBox5->setCurrentIndex(0);
    ComboBox5Change();
  }

  const QString path = st.currentArchivePath;
  if (kind == SourceKind::Archive && looksLikeArchive(path)) UnpackAndListReceivedArchive();
  if (kind == SourceKind::Image) {
    for (ReceivedKind op : imageOperations(path)) addReceivedFile(int(op));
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
    Label16->setText(QStringLiteral("1"));
  }
  st.checkedSourceCount = CheckListBox2->count();
  st.sourcePreviewEnabled = true;

  const int slot = enterIntoArchiveHistory(st.importHistory, st.importHistorySlots, path);
  if (slot >= 0) {
    QAction* item = Importation->addAction(path);
    plat::onTriggered(item, [this, slot] { RecallReceivedArchive(slot); });
  }
}

void TForm1::UnpackAndListReceivedArchive() {
  const QString yearFolder = receivedArchivesFolder(st) + QLatin1Char('/') + QString::number(plat::currentYear());
  plat::makeFolder(yearFolder);
  enter(yearFolder);
  UnpackReceivedArchive();
  ListReceivedItems();
}

void TForm1::UnpackReceivedArchive() {
  const QString temp = receivedTempFolder(st, plat::currentYear());
  plat::makeFolder(temp);
  const QFileInfo tempInfo(temp);
  if (!tempInfo.isDir() || tempInfo.isSymLink()) {
    plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
                 plat::localText(texts::kReceivedFolderUnusable, st.languageIndex) + temp, plat::Icon::Warning);
    return;
  }
  // An archive chosen inside the received folder goes with its emptying:
  // it is unpacked from a copy kept aside until the end.
  QString archive = st.currentArchivePath;
  const QTemporaryDir aside(QFileInfo(temp).absolutePath() + QStringLiteral("/.aside-XXXXXX"));
  if (QFileInfo(archive).absolutePath() == tempInfo.absoluteFilePath() && aside.isValid()) {
    const QString copy = aside.filePath(QStringLiteral("received.zip"));
    if (copyIntoLibraryFile(archive, copy) == CopyOutcome::Copied) archive = copy;
  }
  clearScratchFolder(st, temp);
  enter(st.workFolder);
  Label1->setText(fileNamePart(st.currentArchivePath));

  ProgressBar2->setValue(0);
  ProgressBar2->show();
  for (QLabel* l : {Label35, Label36, Label37, Label38}) {
    l->show();
    repaintNow(l);
  }
  zipio::ExtractOptions options;
  options.progress = [this](int index, int count) {
    if (index == 0) {
      ProgressBar2->setMaximum(std::max(count, 1));
      Label38->setText(QString::number(count));
      repaintNow(Label38);
    }
    ProgressBar2->setValue(index);
    repaintNow(ProgressBar2);
    Label36->setText(QString::number(index));
    repaintNow(Label36);
  };
  const zipio::ExtractResult result = zipio::extractAll(archive, temp, options);
  ProgressBar2->setMaximum(250);
  ProgressBar2->hide();
  for (QLabel* l : {Label35, Label36, Label37, Label38}) l->hide();

  const QString report = unpackReport(result, st.languageIndex);
  if (!report.isEmpty())
    plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex), report, plat::Icon::Warning);
}

void TForm1::fillSourceList(bool ticked) {
  const QSignalBlocker quiet(CheckListBox2);
  for (const QString& name : st.importSourceTable) {
    auto* item = new QListWidgetItem(name, CheckListBox2);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void TForm1::ListReceivedItems() {
  const QString temp = receivedTempFolder(st, plat::currentYear());
  enter(temp);
  st.listedFolderPath = temp;
  listImportSourceFiles(st, temp);
  Label16->setText(QString::number(st.importSourceTable.size()));
  CheckListBox2->clear();
  if (st.importSourceTable.isEmpty()) return;
  fillSourceList(true);
  if (!isVideoName(st.importSourceTable.last())) {
    CheckListBox2->setCurrentRow(0);
    CheckListBox2Click();
  }
}

void TForm1::AddReceivedBitmap() { addReceivedFile(int(ReceivedKind::Bitmap)); }
void TForm1::AddReceivedJpeg() { addReceivedFile(int(ReceivedKind::Jpeg)); }
void TForm1::AddReceivedRaw() { addReceivedFile(int(ReceivedKind::Raw)); }
void TForm1::AddReceivedVideo() { addReceivedFile(int(ReceivedKind::Video)); }
void TForm1::AddReceivedAnyFile() { addReceivedFile(int(ReceivedKind::AnyFile)); }

void TForm1::addReceivedFile(int which) {
  const auto kind = ReceivedKind(which);
  // A copy stays in the received folder; an older copy of the name is kept.
  const QString temp = receivedTempFolder(st, plat::currentYear());
  plat::makeFolder(temp);
  const QString name = fileNamePart(st.currentArchivePath);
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
    const QSignalBlocker quiet(CheckListBox2);
    item->setCheckState(Qt::Checked);
    Label12->setText(item->text());
    return;
  }
  CheckListBox2->setCurrentRow(chosen);
  CheckListBox2Click();
}

void TForm1::CheckListBox2ClickCheck() {
  int ticked = 0;
  for (int i = 0; i < CheckListBox2->count(); ++i)
    if (CheckListBox2->item(i)->checkState() == Qt::Checked) ++ticked;
  st.checkedSourceCount = ticked;
  Label16->setText(QString::number(ticked));
}

void TForm1::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  {
    const QSignalBlocker quiet(CheckListBox2);
    for (int i = 0; i < CheckListBox2->count(); ++i)
      CheckListBox2->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  st.checkedSourceCount = on ? CheckListBox2->count() : 0;
  Label16->setText(QString::number(st.checkedSourceCount));
}

void TForm1::CheckBox4Click() {
  ComboBox9->setEnabled(CheckBox4->isChecked());
  ComboBox9->setCurrentIndex(CheckBox4->isChecked() ? 4 : 0);
  ComboBox9Change();
}

void TForm1::ComboBox9Change() {
  Label41->setText(qualityLabel(ComboBox9->currentIndex(), st.languageIndex));
}

void TForm1::SpeedButton29Click() {
  plat::openFolder(exportArchivesFolder(st) + QLatin1Char('/') + QString::number(plat::currentYear()));
}

void TForm1::SpeedButton28Click() { Edit1->clear(); }

// ---------------------------------------------------------------------------
// Importing into the picture library.

void TForm1::ChooseImageDestination() {
  const QString folder = importDestination();
  enter(yearFolder(st, st.importYear));
  if (ComboBox5->currentIndex() > 0) enter(folder);
  listFolderFiles(st, folder);
  Label18->setText(QString::number(st.folderFileTable.size()));
  ListBox1->clear();
  if (st.folderFileTable.isEmpty()) return;
  UpDown4->setPosition(0);
  ListBox1->addItems(st.folderFileTable);
  const QString first = st.folderFileTable.first();
  const QString path = folder + QLatin1Char('/') + first;
  if (isPictureName(first) && QFileInfo::exists(path)) Image2->loadFile(path);
}

void TForm1::SpeedButton2Click() {
  const PreviewPaused paused(st);
  if (ListBox1->count() > kMaxLibraryNames) {
    plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
                 plat::localText(texts::kImportLimit, st.languageIndex));
  } else {
    ListBox1->setProperty("scrollExtent", 400);
    const int row = CheckListBox2->currentRow();
    const ImportStep step = CopyIntoLibrary();
    if (step == ImportStep::Failed) reportFailedImports({CheckListBox2->item(row)->text()});
    if (step != ImportStep::Cancelled) ComboBox5Change();
  }
}

void TForm1::SpeedButton1Click() {
  if (CheckListBox2->count() > 0) {
    CheckListBox2->setCurrentRow(0);
    CheckListBox2Click();
  }
  const PreviewPaused paused(st);
  Label14->setText(QStringLiteral("..."));
  ProgressBar3->setValue(0);
  ProgressBar3->setMaximum(std::clamp(st.checkedSourceCount, 1, 498));
  ProgressBar3->setEnabled(true);

  QStringList failed;
  for (int i = 0; i < CheckListBox2->count(); ++i) {
    QListWidgetItem* item = CheckListBox2->item(i);
    if (item->checkState() != Qt::Checked) continue;
    ProgressBar3->setValue(std::min(ProgressBar3->value() + 1, ProgressBar3->maximum()));
    if (ListBox1->count() > kMaxLibraryNames) {
      ComboBox5Change();
      ProgressBar3->setValue(0);
      ProgressBar3->setEnabled(false);
      break;
    }
    CheckListBox2->setCurrentRow(i);
    const ImportStep step = ImportCheckedItem();
    if (step == ImportStep::Cancelled) {
      reportFailedImports(failed);
      return;
    }
    if (step == ImportStep::Failed) {
      failed.append(item->text());
      continue;
    }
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

TForm1::ImportStep TForm1::ImportCheckedItem() {
  st.sourcePreviewEnabled = false;
  ListBox1->setProperty("scrollExtent", 400);
  const ImportStep step = CopyIntoLibrary();
  if (step != ImportStep::Cancelled && ListBox1->count() < 25) ComboBox5Change();
  return step;
}

TForm1::ImportStep TForm1::CopyIntoLibrary() {
  ListBox1->setProperty("scrollExtent", 480);
  const int row = CheckListBox2->currentRow();
  if (row < 0 || row >= CheckListBox2->count() || row >= st.importSourceTable.size()) return ImportStep::Skipped;
  const QString source = st.listedFolderPath + QLatin1Char('/') + CheckListBox2->item(row)->text();
  const QString name = libraryName(st.importSourceTable.at(row));
  if (!plat::isSafeName(name)) return ImportStep::Failed;
  const QString folder = importDestination();
  if (!plat::makeFolder(folder)) return ImportStep::Failed;
  const QString target = folder + QLatin1Char('/') + name;

  if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
    const plat::Answer answer = plat::messages().show(
        {name, plat::localText(texts::kReplaceQuestion, st.languageIndex), plat::Buttons::YesNoCancel,
         plat::Icon::Question});
    if (answer != plat::Answer::Yes) {
      ProgressBar3->setValue(0);
      ProgressBar3->hide();
      return answer == plat::Answer::No ? ImportStep::Declined : ImportStep::Cancelled;
    }
  }
  const bool reencode = CheckBox4->isChecked() && fileNamePart(source).toLower().contains(QLatin1String("jpg"));
  const CopyOutcome outcome =
      copyIntoLibraryFile(source, target, reencode ? jpegQualityOfItem(ComboBox9->currentIndex()) : 0);
  repaintNow(ListBox1);
  return outcome == CopyOutcome::Copied || outcome == CopyOutcome::SameFile ? ImportStep::Copied
                                                                             : ImportStep::Failed;
}

void TForm1::reportFailedImports(const QStringList& names) {
  if (names.isEmpty()) return;
  plat::inform(plat::localText(texts::kOrmiscaInformation, st.languageIndex),
               plat::localText(texts::kImportFailed, st.languageIndex) + names.join(QLatin1Char('\n')) +
                   QLatin1Char('\n') + importDestination(),
               plat::Icon::Warning);
}

void TForm1::SpeedButton27Click() {
  if (ListBox1->count() == 0) return;
  if (UpDown4->position() == ListBox1->count()) UpDown4->setPosition(0);
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  UpDown4->setPosition(row);
  const QString name = fileNamePart(ListBox1->item(row)->text());
  UncheckMatchingSourceItems(name);
  const QString file = importDestination() + QLatin1Char('/') + name;
  if (plat::isSafeName(name) && QFileInfo::exists(file)) QFile::remove(file);
  st.archiveModified = 1;
  ComboBox5Change();
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

void TForm1::UncheckMatchingSourceItems(const QString& name) {
  const QSignalBlocker quiet(CheckListBox2);
  for (int i = 0; i < CheckListBox2->count(); ++i)
    if (CheckListBox2->item(i)->text() == name) CheckListBox2->item(i)->setCheckState(Qt::Unchecked);
}

void TForm1::SpeedButton20Click() {
  const QString folder = importDestination();
  const QString title = plat::localText(texts::kEmptyCollectionTitle, st.languageIndex) + ComboBox5->currentText();
  if (plat::ask(title, plat::localText(texts::kEmptyCollectionQuestion, st.languageIndex), plat::Buttons::YesNo) !=
      plat::Answer::Yes)
    return;
  if (folder.size() > 25 && enter(folder)) emptyLibraryFolder(folder);
  ComboBox5Change();
}

// ---------------------------------------------------------------------------
// Previews and playback.

void TForm1::CheckListBox2Click() {
  if (st.importSourceTable.isEmpty() || !st.sourcePreviewEnabled) return;
  if (CheckListBox2->currentRow() < 0 && CheckListBox2->count() > 0) CheckListBox2->setCurrentRow(0);
  const int row = CheckListBox2->currentRow();
  if (row < 0 || row >= st.importSourceTable.size()) return;
  UpDown1->setPosition(row);
  Image1->setBlank(kPreviewWidth, kPreviewHeight);
  const QString name = st.importSourceTable.at(row);
  st.lastItemPath = st.listedFolderPath + QLatin1Char('/') + name;
  if (QFileInfo::exists(st.lastItemPath)) {
    if (isVideoName(name)) return;  // a video plays on a double click
    if (isPictureName(name) && Image1->loadFile(st.lastItemPath)) Image8->setPicture(Image1->picture());
  }
  showName(Label12, name, 40);
}

void TForm1::UpDown1Click() {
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
  if (QFileInfo::exists(st.lastItemPath) && isPictureName(name) && Image1->loadFile(st.lastItemPath))
    Image8->setPicture(Image1->picture());
  showName(Label12, name, 40);
}

void TForm1::CheckListBox2DblClick() {
  Label34->show();
  repaintNow(Label34);
  const QString name = fileNamePart(st.lastItemPath).toLower();
  if (isVideoName(name)) {
    if (name.contains(QLatin1Char(' ')))
      plat::inform(plat::localText(texts::kVideoMessageTitle, st.languageIndex),
                   plat::localText(texts::kBlankInVideoName, st.languageIndex));
    else
      PlaySourceVideo();
  }
  Label34->hide();
}

void TForm1::PlaySourceVideo() {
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
  if (copy.isEmpty()) return;
  enter(st.workFolder);
  enter(st.listedFolderPath);
  startPlayer(externalPlayerLaunch(st, copy));
}

QString TForm1::PrepareExternalPlayerCopy(const QString& name) {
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

void TForm1::ListBox1Click() {
  if (ListBox1->count() == 0) return;
  enter(st.workFolder);
  Image2->setBlank(kPreviewWidth, kPreviewHeight);
  if (UpDown4->position() == ListBox1->count()) UpDown4->setPosition(0);
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  UpDown4->setPosition(row);
  const QString name = fileNamePart(ListBox1->item(row)->text());
  const QString folder = importDestination();
  if (isRefusedLibraryFormat(name)) {
    plat::inform(plat::localText(texts::kLibraryFormatTitle, st.languageIndex),
                 plat::localText(texts::kLibraryFormatRefused, st.languageIndex));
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
    Image8->setPicture(Image2->picture());
  }
  showName(Label14, name, 37);
  UpdateRemoveButtonState();
}

void TForm1::UpdateRemoveButtonState() {
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  const QString name = fileNamePart(ListBox1->item(row)->text());
  for (int i = 0; i < CheckListBox2->count(); ++i) {
    const bool same = CheckListBox2->item(i)->text() == name;
    SpeedButton27->setEnabled(same);
    if (same) return;
  }
}

void TForm1::UpDown4Click() {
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
  if (!QFileInfo::exists(folder + QLatin1Char('/') + name)) return;
  Label14->setText(name);
  ShowLibraryPicture(name);
  showName(Label14, name, 25);
}

void TForm1::ShowLibraryPicture(const QString& fileName) {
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

void TForm1::toggleEnlargedView() {
  PageControl3->setGeometry(152, 5, 385, 588);
  PageControl3->setVisible(PageControl3->isHidden());
  if (!PageControl3->isHidden()) PageControl3->raise();
}

void TForm1::SpeedButton43Click() {
  Image8->setPicture(Image1->picture());
  toggleEnlargedView();
}

void TForm1::SpeedButton42Click() { toggleEnlargedView(); }

void TForm1::SpeedButton44Click() { PageControl3->hide(); }

void TForm1::SpeedButton41Click() {
  if (!PageControl2 || !Image5 || !Image3) return;
  PageControl2->setGeometry(152, 5, 385, 588);
  Image5->setPicture(Image3->picture());
  PageControl2->setVisible(PageControl2->isHidden());
  if (!PageControl2->isHidden()) PageControl2->raise();
}

void TForm1::PageControl3MouseDown(QPoint at) {
  viewPressedAt_ = at;
  viewMoved_ = false;
}

void TForm1::PageControl3MouseMove(QPoint at, bool leftButton) {
  if (!leftButton) return;
  PageControl3->move(PageControl3->pos() + (at - viewPressedAt_));
  viewMoved_ = true;
}

void TForm1::PageControl3MouseUp() {
  if (!viewMoved_) PageControl3->hide();
}

}  // namespace rendal

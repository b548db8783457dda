#include "libs/rendal/form1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "libs/kit/picture_box.h"
#include "libs/rendal/design.h"
#include "libs/rendal/listings.h"
#include "libs/rendal/state.h"
#include "libs/rendal/texts.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/paths.h"

namespace rendal {
namespace {

using design::button;
using design::kPreviewHeight;
using design::kPreviewWidth;
using design::label;
using design::named;

QListWidget* list(const char* name) { return named(new QListWidget, name); }

QComboBox* combo(const char* name) {
  auto* c = named(new QComboBox, name);
  c->setEnabled(false);
  return c;
}

QAction* action(QObject* owner, QMenu* menu, const char* name, const QString& text) {
  auto* a = named(new QAction(text, owner), name);
  menu->addAction(a);
  return a;
}

// The width over which a list scrolls sideways.
void setScrollExtent(QListWidget* list, int pixels) { list->setProperty("scrollExtent", pixels); }

}  // namespace

TForm1::TForm1(State& s, QWidget* parent) : dialogkit::ModalWindow(parent), st(s) {
  buildDesign();
  construct();
}

TForm1::~TForm1() = default;

void TForm1::buildDesign() {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Rendal"));

  auto* root = new QVBoxLayout(this);
  MainMenu1 = named(new QMenuBar(this), "MainMenu1");
  root->setMenuBar(MainMenu1);

  Fichier1 = named(MainMenu1->addMenu(QStringLiteral("Fichier")), "Fichier1");
  Sortie1 = action(this, Fichier1, "Sortie1", QStringLiteral("Sortie"));
  Importation = named(MainMenu1->addMenu(QStringLiteral("Importation")), "Importation");
  Rappeldunearchive1 = action(this, Importation, "Rappeldunearchive1", QStringLiteral("Rappel d'une archive"));
  Importation->addSeparator();
  Rappel1 = named(MainMenu1->addMenu(QStringLiteral("Exportation")), "Rappel1");
  Rappeldunearchive2 = action(this, Rappel1, "Rappeldunearchive2", QStringLiteral("Rappel d'une archive"));
  Nouvellearchive1 = action(this, Rappel1, "Nouvellearchive1", QStringLiteral("Nouvelle archive"));
  SupprimeruneArchiveZIP1 =
      action(this, Rappel1, "SupprimeruneArchiveZIP1", QStringLiteral("Supprimer une Archive (ZIP)"));
  Rappel1->addSeparator();
  Langue1 = named(MainMenu1->addMenu(QStringLiteral("Langue")), "Langue1");
  Franais1 = action(this, Langue1, "Franais1", QStringLiteral("Français"));
  Anglais1 = action(this, Langue1, "Anglais1", QStringLiteral("Anglais"));
  Italien1 = action(this, Langue1, "Italien1", QStringLiteral("Italien"));
  for (QAction* a : {Franais1, Anglais1, Italien1}) a->setCheckable(true);
  Franais1->setChecked(true);
  Aide1 = named(MainMenu1->addMenu(QStringLiteral("Aide")), "Aide1");
  Accslaideenligne1 = action(this, Aide1, "Accslaideenligne1", QStringLiteral("Accès à l'aide en ligne"));
  SitedeVardelis1 = action(this, Aide1, "SitedeVardelis1", QStringLiteral("Site de Vardelis"));
  Paramtre1 = action(this, Aide1, "Paramtre1", QStringLiteral("Paramètre"));

  Edit14 = named(new QLineEdit(this), "Edit14");
  Edit14->hide();
  Edit2 = named(new QLineEdit(this), "Edit2");
  Edit2->hide();

  PageControl1 = named(new QTabWidget, "PageControl1");
  root->addWidget(PageControl1);
  TabSheet2 = named(new QWidget, "TabSheet2");
  TabSheet1 = named(new QWidget, "TabSheet1");
  PageControl1->addTab(TabSheet2, QStringLiteral("Importation"));
  PageControl1->addTab(TabSheet1, QStringLiteral("Exportation"));
  PageControl1->setCurrentWidget(TabSheet1);

  // "Exportation".
  {
    auto* g = new QGridLayout(TabSheet1);
    ComboBox2 = combo("ComboBox2");
    CheckBox7 = named(new QCheckBox(QStringLiteral("Année ->")), "CheckBox7");
    ComboBox1 = named(new QComboBox, "ComboBox1");
    Label25 = label("Label25", QStringLiteral("Collection en cours ->"));
    Label26 = label("Label26", QStringLiteral("..."));
    Label20 = label("Label20", QStringLiteral("0"));
    RadioButton9 = named(new QRadioButton(QStringLiteral("Image")), "RadioButton9");
    CheckListBox3 = list("CheckListBox3");
    CheckListBox1 = list("CheckListBox1");
    Label5 = label("Label5", QStringLiteral("Nom :"));
    Edit1 = named(new QLineEdit, "Edit1");
    Label7 = label("Label7", QStringLiteral("Archive : "));
    Label4 = label("Label4", QStringLiteral("..."));
    Label22 = label("Label22", QStringLiteral("0"));
    SpeedButton19 = button("SpeedButton19", QStringLiteral("Nouveau"));
    SpeedButton6 = button("SpeedButton6", QStringLiteral("Créer l'archive"));
    SpeedButton6->setEnabled(false);
    SpeedButton24 = button("SpeedButton24", QStringLiteral("Expédier l'archive"));
    SpeedButton24->setEnabled(false);
    SpeedButton111 = button("SpeedButton111", QStringLiteral("Sortie"));
    SpeedButton111->setToolTip(QStringLiteral("Sortie de VARDELIS"));
    g->addWidget(CheckBox7, 0, 0);
    g->addWidget(ComboBox2, 0, 1);
    g->addWidget(Label25, 0, 2);
    g->addWidget(Label26, 0, 3);
    g->addWidget(ComboBox1, 0, 4);
    g->addWidget(RadioButton9, 1, 0);
    g->addWidget(Label20, 1, 1);
    g->addWidget(CheckListBox3, 2, 0, 1, 2);
    g->addWidget(CheckListBox1, 2, 2, 1, 3);
    g->addWidget(Label5, 3, 0);
    g->addWidget(Edit1, 3, 1);
    g->addWidget(Label7, 3, 2);
    g->addWidget(Label4, 3, 3);
    g->addWidget(Label22, 3, 4);
    g->addWidget(SpeedButton19, 4, 0);
    g->addWidget(SpeedButton6, 4, 1);
    g->addWidget(SpeedButton24, 4, 2);
    g->addWidget(SpeedButton111, 4, 4);
  }

  // "Importation".
  {
    auto* g = new QGridLayout(TabSheet2);
    CheckListBox2 = list("CheckListBox2");
    Label1 = label("Label1", QStringLiteral("..."));
    Label12 = label("Label12", QStringLiteral("..."));
    Label16 = label("Label16", QStringLiteral("0"));
    Image1 = named(new dialogkit::PictureBox, "Image1");
    Image1->setStretch(true);
    Image1->setFixedSize(kPreviewWidth, kPreviewHeight);
    ComboBox3 = combo("ComboBox3");
    CheckBox6 = named(new QCheckBox(QStringLiteral("Année ->")), "CheckBox6");
    ComboBox5 = named(new QComboBox, "ComboBox5");
    Label72 = label("Label72", QStringLiteral("Collection en cours ->"));
    Label76 = label("Label76", QStringLiteral("..."));
    ListBox1 = list("ListBox1");
    Label18 = label("Label18", QStringLiteral("0"));
    Label14 = label("Label14", QStringLiteral("..."));
    Image2 = named(new dialogkit::PictureBox, "Image2");
    Image2->setStretch(true);
    Image2->setFixedSize(kPreviewWidth, kPreviewHeight);
    SpeedButton45 = button("SpeedButton45", QStringLiteral("Sortie"));
    SpeedButton45->setToolTip(QStringLiteral("Sortie de VARDELIS"));
    g->addWidget(Label1, 0, 0);
    g->addWidget(Label12, 0, 1);
    g->addWidget(Label16, 0, 2);
    g->addWidget(CheckListBox2, 1, 0, 1, 3);
    g->addWidget(Image1, 1, 3);
    g->addWidget(CheckBox6, 2, 0);
    g->addWidget(ComboBox3, 2, 1);
    g->addWidget(Label72, 2, 2);
    g->addWidget(Label76, 2, 3);
    g->addWidget(ComboBox5, 2, 4);
    g->addWidget(ListBox1, 3, 0, 1, 3);
    g->addWidget(Image2, 3, 3);
    g->addWidget(Label18, 4, 0);
    g->addWidget(Label14, 4, 1, 1, 2);
    g->addWidget(SpeedButton45, 4, 4);
  }

  buildExportPage();
  buildImportPage();

  Timer1 = named(new QTimer(this), "Timer1");
  Timer1->setInterval(500);

  plat::onTriggered(Sortie1, [this] { Sortie1Click(); });
  plat::onClick(SpeedButton111, [this] { SpeedButton111Click(); });
  plat::onClick(SpeedButton45, [this] { SpeedButton111Click(); });
  plat::onComboChange(ComboBox2, [this] { ComboBox2Change(); });
  plat::onComboChange(ComboBox1, [this] { ComboBox1Change(); });
  plat::onComboChange(ComboBox3, [this] { ComboBox3Change(); });
  plat::onComboChange(ComboBox5, [this] { ComboBox5Change(); });
  connect(CheckBox7, &QCheckBox::clicked, this, [this] { plat::guard([this] { CheckBox7Click(); }); });
  connect(CheckBox6, &QCheckBox::clicked, this, [this] { plat::guard([this] { CheckBox6Click(); }); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (isVisible()) runPageShow(index);
  });
  connect(Timer1, &QTimer::timeout, this, [this] { plat::guard([this] { Timer1Timer(); }); });
}

bool TForm1::enter(const QString& folder) { return plat::setCurrentFolder(folder); }

void TForm1::construct() {
  // The request, the clients file, both histories; the language comes last.
  st.workFolder = plat::currentFolder();
  readExchangeRecord(st);
  enter(st.workFolder);
  readClientsFile(st);
  const QDate today = plat::today();
  loadExportHistory(st);
  loadImportHistory(st);

  setGeometry(0, 0, 1024, 735);
  move(0, 0);

  plat::makeFolder(exportArchivesFolder(st));
  plat::makeFolder(receivedArchivesFolder(st));

  // Years: today's year is the last item of both lists and is selected.
  const QString year = QString::number(today.year());
  const QStringList years = yearItems(today.year());
  ComboBox3->addItems(years);
  ComboBox2->addItems(years);
  Edit14->setText(year);
  ComboBox3->setCurrentIndex(years.indexOf(year.left(4)));
  st.currentYearIndex = ComboBox3->currentIndex();
  ComboBox2->setCurrentIndex(st.currentYearIndex);
  st.exportYear = st.importYear = Edit14->text();

  // Provisional export source: the pictures of the year folder.
  const QString exportFolder = yearFolder(st, st.exportYear);
  enter(exportFolder);
  st.listedFolderPrefix = QStringLiteral("Images/") + st.exportYear + QLatin1Char('/');
  st.listedFolderPath = exportFolder;
  listImportSourceFiles(st, exportFolder);
  listImageBitmaps(st, exportFolder);
  enter(st.workFolder);
  Label20->setText(QString::number(st.bitmapListTable.size()));
  CheckListBox3->clear();
  if (!st.bitmapListTable.isEmpty()) {
    for (const QString& name : st.bitmapListTable) {
      auto* item = new QListWidgetItem(name, CheckListBox3);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    CheckListBox3->setCurrentRow(0);
    CheckListBox3Click();
  }

  ComboBox2->setCurrentIndex(st.currentYearIndex);
  ComboBox2Change();

  for (QListWidget* l : {CheckListBox3, CheckListBox1, CheckListBox2, ListBox1}) setScrollExtent(l, 400);

  // The received-archive scratch folder of this year starts empty.
  const QString temp = receivedTempFolder(st, today.year());
  if (enter(temp)) clearScratchFolder(st, temp);
  CheckListBox2->clear();
  enter(st.workFolder);

  st.currentPicture = QImage();

  for (int k = 0; k < kHistorySlots; ++k) {
    if (st.importHistorySlots[k].isEmpty()) continue;
    QAction* item = Importation->addAction(st.importHistorySlots[k]);
    plat::onTriggered(item, [this, k] { RecallReceivedArchive(k); });
  }

  readLanguageFile(st);
  switch (st.languageIndex) {
    case 0: TranslateToFrench(); break;
    case 1: TranslateToEnglish(); break;
    case 2: TranslateToItalian(); break;
    default: break;
  }

  Image1->setBlank(kPreviewWidth, kPreviewHeight);
  Image2->setBlank(kPreviewWidth, kPreviewHeight);
  Edit1->clear();

  switch (st.request.StartMode) {
    case 1:
      PageControl1->setCurrentWidget(TabSheet2);
      break;
    case 2:
      PageControl1->setCurrentWidget(TabSheet1);
      break;
    case 4: {
      PageControl1->setCurrentWidget(TabSheet1);
      const QString given = plat::getField(st.request.FilePath);
      if (given.size() > 5) {
        const QString name = archiveNameFromClock(plat::now());
        Edit1->setText(name);
        Label4->setText(name);
        st.nameAccepted = 0;
        // Only the file name is taken; the file is looked for in the
        // picture library, never through a path the request names.
        const QString file = fileNamePart(given);
        if (plat::isSafeName(file)) {
          st.currentArchivePath = file;
          PreloadGivenFile();
        }
      }
      break;
    }
    default:
      break;
  }

  // Collections of the import year, offered on both pages.
  const QString importFolder = yearFolder(st, st.importYear);
  enter(importFolder);
  listCollectionSubfolders(st, importFolder);
  ComboBox5->clear();
  ComboBox1->clear();
  ComboBox5->addItem(QStringLiteral("Utilisateur"));
  ComboBox1->addItem(QStringLiteral("Utilisateur"));
  ComboBox5->addItems(st.collectionTable);
  ComboBox1->addItems(st.collectionTable);
  if (!st.collectionTable.isEmpty()) {
    ComboBox5->setCurrentIndex(0);
    ComboBox1->setCurrentIndex(0);
    ComboBox5Change();
  }

  enter(importFolder);
  listFolderFiles(st, importFolder);
  Label18->setText(QString::number(st.folderFileTable.size()));
  ListBox1->clear();
  ListBox1->addItems(st.folderFileTable);

  ComboBox5->setCurrentIndex(-1);
  Label76->setText(QStringLiteral("..."));

  Timer1->start();
}

void TForm1::showEvent(QShowEvent* event) {
  dialogkit::ModalWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  runPageShow(PageControl1->currentIndex());
}

void TForm1::runPageShow(int index) {
  QWidget* page = PageControl1->widget(index);
  plat::guard([&] {
    if (page == TabSheet1) TabSheet1Show();
    else if (page == TabSheet2) TabSheet2Show();
  });
}

void TForm1::TabSheet1Show() {
  if (st.languageIndex >= 0 && st.languageIndex <= 2)
    setWindowTitle(plat::localText(texts::kExportCaption, st.languageIndex));
}

void TForm1::TabSheet2Show() {
  if (st.languageIndex >= 0 && st.languageIndex <= 2)
    setWindowTitle(plat::localText(texts::kImportCaption, st.languageIndex));
  CheckListBox2->clear();
  Label1->setText(QStringLiteral("..."));
  Label12->setText(QStringLiteral("..."));
  Label16->setText(QStringLiteral("0"));
  ChooseImageDestination();
}

void TForm1::Sortie1Click() {
  enter(st.workFolder);
  saveExportHistory(st);
  saveImportHistory(st);
  closeWindow();
}

void TForm1::SpeedButton111Click() {
  enter(st.workFolder);
  saveExportHistory(st);
  saveImportHistory(st);
  if (st.recalledArchiveOpen == 1 && st.archiveModified) SaveRecalledArchive();
  if (SpeedButton6->isEnabled() && st.archiveModified) {
    const plat::Answer a = plat::messages().show({plat::localText(texts::kMessageTitle, st.languageIndex),
                                                  plat::localText(texts::kCreateBeforeClosing, st.languageIndex),
                                                  plat::Buttons::YesNo, plat::Icon::Information});
    if (a == plat::Answer::Yes) SpeedButton6Click();
  }
  closeWindow();
}

void TForm1::formClose() {
  Timer1->stop();
  enter(st.workFolder);
  saveExportHistory(st);
  saveImportHistory(st);
}

}  // namespace rendal

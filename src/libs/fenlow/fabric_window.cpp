/*
 * Runs the fabric bank window: lists the bitmaps of the bank, previews one as a tiled swatch and
 * writes the choice to the work folder. The constructor builds the controls, then construct()
 * reads the language, the list and the former choice, in that order. List clicks, the up-down and
 * the scan timer all end in ShowFabricTile(), while the list's current row decides what is
 * selected or deleted. Rows of ListBox1, entries of Fabrics.names and Scan.position share one
 * zero-based numbering, so a change in the bank needs ListFabricFiles() and refillList() together.
 */
#include "libs/fenlow/fabric_window.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

#include "libs/fenlow/design.h"
#include "libs/fenlow/fabric_tile.h"
#include "libs/fenlow/records.h"
#include "libs/kit/picture_box.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/widgets.h"

namespace fenlow {
namespace {

// The texts one language gives the window.
struct FabricTexts {
  // The four tables below fill these fields by position, so a new field needs its text at the same
  // place in each of them.
  const char* caption;
  const char* listHint;
  const char* label1;
  const char* label2;
  const char* label3;
  const char* label4;
  const char* label7;
  const char* scan;
  const char* scanHint;
  const char* pause;
  const char* pauseHint;
  const char* resume;
  const char* resumeHint;
  const char* remove;
  const char* removeHint;
  const char* select;
  const char* selectHint;
  const char* cancel;
  const char* cancelHint;
};

// The window's design: the texts of a language outside French, English and
// Italian.
const FabricTexts kDesignTexts{
    "Banque des Tissus", "Banque personnelle de Tissu", "Information Fichier  ", "Quantité :", "Nom :",
    "Position : ", "Fichiers Tissus", "Balayage", "Balayage de la banque des tissus au pas de 2", "Pause",
    "Arrèt sur le Tissu en cours", "Reprise", "Reprise du balayage de la banque", "Supprimer->", "",
    "Sélection", "Sélection du Tissu et sortie", "Annuler", "Sortie sans sélection"};

const FabricTexts kFrenchTexts{
    "Banque des Tissus", "Banque personnelle de Tissu", "Information fichier", "Quantité :", "Nom :",
    "Position :", "Fichiers Tissus", "Balayage", "Balayage de la banque des tissus au pas de 2", "Pause",
    "Arrèt sur le tissu en cours", "Reprise", "Reprise du balayage de la banque", "Supprimer ->",
    "Suppression du tissu en cours de sélection", "Sélection", "Sélection et sortie", "Annulation",
    "Sortie sans sélection"};

const FabricTexts kEnglishTexts{
    "Bank of Fabrics", "Personal Fabric bank", "Information file", "Quantity :", "Name", "Position :",
    " Files Cloths", "Sweeping", "Sweeping of the bank of fabrics to the step of 2", "Pauses",
    "arrèt on fabric in progress", "Recovery", "Begun again sweeping of the bank", "Suppress ->",
    " Suppression of cloth under selection ", "Selection", "Selection and exit", "Cancellation",
    "Exit without selection"};

const FabricTexts kItalianTexts{
    " Banca dei Tessuti ", "Banca personale di Tessuto", "Notizia schedario", "Quantità :", "Nome :",
    "Posizione :", "Schedari Tessuti", "Scopatura", " Scopatura della banca dei tessuti al passo di 2", "Pausa",
    " Arrèt sul tessuto in corso", "Ripresa", " Ripresa dello scopatura della banca", "Sopprimere ->",
    " Soppressione del tessuto durante selezione ", "Selezione", " Selezione ed uscita", "Annullare",
    "Uscita senza selezione"};

QString u(const char* text) { return QString::fromUtf8(text); }

void setButton(QPushButton* b, const char* text, const char* hint) {
  b->setText(u(text));
  b->setToolTip(u(hint));
}

}  // namespace

// Draws the fabric unscaled onto a square tile and uses that tile as a brush, so the pattern
// repeats over the whole swatch. A fabric smaller than the tile leaves the rest of it white, and
// that white repeats too.
QImage makeSwatch(const QImage& fabric, int width, int height) {
  QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
  tile.fill(Qt::white);
  {
    // The block ends this painter before the tile is handed to the brush; a painter still active
    // on the tile would force a copy or leave drawing pending.
    QPainter p(&tile);
    p.drawImage(QPoint(0, 0), fabric, QRect(0, 0, kTileSize, kTileSize));
  }
  QImage swatch(width, height, QImage::Format_RGB32);
  QPainter p(&swatch);
  p.fillRect(swatch.rect(), QBrush(tile));
  return swatch;
}

// Also called by Donetissu() after the window has closed, to make the folder current for the host;
// both must get the same path.
QString fabricWorkFolder() { return plat::homePath() + QStringLiteral("/Documents/Vardelis"); }

namespace {

// Sets the texts that depend on the language. Labels 5, 6, 8 and 9 are left out because they hold
// values, so a translation does not wipe them. The controls must exist already.
void applyTexts(TForm2& w, const FabricTexts& t) {
  w.setWindowTitle(u(t.caption));
  w.ListBox1->setToolTip(u(t.listHint));
  w.Label1->setText(u(t.label1));
  w.Label2->setText(u(t.label2));
  w.Label3->setText(u(t.label3));
  w.Label4->setText(u(t.label4));
  w.Label7->setText(u(t.label7));
  setButton(w.SpeedButton1, t.scan, t.scanHint);
  setButton(w.SpeedButton9, t.pause, t.pauseHint);
  setButton(w.SpeedButton8, t.resume, t.resumeHint);
  setButton(w.SpeedButton2, t.remove, t.removeHint);
  setButton(w.SpeedButton6, t.select, t.selectHint);
  setButton(w.SpeedButton7, t.cancel, t.cancelHint);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : dialogkit::ModalWindow(parent) {
  buildDesign();
  construct();
}

TForm2::~TForm2() = default;

void TForm2::buildDesign() {
  using design::button;
  using design::label;
  using design::place;
  setObjectName(QStringLiteral("TForm2"));
  setFixedSize(328, 316);

  Image1 = place(new dialogkit::PictureBox, this, "Image1", 10, 16, kSwatchWidth, kSwatchHeight);
  Image1->setToolTip(u("Fenêtre de visualisation du Tissu en cours"));

  Label7 = label(this, "Label7", QString(), 10, 128, 150);
  ListBox1 = place(new QListWidget, this, "ListBox1", 10, 146, 150, 136);
  // The range is fixed at the largest list, not at the number of fabrics found; UpDown1Click()
  // brings the position back when it goes past the real list.
  UpDown1 = design::listUpDown(this, kMaxBankNames, 60, 286, 50, 22);

  Label1 = label(this, "Label1", QString(), 170, 128, 150);
  Label2 = label(this, "Label2", QString(), 170, 146);
  Label5 = label(this, "Label5", QStringLiteral("00000"), 245, 146);
  Label3 = label(this, "Label3", QString(), 170, 164);
  Label6 = label(this, "Label6", QStringLiteral("Aucun"), 245, 164, 80);
  Label4 = label(this, "Label4", QString(), 170, 182);
  Label8 = label(this, "Label8", QStringLiteral("00000"), 245, 182);
  Label10 = label(this, "Label10", QStringLiteral("Banque : "), 170, 202, 60);
  ComboBox1 = place(new QComboBox, this, "ComboBox1", 230, 200, 92, 20);
  ComboBox1->addItem(QStringLiteral("Standard"));

  SpeedButton1 = button(this, "SpeedButton1", QString(), 170, 226, 74, 22);
  SpeedButton9 = button(this, "SpeedButton9", QString(), 248, 226, 74, 22);
  SpeedButton8 = button(this, "SpeedButton8", QString(), 170, 250, 74, 22);
  SpeedButton2 = button(this, "SpeedButton2", QString(), 248, 250, 74, 22);
  Label9 = label(this, "Label9", QStringLiteral("Aucun"), 170, 274, 152);
  SpeedButton6 = button(this, "SpeedButton6", QString(), 170, 290, 74, 22, true);
  SpeedButton7 = button(this, "SpeedButton7", QString(), 248, 290, 74, 22, true);
  for (QPushButton* b : {SpeedButton1, SpeedButton9, SpeedButton8, SpeedButton2}) {
    QFont small = b->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    b->setFont(small);
  }
  // Deleting and selecting stay off until a list or up-down click turns both on; starting a scan
  // turns on selecting alone.
  SpeedButton2->setEnabled(false);
  SpeedButton6->setEnabled(false);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  // The design's second timer has no action: it is never started.
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1000);

  // Set before any translation: design::translate() changes nothing for an index outside 0 to 2,
  // so with index 7, say, these texts are the ones that remain.
  applyTexts(*this, kDesignTexts);

  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  plat::onClick(SpeedButton9, [this] { SpeedButton9Click(); });
  plat::onClick(SpeedButton8, [this] { SpeedButton8Click(); });
  plat::onClick(SpeedButton2, [this] { SpeedButton2Click(); });
  plat::onClick(SpeedButton6, [this] { SpeedButton6Click(); });
  plat::onClick(SpeedButton7, [this] { SpeedButton7Click(); });
  plat::onListClick(ListBox1, [this] { ListBox1Click(); });
  connect(UpDown1, &plat::UpDown::clicked, this, [this] { plat::guard([this] { UpDown1Click(); }); });
  connect(Timer1, &QTimer::timeout, this, [this] { plat::guard([this] { Timer1Timer(); }); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}


void TForm2::TranslateToFrench() { applyTexts(*this, kFrenchTexts); }
void TForm2::TranslateToEnglish() { applyTexts(*this, kEnglishTexts); }
void TForm2::TranslateToItalian() { applyTexts(*this, kItalianTexts); }

// The language comes first because the messages about unreadable pictures use it, and the list
// comes before the record because the recorded index only has meaning against the listed names.
void TForm2::construct() {
  WorkFolder = fabricWorkFolder();

  LanguageIndex = readLanguageFile(WorkFolder);
  design::translate(*this, LanguageIndex);

  Image1->setBlank(kSwatchWidth, kSwatchHeight);
  Scan = FabricScan{};
  ListFabricFiles();
  // `count` covers the whole bank while the names stop at kMaxBankNames, so this is true only when
  // some fabrics are missing from the list. With 620 files, Label5 below shows 620 and the list
  // holds 500.
  if (Fabrics.count > kMaxBankNames) {
    plat::inform(QStringLiteral("Information"),
                 u("Vous avez  une banque de Tissu de plus de 500\n Motifs , et je ne peut en visualiser que 500\n"
                   "  maximum  avec cette version de PERVINCA ? \n"),
                 plat::Icon::Question);
  }
  Label5->setText(QString::number(Fabrics.count));
  refillList();

  // A reference to the record that the select and cancel buttons later fill in and write, not a
  // copy of it.
  TFabricChoiceRecord& record = fabricChoice();
  readChoice(WorkFolder, record);
  const int preselect = record.PreselectIndex;
  // The index was read from a file and the bank may have shrunk since, so one outside the list is
  // ignored and no row is preselected.
  if (plat::inRange(preselect, ListedFabricCount())) {
    ListBox1->setCurrentRow(preselect);
    UpDown1->setPosition(preselect);
    CurrentFabricFile = Fabrics.names.at(preselect);
    ShowFabricTile(preselect, SwatchForm::Creation);
  }
  // The timer runs from the start, but Scan is still paused, so its ticks do nothing until a scan
  // is started.
  Timer1->start();
}

void TForm2::ListFabricFiles() { Fabrics = listBank(FabricFolder(), QStringLiteral("*.bmp")); }

// Keeps row n of the list equal to Fabrics.names[n], which the handlers rely on when they use the
// current row as an index. To be called after each new listing.
void TForm2::refillList() {
  ListBox1->clear();
  ListBox1->addItems(Fabrics.names);
}

// Shows the fabric at `position` and updates as much of the window as `form` asks for. Creation
// changes the picture alone, Scan adds the position and the name in Label6, and List and UpDown
// also set Label9 and enable the delete and select buttons. False means that no fabric was shown,
// either because the position is outside the list or because the file cannot be read; the click
// handlers then leave Scan.position as it was.
bool TForm2::ShowFabricTile(int position, SwatchForm form) {
  if (!plat::inRange(position, ListedFabricCount())) {
    // A scan step before the first fabric: a white preview.
    Image1->setBlank(kSwatchWidth, kSwatchHeight);
    return false;
  }
  const QString name = Fabrics.names.at(position);
  // Done before the file is read, so that a fabric whose picture is unreadable can still be
  // deleted.
  if (form == SwatchForm::List || form == SwatchForm::UpDown) {
    SpeedButton2->setEnabled(true);
    SpeedButton6->setEnabled(true);
  }
  const QString file = FabricFolder() + QLatin1Char('/') + name;
  const QImage corner = readCorner(file, kTileSize);
  if (corner.isNull()) {
    reportUnreadablePicture(file, LanguageIndex);
    return false;
  }
  Image1->setPicture(makeSwatch(corner));
  if (form == SwatchForm::Creation) return true;
  Label8->setText(QString::number(position));
  Label6->setText(name);
  if (form != SwatchForm::Scan) Label9->setText(name);
  return true;
}

void TForm2::showNoFabricMessage() {
  plat::inform(QStringLiteral("Information"),
               u("   Aucun Tissu crée ! \n          ou \nprésent dans ce repertoir !\n"), plat::Icon::Question);
}

void TForm2::SpeedButton1Click() {
  if (!Scan.start(ListedFabricCount())) {
    showNoFabricMessage();
    return;
  }
  // The scan moves the list's current row with each step, so there is a row to select even if the
  // user never clicked the list.
  SpeedButton6->setEnabled(true);
  Timer1->start();
}

void TForm2::SpeedButton9Click() {
  // Works with tick(), which steps before it shows: with fabric 4 on show the position becomes 3,
  // and the first tick after resuming shows 4 again.
  Scan.pause();
  Timer1->stop();
}

void TForm2::SpeedButton8Click() {
  if (ListedFabricCount() == 0) {
    showNoFabricMessage();
    return;
  }
  // On reaching the last fabric the scan pauses itself while the timer goes on firing. With three
  // fabrics it rests at 2; resuming makes the next tick step to 3, which wraps to 0.
  if (Scan.resume(ListedFabricCount())) Timer1->start();
}

void TForm2::Timer2Timer() {}

void TForm2::Timer1Timer() {
  // A message shown by a step (an unreadable fabric) lets the timer fire
  // again meanwhile: those ticks do nothing.
  if (ticking_) return;
  ticking_ = true;
  // Clears the flag on every way out, the early return for a paused scan included; a flag left set
  // would stop the scan for good.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{ticking_};
  const std::optional<int> shown = Scan.tick(ListedFabricCount());
  if (!shown) return;
  if (*shown >= 0) {
    // The list follows the scan, so the select button returns the fabric on show. The row moves
    // even when the picture then turns out to be unreadable.
    ListBox1->setCurrentRow(*shown);
    UpDown1->setPosition(*shown);
  } else {
    // Without a current row the select and delete buttons do nothing while the white swatch is
    // shown.
    ListBox1->setCurrentRow(-1);
  }
  ShowFabricTile(*shown, SwatchForm::Scan);
}

void TForm2::ListBox1Click() {
  const int row = ListBox1->currentRow();
  if (!plat::inRange(row, ListedFabricCount())) return;
  // The scan goes on from the clicked fabric: after a click on row 7 of a longer list, the next
  // tick of a running scan shows row 8.
  if (ShowFabricTile(row, SwatchForm::List)) Scan.position = row;
}

// Turns the up-down's position into a list row and shows it. With 12 fabrics, 13 is set back to 12
// and nothing else happens; 12 itself passes, but as it is no valid row the current row stays and
// is shown again.
void TForm2::UpDown1Click() {
  const int listed = ListedFabricCount();
  int p = UpDown1->position();
  if (p > listed) {
    UpDown1->setPosition(listed);
    return;
  }
  if (p < 0) {
    UpDown1->setPosition(0);
    return;
  }
  // With nothing selected yet, the first click goes to the first fabric, whichever arrow was
  // pressed.
  if (listed > 0 && ListBox1->currentRow() < 0) {
    ListBox1->setCurrentRow(0);
    p = 0;
    UpDown1->setPosition(0);
  }
  // Still no row at this point means that the list is empty.
  if (ListBox1->currentRow() < 0) return;
  if (plat::inRange(p, listed)) ListBox1->setCurrentRow(p);
  const int row = ListBox1->currentRow();
  if (ShowFabricTile(row, SwatchForm::UpDown)) Scan.position = row;
}

void TForm2::writeAndClose(bool closeOnFailure) {
  // The write is tried in both cases, as it stands first in the condition. After a failed write a
  // selection keeps the window open so that the user can try again, while a cancel closes it
  // anyway.
  if (writeChoice(WorkFolder, fabricChoice(), LanguageIndex) || closeOnFailure) closeWindow();
}

void TForm2::SpeedButton6Click() {
  // The fabric shown and selected: its name and its position go together.
  const int row = ListBox1->currentRow();
  if (!plat::inRange(row, ListedFabricCount())) return;
  const QString name = Fabrics.names.at(row);
  TFabricChoiceRecord& record = fabricChoice();
  // Checked before the record is touched, so a refused name leaves the former choice in it and the
  // window stays open for another one.
  if (!checkReturnable(name, sizeof record.FabricFileName, LanguageIndex)) return;
  plat::putField(record.FabricFileName, name);
  record.SelectedIndex = row;
  writeAndClose(false);
}

void TForm2::SpeedButton7Click() {
  TFabricChoiceRecord& record = fabricChoice();
  // Cancelling is written to the choice file too: the name "nul" with index 0 replaces an earlier
  // choice.
  plat::putField(record.FabricFileName, QStringLiteral("nul"));
  record.SelectedIndex = 0;
  writeAndClose(true);
}

void TForm2::SpeedButton2Click() {
  const int row = ListBox1->currentRow();
  if (!plat::inRange(row, ListedFabricCount())) return;
  // Copied before the question is shown: a running scan can move the current row while the message
  // is open, and the listing is rebuilt after it.
  const QString name = Fabrics.names.at(row);
  // The question does not name the file, so the label shows which fabric is meant.
  Label9->setText(name);
  static constexpr Question kTitle{"Message de Quenmarl", " Message of Pervinca", "Messaggio di Pervinca"};
  static constexpr Question kText{"êtes vous sure de vouloir détruire cette Image ? \n",
                                  "Are you sure to want to destroy this Picture? \n ",
                                  "Siete sicure di volere distruggere questa Immagine ? \n "};
  const plat::MessageRequest request{questionText(kTitle, LanguageIndex), questionText(kText, LanguageIndex),
                                     plat::Buttons::YesNo, plat::Icon::Question};
  if (plat::messages().show(request) != plat::Answer::Yes) return;

  // The result is not needed: the folder is listed again either way, so a file that could not be
  // removed simply reappears in the list.
  removeBankFile(FabricFolder(), name, LanguageIndex);
  ListFabricFiles();
  refillList();
  if (ListedFabricCount() > 0) {
    ListBox1->setCurrentRow(0);
    // Called directly to show the new first fabric, which also sets Scan.position to 0 if its
    // picture can be read.
    ListBox1Click();
  } else {
    Image1->setBlank(kSwatchWidth, kSwatchHeight);
    // With an empty bank only the cancel button stays enabled, as the others need a fabric to work
    // on.
    for (QPushButton* b : {SpeedButton1, SpeedButton6, SpeedButton2, SpeedButton8, SpeedButton9})
      b->setEnabled(false);
  }
  Label5->setText(QString::number(ListedFabricCount()));
}

}  // namespace fenlow

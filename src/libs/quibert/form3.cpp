/*
 * Lets the user browse a folder of mannequin pictures by type, add dropped files, delete pictures
 * and leave with a choice written to the work folder. The constructor builds and wires the
 * controls, picks the language and then lists the folder, in that order. The handlers share one
 * State: personalNames is narrowed to pictureList, and the up-down position is an index into
 * pictureList. A type change, an import and a deletion all end in ComboBox3Change, which blanks
 * the area and lists the folder again if bitmapCount is above zero. A timer derives the enabled
 * state of OK and delete from personalCount.
 */
#include "libs/quibert/form3.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "libs/kit/picture_box.h"
#include "libs/quibert/bank.h"
#include "libs/quibert/records.h"
#include "libs/quibert/texts.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "platform/widgets.h"

namespace quibert {
namespace {

// Places a control of the design at its window bounds inside a panel whose
// top left corner lies at `origin` of the window.
template <class W>
W* place(W* widget, const char* name, QPoint origin, int left, int top, int width, int height) {
  // Coordinates are given for the window but Qt wants them relative to the parent, hence the
  // subtraction: Bevel3 at window x 331 in a panel starting at 312 lands at x 19.
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(left - origin.x(), top - origin.y(), width, height);
  return widget;
}

// The 130 by 16 size is provisional: adjustSize then fits the label to its text, so a caller that
// changes the text later must fit it again or reserve width.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint origin, int left, int top) {
  auto* l = place(new QLabel(text, parent), name, origin, left, top, 130, 16);
  l->adjustSize();
  return l;
}

// Unlike the panels' other controls, these are placed relative to their group box, so the origin
// is zero. The parent matters: Qt makes radio buttons with the same parent exclude each other.
QRadioButton* radio(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                    bool checked, bool enabled) {
  auto* r = place(new QRadioButton(text, parent), name, QPoint(), left, top, width, 18);
  r->setChecked(checked);
  r->setEnabled(enabled);
  return r;
}

// Our own decoration: a dress form on its stand.
QImage dressForm(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(QColor(245, 240, 232));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 60, 40), 2));
  p.setBrush(QColor(196, 160, 120));
  const double w = width, h = height;
  // All points are fractions of the image size, so the figure scales with it: at width 110 the
  // neck starts at x 46.2. The outline runs clockwise and ends on its starting point, which closes
  // the shape for the brush.
  QPainterPath body;
  body.moveTo(w * 0.42, h * 0.10);
  body.lineTo(w * 0.58, h * 0.10);
  body.cubicTo(w * 0.80, h * 0.16, w * 0.78, h * 0.34, w * 0.66, h * 0.44);
  body.cubicTo(w * 0.76, h * 0.56, w * 0.76, h * 0.66, w * 0.66, h * 0.70);
  body.lineTo(w * 0.34, h * 0.70);
  body.cubicTo(w * 0.24, h * 0.66, w * 0.24, h * 0.56, w * 0.34, h * 0.44);
  body.cubicTo(w * 0.22, h * 0.34, w * 0.20, h * 0.16, w * 0.42, h * 0.10);
  p.drawPath(body);
  p.drawRect(QRectF(w * 0.46, h * 0.04, w * 0.08, h * 0.06));
  p.setBrush(QColor(90, 60, 40));
  p.drawRect(QRectF(w * 0.48, h * 0.70, w * 0.04, h * 0.20));
  p.drawRect(QRectF(w * 0.30, h * 0.90, w * 0.40, h * 0.03));
  return img;
}

// The picture of the delete button: a small red cross.
QIcon deleteIcon() {
  QPixmap pm(12, 12);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(QColor(192, 0, 0), 2));
  p.drawLine(2, 2, 9, 9);
  p.drawLine(9, 2, 2, 9);
  return QIcon(pm);
}

// Missing data, data without URLs and URLs that are not local files all lead to an empty or
// shorter list. The drag handlers take an empty list as the sign to refuse, so a mixed drop is
// accepted for its local files alone.
QStringList droppedFiles(const QMimeData* mime) {
  QStringList out;
  if (!mime || !mime->hasUrls()) return out;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) out.append(url.toLocalFile());
  return out;
}

}  // namespace

// --- Panels -----------------------------------------------------------------

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PicturePanel"));
  setGeometry(0, 0, 312, 480);
  Bevel1 = place(new QFrame(this), "Bevel1", QPoint(), 12, 24, 297, 451);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // The picture lies 2 pixels inside the frame on every side: the frame spans x 12 to 309, the
  // picture x 14 to 307. Change both together.
  Image1 = place(new dialogkit::PictureBox(this), "Image1", QPoint(), 14, 26, 293, 447);
  Image1->setStretch(true);
}

// Without a picture there is no size to keep, so a blank of the control's own size is set.
// Otherwise a copy is filled; QImage detaches on writing, so the area changes only through
// setPicture.
void PicturePanel::paintWhite() {
  if (Image1->picture().isNull()) {
    Image1->setBlank(Image1->width(), Image1->height());
    return;
  }
  QImage white = Image1->picture();
  white.fill(Qt::white);
  Image1->setPicture(white);
}

BankPanel::BankPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BankPanel"));
  // The panel's corner in the window, to the right of the 312 pixel wide picture panel. It is
  // passed to each control so that these can be given in window coordinates.
  const QPoint o(312, 0);
  setGeometry(o.x(), o.y(), 167, 346);
  Bevel3 = place(new QFrame(this), "Bevel3", o, 331, 17, 114, 163);
  Bevel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Image2 = place(new dialogkit::PictureBox(this), "Image2", o, 333, 19, 110, 159);
  Image2->setStretch(true);
  Image2->setPicture(dressForm(110, 159));
  Label3 = label(this, "Label3", QStringLiteral("Banque Mannequins"), o, 330, 182);
  Label5 = label(this, "Label5", QStringLiteral("Créateur : "), o, 320, 208);
  ComboBox2 = place(new QComboBox(this), "ComboBox2", o, 376, 205, 81, 21);
  ComboBox2->addItem(QStringLiteral("Vardelis"));
  ComboBox2->setCurrentIndex(0);
  ComboBox1 = place(new QComboBox(this), "ComboBox1", o, 320, 235, 137, 21);
  ComboBox1->addItems({QStringLiteral("Classique"), QStringLiteral("Modern"), QStringLiteral("Personnel")});
  ComboBox1->setEnabled(false);
  // The box is editable, which also creates the line edit that the window connects to later.
  // NoInsert keeps typed text from becoming an entry, so the entry positions stay fixed.
  ComboBox3 = place(new QComboBox(this), "ComboBox3", o, 320, 265, 137, 21);
  ComboBox3->setEditable(true);
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  // The position of an entry is its meaning elsewhere: 0 is all types, 1 men, 2 women and 3
  // children. Reordering them would change what the listing and the import do.
  ComboBox3->addItems({QStringLiteral("Tous les types"), QStringLiteral("Homme"), QStringLiteral("Femme"),
                       QStringLiteral("Enfant"), QString(), QString()});
  ComboBox3->setCurrentIndex(-1);
  Label1 = label(this, "Label1", QStringLiteral("Quantité :"), o, 322, 292);
  Label4 = label(this, "Label4", QStringLiteral("00"), o, 378, 292);
  // The quantity is replaced later without adjustSize, so the width is reserved here. It ends at x
  // 418, before the delete button at 424.
  Label4->setMinimumWidth(40);
  Label2 = place(new QLabel(QStringLiteral("Nom"), this), "Label2", o, 322, 309, 100, 16);
  SpeedButton22 = place(new QPushButton(this), "SpeedButton22", o, 424, 305, 33, 18);
  SpeedButton22->setFlat(true);
  SpeedButton22->setIcon(deleteIcon());
  // Delete stays disabled until the first timer tick finds pictures to act on.
  SpeedButton22->setEnabled(false);
  UpDown1 = place(new plat::UpDown(this), "UpDown1", o, 320, 329, 137, 17);
  // The control itself does not wrap; UpDown1Click returns to the first picture when the position
  // passes the last one.
  UpDown1->setRange(0, 500);
  UpDown1->setWrap(false);
  UpDown1->setHorizontal(true);
  UpDown1->setToolTip(QStringLiteral("Up/Down"));
}

// Typing leaves currentIndex where it was, so the text is compared as well. With "Femme" selected
// and the text edited to "Fem", the index is still 2 but the result is -1.
int BankPanel::selectedTypeEntry() const {
  const int index = ComboBox3->currentIndex();
  if (index < 0) return -1;
  if (ComboBox3->lineEdit() && ComboBox3->lineEdit()->text() != ComboBox3->itemText(index)) return -1;
  return index;
}

// Each group box is the parent of its own radio buttons, so one choice per box holds without a
// button group. The panel starts at y 346, where the bank panel ends.
OptionsPanel::OptionsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OptionsPanel"));
  const QPoint o(312, 346);
  setGeometry(o.x(), o.y(), 167, 122);
  GroupBox1 = place(new QGroupBox(this), "GroupBox1", o, 320, 348, 137, 30);
  RadioButton3 = radio(GroupBox1, "RadioButton3", QStringLiteral("Normal"), 4, 6, 64, true, true);
  RadioButton4 = radio(GroupBox1, "RadioButton4", QStringLiteral("Inverse"), 70, 6, 64, false, false);
  // Wide enough for "Schermo".
  format = place(new QGroupBox(QStringLiteral("format"), this), "format", o, 320, 389, 75, 76);
  RadioButton2 = radio(format, "RadioButton2", QStringLiteral("Ecran"), 6, 16, 66, false, false);
  RadioButton1 = radio(format, "RadioButton1", QStringLiteral("A4"), 6, 34, 66, true, true);
  RadioButton7 = radio(format, "RadioButton7", QStringLiteral("A3"), 6, 52, 66, false, false);
  GroupBox2 = place(new QGroupBox(QStringLiteral("Type"), this), "GroupBox2", o, 400, 389, 57, 76);
  RadioButton5 = radio(GroupBox2, "RadioButton5", QStringLiteral("Vide"), 6, 20, 48, true, true);
  RadioButton6 = radio(GroupBox2, "RadioButton6", QStringLiteral("Plein"), 6, 42, 48, false, false);
  // The options are written smaller to fit their narrow groups.
  QFont small = font();
  small.setPixelSize(10);
  for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton2, RadioButton1, RadioButton7, RadioButton5, RadioButton6})
    r->setFont(small);
}

// --- Window -----------------------------------------------------------------

TForm3::TForm3(State& s, QWidget* parent) : dialogkit::ModalWindow(parent), st(s) {
  // The controls must exist before FormCreate installs filters on them and before any text or
  // listing is set.
  buildDesign();
  FormCreate();

  st.languageIndex = 0;
  st.languageIndex = readLanguageFile(st, QDir::currentPath());
  applyTexts(st.languageIndex);

  // The listing, counting and writing below all use workFolder, so it is set before the first of
  // them.
  st.workFolder = QDir::currentPath();
  Bank->ComboBox1->setCurrentIndex(2);
  ShowPersonalMannequins();
  // This count must precede ComboBox3Change, which lists nothing while bitmapCount is zero.
  st.bitmapCount = countPersonalBitmaps(st.workFolder);
  Bank->Label4->setText(QString::number(st.bitmapCount));

  // The window opens on the women's pictures in every language. The handler is called directly
  // because after the French texts entry 2 is already selected, and setting the same index again
  // signals no change.
  Bank->ComboBox3->setCurrentIndex(2);
  ComboBox3Change();
}

TForm3::~TForm3() = default;

void TForm3::buildDesign() {
  setObjectName(QStringLiteral("TForm3"));
  setWindowTitle(QStringLiteral("Banque des Models"));
  // The system close button only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(479, 540);
  // The design's small bold font: the controls are placed for it.
  QFont bold = font();
  bold.setBold(true);
  bold.setPixelSize(11);
  setFont(bold);

  // The panels come before the loop and the connections below, which reach into Bank.
  Picture = new PicturePanel(this);
  Bank = new BankPanel(this);
  Options = new OptionsPanel(this);
  SpeedButton2 = place(new QPushButton(QStringLiteral("OK"), this), "SpeedButton2", QPoint(), 334, 474, 38, 20);
  SpeedButton2->setToolTip(QStringLiteral("Sélection du Modèle et Sortie"));
  SpeedButton1 = place(new QPushButton(QStringLiteral("Annul"), this), "SpeedButton1", QPoint(), 378, 474, 75, 20);
  SpeedButton1->setToolTip(QStringLiteral("Annulation et sortie de la banque"));
  // In a Qt dialog, Enter presses an auto-default button. Turning that off keeps Enter in the type
  // box from confirming or deleting a picture.
  for (QPushButton* b : {SpeedButton2, SpeedButton1, Bank->SpeedButton22}) {
    b->setFlat(true);
    b->setAutoDefault(false);
  }

  // The hidden controls take no part in the layout. ListBox1 mirrors pictureList, and Edit1
  // receives the last import number or the chosen name.
  ListBox1 = place(new QListWidget(this), "ListBox1", QPoint(), 0, 0, 10, 10);
  ListBox1->hide();
  Edit1 = place(new QLineEdit(QStringLiteral("0"), this), "Edit1", QPoint(), 0, 0, 10, 10);
  Edit1->hide();
  ProgressBar1 = place(new QProgressBar(this), "ProgressBar1", QPoint(), 0, 0, 10, 10);
  ProgressBar1->setRange(0, 650);
  ProgressBar1->hide();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  // The line edit is connected through textEdited, which reports the user's typing but not text
  // set by code. The listing can therefore reset the box without calling itself again through that
  // signal.
  plat::onComboChange(Bank->ComboBox3, [this] { ComboBox3Change(); });
  // Typing into the type box is a type change too.
  connect(Bank->ComboBox3->lineEdit(), &QLineEdit::textEdited, this,
          [this] { plat::guard([this] { ComboBox3Change(); }); });
  connect(Bank->UpDown1, &plat::UpDown::clicked, this, [this] { plat::guard([this] { UpDown1Click(); }); });
  plat::onClick(Bank->SpeedButton22, [this] { SpeedButton22Click(); });
  plat::onClick(SpeedButton2, [this] { SpeedButton2Click(); });
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { plat::guard([this] { Timer1Timer(); }); });
  Timer1->start();
}

void TForm3::FormCreate() {
  // Files dropped from the file manager are imported, also when they land
  // on the editable type box.
  setAcceptDrops(true);
  // Qt delivers a drag to the child under the cursor, and the line edit covers most of the box, so
  // each of the two needs the filter.
  Bank->ComboBox3->installEventFilter(this);
  Bank->ComboBox3->lineEdit()->installEventFilter(this);
}

// --- Texts ------------------------------------------------------------------

void TForm3::applyTexts(int language) {
  setQtTexts(dialogkit::recordLanguageName(language));
  switch (language) {
    case 0: TranslateToFrench(); break;
    case 1: TranslateToEnglish(); break;
    case 2: TranslateToItalian(); break;
    case 3: TranslateToSpanish(); break;
    default: break;  // the design texts
  }
}

namespace {

// A null text in the table means that the control keeps what it has, so a language may leave
// entries out. Labels are fitted again after the change because their width came from the earlier
// text.
void setWindowTexts(TForm3& w, const texts::WindowTexts& t) {
  auto set = [](auto* control, const char* text) {
    if (text) control->setText(QString::fromUtf8(text));
  };
  auto hint = [](QWidget* control, const char* text) {
    if (text) control->setToolTip(QString::fromUtf8(text));
  };
  w.setWindowTitle(QString::fromUtf8(t.caption));
  set(w.Bank->Label3, t.label3);
  set(w.Bank->Label2, t.label2);
  set(w.Bank->Label1, t.label1);
  set(w.Bank->Label5, t.label5);
  // The name label keeps its width: a long name is cut before the delete button.
  for (QLabel* l : {w.Bank->Label3, w.Bank->Label1, w.Bank->Label5}) l->adjustSize();
  w.SpeedButton2->setText(QStringLiteral("OK"));
  hint(w.SpeedButton2, t.okHint);
  set(w.SpeedButton1, t.cancel);
  hint(w.SpeedButton1, t.cancelHint);
  w.Options->format->setTitle(QString::fromUtf8(t.format));
  w.Options->RadioButton1->setText(QStringLiteral("A4"));
  w.Options->RadioButton7->setText(QStringLiteral("A3"));
  set(w.Options->RadioButton2, t.screen);
  hint(w.Options->RadioButton3, t.normalHint);
  hint(w.Options->RadioButton4, t.inverseHint);
  hint(w.Bank->ComboBox2, t.creatorHint);
  hint(w.Bank->ComboBox1, t.sourceHint);
}

// Clearing also removes any selection, so the caller names the entry to select. The new entries
// must keep the order of the types, since only their positions are used.
void setTypeEntries(QComboBox* box, int selected) {
  box->clear();
  for (const char* entry : texts::kTypeEntries) box->addItem(QString::fromUtf8(entry));
  box->setCurrentIndex(selected);
}

}  // namespace

void TForm3::TranslateToFrench() {
  setWindowTexts(*this, texts::kWindowTexts[0]);
  setTypeEntries(Bank->ComboBox3, 2);
}

void TForm3::TranslateToEnglish() {
  setWindowTexts(*this, texts::kWindowTexts[1]);
  setTypeEntries(Bank->ComboBox3, 0);
}

void TForm3::TranslateToItalian() {
  setWindowTexts(*this, texts::kWindowTexts[2]);
  setTypeEntries(Bank->ComboBox3, 0);
}

// The type entries are not replaced here, only deselected. The first listing then finds no
// selection and falls back to entry 0.
void TForm3::TranslateToSpanish() {
  setWindowTexts(*this, texts::kWindowTexts[3]);
  Bank->ComboBox3->setCurrentIndex(-1);
}

// Takes its title from languageIndex, so the language must be settled before the first message.
void TForm3::tell(const QString& text) {
  plat::inform(texts::text(texts::kMessageTitle, st.languageIndex), text, plat::Icon::Warning);
}

// --- Browsing ---------------------------------------------------------------

bool TForm3::showPicture(const QString& name) {
  // The picture is loaded into a local image first, and loadedPicture_ changes only once the area
  // holds the new one. SpeedButton2Click relies on that name to decide whether the area can be
  // saved as it is.
  QImage picture;
  if (!loadBankPicture(st.workFolder, name, &picture)) {
    tell(texts::text(texts::kUnreadable, st.languageIndex).arg(name));
    return false;
  }
  Picture->Image1->setPicture(picture);
  loadedPicture_ = name;
  return true;
}

void TForm3::ShowPersonalMannequins() {
  // Lists the folder, narrows the list by type and shows its first picture. With 7 pictures, 3 of
  // them women's, entry 2 takes personalCount from 7 to 3, while entry 0 leaves it at 7.
  QComboBox* types = Bank->ComboBox3;
  // No selection or a typed text falls back to all types, so the entry read below is one from the
  // list.
  if (Bank->selectedTypeEntry() < 0) types->setCurrentIndex(0);
  // Position 0 matches the first picture, which is the one shown at the end.
  Bank->UpDown1->setPosition(0);
  st.personalNames = listPersonalPictures(st.workFolder);
  st.personalCount = int(st.personalNames.size());
  SpeedButton2->setEnabled(st.personalCount > 0);
  Bank->Label4->setText(QString::number(st.personalCount));

  const int entry = types->currentIndex();
  st.pictureList = filterByType(st.personalNames, entry);
  ListBox1->clear();
  ListBox1->addItems(st.pictureList);
  // Only the three real types replace the total with the filtered count.
  if (entry >= 1 && entry <= 3) {
    st.personalCount = int(st.pictureList.size());
    Bank->Label4->setText(QString::number(st.personalCount));
  }
  // Calling first() on an empty list is not allowed, so the list is tested as well as the count.
  if (st.personalCount > 0 && !st.pictureList.isEmpty()) {
    st.shownPictureName = st.pictureList.first();
    Bank->Label2->setText(st.shownPictureName);
    showPicture(st.shownPictureName);
  }
}

// The area is blanked and its name forgotten together; otherwise OK would take the white area for
// the picture. Callers that add or remove files must refresh bitmapCount first, because at zero
// the old lists stay as they are.
void TForm3::ComboBox3Change() {
  Picture->paintWhite();
  loadedPicture_.clear();
  if (st.bitmapCount > 0) ShowPersonalMannequins();
}

void TForm3::UpDown1Click() {
  plat::UpDown* upDown = Bank->UpDown1;
  // Valid positions run from 0 to personalCount - 1. With 3 pictures, stepping up from 2 gives 3,
  // which becomes 0 and shows the first again.
  if (upDown->position() == st.personalCount) upDown->setPosition(0);
  if (st.personalCount <= 0) return;
  const int at = upDown->position();
  // For entries other than 1 to 3, personalCount is the size of the whole bank and need not match
  // the filtered list, so the index is checked against the list itself.
  if (!plat::inRange(at, st.pictureList.size())) return;
  st.shownPictureName = st.pictureList.at(at);
  Bank->Label2->setText(st.shownPictureName);
  showPicture(st.shownPictureName);
}

// Runs once a second, so the buttons follow personalCount with a short delay, whichever handler
// changed it.
void TForm3::Timer1Timer() {
  const bool any = st.personalCount != 0;
  SpeedButton2->setEnabled(any);
  Bank->SpeedButton22->setEnabled(any);
  if (!any) Bank->Label4->setText(QStringLiteral("0"));
}

// --- Import and deletion ----------------------------------------------------

void TForm3::ImportDroppedFiles(const QStringList& paths) {
  const int n = int(paths.size());
  // The type decides the name each imported file gets, so without a usable one nothing is copied.
  const int entry = Bank->selectedTypeEntry();
  if (!mannequinType(entry)) {
    plat::inform(QString::fromUtf8(texts::kChooseTypeTitle), QString::fromUtf8(texts::kChooseType));
    return;
  }
  // Up to 50 files are taken without a question; 51 or more need a Yes.
  if (n > 50 && plat::ask(texts::text(texts::kManyFilesTitle, st.languageIndex),
                          texts::text(texts::kManyFiles, st.languageIndex), plat::Buttons::YesNo) != plat::Answer::Yes)
    return;

  bool copied = false;
  bool stopped = false;
  // At most 3999 paths are looked at, from index 0 to 3998; skipped ones count too.
  for (int i = 0; i < n && i <= 3998; ++i) {
    const QString& source = paths.at(i);
    // Folders and files whose names are not those of pictures are passed over without a message,
    // and the rest of the drop goes on.
    if (pictureKind(QFileInfo(source).fileName()) == PictureKind::None || !QFileInfo(source).isFile()) continue;
    int number = 0;
    // The name is made inside the loop, after the previous file has been copied. No name means
    // that the type's numbers are used up, which ends the import.
    const std::optional<QString> name = makeImportName(st.workFolder, entry, &number);
    if (!name) {
      tell(texts::text(texts::kRangeFull, st.languageIndex));
      stopped = true;
      break;
    }
    st.importName = *name;
    Edit1->setText(QString::number(number));
    QString error;
    // The first failed copy ends the import, but files copied before it stay in the bank.
    if (!importPicture(source, bankFolder(st.workFolder) + QLatin1Char('/') + *name, &error)) {
      std::fputs(texts::kCopyFailedLine, stdout);
      std::fflush(stdout);
      tell(texts::text(texts::kCopyFailed, st.languageIndex).arg(QDir::toNativeSeparators(source), error));
      stopped = true;
      break;
    }
    copied = true;
  }
  // The bank is shown again unless a stop left it as it was.
  if (stopped && !copied) return;
  // Counting comes first: after the first import into an empty bank, the old count of zero would
  // keep the new pictures from being listed. If the third of five copies fails, the two already
  // made are still shown.
  st.bitmapCount = countPersonalBitmaps(st.workFolder);
  ComboBox3Change();
}

void TForm3::SpeedButton22Click() {
  if (plat::ask(st.shownPictureName, texts::text(texts::kDelete, st.languageIndex), plat::Buttons::YesNo) !=
      plat::Answer::Yes)
    return;
  // The file is found through the position in the filtered list, and shownPictureName is set to
  // match before the path is built.
  const int at = Bank->UpDown1->position();
  if (!plat::inRange(at, st.pictureList.size())) return;
  st.shownPictureName = st.pictureList.at(at);
  const QString path = bankFolder(st.workFolder) + QLatin1Char('/') + st.shownPictureName;
  // A file that is already gone ends the deletion without a message.
  if (!QFileInfo(path).isFile()) return;
  if (!QFile::remove(path)) {
    tell(texts::text(texts::kNotDeleted, st.languageIndex).arg(QDir::toNativeSeparators(path)));
    return;
  }
  // The new count decides whether ComboBox3Change lists the folder again.
  st.bitmapCount = countPersonalBitmaps(st.workFolder);
  ComboBox3Change();
  // With the last bitmap gone no new listing is made, so personalCount would keep its old value;
  // zero lets the timer disable OK and delete.
  if (st.bitmapCount == 0) st.personalCount = 0;
  // A new listing has already set the position to 0, so this step back takes effect only when the
  // bank became empty.
  if (Bank->UpDown1->position() > 0) Bank->UpDown1->setPosition(Bank->UpDown1->position() - 1);
}

// --- Ways out ---------------------------------------------------------------

void TForm3::SpeedButton2Click() {
  // Each failure below returns with the window still open, so the user can pick another picture or
  // try again.
  const int at = Bank->UpDown1->position();
  if (!plat::inRange(at, st.pictureList.size())) return;
  const QString name = st.pictureList.at(at);
  st.shownPictureName = name;
  // The number is taken from the file name, for example 204 from Femme_204.BMP. A name without one
  // cannot be chosen, as the host is told the number.
  const std::optional<int> number = chosenNumber(name);
  if (!number) {
    tell(texts::text(texts::kNoNumber, st.languageIndex).arg(name));
    return;
  }
  // "Man.bmp" is the chosen picture: read it again when the area no longer
  // shows it.
  if (loadedPicture_ != name && !showPicture(name)) return;
  const QString picturePath = st.workFolder + QStringLiteral("/Man.bmp");
  QString error;
  // The bitmap is written before the record is touched, so a failure here leaves both the record
  // file and the choice in memory as they were.
  if (!writeBitmap(Picture->Image1->picture(), picturePath, &error)) {
    tell(texts::text(texts::kNotWritten, st.languageIndex).arg(QDir::toNativeSeparators(picturePath), error));
    return;
  }
  Edit1->setText(name);
  // Number, source and name are set together before writing, because the record is saved whole.
  st.choice.ChosenNumber = *number;
  st.choice.PictureSource = kPersonalSource;
  setPictureFileName(st.choice, name);
  if (!writeExchangeRecord(st, st.workFolder, &error)) {
    tell(texts::text(texts::kNotWritten, st.languageIndex)
             .arg(QDir::toNativeSeparators(st.workFolder + QStringLiteral("/donnees.inf")), error));
    return;
  }
  closeWindow();
}

void TForm3::SpeedButton1Click() {
  // Only the number is reset. Source and name keep their values from the last OK, as the state
  // outlives the window; before any OK they are zero and empty. Unlike OK, the window closes even
  // when the record cannot be written.
  st.choice.ChosenNumber = 0;
  QString error;
  if (!writeExchangeRecord(st, st.workFolder, &error))
    tell(texts::text(texts::kNotWritten, st.languageIndex)
             .arg(QDir::toNativeSeparators(st.workFolder + QStringLiteral("/donnees.inf")), error));
  closeWindow();
}

// --- Window events ----------------------------------------------------------

void TForm3::closeEvent(QCloseEvent* event) {
  // The close button leaves without writing anything.
  // (Not the base classes' handlers: they keep the window open.)
  Timer1->stop();
  event->accept();
  QWidget::closeEvent(event);
}

void TForm3::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// Qt asks again while the drag moves, and a drop arrives only where the drag was accepted, so the
// test is the same as on entry.
void TForm3::dragMoveEvent(QDragMoveEvent* event) {
  if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The paths are copied out of the event first, and the import works on that list.
void TForm3::dropEvent(QDropEvent* event) {
  const QStringList files = droppedFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  plat::guard([&] { ImportDroppedFiles(files); });
}

// Sends drags over the type box to the window's own handlers. Returning true keeps an accepted
// event from the box.
bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
      dragEnterEvent(static_cast<QDragEnterEvent*>(event));
      return event->isAccepted();
    case QEvent::DragMove:
      dragMoveEvent(static_cast<QDragMoveEvent*>(event));
      return event->isAccepted();
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // A drop without local files, such as plain text, is left to the box's usual handling.
      if (droppedFiles(drop->mimeData()).isEmpty()) break;
      dropEvent(drop);
      return true;
    }
    default:
      break;
  }
  return dialogkit::ModalWindow::eventFilter(watched, event);
}

}  // namespace quibert

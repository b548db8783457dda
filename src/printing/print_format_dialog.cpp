/*
 * Lets the user choose paper format, sheets and length corrections before printing, and hands the
 * result on through global print settings. The constructor builds the controls, binds the
 * handlers, then loads the stored choices; the handlers read the widgets afresh when they run. The
 * preview is drawn in layers: white, picture and grid in drawPreviewBase, then the unticked sheets
 * in RefreshPageTilePreview. The calibration panel lies over that preview in the same window. The
 * print button fills the globals and closes the dialog, while the test page is printed with the
 * dialog still open.
 */
#include "texts/texts_state.h"
#include "printing/print_format_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "canvas/figure_model.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/screen_fit.h"
#include "platform/widgets.h"
#include "printing/calibration.h"
#include "printing/print_job.h"
#include "printing/printing_state.h"

namespace talven::printing {

namespace {

constexpr plat::TColor kWindowFrame = plat::rgb(100, 100, 100);
constexpr plat::TColor kMenuBar = plat::rgb(240, 240, 240);

template <class T>
T* make(QWidget* parent, const char* name, QRect geometry) {
  auto* w = new T(parent);
  w->setObjectName(QLatin1String(name));
  w->setGeometry(geometry);
  return w;
}

template <class T>
T* make(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  T* w = make<T>(parent, name, geometry);
  w->setText(text);
  return w;
}

// The grid lines of the preview. A4: four rows and columns of equal cells;
// A3: steps of 460 / 2.8 and 332 / 2.8, each position the previous whole
// position plus the step, truncated.
std::vector<int> gridLines(bool a3, int extent) {
  std::vector<int> at;
  if (!a3) {
    const int step = extent == TForm4::PreviewWidth ? 83 : 115;
    for (int i = 0; i < 4; ++i) at.push_back(i * step);
    return at;
  }
  // These positions must match the A3 cells of sheetCell. Over 332 the step is 118.57, giving 0,
  // 118 and 236; over 460 it is 164.28, giving 0, 164 and 328. Dropping the fraction at each step
  // gives 236 = 2 x 118, where a plain 2 x 118.57 would end on 237.
  const double step = extent / 2.8;
  for (int pos = 0; pos < extent; pos = int(pos + step)) at.push_back(pos);
  return at;
}

// Cell of sheet box n (1 to 16) on the preview: A4 83 x 115 cells of the
// 4 x 4 grid; A3 118 x 164 cells of the 3 x 3 grid (boxes 1-3, 5-7, 9-11).
QRect sheetCell(bool a3, int n) {
  // Boxes are numbered along rows of four in both formats. Box 6 gives column 1, row 1: (83, 115)
  // to (166, 230) in A4, (118, 164) to (236, 328) in A3. The rectangle is built from two corner
  // points so that right() and bottom() return those very numbers; from a width and height they
  // would be one less.
  const int c = (n - 1) % 4, r = (n - 1) / 4;
  if (a3) return QRect(QPoint(118 * c, 164 * r), QPoint(118 * c + 118, 164 * r + 164));
  return QRect(QPoint(83 * c, 115 * r), QPoint(83 * c + 83, 115 * r + 115));
}

bool visibleInA3(int n) { return n % 4 != 0 && n <= 11; }

// Print area of the 84 x 120 cm drawing in pixels, by resolution caption.
struct AreaRow {
  // The figures follow from 2.54 cm per inch: 84 / 2.54 x 72 gives 2381. A new resolution needs a
  // row here, one in CalibrationTestSize and a button in checkedResolution.
  int dpi;
  const char* width;
  const char* height;
};
constexpr AreaRow kAreaRows[] = {
    {72, "2381", "3401"}, {100, "3307", "4724"}, {200, "6614", "9449"}, {300, "9921", "14173"}};

}  // namespace

QColor PreviewGridColor() { return plat::toQColor(kWindowFrame); }
QColor PreviewUnselectedColor() { return plat::toQColor(kMenuBar); }

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
  // 1. The window from its design.
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Format d'impression"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(689, 607);
  buildControls();
  bindHandlers();
  // 2. Texts of the language.
  setLanguageTexts(LanguageIndex);
  // 3. The preview picture.
  sImage1->setImageSize(PreviewWidth, PreviewHeight);
  sImage1->canvas().brush().color = plat::clBlack;
  sImage1->setTransparent(false);
  // 4. Area in cm from the canvas (replaced by step 8).
  if (PixelsPerCm > 0) {
    sLabel4->setText(QString::number(CanvasWidth / PixelsPerCm));
    sLabel3->setText(QString::number(CanvasHeight / PixelsPerCm));
  }
  // 5. The image to print under the A4 grid.
  // A blank page (no print command copied an image yet) is the white the
  // preview is filled with: nothing to draw over it.
  previewPicture_ = PrintCanvasImage;
  drawPreviewBase(false);
  // 6, 7, 8.
  sLabel8->setText(QStringLiteral("16"));
  sLabel9->setText(QStringLiteral("A4"));
  ResetResolution();
  // Ticking 72 unticks the 200 that buildControls ticked, as buttons of one group box exclude each
  // other. It also agrees with the PrintDpi that ResetResolution has just set.
  sRadioButton3->setChecked(true);
  // 9. The last confirmed corrections (the deltas keep their values).
  if (PrintDeltaXChoice >= 0 && PrintDeltaXChoice < sComboBox4->count()) sComboBox4->setCurrentIndex(PrintDeltaXChoice);
  if (PrintDeltaYChoice >= 0 && PrintDeltaYChoice < sComboBox5->count()) sComboBox5->setCurrentIndex(PrintDeltaYChoice);
  // 10. The sheet boxes from the stored flags.
  for (int n = 1; n <= PrintSheetCount; ++n) sCheckBox[std::size_t(n)]->setChecked(PrintPageSelected[n] == 1);
}

void TForm4::ResetResolution() { PrintDpi = 72; }

// Both show() and exec() come through here, so the window is fitted before it appears whichever
// way it is opened.
void TForm4::setVisible(bool visible) {
  // On a screen smaller than the window the controls stay reachable.
  if (visible) plat::fitToScreen(this);
  QDialog::setVisible(visible);
}

// Creates the controls with their design positions and texts; the texts stay when setLanguageTexts
// does not know the language. sPanel1 is created after the other direct children of the form: a
// later sibling lies above earlier ones, so the panel covers the preview.
void TForm4::buildControls() {
  sImage1 = make<plat::ImageView>(this, "sImage1", QRect(40, 24, PreviewWidth, PreviewHeight));

  sGroupBox2 = make<QGroupBox>(this, "sGroupBox2", QRect(400, 16, 273, 56));
  sGroupBox2->setTitle(QStringLiteral("Position"));
  sLabel5 = make<QLabel>(sGroupBox2, "sLabel5", QRect(8, 24, 50, 20), QStringLiteral("Gauche :"));
  sEdit1 = make<QLineEdit>(sGroupBox2, "sEdit1", QRect(60, 24, 60, 22), QStringLiteral("0"));
  sLabel6 = make<QLabel>(sGroupBox2, "sLabel6", QRect(136, 24, 50, 20), QStringLiteral("Haut :"));
  sEdit2 = make<QLineEdit>(sGroupBox2, "sEdit2", QRect(190, 24, 60, 22), QStringLiteral("0"));
  // Disabled fields keep their "0", so the user cannot shift the grid; drawPreviewBase still reads
  // them.
  sEdit1->setEnabled(false);
  sEdit2->setEnabled(false);

  sGroupBox1 = make<QGroupBox>(this, "sGroupBox1", QRect(400, 80, 273, 84));
  sGroupBox1->setTitle(QStringLiteral("Zone d'impression"));
  const QStringList units = {QStringLiteral("Pixel"), QStringLiteral("Cm")};
  sLabel2 = make<QLabel>(sGroupBox1, "sLabel2", QRect(8, 24, 70, 20), QStringLiteral("Largeur :"));
  sLabel4 = make<QLabel>(sGroupBox1, "sLabel4", QRect(84, 24, 70, 20), QStringLiteral("000"));
  sComboBox2 = make<QComboBox>(sGroupBox1, "sComboBox2", QRect(170, 22, 90, 22));
  sLabel1 = make<QLabel>(sGroupBox1, "sLabel1", QRect(8, 52, 70, 20), QStringLiteral("Hauteur :"));
  sLabel3 = make<QLabel>(sGroupBox1, "sLabel3", QRect(84, 52, 70, 20), QStringLiteral("000"));
  sComboBox1 = make<QComboBox>(sGroupBox1, "sComboBox1", QRect(170, 50, 90, 22));
  // The order of the items matters: refreshAreaLabel takes index 0 as pixels and index 1 as
  // centimetres. Both lists start on centimetres.
  for (QComboBox* c : {sComboBox2, sComboBox1}) {
    c->addItems(units);
    c->setCurrentIndex(1);
  }

  sGroupBox5 = make<QGroupBox>(this, "sGroupBox5", QRect(400, 172, 273, 52));
  sGroupBox5->setTitle(QStringLiteral("DPI"));
  sRadioButton3 = make<QRadioButton>(sGroupBox5, "sRadioButton3", QRect(8, 24, 60, 20), QStringLiteral("72"));
  sRadioButton6 = make<QRadioButton>(sGroupBox5, "sRadioButton6", QRect(72, 24, 60, 20), QStringLiteral("100"));
  sRadioButton4 = make<QRadioButton>(sGroupBox5, "sRadioButton4", QRect(136, 24, 60, 20), QStringLiteral("200"));
  sRadioButton5 = make<QRadioButton>(sGroupBox5, "sRadioButton5", QRect(200, 24, 60, 20), QStringLiteral("300"));
  sRadioButton4->setChecked(true);
  for (QRadioButton* r : {sRadioButton3, sRadioButton6, sRadioButton4, sRadioButton5}) r->setEnabled(false);

  sGroupBox3 = make<QGroupBox>(this, "sGroupBox3", QRect(400, 232, 273, 84));
  sGroupBox3->setTitle(QStringLiteral("Format papier"));
  sComboBox3 = make<QComboBox>(sGroupBox3, "sComboBox3", QRect(8, 24, 140, 22));
  sComboBox3->addItems({QStringLiteral("Feuille A4"), QStringLiteral("Feuille A3")});
  sComboBox3->setCurrentIndex(0);
  sRadioButton1 = make<QRadioButton>(sGroupBox3, "sRadioButton1", QRect(8, 54, 100, 20), QStringLiteral("Portrait"));
  sRadioButton2 = make<QRadioButton>(sGroupBox3, "sRadioButton2", QRect(120, 54, 100, 20), QStringLiteral("Paysage"));
  sRadioButton1->setChecked(true);
  sRadioButton1->setEnabled(false);
  sRadioButton2->setEnabled(false);

  sGroupBox4 = make<QGroupBox>(this, "sGroupBox4", QRect(400, 324, 273, 160));
  sGroupBox4->setTitle(QStringLiteral("Sélection feuille"));
  for (int n = 1; n <= PrintSheetCount; ++n) {
    const int c = (n - 1) % 4, r = (n - 1) / 4;
    const QByteArray name = "sCheckBox" + QByteArray::number(n);
    auto* box = make<QCheckBox>(sGroupBox4, name.constData(), QRect(12 + 48 * c, 30 + 24 * r, 46, 20),
                                QStringLiteral("P %1").arg(n));
    box->setChecked(true);
    sCheckBox[std::size_t(n)] = box;
  }
  sSpeedButton5 = make<QPushButton>(sGroupBox4, "sSpeedButton5", QRect(210, 30, 52, 22), QStringLiteral("All"));

  sLabel7 = make<QLabel>(this, "sLabel7", QRect(400, 492, 140, 20), QStringLiteral("Nombre de feuille : "));
  sLabel8 = make<QLabel>(this, "sLabel8", QRect(544, 492, 40, 20), QStringLiteral("00 "));
  sLabel9 = make<QLabel>(this, "sLabel9", QRect(590, 492, 40, 20), QStringLiteral("A4"));

  sSpeedButton1 = make<QPushButton>(this, "sSpeedButton1", QRect(40, 500, 332, 26),
                                    QStringLiteral("Test et correction Pixel / Cm"));
  sSpeedButton1->setToolTip(QStringLiteral("Test et correction des longueur de droite sortie sur imprimante"));
  sSpeedButton2 = make<QPushButton>(this, "sSpeedButton2", QRect(400, 560, 86, 28), QStringLiteral("Imprimer"));
  sSpeedButton4 = make<QPushButton>(this, "sSpeedButton4", QRect(494, 560, 86, 28), QStringLiteral("Setup"));
  sSpeedButton4->setEnabled(false);  // the printer is chosen from the main window's menu
  sSpeedButton3 = make<QPushButton>(this, "sSpeedButton3", QRect(588, 560, 86, 28), QStringLiteral("Annuler"));

  // The calibration panel, hidden, over the preview.
  sPanel1 = make<QFrame>(this, "sPanel1", QRect(16, 16, 353, 473));
  sPanel1->setFrameShape(QFrame::Panel);
  // A child widget does not fill its background by itself; without this the preview would show
  // through the panel.
  sPanel1->setAutoFillBackground(true);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(12);
  sLabel10 = make<QLabel>(sPanel1, "sLabel10", QRect(16, 8, 320, 20),
                          QStringLiteral("Test longeur de droite sortie imprimante"));
  sLabel10->setFont(arial);
  sImage2 = make<plat::ImageView>(sPanel1, "sImage2", QRect(32, 32, 289, 281));
  sLabel12 = make<QLabel>(sPanel1, "sLabel12", QRect(16, 322, 320, 20), QStringLiteral("Correction longueur X/Y"));
  sLabel12->setFont(arial);
  const QStringList corrections = CorrectionItems();
  sLabel11 = make<QLabel>(sPanel1, "sLabel11", QRect(16, 350, 70, 20), QStringLiteral("Delta X->"));
  sComboBox4 = make<QComboBox>(sPanel1, "sComboBox4", QRect(90, 348, 120, 22));
  sLabel13 = make<QLabel>(sPanel1, "sLabel13", QRect(16, 378, 70, 20), QStringLiteral("Delta X->"));
  sComboBox5 = make<QComboBox>(sPanel1, "sComboBox5", QRect(90, 376, 120, 22));
  for (QComboBox* c : {sComboBox4, sComboBox5}) {
    c->addItems(corrections);
    c->setCurrentIndex(NoCorrectionItem);
  }
  sSpeedButton6 = make<QPushButton>(sPanel1, "sSpeedButton6", QRect(220, 348, 120, 50),
                                    QStringLiteral("Test sur feuille A4"));
  sSpeedButton7 = make<QPushButton>(sPanel1, "sSpeedButton7", QRect(90, 430, 100, 28), QStringLiteral("Valider"));
  sSpeedButton8 = make<QPushButton>(sPanel1, "sSpeedButton8", QRect(200, 430, 100, 28), QStringLiteral("Annuler"));
  sPanel1->hide();
  // The buttons act on their clicks only: Enter in a list presses none.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  // The illustration is drawn when the calibration panel first shows it.
  sImage2->setImageSize(289, 281);
  plat::onFirstPaint(sImage2, [this] { drawIllustration(); });
}

void TForm4::bindHandlers() {
  plat::onComboChange(sComboBox3, [this] { sComboBox3Change(); });
  plat::onEditChange(sEdit1, [this] { sEdit1Change(); });
  plat::onEditChange(sEdit2, [this] { sEdit2Change(); });
  using Handler = void (TForm4::*)();
  // Entry n - 1 belongs to box n, so the table needs one entry for each of the PrintSheetCount
  // boxes, in their order.
  static constexpr Handler kBoxes[] = {
      &TForm4::sCheckBox1Click,  &TForm4::sCheckBox2Click,  &TForm4::sCheckBox3Click,  &TForm4::sCheckBox4Click,
      &TForm4::sCheckBox5Click,  &TForm4::sCheckBox6Click,  &TForm4::sCheckBox7Click,  &TForm4::sCheckBox8Click,
      &TForm4::sCheckBox9Click,  &TForm4::sCheckBox10Click, &TForm4::sCheckBox11Click, &TForm4::sCheckBox12Click,
      &TForm4::sCheckBox13Click, &TForm4::sCheckBox14Click, &TForm4::sCheckBox15Click, &TForm4::sCheckBox16Click};
  for (int n = 1; n <= PrintSheetCount; ++n) {
    const Handler h = kBoxes[n - 1];
    plat::onCheckClick(sCheckBox[std::size_t(n)], [this, h] { (this->*h)(); });
  }
  plat::onClick(sSpeedButton5, [this] { sSpeedButton5Click(); });
  plat::onRadioClick(sRadioButton3, [this] { sRadioButton3Click(); });
  plat::onRadioClick(sRadioButton6, [this] { sRadioButton6Click(); });
  plat::onRadioClick(sRadioButton4, [this] { sRadioButton4Click(); });
  plat::onRadioClick(sRadioButton5, [this] { sRadioButton5Click(); });
  plat::onComboChange(sComboBox1, [this] { sComboBox1Change(); });
  plat::onComboChange(sComboBox2, [this] { sComboBox2Change(); });
  plat::onClick(sSpeedButton2, [this] { sSpeedButton2Click(); });
  plat::onClick(sSpeedButton3, [this] { sSpeedButton3Click(); });
  plat::onClick(sSpeedButton4, [this] { sSpeedButton4Click(); });
  plat::onClick(sSpeedButton1, [this] { sSpeedButton1Click(); });
  plat::onComboChange(sComboBox4, [this] { sComboBox4Change(); });
  plat::onComboChange(sComboBox5, [this] { sComboBox5Change(); });
  plat::onClick(sSpeedButton6, [this] { sSpeedButton6Click(); });
  plat::onClick(sSpeedButton7, [this] { sSpeedButton7Click(); });
  plat::onClick(sSpeedButton8, [this] { sSpeedButton8Click(); });
}

// 0 is French and 1 English; any other number returns at once and leaves the texts as they are.
// Only texts and tooltips are set, so ticks, choices and the preview are kept.
void TForm4::setLanguageTexts(int language) {
  if (language != 0 && language != 1) return;
  const bool fr = language == 0;
  auto pick = [fr](const char* f, const char* e) { return QString::fromUtf8(fr ? f : e); };
  sGroupBox2->setTitle(pick("Position", "Position"));
  sLabel5->setText(pick("Gauche", "left"));
  sLabel6->setText(pick("Haut", "Up"));
  sGroupBox1->setTitle(pick("Zone d'impression", "Print Area"));
  sLabel2->setText(pick("Largeur", "Width"));
  sLabel1->setText(pick("Hauteur", "height"));
  sLabel7->setText(pick("Nombre de feuille", "Number of sheets"));
  sSpeedButton1->setText(pick("Test et correction Pixel / Cm", "Pixel / Cm Test and Correction"));
  sSpeedButton1->setToolTip(pick("Test et correction des longueurs de droite et de courbes sortie sur imprimante",
                                 "Test and correct right-hand and output-to-printer curves"));
  sSpeedButton2->setText(pick("imprimer", "print"));
  sSpeedButton2->setToolTip(pick("Imprimer les feuilles sélectionnées", "Print selected sheets"));
  sSpeedButton3->setText(pick("Sortie", "Exit"));
  sSpeedButton3->setToolTip(pick("Femer cette fenêtre", "Cancel then exit"));
  sGroupBox3->setTitle(pick("Format papier", "Paper Size"));
  sComboBox3->setToolTip(pick("Type de feuille acceptées", "Accepted sheet type"));
  sRadioButton1->setText(pick("Portrait", "Portrait"));
  sRadioButton2->setText(pick("Paysage", "Landscape"));
  // The calibration panel.
  sLabel10->setText(pick("Test longeur de droite sortie imprimante", "Test right printer output"));
  sLabel12->setText(pick("Correction longueur X/Y", "X / Y Length Correction"));
  sSpeedButton6->setText(pick("Test sur feuille A4", "Test on A4 sheet"));
  sSpeedButton6->setToolTip(pick("Tester la modification des proportions X et Y des droites à imprimer ",
                                 "Test the modification of the X and Y proportions of the lines to be printed"));
  sSpeedButton7->setText(pick("Valider", "Accept"));
  sSpeedButton7->setToolTip(pick("Valider et sauvegarder puis sortie", "Validate and save then exit"));
  sSpeedButton8->setText(pick("Annuler", "Cancel"));
  sSpeedButton8->setToolTip(pick("sortie sans prise en compte des modifications",
                                 "output without taking into account changes"));
}

// The panel's illustration: the three lines of the test page, reduced.
void TForm4::drawIllustration() {
  plat::Canvas page(TestPageWidth, TestPageHeight);
  page.clear(plat::clWhite);
  DrawTestPage(page);
  // The part of the page holding the lines, fitted into the picture.
  sImage2->canvas().clear(plat::clWhite);
  // The part taken, 460 x 600 from (0, 40), reaches to x = 460 and y = 640, past the line ends at
  // 437 and 623. Width shrinks by 289 / 460 = 0.63 and height by 281 / 600 = 0.47, so the 45° line
  // looks flatter here than on paper.
  sImage2->canvas().stretchDraw(QRect(0, 0, 289, 281), page, QRect(0, 40, 460, 600));
}

// Repaints the whole preview, so any sheet shading drawn earlier is lost and must be drawn again
// afterwards, as RefreshPageTilePreview does.
void TForm4::drawPreviewBase(bool a3) {
  plat::Canvas& c = sImage1->canvas();
  c.brush().color = plat::clWhite;
  c.brush().style = plat::BrushStyle::Solid;
  c.fillRect(0, 0, PreviewWidth, PreviewHeight);
  c.brush().color = kWindowFrame;
  c.pen().color = kWindowFrame;
  c.pen().style = plat::PenStyle::Dash;
  c.pen().width = 1;
  c.stretchDraw(QRect(0, 0, PreviewWidth, PreviewHeight), previewPicture_);
  // toInt() gives 0 for an empty or non-numeric text. The offsets shift the grid lines alone, not
  // the picture or the cells of sheetCell.
  const int dx = sEdit1->text().toInt();
  const int dy = sEdit2->text().toInt();
  for (int y : gridLines(a3, PreviewHeight)) {
    c.moveTo(dx, y + dy);
    c.lineTo(PreviewWidth + dx, y + dy);
  }
  for (int x : gridLines(a3, PreviewWidth)) {
    c.moveTo(x + dx, dy);
    c.lineTo(x + dx, PreviewHeight + dy);
  }
  c.pen().style = plat::PenStyle::Solid;
  sImage1->update();
}

// Redraws for the chosen format and sets the count to all its sheets, 16 or 9, without looking at
// the ticks. RefreshPageTilePreview calls it first and then puts the number of ticked sheets in
// its place.
void TForm4::sComboBox3Change() {
  const bool a3 = sComboBox3->currentIndex() == 1;
  drawPreviewBase(a3);
  sLabel8->setText(a3 ? QStringLiteral("9") : QStringLiteral("16"));
  PrintPageCount = a3 ? 9 : 16;
  sLabel9->setText(a3 ? QStringLiteral("A3") : QStringLiteral("A4"));
  // Hiding leaves the tick alone, so a box dropped for A3 returns with its state when A4 is chosen
  // again.
  for (int n = 1; n <= PrintSheetCount; ++n) sCheckBox[std::size_t(n)]->setHidden(a3 && !visibleInA3(n));
}

void TForm4::sEdit1Change() { sComboBox3Change(); }
void TForm4::sEdit2Change() { sComboBox3Change(); }

void TForm4::sCheckBox1Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox2Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox3Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox4Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox5Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox6Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox7Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox8Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox9Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox10Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox11Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox12Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox13Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox14Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox15Click() { RefreshPageTilePreview(); }
void TForm4::sCheckBox16Click() { RefreshPageTilePreview(); }

void TForm4::sSpeedButton5Click() {
  for (int n = 1; n <= PrintSheetCount; ++n) sCheckBox[std::size_t(n)]->setChecked(true);
  RefreshPageTilePreview();
}

// Starts with sComboBox3Change because that wipes old shading and settles which boxes are hidden,
// and both the loop and the count depend on it. The cell of each shown but unticked sheet is then
// covered, and the count comes last so that it replaces the full number set at the start.
void TForm4::RefreshPageTilePreview() {
  sComboBox3Change();
  const bool a3 = sComboBox3->currentIndex() == 1;
  plat::Canvas& c = sImage1->canvas();
  c.brush().color = kMenuBar;
  c.brush().style = plat::BrushStyle::Solid;
  for (int n = 1; n <= PrintSheetCount; ++n) {
    const QCheckBox* box = sCheckBox[std::size_t(n)];
    // isHidden() reflects the setHidden() call in sComboBox3Change even while the dialog is not on
    // screen; isVisible() would then be false for each box.
    if (!box->isHidden() && !box->isChecked()) {
      const QRect cell = sheetCell(a3, n);
      c.fillRect(cell.left(), cell.top(), cell.right(), cell.bottom());
    }
  }
  sImage1->update();
  CountSelectedPageTiles();
}

// Counts the boxes both ticked and shown: with everything ticked that is 16 in A4 and 9 in A3. The
// label and PrintPageCount are set together so that they agree.
void TForm4::CountSelectedPageTiles() {
  int count = 0;
  for (int n = 1; n <= PrintSheetCount; ++n) {
    const QCheckBox* box = sCheckBox[std::size_t(n)];
    if (box->isChecked() && !box->isHidden()) ++count;
  }
  sLabel8->setText(QString::number(count));
  PrintPageCount = count;
}

// Buttons of one group exclude each other, so the order of the tests does not matter. 0 means none
// is ticked; kAreaRows has no such row, so refreshAreaLabel then changes nothing, and
// sSpeedButton1Click tests for it.
int TForm4::checkedResolution() const {
  if (sRadioButton3->isChecked()) return 72;
  if (sRadioButton6->isChecked()) return 100;
  if (sRadioButton4->isChecked()) return 200;
  if (sRadioButton5->isChecked()) return 300;
  return 0;
}

// The area label of one direction from the checked resolution and the
// label's unit list; kept when either gives nothing.
void TForm4::refreshAreaLabel(QLabel* label, const QComboBox* units, bool width) {
  const int dpi = checkedResolution();
  for (const AreaRow& row : kAreaRows) {
    if (row.dpi != dpi) continue;
    // In pixels the table decides: at 72 the width reads "2381". In centimetres the drawing
    // measures 84 x 120 whatever the resolution. No selection (index -1) matches neither test.
    if (units->currentIndex() == 0) label->setText(QLatin1String(width ? row.width : row.height));
    if (units->currentIndex() == 1) label->setText(width ? QStringLiteral("84") : QStringLiteral("120"));
  }
}

// The numbers cross over: the width label sLabel4 goes with sComboBox2, the height label sLabel3
// with sComboBox1.
void TForm4::refreshWidthLabel() { refreshAreaLabel(sLabel4, sComboBox2, true); }
void TForm4::refreshHeightLabel() { refreshAreaLabel(sLabel3, sComboBox1, false); }

// Shared by the four resolution buttons, as it asks checkedResolution which one is ticked rather
// than which was clicked. PrintDpi is not set here; that happens when the calibration panel opens
// or printing is confirmed.
void TForm4::sRadioButton3Click() {
  refreshWidthLabel();
  refreshHeightLabel();
}
void TForm4::sRadioButton6Click() { sRadioButton3Click(); }
void TForm4::sRadioButton4Click() { sRadioButton3Click(); }
void TForm4::sRadioButton5Click() { sRadioButton3Click(); }
void TForm4::sComboBox1Change() { refreshHeightLabel(); }
void TForm4::sComboBox2Change() { refreshWidthLabel(); }

// Ticks of hidden boxes are stored too, so in A3 the flag of a sheet such as 4 may be 1 although
// CountSelectedPageTiles leaves it out. Step 10 of the constructor reads the flags back, which is
// how ticks carry over to the next dialog.
void TForm4::storeSheetFlags() {
  for (int n = 1; n <= PrintSheetCount; ++n) PrintPageSelected[n] = sCheckBox[std::size_t(n)]->isChecked() ? 1 : 0;
}

// The settings are written before accept(), which ends the dialog, so that they are ready for
// whoever opened it. PrintDpi is 200 whichever resolution is ticked, and the page size comes from
// the matching table row: 1584 x 2268 for A4, 2223 x 3142 for A3.
void TForm4::sSpeedButton2Click() {
  PrintConfirmed = 1;
  sPanel1->hide();
  storeSheetFlags();
  const bool a3 = sComboBox3->currentIndex() == 1;
  PrintFormatCode = a3 ? 2 : 1;
  PrintDpi = 200;
  const QSize sheet = CalibrationTestSize(PrintFormatCode, 200);
  PageWidth = sheet.width();
  PageHeight = sheet.height();
  accept();
}

// Leaving without printing still stores the ticks; PrintConfirmed at 0 marks the difference from
// sSpeedButton2Click.
void TForm4::sSpeedButton3Click() {
  storeSheetFlags();
  sPanel1->hide();
  PrintConfirmed = 0;
  reject();
}

void TForm4::sSpeedButton4Click() { RunPrinterSetup(); }

// Opens the calibration panel and sets the page size for the ticked resolution, 565 x 812 for A4
// at 72. This has to come before a correction is chosen, because sComboBox4Change and
// sComboBox5Change take their fraction of PageWidth and PageHeight. With no resolution ticked the
// earlier page size stays.
void TForm4::sSpeedButton1Click() {
  sPanel1->show();
  sPanel1->raise();
  PrintConfirmed = 0;
  storeSheetFlags();
  PrintFormatCode = sComboBox3->currentIndex() == 1 ? 2 : 1;
  if (const int dpi = checkedResolution()) {
    PrintDpi = dpi;
    const QSize size = CalibrationTestSize(PrintFormatCode, dpi);
    PageWidth = size.width();
    PageHeight = size.height();
  }
}

// The delta takes effect as soon as an item is chosen, before Valider: item 0 on a width of 565
// gives -28, and item 22 on a height of 812 gives 81.
void TForm4::sComboBox4Change() { PrintDeltaX = CorrectionDelta(sComboBox4->currentIndex(), PageWidth); }
void TForm4::sComboBox5Change() { PrintDeltaY = CorrectionDelta(sComboBox5->currentIndex(), PageHeight); }

// The test uses the deltas now in force, confirmed or not. It also sets the global format to A4
// and the resolution to 72, whatever the dialog shows.
void TForm4::sSpeedButton6Click() { PrintTestPage(); }

// Just the list positions need storing, since the deltas were set at each choice; the constructor
// selects these items again in the next dialog.
void TForm4::sSpeedButton7Click() {
  PrintDeltaXChoice = sComboBox4->currentIndex();
  PrintDeltaYChoice = sComboBox5->currentIndex();
  sPanel1->hide();
}

void TForm4::sSpeedButton8Click() { sPanel1->hide(); }

}  // namespace talven::printing

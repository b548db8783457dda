/*
 * Builds the program's small windows in code, at fixed design positions: the splash, the about
 * window, the pattern browser and a bare auxiliary window. One sketch routine draws the picture
 * for the splash, the about window and the program icon. The splash reads the collection name from
 * the settings record and sets LanguageIndex, which the about window later uses to choose its
 * texts. The about window and the browser are created afresh for each opening, run modally and
 * freed when they close.
 */
#include "texts/aux_windows.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <memory>

#include "canvas/figure_model.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/folder_lists.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/screen_fit.h"
#include "platform/text_rows.h"
#include "program/preference_records.h"
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/text_tables_aux_windows.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Our picture of the splash and the about window: the outline of a bodice
// pattern with its grain line, drawn into `box`.
void drawPatternSketch(plat::Canvas& c, const QRect& box) {
  // The sketch is designed in a 100 x 210 frame.
  auto at = [&box](int x, int y) {
    // Multiplies before dividing, because the division is between whole numbers: in a box 20 wide,
    // x = 50 gives 50 * 20 / 100 = 10, while 50 / 100 first would give 0.
    return QPoint(box.x() + x * box.width() / 100, box.y() + y * box.height() / 210);
  };
  c.brush().color = plat::clWhite;
  c.pen().color = plat::rgb(120, 40, 60);
  c.pen().width = 2;
  // A curve's start, its two control points and its end. The straight lines below run from the
  // start down to the left hem and across to the curve's end, which closes the outline.
  const QPoint body[] = {at(20, 20), at(20, 0), at(70, 0), at(100, 210)};
  c.polyBezier(body, 4);
  const QPoint shoulder = at(20, 20), hemLeft = at(0, 210), hemRight = at(100, 210);
  c.moveTo(shoulder.x(), shoulder.y());
  c.lineTo(hemLeft.x(), hemLeft.y());
  c.lineTo(hemRight.x(), hemRight.y());
  c.pen().style = plat::PenStyle::Dash;
  c.pen().width = 1;
  const QPoint grainTop = at(50, 0), grainBottom = at(50, 210);
  c.moveTo(grainTop.x(), grainTop.y());
  c.lineTo(grainBottom.x(), grainBottom.y());
  // The canvas keeps its pen between calls, so the dashes are switched off for whatever is drawn
  // next; the colour and the width of 1 stay.
  c.pen().style = plat::PenStyle::Solid;
}

// A window placed by hand at its design size: a scroll area when the screen
// is smaller, centred on the screen.
void placeDesignWindow(QDialog* window, int width, int height) {
  // The order matters: the fit works on the design size, and the centring on the size the fit
  // leaves. Both callers come here once their controls exist.
  window->resize(width, height);
  plat::fitToScreen(window);
  plat::centreOnScreen(window);
}

// The parent given here owns the label and deletes it, so callers keep plain pointers. Texts are
// read as UTF-8 for their accents.
QLabel* label(QWidget* parent, const char* name, const char* text, const QRect& at) {
  auto* l = named(new QLabel(QString::fromUtf8(text), parent), name);
  l->setGeometry(at);
  return l;
}

QToolButton* button(QWidget* parent, const char* name, const char* caption, const QRect& at) {
  auto* b = plat::namedButton(parent, name, "", true);
  b->setText(QString::fromUtf8(caption));
  b->setGeometry(at);
  return b;
}

}  // namespace

// The 20 x 30 box at (6, 1) keeps the sketch inside the 32 x 32 picture: its lowest point falls on
// row 1 + 210 * 30 / 210 = 31, the last one.
QIcon ProgramIcon() {
  plat::Canvas picture(32, 32);
  drawPatternSketch(picture, QRect(6, 1, 20, 30));
  return QIcon(QPixmap::fromImage(picture.toImage()));
}

// --- Splash -----------------------------------------------------------------

QString SplashCollectionText(const QString& storedName) {
  // A name under six characters counts as no collection: "Hiver", with five, shows the replacement
  // text, while "Hiver 2", with seven, is shown as stored.
  return storedName.size() >= 6 ? storedName : QStringLiteral("(Aucune collection)");
}

TForm8::TForm8(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QStringLiteral("Loading  T_v8 de VARDELIS"));
  setFixedSize(503, 310);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  Image1 = named(new plat::ImageView(this), "Image1");
  Image1->setImageSize(503, 310);
  drawPatternSketch(Image1->canvas(), QRect(40, 40, 100, 210));
  auto* label1 = named(new QLabel(QStringLiteral("Version"), this), "Label1");
  auto* label2 = named(new QLabel(QStringLiteral("complète"), this), "Label2");
  Label3 = named(new QLabel(QStringLiteral("Loading of"), this), "Label3");
  Label3->setAlignment(Qt::AlignRight);
  Label400 = named(new QLabel(QStringLiteral("..."), this), "Label400");
  auto* label4 = named(new QLabel(QStringLiteral("Wait ..."), this), "Label4");
  label1->setGeometry(200, 40, 60, 20);
  label2->setGeometry(262, 40, 80, 20);
  Label3->setGeometry(160, 200, 120, 20);
  Label400->setGeometry(285, 200, 210, 20);
  label4->setGeometry(200, 260, 120, 20);

  // The settings record of the work folder names the collection to load.
  // It is only read: a missing record is not created.
  const QString start = plat::currentFolder();
  // Composed from the documents path here, without relying on WorkspaceFolder having been set yet.
  const QString workspace = plat::documentsPath() + QLatin1Char('/') + QLatin1String(WorkspaceName);
  plat::makeFolder(workspace);
  // Zeroed first, so a missing or short record leaves zero bytes where the name would be instead
  // of undefined ones.
  char head[SplashSettingsBytes] = {};
  plat::readWhole(workspace + QLatin1Char('/') + QLatin1String(FormatSettingsFileName), head, sizeof head);
  // Puts back the folder that was current on entry, so building the splash does not move the
  // program's working folder.
  plat::setCurrentFolder(start);

  // This is the program-wide language, not a setting of the splash: texts chosen by index
  // afterwards follow it until it is set again.
  LanguageIndex = 1;
  Label3->setText(QStringLiteral("Loading of "));
  // The name is picked out of the raw bytes by its offset in TFormatSettings, so
  // SplashSettingsBytes must reach at least PathFieldSize bytes past that offset. A change to the
  // record's layout has to keep this true.
  collectionName_ = plat::fromCp1252(head + offsetof(TFormatSettings, CollectionName), PathFieldSize);
  Label400->setText(SplashCollectionText(collectionName_));

  plat::centreOnScreen(this);
}

// --- About ------------------------------------------------------------------

TForm7::TForm7(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  Form7 = this;
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("A propos de TALVEN de VARDELIS"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, plat::toQColor(plat::clMenu));
  setPalette(pal);

  Image1 = named(new plat::ImageView(this), "Image1");
  Image1->setImageSize(113, 200);
  Image1->move(16, 16);
  drawPatternSketch(Image1->canvas(), QRect(6, 6, 100, 188));

  Label1 = label(this, "Label1", "TALVEN v3.3", QRect(150, 24, 360, 32));
  QFont title = Label1->font();
  title.setPointSize(title.pointSize() + 8);
  title.setBold(true);
  Label1->setFont(title);
  Label5 = label(this, "Label5", "Version 1 Complète", QRect(150, 64, 360, 20));
  Label2 = label(this, "Label2", "INTRODUCTION :", QRect(150, 190, 360, 20));
  QFont bold = Label2->font();
  bold.setBold(true);
  Label2->setFont(bold);
  // The design's paragraphs; the language's rows replace them below.
  Label3 = label(this, "Label3", "Talven v2 est un outil de création de talven sous 3 méthodes différentes.",
                 QRect(16, 228, 498, 40));
  Label8 = label(this, "Label8", "", QRect(16, 272, 498, 72));
  Label4 = label(this, "Label4", "", QRect(16, 348, 498, 92));
  Label7 = label(this, "Label7", "", QRect(16, 444, 498, 80));
  Label6 = label(this, "Label6", "", QRect(16, 528, 498, 80));
  for (QLabel* paragraph : {Label3, Label8, Label4, Label7, Label6}) {
    paragraph->setWordWrap(true);
    paragraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  SpeedButton1 = button(this, "SpeedButton1", "Close", QRect(215, 624, 100, 30));
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });

  // Indexed only now, when the labels and the button exist. The text rows find their controls by
  // object name, so renaming a control above would cut it off from its text. The design rows go
  // first so that the language's rows win where both give a text.
  const plat::NameIndex controls(*this);
  plat::applyTextRows(controls, AboutWindowDesignParagraphs());
  plat::applyTextRows(controls, AboutWindowTexts(LanguageIndex));
  placeDesignWindow(this, kDesignWidth, kDesignHeight);
}

// Ends the modal run, after which ShowAboutWindow frees the window. The window flags ask for a
// title without a close button, so this is the visible way out.
void TForm7::SpeedButton1Click() { accept(); }

// --- Pattern browser --------------------------------------------------------

QString PatternBrowserFolder() { return plat::homePath() + QStringLiteral("/Documents/Vardelis/Talven"); }

// Changes the current folder of the whole process, and the browser does not put the earlier one
// back when it closes.
void EnterPatternBrowserFolder() { plat::setCurrentFolder(PatternBrowserFolder()); }

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
  Form10 = this;
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(QStringLiteral("Form10"));

  DirectoryListBox1 = named(new plat::DirectoryListBox(this), "DirectoryListBox1");
  DirectoryListBox1->setToolTip(QStringLiteral("Double cliquer pour accéder au Dossier"));
  DirectoryListBox1->setGeometry(8, 8, 250, 262);
  FileListBox1 = named(new plat::FileListBox(this), "FileListBox1");
  FileListBox1->setGeometry(8, 278, 250, 236);
  FileListBox1->setMask(QStringLiteral("*.kvr"));
  // Links the two lists, so that the files shown follow the folder chosen; the mask set above
  // limits them to *.kvr.
  DirectoryListBox1->setFileList(FileListBox1);

  ScrollBox1 = named(new QScrollArea(this), "ScrollBox1");
  ScrollBox1->setGeometry(266, 8, 329, 506);
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it.
  Image1 = named(new plat::ImageView, "Image1");
  // Four pixels less each way than the 329 x 506 scroll box, which leaves room for a frame of two
  // pixels a side before scroll bars are needed.
  Image1->setImageSize(325, 502);
  ScrollBox1->setWidget(Image1);

  // Created before the labels it surrounds: later siblings stack above earlier ones, so the frame
  // stays behind them.
  Bevel1 = named(new QFrame(this), "Bevel1");
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(8, 522, 587, 59);
  Label1 = label(this, "Label1", "Classeur :", QRect(16, 530, 70, 18));
  Label2 = label(this, "Label2", "...", QRect(90, 530, 230, 18));
  Label3 = label(this, "Label3", "Projet : ", QRect(16, 555, 70, 18));
  sLabel1 = label(this, "sLabel1", "...", QRect(90, 555, 230, 18));
  Label4 = label(this, "Label4", "Qt :", QRect(330, 530, 30, 18));
  Label5 = label(this, "Label5", "000", QRect(364, 530, 40, 18));
  UpDown1 = named(new plat::UpDown(this), "UpDown1");
  UpDown1->setHorizontal(true);
  UpDown1->setToolTip(QStringLiteral("Up / Down"));
  UpDown1->setGeometry(330, 552, 60, 22);
  SpeedButton2 = button(this, "SpeedButton2", "Fermer", QRect(500, 538, 86, 30));
  plat::onClick(SpeedButton2, [this] { SpeedButton2Click(); });
  placeDesignWindow(this, kDesignWidth, kDesignHeight);

  // The year folders' root becomes current (a failure is ignored), and the
  // lists show the folder that is current then.
  EnterPatternBrowserFolder();
  // Asks for the folder actually reached rather than the one wanted, so the list still opens on a
  // real folder when the year folders' root does not exist.
  DirectoryListBox1->setDirectory(plat::currentFolder());
}

void TForm10::SpeedButton2Click() { accept(); }

// --- Auxiliary window -------------------------------------------------------

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
  // Has a name, a title and a size but no controls, and unlike the windows above it is neither
  // fitted to the screen nor centred.
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral(".0"));
  resize(1088, 563);
}

// --- Openings ---------------------------------------------------------------

void ShowAboutWindow() {
  // Built anew at each opening, so its texts follow the language in force at that moment.
  auto window = std::make_unique<TForm7>();
  plat::messages().runModal(*window);
}

void ShowPatternBrowser() {
  // A new window each time means the browser starts again from the year folders' root, not from
  // the folder last visited.
  auto window = std::make_unique<TForm10>();
  plat::messages().runModal(*window);
}
}  // namespace talven

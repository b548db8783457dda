/*
 * Drives the print format dialog through its widgets, found by object name, and checks labels,
 * preview pixels and the print globals. The globals are the only link between one dialog and the
 * next: a test sets them, opens a dialog, acts on it, and may open another to see what was stored.
 * Some choices reach the globals at once, others only through a particular button, and much of the
 * testing is about that difference. Message boxes and modal dialogs are caught by a scripted
 * service.
 */
#include "texts/texts_state.h"
#include "printing/print_format_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/screen_fit.h"
#include "platform/widgets.h"
#include "printing_fixture.h"
#include "testsupport/pdf_reader.h"

namespace talven {
namespace {

using printing::TForm4;

// Opens the dialog on demand, because a test has to set the globals before the constructor reads
// them. A second open() builds the new dialog before the old one is destroyed.
class PrintFormatDialogTest : public PrintStateTest {
 protected:
  void open() { dialog_ = std::make_unique<TForm4>(); }
  template <class T>
  T* child(const char* name) {
    T* w = dialog_->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString text(const char* label) { return child<QLabel>(label)->text(); }
  // Builds the object name from the sheet number, so box(8) finds "sCheckBox8".
  QCheckBox* box(int n) { return child<QCheckBox>(QByteArray("sCheckBox" + QByteArray::number(n)).constData()); }
  void click(const char* button) { child<QPushButton>(button)->click(); }
  void choose(const char* combo, int item) {
    auto* c = child<QComboBox>(combo);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand after the index is in place.
    c->setCurrentIndex(item);
    emit c->activated(item);
  }
  plat::TColor previewAt(int x, int y) { return child<plat::ImageView>("sImage1")->canvas().pixel(x, y); }
  std::unique_ptr<TForm4> dialog_;
};

const plat::TColor kGrey = plat::rgb(240, 240, 240);

TEST_F(PrintFormatDialogTest, OpeningShowsTheA4SheetsAndTheAreaInCm) {
  PrintDpi = 120;
  open();
  EXPECT_EQ(dialog_->windowTitle(), QString::fromUtf8("Format d'impression"));
  EXPECT_EQ(dialog_->size(), QSize(689, 607));
  EXPECT_EQ(text("sLabel8"), "16");
  EXPECT_EQ(text("sLabel9"), "A4");
  EXPECT_EQ(text("sLabel4"), "84");
  EXPECT_EQ(text("sLabel3"), "120");
  EXPECT_TRUE(child<QRadioButton>("sRadioButton3")->isChecked());
  EXPECT_FALSE(child<QRadioButton>("sRadioButton3")->isEnabled());
  EXPECT_FALSE(child<QLineEdit>("sEdit1")->isEnabled());
  EXPECT_FALSE(child<QPushButton>("sSpeedButton4")->isEnabled()) << "Setup is disabled in the design";
  // Opening alone replaces the 120 set above by 72.
  EXPECT_EQ(PrintDpi, 72);
  EXPECT_TRUE(child<QFrame>("sPanel1")->isHidden());
  for (int n = 1; n <= 16; ++n) EXPECT_TRUE(box(n)->isChecked()) << n;
  // The grid of the A4 sheets, dashed in the frame colour, over white.
  const plat::TColor frame = plat::rgb(100, 100, 100);
  // The 332 by 460 preview holds four by four A4 cells of 83 by 115 pixels, which puts grid lines
  // at x 83 and y 115.
  EXPECT_EQ(previewAt(0, 0), frame);
  EXPECT_EQ(previewAt(83, 1), frame);
  EXPECT_EQ(previewAt(0, 115), frame);
  EXPECT_EQ(previewAt(40, 60), plat::clWhite);
}

TEST_F(PrintFormatDialogTest, OnASmallScreenTheControlsGoIntoAScrollArea) {
  open();
  // The given screen is smaller than the 689 by 607 window, which makes fitToScreen return a
  // scroll area. The widgets must still be found by name and still work inside it, and the preview
  // must keep its size.
  ASSERT_NE(plat::fitToScreen(dialog_.get(), QSize(600, 500)), nullptr);
  box(8)->setChecked(false);
  EXPECT_EQ(text("sLabel8"), "15");
  EXPECT_EQ(child<plat::ImageView>("sImage1")->size(), QSize(332, 460));
}

TEST_F(PrintFormatDialogTest, TheStoredSheetFlagsComeBackGreyedAndUncounted) {
  PrintPageSelected[6] = 0;
  open();
  EXPECT_FALSE(box(6)->isChecked());
  EXPECT_EQ(text("sLabel8"), "15");
  EXPECT_EQ(previewAt(120, 170), kGrey);  // cell (83, 115)-(166, 230)
  EXPECT_EQ(previewAt(40, 60), plat::clWhite);
}

TEST_F(PrintFormatDialogTest, UncheckingASheetGreysItsCellAndEachBoxCountsByItself) {
  open();
  box(8)->setChecked(false);
  EXPECT_EQ(text("sLabel8"), "15");
  EXPECT_EQ(PrintPageCount, 15);
  // Sheet 8 is column 3 of row 1, counted from 0, so its cell runs from x 249 to 332 and y 115 to
  // 230. The two points checked after these lie just below and just left of it.
  EXPECT_EQ(previewAt(250, 116), kGrey);
  EXPECT_EQ(previewAt(331, 229), kGrey);
  EXPECT_NE(previewAt(331, 231), kGrey);
  EXPECT_NE(previewAt(248, 200), kGrey);
  EXPECT_TRUE(box(9)->isChecked());
  click("sSpeedButton5");  // "All"
  EXPECT_EQ(text("sLabel8"), "16");
  EXPECT_EQ(previewAt(300, 170), plat::clWhite);
}

TEST_F(PrintFormatDialogTest, A3ShowsNineSheetsAndImprimerStoresTheA3Print) {
  open();
  box(4)->setChecked(false);
  choose("sComboBox3", 1);
  EXPECT_EQ(text("sLabel8"), "9");
  EXPECT_EQ(text("sLabel9"), "A3");
  EXPECT_EQ(PrintPageCount, 9);
  // A3 uses three columns and three rows but keeps the A4 numbering of four per row. That hides 4,
  // 8 and 12 from the last column and 13 to 16 from the last row.
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(box(n)->isHidden(), n == 4 || n == 8 || n >= 12) << n;
  EXPECT_FALSE(box(4)->isChecked());  // the format keeps the checks
  // The A3 grid: lines at 0, 164, 328 and 0, 118, 236.
  const plat::TColor frame = plat::rgb(100, 100, 100);
  EXPECT_EQ(previewAt(1, 164), frame);
  EXPECT_EQ(previewAt(1, 328), frame);
  EXPECT_EQ(previewAt(236, 1), frame);
  EXPECT_NE(previewAt(249, 2), frame);
  box(5)->setChecked(false);
  EXPECT_EQ(text("sLabel8"), "8");
  EXPECT_EQ(previewAt(50, 200), kGrey);  // cell (0, 164)-(118, 328)
  click("sSpeedButton5");
  EXPECT_EQ(text("sLabel8"), "9");
  // "All" also checks the boxes that A3 hides, yet the count stays at the nine visible sheets.
  EXPECT_TRUE(box(4)->isChecked());
  box(16)->setChecked(false);  // hidden: still stored

  click("sSpeedButton2");  // "Imprimer"
  EXPECT_EQ(dialog_->result(), int(QDialog::Accepted));
  EXPECT_EQ(PrintConfirmed, 1);
  EXPECT_EQ(PrintFormatCode, 2);
  EXPECT_EQ(PrintDpi, 200);
  EXPECT_EQ(PageWidth, 2223);
  EXPECT_EQ(PageHeight, 3142);
  // Hidden boxes are written to the flags too: 16 was unchecked while hidden, and 4 was checked
  // again by "All".
  EXPECT_EQ(PrintPageSelected[16], 0);
  EXPECT_EQ(PrintPageSelected[4], 1);
}

TEST_F(PrintFormatDialogTest, ImprimerInA4AndAnnulerWhichStoresOnlyTheSheets) {
  open();
  click("sSpeedButton2");
  EXPECT_EQ(PrintConfirmed, 1);
  EXPECT_EQ(PrintFormatCode, 1);
  EXPECT_EQ(PageWidth, 1584);
  EXPECT_EQ(PageHeight, 2268);

  // None of these three values is what an accepted A4 or A3 dialog would leave, so any store made
  // by "Annuler" would be noticed.
  PrintConfirmed = 0;
  PrintFormatCode = 2;
  PageWidth = 1654;
  open();
  box(3)->setChecked(false);
  choose("sComboBox3", 1);
  click("sSpeedButton3");  // "Annuler"
  EXPECT_EQ(dialog_->result(), int(QDialog::Rejected));
  EXPECT_EQ(PrintConfirmed, 0);
  // The sheet flags are stored even on "Annuler", while format and page size stay as they were.
  // The 72 below comes from opening the dialog.
  EXPECT_EQ(PrintPageSelected[3], 0);
  EXPECT_EQ(PrintFormatCode, 2);
  EXPECT_EQ(PrintDpi, 72);
  EXPECT_EQ(PageWidth, 1654);
}

TEST_F(PrintFormatDialogTest, TheCloseBoxRunsNothing) {
  PrintPageSelected[2] = 0;
  open();
  box(2)->setChecked(true);
  dialog_->show();
  dialog_->close();
  EXPECT_EQ(PrintConfirmed, 0);
  // Unlike "Annuler", closing the window does not even store the sheet flags: box 2 was checked,
  // but its flag keeps the 0.
  EXPECT_EQ(PrintPageSelected[2], 0);
}

// Enter in a list or box of the window presses none of its buttons: it
// neither prints, nor opens the calibration, nor checks the sheets, nor
// changes the stored choices.
TEST_F(PrintFormatDialogTest, EnterPressesNoButton) {
  // One sheet starts unchecked, so a press of "All" would show in the box.
  PrintPageSelected[2] = 0;
  open();
  dialog_->show();
  plat::ScriptedMessageService script;
  // Read after open(), which changes the resolution itself.
  const int dpi = PrintDpi;
  for (QWidget* w : dialog_->findChildren<QWidget*>()) {
    // Buttons are left out because only the other focusable widgets are under test;
    // QAbstractButton also covers the check boxes and radio buttons.
    if (!w->isEnabled() || w->focusPolicy() == Qt::NoFocus || qobject_cast<QAbstractButton*>(w)) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      // A key event that the widget ignores travels up to its parents, and QDialog answers Enter
      // there by pressing a default button. Sending it to the widget therefore tests that whole
      // path.
      QApplication::sendEvent(w, &press);
    }
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_FALSE(child<QWidget>("sPanel1")->isVisibleTo(dialog_.get()));
    EXPECT_EQ(PrintConfirmed, 0);
    EXPECT_EQ(PrintPageSelected[2], 0);
    EXPECT_EQ(PrintDpi, dpi);
    EXPECT_FALSE(box(2)->isChecked());
    EXPECT_TRUE(script.modalsRun().empty());
  }
}

TEST_F(PrintFormatDialogTest, AreaLabelsFollowTheUnits) {
  open();
  choose("sComboBox2", 0);
  // Pixels are cm / 2.54 * dpi without the fraction: 84 cm at 72 dpi is 2381.1, shown as 2381. At
  // 300 dpi it is 9921.3, shown as 9921, and 120 cm gives 14173.
  EXPECT_EQ(text("sLabel4"), "2381");
  EXPECT_EQ(text("sLabel3"), "120");
  choose("sComboBox1", 0);
  EXPECT_EQ(text("sLabel3"), "3401");
  child<QRadioButton>("sRadioButton5")->setChecked(true);  // by code, as the design allows
  EXPECT_EQ(text("sLabel4"), "9921");
  EXPECT_EQ(text("sLabel3"), "14173");
  choose("sComboBox2", 1);
  // The area in cm does not depend on the resolution, so 84 returns although 300 dpi is still
  // chosen.
  EXPECT_EQ(text("sLabel4"), "84");
}

TEST_F(PrintFormatDialogTest, CorrectionsAreFractionsOfTheTestSize) {
  struct Case {
    int format, xItem, yItem, dx, dy;
  };
  // The fraction is taken from the 72 dpi test size of the chosen format. In A4 item 0 gives 565 /
  // 20 and 812 / 20, so -28 and -40; in A3 it gives 800 / 20 and 1100 / 20, so -40 and -55.
  const Case cases[] = {{0, 0, 0, -28, -40}, {0, 22, 22, 56, 81}, {1, 0, 0, -40, -55}, {0, 11, 11, 0, 0}};
  for (const Case& c : cases) {
    open();
    choose("sComboBox3", c.format);
    click("sSpeedButton1");
    EXPECT_FALSE(child<QFrame>("sPanel1")->isHidden());
    EXPECT_EQ(PrintDpi, 72);
    // Opening the panel already stores the format; the list counts from 0 and the codes from 1.
    EXPECT_EQ(PrintFormatCode, c.format + 1);
    choose("sComboBox4", c.xItem);
    choose("sComboBox5", c.yItem);
    EXPECT_EQ(PrintDeltaX, c.dx) << c.format << " " << c.xItem;
    EXPECT_EQ(PrintDeltaY, c.dy) << c.format << " " << c.yItem;
  }
}

TEST_F(PrintFormatDialogTest, TheCalibrationPanelShowsTheTestPageLines) {
  open();
  click("sSpeedButton1");
  auto* picture = child<plat::ImageView>("sImage2");
  ASSERT_EQ(picture->size(), QSize(289, 281));
  // The grab is what the widget really paints, so comparing it with the canvas shows that the
  // lines reach the screen unscaled. The mask drops the alpha byte.
  const QImage shown = picture->grab().toImage();
  int ink = 0;
  for (int y = 0; y < 281; ++y)
    for (int x = 0; x < 289; ++x) {
      ink += picture->canvas().pixel(x, y) != plat::clWhite;
      EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, plat::toQColor(picture->canvas().pixel(x, y)).rgb() & 0xFFFFFFu);
      // Stops at the first wrong pixel, since 81,209 of them could otherwise each report a
      // failure.
      if (HasFailure()) return;
    }
  EXPECT_GT(ink, 100);
}

TEST_F(PrintFormatDialogTest, PanelAnnulerKeepsTheDeltaAndOnlyValiderStoresTheItems) {
  open();
  click("sSpeedButton1");
  choose("sComboBox4", 0);
  click("sSpeedButton8");  // the panel's "Annuler"
  EXPECT_TRUE(child<QFrame>("sPanel1")->isHidden());
  // Choosing an item changes the delta at once, and the panel's "Annuler" does not take it back.
  // The item itself is stored only by "Valider", so the stored choice stays at 11, which stands
  // for a delta of 0.
  EXPECT_EQ(PrintDeltaX, -28);
  EXPECT_EQ(PrintDeltaXChoice, 11);

  open();
  EXPECT_EQ(child<QComboBox>("sComboBox4")->currentIndex(), 11);
  EXPECT_EQ(PrintDeltaX, -28);  // still in force
  click("sSpeedButton1");
  choose("sComboBox4", 22);
  choose("sComboBox5", 3);
  click("sSpeedButton7");  // "Valider"
  EXPECT_EQ(PrintDeltaXChoice, 22);
  EXPECT_EQ(PrintDeltaYChoice, 3);

  open();
  EXPECT_EQ(child<QComboBox>("sComboBox4")->currentIndex(), 22);
  EXPECT_EQ(child<QComboBox>("sComboBox5")->currentIndex(), 3);
  EXPECT_EQ(PrintDeltaX, 56);
}

TEST_F(PrintFormatDialogTest, TextsOfTheLanguage) {
  LanguageIndex = 1;
  open();
  // The title has no English text and stays French.
  EXPECT_EQ(dialog_->windowTitle(), QString::fromUtf8("Format d'impression"));
  EXPECT_EQ(text("sLabel7"), "Number of sheets");
  EXPECT_EQ(child<QPushButton>("sSpeedButton2")->text(), "print");
  EXPECT_EQ(child<QPushButton>("sSpeedButton6")->text(), "Test on A4 sheet");
  EXPECT_EQ(text("sLabel13"), "Delta X->");
  LanguageIndex = 3;  // no texts of its own: the design stays
  open();
  EXPECT_EQ(text("sLabel7"), "Nombre de feuille : ");
  EXPECT_EQ(child<QPushButton>("sSpeedButton2")->text(), "Imprimer");
}

TEST_F(PrintFormatDialogTest, SetupOpensThePrintDialogThroughTheMessageService) {
  open();
  plat::ScriptedMessageService service;
  bool printDialog = false;
  // The handler takes the place of running the dialog, so nothing waits for a user; it notes the
  // type and answers as if it had been cancelled.
  service.setModalHandler([&printDialog](QDialog& d) {
    printDialog = qobject_cast<QPrintDialog*>(&d) != nullptr;
    return int(QDialog::Rejected);
  });
  // Disabled in the design; its handler still runs the printer set-up.
  child<QPushButton>("sSpeedButton4")->setEnabled(true);
  click("sSpeedButton4");
  ASSERT_EQ(service.modalsRun().size(), 1u);
  EXPECT_EQ(service.modalsRun()[0], "PrinterSetupDialog1");
  EXPECT_TRUE(printDialog);
}

TEST_F(PrintFormatDialogTest, TheTestPageButtonPrintsOnePageOrReportsWhyNot) {
  open();
  click("sSpeedButton1");
  {
    // With no output the job cannot begin, which must give exactly one message. This part needs no
    // PDF tools, so it runs before the skip. The braces end the scripted service before the real
    // print.
    plat::printer().setPdfOutput(QString());
    plat::ScriptedMessageService service;
    click("sSpeedButton6");
    ASSERT_EQ(service.shown().size(), 1u);
    EXPECT_EQ(PrintDpi, 72);
  }
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  QTemporaryDir dir;
  plat::printer().setPdfOutput(dir.filePath("t.pdf"), 150);
  // Both the box and the flag of sheet 1 are off, so the 1 at the end shows that the test page
  // selects that sheet itself.
  box(1)->setChecked(false);
  PrintPageSelected[1] = 0;
  click("sSpeedButton6");
  plat::printer().setPdfOutput(QString());
  EXPECT_EQ(testsupport::pdfPageCount(dir.filePath("t.pdf")), 1);
  EXPECT_EQ(PrintPageSelected[1], 1);
}

TEST_F(PrintFormatDialogTest, ThePreviewShowsTheImageToPrint) {
  plat::Canvas drawing(6616, 14028);
  drawing.brush().color = plat::clRed;
  // The whole drawing is scaled to 332 by 460, so this quarter fills the preview up to about (166,
  // 230). The point (40, 60) lies inside it and (300, 400) outside.
  drawing.fillRect(0, 0, 3308, 7014);  // the top-left quarter
  CopyImageToPrint(drawing);
  EXPECT_EQ(PrintCanvasImage.size(), QSize(332, 460)) << "only the preview's copy is kept";
  open();
  EXPECT_EQ(previewAt(40, 60), plat::clRed);
  EXPECT_EQ(previewAt(300, 400), plat::clWhite);
}

}  // namespace
}  // namespace talven

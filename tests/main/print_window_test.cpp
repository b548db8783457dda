// The print commands of the main window: the three print preparations
// around the print-format dialog and the print runs they start, printed to a
// PDF file through the printer of the process. Real window, offscreen.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

#include "bust/bust_creation_panel.h"
#include "plans/cutting_plan_panel.h"
#include "lifecycle_fixture.h"
#include "platform/printer.h"
#include "platform/widgets.h"
#include "printing/print_bar_panel.h"
#include "printing/print_format_dialog.h"
#include "printing/printing_state.h"
#include "program/state_reset.h"
#include "testsupport/pdf_reader.h"

using namespace lifecycle;

namespace {

// Runs each print command on a real window and reads the outcome from the PDF file, the global
// print state and the window's controls. SetUp sends the process-wide printer to a file in the
// test's own temporary folder. TearDown withdraws that output and resets the global state, since
// both outlive the window. Tests that expect the print-format dialog call answerDialog before
// pressing the command, because the handler must be in place when the dialog opens. The last test
// writes the sheet choice straight into PrintPageSelected instead.
class PrintWindowTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    pdf_ = dir_.filePath(QStringLiteral("print.pdf"));
    plat::printer().setPdfOutput(pdf_, 50);
  }
  void TearDown() override {
    plat::printer().setPdfOutput(QString());
    LifecycleTest::TearDown();
    ResetAllState(StateReset::Start);
  }
  // The dialog is answered with these sheets checked, then "Imprimer" (or
  // "Annuler" when `confirm` is false). Returns how often it was shown.
  void answerDialog(std::vector<int> sheets, bool confirm, bool a3 = false) {
    // The captures are copies because the handler runs later, when a command opens the dialog and
    // this function has returned. Any other dialog is rejected without being counted in dialogs_.
    script().setModalHandler([sheets, confirm, a3, this](QDialog& d) {
      auto* dialog = qobject_cast<printing::TForm4*>(&d);
      if (!dialog) return int(QDialog::Rejected);
      ++dialogs_;
      if (a3) {
        dialog->sComboBox3->setCurrentIndex(1);
        dialog->sComboBox3Change();
      }
      // PrintSheetCount is read after the format change above, so the loop covers the count in
      // force by then. Each box is set either way, which clears earlier choices; a number in
      // `sheets` above that count has no effect.
      for (int n = 1; n <= PrintSheetCount; ++n)
        dialog->sCheckBox[std::size_t(n)]->setChecked(std::count(sheets.begin(), sheets.end(), n) > 0);
      (confirm ? dialog->sSpeedButton2 : dialog->sSpeedButton3)->click();
      // The result is whatever the clicked button left in the dialog, so the dialog's own handling
      // of the two buttons is exercised too.
      return d.result();
    });
  }
  // A missing file counts as 0 pages. The tests that call this skip first when the PDF tools are
  // absent.
  int pages() const { return QFile::exists(pdf_) ? testsupport::pdfPageCount(pdf_) : 0; }
  // Black writing inside the white box of the label at the sheet's centre.
  static bool labelAtCentre(const QImage& sheet) {
    // The centre pixel must be pure white, then more than 20 of the 1,200 pixels in the 40 x 30
    // area right of and below it must be pure black. Grey edge pixels of the writing do not count.
    const QPoint at(sheet.width() / 2, sheet.height() / 2);
    if (sheet.pixel(at) != qRgb(255, 255, 255)) return false;
    int black = 0;
    for (int y = at.y(); y < at.y() + 30; ++y)
      for (int x = at.x(); x < at.x() + 40; ++x) black += sheet.pixel(x, y) == qRgb(0, 0, 0);
    return black > 20;
  }
  QTemporaryDir dir_;
  QString pdf_;
  int dialogs_ = 0;
};

TEST_F(PrintWindowTest, TheCommandsAreOnTheirPagesWithTheirTexts) {
  start();
  PlanPrintBar& bar = form->printBar();
  EXPECT_EQ(bar.objectName(), "sPanel15");
  EXPECT_FALSE(bar.sSpeedButton20->isEnabled()) << "enabled when the plan page is prepared";
  EXPECT_EQ(bar.sSpeedButton60->toolTip(), "Format d'impression");
  // Both names point to the same label, so the later tests can read the sheet count through the
  // form.
  EXPECT_EQ(form->sLabel20, bar.sLabel20);
  EXPECT_EQ(form->sLabel20->text(), "16");
  EXPECT_EQ(form->sSpeedButton82->toolTip(), "imprimer le tracé au format miniature ");
  EXPECT_EQ(form->bustMeasures().sSpeedButton31_imprimer->toolTip(), "imprimer le tracé au format miniature ");
  EXPECT_TRUE(form->cuttingPlan().isAncestorOf(&bar));
}

TEST_F(PrintWindowTest, CuttingPlanSettingsLeftWithAnnulerPrintNothingButSetThePageAndStatus) {
  start();
  // Starting from 3 makes the width of 2 expected below proof that the command changed it.
  form->Image1->canvas().pen().width = 3;
  PenWidth = 3;
  answerDialog({1, 2, 3, 9}, false);
  trigger("Parametre_imp");
  EXPECT_EQ(dialogs_, 1);
  EXPECT_FALSE(QFile::exists(pdf_)) << "no job";
  EXPECT_EQ(PrintConfirmed, 0);
  EXPECT_EQ(PrintDpi, 120);
  EXPECT_EQ(PageWidth, 1584);
  EXPECT_EQ(PageHeight, 2268);
  EXPECT_EQ(form->sStatusBar1->panelText(4),
            "Format impression : 120 DPI  |  X: 6616 p  /  Y: 14028 p  |  (L=84cm / H=120cm)");
  // Four sheets were checked, and the dialog keeps that choice even when it is cancelled: sheet 9
  // stays selected and sheet 4 does not.
  EXPECT_EQ(form->sLabel20->text(), "4");
  EXPECT_EQ(PrintPageSelected[9], 1);
  EXPECT_EQ(PrintPageSelected[4], 0);
  EXPECT_EQ(PenWidth, 2);
  EXPECT_EQ(form->Image1->canvas().pen().width, 2);
  EXPECT_EQ(form->Image3->canvas().pen().width, 1);
  EXPECT_EQ(form->sTrackBar2->value(), 1);
  EXPECT_EQ(PrintCanvasImage.size(), QSize(332, 460));
  EXPECT_EQ(form->PrintImage.width(), CanvasWidth);
  EXPECT_EQ(form->PrintImage.allocatedTiles(), 0) << "the print picture holds no pixels";
}

TEST_F(PrintWindowTest, CuttingPlanSettingsConfirmedPrintTheChosenSheet) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  start();
  answerDialog({2}, true);
  // Qt ignores click() on a disabled button, and this one is disabled at start.
  form->printBar().sSpeedButton20->setEnabled(true);
  form->printBar().sSpeedButton20->click();
  EXPECT_EQ(pages(), 1);
  const QSizeF a4 = testsupport::pdfPageSize(pdf_);
  // A4 is 210 x 297 mm, about 595 x 842 points at 72 points to the inch.
  EXPECT_NEAR(a4.width(), 595, 1);
  EXPECT_NEAR(a4.height(), 842, 1);
  ASSERT_EQ(PrintPageImage.size(), QSize(1654, 2339));
  EXPECT_TRUE(labelAtCentre(PrintPageImage));
  EXPECT_EQ(PageWidth, 1654);
  EXPECT_EQ(PageHeight, 2339);
  EXPECT_EQ(GetTextAttributes().pointSize(), 20);
  EXPECT_EQ(form->sTrackBar2->value(), 1) << "the plan zoom ends at 1";
  EXPECT_EQ(form->sLabel20->text(), "1");

  // "Impression" prints again at once with the same choice.
  QFile::remove(pdf_);
  // The first file is gone, so the page counted below comes from this run; dialogs_ staying at 1
  // shows that no dialog was opened.
  trigger("Impression1");
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(pages(), 1);
}

TEST_F(PrintWindowTest, NoSheetChosenWritesNoFileAndTheStepsAfterStillRun) {
  start();
  answerDialog({}, true);
  trigger("Parametre_imp");
  EXPECT_EQ(PrintConfirmed, 1);
  EXPECT_FALSE(QFile::exists(pdf_));
  EXPECT_EQ(form->sTrackBar2->value(), 1);
  EXPECT_EQ(form->sLabel20->text(), "0");
  EXPECT_TRUE(script().shown().empty());
}

TEST_F(PrintWindowTest, AFailedJobIsReportedAndTheDrawingStandsWhereItWas) {
  start();
  AppendFigureLine(1700, 650, 3000, 650);
  AppendFigureLine(3000, 650, 3000, 9000);  // below 110 cm
  // Withdraws the output given in SetUp, which makes the job fail.
  plat::printer().setPdfOutput(QString());
  form->sPageControl2->setCurrentWidget(form->sTabSheet4);
  answerDialog({2}, true);
  form->sSpeedButton83_imprimer->click();
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_TRUE(script().shown()[0].text.startsWith("Impression impossible"));
  // Each line adds two points, so index 3 is the lower end of the second line. A failed run must
  // also undo the upward shift made for printing.
  EXPECT_FLOAT_EQ(FigureY[0], 650.0f);
  EXPECT_FLOAT_EQ(FigureY[3], 9000.0f);
  EXPECT_EQ(form->zoom(), 1);
  EXPECT_EQ(PenWidth, 2);
}

TEST_F(PrintWindowTest, TheDrawingPrintsATallFigureMovedUpAndPutsItBack) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  start();
  AppendFigureLine(1700, 650, 3000, 650);
  AppendFigureLine(3000, 650, 3000, 9000);  // below 110 cm: moved up by 250
  form->sPageControl2->setCurrentWidget(form->sTabSheet4);
  answerDialog({2}, true);
  form->sSpeedButton83_imprimer->click();
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(pages(), 1);
  ASSERT_EQ(PrintPageImage.size(), QSize(1652, 2316));
  // Sheet P2 starts at x 1,652: the horizontal line stands on row 400.
  EXPECT_NE(PrintPageImage.pixel(2400 - 1652, 400), qRgb(255, 255, 255));
  // Column 748 is x 2400 of the drawing, between the line's ends at 1700 and 3000. Its original
  // row 650 must be blank because 650 - 250 = 400.
  EXPECT_EQ(PrintPageImage.pixel(2400 - 1652, 650), qRgb(255, 255, 255));
  EXPECT_TRUE(labelAtCentre(PrintPageImage));
  EXPECT_FLOAT_EQ(FigureY[0], 650.0f) << "the figure stands where it was";
  EXPECT_FLOAT_EQ(FigureY[3], 9000.0f);
  EXPECT_EQ(PageWidth, 1652);
  EXPECT_EQ(PageHeight, 2316);
  EXPECT_EQ(form->zoom(), 1);
  // The bust is covered and the button offers to show it.
  EXPECT_FALSE(form->Image1->transparent());
  auto* bust = form->controls().get<QToolButton>("sSpeedButtonefface_buste");
  ASSERT_NE(bust, nullptr);
  EXPECT_EQ(bust->toolTip(), "Afficher le buste en cours");
  EXPECT_EQ(PenWidth, 2);
  EXPECT_EQ(form->Image1->canvas().pen().width, 2);
}

TEST_F(PrintWindowTest, TheDrawingPrintsOnlyFromTheDrawingTab) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  start();
  AppendFigureLine(100, 200, 900, 200);
  answerDialog({1, 2}, true);
  form->sPageControl2->setCurrentWidget(&form->cuttingPlan());
  form->sSpeedButton83_imprimer->click();
  // From another tab the dialog still opens and the resolution is set, but no job follows.
  EXPECT_EQ(dialogs_, 1);
  EXPECT_FALSE(QFile::exists(pdf_));
  EXPECT_EQ(PrintDpi, 120);
  form->sPageControl2->setCurrentWidget(form->sTabSheet4);
  form->sSpeedButton83_imprimer->click();
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(form->sLabel20->text(), "2");
}

TEST_F(PrintWindowTest, TheBustImagePrintsAtFullZoom) {
  if (!testsupport::havePdfTools()) GTEST_SKIP() << "poppler-utils missing";
  start();
  answerDialog({1, 5}, true, true);
  form->bustMeasures().sSpeedButton43_grille_impression->setEnabled(true);
  form->bustMeasures().sSpeedButton43_grille_impression->click();
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(PrintFormatCode, 2);
  EXPECT_EQ(pages(), 2);
  // An A3 sheet is as wide as A4 is high, hence 2339 across, while PageWidth and PageHeight keep
  // the A4 figures.
  EXPECT_EQ(PrintPageImage.size(), QSize(2339, 3307));
  EXPECT_EQ(PageWidth, 1654);
  EXPECT_EQ(PageHeight, 2339);
  EXPECT_EQ(form->zoom(), 10) << "the bust run leaves the drawing at full scale";
  EXPECT_EQ(form->sLabel20->text(), "2");
}

TEST_F(PrintWindowTest, TheBustRunPrintsTheProfileBustOfTheVisibleMeasuresPanel) {
  start();
  // Clears the whole selection so that sheet 2 is the only one printed.
  std::fill(std::begin(PrintPageSelected), std::end(PrintPageSelected), 0);
  PrintPageSelected[2] = 1;  // x 1,654 to 3,308: the middle of the bust image
  BustCreationPanel& panel = form->bustMeasures();
  panel.sRadioButton28->setChecked(true);
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    panel.setVisible(shown);
    form->sSpeedButton31_imprimerClick();
    ASSERT_EQ(PrintPageImage.size(), QSize(1654, 2339));
    // Samples every fourth pixel both ways and counts those neither white nor black, so the
    // label's black writing is not taken for the bust. With the panel hidden the count must be
    // exactly 0.
    int drawn = 0;
    for (int y = 0; y < PrintPageImage.height(); y += 4)
      for (int x = 0; x < PrintPageImage.width(); x += 4)
        drawn += PrintPageImage.pixel(x, y) != qRgb(255, 255, 255) && PrintPageImage.pixel(x, y) != qRgb(0, 0, 0);
    if (shown)
      EXPECT_GT(drawn, 50) << "the profile bust is on the sheet";
    else
      EXPECT_EQ(drawn, 0);
    EXPECT_EQ(form->zoom(), 10);
  }
}

}  // namespace

// Print set-up from the main window: the resolution list of the new-project
// tab, the printer choice of the print menu, and the calibration choices the
// window keeps at exit. Real window, offscreen.
#include <QComboBox>
#include <QPrintDialog>
#include <QPushButton>
#include <cstring>

#include "lifecycle_fixture.h"
#include "platform/colors.h"
#include "platform/widgets.h"
#include "printing/print_format_dialog.h"
#include "printing/printing_state.h"
#include "program/preference_records.h"
#include "program/state_reset.h"

using namespace lifecycle;

namespace {

class PrintSetupWindowTest : public LifecycleTest {
 protected:
  // The resolution, page and print choices these tests change stay with them.
  void TearDown() override {
    LifecycleTest::TearDown();
    ResetAllState(StateReset::Start);
  }
};

TEST_F(PrintSetupWindowTest, TheResolutionListSizesEveryDrawingImageAtFullZoom) {
  start();
  auto* dpi = child<QComboBox>("ComboBox8");
  form->sTrackBar1->setValue(3);
  form->PrintImage.brush().color = plat::clWhite;
  dpi->setCurrentIndex(1);
  form->ComboBox8Change();
  EXPECT_EQ(PrintDpi, 120);
  EXPECT_EQ(PixelsPerCm, 38);
  EXPECT_EQ(child<QLabel>("sLabel40")->text(), "3308");
  EXPECT_EQ(child<QLabel>("sLabel41")->text(), "4676");
  for (plat::ImageView* image : {form->Image1, form->Image2, form->Image3}) {
    SCOPED_TRACE(image->objectName().toStdString());
    EXPECT_EQ(image->canvas().width(), 3308);
    EXPECT_EQ(image->canvas().height(), 4676);
  }
  EXPECT_EQ(form->Image1->size(), QSize(3308, 4676));
  EXPECT_EQ(form->sTrackBar1->value(), 10);
  // The print picture has the canvas size and holds no pixels.
  EXPECT_EQ(form->PrintImage.width(), 3308);
  EXPECT_EQ(form->PrintImage.height(), 4676);
  EXPECT_EQ(form->PrintImage.allocatedTiles(), 0);
  // Its canvas brush is black again.
  EXPECT_EQ(form->PrintImage.brush().color, plat::clBlack);

  dpi->setCurrentIndex(2);
  form->ComboBox8Change();
  EXPECT_EQ(PageWidth, 1654);
  EXPECT_EQ(PageHeight, 2338);
  EXPECT_EQ(PixelsPerCm, 78);
  EXPECT_EQ(child<QLabel>("sLabel40")->text(), "6616");
  EXPECT_EQ(child<QLabel>("sLabel41")->text(), "9352");
  EXPECT_EQ(form->Image1->canvas().width(), 6616);
}

TEST_F(PrintSetupWindowTest, ThePrinterMenuItemOpensThePrintDialogThroughTheMessageService) {
  start();
  auto& messages = script();
  bool printDialog = false;
  messages.setModalHandler([&printDialog](QDialog& d) {
    printDialog = qobject_cast<QPrintDialog*>(&d) != nullptr;
    return int(QDialog::Rejected);
  });
  trigger("Slectionduneimprimante1");
  ASSERT_EQ(messages.modalsRun().size(), 1u);
  EXPECT_EQ(messages.modalsRun()[0], "PrinterSetupDialog1");
  EXPECT_TRUE(printDialog);
}

TEST_F(PrintSetupWindowTest, TheCalibrationItemsConfirmedInTheDialogAreWrittenAtExit) {
  start();
  {
    printing::TForm4 dialog(form.get());
    dialog.show();
    dialog.sSpeedButton1->click();
    dialog.sComboBox4->setCurrentIndex(22);
    emit dialog.sComboBox4->activated(22);
    dialog.sComboBox5->setCurrentIndex(3);
    emit dialog.sComboBox5->activated(3);
    dialog.sSpeedButton7->click();  // "Valider"
    dialog.hide();
  }
  ASSERT_EQ(PrintDeltaXChoice, 22);
  script();
  ASSERT_TRUE(form->close());
  TPreferences out{};
  const QByteArray bytes = testsupport::readAll(home.file("Documents/para_windows_1.bin"));
  ASSERT_EQ(bytes.size(), int(sizeof out));
  std::memcpy(&out, bytes.constData(), sizeof out);
  EXPECT_EQ(out.PrintDeltaXChoice, 22);
  EXPECT_EQ(out.PrintDeltaYChoice, 3);
}

}  // namespace

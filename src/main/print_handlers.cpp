// The main window's part of printing: the three print preparations (the
// drawing's "Impression", the cutting plan's "Paramètre" and its menu item,
// the bust panel's grid print), each around the print-format dialog, and
// the three print runs that cut their image into sheets at full scale. The
// sheets and the job are src/printing's; these handlers set the zoom, the
// pens and the preparations of the drawing around them.
#include <QAction>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "bust/bust_creation_panel.h"
#include "canvas/figure_model.h"
#include "editing/editing_service.h"
#include "main/form1.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "printing/print_bar_panel.h"
#include "printing/print_format_dialog.h"
#include "printing/printing_state.h"
#include "printing/tiled_print.h"
#include "projects/project_save.h"

namespace talven {

void TForm1::bindPrinting() {
  plat::onClick(printBar_->sSpeedButton20, [this] { sSpeedButton20Click(); });
  plat::onClick(printBar_->sSpeedButton60, [this] { sSpeedButton60Click(); });
  plat::onClick(sSpeedButton83_imprimer, [this] { sSpeedButton83_imprimerClick(); });
  plat::onClick(sSpeedButton82, [this] { sSpeedButton82Click(); });
  plat::onClick(bustMeasures_->sSpeedButton43_grille_impression, [this] { sSpeedButton43_grille_impressionClick(); });
  plat::onClick(bustMeasures_->sSpeedButton31_imprimer, [this] { sSpeedButton31_imprimerClick(); });
  if (QAction* settings = controls().get<QAction>("Parametre_imp"))
    plat::onTriggered(settings, [this] { sSpeedButton20Click(); });
  if (QAction* print = controls().get<QAction>("Impression1")) plat::onTriggered(print, [this] { sSpeedButton60Click(); });
  // The full save of the trace that the tall figure's print preparation takes.
  setFullTraceSnapshotCommand([this] { sSpeedButton32Click(); });
}

// ---- Steps shared by the print preparations ------------------------------------

void TForm1::setPrintPens() {
  Image3->canvas().pen().width = 2;
  Image1->canvas().pen().width = 2;
  PenWidth = 2;
}

void TForm1::endPrintPens() {
  Image3->canvas().pen().width = 1;
  Image1->canvas().pen().width = PenWidth;
}

void TForm1::runPrintFormatDialog() {
  printing::TForm4 dialog(this);
  plat::messages().runModal(dialog);
}

void TForm1::planZoomToFullScale() {
  sTrackBar2->setValue(10);
  sTrackBar2Change();
}

namespace {

// A track bar set from code: its change handler runs when the position
// changes, as a user's move would run it.
void SetPosition(QSlider* bar, int position) {
  bar->setValue(position);
  bar->repaint();
}

}  // namespace

// ---- Print preparations -----------------------------------------------------------

// "Impression" of the drawing: the bust hidden, the tall figure moved up for
// the preview and back, the print run while the drawing tab is active.
void TForm1::sSpeedButton83_imprimerClick() {
  Image1->setTransparent(true);
  sSpeedButtonefface_busteClick();  // with Image1 transparent: the bust is covered
  setPrintPens();
  SetPosition(sTrackBar2, 1);
  SetPosition(sTrackBar1, 1);
  PrintConfirmed = 0;
  PrintCanvasImage = QImage();
  ShiftTallFigureForPrint();
  CopyImageToPrint(Image1->canvas());
  runPrintFormatDialog();
  if (auto* recall = controls().get<QToolButton>("sSpeedButton33"); recall && recall->isEnabled())
    sSpeedButton33Click();
  ApplyPrintResolution();
  planZoomToFullScale();
  sStatusBar1->setPanelText(4, PrintFormatStatusText());
  sSpeedButton49Click();
  if (PrintConfirmed == 1 && sPageControl2->currentWidget() == sTabSheet4) sSpeedButton82Click();
  sLabel20->setText(QString::number(PrintPageCount));
  endPrintPens();
}

// "Paramètre" of the cutting-plan page and "Paramètre d'impression".
void TForm1::sSpeedButton20Click() {
  setPrintPens();
  SetPosition(sTrackBar2, 1);
  PrintConfirmed = 0;
  PrintCanvasImage = QImage();
  PrintImage.release();
  PrintImage.setSize(CanvasWidth, CanvasHeight);
  PrintImage.brush().color = plat::clBlack;
  if (CropCuttingPlanImageForPrint(Image3->canvas())) Image3->setImageSize(Image3->canvas().width(), Image3->canvas().height());
  CopyImageToPrint(Image3->canvas());
  runPrintFormatDialog();
  ApplyPrintResolution();
  sStatusBar1->setPanelText(4, PrintFormatStatusText());
  if (PrintConfirmed == 1) sSpeedButton60Click();
  sLabel20->setText(QString::number(PrintPageCount));
  endPrintPens();
  planZoomToFullScale();
  sSpeedButton49Click();
}

// The grid print of the bust panel: the bust image.
void TForm1::sSpeedButton43_grille_impressionClick() {
  SetPosition(sTrackBar1, 1);
  PrintConfirmed = 0;
  PrintCanvasImage = QImage();
  CopyImageToPrint(Image2->canvas());
  runPrintFormatDialog();
  ApplyPrintResolution();
  planZoomToFullScale();
  sStatusBar1->setPanelText(4, PrintFormatStatusText());
  sSpeedButton49Click();
  if (PrintConfirmed == 1) sSpeedButton31_imprimerClick();
  sLabel20->setText(QString::number(PrintPageCount));
}

// ---- Print runs -------------------------------------------------------------------

namespace {

// The drawing at full scale: the zoom handler repaints the drawing and the
// bust image once.
void DrawingAtFullScale(TForm1& f) {
  if (f.sTrackBar1->value() != 10)
    f.sTrackBar1->setValue(10);
  else
    f.sTrackBar1Change();
}

}  // namespace

// The cutting-plan view, at once with the last settings ("Impression").
void TForm1::sSpeedButton60Click() {
  setPrintPens();
  planZoomToFullScale();
  CropFigureImageForPrint(Image3->canvas());
  PrintSheets(Image3->canvas(), PlanSheetSize);
  endPrintPens();
  planZoomToFullScale();
  sSpeedButton49Click();
  sSpeedButton49Click();
}

// The drawing: a tall figure is moved up for the print and recalled after.
void TForm1::sSpeedButton82Click() {
  setPrintPens();
  DrawingAtFullScale(*this);
  ShiftTallFigureForPrint();
  PrintSheets(Image1->canvas(), DrawingSheetSize);
  if (auto* recall = controls().get<QToolButton>("sSpeedButton33"); recall && recall->isEnabled())
    sSpeedButton33Click();
  endPrintPens();
  sSpeedButton44Click();
}

// The bust image; the profile bust of the visible measures panel is drawn
// afresh on a white image first.
void TForm1::sSpeedButton31_imprimerClick() {
  DrawingAtFullScale(*this);
  if (bustMeasures().profileChecked() && controls().isShown("sPanel39")) {
    plat::Canvas& bust = Image2->canvas();
    const plat::Brush brush = bust.brush();
    bust.brush() = plat::Brush{plat::clWhite, plat::BrushStyle::Solid};
    bust.fillRect(0, 0, CanvasWidth, CanvasHeight);
    bust.brush() = brush;
    DrawBustProfileView();
  }
  PrintSheets(Image2->canvas(), PlanSheetSize);
}

}  // namespace talven

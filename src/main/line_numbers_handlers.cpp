// Lines by numbers in the main window: one line back and forward, the axis
// snap, the retouch panel sPanel58 with its line browser, and the garment
// picker of the base-pattern page.
#include <QLabel>
#include <QWidget>

#include "blocks/blocks_panel.h"
#include "blocks/garment_picker_panel.h"
#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/line_stepping.h"
#include "canvas/tool_enabling.h"
#include "canvas/mouse_move.h"
#include "canvas/trace_state.h"
#include "canvas/undo_redo.h"
#include "editing/line_panel.h"
#include "editing/line_retouch.h"
#include "editing/retouch_panel.h"
#include "main/form1.h"
#include "platform/colors.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

void TForm1::buildLineNumbers() {
  QWidget* drawing = controls().get<QWidget>("sPanel1");
  RetouchPanel::Frame frame;
  frame.image1 = [this]() -> plat::Canvas& { return Image1->canvas(); };
  frame.zoom = [this] { return zoom(); };
  frame.pageCentre = [this] { return Image2->canvas().width() / 2 * 10 / std::max(1, zoom()); };
  frame.redrawPointsAndCurves = [this] { RedrawPointsAndCurves(canvasHost(), MouseX, MouseY); };
  frame.zoomChange = [this] { sTrackBar1Change(); };
  frame.setInfo = [this](const QString& text, plat::TColor colour) { setInfo(text, colour); };
  frame.setReadout = [this](const QString& text) { controls().setCaption("sLabel16", text); };
  frame.setLengthNumber = [this](const QString& text) { controls().setCaption("Label179", text); };
  frame.setEnabled = [this](const char* name, bool on) { controls().setEnabled(name, on); };
  frame.restoreFullSave = [this] { sSpeedButton33Click(); };
  frame.rebuildMoulding = [this] { SpeedButton27_reconstruitClick(); };
  QWidget* host = drawing ? drawing : this;
  retouch_.setMaker(parts_, QStringLiteral("sPanel58"), [this, host, frame = std::move(frame)] {
    auto* panel = new RetouchPanel(host, frame);
    // Typing a length anywhere a line is measured arms "Appliquer" and
    // disarms "Restaurer".
    plat::onEditChange(panel->sEdit9, [this] { linePanel_->sEdit3Change(); });
    return panel;
  });

  GarmentPickerPanel::Frame picker;
  picker.applyType = [this] { sComboBox13_selection_typeChange(); };
  picker.refreshCanvas = [this] { Image1MouseMove(MouseX, MouseY); };
  // The picker lives on the base-pattern page.
  garmentPicker_ = new GarmentPickerPanel(basePatterns_, std::move(picker));
  basePatterns_->placeGarmentPicker(garmentPicker_);
  connectGarmentCatalogue();
}

void TForm1::sSpeedButton24Click() {
  StepBackOneLine();
  RedrawFigure(canvasHost());
  // The step-forward button at once as the tool-enabling timer sets it.
  controls().setEnabled("sSpeedButton25", StepForwardEnabled(ToolEnablingInputsFromState()));
  Image1->update();
}

void TForm1::sSpeedButton25Click() {
  if (!StepForwardOneLine()) {
    controls().setEnabled("sSpeedButton25", false);
    return;
  }
  RedrawFigure(canvasHost());
  Image1->update();
}

void TForm1::sSpeedButton56_axeClick() {
  setInfo(message_info->text(), plat::clMaroon);
  TakeUndoCopy();
  UndoTop = FigureTop;
  PointHit = 0;
  TraceStateReserved = 0;
  LineHitFlag = 0.0f;
  StrokeStarted = 0;
  ToolStartedFlag = 1;
  controls().setEnabled("sSpeedButton26", true);
  sSpeedButton32Click();
  SnapNearVerticalLines();
  RedrawFigure(canvasHost());
  Image1->update();
}

void TForm1::sUpDown8Click() {
  retouch_->sUpDown8Click();
  Image1->update();
}

RetouchPanel& TForm1::retouch() const { return *retouch_; }

void TForm1::sUpDown4Click() { garmentPicker().sUpDown4Click(); }

}  // namespace talven

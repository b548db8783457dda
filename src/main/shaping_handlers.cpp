// Shaping the drawing in the main window: the side panel "Mise en forme"
// (sPanel32) with the straight-line mode and the enlargement, the line panel
// (sPanel33) that names lines and gives them new lengths, and the entry into
// the global proportional change.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "blocks/proportional_snapshot.h"
#include "bust/bust_panel.h"
#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_move.h"
#include "canvas/undo_redo.h"
#include "canvas/trace_state.h"
#include "editing/editing_state.h"
#include "editing/height_width_panel.h"
#include "editing/line_panel.h"
#include "editing/retouch_panel.h"
#include "editing/shaping.h"
#include "editing/shaping_panel.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "canvas/tool_starters.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "plans/plan_lines_panel.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {

void TForm1::buildShaping() {
  LinePanel::Frame frame;
  frame.image1 = [this]() -> plat::Canvas& { return Image1->canvas(); };
  frame.zoom = [this] { return zoom(); };
  frame.selectedPlan = [this] { return selectedPlan(); };
  frame.lineNamesPlan = [this] { return lineNamesPlan(); };
  frame.redrawPointsAndCurves = [this] {
    RedrawPointsAndCurves(canvasHost(), MouseX, MouseY);
    Image1->update();
  };
  frame.redrawAll = [this] {
    RedrawFigure(canvasHost());
    Image1->update();
  };
  frame.showAllLengths = [this] {
    AllLengthsShown = 0;
    sSpeedButton4601Click();
  };
  frame.refreshLineMask = [this] {
    if (LineMaskShown != 1) return;
    const LineLengthsResult r = ComputeFigureLineLengths(&Image1->canvas());
    if (r.sLabel16) controls().setCaption("sLabel16", *r.sLabel16);
    Image1->update();
  };
  frame.takeFullSave = [this] { sSpeedButton32Click(); };
  frame.restoreFullSave = [this] { sSpeedButton33Click(); };
  frame.storeLengthAsMeasure = [this](int line, int row) { StoreLineLengthAsMeasure(line, row); };
  frame.setInfo = [this](const QString& text, plat::TColor colour) { setInfo(text, colour); };
  frame.showMeasurementPages = [this](bool toTable) {
    if (toTable) sPageControl2->setCurrentWidget(measures_);
    measureTable().sPageControl3->setCurrentWidget(measureTable().sTabSheet7);
  };
  frame.hideRetouchPanel = [this] { controls().hide("sPanel58"); };
  frame.saveBaseMeasures = [this] { sSpeedButton81Click(); };
  frame.cutPlanLineCount = [this] { return planLines_->sComboBox1->count(); };
  QWidget* drawing = controls().get<QWidget>("sPanel1");
  QWidget* host = drawing ? drawing : this;
  linePanel_.setMaker(parts_, QStringLiteral("sPanel33"),
                      [host, frame = std::move(frame)] { return new LinePanel(host, frame); });


  HeightWidthPanel::Frame hw;
  hw.zoom = [this] { return zoom(); };
  hw.redrawAll = [this] {
    RedrawFigure(canvasHost());
    Image1->update();
  };
  hw.refreshOverlays = [this] {
    const int all = AllLengthsShown;
    AllLengthsShown = 0;  // the height change refreshes the mask and the lengths only
    refreshLengthOverlays();
    AllLengthsShown = all;
  };
  hw.takeFullSave = [this] { sSpeedButton32Click(); };
  hw.restoreFullSave = [this] { sSpeedButton33Click(); };
  hw.startMeasuring = [this] { sSpeedButton8200Click(); };
  // The height/width panel works on the axis radios of the shaping tools.
  heightWidth_.setMaker(parts_, QStringLiteral("sPanel8"), [this, host, hw = std::move(hw)] {
    HeightWidthPanel::Frame frame = hw;
    frame.axisVertical = shaping_->sRadioButton8;
    frame.axisHorizontal = shaping_->sRadioButton9;
    auto* panel = new HeightWidthPanel(host, frame);
    plat::onClick(panel->SpeedButton21_redimentionne, [this] { SpeedButton21_redimentionneClick(); });
    // Typing a length anywhere a line is measured arms "Appliquer" and
    // disarms "Restaurer".
    plat::onEditChange(panel->sEdit5, [this] { linePanel_->sEdit3Change(); });
    return panel;
  });
  if (auto* b = controls().get<QToolButton>("sSpeedButton105")) plat::onClick(b, [this] { heightWidth_->open(); });
  plat::onClick(bust_->sSpeedButton58005, [this] { sSpeedButton58005Click(); });
  plat::onClick(measures_->sSpeedButton463, [this] { sSpeedButton463Click(); });

  for (const char* name : {"sSpeedButton103", "sSpeedButton55"})
    if (auto* b = controls().get<QToolButton>(name)) plat::onClick(b, [this] { sSpeedButton7800Click(); });
  // The drawing tools' "Mes." opens the line panel for new lengths at once,
  // as "Modification d'une ou plusieurs mesures " of the side panel does.
  if (auto* b = controls().get<QToolButton>("sSpeedButton7800")) plat::onClick(b, [this] { linePanel_->openForMeasures(); });
}

// The shaping tools, as they are made: their frame and their buttons.
void TForm1::wireShaping(ShapingPanel& panel) {
  ShapingPanel::Frame shaping;
  shaping.redrawPointsAndCurves = [this] {
    RedrawPointsAndCurves(canvasHost(), MouseX, MouseY);
    Image1->update();
  };
  shaping.refreshOverlays = [this] {
    const int lengths = LengthsShown;
    LengthsShown = 0;  // the enlargement refreshes the mask and all lengths only
    refreshLengthOverlays();
    LengthsShown = lengths;
  };
  shaping.lineButtonsAfterChange = [this] {
    linePanel_->sSpeedButton770001->setEnabled(true);
    linePanel_->sSpeedButton780001->setEnabled(false);
  };
  shaping.restoreFullSave = [this] { sSpeedButton33Click(); };
  shaping.enterGlobalChange = [this] { sSpeedButton463Click(); };
  panel.setFrame(shaping);
  plat::onClick(panel.sSpeedButton680, [this] { heightWidth_->open(); });
  plat::onClick(panel.sSpeedButton580, [this] { heightWidth_->sSpeedButton800002Click(); });
  plat::onClick(panel.sSpeedButton830001, [this] { linePanel_->openForNames(); });
  plat::onClick(panel.sSpeedButton820001, [this] { linePanel_->openForMeasures(); });
  plat::onClick(panel.sSpeedButton74, [this] { sSpeedButton74Click(); });
  plat::onClick(panel.sSpeedButton70, [this] { sSpeedButton70Click(); });
  plat::onClick(panel.sSpeedButton72, [this] { sSpeedButton72Click(); });
}

LinePanel& TForm1::linePanel() const { return *linePanel_; }
HeightWidthPanel& TForm1::heightWidth() const { return *heightWidth_; }

void TForm1::sSpeedButton7800Click() {
  setInfo(plat::localText({"Modification globale des mesures (reproportionner le tracé complet)",
                           "Global modification of the measures (resize the entire plot)"},
                          LanguageIndex),
          plat::clMaroon);
  linePanel_->showTableLabel();
  shaping_->prepareOpening();
  slideSidePanelIn(shaping_.get());
  KeepCurveFlags();
  sSpeedButton32Click();
}

void TForm1::sSpeedButton463Click() {
  if (ProportionalEditActive == 0) {
    ProportionalEditActive = 1;
    SnapshotFigureForProportionalEdit();
  }
  planLines_->openForLengths(plat::localText({"Modification globale des mesures"}, LanguageIndex));
  shaping_->sComboBox6->setEnabled(true);
  if (auto* title = controls().get<QLabel>("sLabel27")) title->move(48, title->y());
  // The name and measure panel takes the place of the margins panel.
  controls().hide("sPanel22");
}

void TForm1::sSpeedButton58005Click() {
  // Only a trace of a full model is shown opaque again; otherwise the picture
  // behind the drawing shows through.
  Image1->setTransparent(!(ModelTraceActive == 1 && Image1->transparent()));
}

void TForm1::sSpeedButton8200Click() {
  TakeUndoCopy();
  UndoTop = FigureTop;
  LineHitFlag = 0.0f;
  TraceStateReserved = 0;
  PointHit = 0;
  StrokeStarted = 0;
  ClickCount = 0;
  ToolStartedFlag = 1;
  ToolStartImage.copyFrom(Image1->canvas());
  Image1->setCursor(ImageCursor(CursorCurseur1));
  controls().setEnabled("sSpeedButton26", true);
  ToolMode = ToolMeasureLine;
}

void TForm1::sSpeedButton70Click() {
  StraightLineModeOn();
  RedrawPointsAndCurves(canvasHost(), MouseX, MouseY);
  Image1->update();
}

void TForm1::sSpeedButton72Click() {
  StraightLineModeOff();
  RedrawPointsAndCurves(canvasHost(), MouseX, MouseY);
  Image1->update();
}

}  // namespace talven

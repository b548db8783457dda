// The measuring overlays of the drawing: the heights and widths toggles, the
// "+" and "-" zoom buttons, the grid button with its step radios, the live
// length label of the point display, the highlight of a cutting-plan line
// and a line's length stored as a measure. The drawing is done by
// editing/overlays.h; the handlers read the controls and show the results.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/zoom.h"
#include "editing/editing_service.h"
#include "editing/overlays.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "main/form1_tools.h"
#include "measures/measures_panel.h"
#include "plans/plan_selection.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

namespace {

// A double click on the grid button clears the grid. Its second press is
// the double click alone: the button does not take it as a press too, so
// the release after it does not click the grid back on.
class GridButtonEvents : public QObject {
 public:
  explicit GridButtonEvents(TForm1* form) : QObject(form), f_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
    plat::guard([this] { f_->sSpeedButton4600DblClick(); });
    return true;
  }

 private:
  TForm1* f_;
};

}  // namespace

void TForm1::bindOverlayHandlers() {
  plat::onClick(sButton1, [this] { sButton1Click(); });
  plat::onClick(sButton2, [this] { sButton2Click(); });
  if (auto* grid = controls().get<QAbstractButton>("sSpeedButton4600"))
    grid->installEventFilter(new GridButtonEvents(this));
  // "1 cm" and "5 cm" share their handler; each choice shows the grid.
  for (const auto& [name, handler] : {std::pair{"sRadioButton33", &TForm1::sRadioButton4Click},
                                      std::pair{"sRadioButton4", &TForm1::sRadioButton4Click},
                                      std::pair{"sRadioButton5", &TForm1::sRadioButton5Click}})
    if (auto* radio = controls().get<QRadioButton>(name))
      plat::onRadioClick(radio, [this, h = handler] { (this->*h)(); });
  setPieceLineHighlighter([this](int line) { HighlightPieceLine(line); });
}

void TForm1::showMeasureOverlay(const AllLengthsToggleResult& r) {
  setInfo(r.info, r.infoColour);
  if (r.label179) controls().setCaption("Label179", *r.label179);
  if (r.sLabel16) controls().setCaption("sLabel16", *r.sLabel16);
  Image1->update();
  Image3->update();
}

void TForm1::sSpeedButton83_hauteurClick() {
  showMeasureOverlay(ToggleMeasureOverlay(MeasureOverlay::Heights, WindowSurfaces(*this)));
}

void TForm1::sSpeedButton74Click() {
  showMeasureOverlay(ToggleMeasureOverlay(MeasureOverlay::Widths, WindowSurfaces(*this)));
}

// "+" and "-": the track bar one step on (its range holds the zoom to 1..10),
// the zoom change once, then the grid again at the new zoom.
void TForm1::stepZoom(int delta) {
  {
    const QSignalBlocker block(sTrackBar1);
    sTrackBar1->setValue(sTrackBar1->value() + delta);
  }
  sTrackBar1Change();
  if (GridShown == 1) {
    GridShown = 0;
    sSpeedButton4600Click();
  }
}

void TForm1::sButton1Click() { stepZoom(1); }
void TForm1::sButton2Click() { stepZoom(-1); }

void TForm1::sSpeedButton4600Click() {
  const int z = zoom();
  const GridGeometry page = GridGeometryFor(1, z);
  Image2->setImageSize(page.width, page.height);
  Image2->setTransparent(false);
  // The rulers as long as the page.
  FitRulers(*this, QSize(page.width, page.height), 0);
  Image2->canvas().clear(plat::clWhite);
  if (DressingBustShown == 1) {
    if (!BustViewActive()) BustFrontView = 1;
    if (BustFrontView == 1) DrawBustFrontView();
    if (BustBackView == 1) DrawBustBackView();
    if (BustProfileView == 1) DrawBustProfileView();
  }
  Image1->setTransparent(true);
  controls().setEnabled("sSpeedButton31_aimant", true);
  ProgressBar2->setValue(0);
  ProgressBar2->show();
  if (GridShown == 1) {
    ProgressBar2->hide();
    GridShown = 0;
  } else {
    GridShown = 1;
    int step = 0;
    if (controls().isChecked("sRadioButton33")) step = 1;
    else if (controls().isChecked("sRadioButton4")) step = 5;
    else if (controls().isChecked("sRadioButton5")) step = 10;
    if (step > 0) {
      const int g = GridGeometryFor(step, z).step;
      ProgressBar2->setRange(0, g > 0 ? CanvasWidth / g : 0);
      const int done = DrawGrid(Image2->canvas(), z, step, gridColour());
      ProgressBar2->setValue(std::min(done, ProgressBar2->maximum()));
    }
    ProgressBar2->hide();
  }
  DrawRulerGraduations(&sImage10_grille_H->canvas(), &sImage10_grille_V->canvas(), z);
  Image1->update();
  Image2->update();
  sImage10_grille_H->update();
  sImage10_grille_V->update();
}

void TForm1::sSpeedButton4600DblClick() {
  Image2->setImageSize(CanvasWidth, CanvasHeight);
  Image2->setTransparent(false);
  Image2->canvas().clear(plat::clWhite);
  Image1->setTransparent(true);
  GridShown = 0;
  Image1->update();
  Image2->update();
}

void TForm1::sRadioButton4Click() {
  GridShown = 0;
  sSpeedButton4600Click();
}

void TForm1::sRadioButton5Click() {
  GridShown = 0;
  sSpeedButton4600Click();
}

void TForm1::DrawLiveLengthLabel() {
  const std::optional<LengthLabels> r = talven::DrawLiveLengthLabel(Image1->canvas(), zoom(), Image2->canvas().width());
  if (r) {
    controls().setCaption("Label179", r->label179);
    controls().setCaption("sLabel16", r->sLabel16);
  }
  Image1->update();
}

void TForm1::HighlightPieceLine(int line) {
  // With no plan selected the lists' places are held inside the tables:
  // plan 0 of the selected view, or of view 0.
  const PlanRef plan = lineNamesPlan();
  talven::HighlightPieceLine(Image3->canvas(), line, plan.view, plan.plan, sTrackBar2->value());
  Image3->update();
}

void TForm1::StoreLineLengthAsMeasure(int line, int row) {
  const StoredLineMeasure r = talven::StoreLineLengthAsMeasure(line, row);
  if (!r.stored) return;
  if (auto* edit = controls().get<QLineEdit>("sEdit3")) edit->setText(r.sEdit3);
  if (r.enableSaveButton) controls().setEnabled("sSpeedButton81", true);
}

plat::TColor TForm1::gridColour() const { return settings_->sColorBox_couleur_grille->selectedColor(); }

}  // namespace talven

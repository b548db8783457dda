// What the main window does for the panels that retouch the measures of a
// base trace: the trace-measure panel sPanel41 and the trousers window
// sPanel62 (the retouch panel sPanel58 is made with the line browser).
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "blocks/blocks_service.h"
#include "blocks/trousers_apply.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_commands.h"
#include "blocks/trousers_panel.h"
#include "canvas/canvas_host.h"
#include "canvas/mouse_move.h"
#include "canvas/figure_model.h"
#include "main/form1.h"

namespace talven {

namespace {

// The window's side of the trousers window's "Appliquer" and reset: the
// edits by their names, the buttons, the block build and the repaint with
// the red crease line.
class TrousersAdapter final : public QObject, public TrousersWindow {
 public:
  explicit TrousersAdapter(TForm1& f) : QObject(&f), f_(f) { setTrousersWindow(this); }
  ~TrousersAdapter() override { setTrousersWindow(nullptr); }
  QString text(const char* name) const override {
    const auto* e = f_.controls().get<QLineEdit>(name);
    return e ? e->text() : QString();
  }
  void setText(const char* name, const QString& text) override {
    if (auto* e = f_.controls().get<QLineEdit>(name)) e->setText(text);
  }
  void setEnabled(const char* name, bool on) override { f_.controls().setEnabled(name, on); }
  void buildBlock() override { bustProjectCommands().BuildTrousersBlock(); }
  void repaintWithCreaseLine() override { f_.trousers().repaintWithCreaseLine(); }

 private:
  TForm1& f_;
};

}  // namespace

void TForm1::connectMeasureRetouch() { new TrousersAdapter(*this); }

// The base-block measures panel, as it is made: its frame and its buttons.
void TForm1::wireBaseMeasures(BaseMeasuresPanel& panel) {
  plat::onClick(panel.sSpeedButton89, [this] { sSpeedButton89Click(); });
  plat::onClick(panel.sSpeedButton96, [this] { sSpeedButton96Click(); });
  BaseMeasuresPanel::Frame measures;
  measures.applyMeasures = [this] { sSpeedButton83_modif_face_derriereClick(); };
  measures.selectTrousersEase = [this](int index) {
    if (auto* ease = controls().get<QComboBox>(QStringLiteral("sComboBox17")))
      if (index < ease->count()) ease->setCurrentIndex(index);
  };
  measures.restoreFromBust = [this] { SpeedButton27_initialiseClick(); };
  panel.setFrame(measures);
}

// The trousers window, as it is made.
void TForm1::wireTrousers(TrousersPanel& panel) {
  TrousersPanel::Frame trousers;
  trousers.run = [this](TrousersCommand command) {
    switch (command) {
      case TrousersCommand::ResetBlock: bustProjectCommands().ResetTrousersBlock(); break;
      case TrousersCommand::Apply: blocksService().ApplyTrousersChanges(); break;
      case TrousersCommand::BuildBlock: bustProjectCommands().BuildTrousersBlock(); break;
      case TrousersCommand::RedrawPointsAndCurves: RedrawPointsAndCurves(canvasHost(), MouseX, MouseY); break;
    }
  };
  trousers.enableZoomControls = [this](bool on) {
    sTrackBar1->setEnabled(on);
    for (const char* name : {"sButton1", "sButton2"}) controls().setEnabled(name, on);
  };
  trousers.setTwin = [this](const char* name, const QString& text) {
    if (auto* twin = controls().get<QLineEdit>(QLatin1String(name))) twin->setText(text);
  };
  trousers.image1 = [this] { return &Image1->canvas(); };
  trousers.image2Width = [this] { return Image2->canvas().width(); };
  trousers.zoom = [this] { return zoom(); };
  panel.setFrame(trousers);
}

TrousersPanel& TForm1::trousers() const { return *trousers_; }

}  // namespace talven

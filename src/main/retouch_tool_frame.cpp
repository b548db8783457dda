// The retouch tool of the base trace in the main window: its three buttons
// (sSpeedButton43_retouche on the base-pattern page, sSpeedButton100 on the
// tool panel and sSpeedButton43 on the chooser sPanel59), the chooser with
// its hover hints, and "Retour tracé avant moulage".
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocks/base_builders.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/retouch_tool.h"
#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_move.h"
#include "canvas/trace_state.h"
#include "editing/line_panel.h"
#include "editing/retouch_panel.h"
#include "blocks/trousers_panel.h"
#include "main/form1.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The French half is also the tooltip given when the button is made; HoverHint replaces it by
// language at the first mouse move.
constexpr plat::LocalText kContourHint{
    "Modification des mesures Horizontalement et Verticalement (spéciale contour tracé)",
    "Modification of measurements Horizontally and Vertically (special traced contour)"};
constexpr plat::LocalText kLineHint{
    "Modification des mesures après sélection de la droite (baillage droite par droite du tracé)",
    "Modification of measurements after selection of the straight line (right by right of the layout)"};

// A hover hint in French or English; the other languages keep the hint.
void HoverHint(QWidget* w, const plat::LocalText& text) {
  // LanguageIndex is read at each move, so a language changed during the run shows the next time
  // the mouse passes over the button.
  plat::onMouseMove(w, [w, text] {
    if (LanguageIndex == 0 || LanguageIndex == 1) w->setToolTip(plat::localText(text, LanguageIndex));
  });
}

}  // namespace

// Makes the chooser and connects the tool's entry points. The button on the base-pattern page, the
// one on the tool panel and "H / V" in the chooser all run sSpeedButton43_retoucheClick; "Droite"
// opens the line panel instead. basePatterns_ must exist before this call.
void TForm1::connectRetouchTool() {
  plat::onClick(basePatterns_->sSpeedButton43_retouche, [this] { sSpeedButton43_retoucheClick(); });
  plat::onClick(basePatterns_->sSpeedButton93_retour_tracer, [this] { sSpeedButton93_retour_tracerClick(); });

  // The chooser of the two retouch tools, opened from the tool panel's
  // measure button and closed by a move over the tool panel.
  sPanel59 = named(new QWidget(centralWidget()), "sPanel59");
  // The chooser floats over the central widget's other children, and a plain child widget paints
  // no background of its own, so they would show through without this.
  sPanel59->setAutoFillBackground(true);
  auto* lay = new QVBoxLayout(sPanel59);
  lay->setContentsMargins(2, 2, 2, 2);
  sSpeedButton43 = plat::namedButton(sPanel59, "sSpeedButton43", "H / V", kContourHint.fr, true);
  sSpeedButton54 = plat::namedButton(sPanel59, "sSpeedButton54", "Droite", kLineHint.fr, true);
  for (QToolButton* b : {sSpeedButton43, sSpeedButton54}) {
    b->setFixedSize(64, 24);
    lay->addWidget(b);
  }
  // No layout places the chooser, so it takes its size from its contents here: 64 for a button
  // plus margins of 2 on each side makes it 68 wide. The explicit hide keeps it from appearing
  // together with the window.
  sPanel59->adjustSize();
  sPanel59->hide();
  HoverHint(sSpeedButton43, kContourHint);
  HoverHint(sSpeedButton54, kLineHint);
  plat::onClick(sSpeedButton43, [this] { sSpeedButton43_retoucheClick(); });
  plat::onClick(sSpeedButton54, [this] { linePanel_->openForMeasures(); });
  // The tool panel's button is looked up by name; without it the chooser is still built, but no
  // hover opens it.
  if (auto* measures = controls().get<QToolButton>("sSpeedButton100")) {
    plat::onClick(measures, [this] { sSpeedButton43_retoucheClick(); });
    plat::onMouseMove(measures, [this, measures] { sSpeedButton100MouseMove(measures); });
  }
}

void TForm1::sSpeedButton100MouseMove(QWidget* button) {
  // The chooser opens 2 pixels right of the button, level with its top: a button 48 wide whose
  // left edge is at 10 puts it at 60. mapTo needs the central widget to be an ancestor of the
  // button.
  const QPoint at = button->mapTo(centralWidget(), QPoint(button->width() + 2, 0));
  sPanel59->move(at);
  sPanel59->show();
  // Brings it above sibling widgets that would otherwise cover it.
  sPanel59->raise();
}

// Opens the retouch tool by handing OpenRetouchTool an adapter that turns its requests into
// actions on this window. Without a base builder window nothing happens at all.
void TForm1::sSpeedButton43_retoucheClick() {
  BaseBuilderWindow* builders = baseBuilderWindow();
  if (!builders) return;
  // The adapter lives on the stack and holds references to the form and the builders, so it is
  // valid only during the OpenRetouchTool call and must not be kept beyond it.
  class Adapter final : public RetouchToolWindow {
   public:
    Adapter(TForm1& f, BaseBuilderWindow& b) : f_(f), b_(b) {}
    BaseBuilderWindow& controls() override { return b_; }
    plat::Canvas& drawing() override { return f_.Image1->canvas(); }
    // Runs the same handler that buildSettingsTab gives the settings panel as joinBasePoints.
    void mergeNearPoints() override { f_.sSpeedButton4_correction3Click(); }
    void takeFullSave() override { f_.sSpeedButton32Click(); }
    // Uses the shared mouse position in MouseX and MouseY, since a button click brings no figure
    // position of its own.
    void redrawPointsAndCurves() override { RedrawPointsAndCurves(f_.canvasHost(), MouseX, MouseY); }
    void developMoulding() override { blocksService().DevelopMouldingAgain(); }
    void showTrousersWindow() override {
      TrousersPanel& t = f_.trousers();
      t.setGeometry(900, 20, 575, 889);
      t.show();
      t.raise();
    }
    void showRetouchPanel() override {
      RetouchPanel& r = f_.retouch();
      r.setGeometry(RetouchPanel::DesignLeft, RetouchPanel::DesignTop, RetouchPanel::DesignWidth,
                    RetouchPanel::DesignHeight);
      r.show();
      r.raise();
      // The line panel, when it was built, hides.
      f_.controls().hide("sPanel33");
      // Both buttons are disabled each time the panel is shown, whatever an earlier use left them
      // as.
      r.sSpeedButton54_modif1->setEnabled(false);
      r.sSpeedButton43_restor->setEnabled(false);
    }
    void clearLengthEntries() override {
      RetouchPanel& r = f_.retouch();
      r.sEdit11->clear();
      r.sEdit13->clear();
      r.Label224->clear();
    }
    void resetBrowser() override { f_.retouch().sUpDown8->setPosition(0); }
    void setLengthLabels(const QString& cm) override {
      f_.controls().setCaption("Label179", cm);
      // One length goes to two labels: "12.5" reads "12.5" in Label179 and "L=12.5" in sLabel16.
      f_.controls().setCaption("sLabel16", QStringLiteral("L=") + cm);
    }

   private:
    TForm1& f_;
    BaseBuilderWindow& b_;
  } adapter(*this, *builders);
  OpenRetouchTool(adapter);
  // Schedules a repaint of Image1, so that what the tool drew on its canvas reaches the screen.
  Image1->update();
}

}  // namespace talven

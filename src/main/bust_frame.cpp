// What the main window does for the bust measures panel: the drawing under
// it, the zoom, the base-pattern buttons and the other bust panels, and
// "Modifier les mesures", which opens it.
#include <QAbstractButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include "bust/bust_commands.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_panel.h"
#include "bust/bust_views.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/colors.h"
#include "platform/events.h"

namespace talven {

namespace {

// Joins the bust measures panel to the main window by filling a frame of callbacks and handing it
// over. The panel names a command and the window answers by drawing a bust view, building a block,
// or showing and hiding the panel, so the panel needs no access to the window's controls. Image2
// carries the bust picture and Image1 lies over it as the drawing. Controls looked up by name may
// be absent, and that is tolerated, but the bust measures panel itself must exist before the frame
// is connected.
void whiten(plat::Canvas& canvas, int width, int height) {
  canvas.brush().style = plat::BrushStyle::Solid;
  canvas.brush().color = plat::clWhite;
  canvas.fillRect(0, 0, width, height);
}

// Gives the control name that buttonEnabled looks up. The switch has no default, so a compiler can
// warn when a BustButton is added without a name here; the final return serves a value outside the
// enumeration.
const char* buttonName(BustButton button) {
  switch (button) {
    case BustButton::FrontBlock: return "sSpeedButton82_cpoie_buste";
    case BustButton::BackBlockCopy: return "sSpeedButton84_copie_bust_derriere";
    case BustButton::ProfileBlock: return "sSpeedButton84_profil";
    case BustButton::FrontBust: return "sSpeedButton84_cre_bust_face";
  }
  return "";
}

}  // namespace

// Call this once bustMeasures_ and its controls are built, since it uses them at once. The
// callbacks capture the window by pointer, so the window must outlive any use the panel makes of
// them.
void TForm1::connectBustMeasures() {
  // The back bust and the automatic correction of the panel run through the
  // window: they redraw the bust views and the base trace.
  BustCreationPanel::Frame f;
  f.run = [this](BustCommand command) {
    switch (command) {
      case BustCommand::DrawFrontView: DrawBustFrontView(); break;
      case BustCommand::DrawBackView: DrawBustBackView(); break;
      case BustCommand::DrawProfileView: DrawBustProfileView(); break;
      case BustCommand::BuildFrontBlock: bustProjectCommands().BuildFrontBaseBlock(); break;
      case BustCommand::BuildSleeveBlock: bustProjectCommands().BuildSleeveBaseBlock(); break;
      case BustCommand::BuildBackBlock: bustProjectCommands().BuildBackBaseBlock(); break;
      case BustCommand::BuildBustBaseOutline: BuildBustBaseOutline(); break;
      case BustCommand::ClearDrawingOverBust:
        // The cleared area is measured on Image2's canvas, so that it matches the bust picture
        // rather than Image1's own size.
        whiten(Image1->canvas(), Image2->canvas().width(), Image2->canvas().height());
        Image1->update();
        break;
      case BustCommand::OpenPanel: {
        plat::Canvas& c = Image1->canvas();
        // The dash style stays on Image1's pen after the command ends; whiten changes the brush
        // alone.
        c.pen().style = plat::PenStyle::Dash;
        whiten(c, c.width(), c.height());
        Image1->update();
        bust_->sSpeedButtonefface_buste->setEnabled(true);
        if (auto* visual = controls().get<QCheckBox>(QStringLiteral("sCheckBox_visuel"))) visual->setChecked(true);
        bustMeasures_->showFrontPicture(true);
        Image2->show();
        Image1->setTransparent(true);
        // Qt signals a slider change only when the value differs, so a slider already at 1 sets
        // off no zoom handler here.
        sTrackBar1->setValue(1);
        // The design geometry is applied at each opening, so a panel that was moved or resized
        // comes back to its first place.
        bustMeasures_->setGeometry(BustCreationPanel::DesignLeft, BustCreationPanel::DesignTop,
                                   BustCreationPanel::DesignWidth, BustCreationPanel::DesignHeight);
        bustMeasures_->show();
        bustMeasures_->raise();
        break;
      }
      case BustCommand::RedrawFigure: RepaintFigure(); break;
      // The bust layer is wiped first and the view whose radio button is checked is then drawn on
      // it. DiscardPanel does the same without that redraw, leaving Image2 white.
      case BustCommand::ClosePanel:
        sTrackBar1->setEnabled(true);
        bustMeasures_->hide();
        // A fixed extent is used instead of the canvas size; it covers a canvas whose sides are at
        // most 6000.
        whiten(Image2->canvas(), 6000, 6000);
        Image2->update();
        if (controls().isChecked("sRadioButton19")) DrawBustFrontView();
        if (controls().isChecked("sRadioButton20")) DrawBustBackView();
        if (controls().isChecked("sRadioButton21")) DrawBustProfileView();
        break;
      case BustCommand::DiscardPanel:
        sTrackBar1->setEnabled(true);
        bustMeasures_->hide();
        whiten(Image2->canvas(), 6000, 6000);
        Image2->update();
        break;
      case BustCommand::ShowMouldingProfile: sSpeedButton88_affiche_profilleClick(); break;
      case BustCommand::CopyBackBlock: sSpeedButton84_copie_bust_derriereClick(); break;
      case BustCommand::LoadFigureFromBustBase: bustProjectCommands().LoadFigureFromBustBase(); break;
      case BustCommand::GenerateBaseFigurePoints: bustProjectCommands().GenerateBaseFigurePoints(); break;
    }
  };
  // A button that isn't found counts as disabled.
  f.buttonEnabled = [this](BustButton button) {
    auto* w = controls().get<QWidget>(QLatin1String(buttonName(button)));
    return w && w->isEnabled();
  };
  f.newProjectSizeIndex = [this] { return sComboBox2->currentIndex(); };
  f.showGuidance = [this](plat::TColor colour, const QString& text) {
    QPalette pal = message_info->palette();
    pal.setColor(QPalette::WindowText, plat::toQColor(colour));
    message_info->setPalette(pal);
    // A null string changes the colour and keeps the shown text; an empty string that is not null
    // clears the text.
    if (!text.isNull()) message_info->setText(text);
  };
  f.enablePrintButtons = [this](bool on) {
    controls().setEnabled("sSpeedButton43_grille_impression", on);
    controls().setEnabled("sSpeedButton31_imprimer", on);
  };
  f.scrollPosition = [this] { return ScrollBox5->verticalScrollBar()->value(); };
  f.setScrollPosition = [this](int position) { ScrollBox5->verticalScrollBar()->setValue(position); };
  f.mouldingWindowShown = [this] { return controls().isShown("sPanel45"); };
  f.setBaseBustCaption = [this](const QString& text) {
    if (auto* caption = controls().get<QLabel>(QStringLiteral("sLabel21"))) caption->setText(text);
  };
  f.figureTop = [] { return FigureTop; };
  // The frame is moved into the panel, so f must not be used below this line.
  bustMeasures_->setFrame(std::move(f));
  plat::onClick(bustMeasures_->sRadioButton29, [this] { sRadioButton29Click(); });
  plat::onClick(bustMeasures_->sCheckBox15, [this] { sCheckBox15Click(); });
}

// "Modifier les mesures" of the bust panel and the bust button of the drawing
// tools open the measures panel; bound once the bust panels are built.
void TForm1::bindBustMeasureButtons() {
  for (const char* name : {"sSpeedButton58_mesures", "sSpeedButton84_modif_bust"})
    if (auto* button = controls().get<QAbstractButton>(QLatin1String(name)))
      plat::onClick(button, [this] { sSpeedButton58_mesuresClick(); });
}

void TForm1::sSpeedButton58_mesuresClick() { OpenBustMeasuresPanel(); }

// "Annuler" of the bust measures panel.
void TForm1::sSpeedButton80Click() { bustMeasures_->sSpeedButton80Click(); }

}  // namespace talven

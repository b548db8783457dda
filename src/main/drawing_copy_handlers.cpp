// The copy of the drawing in one project and its paste into another: the
// two items of the "Actions" menu, and the one-second timer that keeps the
// drawing-step buttons off for the short skirt, the moulding correction off
// without a projection, and enables the paste when the system clipboard
// holds a picture.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>

#include "bust/bust_state.h"
#include "main/form1.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "projects/drawing_copy.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Item of sComboBox13_selection_type for the short skirt.
constexpr int kShortSkirtItem = 2;

}  // namespace

void TForm1::buildDrawingCopy() {
  // Both items stay off until there is something to copy or to paste; the
  // status timer enables the copy while the figure holds a line.
  QMenu* actions = controls().get<QMenu>("Actions1");
  if (!actions) actions = plat::named(menuBar()->addMenu(QStringLiteral("Actions")), "Actions1");
  QAction* copy = plat::named(actions->addAction(QStringLiteral("Copier le tracé dans le presse papier Ctrl+C")), "ctrl_C");
  QAction* paste =
      plat::named(actions->addAction(QStringLiteral("Coller le tracé dans  le projet en cours Ctrl+V")), "ctrl_v");
  copy->setEnabled(false);
  paste->setEnabled(false);
  plat::onTriggered(copy, [this] { ctrl_CClick(); });
  plat::onTriggered(paste, [this] { ctrl_vClick(); });

  Timer4 = plat::named(new QTimer(this), "Timer4");
  plat::setTimerInterval(Timer4, 1000);
  QObject::connect(Timer4, &QTimer::timeout, this, [this] { plat::guard([this] { Timer4Timer(); }); });
  Timer4->start();
}

void TForm1::ctrl_CClick() {
  CopyDrawing(lineNamesPlan());
  controls().setEnabled("ctrl_v", true);
}

void TForm1::ctrl_vClick() {
  static const plat::LocalText question{
      "Êtes-vous sûr de vouloir copier le tracé présent dans le presse papier\n dans le projet en cours ?",
      "Are you sure you want to copy the layout in the clipboard  n in the current project ?"};
  static const plat::LocalText title{"Message de TALVEN ", " Message of TALVEN "};
  plat::MessageRequest ask;
  ask.title = plat::localText(title, LanguageIndex);
  ask.text = plat::localText(question, LanguageIndex);
  ask.buttons = plat::Buttons::YesNo;
  ask.icon = plat::Icon::Question;
  if (plat::messages().show(ask) != plat::Answer::Yes) return;

  ProjectModified = 1;
  plat::Canvas& image = Image1->canvas();
  image.release();
  image.setFillColor(plat::clWhite);
  PasteDrawing(lineNamesPlan());
  RepaintFigure();
  // The pasted drawing is shown whole, at zoom 1.
  if (sTrackBar1->value() != 1) sTrackBar1->setValue(1);
  sTrackBar1->repaint();
  refreshLengthOverlays();
}

void TForm1::Timer4Timer() {
  if (garmentTypeIndex() == kShortSkirtItem) {
    controls().setEnabled("sSpeedButton109_desimplemente", false);
    controls().setEnabled("sSpeedButton108_implement", false);
  }
  if (MouldProjectionChoice == MouldNoProjection)
    controls().setEnabled("sSpeedButton85_correction_complete", false);
  if (plat::clipboardHasPicture()) controls().setEnabled("ctrl_v", true);
}

}  // namespace talven

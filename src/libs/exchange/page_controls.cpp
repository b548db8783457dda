/*
 * Connects the controls of the import and export pages to their handlers and carries out the few
 * actions that are the same in both windows. Most clicks go to pure virtual methods that each
 * window's page implements, while exit and help go to the Frame. The controls start as null
 * pointers, so a page creates them, including the large view, before it calls bindCommonControls.
 * The large view's mouse events pass through the page's own viewDrag_, which carries the drag from
 * press to release.
 */
#include "libs/exchange/page_controls.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <tuple>
#include <utility>

#include "libs/exchange/frame.h"
#include "libs/exchange/large_view.h"
#include "libs/kit/picture_box.h"
#include "platform/events.h"
#include "platform/widgets.h"

namespace exchange {
namespace {

// An up-down's click runs `fn` under the event guard.
void onUpDownClick(plat::UpDown* upDown, QWidget* page, std::function<void()> fn) {
  // The page is the connection's context object, so Qt drops the connection when the page is
  // destroyed and `fn` cannot run on a dead page.
  QObject::connect(upDown, &plat::UpDown::clicked, page, [fn = std::move(fn)] { plat::guard(fn); });
}

}  // namespace

// SpeedButton44 exists only once buildLargeView has run, so that call comes first.
void ImportPageControls::bindCommonControls(Frame& frame) {
  plat::onClick(SpeedButton8, [this] { SpeedButton8Click(); });
  plat::onClick(SpeedButton43, [this] { SpeedButton43Click(); });
  plat::onClick(SpeedButton47, [this] { SpeedButton47Click(); });
  plat::onClick(SpeedButton44, [this] { SpeedButton44Click(); });
  plat::onClick(SpeedButton2, [this] { SpeedButton2Click(); });
  // The frame is captured by reference and must live as long as these buttons can be clicked.
  plat::onClick(SpeedButton45, [&frame] { frame.SpeedButton111Click(); });
  plat::onClick(SpeedButton49, [&frame] { frame.SpeedButton49Click(); });
  onUpDownClick(UpDown1, this, [this] { UpDown1Click(); });
  plat::onListClick(CheckListBox2, [this] { CheckListBox2Click(); });
}

// Flips the current mode, so a second click restores the first; the picture itself is not
// reloaded.
void ImportPageControls::SpeedButton47Click() { Image1->setStretch(!Image1->stretch()); }

// Only hides the view; its widgets stay alive and can be shown again.
void ImportPageControls::SpeedButton44Click() { PageControl3->hide(); }

// The press point is held in viewDrag_, where the move and release handlers find it again, so all
// three must act on the same page.
void ImportPageControls::PageControl3MouseDown(QPoint at) { viewDrag_.down(at); }

void ImportPageControls::PageControl3MouseMove(QPoint at, bool leftButton) {
  viewDrag_.move(PageControl3, at, leftButton);
}

void ImportPageControls::PageControl3MouseUp() { viewDrag_.up(PageControl3); }

void ImportPageControls::buildLargeView(QSize pictureSize, const QRect& place) {
  // The exchange:: qualifier is needed because this method's own name hides the free function. The
  // four names follow the field order of LargeViewNames; as all are plain strings, a swap would
  // compile and only misname the widgets.
  std::tie(PageControl3, TabSheet4, Image8, SpeedButton44) =
      exchange::buildLargeView(this, {"PageControl3", "TabSheet4", "Image8", "SpeedButton44"},
                               QStringLiteral("Visuel de l'image"), pictureSize, place);
  // Runs after the tie, since PageControl3 is null until then.
  makeViewDraggable(PageControl3, this, &ImportPageControls::PageControl3MouseDown,
                    &ImportPageControls::PageControl3MouseMove, &ImportPageControls::PageControl3MouseUp);
}

// Besides the page's own controls this uses two menu actions of the frame, so Frame::buildMenus
// must have run, and SpeedButton26 must already come from buildLargeView.
void ExportPageControls::bindCommonControls(Frame& frame) {
  plat::onComboChange(ComboBox2, [this] { ComboBox2Change(); });
  plat::onRadioClick(RadioButton9, [this] { RadioButton9Click(); });
  plat::onListClick(CheckListBox3, [this] { CheckListBox3Click(); });
  onUpDownClick(UpDown2, this, [this] { UpDown2Click(); });
  plat::onClick(SpeedButton4, [this] { SpeedButton4Click(); });
  plat::onClick(SpeedButton5, [this] { SpeedButton5Click(); });
  plat::onClick(SpeedButton21, [this] { SpeedButton21Click(); });
  plat::onClick(SpeedButton7, [this] { SpeedButton7Click(); });
  plat::onListClick(CheckListBox1, [this] { CheckListBox1Click(); });
  onUpDownClick(UpDown3, this, [this] { UpDown3Click(); });
  plat::onClick(SpeedButton22, [this] { SpeedButton22Click(); });
  plat::onClick(SpeedButton41, [this] { SpeedButton41Click(); });
  plat::onClick(SpeedButton26, [this] { SpeedButton26Click(); });
  plat::onClick(SpeedButton48, [this] { SpeedButton48Click(); });
  plat::onClick(SpeedButton19, [this] { SpeedButton19Click(); });
  plat::onClick(SpeedButton6, [this] { SpeedButton6Click(); });
  plat::onClick(SpeedButton24, [this] { SpeedButton24Click(); });
  plat::onClick(SpeedButton29, [this] { SpeedButton29Click(); });
  // The action belongs to the frame but the handler captures this page, so the page has to exist
  // for as long as the menu item can be triggered.
  plat::onTriggered(frame.Rappeldunearchive2, [this] { Rappeldunearchive2Click(); });
  plat::onTriggered(frame.SupprimeruneArchiveZIP1, [this] { SupprimeruneArchiveZIP1Click(); });
  plat::onClick(SpeedButton111, [&frame] { frame.SpeedButton111Click(); });
  plat::onClick(SpeedButton25, [&frame] { frame.SpeedButton25Click(); });
}

void ExportPageControls::SpeedButton48Click() { Image3->setStretch(!Image3->stretch()); }

void ExportPageControls::SpeedButton26Click() { PageControl2->hide(); }

void ExportPageControls::PageControl2MouseDown(QPoint at) { viewDrag_.down(at); }

void ExportPageControls::PageControl2MouseMove(QPoint at, bool leftButton) {
  viewDrag_.move(PageControl2, at, leftButton);
}

void ExportPageControls::PageControl2MouseUp() { viewDrag_.up(PageControl2); }

void ExportPageControls::buildLargeView(QSize pictureSize, const QRect& place) {
  // Fills the export page's four members in the tuple's order: page control, sheet, picture, close
  // button.
  std::tie(PageControl2, TabSheet3, Image5, SpeedButton26) =
      exchange::buildLargeView(this, {"PageControl2", "TabSheet3", "Image5", "SpeedButton26"},
                               QStringLiteral("Visuel de l'image"), pictureSize, place);
  makeViewDraggable(PageControl2, this, &ExportPageControls::PageControl2MouseDown,
                    &ExportPageControls::PageControl2MouseMove, &ExportPageControls::PageControl2MouseUp);
}

}  // namespace exchange

// The mouse on the drawing: Image1 (and Image2 below it, where Image1 covers
// it) pass their presses, moves, releases and double clicks to the canvas
// mouse logic, which reaches the window through a CanvasHost over TForm1's
// controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>

#include <optional>

#include "blocks/blocks_service.h"
#include "blocks/garment_picker_panel.h"
#include "canvas/canvas_host.h"
#include "canvas/guides.h"
#include "canvas/mouse_state.h"
#include "canvas/mouse_down.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_up.h"
#include "editing/editing_dialogs.h"
#include "editing/line_by_numbers.h"
#include "editing/line_retouch_state.h"
#include "editing/height_width_panel.h"
#include "editing/retouch_panel.h"
#include "editing/shaping.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "platform/messages.h"
#include "main/form1_tools.h"
#include "plans/plan_selection.h"
#include "platform/widgets.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "canvas/trace_state.h"
#include "texts/texts_state.h"

namespace talven {


namespace {

// Adapts the window to what the canvas mouse logic asks for: surfaces and control states are read
// live at each call, and the answers come back as captions, enabled buttons, cursors and floating
// panels. The mouse handlers below hand each event to the canvas function of the same name
// together with this host, then schedule a repaint of Image1. The host outlives the single event
// because it remembers the cursor that a hovered guide replaced. Typed points take a longer path:
// a modal dialog leaves its answers in shared variables, and the point is placed from them
// afterwards.
class FormCanvasHost : public CanvasHost {
 public:
  explicit FormCanvasHost(TForm1& form) : f_(form), starter_(MakeStarterWindow(form)) {}

  // ---- Surfaces ----
  plat::Canvas& image1() override { return f_.Image1->canvas(); }
  plat::Canvas* image3() override { return &f_.Image3->canvas(); }
  plat::Canvas* toolStartImage() override { return &f_.ToolStartImage; }
  int zoom() const override { return f_.zoom(); }
  plat::TColor baseColour() const override { return colourOf(f_.settings().sColorBox_couleur_base); }
  plat::TColor elementColour() const override { return colourOf(f_.settings().sColorBox_couleur_element); }
  // currentRow() is -1 when no row is selected. The clamp turns that into 0, so a missing list and
  // an empty selection both read as the first entry.
  int lineCatchIndex() const override { return f_.sListBox2 ? std::max(0, f_.sListBox2->currentRow()) : 0; }
  // The viewport is measured, not the scroll area, so the width leaves out the frame and any
  // scroll bar.
  int scrollBoxWidth() const override { return f_.ScrollBox5->viewport()->width(); }
  int scrollBoxHeight() const override { return f_.ScrollBox5->viewport()->height(); }
  int panel4Width() const override {
    auto* panel = f_.controls().get<QWidget>("sPanel4");
    return panel ? panel->width() : f_.ScrollBox5->width();
  }

  // ---- Controls read ----
  bool straightenChecked() const override { return f_.sCheckBox9 && f_.sCheckBox9->isChecked(); }
  bool verticalMeasureChecked() const override { return f_.controls().isChecked("sRadioButton8"); }
  bool horizontalMeasureChecked() const override { return f_.controls().isChecked("sRadioButton9"); }
  PlanRef lineNamesPlan() const override { return f_.lineNamesPlan(); }
  int shownElement() const override {
    auto* element = f_.controls().get<plat::UpDown>("sUpDown13");
    return element ? element->position() : 0;
  }
  // isVisibleTo asks whether the panel would show with the window, so the answer does not change
  // while the window itself is hidden.
  bool panel55Visible() const override { return f_.sPanel55->isVisibleTo(&f_); }
  StarterControls starterControls() const override { return StarterControlsOf(f_); }
  StarterWindow& starterWindow() override { return *starter_; }

  // ---- Controls written ----
  void setInfo(const QString& text, plat::TColor colour) override { f_.setInfo(text, colour); }
  void setCursor(int cursor) override { f_.Image1->setCursor(ImageCursor(cursor)); }
  void pressPrologue() override {
    f_.ScrollBox5->setFocus();
    hide("sPanel60");
    f_.controls().setEnabled("sSpeedButton83_correction_point", false);
    f_.controls().setEnabled("sSpeedButton91", false);
    f_.controls().setEnabled("sSpeedButton32", true);
    f_.controls().setEnabled("sSpeedButton87", true);
  }
  // keepReadout spares only sPanel7, the length and angle readout; the four named panels are
  // hidden either way.
  void movePrologue(bool keepReadout) override {
    for (const char* name : {"sPanel59", "sPanel61", "sPanel60", "sPanel19"}) hide(name);
    if (!keepReadout) f_.sPanel7->hide();
  }
  // A null length or angle leaves that label's text as it was, so a caller can change one without
  // the other.
  void showReadout(int left, int top, const QString* length, const QString* angle) override {
    if (length) f_.controls().setCaption("sLabel16", *length);
    if (angle) f_.controls().setCaption("sLabel17", *angle);
    QWidget* panel = f_.sPanel7;
    // Sized after the captions are set, so that the panel fits the new texts before it is placed.
    panel->adjustSize();
    // left and top are in Image1's coordinates while move() works in the parent's, and mapTo needs
    // that parent to be an ancestor of Image1. With Image1 scrolled to (-120, -40) in the parent,
    // the point (200, 100) puts the panel at (80, 60).
    panel->move(f_.Image1->mapTo(panel->parentWidget(), QPoint(left, top)));
    panel->show();
    panel->raise();
    panel->repaint();
  }
  void hideReadout() override { f_.sPanel7->hide(); }
  void setMeasureText(const QString& text) override {
    f_.heightWidth().sEdit5->setText(text);
  }
  void setLastStepLabel(const QString& text) override { f_.controls().setCaption("sLabel135", text); }
  void setShownStepLabel(const QString& text) override {
    if (auto* label = f_.controls().get<QLabel>("sLabel133")) plat::setFontColor(label, plat::clHighlight);
    f_.controls().setCaption("sLabel133", text);
  }
  void setStepButtons(bool backEnabled, bool forwardEnabled) override {
    f_.controls().setEnabled("sSpeedButton109_desimplemente", backEnabled);
    f_.controls().setEnabled("sSpeedButton108_implement", forwardEnabled);
  }
  void enableSelectionButtons() override {
    f_.controls().setEnabled("sSpeedButton111", true);
    f_.controls().setEnabled("sSpeedButton112", true);
  }
  void enableModelMeasuresButton() override { f_.controls().setEnabled("sSpeedButton7800", true); }
  // QCursor works in screen coordinates, hence the mapping from Image1's own.
  void movePointer(int x, int y) override { QCursor::setPos(f_.Image1->mapToGlobal(QPoint(x, y))); }

  // ---- Operations of other parts ----
  void undoLastChange() override { f_.sSpeedButton26Click(); }
  void refreshAllLengths() override { f_.sSpeedButton4601Click(); }
  void showGuideReadout(int left, int top, const QString& caption, const QString& position,
                        const QString& deltaCaption, const QString& delta) override {
    f_.showGuideReadout(left, top, caption, position, deltaCaption, delta);
  }
  void hideGuideReadout() override { f_.hideGuideReadout(); }
  // Over a guide the cursor becomes a split one, and comes back off it.
  void updateRulerHover() override {
    const GuideHoverResult r = UpdateRulerHover(f_.zoom());
    if (r.hit) {
      // Saved on the first hit only. On the next move over the guide Image1 already has the split
      // cursor, and saving again would lose the one to go back to.
      if (!guideCursor_) guideCursor_ = f_.Image1->cursor();
      f_.Image1->setCursor(ImageCursor(r.vertical ? CanvasCursorHSplit : CanvasCursorVSplit));
      // An empty caption leaves the readout untouched; only the cursor changes then.
      if (!r.caption.isEmpty()) f_.showGuideReadout(r.left, r.top, r.caption, r.position, r.deltaCaption, r.delta);
    } else if (guideCursor_) {
      f_.Image1->setCursor(*guideCursor_);
      // Emptied so that later moves off the guides leave the cursor alone, and the next guide
      // hovered saves the cursor of that moment.
      guideCursor_.reset();
    }
  }
  BaseSurfaceControls baseSurfaceControls() const override {
    const plat::NameIndex& c = f_.controls();
    BaseSurfaceControls s;
    const QComboBox* type = f_.garmentPicker().sComboBox13_selection_type;
    s.garmentIndex = type->currentIndex();
    s.garmentListEnabled = type->isEnabled();
    s.panel41Shown = c.isShown("sPanel41");
    // One enabled button of the three is enough; a button that is absent or disabled does not
    // clear the flag.
    for (const char* copy : {"sSpeedButton82_cpoie_buste", "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil"})
      if (auto* b = c.get<QWidget>(copy); b && b->isEnabled()) s.bustCopyEnabled = true;
    s.panel40Shown = c.isShown("sPanel40");
    return s;
  }
  void fillBaseSurfaces() override { blocksService().FillFigureSurfaces(); }
  // The line dialog and the point dialogs: made, run modally and destroyed
  // at each use; their answers are in the exchange variables.
  void runLineDialog() override {
    TForm2 dialog(nullptr, this);
    plat::messages().runModal(dialog);
  }
  bool movePointDialog(int x, int y) override { return pointDialog(x, y, false); }
  bool axisPointDialog(int x, int y) override {
    // The point on an axis takes two entries: the press handler's refusal
    // applies before anything is asked.
    if (!FigureHasRoomFor(2)) return false;
    return pointDialog(x, y, true);
  }
  void drawLiveLengthLabel() override { f_.DrawLiveLengthLabel(); }
  void highlightPointUnderMouse(int x, int y) override { HighlightPointUnderMouse(f_.Image1->canvas(), x, y, f_.zoom()); }
  void refreshLengths() override { f_.sSpeedButton74Click(); }
  void refreshDimensions() override { f_.sSpeedButton83_hauteurClick(); }
  // The browsed line of the retouch panel and the stored element shown on
  // the drawing.
  void refreshBrowsedDisplays() override {
    // The flag is tested first, so retouch() is reached only while a line is being browsed.
    if (LineBrowseActive == 1 && f_.retouch().isVisible()) f_.sUpDown8Click();
    if (f_.elementEchoShown()) f_.sUpDown5Click();
  }

 private:
  // Shared by the free point and the axis point, which differ only in the axis flag handed on to
  // the placing.
  bool pointDialog(int x, int y, bool axis) {
    LineDialogFromCanvas = 1;
    {
      // The inner block destroys the dialog before the point is placed, so nothing after it may
      // read the dialog's controls.
      TForm5 dialog(nullptr, zoom());
      plat::messages().runModal(dialog);
    }
    // A cancel ends the tool; what it started stays undoable.
    if (DialogCancelled == 1) f_.controls().setEnabled("sSpeedButton26", true);
    // Reached after a cancel too; the result of the placing is what the caller gets in both cases.
    return PlaceDialogPoint(*this, x, y, axis);
  }
  // A box set to clNone gives the default base colour of FigureSurfaces, for the element colour as
  // well as for the base colour.
  static plat::TColor colourOf(const plat::ColorCombo* box) {
    const plat::TColor c = box->selectedColor();
    return c == plat::clNone ? FigureSurfaces{}.baseColour : c;
  }
  void hide(const char* name) { f_.controls().hide(name); }

  // The window owns this host through canvasHost_, so the reference stays valid for the host's
  // life.
  TForm1& f_;
  std::unique_ptr<StarterWindow> starter_;
  std::optional<QCursor> guideCursor_;  // Image1's cursor before a guide was hovered
};

}  // namespace

// One host per window: the mouse handlers run on every move.
CanvasHost& TForm1::canvasHost() {
  // Built at the first request and then kept. A new host for each event would start with an empty
  // guideCursor_ and could not restore the cursor after a guide.
  if (!canvasHost_) canvasHost_ = std::make_unique<FormCanvasHost>(*this);
  return *canvasHost_;
}

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y) {
  // The qualification is needed: inside the member, the plain name would find the member itself
  // and not the canvas function.
  talven::Image1MouseDown(canvasHost(), button, x, y);
  Image1->update();
}

void TForm1::Image1MouseMove(int x, int y) {
  talven::Image1MouseMove(canvasHost(), x, y);
  Image1->update();
}

void TForm1::Image1MouseUp(Qt::MouseButton button, int x, int y) {
  talven::Image1MouseUp(canvasHost(), button, x, y);
  Image1->update();
}

void TForm1::Image1DblClick() {
  talven::Image1DblClick(canvasHost());
  Image1->update();
}

void TForm1::bindCanvasMouse() {
  // Image2 lies under Image1 and outgrows it under a traced picture larger
  // than the page: only the part Image1 covers passes the mouse on, so that
  // no tool starts at a point outside the page.
  plat::keepMouseWithin(Image2, [this] {
    // Image1's area in Image2's coordinates. With both at the same corner, Image1 800 by 600 and
    // Image2 1000 by 700, a press on Image2 at (900, 100) falls outside it.
    return QRect(Image2->mapFromGlobal(Image1->mapToGlobal(QPoint(0, 0))), Image1->size());
  });
  // Both views feed the same handlers and x and y are passed on unconverted, so the two pictures
  // must share their top left corner. Bind once only: a second call would connect the signals
  // again and each event would be handled twice.
  for (plat::ImageView* view : {Image1, Image2}) {
    QObject::connect(view, &plat::ImageView::mouseDown, this,
                     [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { Image1MouseDown(b, x, y); });
    QObject::connect(view, &plat::ImageView::mouseMove, this,
                     [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { Image1MouseMove(x, y); });
    QObject::connect(view, &plat::ImageView::mouseUp, this,
                     [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { Image1MouseUp(b, x, y); });
    QObject::connect(view, &plat::ImageView::doubleClick, this, [this] { Image1DblClick(); });
  }
}

}  // namespace talven

// The main window's side of the base figures: the controls the generators
// and the surface fill read, the figure's store per view and its reset.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include "blocks/base_builders.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/garment_picker_panel.h"
#include "blocks/view_figures.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_measures.h"
#include "canvas/figure_model.h"
#include "editing/retouch_memos_panel.h"
#include "editing/retouch_panel.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "platform/colors.h"
#include "platform/widgets.h"

namespace talven {

namespace {

// Ties the drawing and block-building code to the main window through two interfaces, so that code
// needs no knowledge of TForm1. bindBaseFigures creates both adapters; each registers itself when
// constructed and clears that registration when destroyed. The first hands over the measures, zoom
// and colours in one struct per request and passes redraw requests back. The second reads and
// changes controls by name, and its call method turns a BuilderCall value into a handler of the
// window or the blocks service. Neither keeps figure data of its own: both hold just a reference
// to the form and read its current state on each request.
class BaseFigureAdapter final : public QObject, public BaseFigureWindow {
 public:
  // The form is the QObject parent, so Qt deletes the adapter along with it.
  explicit BaseFigureAdapter(TForm1& f) : QObject(&f), f_(f) { setBaseFigureWindow(this); }
  // Runs while the form's base class deletes its children, when TForm1's own members are already
  // gone, so nothing here may use f_. The registration is cleared whichever adapter it points to,
  // so keep one alive at a time.
  ~BaseFigureAdapter() override { setBaseFigureWindow(nullptr); }

  // Takes a fresh snapshot on each call; edits made afterwards do not reach a struct already
  // handed out. The measures are passed on as the edits' text, with no number check here.
  BaseFigureInput baseFigureInput() const override {
    BaseFigureInput in;
    in.type = garmentType();
    in.zoom = f_.zoom();
    in.pixelsPerCm = PixelsPerCm;
    // The width of Image2's canvas, not of the widget that shows it.
    in.bustImageWidth = bustWidth();
    in.kneeHeight = text("sEdit18_hauteur_genoux_pantalon");
    in.ankleHeight = text("sEdit17_taille_chevile_pantalon");
    in.hip = text("tour_hanche1");
    in.hemRound = text("contour_bas11");
    in.hemRoundEase = text("contour_bas111");
    in.waist = text("tour_taille1111");
    in.neckHeight = text("sEdit12_hauteur_colle");
    return in;
  }
  SurfaceFillInput surfaceFillInput() const override {
    SurfaceFillInput in;
    in.type = garmentType();
    in.zoom = f_.zoom();
    in.bustImageWidth = bustWidth();
    in.withArm = f_.bustMeasures().armsChecked();
    // The fill colours of the settings tab (the design's start colours when
    // a box has nothing selected).
    const SettingsPanel& s = f_.settings();
    in.upperColour = colour(s.sColorBox2_corp_aut, plat::clGradientActiveCaption);
    in.lowerColour = colour(s.sColorBox3_corp_bas, plat::clSkyBlue);
    in.armColour = colour(s.sColorBox4_bras, plat::clInactiveCaption);
    in.armCircumference = text("tour_bras111");
    in.armLength = text("longueur_bras111");
    return in;
  }
  plat::Canvas& drawing() override { return f_.Image1->canvas(); }
  void redrawFigure() override { f_.RepaintFigure(); }
  // Only schedules a paint of what the canvas already holds; redrawFigure is the call that runs
  // the form's figure repaint.
  void drawingChanged() override { f_.Image1->update(); }
  void showOpenOutline(const QString& text) override { f_.setInfo(text, OpenOutlineColour); }

 private:
  int garmentType() const { return f_.garmentTypeIndex(); }
  int bustWidth() const { return f_.Image2->canvas().width(); }
  QString text(const char* name) const { return f_.editText(name); }
  // clNone stands for no selection and gives way to the design colour: an empty lower-body box
  // yields clSkyBlue. Resolving comes last so that system colours such as clInactiveCaption are
  // converted whether chosen or defaulted. The box must exist, as it is not checked for null.
  static plat::TColor colour(const plat::ColorCombo* box, plat::TColor design) {
    const plat::TColor c = box->selectedColor();
    return plat::resolveColor(c == plat::clNone ? design : c);
  }

  TForm1& f_;
};

// The window's side of the block builders: controls by their design names,
// the zoom and the drawing's scroll position, and the handlers they run.
class BaseBuilderAdapter final : public QObject, public BaseBuilderWindow {
 public:
  explicit BaseBuilderAdapter(TForm1& f) : QObject(&f), f_(f) { setBaseBuilderWindow(this); }
  ~BaseBuilderAdapter() override { setBaseBuilderWindow(nullptr); }

  void setEnabled(const char* name, bool on) override { f_.controls().setEnabled(name, on); }
  // A name with no control counts as disabled. Qt also reports a control as disabled when a parent
  // widget is, whatever its own setting.
  bool isEnabled(const char* name) const override {
    const QWidget* w = f_.controls().get<QWidget>(name);
    return w && w->isEnabled();
  }
  bool isChecked(const char* name) const override { return f_.controls().isChecked(name); }
  bool isShown(const char* name) const override { return f_.controls().isShown(name); }
  void setShown(const char* name, bool shown) override {
    if (QWidget* w = f_.controls().get<QWidget>(name)) w->setVisible(shown);
  }
  // Emits toggled if the state changes, but not clicked, so a handler bound to clicks has to be
  // run through call.
  void check(const char* name) override {
    if (auto* r = f_.controls().get<QRadioButton>(name)) r->setChecked(true);
  }
  QString text(const char* name) const override { return f_.editText(name); }
  void setText(const char* name, const QString& text) override {
    if (auto* e = f_.controls().get<QLineEdit>(name)) e->setText(text);
  }
  // clNone leaves the label's present colour alone; the text is replaced either way.
  void setCaption(const char* name, const QString& text, plat::TColor colour) override {
    auto* label = f_.controls().get<QLabel>(name);
    if (!label) return;
    label->setText(text);
    if (colour != plat::clNone) plat::setFontColor(label, colour);
  }
  // With now set, the message is painted at once instead of waiting for the event loop, so it can
  // be seen while a long build is still running.
  void setInfo(const QString& text, plat::TColor colour, bool now) override {
    f_.setInfo(text, colour);
    if (now) f_.message_info->repaint();
  }
  int garmentType() const override { return f_.garmentPicker().sComboBox13_selection_type->currentIndex(); }
  QString garmentTypeText() const override { return f_.garmentPicker().sComboBox13_selection_type->currentText(); }
  void selectGarmentType(int type) override { f_.garmentPicker().sComboBox13_selection_type->setCurrentIndex(type); }
  // An index past the end is ignored and the selection stays: with 5 entries, 4 is taken and 5 is
  // not.
  void selectItem(const char* name, int item) override {
    if (auto* box = f_.controls().get<QComboBox>(name); box && item < box->count()) box->setCurrentIndex(item);
  }
  void setTypePicturesEnabled(bool on) override {
    for (QToolButton* b : f_.garmentPicker().typeButtons)
      if (b) b->setEnabled(on);
  }
  // A type outside the button list, such as the -1 of an empty selection, or a slot without a
  // button is ignored.
  void setTypePictureEnabled(int type, bool on) override {
    const auto& buttons = f_.garmentPicker().typeButtons;
    if (type >= 0 && type < static_cast<int>(buttons.size()) && buttons[type]) buttons[type]->setEnabled(on);
  }
  void scrollTypePictures(int y) override { f_.garmentPicker().sScrollBox3->verticalScrollBar()->setValue(y); }
  // Refills the list and moves the count label, selected row and up-down along with each entry, so
  // the last memo ends up current: three items leave the label at 3 and both row and position at
  // 2. An empty list clears the box but leaves the label and up-down as they were.
  void setMemoList(const QStringList& items) override {
    BaseBlocksPanel& p = f_.basePatterns();
    p.sListBox3->clear();
    for (int n = 0; n < items.size(); ++n) {
      p.Label233->setText(QString::number(n + 1));
      p.sListBox3->addItem(items[n]);
      p.sListBox3->setCurrentRow(n);
      p.sUpDown12->setPosition(n);
    }
  }
  int zoom() const override { return f_.zoom(); }
  void setZoom(int zoom) override { f_.sTrackBar1->setValue(zoom); }
  int scrollY() const override { return f_.ScrollBox5->verticalScrollBar()->value(); }
  // The scroll bar limits the value to its current range, so resize the drawing before restoring a
  // position that only fits the new size.
  void setScrollY(int y) override { f_.ScrollBox5->verticalScrollBar()->setValue(y); }
  PlanRef lineNamesPlan() const override { return f_.lineNamesPlan(); }
  // Each handler runs to its end before this returns. The switch has no default, which lets
  // compilers warn when a new BuilderCall has no case here.
  void call(BuilderCall what) override {
    BlocksService& blocks = blocksService();
    switch (what) {
      case BuilderCall::LeaveMoulding: f_.sSpeedButton93_retour_tracerClick(); break;
      case BuilderCall::TakeMemo: f_.basePatterns().memos->sSpeedButton94_memoClick(); break;
      case BuilderCall::ApplyType: f_.sComboBox13_selection_typeChange(); break;
      case BuilderCall::Apply: blocks.ApplyBaseMeasures(); break;
      case BuilderCall::ApplyNeckMeasurement: blocks.ApplyNeckMeasurement(); break;
      case BuilderCall::FillBlockMeasureEdits: blocks.FillBlockMeasureEdits(); break;
      case BuilderCall::OpenMeasurePanel: blocks.OpenBlockMeasurePanel(); break;
      case BuilderCall::CloseMeasurePanelOk: blocks.CloseBlockMeasurePanelOk(); break;
      case BuilderCall::LoadTrousersFrontFigure: blocks.LoadTrousersFrontFigure(); break;
      case BuilderCall::LoadTrousersBackFigure: blocks.LoadTrousersBackFigure(); break;
      case BuilderCall::LoadFigureFromBustBase: blocks.LoadFigureFromBustBase(); break;
      case BuilderCall::GenerateBaseFigurePoints: blocks.GenerateBaseFigurePoints(); break;
      case BuilderCall::ResetBustBaseArrays: f_.ResetBustBaseArrays(); break;
      case BuilderCall::DrawBustFrontView: f_.DrawBustFrontView(); break;
      case BuilderCall::DrawBustBackView: f_.DrawBustBackView(); break;
      case BuilderCall::DrawBustProfileView: f_.DrawBustProfileView(); break;
      case BuilderCall::BuildBustBaseOutline: f_.BuildBustBaseOutline(); break;
      case BuilderCall::PrepareMoulding: f_.sSpeedButton82_moulageClick(); break;
      case BuilderCall::Rebuild: f_.SpeedButton27_reconstruitClick(); break;
      case BuilderCall::FillFigureSurfaces: blocks.FillFigureSurfaces(); break;
      // Replays the move handler with the stored mouse position, so no real mouse event is needed.
      case BuilderCall::RedrawAtMouse: f_.Image1MouseMove(MouseX, MouseY); break;
      case BuilderCall::RedrawFigure: f_.RepaintFigure(); break;
      case BuilderCall::WhitenPlanImage:
        // Clearing changes only the canvas; the update after it brings the white to the screen.
        f_.Image3->canvas().clear(plat::clWhite);
        f_.Image3->update();
        break;
      case BuilderCall::DrawMannequinOverlay: f_.DrawMannequinOverlay(); break;
      case BuilderCall::ComputeBustProfilePoints: f_.ComputeBustProfilePoints(); break;
      case BuilderCall::JoinClosePoints: f_.sSpeedButton51Click(); break;
      case BuilderCall::JoinBaseNearPoints: f_.sSpeedButton4_correction3Click(); break;
      case BuilderCall::ZoomChanged: f_.sTrackBar1Change(); break;
    }
  }
  // Repaints at once, so the colour shows even while a builder keeps the event loop waiting.
  void setFontColour(const char* name, plat::TColor colour) override {
    if (auto* label = f_.controls().get<QLabel>(name)) {
      plat::setFontColor(label, colour);
      label->repaint();
    }
  }
  void setLeft(const char* name, int left) override {
    if (QWidget* w = f_.controls().get<QWidget>(name)) w->move(left, w->y());
  }
  // The canvas stays the property of Image1; callers draw on it but must not delete it.
  plat::Canvas* drawingCanvas() override { return &f_.Image1->canvas(); }
  plat::Canvas* planCanvas() override { return &f_.Image3->canvas(); }
  QSize bustImageSize() const override { return {f_.Image2->canvas().width(), f_.Image2->canvas().height()}; }
  void setDrawingOpaque() override { f_.Image1->setTransparent(false); }
  // Builders can draw on both canvases, so the drawing and the plan image are refreshed together.
  void drawingChanged() override {
    f_.Image1->update();
    f_.Image3->update();
  }
  int memoCount() const override { return f_.basePatterns().sListBox3->count(); }

 private:
  TForm1& f_;
};

}  // namespace

// Call once per form. The form owns both objects as their parent, hence no stored pointers and no
// delete.
void TForm1::bindBaseFigures() {
  new BaseFigureAdapter(*this);
  new BaseBuilderAdapter(*this);
}

// The namespace qualifier is essential: without it the name would find this member and recurse
// without end.
void TForm1::LoadFigureFromActiveView() { talven::LoadFigureFromActiveView(); }

// Also reached from the builders through BuilderCall::ResetBustBaseArrays. ResetBustBaseArrayState
// handles the data; the other lines bring the window into line with it.
void TForm1::ResetBustBaseArrays() {
  sPanel7->hide();
  ResetBustBaseArrayState();
  Image1->setCursor(Qt::PointingHandCursor);
  controls().setEnabled("sSpeedButton66", false);
  controls().setEnabled("sSpeedButton26", true);
  // No figure repaint follows, so the drawing stays white until a later call draws on it.
  Image1->canvas().clear(plat::clWhite);
  Image1->update();
  sPanel7->hide();
}

}  // namespace talven

// The dressing bust in the main window: the bust views drawn on Image2
// behind the drawing, the bust panel sPanel38 and the base-pattern panel
// sPanel40 of the sleeve and back views, and the point-cut tool's warning.
// The window reads its controls and runs what the bust logic returns.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measure_texts.h"
#include "bust/bust_commands.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_measures.h"
#include "bust/bust_project.h"
#include "bust/bust_selection_panel.h"
#include "bust/bust_state.h"
#include "bust/bust_views.h"
#include "bust/mould_projection_panel.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/tool_starters.h"
#include "editing/retouch_memos_panel.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

// The window as the bust logic and the bust panel see it.
class BustWindowAdapter : public QObject, public BustViewHost, public BustSelectionWindow {
 public:
  // The form is the QObject parent, so it deletes the adapter when it goes. Construction also
  // registers the adapter as the host that bust view code reaches through bustViewHost().
  explicit BustWindowAdapter(TForm1& form) : QObject(&form), f_(form) { setBustViewHost(this); }
  // Clears the registration only while it still points here, so a host registered later by another
  // adapter isn't dropped by this one's end.
  ~BustWindowAdapter() override {
    if (bustViewHost() == this) setBustViewHost(nullptr);
  }

  plat::Canvas* bustImage() override { return &f_.Image2->canvas(); }
  BustViewInputs bustViewInputs() const override { return f_.bustViewInputs(); }
  void bustImageChanged() override { f_.Image2->update(); }

  // A radio button that doesn't exist counts as not chosen.
  bool freeTraceChosen() const override {
    return f_.sRadioButton31_sans_tracer && f_.sRadioButton31_sans_tracer->isChecked();
  }
  void applyBustOutcome(const BustPanelOutcome& o) override;

 private:
  TForm1& f_;
};

namespace {

constexpr plat::LocalText kChooseBust{
    "Pour créer un projet avec buste et avec ou sans tracé de base, vous devez sélectionner un buste et ses "
    "paramètres, puis cliquer sur le bouton Créer ou rappeler.",
    "To create a project with bust and with or without base outline, you must select a bust and its parameters, "
    "then click on the Create or recall button."};
constexpr plat::LocalText kBaseBustSize{"Buste de base : Taille ", "Base Bust: Waist "};

// A control that can't be found counts as disabled. Qt also reports a widget as disabled when one
// of its parents is.
bool enabled(const TForm1& f, const char* name) {
  const auto* w = f.controls().get<QWidget>(name);
  return w && w->isEnabled();
}

// What a view leaves for the window: the text it gives contour_bas11 and
// the repaint of the bust image.
void showBustView(TForm1& f, const BustViewResult& r) {
  // A view that wasn't drawn leaves both the measure text and the image untouched, even if the
  // result carries a text.
  if (!r.drawn) return;
  // bustViewInputs() reads this same key back, so the text written here is an input of the next
  // view drawn.
  if (r.contourBasText) WriteBaseMeasureText(QStringLiteral("contour_bas11"), *r.contourBasText);
  f.Image2->update();
}

// White over (0, 0)-(right, bottom) of a canvas, its brush kept.
void whiten(plat::Canvas& c, int right, int bottom) {
  // fillRect paints with the canvas's current brush, so the brush is copied first and put back for
  // whatever draws next.
  const plat::Brush keep = c.brush();
  c.brush().style = plat::BrushStyle::Solid;
  c.brush().color = plat::clWhite;
  c.fillRect(0, 0, right, bottom);
  c.brush() = keep;
}

}  // namespace

// Unset optional fields leave their control as it stands. The button states below are applied
// after the steps, so they have the last word over what a step does to the same buttons.
void BustWindowAdapter::applyBustOutcome(const BustPanelOutcome& o) {
  // The measure panel's arm check box follows the option before the bust is
  // drawn again.
  if (o.withArms)
    if (auto* arms = f_.controls().get<QCheckBox>("sCheckBox14")) arms->setChecked(*o.withArms);
  // The message is only handed over here: it appears when a ShowInfo step is reached, and an
  // outcome with a message but no such step shows nothing.
  if (o.sleeveCreateEnabled) f_.controls().setEnabled("sSpeedButton85_cre_bras_profil", *o.sleeveCreateEnabled);
  // The steps in their order: the zoom and the message where they stand.
  f_.runBustSteps(o.steps, o.info ? std::optional<std::pair<QString, plat::TColor>>({*o.info, o.infoColor})
                                  : std::nullopt);
  const plat::NameIndex& c = f_.controls();
  if (o.frontBaseEnabled) c.setEnabled("sSpeedButton82_cpoie_buste", *o.frontBaseEnabled);
  if (o.backBaseEnabled) c.setEnabled("sSpeedButton84_copie_bust_derriere", *o.backBaseEnabled);
  if (o.backMeasuresEnabled) c.setEnabled("sSpeedButton84_modif_bust", *o.backMeasuresEnabled);
  if (o.profileBaseEnabled) c.setEnabled("sSpeedButton84_profil", *o.profileBaseEnabled);
  // This flag and the two plain flags below work one way: false doesn't enable the buttons again,
  // disable the zoom or show the panel.
  if (o.modelButtonsDisabled) {
    c.setEnabled("sSpeedButton69", false);
    c.setEnabled("sSpeedButton58005", false);
  }
  // Set after the steps, because a ReloadMeasures or ChooseStandardSize step may run
  // ChooseBustSize() first.
  if (o.sizeIndex) bustPanel().setSizeIndex(*o.sizeIndex);
  if (o.zoomEnabled) f_.sTrackBar1->setEnabled(true);
  if (o.hideMeasuresPanel) c.hide("sPanel39");
}

// Needs bustSelection_ and basePatterns_ to exist already, since both are dereferenced here. The
// adapter is created before the selection panel is given its window.
void TForm1::buildBust() {
  Image_ceapbooking = bustSelection_->Image_ceapbooking;
  bustWindow_ = new BustWindowAdapter(*this);
  bustSelection_->setWindow(bustWindow_);
  plat::onClick(basePatterns_->sSpeedButton85_cre_bras_profil, [] { bustProjectCommands().BuildSleeveBaseBlock(); });
  plat::onClick(basePatterns_->sSpeedButton85_cre_vur_derriere, [] { bustProjectCommands().BuildBackBaseBlock(); });
  plat::onClick(basePatterns_->sSpeedButton82_moulage, [] { blocksService().DevelopMouldingAgain(); });
  plat::onClick(basePatterns_->SpeedButton27_reconstruit, [this] { SpeedButton27_reconstruitClick(); });
  // The memo panel gets its access to the window as three callbacks: repaint the figure, run the
  // sSpeedButton4601 handler, and enable a control by name.
  basePatterns_->memos->setFrame({[this] { RepaintFigure(); }, [this] { sSpeedButton4601Click(); },
                                  [this](const char* name, bool on) { controls().setEnabled(name, on); }});
  // The base patterns of the bust's sides open once a project is started on a bust.
  for (const char* name : {"sSpeedButton82_cpoie_buste", "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil"})
    controls().setEnabled(name, false);
}

// Builds a fresh snapshot at each call, so a drawing sees the controls as they are at that moment.
// ReadBustPanelInputs must come first: the arm fields further down are copied from the edits it
// fills.
BustViewInputs TForm1::bustViewInputs() const {
  BustViewInputs in;
  ReadBustPanelInputs(bustPanel(), in);
  in.zoom = zoom();
  in.imageWidth = Image2->canvas().width();
  // The arm and leg options of the measure panel (its arm check box follows
  // the bust panel's radios), read without building it.
  in.arms = bustMeasures().armsChecked();
  in.legs = bustMeasures().legsChecked();
  in.penWidth = sComboBox19->currentText();
  // With no colour selected the box gives clNone, and the bust is then drawn in black.
  const plat::TColor colour = sColorBox2_buste->selectedColor();
  in.bustColor = colour == plat::clNone ? plat::clBlack : colour;
  // Each ease is stored under its measure's key with one more 1: contour_bas11 has its ease in
  // contour_bas111. Count the digits with care, as tour_bras1111 is the arm's ease but
  // tour_bras11111 is the lower arm.
  in.contourBas = BaseMeasureText(QStringLiteral("contour_bas11"));
  in.contourBasEase = BaseMeasureText(QStringLiteral("contour_bas111"));
  in.patternArmhole = BaseMeasureText(QStringLiteral("longueur_emmenchure11"));
  in.patternArmholeEase = BaseMeasureText(QStringLiteral("longueur_emmenchure111"));
  // The profile panel's arm edits copy the bust's own; the drawing takes
  // the bust's, which are current while their change is validated.
  in.patternArm = in.edits[static_cast<int>(BustEdit::Arm)];
  in.patternArmLength = in.edits[static_cast<int>(BustEdit::ArmLength)];
  in.sleeveArm = BaseMeasureText(QStringLiteral("tour_bras111"));
  in.sleeveArmEase = BaseMeasureText(QStringLiteral("tour_bras1111"));
  in.sleeveLowerArm = BaseMeasureText(QStringLiteral("tour_bras11111"));
  in.sleeveLowerArmEase = BaseMeasureText(QStringLiteral("tour_bras111111"));
  in.sleeveArmLength = BaseMeasureText(QStringLiteral("longueur_bras111"));
  in.sleeveArmLengthEase = BaseMeasureText(QStringLiteral("longueur_bras1111"));
  in.garmentType = garmentTypeIndex();
  return in;
}

// ---- Views ------------------------------------------------------------------------------

// A view drawn on Image2; while the start-up's bust pictures are
// discarded, drawn for its measures, key points and drawn area alone: on a
// canvas of no size that takes Image2's pen, brush and pen position and
// gives them back as the drawing left them.
void TForm1::drawBustView(BustViewResult (*draw)(plat::Canvas&, const BustViewInputs&)) {
  // The inputs are read once, before the drawing, because the result may rewrite contour_bas11,
  // which is one of them.
  const BustViewInputs in = bustViewInputs();
  plat::Canvas& image2 = Image2->canvas();
  // Image2 is drawn on directly unless the start-up pictures are being discarded and no model
  // trace is active; a nonzero ModelTraceActive is enough to get the real picture.
  if (!startupBustPicturesDiscarded_ || ModelTraceActive != 0) {
    showBustView(*this, draw(image2, in));
    return;
  }
  plat::Canvas settings;
  settings.copySettingsFrom(image2);
  const BustViewResult r = draw(settings, in);
  // Hands the pen, brush and pen position back to Image2, so the next drawing starts from the same
  // state as after a real one.
  image2.copySettingsFrom(settings);
  showBustView(*this, r);
}

// The talven:: prefix is required here and below: inside a member, the bare name would find the
// method of the same name instead of the free function.
void TForm1::DrawBustFrontView() { drawBustView(&talven::DrawBustFrontView); }
void TForm1::DrawBustBackView() { drawBustView(&talven::DrawBustBackView); }
void TForm1::DrawBustProfileView() { drawBustView(&talven::DrawBustProfileView); }
void TForm1::ComputeBustFrontPoints() { talven::ComputeBustFrontPoints(bustViewInputs()); }
void TForm1::ComputeBustProfilePoints() { talven::ComputeBustProfilePoints(bustViewInputs()); }
void TForm1::BuildBustBaseOutline() {
  // The figure is repainted only when the outline builder returns true.
  if (talven::BuildBustBaseOutline(bustViewInputs())) RepaintFigure();
}
void TForm1::DrawMannequinOverlay() {
  // The overlay goes to the projection panel's own image, while the inputs still carry the width
  // of Image2.
  plat::ImageView* tracer = mouldProjection().sImage_copy_tracer;
  talven::DrawMannequinOverlay(bustViewInputs(), &tracer->canvas());
  tracer->update();
}
float TForm1::ComputeEllipseAxis() { return talven::ComputeEllipseAxis(); }

// Runs the steps one after the other in the order given, so a step that draws must stand before
// one that copies or covers its result.
void TForm1::runBustSteps(const std::vector<BustStep>& steps,
                          const std::optional<std::pair<QString, plat::TColor>>& info) {
  for (const BustStep step : steps) {
    switch (step) {
      case BustStep::ReloadMeasures: {
        const BustPanel& panel = bustPanel();
        // Three cases: no personal entry selected (negative index) loads the standard size; a
        // selected entry in a filled list loads that bust; a selection with an empty list changes
        // nothing.
        if (panel.personalSelection() < 0)
          ChooseBustSize();
        else if (panel.personalCount() > 0)
          SelectPersonalBust();
        break;
      }
      case BustStep::ChooseStandardSize: ChooseBustSize(); break;
      case BustStep::DrawFrontView: DrawBustFrontView(); break;
      case BustStep::DrawBackView: DrawBustBackView(); break;
      case BustStep::DrawProfileView: DrawBustProfileView(); break;
      case BustStep::BuildFrontBlock: bustProjectCommands().BuildFrontBaseBlock(); break;
      case BustStep::BuildSleeveBlock: bustProjectCommands().BuildSleeveBaseBlock(); break;
      case BustStep::BuildBackBlock: bustProjectCommands().BuildBackBaseBlock(); break;
      case BustStep::LoadFigureFromBustBase: bustProjectCommands().LoadFigureFromBustBase(); break;
      case BustStep::GenerateBaseFigurePoints: bustProjectCommands().GenerateBaseFigurePoints(); break;
      case BustStep::BuildBustBaseOutline: BuildBustBaseOutline(); break;
      case BustStep::StoreCuttingPlan: bustProjectCommands().StoreCuttingPlan(); break;
      case BustStep::ClearImage1: {
        plat::Canvas& c = Image1->canvas();
        const plat::Canvas& bust = Image2->canvas();
        // Only the part of Image1 that Image2 covers is whitened. With Image1 at 1000 x 600 and
        // Image2 at 800 x 600, the width test fails, (0, 0)-(800, 600) turns white and the right
        // 200 columns keep their drawing.
        if (bust.width() >= c.width() && bust.height() >= c.height())
          c.clear(plat::clWhite);
        else
          whiten(c, bust.width(), bust.height());
        Image1->update();
        break;
      }
      case BustStep::ClearImage2:
        Image2->canvas().clear(plat::clWhite);
        Image2->show();
        Image2->update();
        break;
      // Unlike ClearImage2, this doesn't show a hidden Image2, and on a canvas larger than 6000
      // either way it leaves what lies beyond.
      case BustStep::ClearImage2Area:
        whiten(Image2->canvas(), 6000, 6000);
        Image2->update();
        break;
      case BustStep::MakeImage1Transparent: Image1->setTransparent(true); break;
      case BustStep::ScrollToTop: ScrollBox5->verticalScrollBar()->setValue(0); break;
      case BustStep::RedrawFigure: RepaintFigure(); break;
      case BustStep::SlideBasePatternPanel:
        slideSidePanelIn(basePatterns_);
        break;
      case BustStep::TakeToolStart:
        // Keeps a copy of Image1 as it stands at this step, so later drawing on Image1 doesn't
        // change the copy.
        ToolStartImage.copyFrom(Image1->canvas());
        Image1->setCursor(ImageCursor(CursorDrag));
        controls().setEnabled("sSpeedButton26", true);
        break;
      case BustStep::ZoomOne: sTrackBar1->setValue(1); break;
      case BustStep::ShowInfo:
        if (info) setInfo(info->first, info->second);
        break;
    }
  }
}

// ---- The bust panel -----------------------------------------------------------------------

void TForm1::sSpeedButtonBustClick() {
  // Measures are reloaded before runCheckedSide() below, so the side's view is drawn from current
  // values.
  runBustSteps({BustStep::ReloadMeasures});
  setInfo(plat::localText(kChooseBust, LanguageIndex), plat::clMaroon);
  if (sPanel3->isHidden()) sSpeedButton16Click();
  // Image2 stays hidden while the side handler works and is shown again once the size entry is
  // set.
  Image2->hide();
  bustSelection_->runCheckedSide();
  // A negative entry means the base size has no line in the list, and the panel then keeps its
  // current size.
  if (const int entry = BustSizeEntry(BaseSize); entry >= 0) bustPanel().setSizeIndex(entry);
  Image2->show();
  Image1->setTransparent(true);
  bustSelection_->setGeometry(BustSelectionPanel::DesignLeft, BustSelectionPanel::DesignTop,
                              BustSelectionPanel::DesignWidth, BustSelectionPanel::DesignHeight);
  // Done after runCheckedSide(), because an outcome applied by the adapter can enable the
  // back-base button named first.
  for (const char* name : {"sSpeedButton84_copie_bust_derriere", "sSpeedButton83_correction_point",
                           "sSpeedButton82_moulage", "sSpeedButton91", "sSpeedButton95"})
    controls().setEnabled(name, false);
  // A grid shown is drawn again over the bust the side handler just drew.
  if (GridShown == 1) {
    // The flag is cleared first so that the grid button's handler takes the grid as hidden and
    // draws it, rather than switching it off.
    GridShown = 0;
    sSpeedButton4600Click();
  }
  bustSelection_->show();
  bustSelection_->raise();
  controls().setEnabled("sSpeedButtonefface_buste", true);
  RepaintFigure();
  bustSelection_->sSpeedButton_annule->setEnabled(bustSelection_->side() != BustSide::None);
  // toInt() gives 0 for a text that isn't a whole number, so "38" ends the label with 38 and an
  // empty text ends it with 0.
  bustSelection_->sLabel21->setText(plat::localText(kBaseBustSize, LanguageIndex) +
                                    QString::number(ProjectSizeText.toInt()));
  bustSelection_->sLabel21->move(LanguageIndex == 0 ? 136 : 144, bustSelection_->sLabel21->y());
}

void TForm1::sRadioButton19Click() { bustSelection_->sRadioButton19Click(); }
void TForm1::sRadioButton20Click() { bustSelection_->sRadioButton20Click(); }
void TForm1::sRadioButton21Click() { bustSelection_->sRadioButton21Click(); }
void TForm1::sRadioButton25Click() { bustSelection_->sRadioButton25Click(); }
void TForm1::sRadioButton26Click() { bustSelection_->sRadioButton26Click(); }
void TForm1::sSpeedButton_rappelClick() { bustSelection_->sSpeedButton_rappelClick(); }
void TForm1::sSpeedButton_annuleClick() { bustSelection_->sSpeedButton_annuleClick(); }


// The radios are gathered into a plain choice and the logic decides. The steps run before the
// selection panel is hidden, so they still find it as it was.
void TForm1::sRadioButton29Click() {
  const BustPanel& measures = bustPanel();
  BackBustChoice choice;
  choice.autoCorrection = measures.autoCorrectionChecked();
  choice.frontRadio = measures.frontChecked();
  choice.backRadio = measures.backChecked();
  choice.profileRadio = measures.profileChecked();
  const BackBustOutcome o = ChooseBackBustInMeasuresPanel(choice);
  BustPanel& panel = bustPanel();
  panel.enablePrintButtons(o.printButtonsEnabled);
  // One flag drives both pictures: asking for the back picture means turning the front one off.
  panel.showFrontPicture(!o.showBackPicture);
  runBustSteps(o.steps);
  if (o.hideBustPanel) bustSelection_->hide();
}

void TForm1::sCheckBox15Click() { ValidateBustMeasures(); }

// ---- The base-pattern panel ------------------------------------------------------------------

namespace {

// `measureFile`: the back view, which shows the measurement file's state.
void applyBasePattern(TForm1& f, const BasePatternOutcome& o, bool measureFile = false) {
  BaseBlocksPanel& p = f.basePatterns();
  // The list is emptied first because addItems appends; without it, each opening would repeat the
  // memos.
  p.sListBox3->clear();
  p.sListBox3->addItems(o.memos);
  if (o.lastMemoNumber) p.Label233->setText(*o.lastMemoNumber);
  // A negative selection leaves the up-down where it was. Otherwise the row is set after the items
  // exist, and the up-down takes the same index as the list.
  if (o.memoSelection >= 0) {
    p.sListBox3->setCurrentRow(o.memoSelection);
    p.sUpDown12->setPosition(o.memoSelection);
  }
  // An armed button is both enabled and checked; sleeveCreateEnabled below enables the sleeve
  // button without checking it.
  for (const auto& [armed, button] : {std::pair{o.sleeveCreateArmed, p.sSpeedButton85_cre_bras_profil},
                                      std::pair{o.backCreateArmed, p.sSpeedButton85_cre_vur_derriere}}) {
    if (!armed) continue;
    button->setEnabled(true);
    button->setChecked(true);
  }
  if (o.sleeveCreateEnabled) p.sSpeedButton85_cre_bras_profil->setEnabled(true);
  if (o.bustButtonDisabled) f.controls().setEnabled("sSpeedButtonBust", false);
  if (o.measureFileLabel) f.controls().setCaption("Label61", *o.measureFileLabel);
  // With measureFile false the label stays null and its colour is left alone, though its caption
  // may have changed above. clNone restores the application's normal text colour, which removes a
  // colour set by an earlier opening.
  if (auto* label = measureFile ? f.controls().get<QLabel>("Label61") : nullptr) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, o.measureFileLabelColor == plat::clNone
                                           ? QApplication::palette().color(QPalette::WindowText)
                                           : plat::toQColor(o.measureFileLabelColor));
    label->setPalette(pal);
  }
  if (o.info) f.setInfo(*o.info, o.infoColor);
  // No message is passed on, so a ShowInfo step does nothing here; the outcome's message has
  // already been set above, before the steps.
  f.runBustSteps(o.steps);
}

}  // namespace

void TForm1::OpenBasePatternPanel(int slot) { applyBasePattern(*this, talven::OpenBasePatternPanel(slot)); }

void TForm1::sSpeedButton84_profilClick() { applyBasePattern(*this, OpenSleeveBasePattern()); }

void TForm1::sSpeedButton82_cpoie_busteClick() {
  // The front view becomes the current one only when no bust view is active, and this is settled
  // before the base pattern opens.
  if (!BustViewActive()) BustFrontView = 1;
  BaseBlocksPanel& page = basePatterns();
  page.sSpeedButton84_cre_bust_face->setEnabled(true);
  page.sSpeedButton84_cre_bust_face->setChecked(true);
  applyBasePattern(*this, OpenFrontBasePattern(StepContourSelection == 1), true);
  ShowBasePatternCaptions();
}

void TForm1::sSpeedButton84_copie_bust_derriereClick() {
  // The profile button's state is read as an input: buildBust() disables it, and an outcome with
  // profileBaseEnabled can enable it.
  applyBasePattern(*this, OpenBackBasePattern(enabled(*this, "sSpeedButton84_profil"), StepContourSelection == 1),
                   true);
}

// ---- The point-cut tool ------------------------------------------------------------------------

void TForm1::sSpeedButton91_sup_gaucheClick() {
  // The confirmation runs before the tool starts, so StartPointCutTool() works from the state it
  // leaves.
  if (PointCutNeedsConfirm()) bustProjectCommands().ConfirmReturnToUnmouldedFigure();
  const BustPanelOutcome o = StartPointCutTool();
  // Only the steps and the message of this outcome are used; its other fields go through
  // applyBustOutcome alone. The message comes last, so it replaces one set by a step.
  runBustSteps(o.steps);
  if (o.info) setInfo(*o.info, o.infoColor);
}

}  // namespace talven

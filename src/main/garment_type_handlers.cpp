// The garment-type catalogue on the window: choosing a type, the access to
// the base-pattern panel, the return to the base trace of a view and the
// dressing bust shown behind the drawing or covered.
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
#include <cmath>

#include "blocks/blocks_nesting.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/garment_catalogue.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_commands.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_project.h"
#include "bust/bust_state.h"
#include "canvas/canvas_host.h"
#include "canvas/draw_history.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "elements/element_bank.h"
#include "elements/elements_panel.h"
#include "main/form1.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::TColor kMarkerGrey = 0x666666;

void setText(QLineEdit* edit, const QString& text) {
  if (edit && edit->text() != text) edit->setText(text);
}
void setText(QLineEdit* edit, const char* text) { setText(edit, QString::fromUtf8(text)); }

// The panel values and neckline heights of a type, written in the front view.
void writePanelValues(BaseMeasuresPanel& m, const GarmentPanelValues& v) {
  const std::pair<QLineEdit*, const char*> fields[] = {
      {m.longueur_bras111, v.longueur_bras111},
      {m.tour_de_cou11, v.tour_de_cou11},
      {m.largeur_epaule11, v.largeur_epaule11},
      {m.largeur_epaule_epaule11, v.largeur_epaule_epaule11},
      {m.longueur_emmenchure11, v.longueur_emmenchure11},
      {m.contour_sous_bas11, v.contour_sous_bas11},
      {m.hauteur_sous_bras11, v.hauteur_sous_bras11},
      {m.ligne_emmenchure1111, v.ligne_emmenchure1111},
      {m.sEdit12_hauteur_colle, v.sEdit12_hauteur_colle},
      {m.hauteur_dos11, v.hauteur_dos11},
      {m.tour_taille11, v.tour_taille11},
  };
  for (const auto& [edit, text] : fields)
    if (text) setText(edit, text);
  FrontNeckHeight = v.frontNeckHeight;
  BackNeckHeight = v.backNeckHeight;
}

// "41", "40", 18.7 and "62": the fitted blouse and the short skirt.
void writeBlouseLengths(BaseMeasuresPanel& m) {
  setText(m.hauteur_dos11, "41");
  setText(m.longueur_bras111, "40");
  setText(m.hauteur_sous_bras11, plat::floatToStr(18.7));
  setText(m.tour_taille11, "62");
}

// A text the type change reads as a number; reported when it is none.
std::optional<double> readNumber(const QLineEdit* edit) {
  const QString text = edit ? edit->text() : QString();
  const auto v = plat::strToFloat(text);
  if (!v) plat::reportNotANumber(text, LanguageIndex);
  return v;
}

bool front() { return BustFrontView == 1; }
bool back() { return BustBackView == 1; }
bool profile() { return BustProfileView == 1; }

}  // namespace

BaseBlocksPanel& TForm1::basePatterns() const { return *basePatterns_; }

GarmentPickerPanel& TForm1::garmentPicker() const { return *garmentPicker_; }

void TForm1::connectGarmentCatalogue() {
  plat::onComboChange(garmentPicker_->sComboBox13_selection_type, [this] { sComboBox13_selection_typeChange(); });
  plat::onClick(basePatterns_->sSpeedButton84_cre_bust_face, [this] { sSpeedButton84_cre_bust_faceClick(); });
  plat::onClick(basePatterns_->SpeedButton25, [this] { SpeedButton25Click(); });
  if (auto* bust = controls().get<QToolButton>("sSpeedButtonefface_buste"))
    plat::onClick(bust, [this] { sSpeedButtonefface_busteClick(); });
  plat::onRadioClick(sRadioButton31_sans_tracer, [this] { sRadioButton31_sans_tracerClick(); });
}

// The free trace in one view: the project no longer counts as one with
// access to the base pattern.
void TForm1::sRadioButton31_sans_tracerClick() { plat::uncheckRadio(RadioButton1); }

// "Appliquer" of the measure panel: the base blocks apply it, through the
// bust commands the measure panel's other buttons use too.
void TForm1::sSpeedButton83_modif_face_derriereClick() { bustProjectCommands().ApplyBaseMeasures(); }

// "Appliquer" run by the type change; false when the commands were stopped
// meanwhile or Apply ended on a text that is not a number (reported).
bool TForm1::ApplyForGarmentType() {
  sSpeedButton83_modif_face_derriereClick();
  return !BlocksNestingScope::stopped() && ApplyConversionFailed == 0;
}

// Steps 1 to 4 of the type change: zoom 1, the arm length and the caption,
// the figure emptied for a new base trace, the drawing scrolled to the
// type's block and the element picture emptied.
void TForm1::StartGarmentTypeChange(int t) {
  BaseMeasuresPanel& m = baseMeasures();
  BaseBlocksPanel& page = basePatterns();
  const bool known = t >= 0 && t < GarmentTypeCount;
  // 1. Zoom 1, the arm length, the caption.
  sTrackBar1->setValue(1);
  setText(m.longueur_bras111, "59");
  if (known) {
    page.Label310->setText(GarmentTypeCaption(t, LanguageIndex));
    plat::setFontColor(page.Label310, plat::clHighlight);
  }
  // 2. A new base trace: the figure emptied.
  if (controls().isChecked("sRadioButton30_avec_tracer_base")) {
    ClearFigureForGarmentType();
    Image3->canvas().clear(plat::clWhite);
    Image3->update();
    garmentPicker().sUpDown4->setEnabled(true);
  }
  // 3. The drawing scrolled to the type's block.
  if (BustViewActive() && known) ScrollBox5->verticalScrollBar()->setValue(GarmentDrawingScroll(t));
  // 4. The element picture emptied.
  if (Image4_ajout) {
    plat::Canvas& elements = Image4_ajout->canvas();
    elements.brush() = {plat::clWhite, plat::BrushStyle::Solid};
    elements.fillRect(0, 0, 300, 700);
    Image4_ajout->update();
  }
  // The element panel's total, for the selection of its lists.
  elements().sLabel107->setText(QString::number(CountSelectionElements(elementSelection())));
}

// The bust drawn again in the back or profile view that is active.
void TForm1::DrawBackOrProfileBust() {
  if (profile()) {
    ClearKeyShifts47();
    DrawBustFrontView();
  }
  if (back()) {
    ClearKeyShifts47();
    DrawBustBackView();
  }
}

// The skirt of the skirt types drawn on the bust from its waist and hips;
// false when a measure is not a number.
bool TForm1::DrawGarmentSkirtStep(int halfWidth) {
  BaseMeasuresPanel& m = baseMeasures();
  BustCreationPanel& bust = bustMeasures();
  const auto k = [this] { return PixelsPerCm * 0.1 * zoom(); };
  const auto waist = readNumber(bust.tour_taille1);
  if (!waist) return false;
  const auto hips = readNumber(bust.tour_hanche1);
  if (!hips) return false;
  NeckCircumferenceInput = static_cast<float>(std::floor(*waist));
  SkirtStepInput in;
  in.waistAxis = ComputeEllipseAxis();
  NeckCircumferenceInput = static_cast<float>(std::floor(*hips));
  in.hipAxis = ComputeEllipseAxis();
  in.buttockIndex = std::max(0, bust.sComboBox1_fesse->currentIndex());
  setText(m.hauteur_jupe11, "50");
  const auto skirt = readNumber(m.hauteur_jupe11);
  if (!skirt) return false;
  const auto extra = readNumber(m.hauteur_jupe111);
  if (!extra) return false;
  SkirtHeight = plat::truncToInt((std::floor(*skirt) + std::floor(*extra)) * k(), SkirtHeightLimit);
  in.skirtHeight = SkirtHeight;
  in.k = k();
  in.halfWidth = halfWidth;
  const SkirtCurves c = ComputeSkirtStep(in);
  plat::Canvas& bustImage = Image2->canvas();
  bustImage.polyBezier(c.left);
  bustImage.polyBezier(c.right);
  Image2->update();
  return true;
}

// The trousers types' own values: the heights and rounds from the bust,
// the ease and the trousers figure of the active view; false when the
// change ends here.
bool TForm1::ApplyTrousersTypeValues(int t) {
  BaseMeasuresPanel& m = baseMeasures();
  const auto stopped = [] { return BlocksNestingScope::stopped(); };
  const auto k = [this] { return PixelsPerCm * 0.1 * zoom(); };
  ClearKeyShifts47();
  DrawBustFrontView();
  BustCreationPanel& bust = bustMeasures();
  const char* height = t == gtLongPants ? "57" : "40";
  const char* ankle = t == gtLongPants ? "94" : "40";
  setText(m.sEdit18_hauteur_genoux_pantalon, height);
  setText(m.sEdit17_taille_chevile_pantalon, ankle);
  setText(controls().get<QLineEdit>("sEdit18_hauteur_genoux_pantalon_1"), m.sEdit18_hauteur_genoux_pantalon->text());
  setText(controls().get<QLineEdit>("sEdit17_taille_chevile_pantalon_1"), m.sEdit17_taille_chevile_pantalon->text());
  if (t == gtShortPants) {
    setText(m.sEdit19_contour_genous_pantalon, "38");
    setText(m.sEdit22_contour_cheville_pantalon, "38");
  }
  setText(m.tour_taille_pantalon, bust.tour_taille1->text());
  setText(m.tour_hanche_pantalon, bust.tour_hanche1->text());
  setText(m.sEdit14_contour_cuisse_pantalon, bust.sEdit14_contour_cuisse->text());
  if (t == gtLongPants) {
    setText(m.sEdit19_contour_genous_pantalon, bust.sEdit19_contour_genous->text());
    setText(m.sEdit22_contour_cheville_pantalon, bust.sEdit22_contour_cheville->text());
    m.sComboBox17->setCurrentIndex(5);
    BaseMeasures.EaseIndex = 5;
    FigureTop = 100;
    if (front()) blocksService().LoadTrousersFrontFigure();
    if (back()) blocksService().LoadTrousersBackFigure();
    if (stopped()) return false;
    FigureTop = 100;
    m.sComboBox17->setCurrentIndex(5);
  } else {
    setText(m.sEdit19_contour_genous_pantalon, "35");
    setText(m.sEdit22_contour_cheville_pantalon, bust.sEdit22_contour_cheville->text());
    // Item 3 chosen; the "5" the list then shows is its text only.
    m.sComboBox17->setCurrentIndex(3);
    BaseMeasures.EaseIndex = 3;
    if (!ApplyForGarmentType()) return false;
    const auto knee = readNumber(m.sEdit18_hauteur_genoux_pantalon);
    if (!knee) return false;
    const auto ankleHeight = readNumber(m.sEdit17_taille_chevile_pantalon);
    if (!ankleHeight) return false;
    SetShortPantsKneeAndAnkle(*knee, *ankleHeight, k());
    if (front()) blocksService().LoadTrousersFrontFigure();
    if (back()) blocksService().LoadTrousersBackFigure();
    if (stopped()) return false;
    FigureTop = 100;
  }
  RedrawPointsAndCurves(canvasHost(), MouseX, MouseY);
  return true;
}

// Step 8 of the type change: the type's own values applied to the bust;
// false when the change ends here.
bool TForm1::ApplyGarmentTypeValues(int t, int halfWidth) {
  BaseMeasuresPanel& m = baseMeasures();
  switch (t) {
    case gtFittedBlouse:
    case gtShortDress:
    case gtShortCoat:
    case gtLongCoat:
    case gtLongDress:
      ClearKeyShifts47();
      if (front()) {
        DrawBustFrontView();
        if (t != gtShortCoat && t != gtLongDress) {
          SetGarmentFrontShifts(t);
          BustKeyPoints.Y[4] = 4758.0f;
          BustKeyPoints.Y[3] = 3299.0f;
        }
        writePanelValues(m, *GarmentTypePanelValues(t));
      }
      DrawBustFrontView();
      if (!ApplyForGarmentType()) return false;
      if (t == gtLongCoat || t == gtLongDress) setText(m.tour_taille11, m.contour_sous_bas11->text());
      FigureTop = 28;
      return true;
    case gtFittedDress:
      // The skirt types have values of their own in the front only: in the
      // other views even the waist shifts stay.
      if (!front()) return true;
      FigureTop = 30;
      ClearKeyShifts47();
      writePanelValues(m, *GarmentTypePanelValues(t));
      setText(m.hauteur_jupe11, "50");
      SkirtHeight = 50;
      DrawBustFrontView();
      setText(m.contour_sous_bas11, "75");
      if (!ApplyForGarmentType()) return false;
      DrawBackOrProfileBust();
      return DrawGarmentSkirtStep(halfWidth);
    case gtShortSkirt:
      if (!front()) return true;
      ClearKeyShifts47();
      DrawBustFrontView();
      BustKeyPoints.Y[4] = 4758.0f;
      BustKeyPoints.Y[3] = 3299.0f;
      writeBlouseLengths(m);
      SkirtHeight = 20;
      setText(m.hauteur_jupe11, "20");
      if (!ApplyForGarmentType()) return false;
      DrawBackOrProfileBust();
      FigureTop = 30;
      KeyPointShifts = TKeyPoints{};
      DrawBustFrontView();
      if (!DrawGarmentSkirtStep(halfWidth)) return false;
      blocksService().RestoreTrousersMeasuresFromBust();
      return !BlocksNestingScope::stopped();
    case gtLongPants:
    case gtShortPants: return ApplyTrousersTypeValues(t);
    default: return true;
  }
}

// Step 12 of the type change: the late types, and the fitted blouse's
// lengths once more; false when the change ends here.
bool TForm1::ApplyLateGarmentTypeValues(int t) {
  BaseMeasuresPanel& m = baseMeasures();
  switch (t) {
    case gtFittedTShirts:
    case gtStraightTShirts:
    case gtStraightBlouse:
      ClearKeyShifts47();
      if (front()) {
        DrawBustFrontView();
        writePanelValues(m, *GarmentTypePanelValues(t));
      }
      DrawBustFrontView();
      if (t == gtStraightBlouse)
        setText(m.longueur_bras111, "30");
      else
        setText(m.longueur_bras111, m.longueur_emmenchure11->text());
      if (!ApplyForGarmentType()) return false;
      FigureTop = 28;
      return true;
    case gtFittedBlouse:
      ClearKeyShifts47();
      if (front()) {
        DrawBustFrontView();
        writeBlouseLengths(m);
        FrontNeckHeight = 30.0f;
        BackNeckHeight = 40.0f;
        if (!ApplyForGarmentType()) return false;
      }
      DrawBackOrProfileBust();
      FigureTop = 28;
      return true;
    default: return true;
  }
}

// Steps 13 to 15 of the type change: the point markers and the block's
// surfaces.
void TForm1::DrawGarmentMarkersAndSurfaces(int t) {
  plat::Canvas& drawing = Image1->canvas();
  drawing.pen().color = kMarkerGrey;
  drawing.pen().style = plat::PenStyle::Solid;
  drawing.brush() = {kMarkerGrey, plat::BrushStyle::Solid};
  const double scale = 0.1 * zoom();
  for (int i = 0; i < FigureScanTop(); ++i) {
    const int x = plat::truncToInt(FigureX[i] * scale);
    const int y = plat::truncToInt(FigureY[i] * scale);
    drawing.ellipse(x - 5, y - 5, x + 5, y + 5);
  }
  for (const QPoint& seed : GarmentFillSeeds(t))
    drawing.floodFill(seed.x(), seed.y(), drawing.pixel(seed.x(), seed.y()), plat::FillStyle::Surface);
  Image1->update();
  if (basePatterns_->isVisible()) blocksService().FillFigureSurfaces();
}

void TForm1::sComboBox13_selection_typeChange() {
  if (!garmentPicker_) return;
  // The builders and Apply may run this change again: past the nesting
  // limit every open command returns (stopped() after each such call).
  const BlocksNestingScope nesting;
  if (!nesting.opened()) return;
  BaseMeasuresPanel& m = baseMeasures();
  const int t = garmentPicker().sComboBox13_selection_type->currentIndex();
  const auto stopped = [] { return BlocksNestingScope::stopped(); };

  // 1 to 4.
  StartGarmentTypeChange(t);
  // A free trace (no bust view) is the user's own drawing: the type is
  // chosen for the blocks to come, and the figure stays as it is.
  if (!BustViewActive()) {
    finishGarmentTypeChange(t, false);
    return;
  }

  // 5 to 7.
  SkirtHeight = plat::truncToInt(BustMeasures.HipDepthPx);
  PresetGarmentLines13And14();
  const int halfWidth = Image2->canvas().width() / 2;
  setText(m.largeur_epaule11, "12");
  for (int p : {2, 3, 8, 9}) KeyPointShifts.X[p] = 0.0f;

  // 8. The type's own values.
  if (!ApplyGarmentTypeValues(t, halfWidth)) return;

  // 9. The block of the active view rebuilt.
  if (!IsTrousersType(t)) {
    if (front())
      sSpeedButton84_cre_bust_faceClick();
    else if (back())
      blocksService().GenerateBaseFigurePoints();
    if (stopped()) return;
  }
  RecordFigureHistoryStep(canvasHost());
  controls().setCaption("sLabel135", QStringLiteral("1"));
  controls().setCaption("sLabel133", QStringLiteral("1"));
  LastStepNumber = ShownStepNumber = 1;
  controls().setEnabled("sSpeedButton108_implement", true);
  controls().setEnabled("sSpeedButton109_desimplemente", true);
  // 10. The block as first built, kept until the project changes.
  if (ProjectModified == 0) MemoriseGarmentKeyPoints();
  basePatterns().SpeedButton25->setEnabled(true);
  // 11. The overlays that are on drawn again.
  RedrawFigureOverlays();

  // 12.
  if (!ApplyLateGarmentTypeValues(t)) return;

  // 13 to 15.
  DrawGarmentMarkersAndSurfaces(t);

  finishGarmentTypeChange(t, true);
}

// Each overlay handler toggles its display: its flag is cleared first so
// that it draws the display again for the new figure.
void TForm1::RedrawFigureOverlays() {
  if (LineMaskShown == 1) {
    if (const auto r = ComputeFigureLineLengths(&Image1->canvas()); r.sLabel16) controls().setCaption("sLabel16", *r.sLabel16);
  }
  if (AllLengthsShown == 1) {
    AllLengthsShown = 0;
    sSpeedButton4601Click();
  }
  if (LengthsShown == 1) {
    LengthsShown = 0;
    canvasHost().refreshLengths();
  }
  if (DimensionsShown == 1) {
    DimensionsShown = 0;
    canvasHost().refreshDimensions();
  }
}

void TForm1::finishGarmentTypeChange(int t, bool figure) {
  // 16 to 19: the status line, the type's picture, the redraw, the neck.
  message_info->setText(GarmentTypeChangeInfo(LanguageIndex));
  GarmentPickerPanel& picker = garmentPicker();
  for (int i = 0; i < GarmentTypeCount; ++i) picker.typeButtons[i]->setEnabled(i == t);
  if (t >= 0 && t < GarmentTypeCount) picker.sScrollBox3->verticalScrollBar()->setValue(GarmentPictureRow(t));
  Image1MouseMove(MouseX, MouseY);
  NeckAdjustEnabled = GarmentNeckAdjust(t) ? 1 : 0;
  if (figure && NeckAdjustEnabled == 1) blocksService().ApplyNeckMeasurement();
}

}  // namespace talven

namespace talven {

namespace {

const char* const kRestoreQuestion[2] = {
    "Le tracé de cette vue de base a été modifié! \nVoulez vous restaurer le tracé de base de cette vue?\nSi oui les "
    "modifications apportées seront perdues.",
    "The layout of this basic view has been modified! \nDo you want to restore the basic plot of this view? \nIf so, "
    "the changes made will be lost."};
const char* const kRestoreTitle[2] = {"Message de Talven", "Message from Talven"};

}  // namespace

void TForm1::ShowBasePatternCaptions() {
  BaseBlocksPanel& page = basePatterns();
  const bool french = LanguageIndex == 0;
  page.sLabel81->setText(french ? QStringLiteral("12 Talvens de base") : QStringLiteral("12 Basic pattern"));
  page.sLabel81->move(french ? 14 : 27, page.sLabel81->y());
  const int t = garmentPicker_ ? garmentPicker_->sComboBox13_selection_type->currentIndex() : -1;
  if (t < 0 || t >= GarmentTypeCount) return;
  page.Label310->setText(GarmentTypeCaption(t, LanguageIndex));
  plat::setFontColor(page.Label310, plat::clHighlight);
}

void TForm1::SpeedButton25Click() {
  if (sTrackBar1->value() != 1)
    sTrackBar1->setValue(1);
  else
    sTrackBar1Change();
  // The question exists in French and English; the other languages ask it
  // in English.
  const int lang = LanguageIndex == 0 ? 0 : 1;
  if (plat::ask(QString::fromUtf8(kRestoreTitle[lang]), QString::fromUtf8(kRestoreQuestion[lang]),
                plat::Buttons::YesNo) != plat::Answer::Yes)
    return;
  TraceRetouched = 0;
  if (BustFrontView == 1)
    sComboBox13_selection_typeChange();
  else if (BustProfileView == 1)
    BuildBustBaseOutline();
}

void TForm1::sSpeedButtonefface_busteClick() {
  QToolButton* button = controls().get<QToolButton>("sSpeedButtonefface_buste");
  const auto hint = [&](const char* french, const char* english) {
    if (button) button->setToolTip(QString::fromUtf8(LanguageIndex == 0 ? french : english));
  };
  if (Image1->transparent()) {
    Image1->setTransparent(false);
    hint("Afficher le buste en cours", "Show current bust");
    DressingBustShown = 0;
  } else {
    Image1->setTransparent(true);
    hint("Masquer le buste en cours", "Hide the bust in progress");
    DressingBustShown = 1;
    if (!BustViewActive()) BustFrontView = 1;
    if (BustFrontView == 1) DrawBustFrontView();
    if (BustBackView == 1) DrawBustBackView();
    if (BustProfileView == 1) DrawBustProfileView();
  }
  GridShown = 0;
}

}  // namespace talven

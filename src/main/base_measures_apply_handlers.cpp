// The measure and ease panel of the base blocks (sPanel41) on the window:
// Apply, and the restore of the trace measures from the bust. The openings,
// Ok and Annuler are in base_measures_handlers.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "blocks/base_measures.h"
#include "blocks/blocks_nesting.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_catalogue.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_commands.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_state.h"
#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "editing/trace_snapshot.h"
#include "elements/elements_state.h"
#include "main/base_measures_parts.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "platform/widgets.h"
#include "projects/project_record.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

using namespace base_measures_parts;

// ---- Apply ------------------------------------------------------------------------------------

namespace {

// The bust measures given back the bust's own values (what is not a
// number is left as it is).
void GiveBackBustMeasures(const BaseMeasuresPanel& m, const BustCreationPanel& bust) {
  // An edit that reads as no number gives an empty optional, and each field is then skipped on its
  // own, so one bad text doesn't keep the others from being given back.
  const auto v = [](const QLineEdit* e) { return plat::strToFloat(e->text()); };
  const auto set = [](float& field, std::optional<double> value) {
    if (value) field = static_cast<float>(*value);
  };
  TBustMeasures& b = BustMeasures;
  // Needs both texts to read as numbers. The floor comes after the division here, unlike in
  // SetBustMeasuresFromPanel: a waist of 100 with an ease of 5 gives 16 + 0 = 16, where Apply's
  // own formula gives 17.5.
  if (const auto waist = v(bust.tour_taille1), ease = v(m.tour_taille111); waist && ease)
    b.WaistSixth = static_cast<float>(std::floor(*waist / 6) + std::floor(*ease / 6));
  // These lengths go back as whole centimetres from the bust's edits, so a back height of 42.7
  // returns as 42. The skirt height alone is taken from this panel.
  if (const auto x = v(bust.hauteur_dos1)) set(b.BackHeight, std::floor(*x));
  if (const auto x = v(bust.tour_de_cou1)) set(b.NeckCircumference, std::floor(*x));
  if (const auto x = v(bust.largeur_epaule1)) set(b.ShoulderWidth, std::floor(*x));
  if (const auto x = v(bust.longueur_emmenchure1)) set(b.ArmholeLength, std::floor(*x));
  if (const auto x = v(m.hauteur_jupe11)) SkirtHeight = plat::truncToInt(std::floor(*x), SkirtHeightLimit);
  // The two arm values come from the slots that both openings of the panel record, already scaled
  // to pixels, and not from the edits in centimetres.
  b.ArmTwoSevenths = SavedBustMeasures[13];
  b.ArmLength = SavedBustMeasures[14];
}

// Every edit whose text Apply reads as a number.
void ReadAppliedEntries(Reader& v, BaseMeasuresPanel& m, BustCreationPanel& bust, bool trousersFront) {
  // Read once here so that a single ok() test in ApplyBaseMeasures covers the reads of the later
  // steps, which run while the shared measures are being changed. A step that reads another edit
  // through the same reader needs that edit in this list too.
  for (QLineEdit* e : {m.tour_de_cou11, m.tour_de_cou111, m.largeur_epaule11, m.largeur_epaule111,
                       m.largeur_epaule_epaule11, m.longueur_emmenchure11, m.longueur_emmenchure111,
                       m.contour_sous_bas11, m.tour_hanche11, m.tour_hanche111, m.hauteur_dos11, m.hauteur_dos111,
                       m.tour_taille11, m.tour_taille111, m.tour_taille1111, m.tour_taille11111, m.hauteur_jupe11,
                       m.hauteur_jupe111, m.contour_bas11, m.contour_bas111, m.tour_bras111, m.longueur_bras111,
                       m.tour_bras11111, m.hauteur_sous_bras11, m.sEdit12_hauteur_colle, m.tour_taille_pantalon,
                       bust.tour_de_cou1, bust.largeur_epaule1, bust.longueur_emmenchure1, bust.hauteur_dos1,
                       bust.tour_taille1, bust.tour_hanche1, bust.tour_bras1, bust.longueur_bras1})
    v(e);
  // The trousers edits count only when trousers are placed, so a bad text in them doesn't end
  // Apply for another garment. The trousers waist is in the list above for all types because
  // AnyMeasureBelowBust reads it each time.
  if (trousersFront) {
    std::array<QLineEdit*, 9> trousers{};
    TrousersEdits(m, trousers);
    for (QLineEdit* e : trousers) v(e);
  }
}

// The neck, shoulder, armhole, waist, hip and back height of the bust
// measures from the panel's measures and eases, and the waist and side
// shifts.
void SetBustMeasuresFromPanel(Reader& v, BaseMeasuresPanel& m, BustCreationPanel& bust, int type, float ppc,
                              double k, int halfWidth, double allEase) {
  TBustMeasures& b = BustMeasures;
  // 9. The neck.
  b.NeckCircumference = static_cast<float>(v(m.tour_de_cou11) + v(m.tour_de_cou111));
  // Twice 0.159154943 is 1/pi, so this is the circumference divided by pi: 38 cm gives about 12.1
  // cm.
  b.NeckDiameter = static_cast<float>(b.NeckCircumference * 2 * 0.159154943);
  // With 12.1 cm and 40 units a cm the radius is about 242, and the offset below, which takes one
  // centimetre off the whole diameter first, about 444.
  b.NeckRadiusPx = static_cast<float>(ppc * b.NeckDiameter * 0.5);
  b.NeckOffsetPx = static_cast<float>((b.NeckDiameter - 1) * ppc);
  // 10, 11.
  b.ShoulderWidth = static_cast<float>(v(m.largeur_epaule11) + v(m.largeur_epaule111));
  b.ArmholeLength = static_cast<float>(v(m.longueur_emmenchure11) + v(m.longueur_emmenchure111));
  // A negative ease larger than the measure makes the sum negative; the panel's edit then takes
  // the bust's text. That text was already read as a number, so later reads of this edit still
  // succeed.
  if (b.ArmholeLength < 0) m.longueur_emmenchure11->setText(bust.longueur_emmenchure1->text());
  // 12. The waist is floored before its division, the hip after.
  const auto skirtHeight = [&] {
    // Measure and ease are floored separately before scaling: 60.7 and 2.9 give 62 cm, which is
    // 248 when k is 4. The result is whole and passes through SkirtHeightLimit.
    return plat::truncToInt((std::floor(v(m.hauteur_jupe11)) + std::floor(v(m.hauteur_jupe111))) * k, SkirtHeightLimit);
  };
  // The sixths keep their fractions: a waist of 71.5 with an ease of 4 gives 71/6 + 4/6 = 12.5.
  b.WaistSixth = static_cast<float>(std::floor(v(m.tour_taille11)) / 6 + std::floor(v(m.tour_taille111)) / 6);
  SkirtHeight = skirtHeight();
  // Each part loses its fraction here: a hip of 95 with an ease of 4 gives 15 + 0 = 15, so an ease
  // from 0 to under 6 cm adds nothing.
  b.HipSixth = static_cast<float>(std::floor(v(m.tour_hanche11) / 6) + std::floor(v(m.tour_hanche111) / 6));
  // The short skirt has a waist row and ease of its own, which replace the sixth just computed
  // from the bodice row.
  if (type == gtShortSkirt) {
    b.WaistSixth = static_cast<float>(std::floor(v(m.tour_taille1111)) / 6 + std::floor(v(m.tour_taille11111)) / 6);
    SkirtHeight = skirtHeight();
  }
  // 13, 14.
  b.BackHeight = static_cast<float>(v(m.hauteur_dos11) + v(m.hauteur_dos111));
  // From here the field holds the bust's own armhole in whole centimetres; the panel's sum above
  // serves the sign test only.
  b.ArmholeLength = static_cast<float>(std::floor(v(bust.longueur_emmenchure1)));
  // 15. The waist shift.
  BustOffsetX = WaistShift(v(m.contour_bas11), v(m.contour_bas111), v(bust.tour_taille1), allEase);
  // Points 4 and 7 move by the same amount in opposite directions, which keeps the waist
  // symmetrical. The pair must be changed together.
  KeyPointShifts.X[4] = static_cast<float>(BustOffsetX);
  KeyPointShifts.X[7] = static_cast<float>(-BustOffsetX);
  // 16, 17. The side shifts.
  TakeSideShiftsOut();
  // With the panel hidden, Apply goes on with the side shifts taken out and sets no new ones.
  if (m.isVisible()) SetSideShifts(halfWidth, ppc, v(m.contour_sous_bas11), v(m.largeur_epaule_epaule11));
}

// 20. The trousers on the legs of the bust.
void PlaceTrousersOnBustLegs(Reader& v, BaseMeasuresPanel& m, BustCreationPanel& bust, float ppc, int halfWidth,
                             int zoom) {
  // A list with nothing chosen has index -1; it falls back on entry 5 before the index is passed
  // on as the ease.
  if (m.sComboBox17->currentIndex() < 0) m.sComboBox17->setCurrentIndex(5);
  TrousersPlacement t;
  t.waist = v(m.tour_taille_pantalon);
  t.hip = v(m.tour_hanche_pantalon);
  t.thigh = v(m.sEdit14_contour_cuisse_pantalon);
  t.knee = v(m.sEdit19_contour_genous_pantalon);
  t.ankle = v(m.sEdit22_contour_cheville_pantalon);
  t.hipDepth = v(m.sEdit16_taille_hanche_pantalon);
  t.crotchHeight = v(m.sEdit14_montant_pantalon);
  t.kneeHeight = v(m.sEdit18_hauteur_genoux_pantalon);
  t.ankleHeight = v(m.sEdit17_taille_chevile_pantalon);
  // The ease and the buttocks are list indexes, not centimetres, and a missing buttocks choice
  // counts as entry 0.
  t.ease = m.sComboBox17->currentIndex();
  t.buttocks = std::max(0, bust.sComboBox1_fesse->currentIndex());
  t.halfWidth = halfWidth;
  t.zoom = zoom;
  t.pixelsPerCm = ppc;
  PlaceTrousersFront(t);
  blocksService().LoadTrousersFrontFigure();
}

// 26. Whether a new measure is below the bust's.
bool AnyMeasureBelowBust(Reader& v, BaseMeasuresPanel& m, BustCreationPanel& bust, float ppc) {
  // Only whole centimetres are compared: 38.2 against 38.9 is not below, while 37.9 against 38.0
  // is. The eases are left out of the comparison.
  const auto below = [&](double panel, double bustValue) { return std::floor(panel) < std::floor(bustValue); };
  // The under-arm height has no edit of its own on the bust, so it is compared with the distance
  // between key points 3 and 4, divided by ppc to give centimetres.
  return below(v(m.largeur_epaule11), v(bust.largeur_epaule1)) ||
         below(v(m.longueur_emmenchure11), v(bust.longueur_emmenchure1)) ||
         below(v(m.tour_hanche11), v(bust.tour_hanche1)) || below(v(m.hauteur_dos11), v(bust.hauteur_dos1)) ||
         below(v(m.tour_bras111), v(bust.tour_bras1)) || below(v(m.tour_taille_pantalon), v(bust.tour_taille1)) ||
         below(v(m.hauteur_sous_bras11), (BustKeyPoints.Y[4] - BustKeyPoints.Y[3]) / ppc) ||
         below(v(m.tour_de_cou11), v(bust.tour_de_cou1));
}

}  // namespace

// Steps 4 to 8 of Apply: the arm against the armhole, the moulded figure
// left, the typed lengths checked, the empty ones filled from the bust and
// the trousers heights copied.
TForm1::BaseMeasureEntryCheck TForm1::CheckBaseMeasureEntries() {
  BaseMeasuresPanel& m = baseMeasures();
  BustCreationPanel& bust = bustMeasures();
  // 4. The arm is never shorter than the armhole.
  {
    Reader v;
    const double arm = v(m.longueur_bras111);
    const double armhole = v(m.longueur_emmenchure11);
    if (!v.ok()) return BaseMeasureEntryCheck::NotANumber;
    // This is corrected, not refused: an arm of 17 with an armhole of 18 becomes 18 and Apply goes
    // on.
    if (arm < armhole) {
      report(m.sLabel95, plat::clFuchsia,
             {"La longueur des bras ne peut pas être inférieur à la longueur \nd'emmenchure!",
              "The length of the arms cannot be less than the length of the \narmhole ! "});
      m.longueur_bras111->setText(m.longueur_emmenchure11->text());
    }
  }
  // 5.
  if (MouldedMode == 1) bustProjectCommands().ConfirmReturnToUnmouldedFigure();
  // 6. The typed lengths checked.
  for (QLineEdit* e : {m.tour_de_cou11, m.longueur_emmenchure11, m.contour_sous_bas11, m.tour_hanche11,
                       m.hauteur_dos11, m.tour_taille11, m.tour_taille1111, m.hauteur_jupe11, m.contour_bas11,
                       m.tour_bras111, m.longueur_bras111, m.tour_bras11111}) {
    // CheckLengthEntryText works on this shared text and returns true when it refuses it. The
    // first refused edit is emptied and ends the check, so the edits after it are not looked at in
    // this run.
    LengthEntryText = e->text();
    if (CheckLengthEntryText()) {
      e->clear();
      return BaseMeasureEntryCheck::Stop;
    }
  }
  // 7. An empty measure takes the bust's.
  const std::pair<QLineEdit*, QLineEdit*> defaults[] = {
      {m.tour_de_cou11, bust.tour_de_cou1},         {m.largeur_epaule11, bust.largeur_epaule1},
      {m.longueur_emmenchure11, bust.longueur_emmenchure1}, {m.hauteur_dos11, bust.hauteur_dos1},
      {m.tour_taille11, bust.tour_taille1},         {m.tour_taille1111, bust.tour_taille1},
      {m.contour_bas11, bust.tour_taille1},         {m.tour_bras111, bust.tour_bras1},
      {m.longueur_bras111, bust.longueur_bras1},    {m.tour_bras11111, bust.tour_bras1}};
  // Only empty edits are filled, after the check above, so typed values stay. The lower contour
  // takes the bust's waist, and both arm rounds take the bust's single arm round.
  for (const auto& [edit, source] : defaults)
    if (edit->text().isEmpty()) edit->setText(source->text());
  // 8. The trousers heights in the trousers window.
  for (QLineEdit* e : {m.sEdit16_taille_hanche_pantalon, m.sEdit14_montant_pantalon, m.sEdit18_hauteur_genoux_pantalon,
                       m.sEdit17_taille_chevile_pantalon})
    if (auto* twin = controls().get<QLineEdit>(e->objectName() + QStringLiteral("_1"))) setText(twin, e->text());
  return BaseMeasureEntryCheck::Ok;
}

// 21. The sleeve: the bust's profile drawn with its own arm, then the
// sleeve's points from the panel's arm.
void TForm1::ApplySleeveMeasures(Reader& v, int halfWidth) {
  BaseMeasuresPanel& m = baseMeasures();
  BustCreationPanel& bust = bustMeasures();
  TBustMeasures& b = BustMeasures;
  // The arm fields are filled twice because two steps need different arms: DrawBustProfileView
  // runs with the bust's arm, ComputeBustProfilePoints with the panel's. The lower arm is the
  // panel's in both.
  b.ArmLength = static_cast<float>(std::floor(v(bust.longueur_bras1)));
  b.ArmCircumference = static_cast<float>(std::floor(v(bust.tour_bras1)));
  // Two sevenths of the round: 28 cm gives 8.
  b.ArmTwoSevenths = static_cast<float>(b.ArmCircumference * 2.0 / 7.0);
  b.LowerArmCircumference = static_cast<float>(std::floor(v(m.tour_bras11111)));
  b.LowerArmTwoSevenths = static_cast<float>(b.LowerArmCircumference * 2.0 / 7.0);
  DrawBustProfileView();
  b.ArmLength = static_cast<float>(std::floor(v(m.longueur_bras111)));
  b.ArmCircumference = static_cast<float>(std::floor(v(m.tour_bras111)));
  b.ArmTwoSevenths = static_cast<float>(b.ArmCircumference * 2.0 / 7.0);
  // Must run before the next two assignments, which replace its points 4 and 5, and before the
  // outline is built from the result.
  ComputeBustProfilePoints();
  // The sleeve's lower half width is in cm, added to screen pixels.
  BustKeyPoints.X[4] = static_cast<float>((halfWidth + 0.5 * b.LowerArmTwoSevenths) * 10);
  // Key points are held at ten times the screen pixels. With a half width of 300 and a lower arm
  // of 28 cm, two sevenths are 8 and half of that 4, so points 4 and 5 stand at 3040 and 2960.
  BustKeyPoints.X[5] = static_cast<float>((halfWidth - 0.5 * b.LowerArmTwoSevenths) * 10);
  BuildBustBaseOutline();
}

// 30. The surfaces filled when a copy button is on and nothing else is
// going on.
void TForm1::FillAppliedFigureSurfaces() {
  // A control that cannot be found counts as disabled.
  const auto enabled = [this](const char* name) {
    const QWidget* w = controls().get<QWidget>(name);
    return w && w->isEnabled();
  };
  const bool copyButton = enabled("sSpeedButton82_cpoie_buste") || enabled("sSpeedButton84_copie_bust_derriere") ||
                          enabled("sSpeedButton84_profil");
  // An enabled type list, a visible measure panel or no tool in use is enough for the first part;
  // the conditions after it must all hold as well.
  if ((garmentPicker().sComboBox13_selection_type->isEnabled() || baseMeasures().isVisible() ||
       ToolMode == ToolNone) &&
      copyButton && basePatterns().isVisible() && MouldedMode == 0 && ProjectModified == 0)
    blocksService().FillFigureSurfaces();
}

// 32. The neck openings stay below the back height: a higher one is set
// 2 cm below it and Apply runs again.
void TForm1::KeepNeckOpeningsBelowBackHeight() {
  BaseMeasuresPanel& m = baseMeasures();
  // A reader of its own, because the steps of Apply may have changed the texts since they were
  // first read. On a failure the flag is enough: the zoom, scroll position and bust measures were
  // given back earlier.
  Reader heights;
  const double n = heights(m.sEdit12_hauteur_colle);
  const double backHeight = heights(m.hauteur_dos11);
  if (!heights.ok()) {
    ApplyConversionFailed = 1;
    return;
  }
  // The report is written once the run again is over, which would
  // otherwise write over it.
  const auto correct = [&](float& height, const plat::LocalText& text) {
    // The edit is written before the field because its change handler stores the text as the
    // height of the chosen side; the assignment after it makes sure the height meant here gets the
    // value.
    m.sEdit12_hauteur_colle->setText(plat::floatToStr(backHeight - 2));
    height = static_cast<float>(backHeight - 2);
    // This calls back into the method that called us. The recursion ends because the corrected
    // height passes the test: with a back height of 42, a neck of 41.5 fails 41 > 41.5, becomes
    // 40, and 41 > 40 holds.
    ApplyBaseMeasures();
    if (BlocksNestingScope::stopped() || ApplyConversionFailed == 1) return false;
    report(m.sLabel95, plat::clRed, text);
    return true;
  };
  // A correction whose new run stopped or failed returns false, which also skips the check of the
  // back opening.
  if (!(backHeight - 1 > n) &&
      !correct(FrontNeckHeight, {"La hauteur du col de devant ne peut pas excéder la hauteur (Taille Dos).",
                                 "The height of the front collar cannot exceed the height (Back Size)."}))
    return;
  if (!(backHeight - 1 > BackNeckHeight))
    correct(BackNeckHeight, {"La hauteur du col de derrière ne peut pas excéder la hauteur (Taille Dos).",
                             "The height of the back collar cannot exceed the height (Back Size)."});
}

// Loads the panel's measures into the shared BustMeasures, builds points and figure from them,
// puts the bust's values back, then rebuilds the block of the view. Callers must test both
// BlocksNestingScope::stopped() and ApplyConversionFailed afterwards, since nothing is returned.
void TForm1::ApplyBaseMeasures() {
  if (!garmentPicker_) return;
  // Lives until the method ends, so the click handlers and the repeated Apply below run inside it.
  // If it does not open, nothing has been changed yet.
  const BlocksNestingScope nesting;
  if (!nesting.opened()) return;
  const auto stopped = [] { return BlocksNestingScope::stopped(); };
  BaseMeasuresPanel& m = baseMeasures();
  BustCreationPanel& bust = bustMeasures();
  const int type = garmentPicker().sComboBox13_selection_type->currentIndex();
  const float ppc = PixelsPerCm;

  // Cleared only past the two early returns above; a call that ends there leaves the value of the
  // previous run.
  ApplyConversionFailed = 0;
  // 1. The front neckline shown; the back previewed at the end.
  BackPreviewRequested = 0;
  // The steps below work on the front neck height, so the front side is chosen first. The request
  // is set only if the back was chosen before, and step 31 then shows the back block.
  if (!m.sRadioButton30->isChecked()) {
    m.sRadioButton30->setChecked(true);
    BackPreviewRequested = 1;
  }
  // 2.
  if (type == gtFittedDress) setText(m.tour_taille11, m.tour_taille1111->text());
  // 3. Apply works at zoom 1.
  if (m.longueur_emmenchure11->text().isEmpty()) m.longueur_emmenchure11->setText(QStringLiteral("18"));
  // Both are taken before the slider moves, as they are what giveBackView returns to.
  const int zoom0 = zoom();
  const int scroll0 = ScrollBox5->verticalScrollBar()->value();
  sTrackBar1->setValue(1);
  // Painted at once, because the long work below keeps the event loop from doing it.
  if (LanguageIndex == 0) {
    m.sLabel95->setText(QStringLiteral("..."));
    m.sLabel95->repaint();
  }
  // A text that is not a number ends Apply with the zoom, the scroll
  // position and the bust's own measures given back.
  const auto giveBackBustMeasures = [&] { GiveBackBustMeasures(m, bust); };
  // The zoom goes back first: a scroll bar clamps its value to its current range, and that range
  // can depend on the zoom.
  const auto giveBackView = [&] {
    sTrackBar1->setValue(zoom0);
    ScrollBox5->verticalScrollBar()->setValue(scroll0);
  };
  // Raises the flag that callers test, besides giving everything back.
  const auto fail = [&] {
    ApplyConversionFailed = 1;
    giveBackBustMeasures();
    giveBackView();
  };
  // 4 to 8.
  switch (CheckBaseMeasureEntries()) {
    case BaseMeasureEntryCheck::NotANumber: return fail();
    case BaseMeasureEntryCheck::Stop: return;
    case BaseMeasureEntryCheck::Ok: break;
  }

  // Every text read below is a number, or Apply ends here.
  Reader v;
  const bool trousersFront = BustFrontView == 1 && IsTrousersType(type);
  ReadAppliedEntries(v, m, bust, trousersFront);
  const bool allEase = m.sCheckBox17->isChecked();
  // The list is read only when its box is ticked, so an empty choice does no harm otherwise. Step
  // 28 unticks the box, so this ease serves one run.
  const double all = allEase ? v.read(m.sComboBox13->currentText()) : 0.0;
  // The last test of this reader; the steps below use its values without asking again.
  if (!v.ok()) return fail();

  // The slider is at 1 by now, so 40 units a cm give k = 4. The canvas width is likewise taken
  // after the zoom change.
  const double k = ppc * 0.1 * zoom();
  const int halfWidth = Image2->canvas().width() / 2;
  // 9 to 17.
  SetBustMeasuresFromPanel(v, m, bust, type, ppc, k, halfWidth, all);
  // 18.
  if (BustFrontView == 1 && type != gtLongPants) blocksService().LoadFigureFromBustBase();
  // Needs the measures set in steps 9 to 17, and comes before step 19, which starts from key point
  // 17.
  ComputeBustFrontPoints();
  // 19. The neck opening.
  const auto neckY = [&](float height) { return BustKeyPoints.Y[17] + 41 * ppc - ppc * height; };
  // A height of 41 puts these points level with key point 17, and each centimetre less moves them
  // down by ppc: 38 at 40 units a cm lies 120 lower.
  for (int e : {22, 24, 26}) FigureY[e] = neckY(FrontNeckHeight);
  FigureCurveControlY[23] = neckY(m.sRadioButton30->isChecked() ? FrontNeckHeight : BackNeckHeight);
  // 20.
  if (trousersFront) PlaceTrousersOnBustLegs(v, m, bust, ppc, halfWidth, zoom());
  // 21.
  if (BustProfileView == 1) ApplySleeveMeasures(v, halfWidth);
  // 22. The two views kept together.
  if (m.sCheckBox16->isChecked() && BustFrontView == 1) rebuildFrontFromBust(type);
  // 23, 24. The neck.
  if (type != gtShortSkirt && !IsTrousersType(type)) {
    NeckAdjustEnabled = 1;
    // The panel's neck is compared exactly with the bust's, without flooring, so even a difference
    // of 0.1 cm has the neck adjusted.
    if (v(m.tour_de_cou11) != v(bust.tour_de_cou1)) blocksService().ApplyNeckMeasurement();
    FrontBustBuilt = 0;
  }
  // Set again because steps 20 to 23 may have loaded or adjusted the figure since the first time.
  FigureCurveControlY[23] = neckY(FrontNeckHeight);
  // 25. The bust measures hold the bust's values again.
  giveBackBustMeasures();
  // 26. A measure below the bust's is reported.
  if (AnyMeasureBelowBust(v, m, bust, ppc)) {
    // A warning only: the smaller measures have been applied and the run goes on.
    m.sLabel95->setText(QStringLiteral("..."));
    report(m.sLabel95, plat::clRed,
           {"Une nouvelle mesure est inférieure à celle du buste!", "A new measurement is less than that of the bust!"});
  }
  // 27. The overlays drawn again for the new figure.
  RedrawFigureOverlays();
  // 28.
  m.sSpeedButton96->setEnabled(true);
  m.sCheckBox17->setChecked(false);
  giveBackView();
  // 29. The block of the view rebuilt.
  if (BustFrontView == 1) sSpeedButton84_cre_bust_faceClick();
  // The click handlers can stop the nested run, so this is asked after each of them before more is
  // drawn.
  if (stopped()) return;
  if (BustProfileView == 1) sSpeedButton85_cre_bras_profilClick();
  if (stopped()) return;
  // 30.
  FillAppliedFigureSurfaces();
  // 31. The back block shown for a moment.
  if (m.isVisible() && BackPreviewRequested == 1) {
    // Builds the back, puts the panel in place again, waits, then builds the front, so the window
    // ends on the front view chosen in step 1.
    sSpeedButton85_cre_vur_derriereClick();
    if (stopped()) return;
    place(&m);
    BackPreviewRequested = 0;
    plat::pauseWithoutInput(BackPreviewPauseMs);
    sSpeedButton84_cre_bust_faceClick();
    if (stopped()) return;
  }
  // Also drops a request that was not served because the panel is hidden.
  BackPreviewRequested = 0;
  // 32.
  KeepNeckOpeningsBelowBackHeight();
}

// ---- The trace measures from the bust ---------------------------------------------------------

void TForm1::SpeedButton27_initialiseClick() {
  BaseMeasuresPanel& m = baseMeasures();
  BustCreationPanel& bust = bustMeasures();
  const auto twin = [this](const char* name) { return controls().get<QLineEdit>(name); };
  // 1. The bust's measures, as they are written.
  const std::pair<QLineEdit*, QLineEdit*> copies[] = {
      {m.tour_de_cou11, bust.tour_de_cou1},
      {m.largeur_epaule11, bust.largeur_epaule1},
      {m.longueur_emmenchure11, bust.longueur_emmenchure1},
      {m.tour_bras111, bust.tour_bras1},
      {m.tour_bras11111, bust.tour_bras1},
      {m.longueur_bras111, bust.longueur_bras1},
      {m.hauteur_dos11, bust.hauteur_dos1},
      {m.tour_taille1111, bust.tour_taille1},
      {m.tour_taille_pantalon, bust.tour_taille1},
      {m.tour_hanche11, bust.tour_hanche1},
      {m.tour_hanche_pantalon, bust.tour_hanche1},
      {m.sEdit16_taille_hanche_pantalon, bust.sEdit16_taille_hanche},
      {m.sEdit14_montant_pantalon, bust.sEdit14_montant},
      {m.sEdit18_hauteur_genoux_pantalon, bust.sEdit18_hauteur_genoux},
      {m.sEdit17_taille_chevile_pantalon, bust.sEdit17_taille_chevile},
      {m.sEdit14_contour_cuisse_pantalon, bust.sEdit14_contour_cuisse},
      {m.sEdit19_contour_genous_pantalon, bust.sEdit19_contour_genous},
      {m.sEdit22_contour_cheville_pantalon, bust.sEdit22_contour_cheville},
      {twin("sEdit16_taille_hanche_pantalon_1"), m.sEdit16_taille_hanche_pantalon},
      {twin("sEdit14_montant_pantalon_1"), m.sEdit14_montant_pantalon},
      {twin("sEdit18_hauteur_genoux_pantalon_1"), m.sEdit18_hauteur_genoux_pantalon},
      {twin("sEdit17_taille_chevile_pantalon_1"), m.sEdit17_taille_chevile_pantalon}};
  // The order of the list matters: its last four rows copy panel edits that earlier rows have just
  // filled. Those targets are looked up by name, and one that is not found is skipped.
  for (const auto& [target, source] : copies)
    if (target && source) target->setText(source->text());
  // 2, 3. The rounds recorded when the panel opened.
  m.largeur_epaule_epaule11->setText(plat::floatToStr(SavedBaseMeasureEdits[0]));
  // A recorded value of 0 is replaced by 100. A text that cannot be read counts as 1 here and so
  // is left alone.
  if (plat::strToFloat(m.largeur_epaule_epaule11->text()).value_or(1.0) == 0.0)
    m.largeur_epaule_epaule11->setText(QStringLiteral("100"));
  m.contour_sous_bas11->setText(plat::floatToStr(SavedBaseMeasureEdits[4]));
  m.hauteur_sous_bras11->setText(QStringLiteral("40"));
  // 4. No ease.
  for (QLineEdit* e : {m.tour_de_cou111, m.largeur_epaule111, m.longueur_emmenchure111, m.contour_sous_bas111,
                       m.tour_hanche111, m.hauteur_dos111, m.tour_taille111, m.tour_taille11111, m.hauteur_jupe111,
                       m.contour_bas111, m.tour_bras1111, m.longueur_bras1111, m.tour_bras111111})
    e->setText(QStringLiteral("0"));
  // 5.
  for (int run = 0; run < 2; ++run) {
    // The second run starts from the figure and measures the first one left. If either fails or is
    // stopped, the restore ends without the message of success.
    ApplyBaseMeasures();
    if (BlocksNestingScope::stopped() || ApplyConversionFailed == 1) return;
  }
  // 6.
  plat::setFontColor(m.sLabel95, plat::clHighlight);
  // Written last, and with its colour set anew, because Apply uses the same label for its own
  // warnings.
  m.sLabel95->setText(plat::localText({"Les mesures du tracé de base et du buste sont restaurées à l'identique.",
                                       "The measurements of the base line and the bust are restored to the same."},
                                      LanguageIndex));
  m.sLabel95->repaint();
}

}  // namespace talven

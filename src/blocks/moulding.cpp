/*
 * Develops the current trace on the bust for the active view and leaves the window in its moulded
 * state. Synchronise_avec_moulage locks the garment type, works at zoom 1, has PrepareMoulding
 * ready the trace, then branches on the shared view flags: front or back leads to skirt, bodice or
 * trousers, profile to the sleeve. A developed skirt and the trousers return early through
 * SkirtEnd and TrousersPath; the other developments finish in CommonEnd. Preparation must come
 * before development, since a repeated moulding starts from the kept trace and not from the
 * moulded one.
 */
#include "blocks/moulding.h"

#include <cstring>

#include "blocks/base_builders.h"
#include "blocks/blocks_state.h"
#include "blocks/mould_developments.h"
#include "blocks/trousers_block.h"
#include "bust/bust_state.h"
#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "editing/figure_snapshots_state.h"
#include "elements/elements_state.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

QString Local(const plat::LocalText& t) { return plat::localText(t, LanguageIndex); }

const plat::LocalText kTitle = {"Message de Talven", "Message from Talven"};
const plat::LocalText kQuestion = {
    "Pour obtenir la version moulée du tracé en cours, \nvous validez la sélection de ce type de tracé! \n",
    "To get the cast version of the current plot, \nyou validate the selection of this type of path! \n"};
const plat::LocalText kWait = {"Le développé du tracé est en cours de création, merci de patienter.",
                               "The plot development is being created, please wait. "};
const plat::LocalText kSkirtWait = {
    "Veuillez patienter quelque instants pour la construction du développé de la jupe.  ",
    "Please wait a few moments for the construction of the skirt press."};
const plat::LocalText kSkirt = {
    "Vous pouvez à présent modifier ces mesures avec l'outil de retouche, hauteur, largeur base et haute de la "
    "jupe.",
    "You can now modify these measurements with the retouch tool, height, base width and height of the skirt."};
const plat::LocalText kTrousersFront = {
    "Mode développé du tracé du pantalon (Vue de Face), cliquer sur Retouche pour modifier les mesures si besoin.",
    "Developed mode of the trouser pattern (Front View), click on Retouch to modify the measurements if "
    "necessary. "};
const plat::LocalText kTrousersBack = {
    "Mode développé du tracé du pantalon (Vue de Derrière), cliquer sur Retouche pour modifier les mesures si "
    "besoin",
    "Developed mode of the trouser pattern (View from Behind), click on Retouch to modify the measurements if "
    "necessary. "};
const plat::LocalText kDeveloped = {
    "Mode développé du tracé se rapprochant des mesures prises sur le buste en cours (Moulage v1), il est "
    "possible de retoucher ces mesures avec l'outil de retouche pour corriger ce développé de base.",
    "Developed mode of the outline approaching the measurements taken on the current bust (Casting v1), it is "
    "possible to retouch these measurements with the retouching tool to correct this basic development."};
const plat::LocalText kElements = {
    "Les éléments ne sont pas pris en compte dans un moulage, seul le contour du Talven est développé.",
    "The elements are not taken into account in a molding, only the outline of the Pattern is developed. "};

// The system hot-light colour of the wait message.
constexpr plat::TColor kHotLight = plat::clMenuHighlight;

// The zoom back to `zoom` with the drawing redrawn once.
void ZoomBack(BaseBuilderWindow& w, int zoom) {
  // The else branch keeps the redraw when no zoom change is due: a command started at zoom 3 gets
  // setZoom(3), one started at 1 gets ZoomChanged instead.
  if (w.zoom() != zoom) w.setZoom(zoom);
  else w.call(BuilderCall::ZoomChanged);
}

// Ends a developed short skirt. The caller has already sent ZoomChanged, so a start at zoom 1
// needs no zoom step here; the scroll follows the zoom because it was read at that zoom.
void SkirtEnd(BaseBuilderWindow& w, int zoom, int scroll) {
  for (const char* name : {"sSpeedButton93_retour_tracer", "sSpeedButton43_retouche", "sSpeedButton4_correction3",
                           "sSpeedButton94_memo"})
    w.setEnabled(name, true);
  w.setEnabled("sSpeedButton82_moulage", false);
  if (w.zoom() != zoom) w.setZoom(zoom);
  w.setScrollY(scroll);
  w.setInfo(Local(kSkirt), plat::clMaroon);
}

// Builds and finishes both trousers types in the front or back view. It takes no starting zoom or
// scroll, unlike the two other endings; the axis is drawn at the zoom the window has at that
// moment.
void TrousersPath(BaseBuilderWindow& w) {
  w.setFontColour("Label287", plat::clHighlight);
  BuildTrousersBlock(w);
  w.setEnabled("sSpeedButton93_retour_tracer", true);
  w.setEnabled("sSpeedButton43_retouche", true);
  w.setEnabled("sSpeedButton82_moulage", false);
  w.setEnabled("sSpeedButton4_correction3", true);
  w.setEnabled("sSpeedButton94_memo", true);
  w.call(BuilderCall::RedrawFigure);
  if (plat::Canvas* image1 = w.drawingCanvas()) {
    // The bust axis, from above the waist to below the ankle.
    const int hw = w.bustImageSize().width() / 2;
    const int z = w.zoom();
    image1->pen().color = plat::clRed;
    image1->brush().color = plat::clRed;
    // Model Y is scaled by zoom / 10, but the margin of 40 is in screen pixels: Y 1800 gives 180 -
    // 40 = 140 at zoom 1 and 360 - 40 = 320 at zoom 2.
    image1->moveTo(hw, plat::truncToInt(BustKeyPoints.Y[7] * z / 10.0f - 40.0f));
    image1->lineTo(hw, plat::truncToInt(FigureY[7] * z / 10.0f + 40.0f));
    w.drawingChanged();
  }
  w.setInfo(Local(BustFrontView == 1 ? kTrousersFront : kTrousersBack), plat::clHighlight, true);
}

// Ends the bodice and the sleeve, and also a run with no active view or with a skirt that could
// not be developed. That last case is why the type can still be gtShortSkirt in the test of the
// profile button.
void CommonEnd(BaseBuilderWindow& w, int type, int zoom, int scroll) {
  w.setEnabled("sSpeedButton43_retouche", true);
  w.setEnabled("sSpeedButton4_correction3", true);
  w.call(BuilderCall::RedrawFigure);
  w.setEnabled("sSpeedButton88_affiche_profille", BustFrontView == 1 && type != gtShortSkirt);
  w.setEnabled("sSpeedButton82_moulage", false);
  w.setEnabled("sSpeedButton94_memo", true);
  // Synchronise_avec_moulage switched these two off at its start; this ending gives them back only
  // with the base trace option checked.
  if (w.isChecked("sRadioButton30_avec_tracer_base")) {
    w.setEnabled("sSpeedButton83_correction_point", true);
    w.setEnabled("sSpeedButton91", true);
  }
  w.setEnabled("sSpeedButton93_retour_tracer", true);
  w.setEnabled("sSpeedButton95", true);
  w.setInfo(Local(kDeveloped), plat::clHighlight);
  ZoomBack(w, zoom);
  w.setScrollY(scroll);
  if (w.isChecked("sCheckBox25")) w.call(BuilderCall::JoinBaseNearPoints);
  // Set after kDeveloped so that it takes the place of that message when elements were added.
  if (AddedElementCount > 0) w.setInfo(Local(kElements), plat::clRed, true);
  if (w.memoCount() == 0) w.call(BuilderCall::TakeMemo);
}

}  // namespace

// Hands the edits over as typed text, with no conversion here, and redraws only if
// DevelopBodiceOnBust returns true. The zoom is the window's current one; the moulding command
// asks for zoom 1 before calling.
void ComputeMouldedDevelopment(BaseBuilderWindow& w) {
  BodiceDevelopmentInput in;
  in.type = w.garmentType();
  in.zoom = w.zoom();
  in.pixelsPerCm = PixelsPerCm;
  in.bustImageWidth = w.bustImageSize().width();
  in.hip = w.text("tour_hanche1");
  in.hemRound = w.text("contour_bas11");
  in.hemRoundEase = w.text("contour_bas111");
  in.waist = w.text("tour_taille1111");
  in.skirtHeight = w.text("hauteur_jupe11");
  if (DevelopBodiceOnBust(in)) w.call(BuilderCall::RedrawFigure);
}

// Runs the whole command. With the type selector disabled, as a first moulding leaves it, the
// question is skipped, so the retouch tool can develop again without asking. An answer other than
// Yes leaves before anything is changed.
void Synchronise_avec_moulage(BaseBuilderWindow& w) {
  // 1. The garment type confirmed while it can still change.
  if (w.isEnabled("sComboBox13_selection_type") && w.isShown("sPanel40") &&
      plat::ask(Local(kTitle), Local(kQuestion), plat::Buttons::YesNo) != plat::Answer::Yes)
    return;
  const int type = w.garmentType();
  // 2, 3. The type locked, the wait message.
  w.setEnabled("sComboBox13_selection_type", false);
  w.scrollTypePictures(0);
  w.setTypePicturesEnabled(false);
  w.setEnabled("sUpDown4", false);
  w.setInfo(Local(kWait), kHotLight, true);
  w.setEnabled("sSpeedButton91", false);
  w.setEnabled("sSpeedButton83_correction_point", false);

  // 4 to 8. At zoom 1, the trace before moulding given back when moulded,
  // then kept, the corrections of the projection cleared, the skirt's
  // height. A skirt height that is not a number has been reported.
  const int zoom = w.zoom(), scroll = w.scrollY();
  if (zoom != 1) w.setZoom(1);
  MouldPrepareInput prepare;
  prepare.skirtHeight = w.text("hauteur_jupe11");
  prepare.skirtExtra = w.text("hauteur_jupe111");
  prepare.plan = w.lineNamesPlan();
  if (!PrepareMoulding(prepare)) {
    ZoomBack(w, zoom);
    w.setScrollY(scroll);
    return;
  }
  KeepPreMouldRows();
  // While this is 1, SleeveTube in surface_fill no longer refreshes the memo of points 2, 3, 5, 6
  // and 40 or the spare arm measures, so their earlier values stay.
  ProjectModified = 1;

  // 9. The development of the view.
  if (BustFrontView == 1 || BustBackView == 1) {
    if (type == gtShortSkirt) {
      w.setInfo(Local(kSkirtWait), plat::clFuchsia);
      w.call(BuilderCall::DrawMannequinOverlay);
      plat::Canvas* image1 = w.drawingCanvas();
      // A cone without an apex develops nothing: the trace stays as it was
      // and the command ends as for a trace without a view.
      if (image1 && DevelopSkirtOnBust(*image1)) {
        w.call(BuilderCall::ZoomChanged);
        SkirtEnd(w, zoom, scroll);
        return;
      }
    } else {
      w.call(BuilderCall::DrawMannequinOverlay);
      // Long trousers skip the bodice development; short trousers get it first and then the
      // trousers block as well. The remaining types go on to CommonEnd.
      if (type != gtLongPants) ComputeMouldedDevelopment(w);
      if (type == gtLongPants || type == gtShortPants) {
        TrousersPath(w);
        return;
      }
      if (w.isChecked("sCheckBox9")) w.call(BuilderCall::JoinClosePoints);
    }
  } else if (BustProfileView == 1) {
    // The flag is up for this one drawing call and down again before the points and the outline
    // are computed.
    ProfileMouldRedraw = 1;
    w.call(BuilderCall::DrawBustProfileView);
    ProfileMouldRedraw = 0;
    w.call(BuilderCall::ComputeBustProfilePoints);
    w.call(BuilderCall::BuildBustBaseOutline);
    SleeveDevelopmentInput in;
    in.pixelsPerCm = PixelsPerCm;
    in.upperArm = w.text("tour_bras111");
    in.upperArmEase = w.text("tour_bras1111");
    in.lowerArm = w.text("tour_bras11111");
    in.lowerArmEase = w.text("tour_bras111111");
    in.bustArmLength = w.text("longueur_bras1");
    in.armLength = w.text("longueur_bras111");
    // The redraw that follows the sleeve development is the one in CommonEnd.
    DevelopSleeveInProfile(in);
  }
  CommonEnd(w, type, zoom, scroll);
}

}  // namespace talven

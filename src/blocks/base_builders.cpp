#include "blocks/base_builders.h"

#include <cmath>
#include <cstring>

#include "blocks/blocks_nesting.h"
#include "blocks/blocks_state.h"
#include "blocks/view_figures.h"
#include "bust/bust_state.h"
#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "canvas/trace_state.h"
#include "editing/editing_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/retouch_memos.h"
#include "editing/retouch_memos_state.h"
#include "elements/elements_state.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// ---- Nesting ---------------------------------------------------------------------------

// Runs `body` as one more open command, unless the nesting limit stops the
// commands (see blocks_nesting.h).
template <class Body>
void Nested(Body body) {
  const BlocksNestingScope open;
  if (open.opened()) body();
}

// Runs a handler of the window; false when the nesting limit stopped the
// commands meanwhile (the caller returns).
bool Run(BaseBuilderWindow& w, BuilderCall what) {
  w.call(what);
  return !BlocksNestingScope::stopped();
}

// ---- Texts ------------------------------------------------------------------------------

QString Local(const plat::LocalText& t) { return plat::localText(t, LanguageIndex); }

QString MainTitle() { return Local({"Message de TALVEN", "Message from TALVEN"}); }

const plat::LocalText kQ1 = {
    "Ce tracé a été retouché, voulez-vous le sauvegarder\ndans l'historique des 5 denières sauvegardes, avant "
    "\nde rappeler le tracé normal?\n",
    "This trace has been edited, do you want to save it \nin the history of the last 5 saves, before \nto recall "
    "the normal trace?"};
const plat::LocalText kQ2 = {
    "Des retouches ont été faites après moulage, cette action\nse fait en fin de projet, seul le tracé final est "
    "conservé!\nEtes vous sur de vouloir conserver ces modifications?\nSi oui le tracé de base sera perdu.\nSi "
    "non, retour au tracé de base sans ces modifications.",
    "Retouching was done after molding, this action \nis done at the end of the project, only the final route is "
    "kept!\nAre you sure you want to keep these changes? \nIf so, the base trace will be lost.If not, return to "
    "the baseline without these changes."};
const plat::LocalText kQ3Title = {"Message de TALVEN v3", "Message from TALVEN v3"};
const plat::LocalText kQ3 = {
    "Un tracé est déjà existant!\nla création d'un tracé de base se fait au tout début du projet!\nensuite les "
    "ajouts ou modifications peuvent être effectués.\nVoulez vous vraiement créer un nouveau tracé de base?\nSi "
    "oui le tracé existant dera supprimé.",
    "A plot already exists! \n Creating a basic layout is at the very beginning of the project! \nThen additions "
    "or modifications can be made. \nDo you really want to create a new basic plot? \nIf yes the existing route "
    "will be deleted."};
const plat::LocalText kQ4 = {
    "Si vous accédez à la vue de derrière du tracé en cours, \nvous validez la sélection de ce tracé! \nPour "
    "sélectionner un autre tracé, créer un nouveau projet.",
    "If you access the back view of the current track,  nyou validate the selection of this route!  nTo select "
    "another route, create a new project."};
const plat::LocalText kChooseType = {
    "Veuillez sélectionner le bon tracé de base, le chemisier étant celui par défaut.",
    "Please select the correct base pattern, the blouse being the default."};
const plat::LocalText kNewProjectGuide = {
    "Nouveau projet avec buste et tracé de base, après avoir sélectionné le type de tracé désiré, vous pouvez "
    "modifier ses mesures ou effectuer les modifications nécessaires puis passer au moulage. Procéder aux "
    "retouches du tracé final si nécessaire. ",
    "New project with bust and basic outline, after having selected the desired type of outline, you can modify "
    "its measurements or make the necessary modifications and then proceed to the molding. Touch up the final "
    "layout if necessary. "};
const plat::LocalText kStartWithType = {"Veuillez sélectionner un tracé de base pour démarrer ce projet.",
                                        "Please select a base route to start this project."};
const plat::LocalText kElementsLock = {
    "Un ou plusieurs Eléments ont été ajoutés au projet, l'accès aux modifications des mesures est inaccessible. "
    "Pour modifier les mesures du tracé vous devez retirer tous les éléments.",
    "One or more Elements have been added to the project, access to modifications to measurements is "
    "inaccessible. To modify the measurements of the plot you must remove all the elements."};
const plat::LocalText kFrontOnly = {
    "L'accès au modification des mesures et aisances se font que sur la vue de Face, avec ou sans synchronisation "
    "sur la vue de Derrière.",
    "Access to the modification of measurements and ease is only available on the Front view, with or without "
    "synchronization on the Behind view."};

bool Yes(const QString& title, const plat::LocalText& text) {
  return plat::ask(title, Local(text), plat::Buttons::YesNo) == plat::Answer::Yes;
}

// ---- Shared steps -----------------------------------------------------------------------

constexpr const char* kTypeList = "sComboBox13_selection_type";
constexpr const char* kWithBase = "sRadioButton30_avec_tracer_base";

bool WithBase(const BaseBuilderWindow& w) { return w.isChecked(kWithBase); }

// The number in an edit; a text that is not a number shows the conversion
// report and ends the builder.
std::optional<double> Number(const BaseBuilderWindow& w, const char* name) {
  const QString text = w.text(name);
  const std::optional<double> v = plat::strToFloat(text);
  if (!v) plat::reportNotANumber(text, LanguageIndex);
  return v;
}

void RebuildMemoList(BaseBuilderWindow& w, int row) { w.setMemoList(MemoListItems(row, LanguageIndex)); }

void ShowStepNumber(BaseBuilderWindow& w) {
  const int step = StepNumberOfCount(FigureTop);
  w.setCaption("sLabel135", QString::number(step), plat::clNone);
  w.setCaption("sLabel133", QString::number(step), plat::clNone);
  LastStepNumber = step;
  ShownStepNumber = step;
}

void SwitchTo(const BaseBuilderWindow& w, int front, int back, int profile) {
  StoreFigureInActiveView(w.lineNamesPlan());
  BustFrontView = front;
  BustProfileView = profile;
  BustBackView = back;
  LoadFigureFromActiveView();
}

void ClearMouldCorrections() {
  MouldedMode = 0;
  MouldProjection.ScanResult[1] = 0.0f;
  MouldProjection.LeftScanResult[1] = 0.0f;
}

void AddKeyPointDelta() {
  for (int i = 0; i < 120; ++i) {
    BustKeyPoints.X[i] += KeyPointDelta.X[i];
    BustKeyPoints.Y[i] += KeyPointDelta.Y[i];
  }
}

// SkirtHeight from the two skirt edits at the current zoom; false (reported)
// when one is not a number.
bool ComputeSkirtHeight(const BaseBuilderWindow& w) {
  const std::optional<double> a = Number(w, "hauteur_jupe11");
  if (!a) return false;
  const std::optional<double> b = Number(w, "hauteur_jupe111");
  if (!b) return false;
  SkirtHeight = plat::truncToInt((std::floor(*a) + std::floor(*b)) * PixelsPerCm * 0.1 * w.zoom(), SkirtHeightLimit);
  return true;
}

// The moulding anchors in BustPoints 21 to 25 at the current zoom.
void PlaceMouldAnchors(int zoom) {
  const float f = 0.1f * static_cast<float>(zoom);
  BustPoints.X[22] = MouldAnchorA[0] * f;
  BustPoints.Y[22] = MouldAnchorA[1] * f;
  BustPoints.X[21] = MouldAnchorB[0] * f;
  BustPoints.Y[21] = MouldAnchorB[1] * f;
  BustPoints.X[23] = MouldAnchorC[0] * f;
  BustPoints.Y[23] = MouldAnchorC[1] * f;
  BustPoints.X[24] = MouldAnchorC[0] * f;
  BustPoints.Y[24] = MouldAnchorE[1] * f;
  BustPoints.X[25] = MouldAnchorB[0] * f;
  BustPoints.Y[25] = MouldAnchorE[1] * f;
}

// Leaving a moulded and retouched trace: Q2; unless kept, the trace goes back
// before moulding. False when the builders were stopped.
bool DropRetouchesAfterMoulding(BaseBuilderWindow& w, bool front) {
  if (Yes(MainTitle(), kQ2)) return true;
  TraceRetouched = 0;
  if (front) {
    w.setEnabled("sSpeedButton43_retouche", false);
    w.setEnabled("sSpeedButton93_retour_tracer", false);
    w.setEnabled("sSpeedButton82_moulage", true);
    w.setEnabled("sSpeedButton88_affiche_profille", false);
    RetouchValidatedFront = 0;
  }
  return Run(w, BuilderCall::LeaveMoulding);
}

// The moulded trace of a back or sleeve view (Yes/No/Cancel when the project
// is modified). 1: start afresh; 0: back to the trace before moulding;
// -1: stop.
int AskAboutMouldedTrace() {
  if (ProjectModified != 1) return 0;
  switch (plat::ask(Local(kQ3Title), Local(kQ3), plat::Buttons::YesNoCancel)) {
    case plat::Answer::Yes: return 1;
    case plat::Answer::No: return 0;
    default: return -1;
  }
}

void BackToTraceBeforeMoulding(BaseBuilderWindow& w) {
  GiveBackTraceBeforeMoulding(w.lineNamesPlan());
}

// A back or sleeve view opened on a moulded trace: a modified project is
// asked first (Yes: a new base, No: the trace before moulding, Cancel: stop);
// otherwise the trace before moulding comes back. A view starting afresh
// from nothing takes the bust base of `entries` entries. False: stop.
bool MouldedTraceOrFreshStart(BaseBuilderWindow& w, int entries) {
  if (FigureTop > 0 && MouldedMode == 1 && TraceRetouched == 0) {
    const int answer = AskAboutMouldedTrace();
    if (answer < 0) return false;
    if (answer == 0) {
      BackToTraceBeforeMoulding(w);
      return true;
    }
    FigureTop = 0;
  }
  w.setEnabled("sSpeedButton82_moulage", true);
  w.setEnabled("sSpeedButton95", true);
  if (FigureTop == 0) {
    FigureTop = entries;
    if (!Run(w, BuilderCall::ResetBustBaseArrays)) return false;
    FigureTop = entries;
    RedoLimit = entries;
  }
  return true;
}

// The buttons of a view whose retouch panel was closed with Ok.
void RetouchValidatedButtons(BaseBuilderWindow& w, int validated) {
  if (validated == 0) {
    w.setEnabled("sSpeedButton82_moulage", true);
    return;
  }
  w.setEnabled("sSpeedButton93_retour_tracer", true);
  w.setEnabled("sSpeedButton82_moulage", false);
  w.setEnabled("sSpeedButton88_affiche_profille", false);
  w.setEnabled("sSpeedButton43_retouche", true);
  w.setEnabled("sSpeedButton4_correction3", true);
}

void SetTypeControls(BaseBuilderWindow& w, bool on) {
  w.setEnabled(kTypeList, on);
  w.setTypePicturesEnabled(on);
  w.setEnabled("sScrollBox3", on);
  w.scrollTypePictures(0);
  w.setEnabled("sUpDown4", on);
}

// The two neck texts differ (an edit that is not a number reads as none).
bool NeckDiffers(const BaseBuilderWindow& w) {
  return plat::strToFloat(w.text("tour_de_cou11")) != plat::strToFloat(w.text("tour_de_cou1"));
}

// ---- Front ------------------------------------------------------------------------------

// Steps 1 to 8 of the front view: out of moulded mode, the type list, the
// memo and the caption, the front view made the working figure. False: stop.
bool OpenFrontView(BaseBuilderWindow& w) {
  // 1. Out of moulded mode, "Devant", the type list open.
  w.setEnabled("SpeedButton25", true);
  if (w.isEnabled("sSpeedButton93_retour_tracer") && !Run(w, BuilderCall::LeaveMoulding)) return false;
  NeckAdjustEnabled = 0;
  w.check("sRadioButton30");
  w.setEnabled(kTypeList, true);
  BaseTraceIsOriginal = 0;
  w.setEnabled("sSpeedButton95", true);

  // 2. The type can be changed until the back view holds a block or the
  //    project changed.
  if (WithBase(w)) {
    if (ViewFigures[pvBack].Current.Count < BaseBlockMinEntries && ProjectModified == 0)
      SetTypeControls(w, true);
    else if (w.garmentType() != gtLongPants)
      SetTypeControls(w, false);
  }

  // 3. A retouched trace can be kept as a memo, which clears the retouch.
  if (TraceRetouched == 1 && Yes(MainTitle(), kQ1)) {
    if (!Run(w, BuilderCall::TakeMemo)) return false;
    TraceRetouched = 0;
  }
  // 4. Retouches after moulding not kept as a memo.
  if (MouldedMode == 1 && TraceRetouched == 1 && !DropRetouchesAfterMoulding(w, true)) return false;

  // 5, 6. Memo list and caption.
  RebuildMemoList(w, 1);
  w.setEnabled("sSpeedButton88_affiche_profille", false);
  if (!w.isEnabled("sUpDown4")) {
    w.setEnabled("sSpeedButton91", true);
    w.setEnabled("sSpeedButton83_correction_point", true);
  }
  w.setCaption("Label196", QStringLiteral("FACE"), plat::clHighlight);

  // 7, 8. The front view becomes the working figure.
  SwitchTo(w, 1, 0, 0);
  ShowStepNumber(w);
  return true;
}

// Steps 9 and 10 of the front view: a moulded trace already there is kept
// or given up, else the view starts afresh. False: stop.
bool StartFrontFigure(BaseBuilderWindow& w) {
  // 9. A moulded trace already there.
  bool fresh = true;
  if (FigureTop > 0 && MouldedMode == 1 && TraceRetouched == 0 && w.isEnabled("sUpDown4")) {
    if (ProjectModified == 1) {
      if (!Yes(Local(kQ3Title), kQ3)) return false;
      FigureTop = 0;
    } else {
      BackToTraceBeforeMoulding(w);
      w.setEnabled("sSpeedButton82_moulage", true);
      MouldedMode = 0;
      fresh = false;
    }
  }
  // 10. Fresh start.
  if (fresh) {
    w.setEnabled("sSpeedButton93_retour_tracer", false);
    if (FigureTop == 0) {
      FigureTop = 20;
      UndoTop = 20;
      if (!Run(w, BuilderCall::ResetBustBaseArrays)) return false;
      FigureTop = 20;
      RedoLimit = 20;
    }
    RedrawFromEntry = FigureTop;
    RedoLimit = FigureTop;
  }
  return true;
}

// Step 18 of the front view: a kept moulded version comes back as it was.
void RestoreKeptMouldedVersion(BaseBuilderWindow& w) {
  w.setEnabled("sSpeedButton93_retour_tracer", true);
  w.setEnabled("sSpeedButton82_moulage", false);
  w.setEnabled("sSpeedButton88_affiche_profille", false);
  // The kept rows: the spare value is not kept.
  TFigureSnapshot& c = TraceCopyBuffer.Arrays;
  TakePreMouldRows(c);
  float* const copy[14] = {c.X,         c.Y,         c.LineFlag,    c.Aux1,        c.Aux2,
                           c.Aux3,      c.Aux4,      c.CurveFlag,   c.CurveEndX,   c.CurveEndY,
                           c.CurveStartX, c.CurveStartY, c.ControlX, c.ControlY};
  float* const figure[14] = {FigureX,         FigureY,           FigureLineFlag,    FigureAux1,
                             FigureAux2,      FigureAux3,        FigureAux4,        FigureCurveFlag,
                             FigureCurveEndX, FigureCurveEndY,   FigureCurveStartX, FigureCurveStartY,
                             FigureCurveControlX, FigureCurveControlY};
  for (int row = 0; row < 14; ++row) std::memcpy(figure[row], copy[row], sizeof(float) * FigureCapacity);
  MouldedVersionKept = 0;
}

// Steps 19 and 20 of the front view: the moulding anchors, and the trace
// before moulding renewed. False: stop.
bool RenewFrontMouldAnchors(BaseBuilderWindow& w, int type) {
  // 19. The moulding anchors.
  if (!Run(w, BuilderCall::DrawBustProfileView)) return false;
  PlaceMouldAnchors(w.zoom());
  if (!Run(w, BuilderCall::DrawBustFrontView)) return false;
  if (type == gtLongPants || type == gtShortPants) {
    BustKeyPoints.Y[19] = BustKeyPoints.Y[18];
    FigureCurveControlY[23] = BustKeyPoints.Y[18];
  }
  // 20. The trace before moulding renewed.
  if (MouldedMode == 0) {
    if (!Run(w, BuilderCall::PrepareMoulding)) return false;
    MouldedMode = 0;
    if (!Run(w, BuilderCall::LeaveMoulding)) return false;
  }
  return true;
}

// Steps 28 to 30 of the front view: the other views closed while no type
// is chosen, the elements' lock, the fitted dress's skirt once a project.
void FinishFrontView(BaseBuilderWindow& w) {
  // 28.
  const int now = w.garmentType();
  const QString typeText = w.garmentTypeText();
  if (now < 0 || typeText == QStringLiteral("Sélection") || typeText.isEmpty()) {
    w.setEnabled("sSpeedButton85_cre_vur_derriere", false);
    w.setEnabled("sSpeedButton85_cre_bras_profil", false);
  }
  // 29.
  if (AddedElementCount > 0) w.setInfo(Local(kElementsLock), plat::clFuchsia);
  // 30. The skirt of the fitted dress, once per project.
  if (now == gtFittedDress && BaseTraceValidated == 1 && SkirtHeightDefaultedNow == 0 &&
      MemoListItems(1, LanguageIndex).isEmpty() && SkirtHeightDefaulted == 0) {
    SkirtHeightDefaulted = SkirtHeightDefaultedNow = 1;
    w.setText("hauteur_jupe11", QStringLiteral("50"));
    SkirtHeight = 50;
    if (!Run(w, BuilderCall::OpenMeasurePanel)) return;
    if (!Run(w, BuilderCall::Apply)) return;
    Run(w, BuilderCall::CloseMeasurePanelOk);
  }
}

void Front(BaseBuilderWindow& w) {
  if (!OpenFrontView(w) || !StartFrontFigure(w)) return;
  // 11, 12. The bust at zoom 1.
  ClearMouldCorrections();
  const int zoom = w.zoom();
  const int scroll = w.scrollY();
  w.setZoom(1);
  if (!Run(w, BuilderCall::DrawBustFrontView)) return;
  if (w.garmentType() != gtLongPants) AddKeyPointDelta();
  // 13.
  if (!ComputeSkirtHeight(w)) return;

  // 14. No type yet: the blouse by default.
  if (!w.isShown("sPanel41") && w.isShown("sPanel40") && WithBase(w) && w.garmentType() < 0) {
    w.setShown("Image70", true);
    w.setInfo(Local(kChooseType), plat::clFuchsia);
    w.selectGarmentType(gtFittedBlouse);
    w.setTypePictureEnabled(gtFittedBlouse, true);
    if (!Run(w, BuilderCall::ApplyType)) return;
    w.setEnabled("sUpDown4", true);
  }
  // 15.
  if ((w.isChecked("sRadioButton25") || w.isChecked("sCheckBox14")) && !w.isEnabled(kTypeList))
    w.setEnabled("sSpeedButton85_cre_bras_profil", true);

  // 16. The block of the type while the trace is a proposal.
  const int type = w.garmentType();
  if (WithBase(w) && BaseTraceValidated == 0 && type >= 0 && type < GarmentTypeCount) {
    if (type == gtLongPants) {
      FigureTop = 100;
      if (!Run(w, BuilderCall::LoadTrousersFrontFigure)) return;
    } else if (!Run(w, BuilderCall::LoadFigureFromBustBase)) {
      return;
    }
  }
  // 17.
  if (type >= 0) w.setShown("Image70", false);
  w.setEnabled("sSpeedButton93", true);
  w.setEnabled("sSpeedButton84_profil", false);

  // 18. A kept moulded version comes back as it was.
  if (MouldedVersionKept == 1) {
    RestoreKeptMouldedVersion(w);
    return;
  }
  // 19, 20.
  if (!RenewFrontMouldAnchors(w, type)) return;
  // 21.
  if (MeasureRebuildAllowed == 1 && type >= 0) w.setInfo(Local(kNewProjectGuide), plat::clMaroon);
  if (type < 0) w.setInfo(Local(kStartWithType), plat::clFuchsia);
  // 22.
  w.setEnabled("sSpeedButton84_cre_bust_face", true);
  w.setEnabled("sSpeedButton85_cre_vur_derriere", true);
  if (WithBase(w) && BaseTraceValidated == 1) {
    w.setEnabled("sSpeedButton91", true);
    w.setEnabled("sSpeedButton83_correction_point", true);
  }
  // 23.
  w.setZoom(zoom);
  w.setScrollY(scroll);
  // 24.
  if (RetouchValidatedFront == 1) {
    w.setEnabled("sSpeedButton93_retour_tracer", true);
    w.setEnabled("sSpeedButton82_moulage", false);
    w.setEnabled("sSpeedButton88_affiche_profille", false);
    w.setEnabled("sSpeedButton43_retouche", true);
    w.setEnabled("sSpeedButton4_correction3", true);
  }
  // 25.
  if (FrontValidatedOnce == 0 && BaseTraceValidated == 1) {
    FrontValidatedOnce = 1;
    if (!Run(w, BuilderCall::FillBlockMeasureEdits)) return;
    FrontBustBuilt = 1;
  }
  // 26.
  if (type != gtShortSkirt && type != gtLongPants && type != gtShortPants && NeckDiffers(w) &&
      !Run(w, BuilderCall::ApplyNeckMeasurement))
    return;
  // 27.
  if (!Run(w, BuilderCall::RedrawAtMouse)) return;
  if (w.isShown("sPanel40") && !Run(w, BuilderCall::FillFigureSurfaces)) return;
  // 28 to 30.
  FinishFrontView(w);
}

// ---- Back -------------------------------------------------------------------------------

void Back(BaseBuilderWindow& w) {
  // 1.
  NeckAdjustEnabled = 1;
  w.setEnabled("SpeedButton25", false);
  BaseTraceIsOriginal = 0;
  w.setShown("sPanel41", false);
  const QString title = BackConfirmationTitle(w.garmentType(), w.garmentTypeText(), LanguageIndex);

  // 2, 3. The short trousers take their knee and ease first; the choice of
  //       type is then confirmed.
  const bool open = w.isEnabled(kTypeList) && w.isShown("sPanel40") && BaseTraceValidated == 0;
  if (open && w.garmentType() == gtShortPants) {
    w.setText("sEdit19_contour_genous_pantalon", QStringLiteral("35"));
    w.selectItem("sComboBox17", 3);
    if (!Run(w, BuilderCall::Apply)) return;
  }
  if (w.isEnabled(kTypeList) && w.isShown("sPanel40") && BaseTraceValidated == 0 && !Yes(title, kQ4)) return;

  // 4. The type is settled: its controls close, the pictures staying on
  //    the chosen type's row.
  w.setEnabled(kTypeList, false);
  w.setEnabled("sUpDown4", false);
  w.setEnabled("sScrollBox3", false);
  w.setTypePicturesEnabled(false);
  w.setEnabled("SpeedButton25", false);
  // 5.
  if (MouldedMode == 1 && TraceRetouched == 0 && !Run(w, BuilderCall::LeaveMoulding)) return;
  if (MouldedMode == 1 && TraceRetouched == 1 && !DropRetouchesAfterMoulding(w, true)) return;
  // 6.
  RebuildMemoList(w, 3);
  // 7.
  ProjectModified = 1;
  w.setEnabled("sSpeedButton88_affiche_profille", false);
  w.setEnabled("sSpeedButton84_cre_bust_face", true);
  w.setEnabled("sSpeedButton82_cpoie_buste", true);
  w.setEnabled("sSpeedButton93", true);
  if (WithBase(w)) {
    w.setEnabled("sSpeedButton85_cre_vur_derriere", true);
    if (w.isChecked("sRadioButton25")) w.setEnabled("sSpeedButton85_cre_bras_profil", true);
  }
  w.setCaption("Label196", Local({"DERRIERE", "BEHIND"}), plat::clHighlight);
  w.setEnabled("sSpeedButton91", false);
  w.setEnabled("sSpeedButton83_correction_point", false);
  // 8.
  SwitchTo(w, 0, 1, 0);
  ShowStepNumber(w);
  // 9, 10.
  if (!MouldedTraceOrFreshStart(w, 20)) return;
  // 11, 12.
  ClearMouldCorrections();
  const int zoom = w.zoom();
  const int scroll = w.scrollY();
  w.setZoom(1);
  if (!Run(w, BuilderCall::DrawBustBackView)) return;
  const int type = w.garmentType();
  if (type != gtLongPants && type != gtShortPants) AddKeyPointDelta();
  if (!ComputeSkirtHeight(w)) return;
  // 13. The block becomes the validated base trace.
  if (BaseTraceValidated == 0) {
    if (type == gtLongPants || type == gtShortPants) {
      FigureTop = 46;
      if (!Run(w, BuilderCall::LoadTrousersBackFigure)) return;
      BaseTraceValidated = 1;
      BuildFrontBaseBlock(w);
      if (BlocksNestingScope::stopped() || !Run(w, BuilderCall::Apply)) return;
      BuildBackBaseBlock(w);
      return;
    }
    BaseTraceValidated = 1;
    if (!Run(w, BuilderCall::GenerateBaseFigurePoints)) return;
  }
  // 14.
  w.setEnabled("sSpeedButton84_profil", false);
  if ((BaseTraceValidated == 0 || FrontBustBuilt == 0) && type != gtShortSkirt && type != gtLongPants &&
      type != gtShortPants) {
    if (NeckDiffers(w) && !Run(w, BuilderCall::ApplyNeckMeasurement)) return;
    FrontBustBuilt = 1;
  }
  // 15. The back neck point.
  if (type != gtLongPants && type != gtShortPants) {
    const std::optional<double> back = Number(w, "hauteur_dos11");
    if (!back) return;
    const float x1 = BustKeyPoints.X[1], x17 = BustKeyPoints.X[17], y17 = BustKeyPoints.Y[17];
    FigureCurveControlX[23] = x17 + 0.5f * (x1 - x17);
    const float y = static_cast<float>(*back * PixelsPerCm + y17 - BackNeckHeight * PixelsPerCm);
    FigureCurveControlY[23] = y;
    FigureY[25] = y;
    FigureY[26] = y;
  }
  // 16.
  if (!Run(w, BuilderCall::RedrawFigure)) return;
  w.setZoom(zoom);
  w.setScrollY(scroll);
  // 17.
  RetouchValidatedButtons(w, RetouchValidatedBack);
  // 18.
  if (!Run(w, BuilderCall::Rebuild)) return;
  if (!Run(w, BuilderCall::FillFigureSurfaces)) return;
  w.setInfo(Local(kFrontOnly), plat::clMaroon, true);
  if (w.isShown("sPanel40")) Run(w, BuilderCall::FillFigureSurfaces);
}

// ---- Sleeve -----------------------------------------------------------------------------

void Sleeve(BaseBuilderWindow& w) {
  // 1.
  w.setEnabled("SpeedButton25", true);
  BaseTraceIsOriginal = 0;
  if (MouldedMode == 1 && !Run(w, BuilderCall::LeaveMoulding)) return;
  if (!Run(w, BuilderCall::WhitenPlanImage)) return;
  // 2.
  w.setEnabled(kTypeList, false);
  w.setEnabled("sUpDown4", false);
  w.setEnabled("sSpeedButton88_affiche_profille", false);
  w.setEnabled("sSpeedButton84_cre_bust_face", true);
  w.setEnabled("sSpeedButton85_cre_vur_derriere", false);
  if (w.isChecked("sRadioButton25")) w.setEnabled("sSpeedButton85_cre_bras_profil", true);
  w.setEnabled("sSpeedButton93_retour_tracer", false);
  w.setCaption("Label196", QStringLiteral("PROFILE"), plat::clHighlight);
  w.setEnabled("sSpeedButton91", true);
  w.setEnabled("sSpeedButton83_correction_point", true);
  // 3.
  if (MouldedMode == 1 && TraceRetouched == 0 && !Run(w, BuilderCall::LeaveMoulding)) return;
  if (MouldedMode == 1 && TraceRetouched == 1 && !DropRetouchesAfterMoulding(w, false)) return;
  // 4, 5.
  RebuildMemoList(w, 2);
  SwitchTo(w, 0, 0, 1);
  ShowStepNumber(w);
  // 6, 7.
  if (!MouldedTraceOrFreshStart(w, 16)) return;
  // 8, 9.
  ClearMouldCorrections();
  const int zoom = w.zoom();
  const int scroll = w.scrollY();
  w.setZoom(1);
  for (const char* name : {"sSpeedButton83_correction_point", "sSpeedButton82_moulage", "sSpeedButton91",
                           "sSpeedButton95"})
    w.setEnabled(name, true);
  w.setEnabled("sSpeedButton82_cpoie_buste", false);
  w.setEnabled("sSpeedButton93", false);
  // 10.
  if (!Run(w, BuilderCall::DrawBustFrontView)) return;
  ProfileMouldRedraw = 1;
  const bool drawn = Run(w, BuilderCall::DrawBustProfileView);
  ProfileMouldRedraw = 0;
  if (!drawn) return;
  if (FigureTop < 33 && BaseTraceValidated == 0 && !Run(w, BuilderCall::BuildBustBaseOutline)) return;
  // 11.
  PlaceMouldAnchors(w.zoom());
  // 12.
  if (!Run(w, BuilderCall::RedrawFigure)) return;
  w.setZoom(zoom);
  w.setScrollY(scroll);
  // 13.
  RetouchValidatedButtons(w, RetouchValidatedProfile);
  // 14.
  if (w.isShown("sPanel40")) Run(w, BuilderCall::FillFigureSurfaces);
}

}  // namespace

void BuildFrontBaseBlock(BaseBuilderWindow& w) { Nested([&] { Front(w); }); }
void BuildBackBaseBlock(BaseBuilderWindow& w) { Nested([&] { Back(w); }); }
void BuildSleeveBaseBlock(BaseBuilderWindow& w) { Nested([&] { Sleeve(w); }); }

namespace {

// Builds each stored view without a block (the profile only `withArm`),
// sets BaseTraceValidated and shows the view that was active again; the
// builders see BaseTraceValidated as the caller left it.
void SweepBaseViews(BaseBuilderWindow& w, bool withArm, SleeveShownAgain again) {
  const bool front = BustFrontView == 1, back = BustBackView == 1, profile = BustProfileView == 1;
  if (ViewFigures[pvFront].Current.Count < BaseBlockMinEntries) BuildFrontBaseBlock(w);
  if (BlocksNestingScope::stopped()) return;
  if (ViewFigures[pvBack].Current.Count < BaseBlockMinEntries) BuildBackBaseBlock(w);
  if (BlocksNestingScope::stopped()) return;
  if (withArm && ViewFigures[pvProfile].Current.Count < BaseBlockMinEntries) BuildSleeveBaseBlock(w);
  if (BlocksNestingScope::stopped()) return;
  BaseTraceValidated = 1;
  if (front) BuildFrontBaseBlock(w);
  else if (back) BuildBackBaseBlock(w);
  else if (profile && (withArm || again == SleeveShownAgain::Always)) BuildSleeveBaseBlock(w);
}

}  // namespace

void BuildMissingBaseViews(BaseBuilderWindow& w, bool withArm, SleeveShownAgain again) {
  Nested([&] {
    if (BaseTraceValidated == 0) SweepBaseViews(w, withArm, again);
  });
}

void SettleBaseViews(BaseBuilderWindow& w, bool withArm) {
  Nested([&] { SweepBaseViews(w, withArm, SleeveShownAgain::Always); });
}

QStringList MemoListItems(int row, int language) {
  QStringList items;
  if (row < 0 || row >= MemoRows) return items;
  const QString prefix = plat::localText({"Mémo retouche N° ", "Retouching memo N° "}, language);
  for (int m = 0; m < MemoListSize; ++m)
    if (MemoTop[row][m] > 0) items << prefix + QString::number(items.size() + 1);
  return items;
}

QString BackConfirmationTitle(int type, const QString& typeName, int language) {
  static const plat::LocalText kTitles[5] = {
      {"Tracer de base: Type chemisier", "TBasic plot: Blouse type"},
      {"Tracer de base: Type robe", "Basic plot: Dress type"},
      {"Tracer de base: Type jupe", "Basic plot: Skirt type"},
      {"Tracer de base: Type manteau", "Basic plot: Coat type"},
      {"Tracer de base: Type pantalon", "Basic plot: trousers type"}};
  if (type >= 0 && type < 5) return plat::localText(kTitles[type], language);
  const QString base = plat::localText({"Tracer de base", "Basic plot"}, language);
  if (type < 0 || type >= GarmentTypeCount) return base;
  return base + QStringLiteral(": ") + typeName;
}

}  // namespace talven

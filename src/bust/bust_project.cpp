/*
 * Decides what follows from each choice on the bust and base-pattern panels, and supplies the bust
 * pictures. The choice functions return an outcome holding button states, messages and a list of
 * steps for the caller to carry out in order. Shared flags such as BustLoaded and ToolMode are
 * changed at once, before the caller runs those steps. Pictures are either loaded from files
 * beside the program or rendered through a temporary panel.
 */
#include "texts/texts_state.h"
#include "bust/bust_project.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "bust/bust_views.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "editing/retouch_memos_state.h"
#include "measures/measures_state.h"
#include "platform/messages.h"
#include "canvas/undo_redo.h"

namespace talven {

namespace {

constexpr plat::LocalText kFreeTraceStart{
    "Départ d'un nouveau projet en tracé libre, avec l'utilisation d'un buste (sans tracé de base).",
    "Start of a new free-path project with the use of a bust (without base line)"};
constexpr plat::LocalText kBaseTraceStart{
    "Départ d'un nouveau projet avec buste et sélection d'un tracé de base (12 tracés de base).",
    "Start of a new project with bust and selection of a base route (12 base plote)."};
constexpr plat::LocalText kMemoEntry{"Mémo retouche N° ", "Retouching memo N° "};
constexpr plat::LocalText kNoMeasureFile{
    "Aucun fichier de mesure sélectionné ! Veuillez sélectionner un des fichiers créé ou en créer un si "
    "inexistant. A défaut, aucun référentiel d'identification taille / Mesure! pour ce plan de coupe. ",
    "No measurement file selected! Please select one of the created files or create one if nonexistent. "
    "Failure, no size / Measure ID repository! for this cutting plane. "};
constexpr plat::LocalText kPointCutWarning{
    "Supprimer une droite ou une courbe d'un tracé de base peut occasionner des défauts au moulage, Alors "
    "utiliser seulement l'outil de Retouche pour modifier les mesures si besoin.",
    "Removing a line or a curve from a base line can cause molding defects, so only use the Retouch tool to "
    "modify the measurements if necessary."};

QString local(const plat::LocalText& t) { return plat::localText(t, LanguageIndex); }

void append(std::vector<BustStep>& to, const std::vector<BustStep>& steps) {
  to.insert(to.end(), steps.begin(), steps.end());
}

// The bust of the chosen side after the front view that derives the key points.
void drawChosenSide(std::vector<BustStep>& steps, BustSide side) {
  // The Front side therefore draws the front view twice, while None leaves this single drawing.
  steps.push_back(BustStep::DrawFrontView);
  switch (side) {
    case BustSide::Front: steps.push_back(BustStep::DrawFrontView); break;
    case BustSide::Back: steps.push_back(BustStep::DrawBackView); break;
    case BustSide::Profile: steps.push_back(BustStep::DrawProfileView); break;
    case BustSide::None: break;
  }
}

// The bust drawn again for the chosen side, while "Visualisation du buste
// sélectionné" is checked.
void refreshBustView(BustPanelOutcome& o, const BustPanelChoices& choices, bool reload) {
  // Without the check mark nothing is queued and no flag changes, so callers can call this
  // unconditionally.
  if (!choices.showSelected) return;
  GridShown = 0;
  o.steps.push_back(BustStep::ZoomOne);
  // Measures are reloaded ahead of the drawing steps so that the views use the new values.
  if (reload) o.steps.push_back(BustStep::ReloadMeasures);
  drawChosenSide(o.steps, choices.side);
  o.steps.push_back(BustStep::MakeImage1Transparent);
  o.modelButtonsDisabled = true;
  BustLoaded = 1;
  ModelTraceActive = 0;
}

}  // namespace

// ---- Pictures ---------------------------------------------------------------------------

QString BustPictureFileName(BustSide side, bool withArms) {
  switch (side) {
    case BustSide::Front: return withArms ? QStringLiteral("buste_1_1.jpg") : QStringLiteral("buste_1.jpg");
    case BustSide::Back: return withArms ? QStringLiteral("buste_2_1.jpg") : QStringLiteral("buste_2.jpg");
    case BustSide::Profile:
      return withArms ? QStringLiteral("buste_profil_1.jpg") : QStringLiteral("buste_profil.jpg");
    case BustSide::None: break;
  }
  // An empty name tells LoadBustPicture that there is nothing to load.
  return {};
}

QString BustPictureFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Buste")); }

QImage LoadBustPicture(BustSide side, bool withArms) {
  const QString name = BustPictureFileName(side, withArms);
  if (name.isEmpty()) return {};
  const QString path = QDir(BustPictureFolder()).filePath(name);
  // A missing file gives a null image, as does one the reader cannot decode, so callers should
  // test for null.
  if (!QFileInfo(path).isFile()) return {};
  QImageReader reader(path, "jpg");
  return reader.read();
}

QImage RenderBustPicture(BustSide side, bool withArms, QSize size) {
  // Leaves before the panel is swapped, so there is nothing to restore on this path.
  if (side == BustSide::None || size.isEmpty()) return {};
  BustPanel* previous = &bustPanel();
  PlainBustPanel panel;
  // The measure functions work on the current panel, so a local one stands in while the default
  // bust is drawn. It lives on the stack, and the previous panel must be set again before
  // returning.
  setBustPanel(&panel);
  FillDefaultBustMeasurements();
  // Size 38 is entry 2 of the list; it is chosen before the inputs are read so that they reflect
  // it.
  panel.size = BustSizeEntry(38);
  ChooseBustSize();
  BustViewInputs in;
  ReadBustPanelInputs(panel, in);
  in.arms = withArms;
  in.legs = true;
  in.zoom = 1;
  in.penWidth = QStringLiteral("5");  // lines that stay visible at a fifth of the size
  const QSize image = ImageSizeForZoom(CanvasWidth, CanvasHeight, 1);
  in.imageWidth = image.width();
  plat::Canvas canvas(image.width(), image.height());
  // Emptied first so that the crop below covers this rendering and not an earlier one.
  BustDrawnArea = QRect();
  // Drawn for every side, because it derives the key points; the back or profile view then follows
  // on the same canvas.
  DrawBustFrontView(canvas, in);
  if (side == BustSide::Back) DrawBustBackView(canvas, in);
  if (side == BustSide::Profile) DrawBustProfileView(canvas, in);
  // Limits the crop to the canvas in case a stroke ran past its edge.
  const QRect drawn = BustDrawnArea.intersected(QRect(QPoint(0, 0), image));
  setBustPanel(previous);

  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  // If nothing was drawn, the result is a blank white picture of the requested size, not a null
  // image.
  if (drawn.isEmpty()) return out;
  const QImage bust = canvas.region(drawn).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&out);
  // Centres the scaled bust: an area of 400 by 800 fitted into 100 by 100 becomes 50 by 100 and
  // starts at x = 25.
  painter.drawImage((size.width() - bust.width()) / 2, (size.height() - bust.height()) / 2, bust);
  return out;
}

// ---- The bust panel ---------------------------------------------------------------------

int BustSizeEntry(int size) {
  // Even sizes from 34 to 46 map to entries 0 to 6, so 46 gives 6; odd or outside sizes such as 37
  // give -1.
  if (size < 34 || size > 46 || size % 2 != 0) return -1;
  return (size - 34) / 2;
}

BustPanelOutcome ChooseBustArms(bool withArms, const BustPanelChoices& choices) {
  BustPanelOutcome o;
  if (!withArms) o.sleeveCreateEnabled = false;
  o.withArms = withArms;
  o.steps.push_back(BustStep::ZoomOne);
  // The choices passed in may still hold the old arm setting, so a copy with the new one is used
  // for the redraw.
  BustPanelChoices now = choices;
  now.withArms = withArms;
  // When the bust is shown this queues a second ZoomOne after the one above. Measures are not
  // reloaded, since only the arms changed.
  refreshBustView(o, now, false);
  if (!withArms) o.showPanel = true;
  if (now.side != BustSide::None) o.pictureName = BustPictureFileName(now.side, withArms);
  return o;
}

BustPanelOutcome ChooseBustSide(BustSide side, const BustPanelChoices& choices) {
  BustPanelOutcome o;
  BustPanelChoices now = choices;
  now.side = side;
  if (side == BustSide::Front) o.steps.push_back(BustStep::ScrollToTop);
  o.removeEnabled = true;
  o.steps.push_back(BustStep::ClearImage1);
  if (side == BustSide::Profile) MouldProfileShown = 0;
  o.createEnabled = true;
  o.pictureName = BustPictureFileName(side, now.withArms);
  // Image1 whitened first, then the zoom at 1 draws the figure again.
  o.steps.push_back(BustStep::ZoomOne);
  refreshBustView(o, now, true);
  if (side == BustSide::Back || side == BustSide::Profile) o.showPanel = true;
  if (side == BustSide::Profile) {
    // The profile bust always has its arms.
    const BustPanelOutcome arms = ChooseBustArms(true, now);
    append(o.steps, arms.steps);
    o.withArms = true;
    // Replaces the name set earlier, so a profile chosen without arms changes from
    // buste_profil.jpg to buste_profil_1.jpg.
    o.pictureName = arms.pictureName;
    if (arms.modelButtonsDisabled) o.modelButtonsDisabled = true;
  }
  return o;
}

BustPanelOutcome StartProjectOnBust(const BustPanelChoices& choices) {
  BustPanelOutcome o;
  GridShown = 0;
  o.steps.push_back(BustStep::ZoomOne);
  MouldedMode = 0;
  DressingBustShown = 1;
  // A free trace queues no bust view here; its front block is built further down, after the
  // message and the clearing of Image1.
  if (!choices.freeTrace) {
    drawChosenSide(o.steps, choices.side);
    switch (choices.side) {
      case BustSide::Front:
        o.frontBaseEnabled = true;
        o.profileBaseEnabled = false;
        break;
      case BustSide::Back:
        o.backBaseEnabled = true;
        o.backMeasuresEnabled = true;
        o.profileBaseEnabled = false;
        break;
      case BustSide::Profile: o.profileBaseEnabled = true; break;
      case BustSide::None: break;
    }
  }
  o.showPanel = false;
  o.steps.push_back(BustStep::MakeImage1Transparent);
  o.modelButtonsDisabled = true;
  BustLoaded = 1;
  ModelTraceActive = 0;
  o.removeEnabled = true;
  // The kind of project is told before a free trace's front builder runs,
  // so that the builder's own request is the message left.
  o.info = local(choices.freeTrace ? kFreeTraceStart : kBaseTraceStart);
  o.infoColor = plat::clMaroon;
  o.steps.push_back(BustStep::ShowInfo);
  o.steps.push_back(BustStep::ClearImage1);
  if (choices.freeTrace) o.steps.push_back(BustStep::BuildFrontBlock);
  // Scrolling and redrawing close the list because the ClearImage1 step before them wipes the
  // picture.
  o.steps.push_back(BustStep::ScrollToTop);
  o.steps.push_back(BustStep::RedrawFigure);
  // A free trace has no base pattern to open, so all three base buttons are switched off.
  if (choices.freeTrace) {
    o.frontBaseEnabled = false;
    o.backBaseEnabled = false;
    o.profileBaseEnabled = false;
  }
  return o;
}

BustPanelOutcome ShowSelectedBustSwitched(bool checked, const BustPanelChoices& choices) {
  if (checked) {
    BustPanelChoices now = choices;
    now.showSelected = true;
    BustPanelOutcome o = StartProjectOnBust(now);
    // StartProjectOnBust hides the panel; here it has to remain visible, so the value is
    // overwritten.
    o.showPanel = true;
    return o;
  }
  BustPanelOutcome o;
  o.steps.push_back(BustStep::ClearImage2);
  // Unchecking also marks the bust as not loaded, whereas RemoveBust clears the picture and leaves
  // that flag alone.
  BustLoaded = 0;
  return o;
}

BustPanelOutcome RemoveBust() {
  BustPanelOutcome o;
  o.steps.push_back(BustStep::ClearImage2);
  return o;
}

// ---- Base-pattern panel ---------------------------------------------------------------------

namespace {

void listMemos(int slot, BasePatternOutcome& o) {
  // An unknown slot lists no memo and leaves the outcome's defaults, which also guards the array
  // access below.
  if (slot < 0 || slot >= MemoRows) return;
  for (int i = 0; i < 5; ++i) {
    if (MemoTop[slot][i] <= 0) continue;
    // Numbers count the memos in use, not their places: tops of 4, 0, 7, 0, 0 give memos 1 and 2,
    // and the last one found ends up selected.
    const int n = static_cast<int>(o.memos.size()) + 1;
    o.lastMemoNumber = QString::number(n);
    o.memos << local(kMemoEntry) + QString::number(n);
    o.memoSelection = static_cast<int>(o.memos.size()) - 1;
  }
}

void slideIn(BasePatternOutcome& o) {
  // Any active drawing tool is dropped at once, before the queued slide and redraw take place.
  ToolMode = ToolNone;
  o.steps.push_back(BustStep::SlideBasePatternPanel);
  o.steps.push_back(BustStep::RedrawFigure);
}

}  // namespace

BasePatternOutcome OpenBasePatternPanel(int slot) {
  BasePatternOutcome o;
  listMemos(slot, o);
  slideIn(o);
  return o;
}

BasePatternOutcome OpenSleeveBasePattern() {
  BasePatternOutcome o;
  // The sleeve panel does not check for a measurement file, unlike the front and back panels.
  listMemos(SleeveMemoSlot, o);
  o.sleeveCreateArmed = true;
  o.bustButtonDisabled = true;
  slideIn(o);
  return o;
}

namespace {

// Label61 and the status line tell whether a measurement file belongs to the
// project; a contour being selected is stored as a cutting plan.
void checkMeasureFile(BasePatternOutcome& o, bool stepContourSelection) {
  if (MeasureFileLoaded == 0) {
    o.measureFileLabel = QStringLiteral("Aucun !");
    o.measureFileLabelColor = plat::clRed;
    o.info = local(kNoMeasureFile);
    o.infoColor = plat::clMaroon;
  } else {
    o.measureFileLabelColor = plat::clNone;
  }
  // Added at the end of the list; OpenFrontBasePattern relies on that position when it moves the
  // step to the front.
  if (stepContourSelection) o.steps.push_back(BustStep::StoreCuttingPlan);
}

}  // namespace

BasePatternOutcome OpenFrontBasePattern(bool stepContourSelection) {
  BasePatternOutcome o = OpenBasePatternPanel(FrontMemoSlot);
  // The panel steps are already queued, so a storing step lands last. The rotation turns slide,
  // redraw, store into store, slide, redraw.
  checkMeasureFile(o, stepContourSelection);
  // The pending isolation is stored before the panel slides in.
  if (stepContourSelection) std::rotate(o.steps.begin(), o.steps.end() - 1, o.steps.end());
  o.bustButtonDisabled = true;
  return o;
}

BasePatternOutcome OpenBackBasePattern(bool profileBaseEnabled, bool stepContourSelection) {
  BasePatternOutcome o;
  listMemos(BackMemoSlot, o);
  // Called before slideIn, so a storing step already precedes the slide and no reordering is
  // needed.
  checkMeasureFile(o, stepContourSelection);
  if (profileBaseEnabled) o.sleeveCreateEnabled = true;
  o.backCreateArmed = true;
  slideIn(o);
  return o;
}

BackBustOutcome ChooseBackBustInMeasuresPanel(const BackBustChoice& choice) {
  BackBustOutcome o;
  // Automatic correction draws the front view, then reloads at most one figure: the first side, in
  // the order front, back, profile, whose view flag and radio button agree.
  if (choice.autoCorrection) {
    o.steps.push_back(BustStep::ClearImage1);
    o.steps.push_back(BustStep::DrawFrontView);
    if (BustFrontView == 1 && choice.frontRadio)
      o.steps.push_back(BustStep::LoadFigureFromBustBase);
    else if (BustBackView == 1 && choice.backRadio)
      o.steps.push_back(BustStep::GenerateBaseFigurePoints);
    else if (BustProfileView == 1 && choice.profileRadio)
      o.steps.push_back(BustStep::BuildBustBaseOutline);
  }
  // Queued last in every case, so the back view is drawn after any correction steps.
  o.steps.push_back(BustStep::DrawBackView);
  return o;
}

// StartPointCutTool does not test this itself, so the question has to be put to the user before
// that call.
bool PointCutNeedsConfirm() { return MouldedMode == 1; }

BustPanelOutcome StartPointCutTool() {
  BustPanelOutcome o;
  // The undo copy and its top are taken before the tool is armed, so they describe the figure
  // before any deletion.
  TakeUndoCopy();
  UndoTop = FigureTop;
  // Clears the previous hit so that a line or point found earlier is not taken as the new tool's
  // target.
  LineHitFlag = 0.0f;
  PointHit = 0;
  ToolMode = ToolDeletePoint;
  o.steps.push_back(BustStep::TakeToolStart);
  // The warning is given while a bust view or model trace is active; otherwise the message stays
  // unset.
  if (BustViewActive() || ModelTraceActive == 1) {
    o.info = local(kPointCutWarning);
    o.infoColor = plat::clRed;
  }
  return o;
}

}  // namespace talven

/*
 * Opens the retouching of the current trace. OpenRetouchTool reads the trousers fields, settles
 * the base views, develops an unretouched moulded trace again, merges near points and saves; then
 * trousers go to their own window, while the other types get the retouch panel and the pairs built
 * by PairRetouchPoints. The order matters: the save and the pairs must see the points after
 * merging. The pairs, MouldedMode and the saved button states are shared globals, and the window
 * is reached through RetouchToolWindow.
 */
#include "blocks/retouch_tool.h"

#include <cmath>
#include <cstring>

#include "blocks/base_builders.h"
#include "blocks/blocks_state.h"
#include "blocks/trousers_apply.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/line_retouch_state.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "texts/texts_state.h"

namespace talven {

bool TakeTrousersSegmentBase(const std::function<QString(const char*)>& text, bool report) {
  // The shifts of A are read right after the waist segments.
  std::array<int, TrousersBaseSlots> order{};
  // The three loops must name each slot once: 5 + 14 + 15 = 34 entries, with slot 17 read fourth
  // and slot 3 sixth. A slot left out would leave a 0 at the end of the order, so slot 0 would be
  // read twice.
  int n = 0;
  for (int s : {0, 1, 2, 17, 18}) order[n++] = s;
  for (int s = 3; s <= 16; ++s) order[n++] = s;
  for (int s = 19; s < TrousersBaseSlots; ++s) order[n++] = s;
  for (int slot : order) {
    const QString t = text(TrousersBaseSlotEdit(slot));
    const std::optional<double> v = plat::strToFloat(t);
    if (!v) {
      if (report) plat::reportNotANumber(t, LanguageIndex);
      return false;
    }
    // floor goes down for negative values too: 12.7 becomes 12 and -2.5 becomes -3.
    TrousersSegmentBase[slot] = static_cast<float>(std::floor(*v));
  }
  return true;
}

std::optional<QString> PairRetouchPoints(plat::Canvas& cv, int zoom, bool vertical, bool horizontal) {
  const int top = FigureScanTop();
  DimensionLineY = 0;
  // Odd entries are line ends. The greatest Y among them sets the level, cut to a whole number:
  // ends at 640 and 812.6 give 812, and with no end that counts it stays 0.
  for (int e = 1; e < top; e += 2)
    if (FigureX[e] > 10 && FigureY[e] > 10 && DimensionLineY < FigureY[e]) DimensionLineY = plat::truncToInt(FigureY[e]);
  std::optional<QString> length;
  if (vertical) {
    for (int s = 0; s < top; s += 2) {
      if (!(FigureX[s] > 20 && FigureY[s] > 10)) continue;
      // The match shares X, which makes the measure vertical: a start at (300, 150) with the level
      // at 812 is matched with (300, 812).
      RetouchPointX[s] = RetouchMatchX[s] = FigureX[s];
      RetouchPointY[s] = FigureY[s];
      RetouchMatchY[s] = static_cast<float>(DimensionLineY);
    }
  } else if (horizontal) {
    const auto screen = [zoom](float v) { return plat::truncToInt(v * zoom / 10.0); };
    for (int s = 0; s < top; s += 2) {
      if (!(FigureX[s] > 20)) continue;
      // Starts and ends are both tried, s itself included, so a start alone at its height is
      // paired with itself. There is no break: a later match replaces an earlier one, though each
      // has had its guide drawn. Heights must be exactly equal, so 100.0 and 100.1 do not pair.
      for (int i = 0; i < top; ++i) {
        if (!(FigureX[i] > 20) || FigureY[i] != FigureY[s]) continue;
        // The guide runs 10 screen pixels below the measure.
        cv.pen().color = cv.brush().color = plat::clSilver;
        cv.moveTo(screen(FigureX[s]), screen(FigureY[s]) + 10);
        cv.lineTo(screen(FigureX[i]), screen(FigureY[i]) + 10);
        cv.pen().width = PenWidth;
        cv.pen().color = cv.brush().color = plat::clWhite;
        // The sign tells the side: at 100 units per cm, a start at X 300 matched with X 556 gives
        // -2.56. Each new pair overwrites the length, so the last one is returned.
        length = plat::floatToStr(plat::round2((FigureX[s] - FigureX[i]) / static_cast<double>(PixelsPerCm)));
        RetouchPointX[s] = FigureX[s];
        RetouchPointY[s] = FigureY[s];
        RetouchMatchX[s] = FigureX[i];
        RetouchMatchY[s] = FigureY[i];
      }
    }
  }
  return length;
}

namespace {

QString Local(const plat::LocalText& t) { return plat::localText(t, LanguageIndex); }

// Status texts of French and English only: another language keeps the line.
void Status(BaseBuilderWindow& w, const plat::LocalText& t, plat::TColor colour, const QString& tail = QString()) {
  if (LanguageIndex == 0 || LanguageIndex == 1) w.setInfo(Local(t) + tail, colour);
}

const plat::LocalText kToolStatus{"Outil de modification du tracé (droit par droite)",
                                  "Line modification tool (straight by line)"};
const plat::LocalText kKeepBaseTitle{"Message de TALVEN", "Message de TALVEN"};
const plat::LocalText kKeepBase{
    "Avant de procéder à la modification du tracé en cours, \nVoulez vous conserver ce tracé de base pour ce "
    "projet? \nSi non, sélectionner un autre tracé de base. ",
    "Before proceeding to modify the current plot,  nDo you want to keep this base plot for this project? \nIf "
    "not, select another base plot. "};
const plat::LocalText kCurrentView{
    "Toutes les modification faites par cet outil ne seront appliquées que sur la vue en cours, ici la vue de ",
    "All the modifications made by this tool will only be applied to the current view, here the view of "};
const plat::LocalText kTrousersTitle{"Message de TALVEN", "Message from TALVEN"};
const plat::LocalText kTrousersOnlyDeveloped{
    "Les retouches du tracé d'un pantalon, \nse fait uniquement sur son développé!\nPour modifier ses mesures, "
    "utiliser l'outil \nde modification des mesures.",
    "Retouching the drawing of a pair of pants, \nis done only on its developed!\nTo modify its measurements, use "
    "the \n toolmodification of measures."};
const plat::LocalText kSaveHint{
    "Pour sauvegarder une retouche sur tracé, cliquer sur (M) pour méoriser le tracé de base et son développé "
    "retouché (5 maxi).",
    "To save a retouch on a plot, click on (M) to save the base plot and its retouched pattern (5 max)."};
const plat::LocalText kBeforeMoulding{
    "Attention : Toutes modifications des mesures faites avant moulage seront perdues si vous effectué un nouveau "
    "moulage après ces modification.",
    "Attention: All modifications of the measurements made before molding will be lost if you carry out a new "
    "molding after these modifications."};

// The flags are tested independently and the words joined without a space, so front and back
// together give FACEDERRIERE in French.
QString ViewWords(bool front, bool profile, bool back) {
  QString words;
  if (front) words += QStringLiteral("FACE");
  if (profile) words += Local({"PROFIL", "PROFILE"});
  if (back) words += Local({"DERRIERE", "BEHIND"});
  return words.isEmpty() ? Local({"DEFAUT", "DEFAULT"}) : words;
}

}  // namespace

void OpenRetouchTool(RetouchToolWindow& rw) {
  BaseBuilderWindow& w = rw.controls();
  rw.resetBrowser();
  // The trousers window's fields are the base of its changes. A field left
  // holding no number when the window was closed is reported on trousers,
  // and the window opens again on it so that it can be put right; the other
  // types do not use those fields and go on.
  const bool trousers = IsTrousersType(w.garmentType());
  if (!TakeTrousersSegmentBase([&w](const char* name) { return w.text(name); }, trousers) && trousers) {
    rw.showTrousersWindow();
    return;
  }
  // Read here because the loop near the end disables both copy buttons; after it their earlier
  // state could no longer be seen.
  RetouchSavedButtons[0] = 1;
  RetouchSavedButtons[1] = w.isEnabled("sSpeedButton84_copie_bust_derriere") ? 1 : 0;
  RetouchSavedButtons[2] = w.isEnabled("sSpeedButton84_profil") ? 1 : 0;
  Status(w, kToolStatus, plat::clMaroon);
  const bool front = BustFrontView == 1, back = BustBackView == 1, profile = BustProfileView == 1;
  // Kept across the question and SettleBaseViews, then put back, so the tests below see the mode
  // as it was at the opening.
  const int moulded = MouldedMode;
  // The base views of the project are settled first; the question is asked
  // in every language (English where a language has no text of its own).
  if ((front || back || profile) && w.isChecked("sRadioButton30_avec_tracer_base") &&
      w.isEnabled("sComboBox13_selection_type")) {
    if (plat::ask(Local(kKeepBaseTitle), Local(kKeepBase), plat::Buttons::YesNo) != plat::Answer::Yes) return;
    // The sweep runs here whether or not the trace was validated.
    SettleBaseViews(w, w.isChecked("sRadioButton25"));
  }
  MouldedMode = moulded;
  // A new development starts from the trace before moulding, so it is run only while
  // TraceRetouched is 0; on a retouched trace it would replace the retouched shape.
  if (MouldedMode == 1 && TraceRetouched == 0) {
    w.setEnabled("sSpeedButton93_retour_tracer", true);
    rw.developMoulding();
  }
  BaseTraceValidated = 1;
  Status(w, kCurrentView, plat::clMaroon, ViewWords(BustFrontView == 1, BustProfileView == 1, BustBackView == 1));
  rw.mergeNearPoints();
  rw.takeFullSave();
  rw.redrawPointsAndCurves();

  if (IsTrousersType(w.garmentType())) {
    // Trousers are retouched on their development, so an unmoulded trace is developed before the
    // window opens.
    if (MouldedMode == 0) {
      plat::inform(Local(kTrousersTitle), Local(kTrousersOnlyDeveloped));
      rw.developMoulding();
    }
    rw.showTrousersWindow();
    return;
  }

  rw.showRetouchPanel();
  if (w.zoom() > 1) w.setZoom(1);
  rw.clearLengthEntries();
  // PairRetouchPoints writes only the entries that qualify; without this clearing, pairs from an
  // earlier opening would remain in the others.
  std::memset(RetouchPointX, 0, sizeof RetouchPointX);
  std::memset(RetouchPointY, 0, sizeof RetouchPointY);
  std::memset(RetouchMatchX, 0, sizeof RetouchMatchX);
  std::memset(RetouchMatchY, 0, sizeof RetouchMatchY);
  ToolMode = ToolNone;
  if (const std::optional<QString> length = PairRetouchPoints(rw.drawing(), w.zoom(), w.isChecked("sRadioButton32_V"),
                                                              w.isChecked("sRadioButton30_H")))
    rw.setLengthLabels(*length);
  for (const char* name :
       {"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_vur_derriere", "sSpeedButton85_cre_bras_profil",
        "sSpeedButton95", "sSpeedButton91", "sSpeedButton83_correction_point", "sSpeedButton93_retour_tracer",
        "sSpeedButton88_affiche_profille", "sSpeedButton82_cpoie_buste", "sSpeedButton93",
        "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil", "sListBox3"})
    w.setEnabled(name, false);
  Status(w, kSaveHint, plat::clHighlight);
  // Comes after kSaveHint and so replaces it on the information line when the trace is not
  // moulded.
  if (MouldedMode == 0) Status(w, kBeforeMoulding, plat::clRed);
}

}  // namespace talven

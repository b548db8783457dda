// The measure and ease panel of the base blocks (sPanel41) on the window:
// its two openings from the base-pattern page, Apply, Ok, Annuler, the
// block measures moved between the project and the edits. Apply and the
// restore of the trace measures from the bust are in
// base_measures_apply_handlers.cpp.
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

namespace {

// The window's side of the panel for the base blocks' service.
class BaseMeasuresAdapter final : public QObject, public BaseMeasuresWindow {
 public:
  explicit BaseMeasuresAdapter(TForm1& f) : QObject(&f), f_(f) { setBaseMeasuresWindow(this); }
  ~BaseMeasuresAdapter() override { setBaseMeasuresWindow(nullptr); }
  void applyMeasures() override { f_.ApplyBaseMeasures(); }
  void fillMeasureEdits() override { f_.FillBlockMeasureEdits(); }
  void openMeasureMode() override { f_.sSpeedButton91Click(); }
  void closeOk() override { f_.sSpeedButton89Click(); }
  void restoreFromBust() override { f_.SpeedButton27_initialiseClick(); }

 private:
  TForm1& f_;
};

}  // namespace

void TForm1::connectBaseMeasures() {
  new BaseMeasuresAdapter(*this);
  plat::onClick(basePatterns_->sSpeedButton91, [this] { sSpeedButton91Click(); });
  plat::onClick(basePatterns_->sSpeedButton83_correction_point, [this] { sSpeedButton83_correction_pointClick(); });
}

// ---- The block measures and the edits ---------------------------------------------------------

void TForm1::FillBlockMeasureEdits() {
  ProjectRecordControls& edits = projectRecordControls();
  // The neck heights are slots 1 and 2 themselves: the neckline edit shows
  // the front one. Its change handler stores the text as the height of the
  // side "Devant"/"Derrière" chooses, so both heights are kept as they are.
  // The neckline edit takes five characters: a height is written in the
  // shortest text that reads back as the same value ("30,3"), which fits.
  const float frontNeck = FrontNeckHeight, backNeck = BackNeckHeight;
  for (int slot : kBaseMeasureEditSlots)
    if (BaseMeasures.Slot[slot] != 0.0f) edits.setBaseMeasureText(slot, plat::floatToStr(BaseMeasures.Slot[slot]));
  if (frontNeck != 0.0f) setText(baseMeasures().sEdit12_hauteur_colle, plat::singleToStr(frontNeck));
  FrontNeckHeight = frontNeck;
  BackNeckHeight = backNeck;
  if (BaseMeasures.EaseIndex >= -1 && BaseMeasures.EaseIndex < baseMeasures().sComboBox17->count())
    baseMeasures().sComboBox17->setCurrentIndex(BaseMeasures.EaseIndex);
}

bool TForm1::StoreBlockMeasureEdits() {
  QString error;
  if (StoreBaseMeasureEdits(&error)) return true;
  // The program's one conversion report.
  plat::inform(QStringLiteral("Talven2022"), error, plat::Icon::Error);
  return false;
}

// ---- Opening in measure mode ------------------------------------------------------------------

namespace {

// The rows of the panel the type and view open for typing, with their marker.
struct OpenRows {
  std::vector<QLineEdit*> open;
  QLabel* marker = nullptr;
  bool trousers = false;
};

OpenRows RowsFor(BaseMeasuresPanel& m, int type, bool front) {
  OpenRows r;
  const std::vector<QLineEdit*> bodice = {m.tour_de_cou11,      m.largeur_epaule11, m.largeur_epaule_epaule11,
                                          m.longueur_emmenchure11, m.contour_sous_bas11, m.hauteur_dos11,
                                          m.tour_taille11};
  const std::vector<QLineEdit*> skirt = {m.tour_taille1111, m.hauteur_jupe11, m.contour_bas11};
  const std::vector<QLineEdit*> arm = {m.tour_bras111, m.longueur_bras111, m.tour_bras11111};
  const auto add = [&](const std::vector<QLineEdit*>& rows) { r.open.insert(r.open.end(), rows.begin(), rows.end()); };
  if (IsTrousersType(type)) {
    r.trousers = true;
    r.marker = m.Label314;
  } else if (front && type == gtShortSkirt) {
    add(skirt);
    r.marker = m.Label312;
  } else if (front) {
    add(bodice);
    if (type == gtFittedDress) add(skirt);
    r.marker = m.Label307;
  } else {
    add(arm);
    if (type == gtFittedDress) add(skirt);
    r.marker = m.Label313;
  }
  return r;
}

// Step 7 of the measure mode's opening: the rows of the type and view
// open, the others and the eases closed, the marker of the rows shown.
void OpenMeasureModeRows(BaseMeasuresPanel& m, BustCreationPanel& bust, int type, bool front,
                         const std::array<QLineEdit*, 9>& trousers) {
  const OpenRows rows = RowsFor(m, type, front);
  const std::vector<QLineEdit*> named = {
      m.tour_de_cou11,  m.largeur_epaule11, m.largeur_epaule_epaule11, m.longueur_emmenchure11, m.contour_sous_bas11,
      m.hauteur_dos11,  m.tour_taille11,    m.tour_taille1111,         m.hauteur_jupe11,        m.contour_bas11,
      m.tour_bras111,   m.longueur_bras111, m.tour_bras11111};
  // In the front view the arm measures keep their state (but the short
  // skirt's, closed); without arms the arm round and the arm eases close.
  const bool armKept = front && type != gtShortSkirt;
  for (QLineEdit* e : named) {
    const bool isArm = e == m.tour_bras111 || e == m.longueur_bras111 || e == m.tour_bras11111;
    if (isArm && armKept) continue;
    e->setEnabled(std::find(rows.open.begin(), rows.open.end(), e) != rows.open.end());
  }
  if (front && type != gtShortSkirt && !bust.sCheckBox14->isChecked()) {
    for (QLineEdit* e : {m.tour_bras111, m.tour_bras1111, m.longueur_bras1111, m.tour_bras111111}) e->setEnabled(false);
  }
  if (rows.trousers) {
    for (QLineEdit* e : trousers) e->setEnabled(true);
    m.sComboBox17->setEnabled(true);
  }
  m.ligne_emmenchure1111->setEnabled(true);
  m.sEdit12_hauteur_colle->setEnabled(true);
  m.hauteur_sous_bras11->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(m.tour_de_cou111), static_cast<QWidget*>(m.largeur_epaule111),
                     static_cast<QWidget*>(m.longueur_emmenchure111), static_cast<QWidget*>(m.contour_bas111),
                     static_cast<QWidget*>(m.hauteur_dos111), static_cast<QWidget*>(m.tour_taille111),
                     static_cast<QWidget*>(m.sCheckBox17), static_cast<QWidget*>(m.sComboBox13),
                     static_cast<QWidget*>(m.sSpeedButton96)})
    w->setEnabled(false);
  if (front) {
    for (QLineEdit* e : {m.hauteur_jupe111, m.tour_taille11111, m.contour_bas111}) e->setEnabled(false);
    if (rows.marker == m.Label307) m.largeur_epaule_epaule111->setEnabled(false);
  }
  for (QLabel* l : {m.Label307, m.Label312, m.Label313, m.Label314}) l->setVisible(l == rows.marker);
  plat::setFontColor(rows.marker, plat::clFuchsia);
  rows.marker->setText(LanguageIndex == 0 ? QStringLiteral(", Mesures modifiables") : QStringLiteral(", Editable Measures"));
}

// Items 0 to 6 and 8 to 11 of the bust measures recorded by both openings:
// item 7, the hip sixth, stays the one of the last full save, which the
// recall of that save gives back.
void SaveOpeningBustMeasureSlots() {
  const float hipSixth = SavedBustMeasures[7];
  SaveNeckMeasureSlots();
  SaveBodyMeasureSlots();
  SavedBustMeasures[7] = hipSixth;
}

// Step 10 of the measure mode's opening: the bust measures recorded for
// Apply and "Annuler" (`k`: pixels a cm at the zoom); false when a text is
// not a number.
bool RecordMeasureModeBustMeasures(BaseMeasuresPanel& m, BustCreationPanel& bust, double k) {
  Reader v;
  const double arm = v(bust.tour_bras1), armLength = v(bust.longueur_bras1), skirt = v(m.hauteur_jupe11),
               hem = v(m.contour_bas11);
  if (!v.ok()) return false;
  SaveOpeningBustMeasureSlots();
  BustMeasures.ArmCircumference = SavedBustMeasures[12] = static_cast<float>(arm * k);
  BustMeasures.ArmTwoSevenths = SavedBustMeasures[13] = static_cast<float>(BustMeasures.ArmCircumference * 2.0 / 7.0);
  BustMeasures.ArmLength = SavedBustMeasures[14] = static_cast<float>(armLength * k);
  SkirtHeight = plat::truncToInt(skirt, SkirtHeightLimit);
  SavedBustMeasures[15] = static_cast<float>(SkirtHeight);
  SavedBustMeasures[18] = static_cast<float>(hem);
  return true;
}

}  // namespace

void TForm1::sSpeedButton91Click() {
  BaseMeasuresPanel& m = baseMeasures();
  BustCreationPanel& bust = bustMeasures();
  BaseBlocksPanel& page = basePatterns();
  QComboBox* typeList = garmentPicker().sComboBox13_selection_type;
  // 1.
  NeckAdjustEnabled = 1;
  setText(m.sEdit12_hauteur_colle, plat::singleToStr(FrontNeckHeight));
  // 2. The first use of the chosen type validates it.
  if (typeList->isEnabled() && page.isVisible()) {
    const QString question = plat::localText(
        {"Si vous modifiez les mesures de bases, \nvous validez la sélection de ce tracé! \nPour sélectionner un "
         "autre tracé,\n  créer un nouveau projet.",
         "If you change the basic measures, nyou validate the selection of this path! nTo select a different "
         "path, \n create a new project."},
        LanguageIndex);
    if (plat::ask(page.Label310->text(), question, plat::Buttons::YesNo) != plat::Answer::Yes) return;
  }
  // 3. Elements on the trace.
  if (!askToRemoveElements()) return;
  // 4.
  for (QWidget* w : {static_cast<QWidget*>(page.sSpeedButton83_correction_point),
                     static_cast<QWidget*>(typeList), static_cast<QWidget*>(garmentPicker().sUpDown4),
                     static_cast<QWidget*>(m.sCheckBox17)})
    w->setEnabled(false);
  BaseTraceValidated = 1;
  if (MouldedMode == 1) sSpeedButton93_retour_tracerClick();
  ProjectModified = 1;
  // 5.
  {
    Reader v;
    const double back = v(m.hauteur_dos11);
    const double armhole = v(m.longueur_emmenchure11);
    if (!v.ok()) return;
    setText(m.ligne_emmenchure1111, plat::floatToStr(std::floor(back) - std::floor(armhole)));
  }
  setText(m.contour_bas11, m.tour_hanche11->text());
  // 6.
  page.sSpeedButton85_cre_vur_derriere->setEnabled(false);
  page.sSpeedButton85_cre_bras_profil->setEnabled(false);
  m.sLabel88->hide();
  std::array<QLineEdit*, 9> trousers{};
  TrousersEdits(m, trousers);
  for (QLineEdit* e : trousers) e->setEnabled(false);
  m.sComboBox17->setEnabled(false);
  place(&m);
  if (auto* profile = controls().get<QWidget>("sPanel44")) profile->hide();
  // 7. The rows of the type and view.
  OpenMeasureModeRows(m, bust, typeList->currentIndex(), BustFrontView == 1, trousers);
  // 8. The overlays are off (not redrawn).
  LineMaskShown = AllLengthsShown = LengthsShown = DimensionsShown = 0;
  // 9.
  if (BaseMeasures.Slot[0] != 0.0f) FillBlockMeasureEdits();
  // 10. The bust measures recorded for Apply and "Annuler".
  if (!RecordMeasureModeBustMeasures(m, bust, PixelsPerCm * 0.1 * zoom())) return;
  // 11. The measure edits recorded (an empty edit counts as 0).
  for (int i = 0; i < BaseMeasureEditCount; ++i) {
    auto* e = controls().get<QLineEdit>(BaseMeasureEditNames[i]);
    SavedBaseMeasureEdits[i] = static_cast<float>(plat::strToFloat(e ? e->text() : QString()).value_or(0.0));
  }
  if (plat::strToFloat(m.largeur_epaule_epaule11->text()).value_or(0.0) < 30) {
    m.largeur_epaule_epaule11->setText(QStringLiteral("100"));
    SavedBaseMeasureEdits[0] = 100.0f;
  }
  // 12.
  const bool french = LanguageIndex == 0;
  plat::setFontColor(m.sLabel84, plat::clHighlight);
  m.sLabel84->setText(french ? QStringLiteral("Longueur et aisance sur les mesures")
                             : QStringLiteral("Length and ease on measurements"));
  plat::setFontColor(m.sLabel86, plat::clHighlight);
  m.sLabel86->setText(french ? QString::fromUtf8("Modification des mesures du tracé")
                             : QStringLiteral("Modification of track measurements"));
  m.sLabel86->show();
  // 13. Line 2 emptied.
  for (int e : {4, 5}) {
    FigureX[e] = FigureY[e] = 0.0f;
    FigureLineFlag[e] = 1.0f;
    FigureCurveFlag[e] = 0.0f;
  }
  // 14. Drawn, filled, and saved for "Annuler".
  RepaintFigure();
  blocksService().FillFigureSurfaces();
  RepaintFigure();
  sSpeedButton32Click();
  MeasurePanelTraceSaved = 1;
  // 15.
  if (TraceRetouched == 1)
    setInfo(plat::localText({"Attention :  si vous accédez aux modifications après retouches sur les mesures, vous "
                             "risquez de perdre les modifications effectuées. Les retouche se font en dernier après "
                             "sélection des mesures de bases..",
                             "Warning: if you access the modifications after retouching the measures, you risk "
                             "losing the modifications made. The retouching is done last after selecting the basic "
                             "measures."},
                            LanguageIndex),
            plat::clMaroon);
}

bool TForm1::askToRemoveElements() {
  if (AddedElementCount <= 0) return true;
  {
    const auto answer = plat::ask(
        plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
        plat::localText({"Présence d'élément détecté sur le tracé en cours! \nModifier les mesures du tracé peut "
                         "occasionner des\ndéformations du tracé de base.\nPour effectuer ces modifications, il faut "
                         "retirer les\n éléments existants, voulez vous poursuivre cet action ?",
                         "Presence of element detected on the current track! \nChanging the measurements of the plot "
                         "may cause \ndistortions of the base path. \nTo make these changes, you must remove the "
                         "\nexisting elements, do you want to continue this action?"},
                        LanguageIndex),
        plat::Buttons::YesNo);
    if (answer == plat::Answer::Yes) sSpeedButton31_annulerClick();
  }
  return AddedElementCount <= 0;
}

// ---- Opening in ease mode ---------------------------------------------------------------------

void TForm1::sSpeedButton83_correction_pointClick() {
  BaseMeasuresPanel& m = baseMeasures();
  BustCreationPanel& bust = bustMeasures();
  BaseBlocksPanel& page = basePatterns();
  GarmentPickerPanel& picker = garmentPicker();
  // 1.
  if (!askToRemoveElements()) return;
  // 2.
  picker.sComboBox13_selection_type->setEnabled(false);
  picker.sUpDown4->setEnabled(false);
  m.sCheckBox17->setEnabled(false);
  for (QLabel* l : {m.Label312, m.Label313, m.Label314}) l->hide();
  page.sSpeedButton91->setEnabled(false);
  page.sSpeedButton83_correction_point->setEnabled(false);
  m.sCheckBox17->setChecked(false);
  m.sComboBox13->setCurrentIndex(-1);
  ProjectModified = 1;
  m.sLabel88->show();
  m.sLabel86->hide();
  // 3.
  std::array<QLineEdit*, 9> trousers{};
  TrousersEdits(m, trousers);
  for (QLineEdit* e : {m.tour_de_cou11, m.largeur_epaule11, m.contour_sous_bas11, m.longueur_emmenchure11,
                       m.contour_bas11, m.hauteur_dos11, m.tour_taille11, m.hauteur_jupe11, m.tour_taille1111,
                       m.tour_taille11111, m.largeur_epaule_epaule11, m.hauteur_sous_bras11})
    e->setEnabled(false);
  for (QLineEdit* e : trousers) e->setEnabled(false);
  m.sComboBox17->setEnabled(false);
  // 4.
  if (BustFrontView == 1) {
    for (QLineEdit* e : {m.hauteur_jupe111, m.tour_de_cou111, m.largeur_epaule111, m.contour_sous_bas111,
                         m.longueur_emmenchure111, m.contour_bas111, m.hauteur_dos111, m.tour_taille111,
                         m.tour_taille11111, m.largeur_epaule_epaule111})
      e->setEnabled(true);
    m.sComboBox13->setEnabled(true);
    m.sEdit8->setEnabled(false);
  } else if (BustProfileView == 1) {
    for (QLineEdit* e : {m.tour_bras111, m.tour_bras11111, m.longueur_bras111}) e->setEnabled(false);
    for (QLineEdit* e : {m.tour_bras1111, m.tour_bras111111, m.longueur_bras1111}) e->setEnabled(true);
  }
  // 5. A moulded trace gives back the trace kept before moulding first; the
  // buttons and the information line stay as the ease mode set them.
  if (MouldedMode == 1) {
    const auto answer = plat::ask(
        plat::localText({"Message de TALVEN v3", "Message from TALVEN v3"}, LanguageIndex),
        plat::localText({"Le moulage du tracé a déjà été effectué!\nPour modifier les mesures du tracé il faut "
                         "revenir sur\nle tracé avant moulage! \nVoulez vous revenir au tracé avant moulage ?",
                         "The tracing has already been done! \nTo change the measurements of the path, you have to go "
                         "back to \nthe layout before molding! \nDo you want to go back to the layout before "
                         "molding?"},
                        LanguageIndex),
        plat::Buttons::YesNoCancel);
    if (answer != plat::Answer::Yes) return;
    blocksService().GiveBackTraceKeptBeforeMoulding();
    RepaintFigure();
  }
  // 6.
  if (BaseMeasures.Slot[0] != 0.0f) FillBlockMeasureEdits();
  // 7. The bust measures recorded.
  {
    Reader v;
    const double k = PixelsPerCm * 0.1 * zoom();
    const double armholeBust = v(bust.longueur_emmenchure1), armhole = v(m.longueur_emmenchure11),
                 arm = v(bust.tour_bras1), armLength = v(bust.longueur_bras1);
    if (!v.ok()) return;
    BustMeasures.ArmholeLength = static_cast<float>(std::floor(armholeBust));
    SaveOpeningBustMeasureSlots();
    SavedBustMeasures[4] = static_cast<float>(armhole * k);
    BustMeasures.ArmCircumference = SavedBustMeasures[12] = static_cast<float>(arm * k);
    BustMeasures.ArmTwoSevenths = SavedBustMeasures[13] = static_cast<float>(BustMeasures.ArmCircumference * 2.0 / 7.0);
    BustMeasures.ArmLength = SavedBustMeasures[14] = static_cast<float>(armLength * k);
  }
  // 8. A trace not yet validated gets its missing views (the sleeve too).
  if (BaseTraceValidated == 0) {
    blocksService().BuildMissingBaseViews(true);
    if (BlocksNestingScope::stopped()) return;
    BaseTraceValidated = 1;
  }
  // 9.
  const int type = picker.sComboBox13_selection_type->currentIndex();
  if (type == gtShortDress || type == gtShortCoat) setText(m.tour_taille11, m.contour_bas11->text());
  // 10. The side rounds read back from the bust.
  const int halfWidth = Image2->canvas().width() / 2;
  const auto round = [&](int point) {
    return plat::floatToStr(plat::round2((BustKeyPoints.X[point] - 10.0 * halfWidth) * 6 / PixelsPerCm));
  };
  setText(m.contour_sous_bas11, round(3));
  setText(m.largeur_epaule_epaule11, round(2));
  // 11.
  m.sSpeedButton96->setEnabled(false);
  ApplyBaseMeasures();
  if (BlocksNestingScope::stopped() || ApplyConversionFailed == 1) return;
  // 12.
  place(&m);
  if (auto* profile = controls().get<QWidget>("sPanel44")) profile->hide();
  m.Label307->show();
  plat::setFontColor(m.Label307, plat::clFuchsia);
  m.Label307->setText(LanguageIndex == 0 ? QStringLiteral(", Aisance modifiables") : QStringLiteral(", Editable Measures"));
  plat::setFontColor(m.sLabel88, plat::clHighlight);
  plat::setFontColor(m.sLabel86, plat::clHighlight);
  m.sLabel88->setText(LanguageIndex == 0 ? QStringLiteral("Aisance") : QStringLiteral("Comfort"));
}

// ---- Ok and Annuler -----------------------------------------------------------------------------

void TForm1::sSpeedButton89Click() {
  BaseMeasuresPanel& m = baseMeasures();
  BaseBlocksPanel& page = basePatterns();
  // 1.
  TraceRetouched = 0;
  if (BaseTraceValidated == 1) {
    page.sSpeedButton91->setEnabled(true);
    page.sSpeedButton83_correction_point->setEnabled(true);
  }
  if (controls().isChecked("sRadioButton25")) page.sSpeedButton85_cre_bras_profil->setEnabled(true);
  const int zoom0 = zoom();
  const int scroll0 = ScrollBox5->verticalScrollBar()->value();
  sTrackBar1->setValue(1);
  page.sSpeedButton85_cre_vur_derriere->setEnabled(true);
  const auto giveBack = [&] {
    sTrackBar1->setValue(zoom0);
    ScrollBox5->verticalScrollBar()->setValue(scroll0);
  };
  // 2. Each ease folded into its measure.
  const std::pair<QLineEdit*, QLineEdit*> rows[] = {
      {m.tour_de_cou11, m.tour_de_cou111},       {m.largeur_epaule11, m.largeur_epaule111},
      {m.longueur_emmenchure11, m.longueur_emmenchure111}, {m.hauteur_dos11, m.hauteur_dos111},
      {m.tour_taille1111, m.tour_taille11111},   {m.tour_taille11, m.tour_taille111},
      {m.hauteur_jupe11, m.hauteur_jupe111},     {m.contour_bas11, m.contour_bas111},
      {m.tour_bras111, m.tour_bras1111},         {m.longueur_bras111, m.longueur_bras1111},
      {m.tour_bras11111, m.tour_bras111111}};
  for (const auto& [measure, ease] : rows) {
    Reader v;
    const double sum = v(measure) + v(ease);
    if (!v.ok()) return giveBack();
    measure->setText(plat::floatToStr(sum));
  }
  // 3.
  if (!StoreBlockMeasureEdits()) return giveBack();
  // 4.
  for (const auto& [measure, ease] : rows) ease->setText(QStringLiteral("0"));
  m.contour_sous_bas111->setText(QStringLiteral("0"));
  m.tour_hanche111->setText(QStringLiteral("0"));
  // 5.
  m.hide();
  giveBack();
}

// The front rebuilt from the bust for the synchronised views.
void TForm1::rebuildFrontFromBust(int type) {
  if (IsTrousersType(type))
    blocksService().LoadTrousersFrontFigure();
  else
    blocksService().LoadFigureFromBustBase();
  StoreFigureInActiveView();
  AdjustModelPoints(type, PixelsPerCm);
}

void TForm1::sSpeedButton96Click() {
  // Without the trace saved by the measure mode there is nothing of this
  // panel to go back to: the last complete save could be an older trace,
  // or none (an empty figure).
  if (MeasurePanelTraceSaved == 0) return;
  BaseMeasuresPanel& m = baseMeasures();
  // The save's trace and values, the neck opening shown for the chosen side
  // (writing the edit stores the same height again).
  const auto goBack = [&] {
    sSpeedButton33Click();
    setText(m.sEdit12_hauteur_colle,
            plat::singleToStr(m.sRadioButton30->isChecked() ? FrontNeckHeight : BackNeckHeight));
  };
  goBack();
  if (m.sCheckBox16->isChecked() && BustFrontView == 1)
    rebuildFrontFromBust(garmentPicker().sComboBox13_selection_type->currentIndex());
  ApplyBaseMeasures();
  if (BlocksNestingScope::stopped() || ApplyConversionFailed == 1) return;
  // The opening rewrites measures after the trace was drawn (the armhole
  // from the under-arm line, the lower contour from the hips), so Apply of
  // the saved measures can build another trace than the saved one: Annuler
  // ends on the save itself.
  goBack();
}

}  // namespace talven

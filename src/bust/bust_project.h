// A project started on a dressing bust (the bust panel sPanel38 with its side
// and arm choices and thumbnail, "Créer ou rappeler", "Retirer le buste",
// "Annuler" of the bust measures panel), the base-pattern panel of the sleeve
// and back views (sPanel40 with the retouch memos of the view) and the
// point-cut tool's warning on base traces.
//
// Each operation takes the panel's choices, changes the shared state and
// returns what the window does next: the steps to run in order (drawings,
// creators, redraws) and the texts, states and positions of its controls.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/colors.h"

namespace talven {

enum class BustSide { None, Front, Back, Profile };

// What the window runs, in the order given.
enum class BustStep {
  ReloadMeasures,         // sComboBox_tailleChange, or sComboBox_liste_memoChange when a personal bust is selected
  ChooseStandardSize,     // sComboBox_tailleChange
  DrawFrontView,          // DrawBustFrontView
  DrawBackView,           // DrawBustBackView
  DrawProfileView,        // DrawBustProfileView
  BuildFrontBlock,        // sSpeedButton84_cre_bust_faceClick
  BuildSleeveBlock,       // sSpeedButton85_cre_bras_profilClick
  BuildBackBlock,         // sSpeedButton85_cre_vur_derriereClick
  LoadFigureFromBustBase, // LoadFigureFromBustBase
  GenerateBaseFigurePoints,  // GenerateBaseFigurePoints
  BuildBustBaseOutline,   // BuildBustBaseOutline
  StoreCuttingPlan,       // sButton5_ajouterClick
  ClearImage1,            // Image1 filled white over the size of Image2
  ClearImage2,            // Image2 filled white over its whole size
  ClearImage2Area,        // Image2 filled white over (0, 0)-(6000, 6000)
  MakeImage1Transparent,  // Image1 shown transparent over the bust
  ScrollToTop,            // ScrollBox5's vertical position 0
  RedrawFigure,           // DrawFigurePoints, DrawFigureCurves, DrawFigureLines
  SlideBasePatternPanel,  // sPanel11 readied, sPanel40 slid in from left -210 to 0 in 21 steps
  TakeToolStart,          // ToolStartImage takes Image1, crDrag cursor, sSpeedButton26 enabled
  ZoomOne,                // sTrackBar1 at 1, which runs the zoom change (the figure drawn again)
  ShowInfo,               // message_info shows the outcome's info in its colour
};

// ---- Bust pictures ------------------------------------------------------------------

// The picture of a side ("buste_1.jpg", "buste_2_1.jpg", ...); empty for none.
QString BustPictureFileName(BustSide side, bool withArms);
// The folder "Buste" installed beside the program.
QString BustPictureFolder();
// The picture of a side, read from BustPictureFolder(); a null image when
// the file is missing or unreadable (the thumbnail stays empty).
QImage LoadBustPicture(BustSide side, bool withArms);

// The thumbnail of a side drawn from the views: the standard bust of size
// 38, with legs, cropped to the drawing and fitted on a white picture of
// `size` (the thumbnail's 149 x 229). It draws through the bust stores and
// the installed bust panel is replaced for the time of the call; the picture
// generator of the build uses it, the window reads the files.
QImage RenderBustPicture(BustSide side, bool withArms, QSize size = QSize(149, 229));

// ---- The bust panel ---------------------------------------------------------------------

// The choices of the bust panel as they stand.
struct BustPanelChoices {
  BustSide side = BustSide::None;  // the checked side radio
  bool withArms = true;            // "Avec bras" (sRadioButton25) checked
  bool showSelected = true;        // sCheckBox_visuel "Visualisation du buste sélectionné"
  bool freeTrace = false;          // "Tracé libre (une vue)" checked
};

// What an operation of the bust panels asks of the window.
struct BustPanelOutcome {
  std::vector<BustStep> steps;
  std::optional<QString> info;                // message_info, at the step ShowInfo
  plat::TColor infoColor = plat::clNone;
  std::optional<QString> pictureName;         // BustPictureName; the thumbnail is reloaded
  std::optional<bool> showPanel;              // sPanel38 shown (true) or hidden (false)
  std::optional<bool> withArms;               // "Avec bras" checked (and sCheckBox14 follows)
  std::optional<bool> removeEnabled;          // sSpeedButton_annule
  std::optional<bool> createEnabled;          // sSpeedButton_rappel
  std::optional<bool> sleeveCreateEnabled;    // sSpeedButton85_cre_bras_profil
  // Base-pattern buttons: sSpeedButton82_cpoie_buste, sSpeedButton84_copie_bust_derriere,
  // sSpeedButton84_profil; and the top bar's "Mesures" (sSpeedButton84_modif_bust),
  // which the back side enables with its base pattern.
  std::optional<bool> frontBaseEnabled, backBaseEnabled, profileBaseEnabled, backMeasuresEnabled;
  bool modelButtonsDisabled = false;          // sSpeedButton69 and sSpeedButton58005 disabled
  std::optional<int> sizeIndex;               // sComboBox12 selects this entry
  bool zoomEnabled = false;                   // sTrackBar1 enabled
  bool hideMeasuresPanel = false;             // sPanel39 hidden
};

// The side radios (sRadioButton19Click, sRadioButton20Click,
// sRadioButton21Click); a profile choice ends with the arms.
BustPanelOutcome ChooseBustSide(BustSide side, const BustPanelChoices& choices);
// The arm radios (sRadioButton25Click "Avec bras", sRadioButton26Click
// "Sans bras").
BustPanelOutcome ChooseBustArms(bool withArms, const BustPanelChoices& choices);
// sCheckBox_visuelClick, `checked` the new state.
BustPanelOutcome ShowSelectedBustSwitched(bool checked, const BustPanelChoices& choices);
// "Créer ou rappeler" (sSpeedButton_rappelClick).
BustPanelOutcome StartProjectOnBust(const BustPanelChoices& choices);
// "Retirer le buste" (sSpeedButton_annuleClick): only Image2 is whitened.
BustPanelOutcome RemoveBust();
// The entry of sComboBox12 (sizes 34 to 46) for a size; -1 for other sizes
// (the selection stays).
int BustSizeEntry(int size);

// ---- The base-pattern panel of the sleeve and back views ---------------------------------

// Retouch-memo slots of the views.
constexpr int FrontMemoSlot = 1;
constexpr int SleeveMemoSlot = 2;
constexpr int BackMemoSlot = 3;

struct BasePatternOutcome {
  QStringList memos;                        // sListBox3's entries
  std::optional<QString> lastMemoNumber;    // Label233 (unchanged when no memo)
  int memoSelection = -1;                   // sListBox3's selection and sUpDown12's position
  std::vector<BustStep> steps;
  // The view's creation button enabled and shown pressed.
  bool sleeveCreateArmed = false;           // sSpeedButton85_cre_bras_profil
  bool backCreateArmed = false;             // sSpeedButton85_cre_vur_derriere
  // The sleeve's creation button enabled only (the back offers the sleeve).
  bool sleeveCreateEnabled = false;
  bool bustButtonDisabled = false;          // sSpeedButtonBust
  // Label61: "Aucun !" in red, or its colour set to clNone.
  std::optional<QString> measureFileLabel;
  plat::TColor measureFileLabelColor = plat::clNone;
  std::optional<QString> info;
  plat::TColor infoColor = plat::clNone;
};

// The memo list of a slot (0..4) and the panel's slide-in, shared by both
// buttons; a slot outside 0..4 lists nothing.
BasePatternOutcome OpenBasePatternPanel(int slot);
// sSpeedButton82_cpoie_busteClick (the front): the front memos, the
// measurement file's state, a contour being selected step by step stored as
// a cutting plan first, then the slide-in.
BasePatternOutcome OpenFrontBasePattern(bool stepContourSelection);
// sSpeedButton84_profilClick (the sleeve).
BasePatternOutcome OpenSleeveBasePattern();
// sSpeedButton84_copie_bust_derriereClick (the back); `profileBaseEnabled`
// is sSpeedButton84_profil's state, `stepContourSelection` whether a contour
// is being selected step by step.
BasePatternOutcome OpenBackBasePattern(bool profileBaseEnabled, bool stepContourSelection);

// sRadioButton29Click of the bust measures panel: the back bust.
struct BackBustChoice {
  bool autoCorrection = false;  // sCheckBox15
  bool frontRadio = false;      // "buste de face" (sRadioButton27)
  bool backRadio = true;        // "buste de derrière" (sRadioButton29)
  bool profileRadio = false;    // "buste de Profil" (sRadioButton28)
};
struct BackBustOutcome {
  std::vector<BustStep> steps;  // ends with DrawBackView
  bool printButtonsEnabled = true;   // sSpeedButton43_grille_impression, sSpeedButton31_imprimer
  bool showBackPicture = true;       // Image_face hidden, Image_derriere shown
  bool hideBustPanel = true;         // sPanel38 hidden
};
BackBustOutcome ChooseBackBustInMeasuresPanel(const BackBustChoice& choice);

// sSpeedButton91_sup_gaucheClick: when PointCutNeedsConfirm() the window
// first runs ConfirmReturnToUnmouldedFigure, then StartPointCutTool (undo
// copy, ToolMode ToolDeletePoint); on a bust view or a model trace
// message_info shows the warning in red.
bool PointCutNeedsConfirm();
BustPanelOutcome StartPointCutTool();

}  // namespace talven

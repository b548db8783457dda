// The body measures of the dress form: the standard table per size, the size
// choice, the measure edits of the bust measures panel with their checks,
// and the personal busts. The logic runs over the panel through BustPanel,
// which the window implements; PlainBustPanel keeps the controls' values in
// members for tests and for a run without a window.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "bust/bust_state.h"
#include "platform/colors.h"

namespace talven {

// ---- Standard table ------------------------------------------------------------

constexpr int StandardBustRows = 7;     // sizes 34 to 46
constexpr int StandardBustColumns = 10;
enum BustColumn {
  bcNeck, bcShoulder, bcArmhole, bcWaist, bcArm, bcArmLength, bcBackHeight, bcBust, bcBustHeight, bcHip
};

// Built-in default of a used cell (0 outside rows 0..6, columns 0..9).
float StandardBustDefault(int row, int column);
// Writes the default of every used cell below 5 or not a number.
void FillDefaultBustTable();
// Writes the default of every used cell of all 70.
void RestoreDefaultBustTable();
// The table as the preferences record kept it at the last exit (`count`
// floats, row by row): cells that are not finite or lie outside 0..999 read
// as 0, so FillDefaultBustMeasurements gives them their default.
void ReadBackBustTable(const float* cells, int count);

// ---- Edits ------------------------------------------------------------------------

// The measure edits of the bust measures panel.
enum class BustEdit {
  Neck,        // tour_de_cou1
  Shoulder,    // largeur_epaule1
  Armhole,     // longueur_emmenchure1
  Waist,       // tour_taille1
  Arm,         // tour_bras1
  ArmLength,   // longueur_bras1
  BackHeight,  // hauteur_dos1
  Bust,        // tour_poitrine1
  BustHeight,  // hauteur_poitrine1
  Hip,         // tour_hanche1
  Thigh,       // sEdit14_contour_cuisse
  Knee,        // sEdit19_contour_genous
  Ankle,       // sEdit22_contour_cheville
  WaistHip,    // sEdit16_taille_hanche
  Rise,        // sEdit14_montant
  WaistKnee,   // sEdit18_hauteur_genoux
  WaistAnkle,  // sEdit17_taille_chevile
};
constexpr int BustEditCount = 17;
// The edit of each column of the standard table.
constexpr BustEdit ColumnEdit[StandardBustColumns] = {
    BustEdit::Neck,      BustEdit::Shoulder,   BustEdit::Armhole, BustEdit::Waist,      BustEdit::Arm,
    BustEdit::ArmLength, BustEdit::BackHeight, BustEdit::Bust,    BustEdit::BustHeight, BustEdit::Hip};
// The seven leg edits and the texts every size choice writes into them.
constexpr BustEdit LegEdits[7] = {BustEdit::Thigh,    BustEdit::Knee, BustEdit::Ankle,     BustEdit::WaistHip,
                                  BustEdit::Rise,     BustEdit::WaistKnee, BustEdit::WaistAnkle};
constexpr const char* LegEditTexts[7] = {"55", "28", "20", "20", "26", "57", "94"};
// The design name of an edit.
const char* BustEditName(BustEdit edit);

// Edits of the base-block measure panel that the bust measures feed.
enum class BaseBlockEdit {
  Neck,            // tour_de_cou11
  Shoulder,        // largeur_epaule11
  Armhole,         // longueur_emmenchure11
  Waist,           // tour_taille11
  BackHeight,      // hauteur_dos11
  Hip,             // tour_hanche11
  Arm,             // tour_bras11 of the profile panel sPanel44
  ArmLength,       // longueur_bras11 of the profile panel sPanel44
  NecklineHeight,  // sEdit12_hauteur_colle
};
const char* BaseBlockEditName(BaseBlockEdit edit);

// Personal-bust value k read from or written to each edit (value 13 is the
// buttock-curve list, values 1 to 3 are not used).
struct PersonalValueEdit {
  int value;
  BustEdit edit;
};
// In the order a recall writes them (value 13 goes between the hip and the
// thigh).
constexpr PersonalValueEdit PersonalValueEdits[16] = {
    {0, BustEdit::Neck},        {10, BustEdit::Shoulder}, {4, BustEdit::Armhole},    {6, BustEdit::Waist},
    {7, BustEdit::Arm},         {8, BustEdit::ArmLength}, {5, BustEdit::BackHeight}, {11, BustEdit::Bust},
    {12, BustEdit::BustHeight}, {9, BustEdit::Hip},       {14, BustEdit::Thigh},     {15, BustEdit::Knee},
    {16, BustEdit::Ankle},      {17, BustEdit::WaistHip}, {18, BustEdit::Rise},      {19, BustEdit::WaistKnee}};
constexpr PersonalValueEdit PersonalLastValueEdit = {20, BustEdit::WaistAnkle};

// ---- Checks (pure) ----------------------------------------------------------------

// A measure text converted the strict way (decimal comma, blanks around
// allowed); nothing when it is not a number or does not fit a float.
std::optional<double> MeasureValue(const QString& text);
// The whole part (rounded down).
float WholePart(double value);

// The plain-number test of one text: its leading whole number (blanks,
// a sign, digits) written back in decimal equals the text. "" passes.
bool IsPlainNumberText(const QString& text);
// The plain-number check of texts in order: the index of the first rejected
// text, or -1 when all pass or the check ended at a text holding a comma.
int FirstRejectedPlainNumber(const QStringList& texts);
// The six edits the validation checks, in order, with their fallbacks.
struct PlainCheckFallback {
  BustEdit edit;
  const char* text;
};
constexpr PlainCheckFallback PlainCheckedEdits[6] = {
    {BustEdit::Neck, "36"}, {BustEdit::Shoulder, "12"}, {BustEdit::Armhole, "18"},
    {BustEdit::Waist, "66"}, {BustEdit::Hip, "90"},     {BustEdit::BackHeight, "42"}};

// Index (0..9 for 34..52) of the size a personal bust's name gives: the size
// right after "Buste "; for other names the last of "34" ... "52" found
// anywhere; -1 when none.
int SizeIndexOfBustName(const QString& name);
// "Buste <size> Personnel (<n>)".
QString NewPersonalBustName(const QString& sizeText, int entriesBefore);
// Names of the first `count` slots longer than 5 characters, in slot order.
QStringList PersonalBustNamesOfSlots(int count);
// What the start-up lists: the names of the first PersonalBustCount slots.
QStringList StartupPersonalBustNames();

// ---- The panel ---------------------------------------------------------------------

// Operations of other parts of the window that the bust logic runs.
enum class BustCommand {
  DrawFrontView,            // DrawBustFrontView
  DrawBackView,             // DrawBustBackView
  DrawProfileView,          // DrawBustProfileView
  ShowMouldingProfile,      // sSpeedButton88_affiche_profilleClick
  BuildFrontBlock,          // sSpeedButton84_cre_bust_faceClick
  CopyBackBlock,            // sSpeedButton84_copie_bust_derriereClick
  BuildSleeveBlock,         // sSpeedButton85_cre_bras_profilClick
  BuildBackBlock,           // sSpeedButton85_cre_vur_derriereClick
  LoadFigureFromBustBase,   // LoadFigureFromBustBase
  GenerateBaseFigurePoints, // GenerateBaseFigurePoints
  BuildBustBaseOutline,     // BuildBustBaseOutline
  ClearDrawingOverBust,     // Image1 filled white over the size of Image2
  OpenPanel,                // Image1 cleared, the bust shown through it, zoom 1, sPanel39 placed and shown
  RedrawFigure,             // DrawFigurePoints, DrawFigureCurves, DrawFigureLines
  ClosePanel,               // zoom enabled, sPanel39 hidden, Image2 cleared, the chosen bust view drawn
  DiscardPanel,             // zoom enabled, sPanel39 hidden, Image2 cleared
};

// Buttons whose enabled state the validation reads.
enum class BustButton {
  FrontBlock,     // sSpeedButton82_cpoie_buste
  BackBlockCopy,  // sSpeedButton84_copie_bust_derriere
  ProfileBlock,   // sSpeedButton84_profil
  FrontBust,      // sSpeedButton84_cre_bust_face
};

class BustPanel {
 public:
  virtual ~BustPanel() = default;

  // Measure edits. Writing a text that differs from the edit's runs the
  // edit's change handler (BustMeasureChanged), as typing does.
  virtual QString text(BustEdit edit) const = 0;
  virtual void setText(BustEdit edit, const QString& text) = 0;
  // Base-block edits (their own change handlers run when the text changes).
  virtual void setBaseBlockText(BaseBlockEdit edit, const QString& text) = 0;
  // sComboBox1_fesse: item index, -1 none; setting it runs no handler.
  virtual int hipCurveIndex() const = 0;
  virtual void setHipCurveIndex(int index) = 0;
  // sComboBox12 (sizes "34" to "46"): index and text; setting an index runs
  // no handler, an index the list does not have leaves it without selection.
  virtual int sizeIndex() const = 0;
  virtual QString sizeText() const = 0;
  virtual void setSizeIndex(int index) = 0;
  // sComboBox2 (new-project sizes "34" to "52").
  virtual int newProjectSizeIndex() const = 0;

  // sComboBox_liste_memo, sLabel80, sSpeedButton820, SpeedButton25_memo.
  virtual int personalCount() const = 0;
  virtual QString personalText(int index) const = 0;
  virtual void addPersonal(const QString& name) = 0;
  virtual void clearPersonal() = 0;
  virtual int personalSelection() const = 0;
  virtual void clearPersonalSelection() = 0;
  virtual void setPersonalCountText(const QString& text) = 0;
  virtual void setDeleteEnabled(bool enabled) = 0;
  virtual void setMemoEnabled(bool enabled) = 0;

  // View radios "buste de face", "buste de derrière", "buste de Profil";
  // checking the front radio runs its click (the validation) when it changes.
  virtual bool frontChecked() const = 0;
  virtual bool backChecked() const = 0;
  virtual bool profileChecked() const = 0;
  virtual void checkFront() = 0;
  virtual bool armsChecked() const = 0;            // sCheckBox14 "Avec bras"
  virtual bool legsChecked() const = 0;            // sCheckBox22 "Avec jambe"
  virtual bool autoCorrectionChecked() const = 0;  // sCheckBox15
  virtual bool buttonEnabled(BustButton button) const = 0;

  // Label242: the disproportion warning (fuchsia) or "..." (no colour).
  virtual void showDisproportion(bool warning, const QString& text) = 0;
  // message_info: colour, and the text unless it is null.
  virtual void showGuidance(plat::TColor color, const QString& text) = 0;
  // Image_buste_prof_bras / Image_profil_sans_bras.
  virtual void showProfilePicture(bool withArms) = 0;
  // Image_face / Image_derriere.
  virtual void showFrontPicture(bool front) = 0;
  // sSpeedButton43_grille_impression and sSpeedButton31_imprimer.
  virtual void enablePrintButtons(bool enabled) = 0;
  // Vertical scroll position of ScrollBox5.
  virtual int scrollPosition() const = 0;
  virtual void setScrollPosition(int position) = 0;
  // sPanel45 (moulding window) shown.
  virtual bool mouldingWindowShown() const = 0;
  // sLabel21 of the bust selection panel.
  virtual void setBaseBustCaption(const QString& text) = 0;

  virtual void run(BustCommand command) = 0;
};

// The panel in use; nullptr puts the plain one back. Not owned.
BustPanel& bustPanel();
void setBustPanel(BustPanel* panel);

// The panel's values in members, with the design-time texts; writing a
// changed edit text runs BustMeasureChanged and checking the front radio
// runs ValidateBustMeasures, as the window does. Commands are recorded.
class PlainBustPanel : public BustPanel {
 public:
  PlainBustPanel();
  std::array<QString, BustEditCount> texts;
  std::array<QString, 9> baseBlockTexts;
  int hipCurve = 2;
  int size = -1;
  int newProjectSize = 0;
  QStringList personal;
  int personalSelected = -1;
  QString personalCountText = QStringLiteral("0");
  bool deleteEnabled = false;
  bool memoEnabled = true;
  bool front = false, back = false, profile = false;
  bool arms = true;
  bool legs = true;
  bool autoCorrection = true;
  std::array<bool, 4> buttons = {false, false, false, false};
  bool disproportion = false;
  QString disproportionText = QStringLiteral("...");
  plat::TColor guidanceColor = plat::clNone;
  QString guidanceText;
  bool profileWithArms = false;
  bool frontPicture = true;
  bool printButtons = false;
  int scroll = 0;
  bool moulding = false;
  QString baseBustCaption;
  std::vector<BustCommand> commands;

  QString text(BustEdit edit) const override { return texts[static_cast<int>(edit)]; }
  void setText(BustEdit edit, const QString& text) override;
  void setBaseBlockText(BaseBlockEdit edit, const QString& text) override {
    baseBlockTexts[static_cast<int>(edit)] = text;
  }
  int hipCurveIndex() const override { return hipCurve; }
  void setHipCurveIndex(int index) override { hipCurve = index >= 0 && index < 4 ? index : -1; }
  int sizeIndex() const override { return size; }
  QString sizeText() const override;
  void setSizeIndex(int index) override { size = index >= 0 && index < StandardBustRows ? index : -1; }
  int newProjectSizeIndex() const override { return newProjectSize; }
  int personalCount() const override { return static_cast<int>(personal.size()); }
  QString personalText(int index) const override { return personal.value(index); }
  void addPersonal(const QString& name) override { personal << name; }
  void clearPersonal() override { personal.clear(); personalSelected = -1; }
  int personalSelection() const override { return personalSelected; }
  void clearPersonalSelection() override { personalSelected = -1; }
  void setPersonalCountText(const QString& text) override { personalCountText = text; }
  void setDeleteEnabled(bool enabled) override { deleteEnabled = enabled; }
  void setMemoEnabled(bool enabled) override { memoEnabled = enabled; }
  bool frontChecked() const override { return front; }
  bool backChecked() const override { return back; }
  bool profileChecked() const override { return profile; }
  void checkFront() override;
  bool armsChecked() const override { return arms; }
  bool legsChecked() const override { return legs; }
  bool autoCorrectionChecked() const override { return autoCorrection; }
  bool buttonEnabled(BustButton button) const override { return buttons[static_cast<int>(button)]; }
  void showDisproportion(bool warning, const QString& text) override {
    disproportion = warning;
    disproportionText = text;
  }
  void showGuidance(plat::TColor color, const QString& text) override {
    guidanceColor = color;
    if (!text.isNull()) guidanceText = text;
  }
  void showProfilePicture(bool withArms) override { profileWithArms = withArms; }
  void showFrontPicture(bool isFront) override { frontPicture = isFront; }
  void enablePrintButtons(bool enabled) override { printButtons = enabled; }
  int scrollPosition() const override { return scroll; }
  void setScrollPosition(int position) override { scroll = position; }
  bool mouldingWindowShown() const override { return moulding; }
  void setBaseBustCaption(const QString& text) override { baseBustCaption = text; }
  void run(BustCommand command) override { commands.push_back(command); }
};

// ---- Operations (the handlers of the panel call them) ---------------------------

// The size choice (sComboBox_tailleChange): loads the standard measures of
// the size selected in sComboBox12, the leg texts, NeckOffsetPx 815 and the
// redraw; the whole runs twice.
void ChooseBustSize();
// The change handler of a measure edit; the hip handler serves the hip, the
// waist-to-hip and the rise edits; the other leg edits have none.
void BustMeasureChanged(BustEdit edit);
// sComboBox1_fesseChange.
void HipCurveChanged();
// sCheckBox14Click ("Avec bras"), `figureTop` the entries of the figure.
void ArmsSwitched(int figureTop);
// sSpeedButton58Click: the validation and redraw.
void ValidateBustMeasures();
// sRadioButton28Click: the validation of the profile bust.
void ValidateProfileBust();
// SpeedButton25_memoClick: the panel's ten measures into the row of the
// selected size, after a question. False when nothing was stored.
bool StoreEditedMeasures();
// sSpeedButton93_mesure_origineClick ("Mesures de base").
bool ResetBustMeasurements();
// sSpeedButton58_mesuresClick ("Modifier les mesures").
void OpenBustMeasuresPanel();
// sSpeedButton79Click ("Valider et sortie"); false while the bust size
// differs from the project's (the panel stays open).
bool CloseBustMeasuresPanel();
// sSpeedButton80Click ("Annuler" of the panel): the standard measures of the
// project's size back, the panel closed and the block of the trace's view
// rebuilt.
void CancelBustMeasures();
// sSpeedButton1_memoClick ("Mémo"); false when refused.
bool MemoPersonalBust();
// sComboBox_liste_memoChange: recalls the selected personal bust.
void SelectPersonalBust();
// sSpeedButton820Click: deletes the selected personal bust after a question.
bool DeletePersonalBust();
// Fills the list from the start-up names and shows their number.
void FillPersonalBustList();
// Lists the copies of the personal bank in WorkspaceFolder/Buste_personnel
// into PersonalBustFileList; returns their number.
int ListPersonalBustFiles();

// The armhole length from the under-arm height and the line typed below it:
// their difference, 14 read as 19, rounded to one decimal.
double ArmholeFromUnderArmLine(double underArmHeight, double line);

}  // namespace talven

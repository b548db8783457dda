/*
 * Keeps the dress form's measures in step between the panel's edits, BustMeasures, the standard
 * size table and the bank of personal busts. A changed edit reaches BustMeasureChanged, which
 * stores its measure and validates; the validation then has the panel rebuild blocks and redraw
 * the views. Choosing a size or recalling a personal bust writes many edits in a row, so two
 * counters hold the drawing back until the last one is written. ValidateBustMeasures marks a new
 * bust as pending, and closing the panel then offers to store it, so recall and cancel clear the
 * mark after they have validated.
 */
#include "bust/personal_bank.h"
#include "bust/bust_measures.h"
#include "bust/bust_project.h"

#include <QDir>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "blocks/blocks_state.h"
#include "canvas/figure_model.h"
#include "elements/elements_state.h"
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// Built-in standard measures, sizes 34..46 (rows), ten measures (columns).
constexpr float kDefaults[StandardBustRows][StandardBustColumns] = {
    {34, 12, 18, 62, 26, 59, 41, 80, 25, 86},
    {35, 12, 18, 66, 27, 59, 41, 84, 26, 90},
    {36, 12, 18, 70, 28, 60, 42, 88, 27, 94},
    {37, 13, 18, 74, 29, 60, 42, 92, 28, 98},
    {38, 13, 18, 78, 30, 61, 43, 96, 29, 102},
    {39, 13, 18, 82, 31, 61, 43, 100, 30, 106},
    {40, 13, 18, 86, 32, 61, 44, 104, 31, 110},
};

constexpr long double kInvPi = 0.3183098865L;
constexpr long double kInvTwoPi = 0.15915494309189533577L;

// Indexed by the value of BustEdit, so the order here has to follow that enum.
constexpr const char* kEditNames[BustEditCount] = {
    "tour_de_cou1",           "largeur_epaule1",        "longueur_emmenchure1",     "tour_taille1",
    "tour_bras1",             "longueur_bras1",         "hauteur_dos1",             "tour_poitrine1",
    "hauteur_poitrine1",      "tour_hanche1",           "sEdit14_contour_cuisse",   "sEdit19_contour_genous",
    "sEdit22_contour_cheville", "sEdit16_taille_hanche", "sEdit14_montant",         "sEdit18_hauteur_genoux",
    "sEdit17_taille_chevile"};
constexpr const char* kBaseBlockNames[9] = {"tour_de_cou11", "largeur_epaule11", "longueur_emmenchure11",
                                            "tour_taille11", "hauteur_dos11",    "tour_hanche11",
                                            "tour_bras11",   "longueur_bras11",   "sEdit12_hauteur_colle"};
// The first seven follow the rows of the standard table. 48, 50 and 52 have no row: they are found
// only in the names of personal busts.
constexpr const char* kSizeTexts[10] = {"34", "36", "38", "40", "42", "44", "46", "48", "50", "52"};

const plat::LocalText kTalvenTitle{"Message de Talven", "Message from Talven"};

// Answers while no panel is installed. As a local static it is built at the first call and keeps
// its texts and checks from then on.
PlainBustPanel& plainPanel() {
  static PlainBustPanel panel;
  return panel;
}
// Not owned. A panel that goes away has to be replaced or set to null first, as every operation
// here reaches it through bustPanel().
BustPanel* g_panel = nullptr;

QString local(const plat::LocalText& text) { return plat::localText(text, LanguageIndex); }

bool askYes(const QString& title, const QString& text) {
  return plat::ask(title, text, plat::Buttons::YesNo) == plat::Answer::Yes;
}

// The text of `edit` converted; the conversion report and nothing when it is
// not a number.
std::optional<double> convertEdit(const BustPanel& panel, BustEdit edit) {
  const QString text = panel.text(edit);
  const std::optional<double> value = MeasureValue(text);
  if (!value) plat::reportNotANumber(text, LanguageIndex);
  return value;
}

// Takes the neck as a circle: a neck of 36 gives a diameter of about 11.46 and, at 10 pixels per
// cm, a radius of about 57.3 pixels. The radius holds for the PixelsPerCm of this moment.
void setNeck(TBustMeasures& m, float neck) {
  m.NeckCircumference = neck;
  m.NeckDiameter = static_cast<float>(neck * kInvPi);
  m.NeckRadiusPx = static_cast<float>(PixelsPerCm * static_cast<long double>(m.NeckDiameter) * 0.5L);
}

// Holds a step back while a run of edits is written (counted, so holds
// nest); `on` false holds nothing.
class Hold {
 public:
  // The bool counts as 1 or 0, so the destructor takes back exactly what the constructor added,
  // also when the block is left early.
  explicit Hold(int& count, bool on = true) : count_(count), on_(on) { count_ += on_; }
  ~Hold() { count_ -= on_; }
  // A copy would take its count back a second time.
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  int& count_;
  bool on_;
};

// While a size choice writes its edits one by one, each edit's validation
// would draw the views from measures the next edit changes: the drawing
// waits for the choice's own redraw at its end.
int heldRedraws = 0;

// The bust views as the radios choose them.
void redrawBustViews(BustPanel& p) {
  if (heldRedraws > 0) return;
  p.run(BustCommand::DrawFrontView);
  if (p.frontChecked()) p.run(BustCommand::DrawFrontView);
  if (p.backChecked()) p.run(BustCommand::DrawBackView);
  if (p.profileChecked()) p.run(BustCommand::DrawProfileView);
}

// The block of the checked view is rebuilt when its button is enabled and
// the trace is that view.
void rebuildCheckedBlock(BustPanel& p) {
  if (!p.autoCorrectionChecked()) return;
  if (p.frontChecked() && p.buttonEnabled(BustButton::FrontBlock) && BustFrontView == 1)
    p.run(BustCommand::BuildFrontBlock);
  if (p.backChecked() && p.buttonEnabled(BustButton::BackBlockCopy) && BustBackView == 1)
    p.run(BustCommand::CopyBackBlock);
  if (p.profileChecked() && p.buttonEnabled(BustButton::ProfileBlock) && BustProfileView == 1)
    p.run(BustCommand::BuildSleeveBlock);
}

// The block builders of the views the trace has, whatever the radios.
void rebuildTraceBlocks(BustPanel& p) {
  if (BustFrontView == 1) p.run(BustCommand::BuildFrontBlock);
  if (BustProfileView == 1) p.run(BustCommand::BuildSleeveBlock);
  if (BustBackView == 1) p.run(BustCommand::BuildBackBlock);
}

// With the profile checked neither picture is touched here; the validations handle it through
// showProfilePicture.
void showViewPictures(BustPanel& p) {
  if (p.frontChecked()) p.showFrontPicture(true);
  if (p.backChecked()) p.showFrontPicture(false);
}

// The plain-number check of the six edits; a rejected edit is reported,
// given its fallback measure and text (whose change handler validates
// again), and the caller stops.
bool passPlainNumberCheck(BustPanel& p) {
  // Collected in the order of PlainCheckedEdits, so that the rejected index also picks the
  // fallback.
  QStringList texts;
  for (const PlainCheckFallback& f : PlainCheckedEdits) texts << p.text(f.edit);
  const int rejected = FirstRejectedPlainNumber(texts);
  if (rejected < 0) return true;
  plat::inform(local({"Message de Talven v3", "Message from Talven v3"}),
               local({"La longeur contient un ou plusieurs caractère Alphanumérique! \n"
                      "Veuillez saisir que des chiffres et virgule.",
                      "The length contains one or more Alphanumeric characters! \n"
                      "Please enter only numbers and comma."}));
  const PlainCheckFallback& f = PlainCheckedEdits[rejected];
  TBustMeasures& m = BustMeasures;
  // Waist and hip are kept as sixths: 11 stands for a waist of 66 and 15 for a hip of 90.
  switch (f.edit) {
    case BustEdit::Neck: m.NeckCircumference = 36; break;
    case BustEdit::Shoulder: m.ShoulderWidth = 12; break;
    case BustEdit::Armhole: m.ArmholeLength = 18; break;
    case BustEdit::Waist: m.WaistSixth = 11; break;
    case BustEdit::Hip: m.HipSixth = 15; break;
    case BustEdit::BackHeight: m.BackHeight = 42; break;
    default: break;
  }
  // The handler set off by this text runs a validation of its own, so the false below ends the
  // outer one instead of drawing everything twice.
  p.setText(f.edit, QString::fromLatin1(f.text));
  return false;
}

// While a recall writes its measures one edit after another, the views wait:
// each edit's handler would otherwise rebuild and draw them all again (on a
// zoomed canvas, seconds each); the recall validates them once at its end.
int viewsHeld = 0;

// Steps shared by both validations after the print buttons: block rebuild,
// pictures, the check, the redraw and the base outline. False when the check
// rejected an edit, or while the views wait.
bool validateViews(BustPanel& p) {
  // Stands before the plain-number check as well, so that no fallback replaces an edit while a
  // recall is halfway; the validation at its end checks them all.
  if (viewsHeld > 0) return false;
  rebuildCheckedBlock(p);
  showViewPictures(p);
  if (!passPlainNumberCheck(p)) return false;
  redrawBustViews(p);
  if (p.autoCorrectionChecked()) {
    // Runs even when no view is both traced and checked; in that case none of the outline commands
    // follows.
    p.run(BustCommand::ClearDrawingOverBust);
    if (BustFrontView == 1 && p.frontChecked()) p.run(BustCommand::LoadFigureFromBustBase);
    if (BustBackView == 1 && p.backChecked()) p.run(BustCommand::GenerateBaseFigurePoints);
    if (BustProfileView == 1 && p.profileChecked()) p.run(BustCommand::BuildBustBaseOutline);
  }
  if (p.mouldingWindowShown()) p.run(BustCommand::ShowMouldingProfile);
  return true;
}

// One pass of a size choice: settles the size, completes the table, copies the size's row into the
// edits and the measures, and draws once at the end. ChooseBustSize runs it twice.
void chooseBustSizeOnce() {
  BustPanel& p = bustPanel();
  // Without a chosen size the one of the new project is taken, which can itself be missing; the
  // range test below covers that.
  if (p.sizeIndex() < 0) p.setSizeIndex(p.newProjectSizeIndex());
  p.clearPersonalSelection();
  p.setMemoEnabled(false);
  FillDefaultBustTable();
  // The views are drawn once, below, unless a validation step reads them:
  // the moulding profile, and the blocks the automatic correction rebuilds
  // over the bust, which it does only while the trace is a view of the bust
  // (at start-up and on a trace without a bust it is not).
  const bool hold = !p.mouldingWindowShown() && !(p.autoCorrectionChecked() && BustViewActive());
  {
    const Hold held(heldRedraws, hold);
    const int i = p.sizeIndex();
    // For a size without a row, such as index 7 for "48", the bust edits and measures stay as they
    // are and only the leg edits are rewritten.
    if (i >= 0 && i < StandardBustRows) {
      float row[StandardBustColumns];
      std::memcpy(row, StandardBustTable[i], sizeof row);
      for (int c = 0; c < StandardBustColumns; ++c) {
        // The filling above leaves no cell under 5, so this holds back a value of exactly 5. The
        // edit then keeps its text while ArmholeLength below still takes the 5.
        if (c == bcArmhole && i == 0 && !(row[c] > 5)) continue;  // size 34 keeps a small armhole out
        p.setText(ColumnEdit[c], plat::singleToStr(row[c]));
      }
      // Written from the row as well, because the plain panel runs no handler for an edit that
      // already shows the value. Waist and hip are divided by six: 70 is kept as about 11.67.
      TBustMeasures& m = BustMeasures;
      setNeck(m, WholePart(row[bcNeck]));
      m.ArmholeLength = row[bcArmhole];
      m.BackHeight = row[bcBackHeight];
      m.WaistSixth = row[bcWaist] / 6;
      m.HipSixth = row[bcHip] / 6;
      m.ShoulderWidth = row[bcShoulder];
      m.BustCircumference = row[bcBust];
      m.BustSeventh = row[bcBust] / 7;
      m.BustHeight = row[bcBustHeight];
      m.ArmCircumference = row[bcArm];
      // For the other sizes the value stays as the arm's change handler last set it.
      if (i == 2) m.ArmTwoSevenths = static_cast<float>(row[bcArm] * TwoSevenths);  // size 38 only
    }
    // The table has no leg columns, so every size gets the same seven texts. They are written
    // inside the hold because some leg edits lead to a validation too.
    for (int k = 0; k < 7; ++k) p.setText(LegEdits[k], QString::fromLatin1(LegEditTexts[k]));
  }
  BustMeasures.NeckOffsetPx = 815;
  // The hold ended with the block above, so this redraw goes through; inside the block it would
  // have returned at once.
  redrawBustViews(p);
  if (p.mouldingWindowShown()) p.run(BustCommand::ShowMouldingProfile);
}

}  // namespace

// ---- Standard table ------------------------------------------------------------------

float StandardBustDefault(int row, int column) {
  if (row < 0 || row >= StandardBustRows || column < 0 || column >= StandardBustColumns) return 0.0f;
  return kDefaults[row][column];
}

// Replaces what is under 5: a cell of 4.9 gets the built-in measure, one of 5 stays. The negated
// comparison is also true for NaN, which a plain "less than 5" would let through.
void FillDefaultBustTable() {
  for (int r = 0; r < StandardBustRows; ++r)
    for (int c = 0; c < StandardBustColumns; ++c)
      if (!(StandardBustTable[r][c] >= 5.0f)) StandardBustTable[r][c] = kDefaults[r][c];
}

// Milder than FillDefaultBustTable: only zero and NaN are replaced, so a cell of 3 stays.
void FillDefaultBustMeasurements() {
  for (int r = 0; r < StandardBustRows; ++r)
    for (int c = 0; c < StandardBustColumns; ++c)
      if (StandardBustTable[r][c] == 0.0f || std::isnan(StandardBustTable[r][c]))
        StandardBustTable[r][c] = kDefaults[r][c];
}

void RestoreDefaultBustTable() {
  for (int r = 0; r < StandardBustRows; ++r)
    for (int c = 0; c < StandardBustColumns; ++c) StandardBustTable[r][c] = kDefaults[r][c];
}

// The cells come in rows of 20, of which the first ten are read: row 2, column 3 is cell 43. Cells
// beyond `count` leave the table as it was. A value that is not finite, negative or over 999
// becomes 0, which both filling functions take as an empty cell.
void ReadBackBustTable(const float* cells, int count) {
  if (!cells) return;
  for (int r = 0; r < StandardBustRows; ++r)
    for (int c = 0; c < StandardBustColumns; ++c) {
      const int index = r * 20 + c;
      if (index >= count) continue;
      const float v = cells[index];
      StandardBustTable[r][c] = std::isfinite(v) && v >= 0.0f && v <= 999.0f ? v : 0.0f;
    }
}

// ---- Names -------------------------------------------------------------------------

const char* BustEditName(BustEdit edit) { return kEditNames[static_cast<int>(edit)]; }
const char* BaseBlockEditName(BaseBlockEdit edit) { return kBaseBlockNames[static_cast<int>(edit)]; }

// ---- Checks ------------------------------------------------------------------------

std::optional<double> MeasureValue(const QString& text) {
  const std::optional<double> v = plat::strToFloat(text);
  // The measures are stored as float, so a number beyond that range is refused here, before a
  // caller converts it.
  if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
  return v;
}

// Rounds down rather than towards zero: 36.9 gives 36, but -0.5 gives -1.
float WholePart(double value) { return static_cast<float>(std::floor(value)); }

// Reads leading blanks, a sign and digits up to the first other character, then accepts the text
// only if the number written back is the same text. "36" and "-5" pass; "036", "+36", " 36", "36 "
// and "36.5" do not. An empty text passes.
bool IsPlainNumberText(const QString& text) {
  if (text.isEmpty()) return true;
  qsizetype i = 0;
  while (i < text.size() && text.at(i).unicode() <= 0x20) ++i;
  bool negative = false;
  if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    negative = text.at(i++) == QLatin1Char('-');
  long long n = 0;
  for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
    n = std::min(n * 10 + (text.at(i).unicode() - '0'), 1000000000000000000LL);
  return QString::number(negative ? -n : n) == text;
}

// Goes by the first text that is not a plain number: "36", "abc", "12,5" gives 1, while "36",
// "12,5", "abc" gives -1 because the comma is met first. A decimal point does not count as a
// comma, so "12.5" is rejected.
int FirstRejectedPlainNumber(const QStringList& texts) {
  for (int i = 0; i < texts.size(); ++i) {
    if (IsPlainNumberText(texts[i])) continue;
    if (texts[i].contains(QLatin1Char(','))) return -1;  // a decimal ends the check
    return i;
  }
  return -1;
}

int SizeIndexOfBustName(const QString& name) {
  static const QString prefix = QStringLiteral("Buste ");
  if (name.startsWith(prefix)) {
    // Only the word after the prefix counts, so "Buste 38 Personnel (40)" gives index 2, for 38,
    // and the 40 in brackets cannot be taken for the size.
    const QString size = name.mid(prefix.size()).section(QLatin1Char(' '), 0, 0);
    for (int k = 0; k < 10; ++k)
      if (size == QLatin1String(kSizeTexts[k])) return k;
  }
  // For names of another form the last size of kSizeTexts found anywhere wins: "36 et 42" gives
  // index 4, for 42. With no size in the name the answer is -1.
  int found = -1;
  for (int k = 0; k < 10; ++k)
    if (name.contains(QLatin1String(kSizeTexts[k]))) found = k;
  return found;
}

// The number is the length of the list, not an identity. After one of three busts is deleted, the
// next one is again numbered (2), so busts have to be told apart by their slot and not by name.
QString NewPersonalBustName(const QString& sizeText, int entriesBefore) {
  return QStringLiteral("Buste ") + sizeText + QStringLiteral(" Personnel (") + QString::number(entriesBefore) +
         QLatin1Char(')');
}

QStringList PersonalBustNamesOfSlots(int count) {
  QStringList names;
  // Keeps the loop inside the bank for a count that is negative or too large.
  count = std::clamp(count, 0, PersonalBustCapacity);
  for (int i = 0; i < count; ++i) {
    const QString name = plat::getField(PersonalBustName[i]);
    // A name of five characters or fewer counts as an empty slot. Recall and deletion use the list
    // position as the slot number, which matches only while no slot before it is left out here.
    if (name.size() > 5) names << name;
  }
  return names;
}

QStringList StartupPersonalBustNames() { return PersonalBustNamesOfSlots(PersonalBustCount); }

// ---- Panel ---------------------------------------------------------------------------

BustPanel& bustPanel() { return g_panel ? *g_panel : plainPanel(); }
void setBustPanel(BustPanel* panel) { g_panel = panel; }

PlainBustPanel::PlainBustPanel() {
  const char* design[BustEditCount] = {"34", "12", "18", "70", "26", "60", "42", "88", "17",
                                       "94", "55", "28", "20", "20", "26", "57", "94"};
  // Set directly and not through setText, whose handler would call bustPanel() and so enter
  // plainPanel() again while its static is still being built.
  for (int i = 0; i < BustEditCount; ++i) texts[i] = QString::fromLatin1(design[i]);
  baseBlockTexts[static_cast<int>(BaseBlockEdit::NecklineHeight)] = QStringLiteral("30");
}

// An equal text ends here, so writing back what is already shown sets off no validation. The new
// text is stored before the handler runs, because the handler reads it back from the panel.
void PlainBustPanel::setText(BustEdit edit, const QString& text) {
  QString& current = texts[static_cast<int>(edit)];
  if (current == text) return;
  current = text;
  BustMeasureChanged(edit);
}

QString PlainBustPanel::sizeText() const {
  return size >= 0 && size < StandardBustRows ? QLatin1String(kSizeTexts[size]) : QString();
}

// Behaves as a radio button: checking it again does nothing, and the other two views are released
// before the validation asks which one is checked.
void PlainBustPanel::checkFront() {
  if (front) return;
  front = true;
  back = profile = false;
  ValidateBustMeasures();
}

// ---- Operations ------------------------------------------------------------------------

void ChooseBustSize() {
  // Set during the second pass, so that a size choice coming from within it makes a single pass
  // and does not double again.
  static bool secondRun = false;
  chooseBustSizeOnce();
  if (secondRun) return;
  // Once more, so that every derived field comes from the edits as the first
  // run left them.
  secondRun = true;
  // Clears the flag on every way out, an exception included; left set, it would reduce later
  // choices to one pass.
  struct Clear {
    ~Clear() { secondRun = false; }
  } clear;
  chooseBustSizeOnce();
}

// An empty text stores nothing and only enables the memo button, and a text that is not a number
// is reported and changes no measure. Otherwise the whole part is stored, the bust is validated,
// and the edit's text, not the rounded number, is copied to the base block.
void BustMeasureChanged(BustEdit edit) {
  BustPanel& p = bustPanel();
  switch (edit) {
    case BustEdit::WaistHip:
    // From here on the hip's own text is read and stored, whichever of the three edits changed.
    case BustEdit::Rise: edit = BustEdit::Hip; break;  // the hip handler serves three edits
    case BustEdit::Thigh:
    case BustEdit::Knee:
    case BustEdit::Ankle:
    case BustEdit::WaistKnee:
    case BustEdit::WaistAnkle: return;  // no handler
    default: break;
  }
  // Some view has to be checked for the validation to have one to draw.
  if (edit == BustEdit::Neck && !p.frontChecked() && !p.backChecked() && !p.profileChecked()) p.checkFront();
  if (p.text(edit).isEmpty()) {
    p.setMemoEnabled(true);
    return;
  }
  const std::optional<double> value = convertEdit(p, edit);
  if (!value) return;
  const float v = WholePart(*value);
  TBustMeasures& m = BustMeasures;
  std::optional<BaseBlockEdit> copy;
  bool profileRerun = true;
  switch (edit) {
    case BustEdit::Neck:
      setNeck(m, v);
      copy = BaseBlockEdit::Neck;
      break;
    case BustEdit::Shoulder:
      m.ShoulderWidth = v;
      copy = BaseBlockEdit::Shoulder;
      profileRerun = false;
      break;
    case BustEdit::Armhole:
      p.setBaseBlockText(BaseBlockEdit::Armhole, p.text(edit));  // copied before the validation
      profileRerun = false;
      break;
    case BustEdit::Waist:
      // Whatever its name says, this receives the waist or the hip, whichever changed last; the
      // neck's case does not write it.
      NeckCircumferenceInput = v;
      m.WaistSixth = v / 6;
      copy = BaseBlockEdit::Waist;
      break;
    case BustEdit::Arm:
      m.ArmCircumference = v;
      // Comes to v / pi, the diameter of a round arm: 28 gives about 8.91. For size 38 the size
      // choice then overwrites it with the TwoSevenths factor.
      m.ArmTwoSevenths = static_cast<float>(v * kInvTwoPi * 2);
      copy = BaseBlockEdit::Arm;
      break;
    case BustEdit::ArmLength: copy = BaseBlockEdit::ArmLength; break;
    case BustEdit::BackHeight:
      m.BackHeight = v;
      copy = BaseBlockEdit::BackHeight;
      break;
    case BustEdit::Bust:
      m.BustCircumference = v;
      m.BustSeventh = v / 7;
      break;
    case BustEdit::BustHeight: m.BustHeight = v; break;
    case BustEdit::Hip:
      NeckCircumferenceInput = v;
      m.HipSixth = v / 6;
      copy = BaseBlockEdit::Hip;
      profileRerun = false;
      break;
    default: break;
  }
  ValidateBustMeasures();
  // The text as the validation left it (a rejected text is the fallback now).
  if (copy) p.setBaseBlockText(*copy, p.text(edit));
  // Comes second because it disables the print buttons that the validation before it enabled.
  // Shoulder, armhole and hip skip this round.
  if (profileRerun && p.profileChecked()) ValidateProfileBust();
  p.setMemoEnabled(true);
}

void HipCurveChanged() { ValidateBustMeasures(); }

void ArmsSwitched(int figureTop) {
  BustPanel& p = bustPanel();
  if (p.armsChecked() && figureTop > 5 &&
      (p.buttonEnabled(BustButton::FrontBust) || p.buttonEnabled(BustButton::FrontBlock))) {
    p.showGuidance(plat::clMaroon,
                   local({"Ajouter des bras sur un projet en cours peux modifier une mesure du tracé, Si c'esst le "
                          "cas, la corriger avec l'outil de modification des mesures",
                          "Adding arms to a current project can modify a measurement of the path, If this is the "
                          "case, correct it with the tool for modifying measurements."}));
  }
  // The guidance above is advice only. Whether the views follow the switch depends on this flag
  // alone.
  if (ArmSwitchRedrawEnabled == 1) ValidateBustMeasures();
}

// The full round after a change: marks the bust as pending, compares knee and waist, then rebuilds
// and draws through validateViews. If knee or waist is not a number it stops before the pictures
// and views are touched.
void ValidateBustMeasures() {
  BustPanel& p = bustPanel();
  // Set before any return, so a caller that wants no offer to store the bust has to clear it after
  // this call, not before.
  NewBustPending = 1;
  FrontNeckHeight = 30;
  BackNeckHeight = 37;
  p.setBaseBlockText(BaseBlockEdit::NecklineHeight, QStringLiteral("30"));
  const std::optional<double> knee = convertEdit(p, BustEdit::Knee);
  if (!knee) return;
  const std::optional<double> waist = convertEdit(p, BustEdit::Waist);
  if (!waist) return;
  // Half the waist is still accepted: with a waist of 70, a knee of 35 gives no warning and 36
  // does.
  if (*knee > *waist * 0.5)
    p.showDisproportion(true, local({"Disproportion entre le tour de taille et le tour de genoux !",
                                     "Disproportion between waist circumference and knee circumference "}));
  else
    p.showDisproportion(false, QStringLiteral("..."));
  const int scroll = p.scrollPosition();
  p.showProfilePicture(p.profileChecked() && p.armsChecked());
  p.enablePrintButtons(true);
  // False means that the views are held or that a rejected edit has already led to its own
  // validation. The scroll position has not been moved yet, so nothing needs putting back.
  if (!validateViews(p)) return;
  // The block builders run with the drawing scrolled to the top; the position read earlier is put
  // back after them.
  p.setScrollPosition(0);
  if (p.autoCorrectionChecked()) rebuildTraceBlocks(p);
  p.setScrollPosition(scroll);
}

// The shorter round for the profile: it does not itself mark the bust as pending, compare knee and
// waist or move the scroll position, and it disables the print buttons instead of enabling them.
void ValidateProfileBust() {
  BustPanel& p = bustPanel();
  p.showProfilePicture(p.profileChecked() && p.armsChecked());
  p.enablePrintButtons(false);
  validateViews(p);
}

bool StoreEditedMeasures() {
  BustPanel& p = bustPanel();
  if (!askYes(local(kTalvenTitle),
              local({"Voulez vous vraiment modifier la ou les mesures \n de la taille sélectionnée ?  \nSi oui, les "
                     "mesures existantes seront perdues.\n",
                     "Are you sure you want to import the original measurements? \nIf so, the existing measures "
                     "will be lost. \n"})))
    return false;
  const int row = p.sizeIndex();
  // Sizes above 46 have no row to store into.
  if (row < 0 || row >= StandardBustRows) return false;
  float values[StandardBustColumns];
  for (int c = 0; c < StandardBustColumns; ++c) {
    const std::optional<double> v = convertEdit(p, ColumnEdit[c]);
    if (!v) return false;  // every edit is checked before anything is stored
    values[c] = WholePart(*v);
  }
  // Whole numbers only, so a neck of 36.8 is stored as 36. A value under 5 does not last: the next
  // size choice fills the cell with the built-in measure.
  std::copy(std::begin(values), std::end(values), StandardBustTable[row]);
  return true;
}

bool ResetBustMeasurements() {
  if (!askYes(local({"Message de Talven\n", "Message from Talven"}),
              local({"Voulez-vous vraiment importer les mesures d'origines ?\n Si oui, les mesures existantes pour "
                     "chaque taille seront perdues.\n\nConséquence possible :\nSi vous avez créé un projet avec un "
                     "buste personnel avec des mesures\nmodifiées, le buste de la taille associé retrouvera ses "
                     "mesures d'origines!\n\nSolution:\nIl faudra restituer les mesures modifiées sur la taille "
                     "concernée afind'obtenir les bonnes mesures du buste de la taille du projet.\nExemple: "
                     "rappeler le buste personnel da la taille concernée puis sauvegarder la modification.",
                     "Are you sure you want to import the original measurements? \nIf so, the existing "
                     "measurements for each size will be lost. \n\nPossible consequence: \nIf you created a project "
                     "with a personal bust with measurements \nmodified, the associated waist bust will return to "
                     "its original measurements! \n \nSolution: \nIt will be necessary to restore the modified "
                     "measurements on the size concerned in order toGet the correct project size bust "
                     "measurements. \nExample: recall the personal bust of the size concerned then save the "
                     "modification."})))
    return false;
  RestoreDefaultBustTable();
  // After the table is restored, since the choice copies the current size's row into the edits.
  ChooseBustSize();
  return true;
}

void OpenBustMeasuresPanel() {
  BustPanel& p = bustPanel();
  p.run(BustCommand::OpenPanel);
  if (!p.frontChecked() && !p.backChecked() && !p.profileChecked()) p.checkFront();
  p.run(BustCommand::RedrawFigure);
}

bool CloseBustMeasuresPanel() {
  BustPanel& p = bustPanel();
  const QString size = p.sizeText();
  // The texts have to be equal for the panel to close; otherwise it stays open with the pending
  // mark untouched.
  if (size != ProjectSizeText) {
    plat::inform(local({"Message de TALVEN v3", "Message from TALVEN v3"}),
                 local({"La taille du buste sélectionné est différente de\nla taille du projet en coours! \nPour une "
                        "bonne utilisation du buste, il faut que sa taille\nsoit la même que celle du projet en "
                        "cours.\nVoue pouvez ou bien sélectionner un buste correspondant à\nla taille du projet en "
                        "cour, \nOu modifer la taille du projet en cours.",
                        "The selected bust size is different from \n the size of the project in coours! \nFor a "
                        "good use of the bust, it is necessary that its size \nthe same as the current project.\nYou "
                        "can either select a bust corresponding to \nthe size of the current project, \nOr modify "
                        "the size of the current project."}));
    return false;
  }
  if (NewBustPending == 1 &&
      askYes(local(kTalvenTitle), local({"Voulez-vous sauvegarder ce nouveau buste,\ndans la banque des bustes "
                                         "personnelles?",
                                         "Do you want to save this new bust, \n in the bank of personal busts?"})))
    MemoPersonalBust();
  // Cleared whatever the answer was, so the question returns only after another validation.
  NewBustPending = 0;
  p.run(BustCommand::ClosePanel);
  p.setBaseBustCaption(QStringLiteral("Buste de base : Taille ") + size);
  if (p.mouldingWindowShown()) p.run(BustCommand::ShowMouldingProfile);
  rebuildTraceBlocks(p);
  return true;
}

void CancelBustMeasures() {
  BustPanel& p = bustPanel();
  NewBustPending = 0;
  // A CurrentSize that is not in the list leaves the chosen size as it is.
  if (const int item = BustSizeEntry(CurrentSize); item >= 0) p.setSizeIndex(item);
  ChooseBustSize();
  NewBustPending = 0;  // the size choice validated again: nothing is pending after a cancel
  p.run(BustCommand::DiscardPanel);
  // At most one block is rebuilt here, the front before the profile and the profile before the
  // back, whereas rebuildTraceBlocks runs a builder for each view the trace has.
  if (p.buttonEnabled(BustButton::FrontBlock) || p.buttonEnabled(BustButton::BackBlockCopy)) {
    if (BustFrontView == 1) p.run(BustCommand::BuildFrontBlock);
    else if (BustProfileView == 1) p.run(BustCommand::BuildSleeveBlock);
    else if (BustBackView == 1) p.run(BustCommand::BuildBackBlock);
  }
}

bool MemoPersonalBust() {
  BustPanel& p = bustPanel();
  // The length of the list is also the slot to fill, so the list and the bank have to stay
  // parallel.
  const int n = p.personalCount();
  if (n >= PersonalBustCapacity) {
    plat::inform(local(kTalvenTitle),
                 local({"La liste des bustes personnels est pleine.", "The personal bust list is full."}));
    return false;
  }
  float values[21] = {};
  for (const PersonalValueEdit& ve : PersonalValueEdits) {
    const std::optional<double> v = convertEdit(p, ve.edit);
    if (!v) return false;  // every edit is checked before anything changes
    // Kept with its fraction, unlike the whole numbers of the standard table.
    values[ve.value] = static_cast<float>(*v);
  }
  const std::optional<double> last = convertEdit(p, PersonalLastValueEdit.edit);
  if (!last) return false;
  values[PersonalLastValueEdit.value] = static_cast<float>(*last);
  // Value 13 is the hip curve's index and comes from a list, not from an edit; SelectPersonalBust
  // reads it back from the same place.
  values[13] = static_cast<float>(p.hipCurveIndex());

  // Cleared only now, so that a bust that could not be stored remains pending.
  NewBustPending = 0;
  const QString name = NewPersonalBustName(p.sizeText(), n);
  p.addPersonal(name);
  p.setPersonalCountText(QString::number(p.personalCount()));
  for (int k = 0; k < 21; ++k)
    if (k < 1 || k > 3) PersonalBustValue[k][n] = values[k];  // values 1 to 3 are not used
  plat::putField(PersonalBustName[n], name);
  return true;
}

// Recalls the chosen bust: the size comes from its name, the measures from its slot. A name
// without a known size leaves the size as it is.
void SelectPersonalBust() {
  BustPanel& p = bustPanel();
  const int i = p.personalSelection();
  if (i < 0 || i >= p.personalCount() || i >= PersonalBustCapacity) return;
  const int size = SizeIndexOfBustName(p.personalText(i));
  if (size >= 0) p.setSizeIndex(size);
  const auto write = [&](const PersonalValueEdit& ve) {
    p.setText(ve.edit, plat::singleToStr(PersonalBustValue[ve.value][i]));
  };
  {
    const Hold hold(viewsHeld);
    for (int k = 0; k < 10; ++k) write(PersonalValueEdits[k]);
    // The index was stored as a float. Anything outside 0 to 3, NaN included, leaves the current
    // curve chosen.
    const float curve = std::trunc(PersonalBustValue[13][i]);
    if (curve >= 0 && curve <= 3) p.setHipCurveIndex(static_cast<int>(curve));
    for (int k = 10; k < 16; ++k) write(PersonalValueEdits[k]);
    write(PersonalLastValueEdit);
  }
  if (p.personalSelection() >= 0) p.setDeleteEnabled(true);
  // Outside the hold, so this one validation checks the edits and draws the views for the whole
  // recall.
  ValidateBustMeasures();
  // The validation has just marked the bust as pending, but a recalled bust is already in the
  // bank.
  NewBustPending = 0;
}

bool DeletePersonalBust() {
  BustPanel& p = bustPanel();
  const int s = p.personalSelection();
  const int count = p.personalCount();
  if (s < 0 || s >= count || s >= PersonalBustCapacity) return false;
  if (!askYes(p.personalText(s), local({"Etes vous sure de vouloir supprimer ce buste personnel de la liste ?",
                                        "Are you sure you want to delete this personal bust from the list ?"})))
    return false;
  // Closes the gap: with three busts, deleting slot 1 moves slot 2 into it, name and values
  // together, and the list is then read again from slots 0 and 1. In PersonalBustValue the slot is
  // the second index, so the values move one by one.
  for (int j = s; j < PersonalBustCapacity - 1; ++j) {
    std::memcpy(PersonalBustName[j], PersonalBustName[j + 1], sizeof PersonalBustName[j]);
    for (int k = 0; k < 21; ++k) PersonalBustValue[k][j] = PersonalBustValue[k][j + 1];
  }
  std::memset(PersonalBustName[PersonalBustCapacity - 1], 0, sizeof PersonalBustName[0]);
  for (int k = 0; k < 21; ++k) PersonalBustValue[k][PersonalBustCapacity - 1] = 0.0f;
  p.setDeleteEnabled(false);
  // Only the slots the list had, so that names left behind them stay out.
  p.clearPersonal();
  const QStringList names = PersonalBustNamesOfSlots(std::min(count, PersonalBustCapacity) - 1);
  for (const QString& name : names) p.addPersonal(name);
  p.setPersonalCountText(QString::number(names.size()));
  ChooseBustSize();
  return true;
}

void FillPersonalBustList() {
  BustPanel& p = bustPanel();
  p.clearPersonal();
  const QStringList names = StartupPersonalBustNames();
  for (const QString& name : names) p.addPersonal(name);
  // Counts the names listed, which can be fewer than PersonalBustCount because slots with short
  // names are left out.
  p.setPersonalCountText(QString::number(names.size()));
}

int ListPersonalBustFiles() {
  std::memset(PersonalBustFileList, 0, sizeof PersonalBustFileList);
  PersonalBustFileCount = 0;
  ElementHistoryCount = 0;
  const QDir folder(WorkspaceFolder + QStringLiteral("/Buste_personnel"));
  // Unsorted, so the order is the file system's, and with more than 120 files so is the choice of
  // those that are kept.
  const QStringList files =
      folder.entryList({QStringLiteral("*.bin")}, QDir::Files | QDir::Hidden, QDir::NoSort);
  for (const QString& file : files) {
    if (PersonalBustFileCount >= 120) break;
    if (file == QLatin1String("buste_person.bin")) continue;
    // Cuts off the four characters of ".bin".
    plat::putField(PersonalBustFileList[PersonalBustFileCount], file.left(file.size() - 4));
    ++PersonalBustFileCount;
    // Moves together with PersonalBustFileCount, so both end at the number of names listed.
    ++ElementHistoryCount;
  }
  if (!WorkspaceFolder.isEmpty()) plat::setCurrentFolder(WorkspaceFolder);
  return PersonalBustFileCount;
}

double ArmholeFromUnderArmLine(double underArmHeight, double line) {
  double x = underArmHeight - line;
  // Compared before the rounding, so only a difference of exactly 14 becomes 19: 40 and 26 give
  // 19, while 40 and 26.5 give 13.5.
  if (x == 14.0) x = 19.0;
  return plat::roundTo(x, -1);
}

}  // namespace talven

/*
 * Builds the panel where the measures of a bust are typed, and gives the measure functions access
 * to its controls through the BustPanel interface. The constructor lays out the rows from top to
 * bottom with one shared row counter, connects the handlers and then registers the panel; the
 * destructor takes it out again. The handlers hold almost no logic: they pass on to free functions
 * such as ChooseBustSize or ValidateBustMeasures. What lies outside the controls goes through the
 * callbacks in frame_, which are tested before use, so the panel also works while some are not
 * set.
 */
#include "bust/bust_creation_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

#include "bust/base_measure_texts.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

namespace {

// The user types at most five characters; texts written by the program are
// not limited (a validator does not see setText).
class FiveCharacters final : public QValidator {
 public:
  using QValidator::QValidator;
  // Only the length is checked, so letters and an empty text pass too: "102,5" has five characters
  // and is accepted, "102,55" has six and is refused. Whoever reads the edit has to deal with a
  // text that is not a number.
  State validate(QString& input, int&) const override { return input.size() <= 5 ? Acceptable : Invalid; }
};

// The position in this list is the index that sizeIndex() and setSizeIndex() use: "34" is 0, "40"
// is 3 and "46" is 6. Inserting or reordering a size shifts the meaning of those indexes.
constexpr const char* kSizes[StandardBustRows] = {"34", "36", "38", "40", "42", "44", "46"};

// One row of the form as data. The pointers to members let a single loop create the edit and its
// caption and still store each in its own named field of the panel. The captions hold accented
// letters in UTF-8, so they must be read with fromUtf8.
struct MeasureRow {
  BustEdit edit;
  QLineEdit* BustCreationPanel::*member;
  const char* caption;
  const char* designText;
  QLabel* BustCreationPanel::*captionMember;
  const char* captionName;
};
using P = BustCreationPanel;
// The body rows, top to bottom, each with the caption beside its edit;
// "Auto" rows are placed after their row.
const MeasureRow kBodyRows[] = {
    {BustEdit::Neck, &P::tour_de_cou1, "(1) Tour de cou", "34", &P::Label126, "Label126"},
    {BustEdit::Shoulder, &P::largeur_epaule1, "(2) largeur d'épaule", "12", &P::Label131, "Label131"},
    {BustEdit::Armhole, &P::longueur_emmenchure1, "(3) longueur d'emmenchure", "18", &P::Label134, "Label134"},
    {BustEdit::BackHeight, &P::hauteur_dos1, "(6) hauteur dos", "42", &P::Label138, "Label138"},
    {BustEdit::Bust, &P::tour_poitrine1, "(7) tour de poitrine", "88", &P::Label150, "Label150"},
    {BustEdit::BustHeight, &P::hauteur_poitrine1, "(8) hauteur de poitrine", "17", &P::Label152, "Label152"},
    {BustEdit::Arm, &P::tour_bras1, "(11) tour de bras", "26", &P::Label142, "Label142"},
    {BustEdit::ArmLength, &P::longueur_bras1, "(12) longueur bras", "60", &P::Label144, "Label144"},
    {BustEdit::Waist, &P::tour_taille1, "Tour de taille (A / B)", "70", &P::Label146, "Label146"},
    {BustEdit::Hip, &P::tour_hanche1, "Tour de hanche / bassin (C / D)", "94", &P::Label148, "Label148"},
};
// Together with kBodyRows this must name every BustEdit once: addRow is what fills edits_, and
// connectHandlers hands over the entries from 0 to BustEditCount - 1 without testing them. A new
// BustEdit therefore needs a row in one of the two tables.
const MeasureRow kLegRows[] = {
    {BustEdit::Thigh, &P::sEdit14_contour_cuisse, "(13) Tour de cuisse", "55", &P::Label240, "Label240"},
    {BustEdit::Knee, &P::sEdit19_contour_genous, "(17) Contour genoux", "28", &P::Label247, "Label247"},
    {BustEdit::Ankle, &P::sEdit22_contour_cheville, "(19) Contour cheville", "20", &P::Label251, "Label251"},
    {BustEdit::WaistHip, &P::sEdit16_taille_hanche, "Hauteur taille bassin (M / N)", "20", &P::Label269_bassin,
     "Label269_bassin"},
    {BustEdit::Rise, &P::sEdit14_montant, "Hauteur montant (N / O)", "26", &P::Label249_montant, "Label249_montant"},
    {BustEdit::WaistKnee, &P::sEdit18_hauteur_genoux, "Hauteur taille genou (M / P)", "57", &P::Label245,
     "Label245"},
    {BustEdit::WaistAnkle, &P::sEdit17_taille_chevile, "Hauteur taille cheville (M / Q)", "94", &P::Label243,
     "Label243"},
};

// Without a name the label keeps an empty object name, as the "Message : " caption does.
QLabel* label(QWidget* parent, const char* text, const char* name = nullptr) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  if (name) l->setObjectName(QLatin1String(name));
  return l;
}

// The start text is given to the edit before the validator is attached. The validator is a child
// of the edit and is deleted with it.
QLineEdit* measureEdit(QWidget* parent, const char* name, const char* text) {
  auto* e = named(new QLineEdit(QString::fromUtf8(text), parent), name);
  e->setValidator(new FiveCharacters(e));
  e->setFixedWidth(56);
  return e;
}

// The text-only style makes the button show its caption whatever icon it may carry; the hint is
// passed on to namedButton.
QToolButton* captionButton(QWidget* parent, const char* name, const char* caption, const char* hint, bool enabled) {
  QToolButton* b = plat::namedButton(parent, name, hint, enabled);
  b->setText(QString::fromUtf8(caption));
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

// Hiding a picture explicitly matters: a child hidden this way stays hidden when the panel is
// shown, while the others appear with it.
plat::ImageView* picture(QWidget* parent, const char* name, bool shown) {
  auto* v = named(new plat::ImageView(parent), name);
  v->setImageSize(90, 120);
  v->canvas().setFillColor(plat::clWhite);
  v->setVisible(shown);
  return v;
}

}  // namespace

// The order of the steps counts. The build functions share r, so calling them in another order
// moves the rows. The handlers are connected after the start values are set, so filling the lists
// and choosing entries here runs none of them. The panel registers itself last, when its edits and
// buttons exist and can be reached through the interface.
BustCreationPanel::BustCreationPanel(BaseBlockTexts& baseBlocks, QWidget* parent)
    : QWidget(parent), BustPanelFrame(baseBlocks) {
  setObjectName(QStringLiteral("sPanel39"));
  setAutoFillBackground(true);
  setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
  // Dragged like every floating panel; a click without a move ends the tool.
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setVerticalSpacing(2);
  int r = 0;

  buildSizeRows(grid, r);
  buildMeasureRows(grid, r);
  buildSideColumn(grid);
  buildClosingRows(grid, r);
  connectHandlers();
  setBustPanel(this);
}

// Uses rows 0 to 2 and leaves r at 3, the row where the side column is also placed.
void BustCreationPanel::buildSizeRows(QGridLayout* grid, int& r) {
  // Size and the table buttons.
  sLabel76 = label(this, "Mesures du buste", "sLabel76");
  grid->addWidget(sLabel76, r++, 0, 1, 4);
  sLabel70 = label(this, "Taille en cours :", "sLabel70");
  sComboBox12 = named(new QComboBox(this), "sComboBox12");
  for (const char* s : kSizes) sComboBox12->addItem(QLatin1String(s));
  // A combo selects the first item it receives; -1 undoes that, so sizeText() is empty until a
  // size is chosen.
  sComboBox12->setCurrentIndex(-1);
  SpeedButton20 = plat::namedButton(this, "SpeedButton20", "Mise à jour des mesures selon le tracé", true);
  SpeedButton25_memo =
      plat::namedButton(this, "SpeedButton25_memo", "Sauvrgarder la modification des mesures sur cette taille", true);
  sSpeedButton93_mesure_origine = captionButton(this, "sSpeedButton93_mesure_origine", "Mesures de base",
                                                "Revenir aux mesures de base du buste", true);
  grid->addWidget(sLabel70, r, 0);
  grid->addWidget(sComboBox12, r, 1);
  {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton20);
    buttons->addWidget(SpeedButton25_memo);
    buttons->addWidget(sSpeedButton93_mesure_origine);
    buttons->addStretch(1);
    grid->addLayout(buttons, r++, 2, 1, 2);
  }
  Label129 = label(this, "Mesures", "Label129");
  Label155 = label(this, "cm", "Label155");
  Label155->setToolTip(QStringLiteral("Mesure du buste en cm"));
  grid->addWidget(Label129, r, 0);
  grid->addWidget(Label155, r++, 1);
}

// Starting at row 3, the ten body rows and two "Auto" rows fill rows 3 to 14, the leg heading
// takes 15, the seven leg rows 16 to 22 and the buttock curve 23.
void BustCreationPanel::buildMeasureRows(QGridLayout* grid, int& r) {
  // Body measures, with the two "Auto" edits.
  const auto addRow = [&](const MeasureRow& row) {
    QLineEdit* e = measureEdit(this, BustEditName(row.edit), row.designText);
    this->*row.member = e;
    // The same edit is kept twice, under its field name and under its BustEdit number; the
    // numbered entry is the one connectHandlers uses. Both must point to the same widget.
    edits_[static_cast<int>(row.edit)] = e;
    this->*row.captionMember = label(this, row.caption, row.captionName);
    grid->addWidget(this->*row.captionMember, r, 0);
    grid->addWidget(e, r++, 1);
  };
  // Takes the fields by reference because it creates the widgets they point to. The edit is
  // disabled and is not entered in edits_, so the user cannot type in it and no measure handler is
  // connected to it.
  const auto addAuto = [&](QLineEdit*& member, const char* name, QLabel*& caption, const char* captionName,
                           const char* captionText) {
    member = named(new QLineEdit(QStringLiteral("Auto"), this), name);
    member->setEnabled(false);
    member->setFixedWidth(56);
    caption = label(this, captionText, captionName);
    grid->addWidget(caption, r, 0);
    grid->addWidget(member, r++, 1);
  };
  for (const MeasureRow& row : kBodyRows) {
    addRow(row);
    // The "Auto" rows supply the numbers that kBodyRows skips: (4) follows the armhole row (3),
    // and (9) follows the bust height row (8).
    if (row.edit == BustEdit::Armhole)
      addAuto(ligne_emmenchure1, "ligne_emmenchure1", Label136, "Label136", "(4) ligne d'emmenchure");
    if (row.edit == BustEdit::BustHeight)
      addAuto(hauteur_devant1, "hauteur_devant1", Label140, "Label140", "(9) hauteur devant du buste");
  }

  // Legs and the buttock curve.
  sLabel79 = label(this, "Jambe", "sLabel79");
  grid->addWidget(sLabel79, r++, 0);
  for (const MeasureRow& row : kLegRows) addRow(row);
  sComboBox1_fesse = named(new QComboBox(this), "sComboBox1_fesse");
  sComboBox1_fesse->addItems({QStringLiteral("1/4"), QStringLiteral("2/4"), QStringLiteral("3/4"), QStringLiteral("4/4")});
  // Index 2 is "3/4"; without this line the list would stand on "1/4", the first item added.
  sComboBox1_fesse->setCurrentIndex(2);
  Label_fesse = label(this, "Courbure fessier", "Label_fesse");
  grid->addWidget(Label_fesse, r, 0);
  grid->addWidget(sComboBox1_fesse, r++, 1);
}

// Takes no row counter, as it stands beside the measure rows instead of below them.
void BustCreationPanel::buildSideColumn(QGridLayout* grid) {
  // Right column: arms and legs, the views, the pictures.
  auto* side = new QVBoxLayout;
  sLabel78 = label(this, "Bras", "sLabel78");
  sCheckBox14 = named(new QCheckBox(QStringLiteral("Avec bras"), this), "sCheckBox14");
  sCheckBox14->setChecked(true);
  sCheckBox22 = named(new QCheckBox(QStringLiteral("Avec jambe"), this), "sCheckBox22");
  sCheckBox22->setChecked(true);
  sLabel75 = label(this, "Vue du buste", "sLabel75");
  // The three view buttons have the same parent, so checking one unchecks the others. None is
  // checked at the start, and frontChecked(), backChecked() and profileChecked() are then all
  // false.
  sRadioButton27 = named(new QRadioButton(QStringLiteral("buste de face"), this), "sRadioButton27");
  sRadioButton29 = named(new QRadioButton(QString::fromUtf8("buste de derrière"), this), "sRadioButton29");
  sRadioButton28 = named(new QRadioButton(QStringLiteral("buste de Profil"), this), "sRadioButton28");
  sCheckBox15 =
      named(new QCheckBox(QStringLiteral("Correction automatique du talven de base"), this), "sCheckBox15");
  sCheckBox15->setChecked(true);
  // The element type is spelled out because the list mixes labels, check boxes and radio buttons,
  // from which no common pointer type can be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{sLabel78, sCheckBox14, sCheckBox22, sLabel75, sRadioButton27,
                                                    sRadioButton29, sRadioButton28, sCheckBox15})
    side->addWidget(w);
  auto* pictures = new QHBoxLayout;
  // Each pair starts with one picture shown, the same state that showFrontPicture(true) and
  // showProfilePicture(false) produce.
  Image_face = picture(this, "Image_face", true);
  Image_derriere = picture(this, "Image_derriere", false);
  Image_buste_prof_bras = picture(this, "Image_buste_prof_bras", false);
  Image_profil_sans_bras = picture(this, "Image_profil_sans_bras", true);
  for (QWidget* w : {static_cast<QWidget*>(Image_face), static_cast<QWidget*>(Image_derriere),
                     static_cast<QWidget*>(Image_buste_prof_bras), static_cast<QWidget*>(Image_profil_sans_bras)})
    pictures->addWidget(w);
  side->addLayout(pictures);
  side->addStretch(1);
  // Starts at row 3 and spans 14 rows, so it ends at row 16, the first leg row, and uses columns 2
  // and 3. If rows are added above the measures, the 3 has to follow, or the column overlaps the
  // size rows.
  grid->addLayout(side, 3, 2, 14, 2);
}

// Continues at the row buildMeasureRows left in r, below the side column, so rows may again use
// all four columns.
void BustCreationPanel::buildClosingRows(QGridLayout* grid, int& r) {
  // Message, personal busts and the closing buttons.
  grid->addWidget(label(this, "Message : "), r, 0);
  Label242 = label(this, "...", "Label242");
  Label242->setWordWrap(true);
  grid->addWidget(Label242, r++, 1, 1, 3);
  sLabel77 = label(this, "Buste (s) personnalisé (s)", "sLabel77");
  sLabel80 = label(this, "0", "sLabel80");
  grid->addWidget(sLabel77, r, 0);
  grid->addWidget(sLabel80, r++, 1);
  sComboBox_liste_memo = named(new QComboBox(this), "sComboBox_liste_memo");
  sSpeedButton1_memo = captionButton(this, "sSpeedButton1_memo", "Mémo", "Mémoriser les mesures du buste", true);
  // Starts disabled; setDeleteEnabled() switches it.
  sSpeedButton820 = plat::namedButton(this, "sSpeedButton820", "Supprimer la mesure en cours", false);
  grid->addWidget(sComboBox_liste_memo, r, 0, 1, 2);
  grid->addWidget(sSpeedButton1_memo, r, 2);
  grid->addWidget(sSpeedButton820, r++, 3);
  sSpeedButton58 = captionButton(this, "sSpeedButton58", "Valider les mesures",
                                 "Appliquer la modification faite sure les mesures au buste en cours de visualisation",
                                 true);
  sSpeedButton79 = captionButton(
      this, "sSpeedButton79", "Valider et sortie",
      "Appliquer la modification faite sure les mesures au buste en cours de visualisation, puis sortie", true);
  sSpeedButton80 =
      captionButton(this, "sSpeedButton80", "Annuler", "Annuler toute modification faite puis sortie", true);
  {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sSpeedButton58);
    buttons->addWidget(sSpeedButton79);
    buttons->addWidget(sSpeedButton80);
    buttons->addStretch(1);
    grid->addLayout(buttons, r++, 0, 1, 4);
  }
  sSpeedButton43_grille_impression = captionButton(this, "sSpeedButton43_grille_impression", "Grille",
                                                   "Paramètres d'impression", false);
  sSpeedButton31_imprimer =
      captionButton(this, "sSpeedButton31_imprimer", "Imprimer", "imprimer le tracé au format miniature ", true);
  {
    auto* print = new QHBoxLayout;
    print->addWidget(sSpeedButton43_grille_impression);
    print->addWidget(sSpeedButton31_imprimer);
    print->addStretch(1);
    grid->addLayout(print, r++, 0, 1, 4);
  }
  // r is now one past the last used row. Giving that empty row the stretch lets it take the spare
  // height, so the rows above stay close together.
  grid->setRowStretch(r, 1);
}

void BustCreationPanel::connectHandlers() {
  // Handlers. Every measure edit runs its change handler when its text
  // changes (the hip handler serves the hip, waist-to-hip and rise edits;
  // the other leg edits have none).
  for (int i = 0; i < BustEditCount; ++i) {
    // Captured by value, so each edit keeps its own measure after the loop has moved on.
    const auto which = static_cast<BustEdit>(i);
    plat::onEditChange(edits_[i], [which] { BustMeasureChanged(which); });
  }
  plat::onComboChange(sComboBox12, [this] { sComboBox_tailleChange(); });
  // Runs the same handler as the size list, so the measures of the current size can be asked for
  // without choosing another entry.
  plat::onClick(SpeedButton20, [this] { sComboBox_tailleChange(); });
  plat::onComboChange(sComboBox1_fesse, [this] { sComboBox1_fesseChange(); });
  plat::onCheckClick(sCheckBox14, [this] { sCheckBox14Click(); });
  plat::onCheckClick(sCheckBox22, [this] { sCheckBox22Click(); });
  // Checking the front view runs the same handler as the "Valider les mesures" button, while the
  // profile view has its own, ValidateProfileBust().
  plat::onRadioClick(sRadioButton27, [this] { sSpeedButton58Click(); });
  plat::onRadioClick(sRadioButton28, [this] { sRadioButton28Click(); });
  plat::onClick(sSpeedButton58, [this] { sSpeedButton58Click(); });
  plat::onClick(SpeedButton25_memo, [this] { SpeedButton25_memoClick(); });
  plat::onClick(sSpeedButton93_mesure_origine, [this] { sSpeedButton93_mesure_origineClick(); });
  plat::onClick(sSpeedButton79, [this] { sSpeedButton79Click(); });
  plat::onClick(sSpeedButton80, [this] { sSpeedButton80Click(); });
  plat::onClick(sSpeedButton1_memo, [this] { sSpeedButton1_memoClick(); });
  plat::onComboChange(sComboBox_liste_memo, [this] { sComboBox_liste_memoChange(); });
  plat::onClick(sSpeedButton820, [this] { sSpeedButton820Click(); });
}

// Unregisters only if this panel is still the registered one, so deleting an old panel does not
// remove a newer one. The cast gives the address of the BustPanel part, which is what bustPanel()
// refers to.
BustCreationPanel::~BustCreationPanel() {
  if (&bustPanel() == static_cast<BustPanel*>(this)) setBustPanel(nullptr);
}

// ---- Handlers -------------------------------------------------------------------------

void BustCreationPanel::sComboBox_tailleChange() { ChooseBustSize(); }
void BustCreationPanel::sComboBox1_fesseChange() { HipCurveChanged(); }
// The figure's top comes from the window if it has supplied the callback, else from the constant
// FigureTop.
void BustCreationPanel::sCheckBox14Click() { ArmsSwitched(frame_.figureTop ? frame_.figureTop() : FigureTop); }

// Redraws the checked view first, and no view if none is checked. The measures are then validated
// as well, but only while ArmSwitchRedrawEnabled is 1.
void BustCreationPanel::sCheckBox22Click() {
  if (sRadioButton27->isChecked()) run(BustCommand::DrawFrontView);
  else if (sRadioButton29->isChecked()) run(BustCommand::DrawBackView);
  else if (sRadioButton28->isChecked()) run(BustCommand::DrawProfileView);
  if (ArmSwitchRedrawEnabled == 1) ValidateBustMeasures();
}

void BustCreationPanel::sSpeedButton58Click() { ValidateBustMeasures(); }
void BustCreationPanel::sRadioButton28Click() { ValidateProfileBust(); }
void BustCreationPanel::SpeedButton25_memoClick() { StoreEditedMeasures(); }
void BustCreationPanel::sSpeedButton93_mesure_origineClick() { ResetBustMeasurements(); }
void BustCreationPanel::sSpeedButton79Click() { CloseBustMeasuresPanel(); }
void BustCreationPanel::sSpeedButton80Click() { CancelBustMeasures(); }
void BustCreationPanel::sSpeedButton1_memoClick() { MemoPersonalBust(); }
void BustCreationPanel::sComboBox_liste_memoChange() { SelectPersonalBust(); }
void BustCreationPanel::sSpeedButton820Click() { DeletePersonalBust(); }

// ---- BustPanel ------------------------------------------------------------------------

QString BustCreationPanel::text(BustEdit which) const { return edit(which)->text(); }
void BustCreationPanel::setText(BustEdit which, const QString& text) { edit(which)->setText(text); }

// ---- What lies outside the controls ---------------------------------------------------

void BustPanelFrame::setBaseBlockText(BaseBlockEdit which, const QString& text) {
  baseBlocks_.setBaseBlockText(which, text);
}

int BustCreationPanel::hipCurveIndex() const { return sComboBox1_fesse->currentIndex(); }
// An index outside the list clears the selection instead of being passed on: with the four curves,
// 3 selects "4/4", while 4 or -1 leaves nothing selected.
void BustCreationPanel::setHipCurveIndex(int index) {
  sComboBox1_fesse->setCurrentIndex(index >= 0 && index < sComboBox1_fesse->count() ? index : -1);
}

int BustCreationPanel::sizeIndex() const { return sComboBox12->currentIndex(); }
QString BustCreationPanel::sizeText() const { return sComboBox12->currentIndex() >= 0 ? sComboBox12->currentText() : QString(); }
// With the seven sizes, 0 to 6 select an entry and any other index leaves none selected, after
// which sizeText() is empty.
void BustCreationPanel::setSizeIndex(int index) {
  sComboBox12->setCurrentIndex(index >= 0 && index < sComboBox12->count() ? index : -1);
}
int BustPanelFrame::newProjectSizeIndex() const {
  // Without the callback the answer is -1, the same value that sizeIndex() gives when no size is
  // selected.
  return frame_.newProjectSizeIndex ? frame_.newProjectSizeIndex() : -1;
}

int BustCreationPanel::personalCount() const { return sComboBox_liste_memo->count(); }
QString BustCreationPanel::personalText(int index) const { return sComboBox_liste_memo->itemText(index); }
void BustCreationPanel::addPersonal(const QString& name) {
  // The selection stays as it was (a combo selects the first item it gets).
  const int selected = sComboBox_liste_memo->currentIndex();
  sComboBox_liste_memo->addItem(name);
  // On an empty list selected is -1, addItem makes the new entry current at 0, and this line puts
  // -1 back. With entry 1 selected, the selection is still 1 after the new name is added at the
  // end.
  sComboBox_liste_memo->setCurrentIndex(selected);
}
void BustCreationPanel::clearPersonal() { sComboBox_liste_memo->clear(); }
int BustCreationPanel::personalSelection() const { return sComboBox_liste_memo->currentIndex(); }
void BustCreationPanel::clearPersonalSelection() { sComboBox_liste_memo->setCurrentIndex(-1); }
// The caller supplies the number as text; adding or clearing entries does not update this label.
void BustCreationPanel::setPersonalCountText(const QString& text) { sLabel80->setText(text); }
void BustCreationPanel::setDeleteEnabled(bool enabled) { sSpeedButton820->setEnabled(enabled); }
// Switches the button that stores the measures for the current size, not sSpeedButton1_memo, which
// memorises a personal bust.
void BustCreationPanel::setMemoEnabled(bool enabled) { SpeedButton25_memo->setEnabled(enabled); }

bool BustCreationPanel::frontChecked() const { return sRadioButton27->isChecked(); }
bool BustCreationPanel::backChecked() const { return sRadioButton29->isChecked(); }
bool BustCreationPanel::profileChecked() const { return sRadioButton28->isChecked(); }
// Also takes the check away from the back and profile buttons, since radio buttons with one parent
// exclude each other.
void BustCreationPanel::checkFront() { sRadioButton27->setChecked(true); }
bool BustCreationPanel::armsChecked() const { return sCheckBox14->isChecked(); }
bool BustCreationPanel::legsChecked() const { return sCheckBox22->isChecked(); }
bool BustCreationPanel::autoCorrectionChecked() const { return sCheckBox15->isChecked(); }
bool BustPanelFrame::buttonEnabled(BustButton button) const {
  // The callback is tested before it is called; without one, every button counts as disabled.
  return frame_.buttonEnabled && frame_.buttonEnabled(button);
}

// Changes only the text colour, in a copy of the label's palette. Without a warning the colour is
// taken from the panel and not from the label, which may still hold the fuchsia of an earlier
// warning.
void BustCreationPanel::showDisproportion(bool warning, const QString& text) {
  QPalette pal = Label242->palette();
  pal.setColor(QPalette::WindowText,
               warning ? plat::toQColor(plat::clFuchsia) : palette().color(QPalette::WindowText));
  Label242->setPalette(pal);
  Label242->setText(text);
}

void BustPanelFrame::showGuidance(plat::TColor color, const QString& text) {
  if (frame_.showGuidance) frame_.showGuidance(color, text);
}
// Sets both pictures from one flag, so exactly one of the two is chosen to be shown.
void BustCreationPanel::showProfilePicture(bool withArms) {
  Image_buste_prof_bras->setVisible(withArms);
  Image_profil_sans_bras->setVisible(!withArms);
}
void BustCreationPanel::showFrontPicture(bool front) {
  Image_face->setVisible(front);
  Image_derriere->setVisible(!front);
}
void BustPanelFrame::enablePrintButtons(bool enabled) {
  if (frame_.enablePrintButtons) frame_.enablePrintButtons(enabled);
}
// Position 0 stands in when no callback is set; setScrollPosition() then does nothing, so saving
// and restoring the position has no effect.
int BustPanelFrame::scrollPosition() const { return frame_.scrollPosition ? frame_.scrollPosition() : 0; }
void BustPanelFrame::setScrollPosition(int position) {
  if (frame_.setScrollPosition) frame_.setScrollPosition(position);
}
bool BustPanelFrame::mouldingWindowShown() const {
  return frame_.mouldingWindowShown && frame_.mouldingWindowShown();
}
void BustPanelFrame::setBaseBustCaption(const QString& text) {
  if (frame_.setBaseBustCaption) frame_.setBaseBustCaption(text);
}
// A command is dropped silently when the window has set no run callback, so the view redraws in
// sCheckBox22Click() depend on it.
void BustPanelFrame::run(BustCommand command) {
  if (frame_.run) frame_.run(command);
}

}  // namespace talven

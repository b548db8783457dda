/*
 * Builds the panel of base-block measures with their eases, plus a small neighbour for the arm
 * measures of the profile view, and keeps edits, stored texts and derived values in step. Tables
 * describe the rows; the builders create the edits from them and register each in edits_ by name.
 * That map is the hub: bindTexts uses it to write typed text back, and setEditText and the follow
 * rules use it to find their edits. Applying measures to the trace is left to the frame's
 * callbacks, so the handlers here mostly prepare texts and then ask for an apply.
 */
#include "bust/base_measures_panel.h"

#include <QLineEdit>
#include <cmath>
#include <optional>

#include "platform/events.h"
#include "platform/numbers.h"
#include "texts/texts_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "blocks/blocks_state.h"
#include "bust/base_measure_texts.h"
#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "canvas/trace_state.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Pointers to members let one loop create the widgets and still leave each in its own named field
// of the panel. The names double as keys of edits_ and must be known to BaseMeasureTextNamed.
struct Row {
  const char* captionName;
  QLabel* BaseMeasuresPanel::*captionLabel;
  const char* caption;
  QLineEdit* BaseMeasuresPanel::*measure;
  const char* measureName;
  bool measureEnabled;
  QLineEdit* BaseMeasuresPanel::*ease;  // null: the row has none
  const char* easeName;
  bool easeEnabled;
};

using P = BaseMeasuresPanel;
// Measure edits are disabled in the design but for the under-arm height and
// the neckline height; which ones the user may type in is set when the panel
// opens.
const Row kRows[] = {
    {"Label156", &P::Label156, "Tour de cou", &P::tour_de_cou11, "tour_de_cou11", false, &P::tour_de_cou111, "tour_de_cou111", true},
    {"Label158", &P::Label158, "Longueur d'épaule", &P::largeur_epaule11, "largeur_epaule11", false, &P::largeur_epaule111,
     "largeur_epaule111", true},
    {"Label315", &P::Label315, "Tour d'épaule", &P::largeur_epaule_epaule11, "largeur_epaule_epaule11", false,
     &P::largeur_epaule_epaule111, "largeur_epaule_epaule111", true},
    {"Label160", &P::Label160, "Longueur d'emmenchure", &P::longueur_emmenchure11, "longueur_emmenchure11", false,
     &P::longueur_emmenchure111, "longueur_emmenchure111", true},
    {"Label191", &P::Label191, "Contour sous bras", &P::contour_sous_bas11, "contour_sous_bas11", false, &P::contour_sous_bas111,
     "contour_sous_bas111", true},
    {"Label162", &P::Label162, "Hauteur sous bras,partie basse", &P::ligne_emmenchure1111, "ligne_emmenchure1111", true, &P::sEdit8,
     "sEdit8", false},
    {"Label173", &P::Label173, "Hauteur bas épaule, taille", &P::hauteur_sous_bras11, "hauteur_sous_bras11", false, nullptr, nullptr,
     false},
    {"Label191_hauteur_cole_avant", &P::Label191_hauteur_cole_avant, "Hauteur échancrure col", &P::sEdit12_hauteur_colle, "sEdit12_hauteur_colle", true, nullptr, nullptr,
     false},
    {"Label170", &P::Label170, "Tour de hanches", &P::tour_hanche11, "tour_hanche11", false, &P::tour_hanche111, "tour_hanche111", false},
    {"Label164", &P::Label164, "Hauteur haut dos / bas tracé", &P::hauteur_dos11, "hauteur_dos11", false, &P::hauteur_dos111,
     "hauteur_dos111", true},
    {"tour_taille_tracer11", &P::tour_taille_tracer11, "Contour partie basse", &P::tour_taille11, "tour_taille11", false, &P::tour_taille111, "tour_taille111",
     true},
    {"Label202", &P::Label202, "Tour de taille", &P::tour_taille1111, "tour_taille1111", false, &P::tour_taille11111, "tour_taille11111",
     true},
    {"Label154", &P::Label154, "Hauteur Jupe", &P::hauteur_jupe11, "hauteur_jupe11", false, &P::hauteur_jupe111, "hauteur_jupe111",
     true},
    {"Label205", &P::Label205, "Contour partie basse", &P::contour_bas11, "contour_bas11", false, &P::contour_bas111, "contour_bas111",
     true},
    {"Label182", &P::Label182, "Tour de bras (épaule)", &P::tour_bras111, "tour_bras111", false, &P::tour_bras1111, "tour_bras1111",
     true},
    {"Label199", &P::Label199, "Longueur bras", &P::longueur_bras111, "longueur_bras111", false, &P::longueur_bras1111,
     "longueur_bras1111", true},
    {"Label318", &P::Label318, "Tour de bras (poignet)", &P::tour_bras11111, "tour_bras11111", false, &P::tour_bras111111,
     "tour_bras111111", true},
};

// No enabled flag and no ease: these measures all start disabled, and one list below them holds
// the ease for the trousers.
struct TrousersRow {
  const char* captionName;
  QLabel* BaseMeasuresPanel::*captionLabel;
  const char* caption;
  QLineEdit* BaseMeasuresPanel::*measure;
  const char* name;
};

const TrousersRow kTrousersRows[] = {
    {"Label306", &P::Label306, "Tour de taille", &P::tour_taille_pantalon, "tour_taille_pantalon"},
    {"Label301", &P::Label301, "Tour de hanche / bassin", &P::tour_hanche_pantalon, "tour_hanche_pantalon"},
    {"Label298", &P::Label298, "(13) Tour de cuisse", &P::sEdit14_contour_cuisse_pantalon, "sEdit14_contour_cuisse_pantalon"},
    {"Label299", &P::Label299, "(17) Contour genoux", &P::sEdit19_contour_genous_pantalon, "sEdit19_contour_genous_pantalon"},
    {"Label300", &P::Label300, "(19) Contour cheville", &P::sEdit22_contour_cheville_pantalon, "sEdit22_contour_cheville_pantalon"},
    {"Label302", &P::Label302, "Hauteur taille bassin", &P::sEdit16_taille_hanche_pantalon, "sEdit16_taille_hanche_pantalon"},
    {"Label303", &P::Label303, "Hauteur montant", &P::sEdit14_montant_pantalon, "sEdit14_montant_pantalon"},
    {"Label304", &P::Label304, "Hauteur taille genoux", &P::sEdit18_hauteur_genoux_pantalon, "sEdit18_hauteur_genoux_pantalon"},
    {"Label305", &P::Label305, "Hauteur taille cheville", &P::sEdit17_taille_chevile_pantalon, "sEdit17_taille_chevile_pantalon"},
};

// An edit showing the text BaseMeasureTexts holds for it.
QLineEdit* makeEdit(QWidget* parent, const char* name, bool enabled) {
  // The text is given to the constructor, before anything is connected, so creating the edit sends
  // no change and writes nothing back.
  auto* e = named(new QLineEdit(BaseMeasureText(QLatin1String(name)), parent), name);
  e->setEnabled(enabled);
  e->setFixedWidth(60);
  return e;
}

}  // namespace

// Creates the rows and the three buttons but connects none of them; the panel that creates this
// one registers its two edits among its own.
ProfileArmPanel::ProfileArmPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel44"));
  setAutoFillBackground(true);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  title = named(new QLabel(QStringLiteral("Buste de profil"), this), "sPanel44_titre");
  grid->addWidget(title, 0, 0, 1, 3);
  armCaption = named(new QLabel(QStringLiteral("Tour de bras"), this), "sPanel44_tour_bras");
  tour_bras11 = makeEdit(this, "tour_bras11", true);
  armLengthCaption = named(new QLabel(QStringLiteral("Longueur bras"), this), "sPanel44_longueur_bras");
  longueur_bras11 = makeEdit(this, "longueur_bras11", true);
  grid->addWidget(armCaption, 1, 0);
  // The edits span two columns because the grid has three, one for each button of the last row.
  grid->addWidget(tour_bras11, 1, 1, 1, 2);
  grid->addWidget(armLengthCaption, 2, 0);
  grid->addWidget(longueur_bras11, 2, 1, 1, 2);
  apply = plat::namedButton(this, "sPanel44_appliquer", "Appliquer", "Appliquer", true);
  close = plat::namedButton(this, "sPanel44_fermer", "Fermer", "Fermer", true);
  restore = plat::namedButton(this, "sPanel44_restaurer", "Restaurer", "Restaurer", true);
  grid->addWidget(apply, 3, 0);
  grid->addWidget(close, 3, 1);
  grid->addWidget(restore, 3, 2);
  // It floats outside any layout: it takes the size its rows ask for.
  adjustSize();
  hide();
}

BaseMeasuresPanel::BaseMeasuresPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel41"));
  setAutoFillBackground(true);
  // Its neighbour floats in the same parent (or inside this panel when it
  // has none).
  sPanel44 = new ProfileArmPanel(parent ? parent : this);
  // Registered before bindTexts runs, so that typing in the neighbouring panel is written back as
  // well. These two edits are not in the row tables and would otherwise be missed.
  edits_.insert(QStringLiteral("tour_bras11"), sPanel44->tour_bras11);
  edits_.insert(QStringLiteral("longueur_bras11"), sPanel44->longueur_bras11);
  setWindowTitle(QStringLiteral("Longueur et aisance sur les mesures"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  // One running row shared by the builders by reference: each continues where the one before
  // stopped, so the order of the calls is the order on screen.
  int r = 0;
  buildMeasureRows(grid, r);
  buildEaseControls(grid, r);
  buildTrousersRows(grid, r);
  sSpeedButton83_modif_face_derriere =
      plat::namedButton(this, "sSpeedButton83_modif_face_derriere", "Appliquer",
                        "Effectuer la modification des mesures sur le tracé", true);
  sSpeedButton96 = plat::namedButton(this, "sSpeedButton96", "Annuler", "annuler et fermer cette fenêtre", true);
  sSpeedButton89 =
      plat::namedButton(this, "sSpeedButton89", "Ok", "Appliquer les modification et fermer cette fenêtre", true);
  auto* commands = new QHBoxLayout;
  commands->addWidget(sSpeedButton83_modif_face_derriere);
  commands->addWidget(sSpeedButton96);
  commands->addWidget(sSpeedButton89);
  grid->addLayout(commands, r++, 0, 1, 3);
  // The empty row after the last takes the surplus height, which keeps the rows above together.
  grid->setRowStretch(r, 1);
  // Bound before the handlers connect: a handler reads the texts as changed.
  bindTexts();
  connectHandlers();
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
}

// Takes back the binding made in bindTexts, after which writes from code go to the stored texts
// directly.
BaseMeasuresPanel::~BaseMeasuresPanel() { ReleaseBaseMeasureEdits(this); }

// Connects every registered edit, so an edit added to edits_ after this call is neither written
// back nor followed.
void BaseMeasuresPanel::bindTexts() {
  for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
    QString* text = BaseMeasureTextNamed(it.key());
    // The name must be one BaseMeasureTextNamed knows, since the pointer is used unchecked. It
    // points into the global texts, which outlast the panel, and the connection ends when the
    // panel is destroyed.
    QObject::connect(it.value(), &QLineEdit::textChanged, this, [text](const QString& now) { *text = now; });
  }
  BindBaseMeasureEdits(this);
}

// The label starts empty and hidden but has its row reserved, so showing it later needs no change
// to the grid.
QLabel* BaseMeasuresPanel::addMarker(QGridLayout* grid, int& r, const char* name) {
  auto* label = named(new QLabel(this), name);
  label->hide();
  grid->addWidget(label, r++, 0, 1, 3);
  return label;
}

void BaseMeasuresPanel::buildMeasureRows(QGridLayout* grid, int& r) {
  sLabel84 = named(new QLabel(QStringLiteral("Longueur et aisance sur les mesures"), this), "sLabel84");
  grid->addWidget(sLabel84, r++, 0, 1, 3);
  sLabel86 = named(new QLabel(QStringLiteral("Modification des mesures du tracé"), this), "sLabel86");
  sLabel88 = named(new QLabel(QStringLiteral("Aisance"), this), "sLabel88");
  // The sub-heading over the whole row, so that the captions of the rows
  // keep the width their texts need; "Aisance" heads the ease column.
  grid->addWidget(sLabel86, r++, 0, 1, 3);
  // Shares no row with the sub-heading; the first two columns stay empty here.
  grid->addWidget(sLabel88, r++, 2);
  for (const Row& row : kRows) {
    // The markers go in front of the first row of their group. They advance r, so they must be
    // added before the row's own widgets are placed.
    if (row.measure == &P::tour_de_cou11) Label307 = addMarker(grid, r, "Label307");
    if (row.measure == &P::tour_taille1111) Label312 = addMarker(grid, r, "Label312");
    if (row.measure == &P::tour_bras111) Label313 = addMarker(grid, r, "Label313");
    this->*row.captionLabel = named(new QLabel(QString::fromUtf8(row.caption), this), row.captionName);
    grid->addWidget(this->*row.captionLabel, r, 0);
    this->*row.measure = makeEdit(this, row.measureName, row.measureEnabled);
    edits_.insert(QLatin1String(row.measureName), this->*row.measure);
    grid->addWidget(this->*row.measure, r, 1);
    // Rows without an ease leave the third column empty and register only the measure.
    if (row.ease) {
      this->*row.ease = makeEdit(this, row.easeName, row.easeEnabled);
      edits_.insert(QLatin1String(row.easeName), this->*row.ease);
      grid->addWidget(this->*row.ease, r, 2);
    }
    ++r;
  }
  // Has to follow the loop: editNamed finds only registered edits, and its result is used
  // unchecked. Unlike a limit on typing, a maximum length also cuts texts set from code.
  for (const char* five : BaseMeasureFiveCharacterEdits) editNamed(QLatin1String(five))->setMaxLength(5);
  sEdit12_hauteur_colle->setToolTip(QString::fromUtf8("Hauteur de la taille jusqu'à l'échancrure du col"));
}

void BaseMeasuresPanel::buildEaseControls(QGridLayout* grid, int& r) {
  sComboBox13 = named(new QComboBox(this), "sComboBox13");
  // Counting in whole tenths avoids adding up rounding errors: 10, 15, 20 up to 100 become 1, 1.5,
  // 2 up to 10. That makes 19 entries, and the "0" added next stands last, at index 19.
  for (int tenths = 10; tenths <= 100; tenths += 5) sComboBox13->addItem(plat::floatToStr(tenths / 10.0));
  sComboBox13->addItem(QStringLiteral("0"));
  // No ease is chosen at the start; sCheckBox17Click tests for this index before it writes
  // anything.
  sComboBox13->setCurrentIndex(-1);
  grid->addWidget(sComboBox13, r, 2);
  sCheckBox17 = named(new QCheckBox(QStringLiteral("All"), this), "sCheckBox17");
  // Stays disabled until an ease has been picked in the list, which sComboBox13Change takes care
  // of.
  sCheckBox17->setEnabled(false);
  grid->addWidget(sCheckBox17, r++, 1);
  sCheckBox16 = named(new QCheckBox(QStringLiteral("Synchroniser"), this), "sCheckBox16");
  sCheckBox16->setChecked(true);
  sCheckBox16->setToolTip(
      QString::fromUtf8("Synchroniser les modifications du tracer sur les deux vues (Face et Derrière)"));
  grid->addWidget(sCheckBox16, r++, 0, 1, 3);
  // The two radio buttons exclude each other because they share this panel as parent; another
  // radio button placed directly in the panel would join the same group.
  sRadioButton30 = named(new QRadioButton(QStringLiteral("Devant"), this), "sRadioButton30");
  sRadioButton30->setChecked(true);
  sRadioButton30->setToolTip(QString::fromUtf8("Hauteur d'échancrure appliquée sur le col de devant"));
  sRadioButton32 = named(new QRadioButton(QString::fromUtf8("Derrière"), this), "sRadioButton32");
  grid->addWidget(sRadioButton30, r, 0);
  grid->addWidget(sRadioButton32, r++, 1);
  SpeedButton21_restore = plat::namedButton(this, "SpeedButton21_restore", "Reset", "Reset", true);
  grid->addWidget(SpeedButton21_restore, r++, 2);
  sLabel95 = named(new QLabel(QStringLiteral("..."), this), "sLabel95");
  sLabel95->setWordWrap(true);
  grid->addWidget(sLabel95, r++, 0, 1, 3);
}

void BaseMeasuresPanel::buildTrousersRows(QGridLayout* grid, int& r) {
  sLabel_pantalon = named(new QLabel(QStringLiteral("Pantalon"), this), "sLabel_pantalon");
  grid->addWidget(sLabel_pantalon, r, 0);
  SpeedButton27_initialise = plat::namedButton(
      this, "SpeedButton27_initialise", "Initialiser",
      "Restituer les mesures du pantalon égales aux mesures du buste de base", true);
  grid->addWidget(SpeedButton27_initialise, r++, 2);
  Label314 = addMarker(grid, r, "Label314");
  for (const TrousersRow& row : kTrousersRows) {
    this->*row.captionLabel = named(new QLabel(QString::fromUtf8(row.caption), this), row.captionName);
    grid->addWidget(this->*row.captionLabel, r, 0);
    // Created disabled, yet still registered, so texts written from code reach these edits.
    this->*row.measure = makeEdit(this, row.name, false);
    edits_.insert(QLatin1String(row.name), this->*row.measure);
    grid->addWidget(this->*row.measure, r++, 1);
  }
  Label171 = named(new QLabel(QStringLiteral("Entre jambe"), this), "Label171");
  Label171->setToolTip(QString::fromUtf8("Aisance appliquée sur toutes les mesures du pantalon"));
  grid->addWidget(Label171, r, 0);
  sComboBox17 = named(new QComboBox(this), "sComboBox17");
  sComboBox17->setToolTip(QString::fromUtf8("Aisance appliquée sur toutes les mesures du pantalon"));
  // The entries run from 0 to 10 without gaps, so the index equals the value: index 5 selects "5".
  for (int cm = 0; cm <= 10; ++cm) sComboBox17->addItem(QString::number(cm));
  sComboBox17->setCurrentIndex(5);
  grid->addWidget(sComboBox17, r++, 1);
}

// Runs after the widgets exist and hold their first values, so the initial choices in the lists
// and boxes trigger no apply.
void BaseMeasuresPanel::connectHandlers() {
  plat::onComboChange(sComboBox13, [this] { sComboBox13Change(); });
  plat::onClick(sSpeedButton83_modif_face_derriere, [this] {
    if (frame_.applyMeasures) frame_.applyMeasures();
  });
  // A new trousers ease is applied at once, through the same callback as the Apply button.
  plat::onComboChange(sComboBox17, [this] {
    if (frame_.applyMeasures) frame_.applyMeasures();
  });
  // The two waist edits are each connected, so a change made in either one reaches the other.
  plat::onEditChange(tour_taille11, [this] { tour_taille11Change(); });
  plat::onEditChange(tour_taille1111, [this] { tour_taille1111Change(); });
  plat::onClick(SpeedButton21_restore, [this] { SpeedButton21_restoreClick(); });
  plat::onClick(SpeedButton27_initialise, [this] {
    if (frame_.restoreFromBust) frame_.restoreFromBust();
  });
  // The neck follows what the user types here; the bust panel, which writes
  // its own neck into these edits, has set the bust measures itself.
  for (QLineEdit* e : {tour_de_cou11, largeur_epaule11})
    QObject::connect(e, &QLineEdit::textEdited, this, [this] { plat::guard([this] { tour_de_cou11Change(); }); });
  plat::onEditChange(tour_hanche11, [this] { tour_hanche11Change(); });
  // Shares the handler of the hip edit, since both end in the same rule, the one that sets the
  // neck height.
  plat::onEditChange(sEdit12_hauteur_colle, [this] { tour_hanche11Change(); });
  plat::onEditChange(ligne_emmenchure1111, [this] { ligne_emmenchure1111Change(); });
  plat::onCheckClick(sCheckBox17, [this] { sCheckBox17Click(); });
  plat::onCheckClick(sCheckBox16, [this] { sCheckBox16Click(); });
  plat::onRadioClick(sRadioButton30, [this] { sRadioButton30Click(); });
  plat::onRadioClick(sRadioButton32, [this] { sRadioButton32Click(); });
}

// The chosen ease is written whether the box was just checked or unchecked, but only checking it
// applies the measures. The texts are set first so that the apply reads the new eases.
void BaseMeasuresPanel::sCheckBox17Click() {
  // Nothing chosen in the ease list: no ease to write.
  if (sComboBox13->currentIndex() >= 0) {
    const QString ease = sComboBox13->currentText();
    for (QLineEdit* e : {tour_de_cou111, largeur_epaule111, longueur_emmenchure111, contour_bas111, tour_hanche111,
                         hauteur_dos111, tour_taille111})
      e->setText(ease);
  }
  if (sCheckBox17->isChecked()) applyMeasures();
}

// Applies on checking and on unchecking alike.
void BaseMeasuresPanel::sCheckBox16Click() { applyMeasures(); }

// The change handlers read what is typed as it is typed: a text that is not
// (yet) a number changes nothing, Apply reports it.
void BaseMeasuresPanel::tour_de_cou11Change() {
  const auto neck = plat::strToFloat(tour_de_cou11->text());
  const auto ease = plat::strToFloat(tour_de_cou111->text());
  if (!neck || !ease) return;
  constexpr double kPi = 3.141592653589793;
  // The ease is part of the circumference: a neck of 36 with an ease of 1 gives 37, a diameter of
  // 37 / pi = 11.78 cm and a radius of 5.89 cm, which is then multiplied by PixelsPerCm.
  BustMeasures.NeckCircumference = static_cast<float>(*neck + *ease);
  BustMeasures.NeckDiameter = static_cast<float>(BustMeasures.NeckCircumference / kPi);
  // In pixels, as every reader of the radius takes it.
  BustMeasures.NeckRadiusPx = static_cast<float>(PixelsPerCm * BustMeasures.NeckDiameter * 0.5);
}

// Runs the shared rules over the panel's edits instead of the stored texts. Edits are looked up
// unchecked, so each name the rules use must be registered. Setting a text may start another
// handler and re-enter this method; the rules settle once the texts agree. The radio button
// decides whether the front or the back neck height is written.
void BaseMeasuresPanel::followText(const char* edit) {
  FollowBaseMeasureText(
      QLatin1String(edit), [this](const QString& name) { return editNamed(name)->text(); },
      [this](const QString& name, const QString& text) { editNamed(name)->setText(text); },
      sRadioButton30->isChecked());
}

// Passes the neckline name for both edits connected to it; the rule treats the hip name the same
// way.
void BaseMeasuresPanel::tour_hanche11Change() { followText("sEdit12_hauteur_colle"); }

// Recomputes the armhole length from this edit and the under-arm height. A change of the under-arm
// height alone does not start it.
void BaseMeasuresPanel::ligne_emmenchure1111Change() { followText("ligne_emmenchure1111"); }

// Setting the text starts the neckline handler, which stores the shown value again as the height
// of the checked side. The radio button must therefore already stand on the side asked for, as it
// does when its click arrives.
void BaseMeasuresPanel::showNeckHeight(bool back) {
  // Five characters: the shortest text that reads back as the height.
  sEdit12_hauteur_colle->setText(plat::singleToStr(back ? BackNeckHeight : FrontNeckHeight));
  // The height above is updated even while the panel is hidden; only the hint is skipped.
  if (!isVisible()) return;
  // Works on a copy of the label's palette, so the highlight colour stays with this label and does
  // not spread to the panel.
  QPalette p = sLabel95->palette();
  p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
  sLabel95->setPalette(p);
  sLabel95->setText(back ? plat::localText({"Bref aperçu de 2s de la vue derrière après un clique sur le bouton "
                                            "Appliquer.",
                                            "Brief 2s preview of the view behind after clicking the Apply button."},
                                           LanguageIndex)
                         : QString());
  // Paints at once instead of waiting for the event loop, so the hint is visible before any longer
  // work starts.
  sLabel95->repaint();
}

void BaseMeasuresPanel::sRadioButton30Click() { showNeckHeight(false); }

void BaseMeasuresPanel::sRadioButton32Click() { showNeckHeight(true); }

// If this edit changes to "72", the other waist edit is set to "72"; its own handler then finds
// equal texts and the exchange ends.
void BaseMeasuresPanel::tour_taille11Change() { followText("tour_taille11"); }

void BaseMeasuresPanel::tour_taille1111Change() { followText("tour_taille1111"); }

// Choosing an ease fills the ease edits straight away, but the trace follows only if "All" is
// checked; otherwise it waits for an apply.
void BaseMeasuresPanel::sComboBox13Change() {
  sCheckBox17->setEnabled(true);
  const QString ease = sComboBox13->currentText();
  for (QLineEdit* e : {tour_de_cou111, largeur_epaule111, longueur_emmenchure111, contour_bas111, tour_hanche111,
                       hauteur_dos111})
    e->setText(ease);
  if (sCheckBox17->isChecked() && frame_.applyMeasures) frame_.applyMeasures();
}

// Checks the three measures before changing anything: the first one that is no number is reported
// and the method ends with the panel untouched.
void BaseMeasuresPanel::SpeedButton21_restoreClick() {
  std::optional<double> values[3];
  QLineEdit* edits[3] = {largeur_epaule_epaule11, hauteur_dos11, longueur_emmenchure11};
  for (int i = 0; i < 3; ++i) {
    values[i] = plat::strToFloat(edits[i]->text());
    if (!values[i]) {
      plat::reportNotANumber(edits[i]->text(), LanguageIndex);
      return;
    }
  }
  if (frame_.selectTrousersEase) frame_.selectTrousersEase(5);
  // A measure of exactly 0 is replaced before the apply, so that the callback reads 100.
  if (*values[0] == 0.0) largeur_epaule_epaule11->setText(QStringLiteral("100"));
  if (frame_.applyMeasures) frame_.applyMeasures();
  // The block may have rewritten the two measures: read them again.
  const double back = plat::strToFloat(hauteur_dos11->text()).value_or(*values[1]);
  // If the text is no longer a number after the apply, the value read at the start is used
  // instead.
  const double armhole = plat::strToFloat(longueur_emmenchure11->text()).value_or(*values[2]);
  // Each value is rounded down before subtracting: 42.7 and 20.9 give 42 - 20 = 22, not 21.8.
  // Setting this text also starts its change handler, which derives the armhole length again from
  // the new line.
  ligne_emmenchure1111->setText(plat::floatToStr(std::floor(back) - std::floor(armhole)));
}

// The entry point for writes from code while the panel is bound. It sets the edit itself, so the
// text is written back and the change handlers run as for typing, except those tied to textEdited.
// Unknown names are ignored.
void BaseMeasuresPanel::setEditText(const QString& edit, const QString& text) {
  if (QLineEdit* e = editNamed(edit)) e->setText(text);
}

// Returns null for a name that was never registered; callers that skip the test must pass names
// from the row tables or the two arm edits.
QLineEdit* BaseMeasuresPanel::editNamed(const QString& name) const { return edits_.value(name, nullptr); }

}  // namespace talven

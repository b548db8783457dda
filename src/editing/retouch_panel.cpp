/*
 * Drives the retouch of one browsed section at a time. The radio buttons and the tab pages mirror
 * each other; choosing either selects the sections of that direction and ends in sUpDown8Click,
 * which reads the section at the arrows' position and fills in its length. The shift and
 * new-length entries feed each other, and the Modify button applies the shift to the figure after
 * keeping a copy for Restore. Drawing and access to other controls go through the Frame callbacks,
 * while the browse and language states are globals shared with other code.
 */
#include "editing/retouch_panel.h"
#include "editing/make_control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "canvas/trace_state.h"
#include "editing/measure_retouch.h"
#include "editing/line_retouch.h"
#include "editing/line_retouch_state.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kRetouchKept{
    "Toutes les retouches sur une vue validées après moulage sont conservées, pour retourner sur le tracé de "
    "base cliquer sur le bouton retour tracé avant moulage!",
    "All the retouching on a view validated after molding are kept, to return to the base layout click on the "
    "back layout before molding button!"};

}  // namespace

// The frame must supply image1, zoom, pageCentre, redrawPointsAndCurves, zoomChange, setInfo and
// setReadout: they are called without a test, and an empty std::function throws. The
// setLengthNumber, setEnabled, restoreFullSave and rebuildMoulding callbacks may be left empty.
RetouchPanel::RetouchPanel(QWidget* parent, Frame frame) : QWidget(parent), frame_(std::move(frame)) {
  setObjectName(QStringLiteral("sPanel58"));
  setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
  setAutoFillBackground(true);

  sLabel85 = MakeControl<QLabel>(this, "sLabel85", 0, 0, DesignWidth, 24, "Retouche des mesures");
  sLabel85->setAlignment(Qt::AlignCenter);
  sGroupBox18 = MakeControl<QGroupBox>(this, "sGroupBox18", 12, 30, 350, 52);
  sGroupBox18->setTitle(QString::fromUtf8("Sélection"));
  sRadioButton30_H = MakeControl<QRadioButton>(sGroupBox18, "sRadioButton30_H", 10, 22, 160, 21, "HORIZONTALE");
  sRadioButton32_V = MakeControl<QRadioButton>(sGroupBox18, "sRadioButton32_V", 180, 22, 160, 21, "VERTICALE");
  sRadioButton30_H->setChecked(true);
  // The order of the pages matters: sRadioButton32_VClick opens the vertical page by its index, 1.
  sPageControl5 = MakeControl<QTabWidget>(this, "sPageControl5", 12, 88, 350, 80);
  // The page "Horizontal": left and right are not offered, both sides move.
  sTabSheet12 = plat::named(new QWidget, "sTabSheet12");
  MakeControl<QRadioButton>(sTabSheet12, nullptr, 6, 8, 100, 21, " <----- G")->setEnabled(false);
  MakeControl<QRadioButton>(sTabSheet12, nullptr, 230, 8, 100, 21, " D ----->")->setEnabled(false);
  MakeControl<QRadioButton>(sTabSheet12, nullptr, 110, 8, 120, 21, " <----S----->")->setChecked(true);
  sPageControl5->addTab(sTabSheet12, QStringLiteral("Horizontal"));
  sTabSheet13 = plat::named(new QWidget, "sTabSheet13");
  sRadioButton31 = MakeControl<QRadioButton>(sTabSheet13, "sRadioButton31", 6, 8, 100, 21, "Haut");
  sRadioButton40 = MakeControl<QRadioButton>(sTabSheet13, "sRadioButton40", 120, 8, 100, 21, "Bas");
  sRadioButton31->setChecked(true);
  sPageControl5->addTab(sTabSheet13, QStringLiteral("Vertical"));
  Label216 = MakeControl<QLabel>(this, "Label216", 12, 176, 100, 21, "Section :");
  sCheckBox19 = MakeControl<QCheckBox>(this, "sCheckBox19", 150, 176, 80, 21, "Sym");
  sCheckBox19->setToolTip(QString::fromUtf8("Appliquer la modification de façon symétreique"));
  sCheckBox19->setEnabled(false);
  sUpDown8 = MakeControl<plat::UpDown>(this, "sUpDown8", 300, 174, 40, 24);
  sUpDown8->setRange(0, 120);
  sUpDown8->setToolTip(QStringLiteral("parcourir les droites"));
  Label208 = MakeControl<QLabel>(this, "Label208", 12, 208, 136, 21, "Longueur  actuelle :");
  sEdit9 = MakeControl<QLineEdit>(this, "sEdit9", 150, 208, 90, 21);
  sEdit9->setEnabled(false);
  Label220 = MakeControl<QLabel>(this, "Label220", 250, 208, 90, 21);
  Label218 = MakeControl<QLabel>(this, "Label218", 12, 238, 136, 21, "+ / --");
  sEdit13 = MakeControl<QLineEdit>(this, "sEdit13", 150, 238, 90, 21);
  // The limit counts typed characters, not the size of the number, and is set on the shift entry
  // but not on sEdit11.
  sEdit13->setMaxLength(ShiftMaxLength);
  Label210 = MakeControl<QLabel>(this, "Label210", 12, 268, 136, 21, "Noevelle longueur :");
  sEdit11 = MakeControl<QLineEdit>(this, "sEdit11", 150, 268, 90, 21);
  MakeControl<QLabel>(this, nullptr, 200, 298, 48, 21, "cir = ");
  Label224 = MakeControl<QLabel>(this, "Label224", 250, 298, 90, 21, "0,0");
  sSpeedButton54_modif1 = MakeControl<QToolButton>(this, "sSpeedButton54_modif1", 12, 336, 110, 28, "Modifier");
  sSpeedButton54_modif1->setToolTip(QString::fromUtf8("Modifier les paramètres de la droite ou courbe sélectionnée"));
  sSpeedButton54_modif1->setEnabled(false);
  sSpeedButton43_restor = MakeControl<QToolButton>(this, "sSpeedButton43_restor", 130, 336, 110, 28, "Restaurer");
  sSpeedButton43_restor->setToolTip(QString::fromUtf8("Restaurer les paramètres précédents"));
  sSpeedButton43_restor->setEnabled(false);
  sSpeedButton55_S = MakeControl<QToolButton>(this, "sSpeedButton55_S", 12, 376, 110, 28, "Ok");
  sSpeedButton55_S->setToolTip(QString::fromUtf8("Sortie de l'outil de retouche"));
  sSpeedButton56_A = MakeControl<QToolButton>(this, "sSpeedButton56_A", 130, 376, 110, 28, "Annuler");
  sSpeedButton56_A->setToolTip(QString::fromUtf8("Annule la dernière modification puis sortie"));
  hide();

  // The signals are connected after the controls are built, because setChecked and addTab above
  // would otherwise run handlers that use controls not yet created.
  QObject::connect(sUpDown8, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown8Click(); }); });
  plat::onRadioClick(sRadioButton32_V, [this] { sRadioButton32_VClick(); });
  plat::onRadioClick(sRadioButton30_H, [this] { sRadioButton30_HClick(); });
  QObject::connect(sPageControl5, &QTabWidget::currentChanged, this,
                   [this] { plat::guard([this] { sPageControl5Change(); }); });
  plat::onEditChange(sEdit13, [this] { sEdit13Change(); });
  plat::onEditChange(sEdit11, [this] { sEdit11Change(); });
  plat::onCheckClick(sCheckBox19, [this] { sCheckBox19Click(); });
  plat::onClick(sSpeedButton54_modif1, [this] { sSpeedButton54_modif1Click(); });
  plat::onClick(sSpeedButton43_restor, [this] { sSpeedButton43_restorClick(); });
  plat::onClick(sSpeedButton55_S, [this] { sSpeedButton55_SClick(); });
  plat::onClick(sSpeedButton56_A, [this] { sSpeedButton56_AClick(); });
  plat::onMouseMove(Label208, [this] { Label208MouseMove(); });
  plat::onMouseMove(Label218, [this] { Label218MouseMove(); });
  plat::onMouseMove(Label210, [this] { Label210MouseMove(); });
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
}

void RetouchPanel::clearEntries() {
  sEdit9->clear();
  sEdit13->clear();
  sEdit11->clear();
  Label224->clear();
}

void RetouchPanel::sUpDown8Click() {
  sSpeedButton54_modif1->setEnabled(false);
  clearEntries();
  // The redraw comes before BrowseLine, which receives the canvas: a redraw after it could paint
  // over what was put there.
  frame_.redrawPointsAndCurves();
  const LineBrowse b = BrowseLine(sUpDown8->position(), sRadioButton32_V->isChecked(), frame_.image1(), frame_.zoom());
  frame_.setReadout(b.label16);
  // An empty result leaves its field alone. sEdit9 was emptied just above and so stays empty, but
  // clearEntries does not touch Label220, which keeps its former text.
  if (!b.edit9.isEmpty()) sEdit9->setText(b.edit9);
  if (!b.label220.isEmpty()) Label220->setText(b.label220);
  // BrowseLine has the last word on the position, so its result is written back and the next arrow
  // step starts from there.
  sUpDown8->setPosition(b.position);
}

void RetouchPanel::sRadioButton32_VClick() {
  // Changing the page emits currentChanged, and sPageControl5Change then calls this handler again
  // because the radio is already checked. The nested call finds the page in place, so
  // setCurrentIndex emits nothing and the recursion ends there.
  sPageControl5->setCurrentIndex(1);
  frame_.redrawPointsAndCurves();
  sEdit11->clear();
  sEdit13->clear();
  Label224->clear();
  SelectVerticalLines(sRadioButton32_V->isChecked());
  clearEntries();
  // Disabled after the entries are emptied, because a change in either entry can run a handler
  // that starts by enabling this button.
  sSpeedButton54_modif1->setEnabled(false);
  frame_.redrawPointsAndCurves();
  sUpDown8Click();
}

void RetouchPanel::sSpeedButton54_modif1Click() {
  // The change is read first: a text that is not a number stops here, with
  // the figure as it was.
  const std::optional<double> cm = plat::strToFloat(sEdit13->text());
  if (!cm) {
    plat::reportNotANumber(sEdit13->text(), LanguageIndex);
    return;
  }
  ProjectModified = 1;
  // The copy must be taken before the retouch is applied, since sSpeedButton43_restorClick goes
  // back to it.
  KeepFigureBeforeLineEdit();
  frame_.setInfo(plat::localText(kRetouchKept, LanguageIndex), plat::clFuchsia);
  // The position is read before the radio handlers run below, because they browse again and may
  // write another one.
  const int p = sUpDown8->position();
  if (sRadioButton32_V->isChecked())
    ApplyRetouchVertically(*cm, p, sRadioButton31->isChecked(), sCheckBox19->isChecked());
  else
    ApplyRetouchHorizontally(*cm, p, frame_.pageCentre());
  frame_.redrawPointsAndCurves();
  sSpeedButton43_restor->setEnabled(true);
  frame_.zoomChange();
  // Running the handler of the checked direction selects its sections again from the changed
  // figure, empties the entries and shows the new length.
  if (sRadioButton30_H->isChecked())
    sRadioButton30_HClick();
  else
    sRadioButton32_VClick();
  sUpDown8Click();
  // The distances are rebuilt last, when the figure already holds the change.
  if (frame_.rebuildMoulding) frame_.rebuildMoulding();
}

void RetouchPanel::sSpeedButton43_restorClick() {
  RestoreFigureBeforeLineEdit();
  // Selecting the direction again makes the sections and the length shown follow the restored
  // figure instead of the retouched one.
  if (sRadioButton32_V->isChecked())
    sRadioButton32_VClick();
  else
    sRadioButton30_HClick();
  frame_.redrawPointsAndCurves();
  frame_.zoomChange();
  // These settings must follow the radio handler, which empties the entries and disables this
  // button. By then sUpDown8Click has refilled sEdit9, so sEdit11 starts from the restored length,
  // or stays empty if the browse gave none.
  sSpeedButton54_modif1->setEnabled(true);
  sSpeedButton43_restor->setEnabled(false);
  sEdit13->clear();
  sEdit11->setText(sEdit9->text());
}

void RetouchPanel::sRadioButton30_HClick() {
  sPageControl5->setCurrentWidget(sTabSheet12);
  frame_.redrawPointsAndCurves();
  sEdit11->clear();
  sEdit13->clear();
  Label224->clear();
  // Without a result the length number outside the panel keeps its last value.
  if (const std::optional<QString> length = SelectHorizontalSections(sRadioButton30_H->isChecked())) {
    frame_.setReadout(QStringLiteral("L=") + *length);
    if (frame_.setLengthNumber) frame_.setLengthNumber(*length);
  }
  clearEntries();
  sSpeedButton54_modif1->setEnabled(false);
  frame_.redrawPointsAndCurves();
  sUpDown8Click();
}

// Handles a page change made by the user as well as one made by the radio handlers. In both cases
// the page decides the direction and the radio button is brought into line with it.
void RetouchPanel::sPageControl5Change() {
  const bool vertical = sPageControl5->currentWidget() == sTabSheet13;
  QRadioButton* radio = vertical ? sRadioButton32_V : sRadioButton30_H;
  // Checking the radio runs its handler; one checked already is run here.
  if (!radio->isChecked()) {
    radio->setChecked(true);
  } else if (vertical) {
    sRadioButton32_VClick();
  } else {
    sRadioButton30_HClick();
  }
}

// Order matters here: a refusal returns before the other entry is written, so no value derived
// from refused text appears. The circumference changes just when the outcome carries one;
// otherwise the former text stays.
void RetouchPanel::showLengthEntry(const LengthEntryOutcome& out, QLineEdit* other) {
  sSpeedButton54_modif1->setEnabled(out.modifyEnabled);
  if (out.clearEntries) {
    sEdit11->clear();
    sEdit13->clear();
    // Emptying the entries can run their change handlers, which enable this button first, so it is
    // disabled once more at the end.
    sSpeedButton54_modif1->setEnabled(false);
    return;
  }
  // The two entries stop following each other at an unchanged text.
  if (out.other && other->text() != *out.other) other->setText(*out.other);
  if (out.circumference) Label224->setText(*out.circumference);
}

void RetouchPanel::sEdit13Change() {
  // Enabled as a starting state; the outcome passed to showLengthEntry then decides. Both entry
  // handlers work from the same LineBrowseOffset, one deriving the new length from the shift and
  // the other the shift from the new length.
  sSpeedButton54_modif1->setEnabled(true);
  showLengthEntry(ShiftEntryChanged(sEdit13->text(), LineBrowseOffset), sEdit11);
}

void RetouchPanel::sEdit11Change() {
  sSpeedButton54_modif1->setEnabled(true);
  showLengthEntry(NewLengthEntryChanged(sEdit11->text(), LineBrowseOffset), sEdit13);
}

// Runs the whole Modify path with a shift of 0, so that the new state of the box reaches
// ApplyRetouchVertically. That path also calls KeepFigureBeforeLineEdit, so a click here counts as
// a modification. In the horizontal direction the box is not read.
void RetouchPanel::sCheckBox19Click() {
  sEdit13->setText(QStringLiteral("0"));
  sSpeedButton54_modif1Click();
}

void RetouchPanel::leave(bool kept) {
  // Cleared before the redraw, so that the redraw already finds the browser off.
  LineBrowseActive = 0;
  frame_.redrawPointsAndCurves();
  frame_.zoomChange();
  hide();
  for (const char* name : {"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_vur_derriere", "sSpeedButton95",
                           "sSpeedButton91", "sSpeedButton83_correction_point"})
    enable(name, true);
  enable("sSpeedButton85_cre_bras_profil", false);
  enable("sSpeedButton88_affiche_profille", !kept);
  // After Ok this button is left in the state it had.
  if (!kept) enable("sSpeedButton93_retour_tracer", true);
  enable("sSpeedButton82_cpoie_buste", true);
  // The first saved state can only switch its button on, whereas the next two set theirs either
  // way: a value other than 1 disables them.
  if (RetouchSavedButtons[0] == 1) enable("sSpeedButton93", true);
  enable("sSpeedButton84_copie_bust_derriere", RetouchSavedButtons[1] == 1);
  enable("sSpeedButton84_profil", RetouchSavedButtons[2] == 1);
  enable("sListBox3", true);
}

void RetouchPanel::sSpeedButton55_SClick() {
  SetRetouchValidated(true);
  leave(true);
}

void RetouchPanel::sSpeedButton56_AClick() {
  SetRetouchValidated(false);
  // The saved trace comes back before leave(), whose redraw then shows the restored figure. Ok has
  // no such step because the figure already holds the retouches.
  if (frame_.restoreFullSave) frame_.restoreFullSave();
  leave(false);
}

namespace {

// A hover hint in French or English; the other languages keep the hint.
void Hint(QWidget* w, const plat::LocalText& text) {
  // The hint is set while the mouse moves over the label, so it follows the LanguageIndex of that
  // moment, not the one at construction.
  if (LanguageIndex == 0 || LanguageIndex == 1) w->setToolTip(plat::localText(text, LanguageIndex));
}

}  // namespace

void RetouchPanel::Label208MouseMove() {
  Hint(Label208, {"Longueur développée de la section  sélectionnée", "Expanded length of selected section"});
}

void RetouchPanel::Label218MouseMove() {
  Hint(Label218, {"Longueur à ajouter à la longuer actuelle", "Length to add to the current length"});
}

void RetouchPanel::Label210MouseMove() {
  Hint(Label210, {"Nouvelle longueur à appliquer à la mesure en cours", "New length to apply to the current measurement"});
}

}  // namespace talven

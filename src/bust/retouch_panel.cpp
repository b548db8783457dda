/*
 * Builds the measure retouch panel and turns its controls into commands for the window that hosts
 * it. The panel does no drawing or geometry itself: it sends a RetouchCommand through its frame,
 * asks the retouch functions what a typed shift means, and shows the answer in its fields. The
 * horizontal and vertical choice exists twice, as radio buttons and as tab pages, and the handlers
 * keep the two in step. Both ways out of the panel share one closing routine that ends the section
 * browsing and sets the window's buttons again.
 */
#include "bust/retouch_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "bust/bust_state.h"
#include "bust/measure_retouch.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "texts/texts_state.h"

namespace talven {

using plat::named;

namespace {

// The shift is a short number: twenty characters are plenty.
constexpr int ShiftMaxLength = 20;

}  // namespace

RetouchPanel::RetouchPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel58"));
  setAutoFillBackground(true);
  auto* lay = new QVBoxLayout(this);

  sGroupBox18 = named(new QWidget(this), "sGroupBox18");
  auto* selection = new QVBoxLayout(sGroupBox18);
  selection->addWidget(new QLabel(QStringLiteral("Sélection"), sGroupBox18));
  sRadioButton30_H = named(new QRadioButton(QStringLiteral("HORIZONTALE"), sGroupBox18), "sRadioButton30_H");
  sRadioButton32_V = named(new QRadioButton(QStringLiteral("VERTICALE"), sGroupBox18), "sRadioButton32_V");
  // Checked before the handlers are connected at the end of the constructor, so this first
  // selection sends no command.
  sRadioButton30_H->setChecked(true);
  selection->addWidget(sRadioButton30_H);
  selection->addWidget(sRadioButton32_V);
  lay->addWidget(sGroupBox18);

  sPageControl5 = named(new QTabWidget(this), "sPageControl5");
  // Both pages are created without a parent; the tab widget takes ownership of them in addTab.
  sTabSheet12 = named(new QWidget, "sTabSheet12");
  auto* h = new QVBoxLayout(sTabSheet12);
  auto* left = new QRadioButton(QStringLiteral(" <----- G"), sTabSheet12);
  auto* right = new QRadioButton(QStringLiteral(" D ----->"), sTabSheet12);
  auto* both = new QRadioButton(QStringLiteral(" <----S----->"), sTabSheet12);
  // The two one-sided choices are shown but disabled, which leaves the symmetric one as the fixed
  // selection.
  left->setEnabled(false);
  right->setEnabled(false);
  both->setChecked(true);
  for (QWidget* w : {left, right, both}) h->addWidget(w);
  sTabSheet13 = named(new QWidget, "sTabSheet13");
  auto* v = new QVBoxLayout(sTabSheet13);
  auto* up = new QRadioButton(QStringLiteral("Haut"), sTabSheet13);
  up->setChecked(true);
  v->addWidget(up);
  v->addWidget(new QRadioButton(QStringLiteral("Bas"), sTabSheet13));
  sPageControl5->addTab(sTabSheet12, QStringLiteral("Horizontal"));
  sPageControl5->addTab(sTabSheet13, QStringLiteral("Vertical"));
  lay->addWidget(sPageControl5);

  auto* grid = new QGridLayout;
  Label208 = named(new QLabel(QStringLiteral("Longueur  actuelle :"), this), "Label208");
  sEdit9 = named(new QLineEdit(this), "sEdit9");
  sEdit9->setEnabled(false);
  Label218 = named(new QLabel(QStringLiteral("+ / --"), this), "Label218");
  sEdit13 = named(new QLineEdit(this), "sEdit13");
  sEdit13->setMaxLength(ShiftMaxLength);
  Label210 = named(new QLabel(QStringLiteral("Noevelle longueur :"), this), "Label210");
  sEdit11 = named(new QLineEdit(this), "sEdit11");
  Label224 = named(new QLabel(QStringLiteral("0,0"), this), "Label224");
  // With mouse tracking on, these labels receive move events even while no button is held, which a
  // hint on hover depends on.
  for (QLabel* l : {Label208, Label218, Label210}) l->setMouseTracking(true);
  grid->addWidget(Label208, 0, 0);
  grid->addWidget(sEdit9, 0, 1);
  grid->addWidget(Label218, 1, 0);
  grid->addWidget(sEdit13, 1, 1);
  grid->addWidget(Label210, 2, 0);
  grid->addWidget(sEdit11, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("cir = "), this), 3, 0);
  grid->addWidget(Label224, 3, 1);
  lay->addLayout(grid);

  sUpDown8 = named(new plat::UpDown(this), "sUpDown8");
  sUpDown8->setToolTip(QStringLiteral("parcourir les droites"));
  sCheckBox19 = named(new QCheckBox(QStringLiteral("Sym"), this), "sCheckBox19");
  sCheckBox19->setEnabled(false);
  sCheckBox19->setToolTip(QStringLiteral("Appliquer la modification de façon symétreique"));
  sSpeedButton54_modif1 = plat::namedButton(this, "sSpeedButton54_modif1", "", false);
  sSpeedButton54_modif1->setText(QStringLiteral("Modifier"));
  sSpeedButton43_restor = plat::namedButton(this, "sSpeedButton43_restor", "", false);
  sSpeedButton43_restor->setText(QStringLiteral("Restaurer"));
  sSpeedButton55_S = plat::namedButton(this, "sSpeedButton55_S", "", true);
  sSpeedButton55_S->setText(QStringLiteral("Ok"));
  sSpeedButton56_A = plat::namedButton(this, "sSpeedButton56_A", "", true);
  sSpeedButton56_A->setText(QStringLiteral("Annuler"));
  auto* buttons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{sUpDown8, sCheckBox19, sSpeedButton54_modif1,
                                                    sSpeedButton43_restor, sSpeedButton55_S, sSpeedButton56_A})
    buttons->addWidget(w);
  lay->addLayout(buttons);
  hide();

  // The handlers are connected last, once the widgets have their starting state. Connected
  // earlier, adding the tab pages would already fire currentChanged and run a handler on a
  // half-built panel.
  plat::onRadioClick(sRadioButton30_H, [this] { sRadioButton30_HClick(); });
  plat::onRadioClick(sRadioButton32_V, [this] { run(RetouchCommand::VerticalSelection); });
  QObject::connect(sPageControl5, &QTabWidget::currentChanged, this, [this] { plat::guard([this] { sPageControl5Change(); }); });
  plat::onEditChange(sEdit13, [this] { sEdit13Change(); });
  plat::onCheckClick(sCheckBox19, [this] { sCheckBox19Click(); });
  plat::onClick(sSpeedButton54_modif1, [this] { run(RetouchCommand::Modify); });
  plat::onClick(sSpeedButton55_S, [this] { sSpeedButton55_SClick(); });
  plat::onClick(sSpeedButton56_A, [this] { sSpeedButton56_AClick(); });
}

// Starts horizontal browsing afresh: the page is brought in line with the radio button, the
// sections are selected, the entries are emptied and the first section is asked for.
void RetouchPanel::sRadioButton30_HClick() {
  // If the vertical page was showing, this fires currentChanged, whose handler can call this
  // method again. The nested call finds the page already current, so it goes no deeper.
  sPageControl5->setCurrentWidget(sTabSheet12);
  run(RetouchCommand::RedrawPointsAndCurves);
  sEdit11->clear();
  sEdit13->clear();
  Label224->clear();
  // Without a label from the selection, the length shown by the window is left as it is.
  if (auto label = SelectHorizontalSections(sRadioButton30_H->isChecked()))
    if (frame_.showLength) frame_.showLength(*label);
  // The fields are emptied again after the selection, this time with the current length, so
  // nothing from the previous section remains when the next one is browsed to.
  sEdit9->clear();
  sEdit13->clear();
  sEdit11->clear();
  Label224->clear();
  // This has to follow the clearing of sEdit13: that changes its text, and sEdit13Change may
  // switch the button on.
  sSpeedButton54_modif1->setEnabled(false);
  run(RetouchCommand::RedrawPointsAndCurves);
  run(RetouchCommand::BrowseNextSection);
}

void RetouchPanel::sPageControl5Change() {
  // Maps the visible page back to its radio button: the vertical page to sRadioButton32_V, the
  // other to sRadioButton30_H.
  QRadioButton* radio = sPageControl5->currentWidget() == sTabSheet13 ? sRadioButton32_V : sRadioButton30_H;
  // A radio button that is already checked does not change when checked again, so its action has
  // to be started directly in that case.
  if (radio->isChecked()) {
    if (radio == sRadioButton30_H) sRadioButton30_HClick();
    else run(RetouchCommand::VerticalSelection);
  } else {
    radio->setChecked(true);  // runs its click handler
  }
}

void RetouchPanel::sEdit13Change() {
  sSpeedButton54_modif1->setEnabled(true);
  const ShiftEntryOutcome out = ShiftEntryChanged(sEdit13->text(), LineBrowseOffset);
  // The outcome has the last word on the button, replacing the provisional state set above.
  sSpeedButton54_modif1->setEnabled(out.modifyEnabled);
  // Emptying sEdit13 changes its text once more, so this handler can run again for the empty
  // entry. Returning at once keeps the rest of this outcome from being written into the cleared
  // fields.
  if (out.clearEntries) {
    sEdit11->clear();
    sEdit13->clear();
    return;
  }
  // The new length is written only when it differs, because setText moves the cursor to the end
  // and drops the undo history even for the same text. An outcome without a length or a
  // circumference leaves that field alone.
  if (out.newLength && sEdit11->text() != *out.newLength) sEdit11->setText(*out.newLength);
  if (out.circumference) Label224->setText(*out.circumference);
}

void RetouchPanel::sCheckBox19Click() {
  // The shift is set to 0 before Modify is sent, so the command runs with a zero shift in the
  // field and not with what was typed earlier.
  sEdit13->setText(QStringLiteral("0"));
  run(RetouchCommand::Modify);
}

// `kept` is true for "Ok" and false for "Annuler". Browsing is switched off first, so the redraw
// and the zoom refresh already run with LineBrowseActive at 0.
void RetouchPanel::leave(bool kept) {
  LineBrowseActive = 0;
  run(RetouchCommand::RedrawPointsAndCurves);
  run(RetouchCommand::RefreshZoom);
  hide();
  for (const char* name : {"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_vur_derriere", "sSpeedButton95",
                           "sSpeedButton91", "sSpeedButton83_correction_point"})
    enable(name, true);
  enable("sSpeedButton85_cre_bras_profil", false);
  // The two ways out differ here: "Ok" disables the profile button and leaves
  // sSpeedButton93_retour_tracer as it was, while "Annuler" enables both.
  enable("sSpeedButton88_affiche_profille", !kept);
  if (!kept) enable("sSpeedButton93_retour_tracer", true);
  // Without a savedButton callback the state reads as 0, which counts as not saved.
  auto saved = [this](int i) { return frame_.savedButton ? frame_.savedButton(i) : 0; };
  enable("sSpeedButton82_cpoie_buste", true);
  // This button is only ever switched on here; a saved state other than 1 leaves it alone. The
  // next two follow their saved state both ways and are disabled when it is not 1.
  if (saved(0) == 1) enable("sSpeedButton93", true);
  enable("sSpeedButton84_copie_bust_derriere", saved(1) == 1);
  enable("sSpeedButton84_profil", saved(2) == 1);
  enable("sListBox3", true);
}

void RetouchPanel::sSpeedButton55_SClick() {
  SetRetouchValidated(true);
  leave(true);
}

void RetouchPanel::sSpeedButton56_AClick() {
  SetRetouchValidated(false);
  // The saved trace is asked for before leave, so the redraw inside leave comes after the restore.
  run(RetouchCommand::RestoreFullSave);
  leave(false);
}

namespace {

// A language index other than 0 or 1 leaves the tooltip as it was. The texts are decoded as UTF-8
// because the French ones contain accents.
void hint(QWidget* w, const char* fr, const char* en) {
  if (LanguageIndex == 0) w->setToolTip(QString::fromUtf8(fr));
  else if (LanguageIndex == 1) w->setToolTip(QString::fromUtf8(en));
}

}  // namespace

// The text is chosen on each call, so after a change of LanguageIndex the next call already sets
// the hint in the new language.
void RetouchPanel::Label208MouseMove() {
  hint(Label208, "Longueur développée de la section  sélectionnée", "Expanded length of selected section");
}
void RetouchPanel::Label218MouseMove() {
  hint(Label218, "Longueur à ajouter à la longuer actuelle", "Length to add to the current length");
}
void RetouchPanel::Label210MouseMove() {
  hint(Label210, "Nouvelle longueur à appliquer à la mesure en cours", "New length to apply to the current measurement");
}

}  // namespace talven

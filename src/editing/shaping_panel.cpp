/*
 * Builds the side-bar page for reshaping the drawing and runs its enlargement by a factor. The
 * constructor places the controls at fixed positions and connects four of the factor group to
 * their handlers. Choosing a radio button opens either the list or the free entry and calls the
 * frame's hook for the global change; "Appliquer" then scales the figure from the kept base, and
 * "Annuler" calls the frame's restore hook. "Appliquer" goes ahead only when
 * ProportionalBaseCopies differs from the count noted by prepareOpening, so that method must run
 * at each opening. Frame callbacks may be unset and are tested before each call.
 */
#include "editing/shaping_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "editing/editing_state.h"
#include "editing/make_control.h"
#include "editing/shaping.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

QToolButton* Button(QWidget* parent, const char* name, int x, int y, const char* caption, const char* hint) {
  auto* b = MakeControl<QToolButton>(parent, name, x, y, 64, 26, caption);
  b->setToolTip(QString::fromUtf8(hint));
  return b;
}

}  // namespace

ShapingPanel::ShapingPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel32"));
  sLabel69 = MakeControl<QLabel>(this, "sLabel69", 8, 4, 190, 20, "Mesures");
  sSpeedButton820001 = Button(this, "sSpeedButton820001", 4, 26, "Mesure", "Modification d'une ou plusieurs mesures ");
  sSpeedButton830001 =
      Button(this, "sSpeedButton830001", 70, 26, "Nommer", "Parcourrir et Nommer une ou plusieurs mesures du tracé");
  sSpeedButton74 = Button(this, "sSpeedButton74", 136, 26, "Larg.", "Affichage des longueurs");
  sSpeedButton70 = Button(this, "sSpeedButton70", 4, 54, "Droites", "Revenir au droite constituant les courbes du tracé");
  sSpeedButton72 = Button(this, "sSpeedButton72", 70, 54, "Courbes", "Restituer les courbes d'origine du tracé");
  sLabel68 = MakeControl<QLabel>(this, "sLabel68", 8, 86, 190, 20, "Proportion du tracé");
  sSpeedButton680 =
      Button(this, "sSpeedButton680", 4, 108, "Prop.", "Modification des proportiond de tracé de (1 à 15)");
  dimensionGroup = MakeControl<QGroupBox>(this, nullptr, 4, 138, 198, 50);
  dimensionGroup->setTitle(QStringLiteral("Dimention V/H"));
  // Both axis buttons are created in dimensionGroup, so Qt's auto-exclusion pairs them with each
  // other and leaves the factor radio buttons in sGroupBox12 a separate choice.
  sRadioButton8 = MakeControl<QRadioButton>(dimensionGroup, "sRadioButton8", 6, 22, 90, 21, "Vertical");
  sRadioButton8->setToolTip(QString::fromUtf8("Modification globalle de la hauteur du tracé vers le bas"));
  sRadioButton9 = MakeControl<QRadioButton>(dimensionGroup, "sRadioButton9", 100, 22, 90, 21, "Horizontal");
  sRadioButton9->setToolTip(QString::fromUtf8("Modification globale de la largeur du tracé vers la droite"));
  sRadioButton8->setChecked(true);
  sRadioButton8->setEnabled(false);
  sRadioButton9->setEnabled(false);

  sGroupBox12 = MakeControl<QGroupBox>(this, "sGroupBox12", 4, 196, 198, 120);
  sGroupBox12->setTitle(QStringLiteral("Facteur"));
  sCheckBox6 = MakeControl<QRadioButton>(sGroupBox12, "sCheckBox6", 6, 22, 70, 21, "Coef->");
  sComboBox6 = MakeControl<QComboBox>(sGroupBox12, "sComboBox6", 80, 22, 110, 22);
  sComboBox6->setToolTip(QString::fromUtf8("Facteur d'agrandissement du tracé (100% à 1500%)"));
  sComboBox6->addItem(QStringLiteral("1(x/y)"));
  // List position i stands for factor i + 1: position 0 is 1 and position 14 is 15.
  // sSpeedButton580004Click computes the factor from the position, not from the text, so the order
  // must stay without gaps.
  for (int f = 2; f <= 15; ++f) sComboBox6->addItem(QStringLiteral("%1 (x/y)").arg(f));
  sComboBox6->setCurrentIndex(0);
  sCheckBox13 = MakeControl<QRadioButton>(sGroupBox12, "sCheckBox13", 6, 52, 70, 21, "Autre");
  sEdit7 = MakeControl<QLineEdit>(sGroupBox12, "sEdit7", 80, 52, 60, 21, "1");
  sEdit7->setMaxLength(5);
  sSpeedButton580004 = MakeControl<QToolButton>(sGroupBox12, "sSpeedButton580004", 6, 84, 88, 26, "Appliquer");
  sSpeedButton79003 = MakeControl<QToolButton>(sGroupBox12, "sSpeedButton79003", 100, 84, 88, 26, "Annuler");
  // The list type is spelled out because the pointers have different classes and a bare braced
  // list would not deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{sCheckBox6, sComboBox6, sCheckBox13, sEdit7, sSpeedButton580004,
                                                    sSpeedButton79003})
    w->setEnabled(false);

  sLabel71 = MakeControl<QLabel>(this, "sLabel71", 8, 324, 190, 20, "Sauvegarde");
  sSpeedButton580 = Button(this, "sSpeedButton580", 4, 346, "Annul.", "Annuler la dernière modification");

  plat::onRadioClick(sCheckBox6, [this] { sCheckBox6Click(); });
  plat::onRadioClick(sCheckBox13, [this] { sCheckBox13Click(); });
  plat::onClick(sSpeedButton580004, [this] { sSpeedButton580004Click(); });
  plat::onClick(sSpeedButton79003, [this] { sSpeedButton79003Click(); });
}

void ShapingPanel::prepareOpening() {
  ProportionalEditActive = 0;
  // A figure kept before this opening is not scaled; it stays the line
  // panel's way back.
  copiesAtOpening_ = ProportionalBaseCopies;
  // Qt does not let the checked button of an auto-exclusive group be unchecked by itself, so
  // exclusivity is lifted just for this call.
  sCheckBox6->setAutoExclusive(false);
  sCheckBox6->setChecked(false);
  sCheckBox6->setAutoExclusive(true);
  sComboBox6->setEnabled(false);
}

void ShapingPanel::sCheckBox6Click() {
  sEdit7->setEnabled(false);
  sComboBox6->setEnabled(true);
  if (frame_.enterGlobalChange) frame_.enterGlobalChange();
  // Set again after the hook, so the list ends up enabled whatever the hook did to it.
  sComboBox6->setEnabled(true);
}

void ShapingPanel::sCheckBox13Click() {
  sEdit7->setEnabled(true);
  sComboBox6->setEnabled(false);
  if (frame_.enterGlobalChange) frame_.enterGlobalChange();
  // The global change enables the factor list; "Autre" keeps it closed.
  sComboBox6->setEnabled(false);
}

void ShapingPanel::sSpeedButton580004Click() {
  // With 3 copies noted at opening, the request is refused while the count is still 3, even if an
  // older base is valid.
  if (!ProportionalBaseValid || ProportionalBaseCopies == copiesAtOpening_) {
    plat::inform(plat::localText({"Message de Vardelis", "Message from Vardelis"}, LanguageIndex),
                 plat::localText({"Veuillez d'abord choisir « Coef-> » ou « Autre ».",
                                  "Please choose \"Coef->\" or \"Autre\" first."},
                                 LanguageIndex));
    return;
  }
  double f = 1.0;
  if (sCheckBox6->isChecked()) {
    // With no item selected Qt gives position -1, which would make the factor 0 and collapse the
    // figure; the next line raises it to 1.
    f = sComboBox6->currentIndex() + 1;
    if (f < 1) f = 1;
  } else {
    if (ValidateLengthEntry(sEdit7->text())) return;
    f = ReadPointDecimal(sEdit7->text());
  }
  // Set only after the refusals above, so a rejected request does not mark the project as changed.
  ProjectModified = 1;
  // Scales the kept base and not the figure on screen: applying 2 and then 3 to the same base
  // gives three times its size, not six.
  EnlargeFromBase(f);
  if (frame_.redrawPointsAndCurves) frame_.redrawPointsAndCurves();
  if (frame_.lineButtonsAfterChange) frame_.lineButtonsAfterChange();
  if (frame_.refreshOverlays) frame_.refreshOverlays();
  sSpeedButton79003->setEnabled(true);
}

// Goes back to the last complete save, not to the enlargement base. The button then stays off
// until the next enlargement enables it.
void ShapingPanel::sSpeedButton79003Click() {
  if (frame_.restoreFullSave) frame_.restoreFullSave();
  sSpeedButton79003->setEnabled(false);
}

}  // namespace talven

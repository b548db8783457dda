/*
 * Builds the height/width panel and runs its change of length. A direction button picks the axis
 * and starts the measuring tool, which works on the shared points AnchorPoint and MeasureOrigin;
 * Modifier then reads those points and the typed length, works out a factor and moves the figure.
 * The full save taken when the panel opens is what Restaurer and Annuler go back to, so open()
 * must run before them. The drawing itself is reached only through the callbacks in the frame.
 */
#include "editing/height_width_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "canvas/trace_state.h"
#include "editing/make_control.h"
#include "editing/shaping.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// Accepts null because the side panel's radios are optional. A radio already checked is left
// alone, so two radios that follow each other don't keep setting one another.
void Check(QRadioButton* radio) {
  if (radio && !radio->isChecked()) radio->setChecked(true);
}

}  // namespace

// The six callbacks in the frame are called without a test, and an empty std::function throws when
// called, so the maker must fill them all. The two axis radios may stay null.
HeightWidthPanel::HeightWidthPanel(QWidget* parent, Frame frame) : QWidget(parent), frame_(std::move(frame)) {
  setObjectName(QStringLiteral("sPanel8"));
  setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
  setAutoFillBackground(true);
  sLabel5 = MakeControl<QLabel>(this, "sLabel5", 56, 6, 250, 22, "Modification Hauteur / Largeur");
  // Both direction radios have this box as parent, and Qt keeps radios of one parent exclusive, so
  // checking one clears the other.
  sGroupBox8 = MakeControl<QGroupBox>(this, "sGroupBox8", 8, 34, 297, 220);
  sGroupBox8->setTitle(QString::fromUtf8("Droite et sens de le modification"));
  sLabel6 = MakeControl<QLabel>(sGroupBox8, "sLabel6", 10, 22, 150, 21, "DROITE VERTICALE");
  sSpeedButton83_verticale = MakeControl<QToolButton>(sGroupBox8, "sSpeedButton83_verticale", 170, 20, 60, 26, "V");
  sRadioButton14 =
      MakeControl<QRadioButton>(sGroupBox8, "sRadioButton14", 10, 50, 280, 21, "Déplacement des mesures vers le bas");
  sCheckBox7 = MakeControl<QCheckBox>(sGroupBox8, "sCheckBox7", 10, 76, 280, 21, "Décale les autres mesures vers le bas");
  sLabel8 = MakeControl<QLabel>(sGroupBox8, "sLabel8", 10, 116, 150, 21, "DROITE HORIZONTALE");
  sSpeedButton92_horizontale = MakeControl<QToolButton>(sGroupBox8, "sSpeedButton92_horizontale", 170, 114, 60, 26, "H");
  sRadioButton17 =
      MakeControl<QRadioButton>(sGroupBox8, "sRadioButton17", 10, 144, 280, 21, "Déplacement des mesures vers la droite");
  sCheckBox8 =
      MakeControl<QCheckBox>(sGroupBox8, "sCheckBox8", 10, 170, 280, 21, "Décale les autres mesures vers la droite");
  // The direction starts as the side panel's axis: the two follow each
  // other (below), whenever the panel is made.
  Check(frame_.axisHorizontal && frame_.axisHorizontal->isChecked() ? sRadioButton17 : sRadioButton14);
  Label119 = MakeControl<QLabel>(this, "Label119", 8, 266, 130, 21, "Longueur  actuelle :");
  sEdit5 = MakeControl<QLineEdit>(this, "sEdit5", 140, 266, 70, 21);
  sEdit5->setEnabled(false);
  QFont bold = sEdit5->font();
  bold.setBold(true);
  sEdit5->setFont(bold);
  Label121 = MakeControl<QLabel>(this, "Label121", 214, 266, 95, 21, "cm  (00,00)");
  Label118 = MakeControl<QLabel>(this, "Label118", 8, 296, 130, 21, "Noevelle longueur :");
  sEdit6 = MakeControl<QLineEdit>(this, "sEdit6", 140, 296, 70, 21);
  Label120 = MakeControl<QLabel>(this, "Label120", 214, 296, 95, 21, "cm (00,00)");
  sSpeedButton68002 = MakeControl<QToolButton>(this, "sSpeedButton68002", 8, 340, 140, 28, "Modifier");
  sSpeedButton68002->setToolTip(QString::fromUtf8("Modifier les paramètres de la droite ou courbe sélectionnée"));
  // Stays disabled until a length is typed or a save is restored.
  sSpeedButton68002->setEnabled(false);
  sSpeedButton58002 = MakeControl<QToolButton>(this, "sSpeedButton58002", 160, 340, 140, 28, "Restaurer");
  sSpeedButton58002->setToolTip(QString::fromUtf8("Restaurer les paramètres précédents"));
  sSpeedButton58002->setEnabled(false);
  sSpeedButton79002 = MakeControl<QToolButton>(this, "sSpeedButton79002", 8, 380, 140, 28, "Ok");
  sSpeedButton79002->setToolTip(QString::fromUtf8("Sortie de l'outil de modification des paramètres"));
  sSpeedButton800002 = MakeControl<QToolButton>(this, "sSpeedButton800002", 160, 380, 140, 28, "Annuler");
  sSpeedButton800002->setToolTip(QString::fromUtf8("Annule la dernière modification puis sortie"));
  SpeedButton21_redimentionne = MakeControl<QToolButton>(this, "SpeedButton21_redimentionne", 282, 4, 24, 24, "?");
  SpeedButton21_redimentionne->setToolTip(QString::fromUtf8("Accès à l'Aide"));
  hide();

  plat::onClick(sSpeedButton83_verticale, [this] { sSpeedButton83_verticaleClick(); });
  plat::onClick(sSpeedButton92_horizontale, [this] { sSpeedButton92_horizontaleClick(); });
  plat::onClick(sSpeedButton68002, [this] { sSpeedButton68002Click(); });
  plat::onClick(sSpeedButton58002, [this] { sSpeedButton58002Click(); });
  plat::onClick(sSpeedButton79002, [this] { sSpeedButton79002Click(); });
  plat::onClick(sSpeedButton800002, [this] { sSpeedButton800002Click(); });
  plat::onEditChange(sEdit6, [this] { sEdit6Change(); });
  plat::onCheckClick(sCheckBox7, [this] { sCheckBoxShiftClick(); });
  plat::onCheckClick(sCheckBox8, [this] { sCheckBoxShiftClick(); });
  // The panel's direction and the side panel's axis follow each other.
  plat::onRadioClick(sRadioButton14, [this] { Check(frame_.axisVertical); });
  plat::onRadioClick(sRadioButton17, [this] { Check(frame_.axisHorizontal); });
  // A null radio can't be connected, hence the tests here; the two handlers above need none, since
  // Check ignores null.
  if (frame_.axisVertical) plat::onRadioClick(frame_.axisVertical, [this] { Check(sRadioButton14); });
  if (frame_.axisHorizontal) plat::onRadioClick(frame_.axisHorizontal, [this] { Check(sRadioButton17); });
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
}

// Brings the panel back to its design place even if it was dragged away, and takes both copies of
// the figure before any change can be made. The panel takes its full save only here, not before
// each Modifier.
void HeightWidthPanel::open() {
  if (frame_.axisVertical) frame_.axisVertical->setEnabled(true);
  if (frame_.axisHorizontal) frame_.axisHorizontal->setEnabled(true);
  setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
  show();
  raise();
  sLabel5->move(56, sLabel5->y());
  CopyFigureToProportionalBase();
  frame_.takeFullSave();
}

// The direction is set before measuring starts, and through the linked radios it also reaches the
// side panel's axis, which the change reads later.
void HeightWidthPanel::sSpeedButton83_verticaleClick() {
  Check(sRadioButton14);
  frame_.startMeasuring();
}

void HeightWidthPanel::sSpeedButton92_horizontaleClick() {
  Check(sRadioButton17);
  frame_.startMeasuring();
}

// Every check comes before the first write: a refused or unreadable length, or one that gives no
// factor, leaves the figure, the tool mode and the modified mark as they were.
void HeightWidthPanel::sSpeedButton68002Click() {
  if (ValidateLengthEntry(sEdit6->text())) return;
  // The axis comes from the side panel, not from this panel's own radios; without that radio the
  // change is vertical.
  const bool vertical = !frame_.axisHorizontal || !frame_.axisHorizontal->isChecked();
  ReshapeRequest r;
  r.vertical = vertical;
  // Index 1 is the y coordinate and index 0 the x, so a vertical change compares heights and a
  // horizontal one compares positions across.
  r.p1 = vertical ? AnchorPoint[1] : AnchorPoint[0];
  r.p2 = vertical ? MeasureOrigin[1] : MeasureOrigin[0];
  // Each direction has its own box for shifting the points beyond, and the other one is ignored.
  r.shiftBeyond = vertical ? sCheckBox7->isChecked() : sCheckBox8->isChecked();
  r.zoom = frame_.zoom();
  const float d = ReshapeCurrentLength(r);
  // Only the display is rounded; the factor below is worked out from the unrounded length.
  sEdit5->setText(plat::floatToStr(plat::round2(d)));
  // The length and the factor are read before anything moves.
  const std::optional<double> n = ReadTypedLength(sEdit6->text());
  if (!n) return;
  const std::optional<float> c = LengthChangeFactor(*n, d);
  if (!c) return;
  // Ends the measuring in progress, so the next click on the drawing doesn't continue it.
  ClickCount = 0;
  ToolMode = ToolNone;
  // The figure changes as with the other reshaping commands, which all mark
  // the project changed: closing the project then asks to save it.
  ProjectModified = 1;
  MoveFollowingMeasures(r, *c);
  frame_.redrawAll();
  // The two buttons swap: after a change only Restaurer is offered, until typing in the length
  // edit enables Modifier again.
  sSpeedButton58002->setEnabled(true);
  sSpeedButton68002->setEnabled(false);
  frame_.refreshOverlays();
}

// Gives back the figure as it was when the save was taken and makes Modifier available again with
// the same typed length.
void HeightWidthPanel::sSpeedButton58002Click() {
  frame_.restoreFullSave();
  sSpeedButton58002->setEnabled(false);
  sSpeedButton68002->setEnabled(true);
  frame_.refreshOverlays();
}

// Closes without restoring, so the changes made stay in the figure.
void HeightWidthPanel::sSpeedButton79002Click() { hide(); }

// Restores whether or not a change was made, then redraws before the panel goes away.
void HeightWidthPanel::sSpeedButton800002Click() {
  frame_.restoreFullSave();
  frame_.redrawAll();
  hide();
}

void HeightWidthPanel::sEdit6Change() { sSpeedButton68002->setEnabled(true); }

// Restores first so that the new choice of shift applies to the saved figure and not on top of the
// previous change. The handlers are called directly, so this works even while their buttons are
// disabled. If the typed length is refused, the figure stays restored.
void HeightWidthPanel::sCheckBoxShiftClick() {
  sSpeedButton58002Click();
  sSpeedButton68002Click();
}

}  // namespace talven

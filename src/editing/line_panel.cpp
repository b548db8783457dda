/*
 * Builds the line panel and runs its two modes, naming a line after a measure or giving it a new
 * length. Both openers go through openCommon, which recomputes the lengths and lists the lines;
 * BrowseDrawingLines then shows one line and keeps the up-down, the line list, the name box and
 * the edits in step. The up-down counts lines from 1, while the list and the figure functions
 * count from 0. Two copies allow going back: the proportional base taken at opening serves
 * "Annuler", and the full save taken by ApplyLineLength serves "Restaurer". Drawing and saving
 * reach the main window through frame_.
 */
#include "editing/line_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <cstring>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/editing_state.h"
#include "editing/make_control.h"
#include "editing/shaping.h"
#include "editing/shaping.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kTitle{"Message de Vardelis", "Message from Vardelis"};
constexpr plat::LocalText kNoTable{
    "Aucune fichier de mesure actif ! \nVeuillez sélectionner un des fichiers créé\nou en créer un si inexistant.\n",
    "No active measurement file! \nPlease select one of the files created \nor create one if nonexistent. \n"};
constexpr plat::LocalText kHideMask{
    "Cacher le masque du tracé à reproduire au format A4, pour retour au mode tracé principal.",
    "Hide the mask of the plot to be reproduced in A4 format, to return to the main plot mode."};
constexpr plat::LocalText kWholeDrawingQuestion{
    "Le cœfficient multiplicateur appliqué à cette droite\n le sera aussi sur toutes les autres droites du tracé. "
    "\nExemple : \nlongueur d'origine = 5 cm \nNouvelle longeur = 10 cm \nLe cœfficient = 2 sera appliqué à "
    "toutes les droites \nVoulez vous effectuer cette modification ?",
    "The multiplier coefficient applied to this line  n will be on all other straight lines as well.  nExample:  "
    "noriginal length = 5 cm  nNew length = 10 cm  nThe coefficient = 2 will be applied to all lines  nDo you "
    "want to make this change ?"};
constexpr plat::LocalText kCurveQuestion{
    "Courbe détectée sur le tracé, revenir au mode Droite\n avant toute modification des mesures. \nUne fois ces "
    "modifications effectuées, courber à nouveau\nles droites concernées (encolure, emmanchure... \nA defaut les "
    "courbes concernées pas ces modification,\nne seront pas mises à jours.",
    "Curve detected on the plot, return to the right mode  n before any modification of the measures.  nOnce "
    "these changes are made, bend again  nthe rights concerned (neckline, armhole ...  nIn default the curves "
    "concerned not these modification,  nwill not be updated."};

}  // namespace

// Creates the controls with their starting states, hides the panel and only then connects the
// handlers, so no handler runs while the controls are being filled. The name box, the redraws, the
// zoom and the save functions rely on the Frame members being set, since most of them are called
// without a test and an empty std::function throws.
LinePanel::LinePanel(QWidget* parent, Frame frame) : QWidget(parent), frame_(std::move(frame)) {
  setObjectName(QStringLiteral("sPanel33"));
  setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
  setAutoFillBackground(true);
  sLabel74 = MakeControl<QLabel>(this, "sLabel74", 72, 4, 220, 22, "Modification des Mesures");
  Label114 = MakeControl<QLabel>(this, "Label114", 12, 32, 60, 21, "Fichier :");
  Label115 = MakeControl<QLabel>(this, "Label115", 76, 32, 210, 21, "Aucun !");
  Label113 = MakeControl<QLabel>(this, "Label113", 12, 60, 60, 21, "Nom :");
  sComboBox8 = MakeControl<QComboBox>(this, "sComboBox8", 76, 60, 210, 22);
  sComboBox8->setEditable(true);
  // A text typed and confirmed with Enter is not added to the list, which therefore holds only the
  // items put there by the code.
  sComboBox8->setInsertPolicy(QComboBox::NoInsert);
  sComboBox8->addItem(QString::fromUtf8("Non renseigné"));
  Label102 = MakeControl<QLabel>(this, "Label102", 12, 92, 60, 21, "Droite : ");
  sComboBox7 = MakeControl<QComboBox>(this, "sComboBox7", 76, 92, 150, 22);
  sUpDown3 = plat::named(new plat::UpDown(this), "sUpDown3");
  sUpDown3->setGeometry(230, 92, 40, 22);
  sUpDown3->setToolTip(QStringLiteral("parcourir les droites"));
  Label103 = MakeControl<QLabel>(this, "Label103", 12, 124, 60, 21, "Longueur :");
  sEdit3 = MakeControl<QLineEdit>(this, "sEdit3", 76, 124, 100, 21);
  Label111 = MakeControl<QLabel>(this, "Label111", 180, 124, 30, 21, "cm");
  SpeedButton30 = MakeControl<QToolButton>(this, "SpeedButton30", 230, 122, 40, 24, "Maj");
  SpeedButton30->setToolTip(QString::fromUtf8("Mise à jour des mesures selon le tracé"));
  Label104 = MakeControl<QLabel>(this, "Label104", 12, 154, 60, 21, "Angle ;");
  sEdit4 = MakeControl<QLineEdit>(this, "sEdit4", 76, 154, 100, 21);
  sEdit4->setEnabled(false);
  Label112 = MakeControl<QLabel>(this, "Label112", 180, 154, 30, 21, "°");
  sGroupBox6 = MakeControl<QGroupBox>(this, "sGroupBox6", 12, 184, 274, 70);
  sGroupBox6->setTitle(QString::fromUtf8("Sens de le modification"));
  // Radio buttons exclude each other among siblings of one parent. Giving each pair its own group
  // box keeps the direction choice independent of the choice between line and whole drawing.
  sRadioButton3 = MakeControl<QRadioButton>(sGroupBox6, "sRadioButton3", 10, 20, 250, 21, "Avec la droite suivante");
  sRadioButton6 = MakeControl<QRadioButton>(sGroupBox6, "sRadioButton6", 10, 42, 250, 21, "Avec la droite précédente");
  sRadioButton3->setChecked(true);
  sRadioButton6->setEnabled(false);
  sGroupBox7 = MakeControl<QGroupBox>(this, "sGroupBox7", 12, 260, 274, 70);
  sGroupBox7->setTitle(QStringLiteral("Modification"));
  // The two choices exclude each other: the whole drawing or the line alone.
  sCheckBox5 = MakeControl<QRadioButton>(sGroupBox7, "sCheckBox5", 10, 20, 250, 21, "Proportionnelles su tout le dessin");
  sRadioButton7 =
      MakeControl<QRadioButton>(sGroupBox7, "sRadioButton7", 10, 42, 250, 21, "Uniquement la droite sélectionnée");
  sRadioButton7->setChecked(true);
  sSpeedButton780001 = MakeControl<QToolButton>(this, "sSpeedButton780001", 12, 340, 88, 28, "Appliquer");
  sSpeedButton780001->setEnabled(false);
  sSpeedButton770001 = MakeControl<QToolButton>(this, "sSpeedButton770001", 104, 340, 88, 28, "Restaurer");
  sSpeedButton770001->setEnabled(false);
  sSpeedButton81 = MakeControl<QToolButton>(this, "sSpeedButton81", 196, 340, 88, 28, "Mes. B.");
  sSpeedButton81->setToolTip(
      QString::fromUtf8("Enregistrer les mesures de base de ce tracé dans le tableau de mesures en cours"));
  sSpeedButton81->setEnabled(false);
  sSpeedButton790001 = MakeControl<QToolButton>(this, "sSpeedButton790001", 12, 380, 88, 28, "Ok");
  sSpeedButton800001 = MakeControl<QToolButton>(this, "sSpeedButton800001", 104, 380, 88, 28, "Annuler");
  sSpeedButton800001->setToolTip(QString::fromUtf8("Annule la dernière modification puis sortie"));
  hide();

  QObject::connect(sUpDown3, &plat::UpDown::clicked, this, [this] { plat::guard([this] { BrowseDrawingLines(); }); });
  plat::onComboChange(sComboBox7, [this] { sComboBox7Change(); });
  plat::onComboChange(sComboBox8, [this] { sComboBox8Change(); });
  plat::onEditChange(sEdit3, [this] { sEdit3Change(); });
  plat::onRadioClick(sCheckBox5, [this] { sCheckBox5Click(); });
  plat::onClick(SpeedButton30, [this] { SpeedButton30Click(); });
  plat::onClick(sSpeedButton780001, [this] { ApplyLineLength(); });
  plat::onClick(sSpeedButton770001, [this] { sSpeedButton770001Click(); });
  plat::onClick(sSpeedButton790001, [this] { sSpeedButton790001Click(); });
  plat::onClick(sSpeedButton800001, [this] { sSpeedButton800001Click(); });
  plat::onClick(sSpeedButton81, [this] { if (frame_.saveBaseMeasures) frame_.saveBaseMeasures(); });
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
}

bool LinePanel::namingMode() const { return sComboBox8->isEnabled(); }

// The line the up-down stands on, -1 when it stands on none of the listed
// lines (a figure without a whole line lists none).
int LinePanel::selectedLine() const {
  const int k = sUpDown3->position() - 1;
  return k < sComboBox7->count() ? k : -1;
}

void LinePanel::showTableLabel() {
  if (MeasureFileLoaded == 0) {
    Label115->setText(QStringLiteral("Aucun !"));
    Label115->setStyleSheet(QStringLiteral("color: red"));
  } else {
    // The open table's name replaces an "Aucun !" left from before, whichever
    // way the table was opened.
    Label115->setText(QFileInfo(plat::getField(MeasurementFileName)).fileName());
    // The red of the other branch would otherwise stay on the label once a table is open.
    Label115->setStyleSheet(QString());
  }
}

// Shared part of both openings. The openers set the enabled state of the controls first, because
// sEdit3Change reads the mode from sComboBox8 when the length field changes.
void LinePanel::openCommon() {
  showTableLabel();
  // Has to precede the filling of the list and the display of a line, as the stored lengths may be
  // older than the figure.
  RecomputeFigureLineLengths();
  // Puts a dragged panel back at its design position. The width is left as it is, so a resize done
  // by the opener survives.
  setGeometry(DesignLeft, DesignTop, width(), DesignHeight);
  show();
  raise();
  CutPlanReady = 0;
  {
    // Emptying the field is not an entry by the user and must not reach sEdit3Change.
    const QSignalBlocker b3(sEdit3);
    sComboBox7->clear();
    sEdit3->clear();
    sEdit4->clear();
  }
  sComboBox7->addItems(FigureLineItems());
  if (sComboBox7->count() > 0) sComboBox7->setCurrentIndex(0);
  // With a cutting plan listed, its first chord is shown until a line is browsed.
  if (frame_.cutPlanLineCount && frame_.cutPlanLineCount() > 0) {
    if (const std::optional<PlanRef> plan = selectedPlan()) {
      sEdit3->setText(plat::floatToStr(plat::round2(CutPlanLineLength[plan->view][plan->plan][1])));
      sEdit4->setText(plat::floatToStr(plat::round2(CutPlanChordAngle[plan->view][plan->plan][0])));
    }
  }
  // The range goes one step beyond the list at each end, so that stepping past the last line gives
  // BrowseDrawingLines a value to wrap. With 4 lines it runs from 0 to 5, and only 1 to 4 are
  // lines.
  sUpDown3->setRange(0, sComboBox7->count() + 1);
  sUpDown3->setPosition(1);
  sRadioButton3->setEnabled(true);
  sRadioButton3->setChecked(true);
  sRadioButton6->setEnabled(false);
  sRadioButton6->setChecked(false);
  // Done after the fields are filled, so that any button state set by a handler in the meantime
  // does not last.
  sSpeedButton780001->setEnabled(false);
  sSpeedButton770001->setEnabled(false);
}

void LinePanel::openForNames() {
  resize(DesignWidth, height());
  sEdit3->setEnabled(false);
  // The enabled state of this box is the only record of the mode: enabled means naming, disabled
  // means measures.
  sComboBox8->setEnabled(true);
  SpeedButton30->setEnabled(false);
  sLabel74->setText(plat::localText({"Modification des Noms", "Modification of the Name"}, LanguageIndex));
  sLabel74->move(72, sLabel74->y());
  sRadioButton7->setChecked(true);
  sCheckBox5->setEnabled(false);
  sRadioButton7->setEnabled(false);
  openCommon();
  // The names are read again at each opening, so the list follows the measurement table now open.
  // The rows are not kept; sComboBox8Change looks them up again.
  sComboBox8->clear();
  sComboBox8->addItem(QString::fromUtf8("Non renseigné"));
  for (const auto& [name, row] : MeasureNamesWithRows()) sComboBox8->addItem(name);
  sComboBox8->setCurrentIndex(-1);  // filled, no name chosen (an empty box would take its first)
  // Cleared before the early return below. Otherwise "Annuler" after an opening without a table
  // could bring back a figure kept by an earlier opening.
  baseTaken_ = false;
  if (MeasureFileLoaded == 0) {
    plat::inform(plat::localText(kTitle, LanguageIndex), plat::localText(kNoTable, LanguageIndex));
    if (frame_.showMeasurementPages) frame_.showMeasurementPages(true);
    return;
  }
  CopyFigureToProportionalBase();
  baseTaken_ = true;
}

void LinePanel::openForMeasures() {
  if (frame_.hideRetouchPanel) frame_.hideRetouchPanel();
  sEdit3->setEnabled(true);
  sComboBox8->setEnabled(false);
  SpeedButton30->setEnabled(true);
  sLabel74->setText(plat::localText({"Modification des Mesures", "Modification of the Measures"}, LanguageIndex));
  sLabel74->move(LanguageIndex == 1 ? 64 : 72, sLabel74->y());
  sRadioButton7->setChecked(true);
  sCheckBox5->setEnabled(true);
  sRadioButton7->setEnabled(true);
  openCommon();
  // Taken before any length can be changed, so "Annuler" returns to the figure as it was at
  // opening, however many changes were applied since.
  CopyFigureToProportionalBase();
  baseTaken_ = true;
  // Shows the first line at once. When the figure has lines, its length and angle replace a chord
  // that openCommon put in the fields.
  BrowseDrawingLines();
}

// Central display step, run by the up-down, by the line list and after a restore. It reads the
// line from the up-down, so callers must set the position first.
void LinePanel::BrowseDrawingLines() {
  const int count = sComboBox7->count();
  const int position = WrapLinePosition(sUpDown3->position(), count);
  // A position of 0 means there is no line to show; the fields and the drawing are left alone.
  if (position == 0) return;
  // The wrapped value is written back so that selectedLine, used by the naming and length
  // handlers, means the line shown here.
  sUpDown3->setPosition(position);
  const int k = position - 1;
  {
    // Without the blockers, setting the line list could call this method again through
    // sComboBox7Change, and setting the name box could pass for a choice and rename the line.
    const QSignalBlocker b7(sComboBox7), b8(sComboBox8);
    sComboBox7->setCurrentIndex(k);
    const PlanRef plan = lineNamesPlan();
    const QString name = LineName(plan.view, plan.plan, k);
    // A line without a name gets an empty box. A name missing from the list is shown as plain
    // text, and the box's current item then need not match its text.
    const int item = name.isEmpty() ? -1 : sComboBox8->findText(name);
    if (item >= 0)
      sComboBox8->setCurrentIndex(item);
    else
      sComboBox8->setEditText(name);
  }
  sEdit3->setText(plat::floatToStr(plat::round2(FigureLineLength[2 * k + 1])));
  sEdit4->setText(plat::floatToStr(plat::round2(FigureLineAngle[2 * k + 1])));
  // The redraw goes first, since the browsed line is drawn on top of it and would be wiped by a
  // later one.
  frame_.redrawPointsAndCurves();
  DrawBrowsedLine(frame_.image1(), k, frame_.zoom());
  frame_.showAllLengths();
}

void LinePanel::sComboBox7Change() {
  sUpDown3->setPosition(sComboBox7->currentIndex() + 1);
  BrowseDrawingLines();
}

void LinePanel::sComboBox8Change() {
  // A typed text that is not one of the names names nothing.
  const int item = sComboBox8->currentIndex();
  const int k = selectedLine();
  // The text is compared as well because the current item can be left from an earlier line while
  // the box shows something else. Nothing is marked as modified before these tests pass.
  if (item < 0 || sComboBox8->currentText() != sComboBox8->itemText(item) || k < 0) return;
  ProjectModified = 1;
  const QString name = sComboBox8->itemText(item);
  const PlanRef plan = lineNamesPlan();
  NameLine(plan.view, plan.plan, k, name);
  // The line's length is also written as the chosen measure. If a name occurs twice the first row
  // is used, and an item without a row only names the line.
  for (const auto& [measure, row] : MeasureNamesWithRows())
    if (measure == name) {
      frame_.storeLengthAsMeasure(k, row);
      break;
    }
  frame_.refreshLineMask();
}

// The answer does not decide whether the change goes ahead: after a No the caller continues with
// the curves as they are.
void LinePanel::OfferStraightLineMode() {
  if (!FigureHasCurves()) return;
  if (plat::ask(plat::localText(kTitle, LanguageIndex), plat::localText(kCurveQuestion, LanguageIndex),
                plat::Buttons::YesNo) != plat::Answer::Yes)
    return;
  StraightLineModeOn();
  frame_.redrawPointsAndCurves();
}

void LinePanel::ApplyLineLength() {
  const int k = selectedLine();
  // The length is read at entry 2k + 1, which must lie inside the figure's arrays.
  if (k < 0 || 2 * k + 1 >= FigureCapacity) return;
  if (ValidateLengthEntry(sEdit3->text())) return;
  // Everything is read before the figure changes: a length that cannot be
  // read or a line without length leaves it as it was.
  const std::optional<double> n = ReadTypedLength(sEdit3->text());
  if (!n) return;
  // The old length is rounded to two decimals as it is in sEdit3, so the factor relates to the
  // number the user saw. Going from 5 to 10 gives 2. No factor means the line has no usable
  // length.
  const std::optional<float> c = LengthChangeFactor(*n, plat::round2(FigureLineLength[2 * k + 1]));
  if (!c) return;
  // The save must precede the switch to straight lines and the change itself, or "Restaurer" would
  // bring back a figure already altered.
  frame_.takeFullSave();
  OfferStraightLineMode();
  frame_.setInfo(plat::localText(kHideMask, LanguageIndex), plat::clMaroon);
  ProjectModified = 1;
  if (sCheckBox5->isChecked()) {
    ScaleWholeFigure(*c);
    // The curves come back when they were shown as chords; otherwise the
    // flags are the figure's own and the scaling leaves them as they are.
    if (StraightLinesShown == 1) StraightLineModeOff();
  } else if (ChangeSingleLine(k, *n, *c, frame_.zoom()) == LineChange::LengthOnly) {
    frame_.showAllLengths();
    return;
  }
  RecomputeFigureLineLengths();
  frame_.redrawPointsAndCurves();
  // There is now a change to take back. "Appliquer" is switched off until the length is edited
  // again, so the same factor is not applied twice by a second click.
  sSpeedButton770001->setEnabled(true);
  sSpeedButton780001->setEnabled(false);
  frame_.refreshLineMask();
  frame_.showAllLengths();
}

void LinePanel::sSpeedButton770001Click() {
  frame_.restoreFullSave();
  frame_.refreshLineMask();
  frame_.redrawPointsAndCurves();
  sSpeedButton770001->setEnabled(false);
  // Browsing after the recall reloads the length and angle fields from the restored figure.
  BrowseDrawingLines();
  frame_.showAllLengths();
}

void LinePanel::sSpeedButton790001Click() {
  ProjectModified = 1;
  const PlanRef plan = lineNamesPlan();
  const int v = plan.view, p = plan.plan;
  // Copies the plan's 30 line names as raw bytes into the project record. Both arrays need at
  // least 30 entries of the same size and layout, so a change to one has to be made in the other.
  std::memcpy(ProjectRecord.PlanLineNames[v][p], PlanLineNames[v][p], 30 * sizeof PlanLineNames[v][p][0]);
  frame_.redrawPointsAndCurves();
  hide();
}

void LinePanel::sSpeedButton800001Click() {
  // Without a copy taken at opening (naming mode without a table) there is
  // nothing to go back to, nor after a reset emptied the copy.
  if (baseTaken_ && ProportionalBaseValid) RestoreFigureFromProportionalBase();
  frame_.redrawAll();
  hide();
}

// In naming mode "Appliquer" stays as it is, because lengths are not changed there. A change of
// the field also withdraws "Restaurer", which ApplyLineLength enables again after the next change.
void LinePanel::sEdit3Change() {
  if (!sComboBox8->isEnabled()) sSpeedButton780001->setEnabled(true);
  sSpeedButton770001->setEnabled(false);
}

// Any answer but Yes checks the other button, which unchecks this one, so ApplyLineLength then
// changes the selected line alone.
void LinePanel::sCheckBox5Click() {
  if (plat::ask(plat::localText(kTitle, LanguageIndex), plat::localText(kWholeDrawingQuestion, LanguageIndex),
                plat::Buttons::YesNo) != plat::Answer::Yes)
    sRadioButton7->setChecked(true);
}

// Only the stored lengths are renewed; the fields keep their text until a line is browsed.
void LinePanel::SpeedButton30Click() { RecomputeFigureLineLengths(); }

}  // namespace talven

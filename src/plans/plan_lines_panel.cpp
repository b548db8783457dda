/*
 * Builds a movable panel for browsing, naming and resizing the lines of one cutting plan, and
 * keeps the plan image in step. Handlers ask calls_.selectedPlan for the plan at the moment they
 * run instead of holding one, and without a plan they leave the lines alone. Browsing from
 * sComboBox1 or sUpDown1 meets in sUpDown1Click, which fills the fields through showLine. Drawing
 * goes in layers: redrawPlan first, then the highlight, then the length label, with DrawCursor
 * recording the line marked. fillLines has to run before Restaurer or Annuler is used, because it
 * takes the panel's backup of the plan.
 */
#include "plans/plan_lines_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/shaping.h"
#include "measures/measure_messages.h"
#include "measures/measures_state.h"
#include "measures/plan_line_rows.h"
#include "outlines/outlines_service.h"
#include "plans/plan_lines.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "printing/printing_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The text is read as UTF-8 because labels such as "°" hold characters outside ASCII.
QLabel* label(QWidget* parent, const char* name, const char* text) {
  return plat::named(new QLabel(QString::fromUtf8(text), parent), name);
}

}  // namespace

// The handlers are connected after the widgets have been built and given their first texts, so
// nothing set up here runs them. The widgets are children of the panel or of sGroupBox1, so Qt
// deletes them with it. The panel stays hidden until sSpeedButton462Click shows it.
PlanLinesPanel::PlanLinesPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel18"));
  setAutoFillBackground(true);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(4, 4, 4, 4);
  sLabel27 = label(this, "sLabel27", "Modification Nom / Mesure");
  col->addWidget(sLabel27, 0, Qt::AlignHCenter);

  auto* file = new QHBoxLayout;
  Label60 = label(this, "Label60", "Fichier :");
  Label61 = label(this, "Label61", "");
  sSpeedButton31_construire = plat::namedButton(this, "sSpeedButton31_construire", "Reconstruire",
                                     "Reconstruire le tableau de mesure en fonction des isolations créées", true);
  file->addWidget(Label60);
  file->addWidget(Label61, 1);
  file->addWidget(sSpeedButton31_construire);
  col->addLayout(file);

  auto* grid = new QGridLayout;
  Label57 = label(this, "Label57", "Nom :");
  sComboBox3 = plat::named(new QComboBox(this), "sComboBox3");
  sComboBox3->setEditable(true);
  // A text typed into the box and confirmed is not added to the list, which holds only names that
  // come from the measurement rows.
  sComboBox3->setInsertPolicy(QComboBox::NoInsert);
  sComboBox3->setEditText(QStringLiteral("Non renseigné"));
  sComboBox3->setToolTip(QString::fromUtf8(
      "Sélectionner un Nom dans la liste pour l'attribuer à la droite ou courbe en cours "));
  Label98 = label(this, "Label98", "(00)");
  SpeedButton1802 = plat::namedButton(this, "SpeedButton1802", "↻",
                           "Raffraichir la liste des noms selon la liste des noms présents dans le fichier de mesure "
                           "associé.",
                           true);
  grid->addWidget(Label57, 0, 0);
  grid->addWidget(sComboBox3, 0, 1);
  grid->addWidget(Label98, 0, 2);
  grid->addWidget(SpeedButton1802, 0, 3);

  Label50 = label(this, "Label50", "Droite : ");
  sComboBox1 = plat::named(new QComboBox(this), "sComboBox1");
  sUpDown1 = plat::named(new plat::UpDown(this), "sUpDown1");
  sUpDown1->setToolTip(QStringLiteral("parcourir les droites"));
  sUpDown1->setRange(0, PlanLines + 1);
  grid->addWidget(Label50, 1, 0);
  grid->addWidget(sComboBox1, 1, 1);
  grid->addWidget(sUpDown1, 1, 2);

  Label51 = label(this, "Label51", "Longueur :");
  sEdit2 = plat::named(new QLineEdit(this), "sEdit2");
  Label55 = label(this, "Label55", "cm");
  SpeedButton26 = plat::namedButton(this, "SpeedButton26", "↻",
                         "Raffraichir la longueur de chaque droite et courbe du plan de coupe en cours", true);
  SpeedButton27_all = plat::namedButton(this, "SpeedButton27_all", "All",
                                       "Raffraichir la longueur de chaque droite et courbe de tous les plans de coupe", true);
  grid->addWidget(Label51, 2, 0);
  grid->addWidget(sEdit2, 2, 1);
  grid->addWidget(Label55, 2, 2);
  grid->addWidget(SpeedButton26, 2, 3);
  grid->addWidget(SpeedButton27_all, 2, 4);

  Label52 = label(this, "Label52", "Angle ;");
  sEdit1 = plat::named(new QLineEdit(this), "sEdit1");
  sEdit1->setReadOnly(true);
  Label56 = label(this, "Label56", "°");
  grid->addWidget(Label52, 3, 0);
  grid->addWidget(sEdit1, 3, 1);
  grid->addWidget(Label56, 3, 2);
  col->addLayout(grid);

  sGroupBox1 = plat::named(new QGroupBox(QStringLiteral("Sans"), this), "sGroupBox1");
  auto* group = new QVBoxLayout(sGroupBox1);
  sRadioButton1 = plat::named(new QRadioButton(QStringLiteral("Avec droite suivante"), sGroupBox1), "sRadioButton1");
  sRadioButton2 = plat::named(new QRadioButton(QString::fromUtf8("Avec droite précédente"), sGroupBox1),
                              "sRadioButton2");
  group->addWidget(sRadioButton1);
  group->addWidget(sRadioButton2);
  col->addWidget(sGroupBox1);
  sCheckBox3 = plat::named(new QCheckBox(QStringLiteral("Tout le dessin"), this), "sCheckBox3");
  sCheckBox3->setToolTip(QStringLiteral("Correction du point suivant pour liaison"));
  col->addWidget(sCheckBox3);

  auto* apply = new QHBoxLayout;
  sSpeedButton59 = plat::namedButton(this, "sSpeedButton59", "Appliquer",
                          "Modifier les paramètres de la droite ou courbe sélectionnée", false);
  sSpeedButton465 = plat::namedButton(this, "sSpeedButton465", "Restaurer", "Restaurer les paramètres précédents", false);
  apply->addWidget(sSpeedButton59);
  apply->addWidget(sSpeedButton465);
  col->addLayout(apply);
  sSpeedButton04600 = plat::namedButton(this, "sSpeedButton04600", "Ajouter le plan de coupe en cours",
                             "Ajouter le plan de coupe en cours (Longueur et Nom) dans son tableau de mesure.", true);
  col->addWidget(sSpeedButton04600);
  auto* close = new QHBoxLayout;
  sSpeedButton62 = plat::namedButton(this, "sSpeedButton62", "Annuler", "Annule la dernière modification puis sortie", true);
  sSpeedButton61 = plat::namedButton(this, "sSpeedButton61", "Ok", "Sortie de l'outil de modification des paramètres", true);
  close->addWidget(sSpeedButton62);
  close->addWidget(sSpeedButton61);
  col->addLayout(close);
  col->addStretch(1);

  // activated is emitted when the user picks an item and not when code changes the box. Refilling
  // the list, or showing a line's name with setEditText, therefore never names a line by itself.
  QObject::connect(sComboBox3, qOverload<int>(&QComboBox::activated), this,
                   [this](int item) { plat::guard([this, item] { sComboBox3Change(item); }); });
  plat::onComboChange(sComboBox1, [this] { sComboBox1Change(); });
  QObject::connect(sUpDown1, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown1Click(); }); });
  plat::onEditChange(sEdit2, [this] { sEdit2Change(); });
  plat::onClick(sSpeedButton59, [this] { sSpeedButton59Click(); });
  plat::onClick(sSpeedButton465, [this] { sSpeedButton465Click(); });
  plat::onClick(SpeedButton1802, [this] { SpeedButton1802Click(); });
  // Both ↻ buttons run the same handler, since it refreshes the lengths and the names together.
  plat::onClick(SpeedButton26, [this] { SpeedButton1802Click(); });
  plat::onClick(sSpeedButton61, [this] { sSpeedButton61Click(); });
  plat::onClick(sSpeedButton62, [this] { sSpeedButton62Click(); });
  plat::onClick(sSpeedButton04600, [this] { sSpeedButton04600Click(); });
  plat::onClick(sSpeedButton31_construire, [this] { sSpeedButton31_construireClick(); });
  hide();
}

int PlanLinesPanel::currentLine() const { return sComboBox1->currentIndex() + 1; }

// The plan is redrawn first because the highlight is painted over it; in the other order the new
// drawing would come on top of the mark. DrawCursor takes the line even when highlightLine draws
// nothing for it.
void PlanLinesPanel::highlight(int line) {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  redrawPlan();
  DrawCursor = line;
  highlightLine(*plan, line);
}

void PlanLinesPanel::markLine(int line) {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  DrawCursor = line;
  highlightLine(*plan, line);
}

// Uses drawHighlight directly, so neither the length readout nor CurrentLineLength changes. The
// image is reported as changed whether or not the line could be drawn.
void PlanLinesPanel::HighlightPieceLine(int line) {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  DrawCursor = line;
  drawHighlight(*plan, line);
  if (calls_.planImageChanged) calls_.planImageChanged();
}

// Gives the base picture without this panel's highlight or length label. Anything that must stay
// visible has to be drawn again after this call.
void PlanLinesPanel::redrawPlan() {
  plansService().DrawCuttingPlanBase();
  if (calls_.planImageChanged) calls_.planImageChanged();
}

// Runs at each opening and at each RefreshLineNameList. The backup comes first, so the state
// before any further edit is what gets saved, and a refresh after an edit makes the edited plan
// the new saved state.
void PlanLinesPanel::fillLines(const PlanRef& plan) {
  BackupCutPlan(plan);
  // A stored file name shorter than four characters counts as no measurement file; the notice then
  // appears in red.
  if (std::strlen(MeasurementFileName) >= 4) {
    plat::setFontColor(Label61, plat::clNone);
  } else {
    plat::setFontColor(Label61, plat::clRed);
    Label61->setText(plat::localText({"Aucun fichier mesure !", "No measurement file !"}, LanguageIndex));
    Label61->repaint();
  }
  CutPlanReady = 1;
  sComboBox1->clear();
  sEdit2->clear();
  sEdit1->clear();
  sComboBox1->addItems(PlanLineListItems(ShownPlanLineCount()));
  if (sComboBox1->count() > 0) {
    sComboBox1->setCurrentIndex(0);
    sUpDown1->setPosition(1);  // the browser stands on the line shown
    const PlanLineView first = ViewPlanLine(plan, 1);
    sEdit2->setText(first.length);
    sEdit1->setText(first.angle);
  }
  resetJoinChoices();
}

void PlanLinesPanel::resetJoinChoices() {
  sRadioButton1->setEnabled(true);
  // Checked before sRadioButton2 is unchecked: the two buttons share a parent and exclude each
  // other, and Qt ignores setChecked(false) on the checked button of such a group.
  sRadioButton1->setChecked(true);
  sRadioButton2->setEnabled(false);
  sRadioButton2->setChecked(false);
  sCheckBox3->setEnabled(false);
  sCheckBox3->setChecked(false);
}

// Without a selected plan the panel is not opened at all. The enabled state of the name, length
// and angle fields is left as it was; openForLengths and sSpeedButton460010Click set it after this
// call.
void PlanLinesPanel::sSpeedButton462Click() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  setGeometry(1096, 184, 313, 465);
  show();
  raise();
  // Written again at each opening because openForLengths puts its own title here.
  sLabel27->setText(QStringLiteral("Modification Nom / Mesure"));
  fillLines(*plan);
}

void PlanLinesPanel::RefreshLineNameList() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (plan) fillLines(*plan);
}

void PlanLinesPanel::showPieceLines(const QStringList& items, const QString& length, const QString& angle) {
  {
    // Clearing and filling the box would otherwise be able to signal a change of line and run
    // sComboBox1Change, which browses and redraws the plan while the list is half built.
    const QSignalBlocker quiet(sComboBox1);
    sComboBox1->clear();
    sComboBox1->addItems(items);
    sComboBox1->setCurrentIndex(items.isEmpty() ? -1 : 0);
  }
  sEdit2->setText(items.isEmpty() ? QString() : length);
  sEdit1->setText(items.isEmpty() ? QString() : angle);
  resetJoinChoices();
  sComboBox3->setEnabled(true);
  sEdit2->setEnabled(false);
  sEdit1->setEnabled(false);
  // Comes after sEdit2 has been filled and sComboBox3 enabled, so that a run of sEdit2Change
  // during the filling cannot leave the button enabled in naming mode.
  sSpeedButton59->setEnabled(false);
}

// The ordinary opening has to run first, because it resets the title and the join choices that are
// then overridden. Disabling sComboBox3 is more than display: sEdit2Change reads that state as the
// sign of length mode.
void PlanLinesPanel::openForLengths(const QString& title) {
  sSpeedButton462Click();
  sRadioButton1->setEnabled(false);
  sRadioButton1->setChecked(true);
  sLabel27->setText(title);
  sComboBox3->setEnabled(false);
  sEdit2->setEnabled(true);
}

// Enabling sComboBox3 ends length mode for sEdit2Change, so a change of the length text no longer
// enables Appliquer.
void PlanLinesPanel::sSpeedButton460010Click() {
  sSpeedButton462Click();
  sComboBox3->setEnabled(true);
  sEdit2->setEnabled(false);
  sEdit1->setEnabled(false);
  sSpeedButton59->setEnabled(false);
}

void PlanLinesPanel::sComboBox3Change(int item) {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  const int line = currentLine();
  // Stops on an item outside the list and on an empty line list, where currentLine gives 0. If
  // NamePlanLine then refuses the name, the picture and the message are left alone too.
  if (!plan || item < 0 || item >= sComboBox3->count() || line < 1) return;
  if (!NamePlanLine(*plan, line, sComboBox3->itemText(item))) return;
  redrawPlan();
  DrawCursor = line;
  highlightLine(*plan, line);
  if (calls_.setInfo)
    calls_.setInfo(plat::localText({"Si vous attribuez ou modifiez le Nom d'une droite ou courbe d'un plan de coupe, "
                                    "vous devez supprimer et recréer la taille associée à cette droite ou courbe",
                                    "If you assign or modify the Name of a line or curve of a section plane, you must "
                                    "delete and recreate the size associated with this line or curve."},
                                   LanguageIndex),
                   plat::clHighlight);
}

// An emptied box reports -1 and is ignored. Otherwise the index becomes a position, for example
// index 2 gives position 3, and the browser's handler does the rest, so both controls share one
// path.
void PlanLinesPanel::sComboBox1Change() {
  if (sComboBox1->currentIndex() < 0) return;
  sUpDown1->setPosition(sComboBox1->currentIndex() + 1);
  sUpDown1Click();
}

void PlanLinesPanel::sUpDown1Click() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  // The plan's texts are written at size 10; the printing's holder follows.
  if (plat::Canvas* canvas = calls_.planImage ? calls_.planImage() : nullptr) {
    canvas->font().setPointSize(10);
    GetTextAttributes() = canvas->font();
  }
  const int line = WrapLinePosition(sUpDown1->position(), sComboBox1->count());
  if (line < 1) return;
  sUpDown1->setPosition(line);
  sComboBox1->setCurrentIndex(line - 1);
  // The callback runs before showLine, so whatever follows the browser is already on the new line
  // when the plan is drawn.
  if (calls_.lineBrowsed) calls_.lineBrowsed(line);
  showLine(*plan, line);
}

void PlanLinesPanel::showLine(const PlanRef& plan, int line) {
  const PlanLineView view = ViewPlanLine(plan, line);
  // The name must be set before the highlight at the end, because writeLengthLabel takes the
  // label's name from the current text of sComboBox3. Set later, the label would carry the name of
  // the line browsed before.
  sComboBox3->setEditText(view.name);
  sEdit2->setText(view.length);
  // The red caption marks a line that ViewPlanLine reports as short; the default colour has to be
  // put back for the others, or the red would stay on while browsing.
  plat::setFontColor(Label51, view.shortLine ? plat::clRed : plat::clNone);
  sEdit1->setText(view.angle);
  redrawPlan();
  // Drawn after the plan and before the highlight, so that the outline is not covered by the fresh
  // plan and the marked line lies on top of both.
  if (GradedOutlineShown == 1) outlinesService().DrawSizeOutline();
  DrawCursor = line;
  highlightLine(plan, line);
}

// The label is written only if the line itself could be drawn. writeLengthLabel leaves early,
// without reporting a change, when it has no active label, so the image is reported here as well.
void PlanLinesPanel::highlightLine(const PlanRef& plan, int line) {
  if (!drawHighlight(plan, line)) return;
  writeLengthLabel(plan, line);
  if (calls_.planImageChanged) calls_.planImageChanged();
}

bool PlanLinesPanel::drawHighlight(const PlanRef& plan, int line) {
  plat::Canvas* canvas = calls_.planImage ? calls_.planImage() : nullptr;
  if (!canvas || line < 1 || line >= PlanLines) return false;
  // A zoom of 10 is used when no callback is set. The same fallback is used for the label and for
  // a length change, so that all of them work at one scale.
  const int z = calls_.zoom ? calls_.zoom() : 10;
  const int v = plan.view, p = plan.plan;
  auto at = [z](float x, float y) { return QPoint(PlanScreen(x, z), PlanScreen(y, z)); };
  canvas->brush().color = plat::clFuchsia;
  canvas->pen().color = plat::clFuchsia;
  canvas->pen().width = 3;
  const QPoint start = at(CutPlanX[v][p][line - 1], CutPlanY[v][p][line - 1]);
  const QPoint end = at(CutPlanX[v][p][line], CutPlanY[v][p][line]);
  if (CutPlanLineKind[v][p][line] == 1) {
    if (CutPlanX[v][p][line - 1] > 10) canvas->moveTo(start.x(), start.y());
    canvas->lineTo(end.x(), end.y());
  } else {
    // A curve stores a single control point, which serves as both inner points of the cubic
    // Bézier. Its ends come from the curve's own start and end arrays, while the point names below
    // are placed at the plan points.
    const QPoint control = at(CutPlanControlX[v][p][line], CutPlanControlY[v][p][line]);
    canvas->polyBezier({at(CutPlanCurveStartX[v][p][line], CutPlanCurveStartY[v][p][line]), control, control,
                        at(CutPlanCurveEndX[v][p][line], CutPlanCurveEndY[v][p][line])});
  }
  canvas->brush().color = plat::clWhite;
  canvas->pen().color = plat::clNone;
  canvas->textOut(start.x() + 10, start.y(), QStringLiteral("P%1").arg(line - 1));
  canvas->textOut(end.x() - 20, end.y(), QStringLiteral("P%1").arg(line));
  return true;
}

// The label's place is worked out from the plan, the name now in sComboBox3 and the zoom, so the
// box must already show the name of `line`.
void PlanLinesPanel::writeLengthLabel(const PlanRef& plan, int line) {
  plat::Canvas* canvas = calls_.planImage ? calls_.planImage() : nullptr;
  const PlanLineLengthLabelPlace label =
      PlaceCuttingPlanLineLength(plan, line, sComboBox3->currentText(), calls_.zoom ? calls_.zoom() : 10);
  // Without an image or an active label, CurrentLineLength and the readout keep the values of the
  // line measured before. An active label that has no place on the image still updates both; only
  // the text on the image is left out.
  if (!canvas || !label.active) return;
  canvas->pen().width = 1;
  canvas->brush().color = plat::clWhite;
  canvas->pen().color = plat::clWhite;
  CurrentLineLength = label.length;
  if (calls_.showReadout) calls_.showReadout(label.lengthText);
  if (label.placed) canvas->textOut(label.at.x(), label.at.y(), label.text);
  if (calls_.planImageChanged) calls_.planImageChanged();
}

// Applies the typed length to the line selected in sComboBox1. Every result but Changed returns
// before the redraw, leaving the typed text and both buttons as they are, so the user can correct
// the entry and try again.
void PlanLinesPanel::sSpeedButton59Click() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  const QString text = sEdit2->text();
  const int line = currentLine();
  switch (ChangePlanLineLength(*plan, line, text, calls_.zoom ? calls_.zoom() : 10)) {
    case LineLengthResult::Refused:
      InformVardelis({"La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des chiffres.",
                      "The length contains one or more Alphanumeric characters! Please enter only numbers."});
      return;
    case LineLengthResult::LastLine:
      InformVardelis({"La dernière droite du tracé ne peut être modifiée\n que sur le tracé d'origine avant isolation.",
                      "Llast line of the path can not be changed  n than on the original route before isolation."});
      return;
    case LineLengthResult::NotANumber:
      plat::reportNotANumber(text, LanguageIndex);
      return;
    case LineLengthResult::NoLine:
      return;
    case LineLengthResult::Changed:
      break;
  }
  // The plan with the changed line's length label; the line is not
  // highlighted again.
  redrawPlan();
  writeLengthLabel(*plan, line);
  // Restaurer becomes available right after a change, and Appliquer waits until the length is
  // edited again, so the same entry is not applied twice by a second click.
  sSpeedButton465->setEnabled(true);
  sSpeedButton59->setEnabled(false);
}

// Also called by sSpeedButton62Click, so it has to work while its own button is disabled. The
// redraw leaves the plan without a highlight, and the length and angle fields are not filled
// again.
void PlanLinesPanel::sSpeedButton465Click() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  RestoreCutPlan(*plan);
  redrawPlan();
  sSpeedButton465->setEnabled(false);
}

// An enabled name box means naming mode, in which a length cannot be applied. In either mode a
// change of the length text withdraws Restaurer until the next successful Appliquer.
void PlanLinesPanel::sEdit2Change() {
  if (!sComboBox3->isEnabled()) sSpeedButton59->setEnabled(true);
  sSpeedButton465->setEnabled(false);
}

void PlanLinesPanel::SpeedButton1802Click() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  if (!plan) return;
  // The lengths are computed before the line is shown again, so that the sUpDown1Click at the end
  // reads the new values. That last call also puts back the line's name, which clearing the box
  // has removed.
  ComputePieceLineLengths(*plan);
  sComboBox3->clear();
  const std::vector<MeasureRowTextArray> rows = calls_.listedRows ? calls_.listedRows() : std::vector<MeasureRowTextArray>{};
  if (rows.empty()) return;
  // One call both copies the listed rows to the measurement table and returns the names to offer,
  // so the box and the table come from the same rows.
  const QStringList names = CopyListedRowsToTable(rows);
  sComboBox3->addItems(names);
  sComboBox3->setCurrentIndex(-1);  // filled, no name chosen (an empty box would take its first)
  Label98->setText(QStringLiteral("(%1)").arg(names.size()));
  sUpDown1Click();
}

// Keeps the changes, since Appliquer and the name list have already written them to the plan. The
// redraw only takes the highlight and label off the picture.
void PlanLinesPanel::sSpeedButton61Click() {
  hide();
  redrawPlan();
}

// Hides the panel even when no plan is selected, in which case nothing is restored.
void PlanLinesPanel::sSpeedButton62Click() {
  sSpeedButton465Click();
  hide();
}

namespace {

// Without a callback the list counts as not empty, so the two table commands go ahead.
bool planListEmpty(const PlanLinesPanel::Calls& calls) { return calls.planListEmpty && calls.planListEmpty(); }

}  // namespace

// When no plan is selected, `empty` is true and the default PlanRef only fills the argument.
// AddPlanLinesToTable answers with flags, which are carried out here in a fixed order: message,
// hiding, showing the rows, then storing the base measures.
void PlanLinesPanel::sSpeedButton04600Click() {
  const std::optional<PlanRef> plan = calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt;
  const bool empty = planListEmpty(calls_) || !plan;
  const PlanLineRowsOutcome out = AddPlanLinesToTable(plan.value_or(PlanRef{}), empty);
  if (!out.infoText.isEmpty() && calls_.setInfo) calls_.setInfo(out.infoText, out.infoColour);
  if (out.hidePanel) hide();
  if (out.rowsChanged && calls_.rowsChanged) calls_.rowsChanged();
  if (out.storeBaseMeasures && calls_.storeBaseMeasures) calls_.storeBaseMeasures();
}

// Works from the view slots and not from the selected plan, so no plan needs to be selected.
// tableRebuilt is called before rowsChanged, which lets its receiver deal with the replaced rows
// before they are shown again.
void PlanLinesPanel::sSpeedButton31_construireClick() {
  const PlanLineRowsOutcome out =
      RebuildTableFromPlans(planListEmpty(calls_), calls_.viewSlots ? calls_.viewSlots() : std::vector<int>{});
  if (!out.infoText.isEmpty() && calls_.setInfo) calls_.setInfo(out.infoText, out.infoColour);
  if (out.hidePanel) hide();
  if (out.rowsChanged && calls_.tableRebuilt) calls_.tableRebuilt();
  if (out.rowsChanged && calls_.rowsChanged) calls_.rowsChanged();
  // Browsing comes last, so the line is shown after the receivers have handled the new table.
  if (out.browse) sUpDown1Click();
}

void PlanLinesPanel::mousePressEvent(QMouseEvent* event) {
  dragStart_ = event->position().toPoint();
  dragged_ = false;
}

// The left button must be held; a move with another button does not drag the panel.
void PlanLinesPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  // The panel moves by the pointer's distance from the press point. Pressed at (10, 10) and now at
  // (15, 12), it moves by (5, 2), which puts the pointer back at (10, 10) inside the panel, so
  // dragStart_ needs no update.
  move(pos() + event->position().toPoint() - dragStart_);
  dragged_ = true;
}

// A plain click on the panel's background ends the current tool, while a drag keeps it, so the
// panel can be moved aside in the middle of an operation.
void PlanLinesPanel::mouseReleaseEvent(QMouseEvent*) {
  if (!dragged_) {
    ToolMode = ToolNone;
    ToolModeSpare = 0;
  }
}

}  // namespace talven

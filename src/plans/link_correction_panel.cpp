/*
 * Edits the link of one plan line at a time, for the created size selected in the window. The
 * handlers ask the window's callbacks for the plan, size and zoom at the moment of use, change the
 * tables through the link-correction functions, then have the plan and outline services redraw.
 * They share global state: CutPlanLineIndex is the line being edited, LinkCornerBase the value
 * that up-down positions are added to, and LinkChoiceEnabled the lock on link changes. Opening
 * saves the corrections before anything is stored, browsing takes a new base for each line, and
 * cancelling restores the saved copies.
 */
#include "plans/link_correction_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/shaping.h"
#include "measures/measures_state.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plan_lines.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_service.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "printing/printing_state.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// The buttons stop short of the arrows' range.
constexpr int ButtonStep = 2;
// A position counts for 10 table units, so the buttons reach 14000 units either side of the base.
constexpr int ButtonLimit = 1400;
// The arrows reach 15000 units either side of the base.
constexpr int ArrowLimit = 1500;
// One arrow click moves 4 positions, or 40 table units; at zoom 3 that is (40 / 10) x 3 = 12
// pixels. A button click moves half as far.
constexpr int ArrowStep = 4;

QLabel* label(QWidget* parent, const char* name, const char* text) {
  return plat::named(new QLabel(QString::fromUtf8(text), parent), name);
}

QPushButton* pushButton(QWidget* parent, const char* name, const char* caption) {
  return plat::named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

// Position 0 means "the base, unchanged", so the range is symmetric around it. The sign of the
// increment depends on the direction: the vertical control counts the opposite way from the
// horizontal one for the same arrow.
plat::UpDown* correctionUpDown(QWidget* parent, const char* name, bool horizontal) {
  auto* ud = plat::named(new plat::UpDown(parent), name);
  ud->setRange(-ArrowLimit, ArrowLimit);
  ud->setIncrement(horizontal ? ArrowStep : -ArrowStep);
  ud->setHorizontal(horizontal);
  ud->setPosition(0);
  return ud;
}

}  // namespace

LinkCorrectionPanel::LinkCorrectionPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel57"));
  setAutoFillBackground(true);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(6, 6, 6, 6);
  sLabel25 = label(this, "sLabel25", "Correction liaison angulaire");
  col->addWidget(sLabel25, 0, Qt::AlignHCenter);
  auto* on = new QHBoxLayout;
  Label189 = label(this, "Label189", "Sur :");
  Label190 = label(this, "Label190", "");
  plat::setFontColor(Label190, plat::clFuchsia);
  on->addWidget(Label189);
  on->addWidget(Label190, 1);
  col->addLayout(on);

  auto* browse = new QHBoxLayout;
  Label181 = label(this, "Label181", "Parcourrir liaison :");
  sUpDown7 = plat::named(new plat::UpDown(this), "sUpDown7");
  sUpDown7->setToolTip(QStringLiteral("parcourir les droites"));
  // The range leaves one position below the first line and goes past the last, so the arrows can
  // step outside the list; sUpDown7Click then brings the position back to a listed line.
  sUpDown7->setRange(0, PlanLines + 1);
  browse->addWidget(Label181);
  browse->addWidget(sUpDown7);
  browse->addStretch(1);
  col->addLayout(browse);

  sCheckBox17_avec = plat::named(new QRadioButton(QStringLiteral("Avec liaison"), this), "sCheckBox17_avec");
  sCheckBox18_sans = plat::named(new QRadioButton(QStringLiteral("Sans liaison"), this), "sCheckBox18_sans");
  sCheckBox17_avec->setChecked(true);
  // One choice of its own, apart from the radios of the two group boxes.
  auto* link = new QButtonGroup(this);
  link->addButton(sCheckBox17_avec);
  link->addButton(sCheckBox18_sans);
  col->addWidget(sCheckBox17_avec);
  col->addWidget(sCheckBox18_sans);
  sRadioButton31_inversion =
      plat::named(new QCheckBox(QStringLiteral("Inversion (Pn)"), this), "sRadioButton31_inversion");
  sRadioButton30_inversion =
      plat::named(new QCheckBox(QStringLiteral("Inversion (Pn+1)"), this), "sRadioButton30_inversion");
  col->addWidget(sRadioButton31_inversion);
  col->addWidget(sRadioButton30_inversion);

  sGroupBox20 = plat::named(new QGroupBox(QStringLiteral("Appliquer sur"), this), "sGroupBox20");
  auto* applyOn = new QHBoxLayout(sGroupBox20);
  sRadioButton38 = plat::named(new QRadioButton(QStringLiteral("La taille"), sGroupBox20), "sRadioButton38");
  sRadioButton41 = plat::named(new QRadioButton(QStringLiteral("Sa marge"), sGroupBox20), "sRadioButton41");
  sRadioButton38->setChecked(true);
  applyOn->addWidget(sRadioButton38);
  applyOn->addWidget(sRadioButton41);
  col->addWidget(sGroupBox20);

  auto* corner = new QGridLayout;
  sUpDown9 = correctionUpDown(this, "sUpDown9", true);
  sButton6 = pushButton(this, "sButton6", "-");
  sButton5 = pushButton(this, "sButton5", "+");
  sUpDown11 = correctionUpDown(this, "sUpDown11", false);
  sButton8 = pushButton(this, "sButton8", "+");
  sButton7 = pushButton(this, "sButton7", "-");
  sSpeedButton43_centrer = plat::namedButton(this, "sSpeedButton43_centrer", "Centrer", "Centrer", true);
  corner->addWidget(sButton8, 0, 1);
  corner->addWidget(sUpDown11, 1, 1);
  corner->addWidget(sButton7, 2, 1);
  corner->addWidget(sButton6, 1, 0);
  corner->addWidget(sUpDown9, 3, 1);
  corner->addWidget(sButton5, 1, 2);
  corner->addWidget(sSpeedButton43_centrer, 4, 1);
  col->addLayout(corner);

  sGroupBox19 =
      plat::named(new QGroupBox(QStringLiteral("Appliquer sur toutes les marges"), this), "sGroupBox19");
  auto* all = new QHBoxLayout(sGroupBox19);
  sRadioButton36 = plat::named(new QRadioButton(QStringLiteral("Oui"), sGroupBox19), "sRadioButton36");
  sRadioButton37 = plat::named(new QRadioButton(QStringLiteral("Non"), sGroupBox19), "sRadioButton37");
  sRadioButton37->setChecked(true);
  all->addWidget(sRadioButton36);
  all->addWidget(sRadioButton37);
  col->addWidget(sGroupBox19);

  auto* close = new QHBoxLayout;
  sSpeedButton54_annuler = plat::namedButton(this, "sSpeedButton54_annuler", "Annuler",
                                             "Annule la dernière modification puis sortie", true);
  sSpeedButton55_sortie = plat::namedButton(this, "sSpeedButton55_sortie", "Ok",
                                            "Sortie de l'outil de modification des paramètres", true);
  close->addWidget(sSpeedButton54_annuler);
  close->addWidget(sSpeedButton55_sortie);
  col->addLayout(close);
  col->addStretch(1);

  // Connected after the default radios are checked above, so building the panel runs none of the
  // handlers, which would otherwise store corrections before the callbacks are set.
  QObject::connect(sUpDown7, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown7Click(); }); });
  QObject::connect(sUpDown9, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown9Click(); }); });
  QObject::connect(sUpDown11, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown11Click(); }); });
  plat::onRadioClick(sCheckBox17_avec, [this] { sRadioButton30_avec_liaisonClick(); });
  plat::onRadioClick(sCheckBox18_sans, [this] { sCheckBox18_sansClick(); });
  plat::onCheckClick(sRadioButton31_inversion, [this] { sRadioButton31_inversionClick(); });
  plat::onCheckClick(sRadioButton30_inversion, [this] { sRadioButton30_inversionClick(); });
  plat::onRadioClick(sRadioButton36, [this] { sRadioButton36Click(); });
  plat::onRadioClick(sRadioButton37, [this] { sRadioButton37Click(); });
  plat::onRadioClick(sRadioButton38, [this] { sRadioButton38Click(); });
  plat::onRadioClick(sRadioButton41, [this] { sRadioButton41Click(); });
  const std::pair<QPushButton*, void (LinkCorrectionPanel::*)()> buttons[] = {
      {sButton5, &LinkCorrectionPanel::sButton5Click},
      {sButton6, &LinkCorrectionPanel::sButton6Click},
      {sButton7, &LinkCorrectionPanel::sButton7Click},
      {sButton8, &LinkCorrectionPanel::sButton8Click}};
  // The handler is copied into h because a structured binding cannot be captured directly in
  // C++17, and the copy also outlives the local array.
  for (const auto& [b, handler] : buttons)
    QObject::connect(b, &QPushButton::clicked, this, [this, h = handler] { plat::guard([this, h] { (this->*h)(); }); });
  plat::onClick(sSpeedButton43_centrer, [this] { sSpeedButton43_centrerClick(); });
  plat::onClick(sSpeedButton54_annuler, [this] { sSpeedButton54_annulerClick(); });
  plat::onClick(sSpeedButton55_sortie, [this] { sSpeedButton55_sortieClick(); });
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
  // Starts hidden; sSpeedButton31_correctionClick is what shows it.
  hide();
}

// The two radios share a group box and exclude each other, so a store writes the size table or the
// margin table, not both.
CornerTarget LinkCorrectionPanel::target() const {
  return {sRadioButton38->isChecked(), sRadioButton41->isChecked()};
}

// The plan base is drawn first and the graded outline after it, so that the outline ends up on
// top.
void LinkCorrectionPanel::redrawPlan() {
  plansService().DrawCuttingPlanBase();
  if (GradedOutlineShown == 1) outlinesService().DrawSizeOutline();
}

// The line marked over what the plan image shows: the sizes just drawn
// stay. The length label is the browser's, written last.
void LinkCorrectionPanel::highlight(int line) {
  DrawCursor = line;
  if (lines_ && line >= 1) lines_->HighlightPieceLine(line);
}

void LinkCorrectionPanel::redrawCheckedSizes() {
  if (calls_.redrawCheckedSizes) calls_.redrawCheckedSizes();
}

// Covers the seven controls that shift the corner. The inversions, the target radios and the "all
// sizes" choice stay usable when the line has no link.
void LinkCorrectionPanel::setCorrectionControlsEnabled(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{sButton8, sButton7, sUpDown11, sSpeedButton43_centrer, sUpDown9,
                                                    sButton6, sButton5})
    w->setEnabled(on);
}

// Moves the shift already stored into the base and starts counting from 0 again. With CornerDx at
// 237 the base becomes 230, and a later position of 4 stores 270. Resetting the positions without
// taking the base again would make the next store jump back to the older base. No table is written
// here.
void LinkCorrectionPanel::centre() {
  sUpDown9->setPosition(0);
  sUpDown11->setPosition(0);
  if (const std::optional<PlanRef> p = plan()) TakeLinkCornerBase(*p, sizeItem(), CutPlanLineIndex);
}

// Without a selected plan the panel does not open. Otherwise the line list is refreshed and the
// link point computed for the current line and zoom before the panel appears.
void LinkCorrectionPanel::sSpeedButton31_correctionClick() {
  const std::optional<PlanRef> p = plan();
  if (!p) return;
  if (lines_) lines_->RefreshLineNameList();
  SetLinkPoint(*p, sizeItem(), CutPlanLineIndex, zoom());
  // Has to come before any store of this session, since "Annuler" goes back to exactly this copy.
  // Each opening replaces the copy of the one before.
  SaveLinkCorrections();
  plat::setFontColor(Label190, plat::clFuchsia);
  Label190->setText(calls_.sizeItemText ? calls_.sizeItemText() : QString());
  centre();
  // The place is set at every opening, so a position reached by dragging is not kept.
  setGeometry(1200, 50, 281, 659);
  show();
  raise();
}

// Shows the line the browser points at: fits the position to the list, fills the line panel's
// fields, redraws the plan, then marks the line. It needs both a plan and the line panel. It is
// also called after an inversion change to refresh the display.
void LinkCorrectionPanel::sUpDown7Click() {
  const std::optional<PlanRef> p = plan();
  if (!p || !lines_) return;
  // The plan's texts are written at size 10; the printing's holder follows.
  if (plat::Canvas* canvas = calls_.planImage ? calls_.planImage() : nullptr) {
    canvas->font().setPointSize(10);
    GetTextAttributes() = canvas->font();
  }
  sUpDown9->setPosition(0);
  sUpDown11->setPosition(0);
  QComboBox* list = lines_->sComboBox1;
  const int line = WrapLinePosition(sUpDown7->position(), list->count());
  if (line < 1) return;  // no line listed: nothing to show
  sUpDown7->setPosition(line);
  {
    // Keeps the index change from running the list's own handlers in the middle of this one.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(line - 1);
  }
  lines_->sUpDown1->setPosition(line);
  const PlanLineView view = ViewPlanLine(*p, line, ChordAngleEntry::OfLine);
  lines_->sComboBox3->setEditText(view.name);
  lines_->sEdit2->setText(view.length);
  lines_->sEdit1->setText(view.angle);
  redrawPlan();
  DrawCursor = CutPlanLineIndex = line;
  // Belongs with the two resets above: positions at 0 and a base from the new line. With the
  // previous line's base, the next store would write that line's correction into this one.
  TakeLinkCornerBase(*p, sizeItem(), line);
  // While this is 0, StoreLineFlag leaves the link element alone, so setting a radio to show the
  // line's state cannot change that state.
  LinkChoiceEnabled = 0;
  if (ShownLineFlag(LineFlag::Link, line))
    sCheckBox17_avec->setChecked(true);
  else
    sCheckBox18_sans->setChecked(true);
  LinkChoiceEnabled = 1;
  highlight(line);
  outlinesService().DrawSizeOutline();
  if (MarginActive == 1) outlinesService().DrawSizeMarginOutline();
  // The length label over the outlines, so that none covers it.
  DrawCursor = line;
  lines_->writeLengthLabel(*p, line);
}

// Common path of both inversions. The line is kept in a local because sUpDown7Click sets
// CutPlanLineIndex again from the browser's position.
void LinkCorrectionPanel::inversionClicked(LineFlag flag, QCheckBox* box) {
  const std::optional<PlanRef> p = plan();
  if (!p) return;
  const int line = CutPlanLineIndex;
  StoreLineFlag(*p, flag, line, sizeItem(), box->isChecked());
  redrawPlan();
  // The store reads the horizontal position, so it runs before the browsing step, which puts that
  // position back to 0.
  sTrackBar3Change();
  sUpDown7Click();
  highlight(line);
}

void LinkCorrectionPanel::sRadioButton31_inversionClick() {
  inversionClicked(LineFlag::InvertPn, sRadioButton31_inversion);
}

void LinkCorrectionPanel::sRadioButton30_inversionClick() {
  inversionClicked(LineFlag::InvertPnNext, sRadioButton30_inversion);
}

// Stores the link as set without reading the radio, then repeats the horizontal store so that the
// corner is drawn with its correction. The corner controls come back on, undoing what "Sans
// liaison" switched off.
void LinkCorrectionPanel::sRadioButton30_avec_liaisonClick() {
  const std::optional<PlanRef> p = plan();
  if (!p) return;
  const int line = CutPlanLineIndex;
  ProjectModified = 1;
  StoreLineFlag(*p, LineFlag::Link, line, sizeItem(), true);
  redrawPlan();
  sTrackBar3Change();
  highlight(line);
  setCorrectionControlsEnabled(true);
}

// "Sans liaison": the browsed line's link removed for the size shown (no
// flag changes while the panel sets its radios itself), the flags kept in
// the size's slot whether the radio is checked or not, a horizontal store,
// and the corrections switched off.
void LinkCorrectionPanel::sCheckBox18_sansClick() {
  ProjectModified = 1;
  const std::optional<PlanRef> p = plan();
  if (!p) return;
  const int line = CutPlanLineIndex;
  const bool checked = sCheckBox18_sans->isChecked();
  // When the radio is not checked, the flag is written back as it stands: a shown 1 stays 1, and
  // what remains is the copy of the displayed table into the size's slot.
  StoreLineFlag(*p, LineFlag::Link, line, sizeItem(), checked ? false : ShownLineFlag(LineFlag::Link, line));
  if (checked) redrawPlan();
  sTrackBar3Change();
  highlight(line);
  setCorrectionControlsEnabled(false);
}

// Every corner change goes through here. It writes base + 10 x position for one axis into the
// chosen table, between the outline service's begin and finish calls, which must stay paired. The
// result of the write is not tested, so the finish also runs when no size is selected or the line
// is 0.
void LinkCorrectionPanel::store(CornerAxis axis) {
  const std::optional<PlanRef> p = plan();
  if (!p) return;
  const int line = CutPlanLineIndex;
  outlinesService().BeginCornerStore();
  const plat::UpDown* ud = axis == CornerAxis::Horizontal ? sUpDown9 : sUpDown11;
  StoreCornerCorrection(*p, axis, sizeItem(), line, ud->position(), target());
  // Gathers the panel's state for the finishing step, which does not read the widgets itself. The
  // horizontal position is passed for a vertical store too.
  CornerStoreDone done;
  done.linkPointX = LinkPoint.x;
  done.linkPointY = LinkPoint.y;
  done.horizontalPosition = sUpDown9->position();
  done.zoom = zoom();
  done.sizeMargin = sRadioButton41->isChecked();
  done.applyToAll = sRadioButton36->isChecked();
  // Passed as a callback so that the service decides when to run the copy to all sizes.
  done.applyToAllSizes = [this] { sRadioButton36Click(); };
  outlinesService().FinishCornerStore(line, done);
}

void LinkCorrectionPanel::sUpDown9Click() { store(CornerAxis::Horizontal); }
void LinkCorrectionPanel::sUpDown11Click() { store(CornerAxis::Vertical); }
void LinkCorrectionPanel::sTrackBar3Change() { store(CornerAxis::Horizontal); }
void LinkCorrectionPanel::sTrackBar4Change() { store(CornerAxis::Vertical); }

// Copies the line's corrections from the selected size to the others, in the size or margin table
// according to target(). It must not call store(), which hands this same handler on as a callback.
void LinkCorrectionPanel::sRadioButton36Click() {
  const std::optional<PlanRef> p = plan();
  if (!p) return;
  CopyCornerToAllSizes(*p, sizeItem(), CutPlanLineIndex, target());
  redrawCheckedSizes();
}

// Centring first makes both stores write base + 0, so the shown size keeps its correction, cut to
// a multiple of 10. Values already copied to other sizes are not taken back.
void LinkCorrectionPanel::sRadioButton37Click() {
  centre();
  sTrackBar3Change();
  sTrackBar4Change();
}

// The positions are not reset, so the current shift is written at once on both axes into the newly
// chosen table. The other table keeps its values.
void LinkCorrectionPanel::sRadioButton38Click() {
  sTrackBar3Change();
  sTrackBar4Change();
}

// The base still comes from the size table: with a size base of 230 and position 4, the margin
// receives 270.
void LinkCorrectionPanel::sRadioButton41Click() {
  sTrackBar3Change();
  sTrackBar4Change();
}

// The bound is applied after the step: from 1399, 1401 is cut to 1400. The handler calls the store
// itself rather than relying on the up-down's click signal.
void LinkCorrectionPanel::sButton5Click() {
  sUpDown9->setPosition(std::min(sUpDown9->position() + ButtonStep, ButtonLimit));
  sTrackBar3Change();
}

void LinkCorrectionPanel::sButton6Click() {
  sUpDown9->setPosition(std::max(sUpDown9->position() - ButtonStep, -ButtonLimit));
  sTrackBar3Change();
}

// From position 10 this gives 12; with a vertical base of 30 the store writes 30 + 120 = 150.
void LinkCorrectionPanel::sButton8Click() {
  sUpDown11->setPosition(std::min(sUpDown11->position() + ButtonStep, ButtonLimit));
  sTrackBar4Change();
}

void LinkCorrectionPanel::sButton7Click() {
  sUpDown11->setPosition(std::max(sUpDown11->position() - ButtonStep, -ButtonLimit));
  sTrackBar4Change();
}

// Leaves the stored correction in place and only makes it the new base.
void LinkCorrectionPanel::sSpeedButton43_centrerClick() { centre(); }

// Nothing is left to commit, as each change was written to the tables when it was made.
void LinkCorrectionPanel::sSpeedButton55_sortieClick() { hide(); }

// Brings back the corner corrections saved at opening; the link and inversion flags are not part
// of that copy. The tables are restored first so that the redraws below show the old corners.
void LinkCorrectionPanel::sSpeedButton54_annulerClick() {
  RestoreLinkCorrections();
  DrawCursor = CutPlanLineIndex;
  outlinesService().DrawCornerLink();
  redrawCheckedSizes();
  if (MarginActive == 1) outlinesService().DrawSizeMarginOutline();
  MeasureFileModified = 1;
  hide();
  // Needed before the two stores. If 200 was saved and position 8 had made it 280, the restore
  // gives 200 and centring stores 200 + 0; with the position left at 8, the stores would write the
  // cancelled shift again.
  centre();
  sTrackBar3Change();
  sTrackBar4Change();
}

}  // namespace talven

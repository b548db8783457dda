/*
 * Builds the window where the trousers segment lengths are shown and edited, and turns its buttons
 * and boxes into commands. No trace is computed here: actions leave through run() as a
 * TrousersCommand, and the frame's callbacks supply the canvas, width and zoom for the red line of
 * the undo. The constructor creates the edits in the order of TrousersSegmentEdits, keeps them in
 * segments_ and connects the handlers last. Undo relies on names, edits and
 * TrousersSegmentPrevious sharing that order. Frame callbacks may be unset, so each is tested
 * before its call.
 */
#include "blocks/trousers_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <string_view>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "platform/whole_numbers.h"
#include "platform/widgets.h"

namespace talven {

using plat::named;

namespace {

// The captions of the segment rows, by their place in TrousersSegmentEdits
// (the window's four heights have captions of their own).
constexpr std::array<const char*, TrousersMeasureFirst> kSegmentCaptions = {
    "M N | M' N'", "N O | N' O'", "O P | O' P'", "P Q | P' Q'", "M Q | M'Q'", "A B",   "A M",   "M B",   "C D",
    "N D",         "C N",         "E H",         "O H",         "E F",        "E G",   "I J",   "P J",   "K L",
    "Q L",         "A' B'",       "A' M'",       "M' B'",       "Ax",         "Ay",    "C' D'", "N' D'", "C' N'",
    "E' H'",       "O' H'",       "E' F'",       "E' G'",       "I' J'",      "P' J'", "K' L'", "Q' L'"};

// The fields that only show what the build computes: the heights of the
// leg and, in both views, the rows the user may not type in. The build
// never enables them, so they stay read-only.
bool DisplayOnly(std::string_view name) {
  // The heights are the first TrousersHeightCount names of the table, so a name moved within the
  // table may become editable. The comparison is by characters, not by pointer.
  for (int i = 0; i < TrousersHeightCount; ++i)
    if (name == TrousersSegmentEdits[static_cast<std::size_t>(i)]) return true;
  for (const TrousersViewFields* view : {&TrousersFrontFields, &TrousersBackFields})
    for (int row = 0; row < TrousersViewSegments; ++row)
      if (!TrousersRowEditable(row) && name == view->segment(row)) return true;
  return false;
}

// Five characters at most for what the user types into a field; the values
// the build, "Appliquer" and the measure panel write keep every character,
// so that they read back whole (a cut "20,29" would stand for 20,3).
void LimitTyping(QLineEdit* edit) { plat::limitTyping(edit, 5); }

}  // namespace

// The factor 0.1 * zoom makes zoom 10 the natural size, while the 20 is applied after scaling and
// stays 20 pixels at every zoom. With zoom 5 and a key point at 300, the line starts at 0.5 * 300
// - 20 = 130.
QLine TrousersUndoLine(int image2Width, int zoom) {
  const int x = image2Width / 2;
  return QLine(x, plat::truncToInt(0.1 * zoom * BustKeyPoints.Y[7] - 20), x,
               plat::truncToInt(0.1 * zoom * FigureY[7] + 20));
}

TrousersPanel::TrousersPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel62"));
  setAutoFillBackground(true);
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
  auto* lay = new QVBoxLayout(this);
  sLabel148 = named(new QLabel(QStringLiteral("PANTALON"), this), "sLabel148");
  lay->addWidget(sLabel148);
  sScrollBox1 = named(new QScrollArea(this), "sScrollBox1");
  auto* content = new QWidget;
  auto* grid = new QGridLayout(content);
  // The segments in three groups, each under its heading: the heights of
  // both views, the widths, then the four lengths measured from the waist,
  // which carry captions of their own.
  sLabel152 = named(new QLabel(QString::fromUtf8("Les hauteurs en cm (vue de face et de derrière)"), content),
                    "sLabel152");
  sLabel151 = named(new QLabel(QStringLiteral("Les largeurs en cm"), content), "sLabel151");
  sLabel153 = named(new QLabel(QStringLiteral("Les longueurs en cm"), content), "sLabel153");
  // Each pair gives the slot before which a heading is placed: slots 0 to 4 are heights, and the
  // widths run from 5 up to TrousersMeasureFirst.
  const std::pair<int, QLabel*> headings[] = {{0, sLabel152}, {5, sLabel151}, {TrousersMeasureFirst, sLabel153}};
  const struct {
    QLabel* TrousersPanel::*label;
    const char* name;
    const char* caption;
    const char* text;
  } lengths[4] = {{&TrousersPanel::Label267, "Label267", "Hauteur bassin / hancge", "20"},
                  {&TrousersPanel::Label268, "Label268", "Hauteur montant", "26"},
                  {&TrousersPanel::Label270, "Label270", "Hauteur genoux", "57"},
                  {&TrousersPanel::Label273, "Label273", "Hauteur cheville", "94"}};
  // The grid row runs ahead of the slot index because the headings take rows too: slot 0 lands in
  // row 1, slot 4 in row 5, the next heading in row 6 and slot 5 in row 7.
  int row = 0;
  for (int i = 0; i < TrousersSegmentCount; ++i) {
    for (const auto& [first, heading] : headings)
      if (first == i) grid->addWidget(heading, row++, 0, 1, 2);
    const char* name = TrousersSegmentEdits[static_cast<std::size_t>(i)];
    auto* edit = named(new QLineEdit(content), name);
    LimitTyping(edit);
    edit->setEnabled(!DisplayOnly(name));
    QLabel* caption = nullptr;
    if (i >= TrousersMeasureFirst) {
      // lengths has four entries, so TrousersSegmentCount may exceed TrousersMeasureFirst by four
      // at most; a further measure needs its own entry here.
      const auto& length = lengths[i - TrousersMeasureFirst];
      edit->setText(QLatin1String(length.text));
      caption = named(new QLabel(QLatin1String(length.caption), content), length.name);
      this->*length.label = caption;
    } else {
      edit->setText(QStringLiteral("0"));
      caption = new QLabel(QLatin1String(kSegmentCaptions[static_cast<std::size_t>(i)]), content);
    }
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row++, 1);
    // The array only refers to the edit, which belongs to the scrolled content. segment(i) relies
    // on every slot being filled here.
    segments_[static_cast<std::size_t>(i)] = edit;
  }
  // The rows that have no slot among the segments.
  const struct {
    QLineEdit* TrousersPanel::*edit;
    const char* name;
    const char* caption;
    const char* text;
  } extra[] = {{&TrousersPanel::sEdit_GO, "sEdit_GO", "G O", "0"},
               {&TrousersPanel::sEdit50_GP_OP, "sEdit50_GP_OP", "G' O'", "0"},
               {&TrousersPanel::sEdit14_DeltaX_D, "sEdit14_DeltaX_D", "Ax'", "0"},
               {&TrousersPanel::sEdit16_deltaY_D, "sEdit16_deltaY_D", "Ay'", "0"}};
  // These edits are reached through their own members only: segment() does not return them, and
  // the undo, which loops over the segments, leaves them as they are.
  for (const auto& e : extra) {
    auto* edit = named(new QLineEdit(QLatin1String(e.text), content), e.name);
    LimitTyping(edit);
    edit->setEnabled(!DisplayOnly(e.name));
    auto* caption = new QLabel(QLatin1String(e.caption), content);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row++, 1);
    this->*e.edit = edit;
  }
  sEdit16_deltaY_D->setToolTip(
      QString::fromUtf8("Valeur + ou --  par rapport à la ligne de taille (Exp : - 2,5  (en cm)"));
  // Handed over once its layout is filled, because the scroll area sizes the widget from its size
  // hint when it takes it; rows added later would not enlarge it by themselves.
  sScrollBox1->setWidget(content);
  // Wheel and press events are delivered to the viewport, not to the scroll area, so the filter
  // has to sit there.
  sScrollBox1->viewport()->installEventFilter(this);
  lay->addWidget(sScrollBox1, 1);

  sCheckBox23 = named(new QCheckBox(QStringLiteral("Courbe"), this), "sCheckBox23");
  sCheckBox24 = named(new QCheckBox(QStringLiteral("Courbe"), this), "sCheckBox24");
  // Both inner legs start as one curve from the ankle through the knee.
  sCheckBox23->setChecked(true);
  sCheckBox24->setChecked(true);
  sSpeedButton56_modif_pantalon = plat::namedButton(
      this, "sSpeedButton56_modif_pantalon",
      "Appliquer la modification faite sure les mesures au buste en cours de visualisation", true);
  sSpeedButton56_modif_pantalon->setText(QStringLiteral("Appliquer"));
  sSpeedButton56_old = plat::namedButton(
      this, "sSpeedButton56_old", "Annuler la dernière modification faite sur les largeurs du tracé", false);
  SpeedButton21_reset = plat::namedButton(this, "SpeedButton21_reset", "Reset",
                                           "Restitution complète des mesures selon le tracé de base du pantalon", true);
  sSpeedButton101 = plat::namedButton(this, "sSpeedButton101", "", true);
  sSpeedButton101->setText(QStringLiteral("Annuler"));
  sSpeedButton94_modifier = plat::namedButton(this, "sSpeedButton94_modifier", "", true);
  sSpeedButton94_modifier->setText(QStringLiteral("Valider et sortie"));
  auto* buttons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{sCheckBox23, sCheckBox24, sSpeedButton56_modif_pantalon,
                                                    sSpeedButton56_old, SpeedButton21_reset, sSpeedButton101,
                                                    sSpeedButton94_modifier})
    buttons->addWidget(w);
  lay->addLayout(buttons);
  // Placed by hand: the build moves it over the active view's columns.
  Label287 = named(new QLabel(QStringLiteral("Vue active"), this), "Label287");
  Label287->move(126, 2);
  // An explicit hide keeps the window closed when its parent is shown.
  hide();

  // Connected after the edits and boxes have their starting values, so that filling them runs no
  // handler and sends no command.
  plat::onClick(sSpeedButton101, [this] { sSpeedButton101Click(); });
  plat::onClick(sSpeedButton94_modifier, [this] { sSpeedButton94_modifierClick(); });
  plat::onClick(sSpeedButton56_old, [this] { sSpeedButton56_oldClick(); });
  plat::onClick(SpeedButton21_reset, [this] { run(TrousersCommand::ResetBlock); });
  plat::onClick(sSpeedButton56_modif_pantalon, [this] { run(TrousersCommand::Apply); });
  plat::onCheckClick(sCheckBox23, [this] { sCheckBox23Click(); });
  plat::onCheckClick(sCheckBox24, [this] { sCheckBox24Click(); });
  // Only the measures from the waist have a change handler; typing into the other segments does
  // not touch the Apply button.
  for (int i = TrousersMeasureFirst; i < TrousersSegmentCount; ++i)
    plat::onEditChange(segment(i), [this] { trousersMeasureChange(); });
}

void TrousersPanel::sScrollBox1MouseDown() { sScrollBox1->setFocus(); }

// A positive delta moves the content up: from 300, a notch of 120 gives 180. The scroll bar holds
// the result to its range, so scrolling past either end stops there.
void TrousersPanel::sScrollBox1MouseWheel(int wheelDelta) {
  QScrollBar* bar = sScrollBox1->verticalScrollBar();
  bar->setValue(bar->value() - wheelDelta);
}

bool TrousersPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sScrollBox1->viewport()) {
    if (event->type() == QEvent::Wheel) {
      const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
      plat::guard([&] { sScrollBox1MouseWheel(delta); });
      // Swallowed, since the scroll area would otherwise scroll a second time by its own step. A
      // press is not swallowed and continues to the base class.
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) plat::guard([this] { sScrollBox1MouseDown(); });
  }
  return QWidget::eventFilter(watched, event);
}

// Leaving this way rebuilds through the reset command first, so texts not yet applied are dropped
// together with those already applied.
void TrousersPanel::sSpeedButton101Click() {
  run(TrousersCommand::ResetBlock);
  if (frame_.enableZoomControls) frame_.enableZoomControls(true);
  hide();
}

// Sends no command: the trace stays as the last command left it, and fields edited since then are
// not applied by leaving.
void TrousersPanel::sSpeedButton94_modifierClick() {
  if (frame_.enableZoomControls) frame_.enableZoomControls(true);
  hide();
}

// The texts must all be back, here and in the measure panel, before the block is built, and the
// build must come before the repaint that shows it.
void TrousersPanel::sSpeedButton56_oldClick() {
  for (int i = 0; i < TrousersSegmentCount; ++i) segment(i)->setText(plat::floatToStr(TrousersSegmentPrevious[i]));
  for (int i = TrousersMeasureFirst; i < TrousersSegmentCount; ++i) {
    // The twin of each measure is its name without "_1".
    const QString name = QLatin1String(TrousersSegmentEdits[static_cast<std::size_t>(i)]);
    // The Latin-1 bytes are a temporary that lives until the call returns, so setTwin must copy
    // the name if it needs it later.
    if (frame_.setTwin) frame_.setTwin(name.chopped(2).toLatin1().constData(), segment(i)->text());
  }
  // There is one set of previous values, so a second undo would only write the same texts again.
  sSpeedButton56_old->setEnabled(false);
  sSpeedButton56_modif_pantalon->setEnabled(true);
  run(TrousersCommand::BuildBlock);
  repaintWithCreaseLine();
}

// The line comes after the redraw so that it lies on top of the points and curves. Without a
// canvas the redraw still happens and only the line is left out.
void TrousersPanel::repaintWithCreaseLine() {
  run(TrousersCommand::RedrawPointsAndCurves);
  plat::Canvas* image = frame_.image1 ? frame_.image1() : nullptr;
  if (!image) return;
  // Without callbacks the width counts as 0 and the zoom as 1, which puts the line at x = 0 with
  // the heights scaled by 0.1.
  const QLine l = TrousersUndoLine(frame_.image2Width ? frame_.image2Width() : 0, frame_.zoom ? frame_.zoom() : 1);
  image->pen().color = plat::clRed;
  image->brush().color = plat::clRed;
  image->moveTo(l.x1(), l.y1());
  image->lineTo(l.x2(), l.y2());
}

// The curves follow the block, so it is rebuilt before they are drawn. The command tells neither
// which box changed nor its new state.
void TrousersPanel::curveChanged() {
  run(TrousersCommand::BuildBlock);
  run(TrousersCommand::RedrawPointsAndCurves);
}

void TrousersPanel::sCheckBox23Click() { curveChanged(); }
void TrousersPanel::sCheckBox24Click() { curveChanged(); }
// Typing never rebuilds the trace by itself; it only makes Apply available.
void TrousersPanel::trousersMeasureChange() { sSpeedButton56_modif_pantalon->setEnabled(true); }

}  // namespace talven

/*
 * Builds the margins panel and links its edits, line list and buttons to the margin widths and the
 * redrawing of the plan. A typed width goes through storeWidth into the table and then through
 * sSpeedButton75Click, which draws the margins as a trial. Choosing a line, from the list or the
 * arrows, ends in sUpDown10Click, which keeps both controls on the same line. MarginWidthTyped
 * records whether widths were typed since the uniform length was last applied, and "OK" depends on
 * it. The opener must call fill before showFirstLineWidths.
 */
#include "outlines/margins_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/editing_service.h"
#include "editing/length_entries.h"
#include "measures/measures_state.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text) {
  return plat::named(new QLabel(QString::fromUtf8(text), parent), name);
}

QLineEdit* edit(QWidget* parent, const char* name) {
  // The starting text is a valid number, so the checks on all three lengths pass before the user
  // has typed anything.
  return plat::named(new QLineEdit(QStringLiteral("1"), parent), name);
}

}  // namespace

MarginsPanel::MarginsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel22"));
  setAutoFillBackground(true);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);
  sPanel24 = plat::named(new QFrame(this), "sPanel24");
  sPanel24->setFrameShape(QFrame::StyledPanel);
  sPanel24->setFixedHeight(24);
  sLabel38 = label(sPanel24, "sLabel38", "Marges");
  sLabel38->move(103, 4);
  col->addWidget(sPanel24);

  sPageControl4 = plat::named(new QTabWidget(this), "sPageControl4");
  // The pages are created without a parent; addTab hands them to the tab widget, which then owns
  // them.
  sTabSheet10 = plat::named(new QWidget, "sTabSheet10");
  auto* points = new QVBoxLayout(sTabSheet10);
  Mesure_enregistrer_rappel = plat::named(new QTreeWidget(sTabSheet10), "Mesure_enregistrer_rappel");
  Mesure_enregistrer_rappel->setRootIsDecorated(false);
  Mesure_enregistrer_rappel->setHeaderLabels(
      {QStringLiteral("Type"), QStringLiteral("Point"), QStringLiteral("Forme"), QStringLiteral("Position X"),
       QStringLiteral("Position Y")});
  points->addWidget(Mesure_enregistrer_rappel);
  sPageControl4->addTab(sTabSheet10, QStringLiteral("Tableau point"));

  sTabSheet11 = plat::named(new QWidget, "sTabSheet11");
  auto* grid = new QGridLayout(sTabSheet11);
  sCheckBox2 = plat::named(new QCheckBox(QStringLiteral("Marges par défaut"), sTabSheet11), "sCheckBox2");
  sCheckBox2->setChecked(true);
  sEdit10 = edit(sTabSheet11, "sEdit10");
  sEdit10->setMaxLength(5);
  sEdit10->setEnabled(false);
  grid->addWidget(sCheckBox2, 0, 0, 1, 2);
  grid->addWidget(sEdit10, 0, 2);
  sComboBox10 = plat::named(new QComboBox(sTabSheet11), "sComboBox10");
  sUpDown10 = plat::named(new plat::UpDown(sTabSheet11), "sUpDown10");
  sUpDown10->setToolTip(QStringLiteral("parcourir les droites"));
  sUpDown10->setRange(0, 100);
  grid->addWidget(sComboBox10, 1, 0, 1, 2);
  grid->addWidget(sUpDown10, 1, 2);
  sLabel34 = label(sTabSheet11, "sLabel34", "Départ (P0)");
  sLabel37 = label(sTabSheet11, "sLabel37", "P0");
  sEdit20 = edit(sTabSheet11, "sEdit20");
  sLabel36 = label(sTabSheet11, "sLabel36", "Fin (P1)");
  sLabel50 = label(sTabSheet11, "sLabel50", "P1");
  sEdit30 = edit(sTabSheet11, "sEdit30");
  grid->addWidget(sLabel34, 2, 0);
  grid->addWidget(sLabel37, 2, 1);
  grid->addWidget(sEdit20, 2, 2);
  grid->addWidget(sLabel36, 3, 0);
  grid->addWidget(sLabel50, 3, 1);
  grid->addWidget(sEdit30, 3, 2);
  auto* buttons = new QHBoxLayout;
  sSpeedButton75 = plat::namedButton(sTabSheet11, "sSpeedButton75", "Test marge", "Tester la marge sur la pièce", true);
  sSpeedButton71 = plat::namedButton(sTabSheet11, "sSpeedButton71", "OK", "Appliquer la marge", true);
  sSpeedButton73 = plat::namedButton(sTabSheet11, "sSpeedButton73", "Annuler", "Annuler la marge", true);
  buttons->addWidget(sSpeedButton75);
  buttons->addWidget(sSpeedButton71);
  buttons->addWidget(sSpeedButton73);
  grid->addLayout(buttons, 4, 0, 1, 3);
  grid->setRowStretch(5, 1);
  sPageControl4->addTab(sTabSheet11, QStringLiteral("Les marges"));
  sPageControl4->setCurrentWidget(sTabSheet11);
  col->addWidget(sPageControl4, 1);

  // Handlers are connected once all widgets exist and hold their starting values, so building the
  // panel triggers none of them.
  plat::onComboChange(sComboBox10, [this] { sComboBox10Change(); });
  QObject::connect(sUpDown10, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown10Click(); }); });
  plat::onEditChange(sEdit20, [this] { sEdit20Change(); });
  plat::onEditChange(sEdit30, [this] { sEdit30Change(); });
  plat::onEditChange(sEdit10, [this] { sEdit10Change(); });
  plat::onCheckClick(sCheckBox2, [this] { sCheckBox2Click(); });
  plat::onClick(sSpeedButton75, [this] { sSpeedButton75Click(); });
  plat::onClick(sSpeedButton71, [this] { sSpeedButton71Click(); });
  plat::onClick(sSpeedButton73, [this] { sSpeedButton73Click(); });
  // Dragged by its background, its title bar and the page "Les marges"
  // (their presses reach the panel); a click without a move ends the tool.
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
  resize(324, 313);
  hide();
}

namespace {

// The picture of the "Type" column: a point of the plan, a red ring as the
// figure's points are drawn.
const QIcon& PointRowIcon() {
  // Built on the first call and shared by all rows. A pixmap needs the running GUI application, so
  // this cannot be a namespace-level constant.
  static const QIcon icon = [] {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawEllipse(QRect(3, 3, 10, 10));
    painter.fillRect(QRect(7, 7, 2, 2), Qt::red);
    // Painting is finished before the pixmap is copied into the icon.
    painter.end();
    return QIcon(picture);
  }();
  return icon;
}

}  // namespace

void MarginsPanel::fill(const std::vector<MarginPointRow>& points, const QStringList& lines) {
  Mesure_enregistrer_rappel->clear();
  for (const MarginPointRow& row : points) {
    auto* item = new QTreeWidgetItem(Mesure_enregistrer_rappel, {QString(), row.point, row.shape, row.x, row.y});
    item->setIcon(0, PointRowIcon());
  }
  // Clearing and refilling the list would otherwise signal a change of line and start
  // sComboBox10Change while the panel is still being filled.
  const QSignalBlocker quiet(sComboBox10);
  sComboBox10->clear();
  sComboBox10->addItems(lines);
  // An empty plan gives index -1, which sComboBox10Change and storeWidth both take as no line.
  sComboBox10->setCurrentIndex(lines.isEmpty() ? -1 : 0);
}

void MarginsPanel::showWidths(int item) {
  // Writing the edits can run their change handlers, which end in storeWidth; the flag tells it
  // that nobody typed these values.
  showing_ = true;
  sEdit20->setText(MarginWidthText(2 * item + 1));
  sEdit30->setText(MarginWidthText(2 * item + 2));
  showing_ = false;
}

void MarginsPanel::showFirstLineWidths() {
  showWidths(0);
  // Cleared after the widths are shown, so "OK" applies the uniform length unless the user types a
  // width from here on.
  MarginWidthTyped = 0;
}

bool MarginsPanel::ValidateMarginLength() {
  // The talven:: prefix is required: inside the class the plain name finds this member and hides
  // the free function.
  return talven::ValidateMarginLength(sEdit20->text(), sEdit30->text(), sEdit10->text());
}

void MarginsPanel::planImageChanged() {
  if (calls_.planImageChanged) calls_.planImageChanged();
}

void MarginsPanel::sComboBox10Change() {
  const int k = sComboBox10->currentIndex();
  if (k < 0) return;
  showWidths(k);
  plansService().DrawCuttingPlanBase();
  outlinesService().DrawBaseMarginOutline();
  // List items count from 0, the arrows from 1. The position must be set before sUpDown10Click,
  // which takes the line from it and does the rest of the redrawing.
  sUpDown10->setPosition(k + 1);
  if (calls_.planLineBrowsed) calls_.planLineBrowsed(k + 1);
  sUpDown10Click();
}

void MarginsPanel::sUpDown10Click() {
  const int count = sComboBox10->count();
  if (count < 1) return;
  int n = sUpDown10->position();
  // Wraps at both ends: with 8 lines, 9 becomes 1 and 0 becomes 8.
  if (count < n) n = 1;
  if (n < 1) n = count;
  sUpDown10->setPosition(n);
  {
    // The list must be on the new line before showWidths runs, because storeWidth saves to the
    // list's current item; the other way round, the new line's widths could land on the previous
    // line. The blocker stops sComboBox10Change from calling back into this method.
    const QSignalBlocker quiet(sComboBox10);
    sComboBox10->setCurrentIndex(n - 1);
  }
  const int k = n - 1;
  showWidths(k);
  sLabel37->setText(QStringLiteral("P") + QString::number(k));
  sLabel50->setText(QStringLiteral("P") + QString::number(k + 1));
  plansService().DrawCuttingPlanBase();
  DrawCursor = n;
  editingService().HighlightPieceLine(n);
  outlinesService().DrawSizeOutline();
  if (MarginActive == 1) outlinesService().DrawSizeMarginOutline();
  if (IsolationMode == 1) outlinesService().DrawSizeLegend();
  planImageChanged();
}

void MarginsPanel::storeWidth(QLineEdit* e, bool end) {
  // All three texts are checked, so a bad text in another edit also stops this width from being
  // stored.
  if (!ValidateMarginLength()) return;
  const int k = sComboBox10->currentIndex();
  if (k < 0 || e->text().isEmpty()) return;
  const std::optional<double> width = ReadMarginLength(e->text());
  if (!width || !StoreMarginWidth(k, end, *width)) return;
  // Widths shown by code are not typed: "OK" may still apply the uniform
  // length over them.
  if (!showing_) MarginWidthTyped = 1;
  // Redraws at once, so each accepted width is seen on the plan without a press of "Test marge".
  sSpeedButton75Click();
}

void MarginsPanel::sEdit20Change() { storeWidth(sEdit20, false); }
void MarginsPanel::sEdit30Change() { storeWidth(sEdit30, true); }

void MarginsPanel::sCheckBox2Click() {
  sEdit10->setEnabled(!sCheckBox2->isChecked());
  // Runs for ticking and unticking alike, so either one writes the uniform length over all widths,
  // typed ones included.
  sEdit10Change();
}

void MarginsPanel::sEdit10Change() {
  if (!ValidateMarginLength()) return;
  const std::optional<double> uniform = ReadMarginLength(sEdit10->text());
  if (!uniform) return;
  ApplyUniformMargin(*uniform);
  sSpeedButton75Click();
}

void MarginsPanel::drawTried() {
  if (MarginPanelLive == 1) plansService().DrawCuttingPlanBase();
  // The two flags are tested separately. Without MarginEditsLive the size outline is drawn first
  // and its margin outline after it.
  if (MarginEditsLive == 1) {
    outlinesService().DrawBaseMarginOutline();
  } else {
    outlinesService().DrawSizeOutline();
    outlinesService().DrawSizeMarginOutline();
  }
  if (IsolationMode == 1) outlinesService().DrawSizeLegend();
}

// The trial behind "Test marge", also run after each accepted edit. It switches margins on and
// draws them but leaves the panel open and does not mark the measurement file as changed. The
// widths are already in the table by now.
void MarginsPanel::sSpeedButton75Click() {
  if (!ValidateMarginLength()) return;
  const std::optional<double> uniform = ReadMarginLength(sEdit10->text());
  if (!uniform) return;
  if (calls_.removalEnabled) calls_.removalEnabled(true);
  MarginActive = 1;
  // Half the uniform length, the same share ApplyUniformMargin gives each end of a line.
  DialogLength = *uniform / 2;
  if (calls_.clearPlanImage) calls_.clearPlanImage();
  drawTried();
  planImageChanged();
}

void MarginsPanel::sSpeedButton71Click() {
  // The uniform length replaces the widths unless some were typed since it
  // was last applied or the panel opened.
  if (!sEdit10->text().isEmpty() && MarginWidthTyped == 0) {
    const std::optional<double> uniform = ReadMarginLength(sEdit10->text());
    if (!uniform) return;
    ApplyUniformMargin(*uniform);
  }
  if (!ValidateMarginLength()) return;
  // Read again because the first reading happens only when no width was typed, yet DialogLength is
  // needed in both cases.
  const std::optional<double> uniform = ReadMarginLength(sEdit10->text());
  if (!uniform) return;
  if (calls_.removalEnabled) calls_.removalEnabled(true);
  MeasureFileModified = 1;
  MarginActive = 1;
  MarginsShown = 1;
  DialogLength = *uniform / 2;
  if (calls_.clearPlanImage) calls_.clearPlanImage();
  // Set before drawTried, so the drawing code already runs with the plan marked as changed.
  CutPlanChanged = 1;
  drawTried();
  hide();
  if (calls_.sizeMarginEnabled) calls_.sizeMarginEnabled(true);
  planImageChanged();
}

// Switches margins off without touching MarginWidths, so the stored widths remain for a later use.
// If the check of the typed lengths fails, the panel stays open and the margins stay as they were.
void MarginsPanel::sSpeedButton73Click() {
  if (!ValidateMarginLength()) return;
  if (calls_.removalEnabled) calls_.removalEnabled(false);
  MarginActive = 0;
  MarginsShown = 0;
  // Dividing by 2.0 keeps the half: 3 gives 1.5.
  DialogLength = LeadingInteger(sEdit10->text()) / 2.0;
  if (calls_.clearPlanImage) calls_.clearPlanImage();
  if (MarginPanelLive == 1) plansService().DrawCuttingPlanBase();
  else outlinesService().DrawSizeOutline();
  if (calls_.sizeMarginEnabled) calls_.sizeMarginEnabled(false);
  if (IsolationMode == 1) outlinesService().DrawSizeLegend();
  hide();
  planImageChanged();
}

}  // namespace talven

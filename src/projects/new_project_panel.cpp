/*
 * Builds the new-project page and keeps its two kind radios in step with a second pair that
 * belongs to the browser. Ticking runs both ways: a click or a change by code on one side ticks
 * the partner, and the exchange stops because a radio that is already on emits no further change.
 * Work outside the page goes through callbacks handed in by the owner. Left-button mouse events on
 * the page either move the enclosing tab widget or, without any movement, ask for it to be closed.
 */
#include "projects/new_project_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/deferred.h"
#include "platform/events.h"
#include "platform/object_names.h"

namespace talven {

namespace {
void run(const std::function<void()>& fn) {
  // A callback that was not set is skipped, so the page also works before setActions or with only
  // some of the actions filled in.
  if (fn) fn();
}
}  // namespace

NewProjectPanel::NewProjectPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet2"));
  // The tab is 425 x 289: its rows sit close together. The floating tab is
  // hidden at start: the page is laid out when first shown.
  auto* grid = new QGridLayout;
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(2);
  // The left cell of a line uses row as it is and the last cell advances it, so a line can be
  // inserted without renumbering those after it.
  int row = 0;

  RadioButton3 = named(new QRadioButton(QStringLiteral("Nouveau talven"), this), "RadioButton3");
  RadioButton4 = named(new QRadioButton(QStringLiteral("Nouveau modèle de talven"), this), "RadioButton4");
  RadioButton3->setChecked(true);
  // The kind is one choice of its own: the format radio of GroupBox1 below
  // is no part of it.
  auto* kind = new QButtonGroup(this);
  kind->addButton(RadioButton3);
  kind->addButton(RadioButton4);
  grid->addWidget(RadioButton3, row, 0);
  grid->addWidget(RadioButton4, row++, 1);

  sLabel42 = named(new QLabel(QStringLiteral("Mannequin"), this), "sLabel42");
  grid->addWidget(sLabel42, row, 0);
  ComboBox3 = named(new QComboBox(this), "ComboBox3");
  ComboBox3->addItems({QStringLiteral("Homme"), QStringLiteral("Femme"), QStringLiteral("Enfant")});
  ComboBox3->setCurrentIndex(1);
  grid->addWidget(ComboBox3, row++, 1);

  Label6 = named(new QLabel(QStringLiteral("Taille de base"), this), "Label6");
  grid->addWidget(Label6, row, 0);
  sComboBox2 = named(new QComboBox(this), "sComboBox2");
  // The order must match BustSizeItemForSize, which turns a size into an item index: 40 gives (40
  // - 34) / 2 = 3, the item chosen below.
  for (int size = 34; size <= 52; size += 2) sComboBox2->addItem(QString::number(size));
  sComboBox2->setCurrentIndex(3);  // "40"
  grid->addWidget(sComboBox2, row++, 1);

  // The page format: fixed at 84 x 120 cm; the resolution list is set by
  // the project code only.
  GroupBox1 = named(new QGroupBox(QStringLiteral("Format (X=84cm) / Y=1,20m) px"), this), "GroupBox1");
  auto* format = new QHBoxLayout(GroupBox1);
  format->setContentsMargins(6, 2, 6, 2);
  RadioButton7 = named(new QRadioButton(QStringLiteral("L = 84 cm , H=120 cm"), GroupBox1), "RadioButton7");
  RadioButton7->setChecked(true);
  RadioButton7->setEnabled(false);
  sLabel40 = named(new QLabel(QStringLiteral("6616"), GroupBox1), "sLabel40");
  sLabel41 = named(new QLabel(QStringLiteral("9352"), GroupBox1), "sLabel41");
  ComboBox8 = named(new QComboBox(GroupBox1), "ComboBox8");
  ComboBox8->addItems({QStringLiteral("72 DPI"), QStringLiteral("100 DPI"), QStringLiteral("200 DPI"),
                       QStringLiteral("300 DPI"), QString()});
  ComboBox8->setCurrentIndex(2);
  ComboBox8->setEnabled(false);
  format->addWidget(RadioButton7);
  format->addWidget(sLabel40);
  format->addWidget(sLabel41);
  format->addWidget(ComboBox8);
  grid->addWidget(GroupBox1, row++, 0, 1, 2);

  CheckBox17 = named(new QCheckBox(QStringLiteral("Format en cours (par défaut)"), this), "CheckBox17");
  CheckBox17->setChecked(true);
  grid->addWidget(CheckBox17, row++, 0, 1, 2);
  sCheckBox20 = named(new QCheckBox(QStringLiteral("Sauvegarde automatique à ce type"), this), "sCheckBox20");
  sCheckBox20->setChecked(true);
  grid->addWidget(sCheckBox20, row++, 0, 1, 2);

  SpeedButton23 = named(new QPushButton(QStringLiteral("Créer"), this), "SpeedButton23");
  SpeedButton1370 = named(new QPushButton(QStringLiteral("Modifier"), this), "SpeedButton1370");
  SpeedButton13 = named(new QPushButton(QStringLiteral("Annuler"), this), "SpeedButton13");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SpeedButton23);
  buttons->addWidget(SpeedButton1370);
  buttons->addWidget(SpeedButton13);
  grid->addLayout(buttons, row++, 0, 1, 2);

  // The project kind and the canvas size in centimetres.
  Label41 = named(new QLabel(QStringLiteral("Type :"), this), "Label41");
  grid->addWidget(Label41, row, 0);
  Label25 = named(new QLabel(QStringLiteral("Talven"), this), "Label25");
  grid->addWidget(Label25, row++, 1);
  Label2 = named(new QLabel(QStringLiteral("Format (cm) :"), this), "Label2");
  grid->addWidget(Label2, row, 0);
  auto* sizeRow = new QHBoxLayout;
  Label13 = named(new QLabel(QStringLiteral("Largeur :"), this), "Label13");
  Label4 = named(new QLabel(this), "Label4");
  Label130 = named(new QLabel(QStringLiteral("Hauteur :"), this), "Label130");
  Label5 = named(new QLabel(this), "Label5");
  sizeRow->addWidget(Label13);
  sizeRow->addWidget(Label4);
  sizeRow->addWidget(Label130);
  sizeRow->addWidget(Label5);
  sizeRow->addStretch(1);
  grid->addLayout(sizeRow, row++, 1);
  // After the last increment row names the empty line below the content; it takes the spare
  // height, so the lines above stay packed together.
  grid->setRowStretch(row, 1);
  // The grid has no owner until the page is shown, so it cannot give the controls a parent; that
  // is why each one received its parent when it was created.
  plat::setLayoutWhenShown(this, grid);

  // A kind taken by the user first leaves the moulded state, then switches
  // the browser (which lists again once); a kind set by code (an open, the
  // settings) only switches the browser. A press (mouse, key or click())
  // comes before the radio turns on, so the switch waits for the click.
  for (QRadioButton* kind : {RadioButton3, RadioButton4}) {
    // Qt emits pressed, toggled, released and clicked in that order. The flag is therefore still
    // set when toggled arrives, and the toggled handlers below leave the work to clicked. Sliding
    // off the button emits released without a click, which clears the flag again.
    QObject::connect(kind, &QRadioButton::pressed, this, [this] { userTakingKind_ = true; });
    QObject::connect(kind, &QRadioButton::released, this, [this] { userTakingKind_ = false; });
  }
  // A click on a radio that is already on emits clicked but not toggled, so the moulded state is
  // left even when the kind does not change.
  QObject::connect(RadioButton3, &QRadioButton::clicked, this, [this] { plat::guard([this] { RadioButton3Click(); }); });
  QObject::connect(RadioButton4, &QRadioButton::clicked, this, [this] { plat::guard([this] { RadioButton4Click(); }); });
  // A change of kind toggles both radios; only the one turning on passes it on. The partner is
  // looked up when the signal comes, so the link may be made after construction.
  QObject::connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !userTakingKind_ && personal_) personal_->setChecked(true);
  });
  QObject::connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !userTakingKind_ && model_) model_->setChecked(true);
  });
}

// The panel keeps plain pointers and never deletes these radios; they must stay alive as long as
// the kind radios can be toggled.
void NewProjectPanel::linkBrowserRadios(QRadioButton* personal, QRadioButton* model) {
  personal_ = personal;
  model_ = model;
  if (personal_) plat::onRadioClick(personal_, [this] { sRadioButton10Click(); });
  if (model_) plat::onRadioClick(model_, [this] { sRadioButton11Click(); });
}

void NewProjectPanel::RadioButton3Click() {
  // The moulded state is left before the browser radio is ticked, so whatever that tick sets off
  // already finds the state left.
  run(actions_.leaveMouldedState);
  if (personal_) personal_->setChecked(true);
}

void NewProjectPanel::RadioButton4Click() {
  run(actions_.leaveMouldedState);
  if (model_) model_->setChecked(true);
}

void NewProjectPanel::sRadioButton10Click() {
  run(actions_.refreshBrowser);
  // If this turns the kind radio on, its toggled handler ticks the browser radio in return; that
  // one is already on, so nothing more follows.
  RadioButton3->setChecked(true);
}

void NewProjectPanel::sRadioButton11Click() {
  // The filter is changed before the refresh, so that the new listing is made with it.
  run(actions_.showModels);
  run(actions_.refreshBrowser);
  RadioButton4->setChecked(true);
}

QWidget* NewProjectPanel::floatingTab() const {
  // The page sits in a tab widget's stack; the floating control is the tab
  // widget itself.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (w->objectName() == QLatin1String("PageControl3")) return w;
  // Without such an ancestor a drag moves nothing, though it still counts as a drag.
  return nullptr;
}

void NewProjectPanel::TabSheet2MouseDown(QPoint at) {
  dragStart_ = at;
  dragged_ = false;
}

void NewProjectPanel::TabSheet2MouseMove(QPoint at, bool leftButton) {
  if (!leftButton) return;
  // There is no minimum distance: one move event with the left button down is enough to keep the
  // release from closing the tab.
  dragged_ = true;
  // The position is relative to the page, which moves along with the tab, so the difference is
  // what remains to be moved and not the whole way. Pressed at x = 10 and moved to 15, the tab
  // goes 5 to the right and the pointer is at 10 on the page again.
  if (QWidget* tab = floatingTab()) tab->move(tab->pos() + (at - dragStart_));
}

void NewProjectPanel::TabSheet2MouseUp() {
  if (dragged_) return;
  run(actions_.closeTab);
}

void NewProjectPanel::mousePressEvent(QMouseEvent* event) {
  // Other buttons keep Qt's default handling. A left press does not reach the base class, so the
  // event stays accepted and does not travel on to the parent.
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  plat::guard([&] { TabSheet2MouseDown(at); });
}

void NewProjectPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A move event reports no single button, so the set of buttons held down is asked instead.
  const bool left = event->buttons().testFlag(Qt::LeftButton);
  plat::guard([&] { TabSheet2MouseMove(at, left); });
}

void NewProjectPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  plat::guard([this] { TabSheet2MouseUp(); });
}

}  // namespace talven

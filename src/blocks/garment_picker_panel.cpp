/*
 * Builds the garment picker and keeps its list, stepper and picture buttons showing the same type.
 * A choice made by stepper or picture ends in sUpDown4Click: pickGarmentType only sets the stepper
 * to type + 1 and calls it. That handler moves the list, has the frame apply the list's current
 * type, then enables and scrolls to the one matching button. PickerEvents turns mouse, drag and
 * wheel events into picker calls, and makeAllPicturesAvailable enables the buttons again so that
 * another can be clicked. Everything starts disabled, and while the stepper stays disabled
 * makeAllPicturesAvailable does nothing.
 */
#include "blocks/garment_picker_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWheelEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "canvas/line_stepping.h"
#include "platform/events.h"
#include "platform/glyphs.h"
#include "platform/widgets.h"

namespace talven {

namespace {

// Object names by garment type. The order must match kTypeNames and the tables in GarmentPicture,
// since one index reads them all: 4 is the long trousers in each.
const char* const kTypeButtons[GarmentPickerPanel::GarmentTypes] = {
    "SpeedButton21_chemisier",        "sSpeedButton94_robe_courte",      "sSpeedButton56_jupe_courte",
    "sSpeedButton102_manteau_court",  "sSpeedButton109_pantalon_long",   "sSpeedButton113_Tshirt_cintree",
    "sSpeedButton114_chemisier_droite", "sSpeedButton115_pantalon_court", "sSpeedButton116_manteau_long",
    "sSpeedButton117_Tshirt_droit",   "sSpeedButton118_robe_longue",     "sSpeedButton119_robe_cintree"};

const char* const kTypeNames[GarmentPickerPanel::GarmentTypes] = {
    "Chemisier cintré", "Robe courte",     "Jupe courte",   "Manteau court", "Pantalon long", "T-shirts cintré",
    "Chemisier droit",  "Pantalon court", "Manteau long", "T-shirts droit", "Robe longue",   "Robe cintré"};

// Picture buttons: two columns, six rows, 50 x 60 pixels.
constexpr int kColumnLeft[2] = {8, 72};
constexpr int kRowTop[6] = {5, 70, 133, 198, 261, 326};
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 60;

// Our own small drawing of each garment: a blouse, dress, skirt, coat,
// trousers or T-shirt outline, fitted or straight, short or long.
QPixmap GarmentPicture(int type) {
  QPixmap pix(40, 52);
  pix.fill(Qt::white);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 90), 1.5));
  p.setBrush(QColor(200, 210, 235));
  enum Kind { Blouse, Dress, Skirt, Coat, Pants, TShirt };
  // Indexed by type like the name tables: type 5 is a TShirt, fitted and short, type 11 a Dress,
  // fitted and long. The type is not checked here, so it must be 0 to 11.
  static const Kind kinds[12] = {Blouse, Dress, Skirt, Coat, Pants, TShirt, Blouse, Pants, Coat, TShirt, Dress, Dress};
  static const bool fitted[12] = {true, false, false, false, false, true, false, false, false, false, false, true};
  static const bool longer[12] = {false, false, false, false, true, false, false, false, true, false, true, true};
  const Kind kind = kinds[type];
  // Inset of the waist from the body's sides at x = 10 and 30: fitted gives 16 to 24, straight 12
  // to 28. Only the default branch below uses it; skirt and trousers take just the hem.
  const qreal waist = fitted[type] ? 6 : 2;
  const qreal hem = longer[type] ? 50 : 34;
  QPainterPath path;
  switch (kind) {
    case Skirt:
      path.moveTo(13, 6); path.lineTo(27, 6); path.lineTo(33, hem - 8); path.lineTo(7, hem - 8); path.closeSubpath();
      break;
    case Pants:
      path.moveTo(11, 4); path.lineTo(29, 4); path.lineTo(32, hem); path.lineTo(23, hem); path.lineTo(20, 16);
      path.lineTo(17, hem); path.lineTo(8, hem); path.closeSubpath();
      break;
    default: {
      const bool sleeves = kind != Dress;
      path.moveTo(14, 3); path.lineTo(26, 3);
      if (sleeves) { path.lineTo(37, 10); path.lineTo(34, 17); path.lineTo(30, 14); }
      else path.lineTo(30, 8);
      path.lineTo(30 - waist, 22);
      path.lineTo(kind == Dress ? 35 : 31, hem);
      path.lineTo(kind == Dress ? 5 : 9, hem);
      path.lineTo(10 + waist, 22);
      if (sleeves) { path.lineTo(10, 14); path.lineTo(6, 17); path.lineTo(3, 10); }
      else path.lineTo(10, 8);
      path.closeSubpath();
      // The front line goes over the filled outline, so the coat is finished here; the drawPath
      // after the switch would paint the fill over the line.
      if (kind == Coat) { p.drawPath(path); p.drawLine(QPointF(20, 4), QPointF(20, hem)); return pix; }
      break;
    }
  }
  p.drawPath(path);
  return pix;
}

// sPanel63 and sScrollBox3's events as the picker's handlers.
class PickerEvents : public QObject {
 public:
  explicit PickerEvents(GarmentPickerPanel* picker) : QObject(picker), picker_(picker) {}
  // The wheel is the only event kept from its target; the others return false and go on to Qt's
  // own handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == picker_->sPanel63) {
      if (type == QEvent::Enter || type == QEvent::MouseButtonPress)
        plat::guard([this] { picker_->makeAllPicturesAvailable(); });
      return false;
    }
    if (type == QEvent::MouseButtonPress) {
      plat::guard([this] {
        picker_->sScrollBox3->setFocus();
        picker_->makeAllPicturesAvailable();
      });
    } else if (type == QEvent::DragEnter || type == QEvent::DragMove) {
      plat::guard([this] { picker_->makeAllPicturesAvailable(); });
    } else if (type == QEvent::Wheel) {
      const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
      plat::guard([this, delta] { picker_->sScrollBox3MouseWheel(delta); });
      // Consumed, or the scroll area would also scroll by its own wheel step.
      return true;
    }
    return false;
  }

 private:
  GarmentPickerPanel* picker_;
};

}  // namespace

GarmentPickerPanel::GarmentPickerPanel(QWidget* parent, Frame frame) : QWidget(parent), frame_(std::move(frame)) {
  setObjectName(QStringLiteral("garmentPicker"));
  setGeometry(0, 0, 210, 420);
  sComboBox13_selection_type = new QComboBox(this);
  sComboBox13_selection_type->setObjectName(QStringLiteral("sComboBox13_selection_type"));
  sComboBox13_selection_type->setGeometry(4, 4, 160, 22);
  sComboBox13_selection_type->setPlaceholderText(QString::fromUtf8("Sélection"));  // no type chosen
  // The items come with the window's text table.
  sUpDown4 = new plat::UpDown(this);
  sUpDown4->setObjectName(QStringLiteral("sUpDown4"));
  sUpDown4->setGeometry(168, 4, 36, 22);
  sUpDown4->setToolTip(QStringLiteral("parcourir les droites"));
  // One past each end, so that the stepper wraps.
  sUpDown4->setRange(0, GarmentTypes + 1);
  sUpDown4->setPosition(1);
  sPanel63 = new QFrame(this);
  sPanel63->setObjectName(QStringLiteral("sPanel63"));
  sPanel63->setGeometry(4, 32, 155, 140);
  sScrollBox3 = new QScrollArea(sPanel63);
  sScrollBox3->setObjectName(QStringLiteral("sScrollBox3"));
  sScrollBox3->setGeometry(1, 1, 153, 138);
  sScrollBox3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sScrollBox3->viewport()->setAcceptDrops(true);  // dragging over makes the pictures available
  // Tall enough that the box scrolls to the offset of the last row (the
  // box's own height is more than its view shows).
  auto* grid = new QWidget;
  grid->resize(130, std::max(kRowTop[5] + kButtonHeight + 5,
                             GarmentPickerScroll(GarmentTypes - 1) + sScrollBox3->height()));
  for (int t = 0; t < GarmentTypes; ++t) {
    auto* b = new QToolButton(grid);
    b->setObjectName(QString::fromLatin1(kTypeButtons[t]));
    b->setToolTip(QString::fromUtf8(kTypeNames[t]));
    b->setText(QString::fromUtf8(kTypeNames[t]));
    // The picture is drawn when the page first shows it.
    b->setIcon(plat::deferredIcon([t] { return QIcon(GarmentPicture(t)); }));
    b->setIconSize(QSize(40, 52));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    // Type 7 goes to column 1, row 3, that is to (72, 198).
    b->setGeometry(kColumnLeft[t % 2], kRowTop[t / 2], kButtonWidth, kButtonHeight);
    typeButtons[t] = b;
    plat::onClick(b, [this, t] { pickGarmentType(t); });
  }
  // The scroll area takes ownership of the parentless grid and, not being set resizable, leaves it
  // at the size given above.
  sScrollBox3->setWidget(grid);
  auto* events = new PickerEvents(this);
  events_ = events;
  sPanel63->installEventFilter(events);
  sScrollBox3->viewport()->installEventFilter(events);
  QObject::connect(sUpDown4, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown4Click(); }); });
  // No garment type is chosen before a base pattern is started: its
  // creation makes the list, the stepper and the pictures available (the
  // picture box itself follows the base pattern's commands).
  sComboBox13_selection_type->setEnabled(false);
  sUpDown4->setEnabled(false);
  for (QToolButton* b : typeButtons) b->setEnabled(false);
}

GarmentPickerPanel::~GarmentPickerPanel() {
  if (events_) {
    sPanel63->removeEventFilter(events_);
    sScrollBox3->viewport()->removeEventFilter(events_);
    // Deleting the filter also takes it off the picker's child list, so QObject does not delete it
    // again.
    delete events_;
  }
}

void GarmentPickerPanel::sUpDown4Click() {
  // The twelve garment types (a text table may add an "other" item after
  // them, which the stepper does not walk to).
  const int n = std::min(sComboBox13_selection_type->count(), static_cast<int>(GarmentTypes));
  const GarmentStep step = StepGarment(sUpDown4->position(), n);
  sUpDown4->setPosition(step.position);
  // The index is set before applyType because the callback takes no argument and works from the
  // list's current item.
  sComboBox13_selection_type->setCurrentIndex(step.itemIndex);
  if (frame_.applyType) frame_.applyType();
  typeButtons[GarmentTypes - 1]->setEnabled(false);
  // With the last type the callback runs for 11, then for 0, then for 11 again; the list ends on
  // 11, so the loop below enables the right button.
  if (step.itemIndex == GarmentTypes - 1) {
    sComboBox13_selection_type->setCurrentIndex(0);
    if (frame_.applyType) frame_.applyType();
    sComboBox13_selection_type->setCurrentIndex(GarmentTypes - 1);
    if (frame_.applyType) frame_.applyType();
  }
  for (int t = 0; t < GarmentTypes; ++t) {
    // The list is read back rather than step.itemIndex, so the buttons follow what the list really
    // holds; with no current item (-1) they are all disabled.
    const bool current = sComboBox13_selection_type->currentIndex() == t;
    typeButtons[t]->setEnabled(current);
    if (current) sScrollBox3->verticalScrollBar()->setValue(GarmentPickerScroll(t));
  }
  if (frame_.refreshCanvas) frame_.refreshCanvas();
}

void GarmentPickerPanel::pickGarmentType(int type) {
  // Keeps the position within 1 to 12: type 11 becomes 12, and a picture cannot reach either
  // wrapping position.
  if (type < 0 || type >= GarmentTypes) return;
  sUpDown4->setPosition(type + 1);
  sUpDown4Click();
}

void GarmentPickerPanel::makeAllPicturesAvailable() {
  // The stepper's state stands for a started base pattern: entering the panel before that must not
  // enable the pictures.
  if (!sUpDown4->isEnabled()) return;
  sComboBox13_selection_type->setEnabled(true);
  for (QToolButton* b : typeButtons) b->setEnabled(true);
}

void GarmentPickerPanel::sScrollBox3MouseWheel(int delta) {
  QScrollBar* bar = sScrollBox3->verticalScrollBar();
  // A positive delta, the wheel turned away from the user, moves up: from 200, a delta of 120
  // gives 80.
  bar->setValue(bar->value() - delta);  // the bar keeps it within its range
}

}  // namespace talven

/*
 * Small Qt controls and helpers. User input comes in through Qt's events or button clicks, updates
 * the control's own state where it has one, and leaves as a signal emitted inside guard(). The
 * colour list keeps each colour as a plain int in its item data, so finding, reading and selecting
 * a colour all depend on that one form. The image view stores no picture itself: it sizes and
 * paints from canvas_, and puts its painting off while the canvas is in a frame. The helpers at
 * the end adjust stock widgets.
 */
#include "platform/widgets.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/events.h"

namespace plat {

// --- UpDown -----------------------------------------------------------------

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Stores each button in its member as well as in the layout. Both must exist before nameArrows
  // runs, since it writes to the two members unchecked.
  auto makeArrow = [this, layout](Qt::ArrowType arrow, bool up) {
    auto* b = new QToolButton(this);
    (up ? upButton_ : downButton_) = b;
    b->setArrowType(arrow);
    // A held arrow repeats its clicked signal, so click() runs once for each repeat.
    b->setAutoRepeat(true);
    // Pressing an arrow leaves the keyboard focus where it was, for example in an edit field
    // beside it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(b, &QToolButton::clicked, this, [this, up] { click(up); });
    layout->addWidget(b);
  };
  makeArrow(Qt::UpArrow, true);
  makeArrow(Qt::DownArrow, false);
  // The arrows are named after their up-down ("sUpDown1_up"), so that no
  // two objects of a window share a name; "up" and "down" while it has none.
  const auto nameArrows = [this](const QString& name) {
    const QString prefix = name.isEmpty() ? QString() : name + QLatin1Char('_');
    upButton_->setObjectName(prefix + QStringLiteral("up"));
    downButton_->setObjectName(prefix + QStringLiteral("down"));
  };
  // Called once by hand, because the signal connected below comes only when the name changes.
  nameArrows(QString());
  connect(this, &QObject::objectNameChanged, this, nameArrows);
}

void UpDown::setHorizontal(bool horizontal) {
  // The increasing arrow comes first: at the top, or on the right.
  static_cast<QBoxLayout*>(layout())->setDirection(horizontal ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom);
  upButton_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
  downButton_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
}

// Pulls the position into the new range silently: no clicked signal is emitted. std::clamp needs
// low() not to exceed high().
void UpDown::setRange(int min, int max) {
  min_ = min;
  max_ = max;
  pos_ = std::clamp(pos_, low(), high());
}

void UpDown::setPosition(int pos) { pos_ = std::clamp(pos, low(), high()); }

// Moves the position before the signal, so a handler reads the new value. Passing an end lands
// exactly on an end, and the excess is dropped: with bounds 0 to 10, position 9 and increment 3,
// the up arrow computes 12 and gives 0 when wrapping, 10 otherwise.
void UpDown::click(bool up) {
  if (inc_ != 0) {
    // 64-bit so that a step past INT_MAX cannot overflow. A negative
    // increment moves the other way (the up arrow lowers the position).
    const long long next = (long long)pos_ + (up ? (long long)inc_ : -(long long)inc_);
    if (next > high())
      pos_ = wrap_ ? low() : high();
    else if (next < low())
      pos_ = wrap_ ? high() : low();
    else
      pos_ = int(next);
  }
  // Emitted even when the position did not move, at an end or with a zero increment. The argument
  // names the arrow pressed, not the direction of the move.
  guard([&] { emit clicked(up); });
}

// --- ColorCombo ---------------------------------------------------------------

ColorCombo::ColorCombo(QWidget* parent) : QComboBox(parent) {}

// On a hidden box the length is just remembered; showEvent applies it.
void ColorCombo::fitToContentsLength(int characters) {
  contentsLength_ = characters;
  if (isVisible()) applyContentsLength();
}

void ColorCombo::applyContentsLength() {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(contentsLength_);
}

// Runs at every show, so an icon size changed in between goes back to SwatchSize. Both settings
// are made before the base class handles the event.
void ColorCombo::showEvent(QShowEvent* event) {
  if (iconSize() != SwatchSize) setIconSize(SwatchSize);
  if (contentsLength_ > 0) applyContentsLength();
  QComboBox::showEvent(event);
}

const std::vector<std::pair<TColor, QString>>& ColorCombo::standardColors() {
  static const std::vector<std::pair<TColor, QString>> list = {
      {clBlack, QStringLiteral("Black")},   {clMaroon, QStringLiteral("Maroon")},
      {clGreen, QStringLiteral("Green")},   {clOlive, QStringLiteral("Olive")},
      {clNavy, QStringLiteral("Navy")},     {clPurple, QStringLiteral("Purple")},
      {clTeal, QStringLiteral("Teal")},     {clGray, QStringLiteral("Gray")},
      {clSilver, QStringLiteral("Silver")}, {clRed, QStringLiteral("Red")},
      {clLime, QStringLiteral("Lime")},     {clYellow, QStringLiteral("Yellow")},
      {clBlue, QStringLiteral("Blue")},     {clFuchsia, QStringLiteral("Fuchsia")},
      {clAqua, QStringLiteral("Aqua")},     {clWhite, QStringLiteral("White")},
  };
  return list;
}

void ColorCombo::addColor(TColor c, const QString& name) {
  // One swatch per colour and size, shared by every box that lists it;
  // the pictures go with the application.
  using Swatches = QHash<std::pair<int, std::pair<int, int>>, QIcon>;
  static Swatches swatches;
  // The static's initializer registers the clean-up once, at the first call. A pixmap must not
  // outlive the application object, which a static hash would otherwise do.
  static const bool clearedAtExit = [] {
    qAddPostRoutine([] { swatches = Swatches(); });
    return true;
  }();
  (void)clearedAtExit;
  const QSize size = SwatchSize;
  const auto key = std::make_pair(int(c), std::make_pair(size.width(), size.height()));
  auto icon = swatches.constFind(key);
  if (icon == swatches.constEnd()) {
    QPixmap swatch(size);
    swatch.fill(toQColor(c));
    {
      // The block ends the painter before the pixmap is copied into an icon.
      QPainter p(&swatch);
      p.setPen(Qt::black);
      // A one-pixel pen draws a rectangle one pixel wider and higher than its size. Without the
      // -1, the right and bottom edges would fall outside the swatch.
      p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    icon = swatches.insert(key, QIcon(swatch));
  }
  // The colour is stored as an int; indexOfColor() and selectedColor() rely on this type.
  addItem(*icon, name, QVariant(int(c)));
}

void ColorCombo::addStandardColors() {
  for (const auto& [color, name] : standardColors())
    if (indexOfColor(color) < 0) addColor(color, name);
}

int ColorCombo::indexOfColor(TColor c) const { return findData(QVariant(int(c))); }

// Gives clNone both when nothing is selected and when the item's data is not a number.
TColor ColorCombo::selectedColor() const {
  const int i = currentIndex();
  if (i < 0) return clNone;
  bool ok = false;
  const int c = itemData(i).toInt(&ok);
  return ok ? TColor(c) : clNone;
}

// A colour not yet listed is added rather than refused, under its standard name or else as
// upper-case hex, such as "#FF8000". clNone clears the selection and adds nothing.
void ColorCombo::setSelectedColor(TColor c) {
  if (c == clNone) {
    setCurrentIndex(-1);
    return;
  }
  int i = indexOfColor(c);
  if (i < 0) {
    QString name;
    for (const auto& [color, n] : standardColors())
      if (color == c) name = n;
    if (name.isEmpty()) name = toQColor(c).name().toUpper();
    addColor(c, name);
    // addColor() appends, so the new item is the last one.
    i = count() - 1;
  }
  setCurrentIndex(i);
}

// --- PanelStatusBar -----------------------------------------------------------

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {}

// Rebuilds all labels, so pointers obtained from panel() before the call are no longer valid.
// Texts are carried over by position: going from three panels to two loses the third text, and
// added panels start empty.
void PanelStatusBar::setPanelWidths(const std::vector<int>& widths) {
  std::vector<QString> texts;
  for (QLabel* l : panels_) {
    texts.push_back(l->text());
    removeWidget(l);
    delete l;
  }
  panels_.clear();
  for (std::size_t i = 0; i < widths.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("panel%1").arg(i));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    const int w = std::max(0, widths[i]);
    const bool last = i + 1 == widths.size();
    if (last) {
      // The last panel has just a minimum width and, with stretch 1 below, takes up the remaining
      // room.
      label->setMinimumWidth(w);
    } else {
      label->setFixedWidth(w);
    }
    if (i < texts.size()) label->setText(texts[i]);
    addWidget(label, last ? 1 : 0);
    panels_.push_back(label);
  }
}

// An index out of range gives null, which makes setPanelText() do nothing and panelText() return
// an empty string.
QLabel* PanelStatusBar::panel(int index) const {
  if (index < 0 || index >= panelCount()) return nullptr;
  return panels_[std::size_t(index)];
}

void PanelStatusBar::setPanelText(int index, const QString& text) {
  if (QLabel* l = panel(index)) l->setText(text);
}

QString PanelStatusBar::panelText(int index) const {
  const QLabel* l = panel(index);
  return l ? l->text() : QString();
}

// --- ImageView ----------------------------------------------------------------

namespace {

// Floors instead of casting: -0.5 becomes -1, where a cast would give 0 and report a point left of
// the view as its first column.
QPoint pixelOf(const QMouseEvent* e) {
  const QPointF p = e->position();
  return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

}  // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // Promises Qt that every exposed pixel gets painted, so nothing is cleared beforehand.
  // paintEvent must therefore also fill what lies beyond the canvas.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void ImageView::setImageSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  canvas_.setSize(width, height);
  setFixedSize(width, height);
  update();
}

// A transparent view drops the opaque promise, so what lies behind is drawn first and shows
// through the cleared pixels.
void ImageView::setTransparent(bool t) {
  transparent_ = t;
  setAttribute(Qt::WA_OpaquePaintEvent, !t);
  update();
}

QSize ImageView::sizeHint() const { return {canvas_.width(), canvas_.height()}; }

void ImageView::paintEvent(QPaintEvent* event) {
  // While a frame is being noted the canvas is not ready: the part is
  // painted once the frame is drawn.
  if (canvas_.inFrame()) {
    // Schedules another paint event for the same part instead of painting recursively.
    update(event->rect());
    return;
  }
  QPainter painter(this);
  const QRect exposed = event->rect();
  const QRect area = exposed & QRect(0, 0, canvas_.width(), canvas_.height());
  if (!transparent_) {
    // Beyond the canvas: the control's background.
    const QRegion outside = QRegion(exposed) - QRegion(area);
    for (const QRect& r : outside) painter.fillRect(r, palette().window());
  }
  if (area.isEmpty()) return;

  // Only the exposed part, straight from the tiles: the background colour,
  // then each tile drawn on (no picture of the whole part is built).
  if (!transparent_) {
    painter.fillRect(area, toQColor(canvas_.background()));
    if (!canvas_.isAllocated()) return;
    // A null tile is skipped, which leaves the background colour filled above.
    canvas_.forEachTile(area, [&painter](const QRect& part, const QImage& tile) {
      if (!tile.isNull()) painter.drawImage(part.topLeft(), tile);
    });
    return;
  }

  // The alpha byte is masked off on both sides, so colour alone decides. With white as the key,
  // 0xFFFFFFFF matches 0xFFFFFF and becomes 0, fully transparent; the conversion to ARGB32 is what
  // lets each pixel be read as a QRgb.
  const QRgb key = toQColor(transparentColor_).rgb() & 0xFFFFFF;
  QImage part = canvas_.region(area).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
    for (int x = 0; x < part.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
  }
  painter.drawImage(area.topLeft(), part);
}

// The base handler, which would ignore the event, is not called: the press stays accepted here and
// does not go on to the parent.
void ImageView::mousePressEvent(QMouseEvent* e) {
  const QPoint p = pixelOf(e);
  guard([&] { emit mouseDown(e->button(), e->modifiers(), p.x(), p.y()); });
}

// Passes buttons(), all those held, because a move event has no single button that caused it.
void ImageView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = pixelOf(e);
  guard([&] { emit mouseMove(e->buttons(), e->modifiers(), p.x(), p.y()); });
}

void ImageView::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = pixelOf(e);
  guard([&] { emit mouseUp(e->button(), e->modifiers(), p.x(), p.y()); });
}

// Qt sends this event in place of the second press. Emitting mouseDown too gives the release that
// follows its matching press.
void ImageView::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = pixelOf(e);
  guard([&] { emit doubleClick(); });
  guard([&] { emit mouseDown(e->button(), e->modifiers(), p.x(), p.y()); });
}

// Qt refuses to uncheck the checked button of an auto-exclusive set, so the property is lifted for
// the change and then restored. It has no effect on buttons in a QButtonGroup.
void uncheckRadio(QRadioButton* radio) {
  if (!radio) return;
  const bool exclusive = radio->autoExclusive();
  radio->setAutoExclusive(false);
  radio->setChecked(false);
  radio->setAutoExclusive(exclusive);
}

// Sets the colour for the active, inactive and disabled states alike. clNone copies the
// application's text colour as it is at the call.
void setFontColor(QWidget* widget, TColor colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, colour == clNone ? QApplication::palette().color(QPalette::WindowText)
                                                      : toQColor(colour));
  widget->setPalette(pal);
}

namespace {

// Accepts a text of `limit` characters at most, or no longer than the text
// shown before the change (a longer text written by the program may be cut
// down, never lengthened).
class TypedLengthLimit final : public QValidator {
 public:
  // Starts from the length already in the field, so a text longer than the limit is acceptable
  // from the outset.
  TypedLengthLimit(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit), shown_(edit->text().size()) {
    QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text.size(); });
  }
  // With limit 5 and 8 characters shown, a text of 7 is acceptable and one of 9 is not; once 7 are
  // shown, 8 is too long as well. Lengths count UTF-16 units, so a character outside the basic
  // plane counts as two.
  State validate(QString& text, int&) const override {
    return text.size() <= limit_ || text.size() <= shown_ ? Acceptable : Invalid;
  }

 private:
  int limit_;
  qsizetype shown_;
};

}  // namespace

// setValidator() does not take ownership; the validator is freed as a child of the edit.
void limitTyping(QLineEdit* edit, int limit) { edit->setValidator(new TypedLengthLimit(edit, limit)); }

}  // namespace plat

/*
 * Measures the captions and pictures of a window's controls as they are laid out now, and returns
 * the faults as text lines that a test can compare or print. Both public functions walk the
 * children of the root, skip what is not in view, and name each offender through nameOf. The
 * caption check compares the width the font needs with the room the style leaves, less what the
 * parents cut off. Only visible controls are reported, so the window must be shown first.
 */
#include "testsupport/window_reading.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>

namespace testsupport {

namespace {

// The part of `w` that its parents leave in view, in its own coordinates.
// What a scroll area holds counts as in view: the user scrolls to it.
QRect shownPart(const QWidget* w) {
  QRect shown = w->rect();
  // Climbs to the window and intersects with each parent in turn, stopping early once nothing is
  // left or a scroll area's viewport is reached.
  for (const QWidget* p = w->parentWidget(); p && !shown.isEmpty(); p = p->parentWidget()) {
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
      break;
    // The parent's rectangle is moved into w's coordinates. A control 100 wide at x = 80 in a
    // parent 120 wide sees that parent from -80 to 39, so 40 pixels show and hiddenWidth gives 60.
    shown &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
    if (p->isWindow()) break;
  }
  return shown;
}

bool isSeen(const QWidget* w) { return w->isVisible() && !shownPart(w).isEmpty(); }

// What the parents cut off the control's width.
int hiddenWidth(const QWidget* w) { return w->width() - shownPart(w).width(); }

QString nameOf(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  QString parent;
  // Takes the nearest ancestor that has a name, since unnamed containers would not help to find
  // the control.
  for (const QWidget* p = w->parentWidget(); p && parent.isEmpty(); p = p->parentWidget()) parent = p->objectName();
  return QStringLiteral("%1 in %2").arg(QString::fromLatin1(w->metaObject()->className()), parent);
}

// An icon can be non-null and still offer no picture, hence the check of its sizes.
bool showsIcon(const QAbstractButton* b) { return !b->icon().isNull() && !b->icon().availableSizes().isEmpty(); }

// The room a button's caption has, in pixels; -1 when the caption is not
// shown (a tool button showing its picture only).
int captionRoom(const QAbstractButton* b) {
  QStyle* style = b->style();
  if (auto* tool = qobject_cast<const QToolButton*>(b)) {
    if (tool->arrowType() != Qt::NoArrow) return -1;
    const bool icon = showsIcon(tool);
    if (icon && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return -1;
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
    int room = tool->width() - 2 * frame;
    // The picture takes its width and a gap of 4 pixels from the caption; with the text under the
    // icon the full width stays.
    if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) room -= tool->iconSize().width() + 4;
    return room;
  }
  QStyleOptionButton option;
  option.initFrom(b);
  option.text = b->text();
  if (auto* check = qobject_cast<const QCheckBox*>(b))
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
  if (auto* radio = qobject_cast<const QRadioButton*>(b))
    return style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
  if (auto* push = qobject_cast<const QPushButton*>(b)) {
    // These features go into the option because the style may size the contents differently for
    // them.
    if (push->isDefault() || push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    int room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    if (showsIcon(push)) room -= push->iconSize().width() + 4;
    return room;
  }
  return b->width();
}

QString cut(const QWidget* w, const QString& caption, int needs, int has) {
  return QStringLiteral("%1 \"%2\" needs %3, has %4").arg(nameOf(w), caption).arg(needs).arg(has);
}

}  // namespace

QStringList blankButtons(const QWidget& root) {
  QStringList blank;
  for (const QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
    // Check boxes and radio buttons show their indicator, so an empty caption does not make them
    // blank.
    if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QToolButton*>(b)) continue;
    if (!isSeen(b)) continue;
    if (!b->text().trimmed().isEmpty() || showsIcon(b)) continue;
    if (auto* tool = qobject_cast<const QToolButton*>(b); tool && tool->arrowType() != Qt::NoArrow) continue;
    blank << nameOf(b);
  }
  return blank;
}

QStringList cutCaptions(const QWidget& root) {
  QStringList cuts;
  for (const QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
    if (b->text().isEmpty() || !isSeen(b)) continue;
    int room = captionRoom(b);
    if (room < 0) continue;
    room -= hiddenWidth(b);
    // With the mnemonic flag the "&" of a shortcut is not counted as a drawn character.
    const int needs = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
    if (needs > room) cuts << cut(b, b->text(), needs, room);
  }
  for (const QLabel* l : root.findChildren<QLabel*>()) {
    if (l->text().isEmpty() || l->wordWrap() || !isSeen(l)) continue;
    if (l->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;
    // Measuring rich text as plain text would count its tags.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      continue;
    // A negative indent means the label picks its own; it counts as 0 here, so it cannot add room.
    const int room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent()) - hiddenWidth(l);
    const int needs = l->fontMetrics().size(l->buddy() ? Qt::TextShowMnemonic : 0, l->text()).width();
    if (needs > room) cuts << cut(l, l->text(), needs, room);
  }
  return cuts;
}

}  // namespace testsupport

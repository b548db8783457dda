/*
 * Exercises four widgets: an arrow pair that moves a position, a colour list, a status bar split
 * into panels, and a view that shows a canvas. Tests drive them by direct calls, button clicks,
 * synthetic mouse events or forced paints, then compare state, emitted signals and pixels. Changes
 * made from code are expected to stay silent, while a click or mouse event reaches the connected
 * handler, whose exceptions must end up in the message service instead of leaving the widget.
 * Pictures are read back by grabbing, rendering or copying the backing store, with the alpha byte
 * masked off so colours compare as plain RGB. The widgets need a running QApplication.
 */
#include "platform/widgets.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/messages.h"

using namespace plat;

namespace {

// --- UpDown -------------------------------------------------------------------

TEST(UpDown, DefaultsAndSilentCodeSetPosition) {
  UpDown ud;
  EXPECT_EQ(ud.minimum(), 0);
  EXPECT_EQ(ud.maximum(), 100);
  EXPECT_EQ(ud.increment(), 1);
  EXPECT_FALSE(ud.wrap());
  int clicks = 0;
  // Connected before the first range or position change, so one counter covers each silent change
  // made below.
  QObject::connect(&ud, &UpDown::clicked, [&] { ++clicks; });

  struct Step {
    int set;
    int position;
  };
  ud.setRange(1, 12);
  // Targets are absolute, so no row depends on the one before: within 1 to 12, 13 is cut to 12 and
  // both 0 and -40 are raised to 1.
  const Step steps[] = {{5, 5}, {0, 1}, {13, 12}, {-40, 1}, {12, 12}};
  for (const auto& st : steps) {
    ud.setPosition(st.set);
    EXPECT_EQ(ud.position(), st.position) << st.set;
  }
  EXPECT_EQ(clicks, 0);

  // Narrowing the range brings the position within it, silently.
  ud.setPosition(12);
  ud.setRange(1, 5);
  EXPECT_EQ(ud.position(), 5);
  EXPECT_EQ(clicks, 0);
}

// One row of the click table. The start must lie within min and max, because setting a position
// clamps it; expected serves both as the final position and as the one the handler must see.
struct ClickCase {
  const char* name;
  int min, max, inc;
  bool wrap;
  int start;
  bool up;
  int expected;
};

TEST(UpDown, HorizontalArrowsDecreaseOnTheLeftAndIncreaseOnTheRight) {
  UpDown ud;
  ud.setHorizontal(true);
  ud.resize(137, 17);
  ud.setPosition(5);
  // The buttons are looked up by object name, so these two names are part of what the widget must
  // keep.
  auto* up = ud.findChild<QToolButton*>("up");
  auto* down = ud.findChild<QToolButton*>("down");
  ASSERT_TRUE(up && down);
  // Showing delivers the pending resize and settles the layout, so the x positions compared below
  // are real ones.
  ud.show();
  EXPECT_EQ(up->arrowType(), Qt::RightArrow);
  EXPECT_EQ(down->arrowType(), Qt::LeftArrow);
  EXPECT_GT(up->x(), down->x());
  up->click();
  EXPECT_EQ(ud.position(), 6);
  down->click();
  // One more step down than up, so the end value 4 differs from the start value 5 and a button
  // that does nothing is noticed.
  down->click();
  EXPECT_EQ(ud.position(), 4);
}

TEST(UpDown, ClickMovesByIncrementClampsOrWrapsAndAlwaysRunsHandler) {
  // The extreme rows fail if the step is added in plain int: INT_MAX - 1 plus 1000 overflows
  // before it can be clamped. A negative increment turns the arrows round: down from 1498 with -4
  // aims at 1502 and stops at 1500.
  const std::vector<ClickCase> cases = {
      {"up", 0, 100, 1, false, 5, true, 6},
      {"down", 0, 100, 1, false, 5, false, 4},
      {"big increment", 0, 100, 10, false, 50, true, 60},
      {"clamped at max", 0, 100, 10, false, 95, true, 100},
      {"stays at max", 1, 12, 1, false, 12, true, 12},
      {"clamped at min", 1, 12, 5, false, 3, false, 1},
      {"stays at min", 1, 12, 1, false, 1, false, 1},
      {"wraps past max", 1, 12, 1, true, 12, true, 1},
      {"wraps past min", 1, 12, 1, true, 1, false, 12},
      {"wrap not needed", 1, 12, 1, true, 6, true, 7},
      {"negative range", -10, -2, 3, false, -4, true, -2},
      {"no overflow", 0, INT_MAX, 1000, false, INT_MAX - 1, true, INT_MAX},
      {"no overflow down", INT_MIN, 0, 1000, false, INT_MIN + 1, false, INT_MIN},
      {"zero increment", 0, 10, 0, false, 4, true, 4},
      {"negative increment up", -1500, 1500, -4, false, 0, true, -4},
      {"negative increment down", -1500, 1500, -4, false, 1498, false, 1500},
  };
  for (const auto& c : cases) {
    UpDown ud;
    // The range must be set before the position. Against the default range of 0 to 100, a start of
    // -4 would be clamped to 0 and the row would test something else.
    ud.setRange(c.min, c.max);
    ud.setIncrement(c.inc);
    ud.setWrap(c.wrap);
    ud.setPosition(c.start);
    std::vector<std::pair<bool, int>> seen;  // direction, position at the time
    QObject::connect(&ud, &UpDown::clicked, [&](bool up) { seen.push_back({up, ud.position()}); });
    ud.click(c.up);
    EXPECT_EQ(ud.position(), c.expected) << c.name;
    // Exactly one signal is due even when the position cannot move, as with 12 at a maximum of 12.
    // The assertion also keeps the reads of seen[0] off an empty vector.
    ASSERT_EQ(seen.size(), 1u) << c.name;
    EXPECT_EQ(seen[0].first, c.up) << c.name;
    EXPECT_EQ(seen[0].second, c.expected) << c.name << ": handler sees the moved position";
  }
}

TEST(UpDown, ArrowButtonsClickAndHandlerErrorsStayInside) {
  // Not handed to the widget: it collects the messages by being alive, so it has to exist before
  // the first click.
  ScriptedMessageService s;
  UpDown ud;
  ud.setPosition(5);
  std::vector<bool> seen;
  QObject::connect(&ud, &UpDown::clicked, [&](bool up) {
    seen.push_back(up);
    // Thrown after the direction is recorded, so the list proves the handler ran on each click
    // although none of the calls returned normally.
    throw std::runtime_error("handler");
  });
  auto* upButton = ud.findChild<QToolButton*>("up");
  auto* downButton = ud.findChild<QToolButton*>("down");
  ASSERT_NE(upButton, nullptr);
  ASSERT_NE(downButton, nullptr);
  EXPECT_NO_THROW(upButton->click());
  EXPECT_NO_THROW(upButton->click());
  EXPECT_NO_THROW(downButton->click());
  // The moves stand even though the handler threw: 5 goes to 6, 7 and back to 6.
  EXPECT_EQ(ud.position(), 6);
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(s.shown().size(), 3u);
}

// --- ColorCombo ---------------------------------------------------------------

TEST(ColorCombo, StandardColoursInWindowLibraryOrder) {
  ColorCombo combo;
  combo.addStandardColors();
  const TColor expected[] = {clBlack, clMaroon, clGreen, clOlive,  clNavy,    clPurple,
                             clTeal,  clGray,   clSilver, clRed,  clLime,    clYellow,
                             clBlue,  clFuchsia, clAqua, clWhite};
  ASSERT_EQ(combo.count(), 16);
  for (int i = 0; i < 16; ++i) {
    // The colour is kept as the item's data, and the position in the list is checked along with
    // it; clRed is at index 9, which the text check below relies on.
    EXPECT_EQ(combo.itemData(i).toInt(), expected[i]) << i;
    EXPECT_FALSE(combo.itemIcon(i).isNull()) << i;
  }
  EXPECT_EQ(combo.itemText(9), "Red");
  combo.addStandardColors();  // no duplicates
  EXPECT_EQ(combo.count(), 16);
}

TEST(ColorCombo, SelectingFromCodeIsSilentAndAddsMissingColours) {
  ColorCombo combo;
  combo.addStandardColors();
  int activations = 0;
  // Qt emits activated for a choice made by the user, not for an index changed from code, so this
  // count has to stay at zero.
  QObject::connect(&combo, &QComboBox::activated, [&] { ++activations; });

  EXPECT_EQ(combo.selectedColor(), clBlack);  // first item selected on add
  struct Step {
    TColor set;
    TColor selected;
    int count;
  };
  // The rows share one combo, so their order matters and the counts build up: 16, then 17 and 18
  // as two unknown colours are added. The repeated system colour must be found again, and clNone
  // clears the selection without adding an item.
  const Step steps[] = {
      {clRed, clRed, 16},
      {clMenuHighlight, clMenuHighlight, 17},  // system colour: added
      {rgb(1, 2, 3), rgb(1, 2, 3), 18},
      {clMenuHighlight, clMenuHighlight, 18},  // already there
      {clNone, clNone, 18},                    // nothing selected
      {clWhite, clWhite, 18},
  };
  for (const auto& st : steps) {
    combo.setSelectedColor(st.set);
    EXPECT_EQ(combo.selectedColor(), st.selected) << std::hex << st.set;
    EXPECT_EQ(combo.count(), st.count) << std::hex << st.set;
  }
  EXPECT_EQ(combo.currentIndex(), combo.indexOfColor(clWhite));
  EXPECT_EQ(activations, 0);

  ColorCombo empty;
  // With no items there is no selection, which reads as clNone, and a search gives -1.
  EXPECT_EQ(empty.selectedColor(), clNone);
  EXPECT_EQ(empty.indexOfColor(clRed), -1);
}

// The room asked for follows the last length given, also one given while
// the box was hidden after being shown.
TEST(ColorCombo, ContentsLengthFollowsTheLastOneGiven) {
  ColorCombo combo;
  combo.addStandardColors();
  combo.fitToContentsLength(7);
  combo.show();
  // Under this policy the width hint comes from the minimum contents length plus the icon, not
  // from the longest item, so the number given really decides the room.
  EXPECT_EQ(combo.sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
  EXPECT_EQ(combo.minimumContentsLength(), 7);
  EXPECT_EQ(combo.iconSize(), ColorCombo::SwatchSize);

  combo.fitToContentsLength(9);  // shown: at once
  EXPECT_EQ(combo.minimumContentsLength(), 9);

  // The box has already been shown once, so a length applied just on the first show would leave 9
  // here instead of 12.
  combo.hide();
  combo.fitToContentsLength(12);  // hidden: when shown again
  combo.show();
  EXPECT_EQ(combo.minimumContentsLength(), 12);
}

// --- PanelStatusBar -----------------------------------------------------------

TEST(PanelStatusBar, FixedWidthsLastStretches) {
  PanelStatusBar bar;
  const std::vector<int> widths = {150, 150, 280, 300, 450};
  bar.setPanelWidths(widths);
  ASSERT_EQ(bar.panelCount(), 5);
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(bar.panel(i), nullptr);
    // Equal minimum and maximum pin a panel's width, so the layout can give spare room to none of
    // the first four; the last has a minimum alone.
    EXPECT_EQ(bar.panel(i)->minimumWidth(), widths[i]) << i;
    EXPECT_EQ(bar.panel(i)->maximumWidth(), widths[i]) << i;
  }
  EXPECT_EQ(bar.panel(4)->minimumWidth(), 450);
  EXPECT_GT(bar.panel(4)->maximumWidth(), 450);

  // The widths add up to 1330, so a bar of 2000 has room to spare, and it must go to the last
  // panel.
  bar.resize(2000, 30);
  bar.show();
  QApplication::processEvents();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bar.panel(i)->width(), widths[i]) << i;
  EXPECT_GE(bar.panel(4)->width(), 450);
  // Panels sit left to right in index order.
  for (int i = 1; i < 5; ++i) EXPECT_GT(bar.panel(i)->x(), bar.panel(i - 1)->x()) << i;
}

TEST(PanelStatusBar, TextsAndOutOfRangeAccess) {
  PanelStatusBar bar;
  bar.setPanelWidths({150, 150, 280});
  bar.setPanelText(0, "Bonjour");
  bar.setPanelText(2, "Fichier : ....");
  struct Access {
    int index;
    const char* text;
    bool exists;
  };
  const Access cases[] = {{0, "Bonjour", true}, {1, "", true}, {2, "Fichier : ....", true},
                          {3, "", false},       {-1, "", false}, {INT_MAX, "", false}};
  // Done before the reads, so a write that strayed into a real panel would show up in the table
  // below.
  for (int bad : {3, -1, INT_MAX, INT_MIN}) bar.setPanelText(bad, "ignored");
  for (const auto& c : cases) {
    // An empty text is returned both for an empty panel and for an index out of range; the null
    // check on the panel itself tells the two apart, as for 1 and 3.
    EXPECT_EQ(bar.panelText(c.index), c.text) << c.index;
    EXPECT_EQ(bar.panel(c.index) != nullptr, c.exists) << c.index;
  }
  // New widths keep the texts of the panels that remain.
  bar.setPanelWidths({100, 120});
  EXPECT_EQ(bar.panelCount(), 2);
  EXPECT_EQ(bar.panelText(0), "Bonjour");
  EXPECT_EQ(bar.panelText(2), "");
  // Counts the child labels to prove that the dropped panel is really gone. One merely hidden, or
  // waiting for deferred deletion, would still be found, as no events are processed in between.
  EXPECT_EQ(bar.findChildren<QLabel*>().size(), 2);
}

// --- ImageView ----------------------------------------------------------------

QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST(ImageView, SizeFollowsTheCanvas) {
  ImageView view;
  view.setImageSize(320, 200);
  EXPECT_EQ(view.canvas().width(), 320);
  EXPECT_EQ(view.canvas().height(), 200);
  EXPECT_EQ(view.size(), QSize(320, 200));
  EXPECT_EQ(view.sizeHint(), QSize(320, 200));
  EXPECT_FALSE(view.canvas().isAllocated());
}

TEST(ImageView, ShowsFillColourWithoutAllocatingThenTheDrawnPicture) {
  ImageView view;
  view.setImageSize(40, 30);
  view.canvas().setFillColor(clYellow);
  // Grabbing runs the view's paint code into a pixmap without needing a window on screen.
  QImage shot = view.grab().toImage();
  EXPECT_EQ(at(shot, 0, 0), 0xFFFF00u);
  EXPECT_EQ(at(shot, 39, 29), 0xFFFF00u);
  EXPECT_FALSE(view.canvas().isAllocated()) << "painting must not allocate";

  // The first drawing is what allocates pixels. The neighbour at (6, 6) must still be yellow, so
  // new storage has to start out in the fill colour.
  view.canvas().setPixel(5, 6, clBlue);
  shot = view.grab().toImage();
  EXPECT_EQ(at(shot, 5, 6), 0x0000FFu);
  EXPECT_EQ(at(shot, 6, 6), 0xFFFF00u);
}

TEST(ImageView, LargeUndrawnCanvasPaintsOnlyTheExposedPart) {
  ImageView view;
  // At four bytes a pixel this picture would take about 371 MB, which is why showing it undrawn
  // must not create its storage.
  view.setImageSize(6616, 14028);
  QImage target(64, 64, QImage::Format_RGB32);
  // Black beforehand, so the white read below can come from nothing but the view's paint.
  target.fill(Qt::black);
  view.render(&target, QPoint(), QRegion(0, 0, 64, 64));
  EXPECT_EQ(at(target, 10, 10), 0xFFFFFFu);
  EXPECT_FALSE(view.canvas().isAllocated());
}

// A square parent whose own background is red, to see through the
// transparent pixels of a view on it.
void paintRed(QWidget& parent, int side) {
  parent.resize(side, side);
  parent.setAutoFillBackground(true);
  QPalette pal = parent.palette();
  // Qt fills the background with the palette's Window colour before the children paint, so red
  // remains wherever a view leaves its pixels alone.
  pal.setColor(QPalette::Window, QColor(255, 0, 0));
  parent.setPalette(pal);
}

TEST(ImageView, TransparentPixelsShowTheParent) {
  QWidget parent;
  paintRed(parent, 20);
  auto* view = new ImageView(&parent);
  view->setImageSize(20, 20);
  view->canvas().setPixel(3, 4, clBlue);  // rest stays white

  // The parent is grabbed rather than the view, because the red behind the view is painted by the
  // parent.
  QImage shot = parent.grab().toImage();
  EXPECT_EQ(at(shot, 0, 0), 0xFFFFFFu);  // opaque: white shows
  EXPECT_EQ(at(shot, 3, 4), 0x0000FFu);

  view->setTransparent(true);
  EXPECT_EQ(view->transparentColor(), clWhite);
  shot = parent.grab().toImage();
  EXPECT_EQ(at(shot, 0, 0), 0xFF0000u);  // white is see-through
  EXPECT_EQ(at(shot, 3, 4), 0x0000FFu);

  // Moving the key to blue swaps the roles: white turns opaque again and the blue pixel lets the
  // red through.
  view->setTransparentColor(clBlue);
  shot = parent.grab().toImage();
  EXPECT_EQ(at(shot, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(at(shot, 3, 4), 0xFF0000u);

  // An undrawn canvas of the transparent colour shows the parent entirely.
  view->canvas().release();
  // After the release there are no pixels to compare with the key, so the fill colour itself has
  // to be tested against it, still without allocating.
  view->canvas().setFillColor(clBlue);
  shot = parent.grab().toImage();
  EXPECT_EQ(at(shot, 10, 10), 0xFF0000u);
  EXPECT_FALSE(view->canvas().isAllocated());
}

// Whatever part is exposed, every pixel of it is keyed: parts of every size
// and origin, drawn and undrawn cells alike, one after another.
TEST(ImageView, ATransparentViewKeysEveryPixelOfEachExposedPart) {
  QWidget parent;
  paintRed(parent, 100);
  auto& view = *new ImageView(&parent);
  view.setImageSize(100, 100);
  view.setTransparent(true);
  // Pixels in cells of their own, on cell edges, and beside undrawn cells.
  const std::vector<QPoint> drawn{{3, 4}, {31, 31}, {32, 32}, {70, 10}, {99, 99}};
  for (const QPoint& p : drawn) view.canvas().setPixel(p.x(), p.y(), clBlue);
  // The whole area comes first and again last, so anything a paint of a smaller part leaves behind
  // in the view would spoil the final round.
  for (const QRect& exposed : {QRect(0, 0, 100, 100), QRect(30, 30, 40, 40), QRect(65, 5, 35, 95),
                               QRect(0, 0, 100, 100)}) {
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(Qt::green);
    // Rendering puts the region's top-left corner at the given target offset. Passing that same
    // corner keeps coordinates equal on both sides: the part at (30, 30) lands at (30, 30), and
    // the loop can compare without shifting.
    parent.render(&target, exposed.topLeft(), QRegion(exposed));
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const bool blue = std::find(drawn.begin(), drawn.end(), QPoint(x, y)) != drawn.end();
        // Green means the paint did not reach the pixel, blue is a drawn one, and red is the keyed
        // white showing the parent.
        const QRgb expected = !exposed.contains(x, y) ? 0x00FF00u : blue ? 0x0000FFu : 0xFF0000u;
        // Counted instead of checked one by one, since a single fault could otherwise report up to
        // 10,000 failures per part.
        if (at(target, x, y) != expected) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << exposed.x() << "," << exposed.y() << " " << exposed.width() << "x" << exposed.height();
  }
  // Opaque again, the white of the canvas shows.
  view.setTransparent(false);
  QImage target(10, 10, QImage::Format_RGB32);
  target.fill(Qt::green);
  parent.render(&target, QPoint(), QRegion(0, 0, 10, 10));
  EXPECT_EQ(at(target, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(at(target, 3, 4), 0x0000FFu);
}

// What the window shows: the top-level window's backing store, once every
// paint asked for has been delivered.
QImage shown(QWidget& top) {
  // Several rounds, because handling one event may post another, such as a paint that asks for a
  // further paint.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  // The cast succeeds when the backing store paints into a QImage. Otherwise the result is a null
  // image, which callers must check before reading pixels.
  const auto* img = dynamic_cast<const QImage*>(top.backingStore()->paintDevice());
  // A deep copy, so later paints into the store cannot change a picture already taken.
  return img ? img->copy() : QImage();
}

// Counts the paints an image control gets while its canvas is in a frame.
struct PaintsInFrame : QObject {
  ImageView& view;
  int count = 0;
  explicit PaintsInFrame(ImageView& v) : view(v) { v.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    // Paints outside a frame are let through uncounted, so a positive count proves the overlap the
    // test is about.
    if (e->type() == QEvent::Paint && view.canvas().inFrame()) ++count;
    // Returning true would swallow the paint, and the view would never draw.
    return false;
  }
};

// A panel above the picture painted at once while a frame is open (the
// length readout following the mouse) paints the picture below it before
// the frame is drawn: that part is painted again once the frame ends, as is
// a paint asked for by the handler after the frame.
TEST(ImageView, APaintDuringAFrameIsDoneAgainOnceTheFrameIsDrawn) {
  // Without the later update, the view itself must see to the repaint; with it, that request must
  // not be lost or cancel the repaint.
  for (bool updateAfter : {true, false}) {
    QWidget top;
    top.resize(120, 100);
    auto* view = new ImageView(&top);
    view->setImageSize(120, 100);
    auto* panel = new QLabel(QStringLiteral("12,5"), &top);
    panel->setGeometry(40, 40, 30, 16);
    top.show();
    // Delivers the first paints before counting starts, so those counted later come from the steps
    // below.
    ASSERT_FALSE(shown(top).isNull());
    PaintsInFrame inFrame(*view);
    {
      // The inner block sets the frame's length: its destructor ends the frame before the update
      // and the checks that follow.
      const CanvasFrame frame(view->canvas());
      view->canvas().pen().color = clBlue;
      view->canvas().moveTo(0, 45);
      view->canvas().lineTo(120, 45);
      view->update();
      // update() merely queues a paint, while repaint() paints at once. The label has no opaque
      // background, so the view beneath it is painted too, with the frame still open.
      panel->repaint();
    }
    if (updateAfter) view->update();
    EXPECT_GT(inFrame.count, 0) << "the panel's repaint paints the picture during the frame";
    const QImage img = shown(top);
    ASSERT_FALSE(img.isNull());
    // The line at y 45 runs behind the panel, which covers x 40 to 69; the points at 5 and 100 lie
    // clear of it on either side.
    EXPECT_EQ(at(img, 5, 45), 0x0000FFu) << "update after the frame: " << updateAfter;
    EXPECT_EQ(at(img, 100, 45), 0x0000FFu) << "update after the frame: " << updateAfter;
  }
}

void send(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
  // sendEvent delivers synchronously and takes no ownership, so the event can live on the stack
  // and its effects are complete on return.
  QMouseEvent e(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), button, buttons, mods);
  QApplication::sendEvent(&w, &e);
}

TEST(ImageView, MouseEventsArriveAsTheWindowLibrarySendsThem) {
  ImageView view;
  view.setImageSize(100, 100);
  std::vector<std::string> log;
  auto name = [](Qt::MouseButton b) { return b == Qt::LeftButton ? "L" : b == Qt::RightButton ? "R" : "?"; };
  QObject::connect(&view, &ImageView::mouseDown, [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    log.push_back(std::string("down ") + name(b) + (m & Qt::ShiftModifier ? " shift " : " ") +
                  std::to_string(x) + "," + std::to_string(y));
  });
  QObject::connect(&view, &ImageView::mouseMove, [&](Qt::MouseButtons bs, Qt::KeyboardModifiers, int x, int y) {
    log.push_back(std::string("move ") + (bs & Qt::LeftButton ? "L " : "- ") + std::to_string(x) + "," +
                  std::to_string(y));
  });
  QObject::connect(&view, &ImageView::mouseUp, [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    log.push_back(std::string("up ") + name(b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  QObject::connect(&view, &ImageView::doubleClick, [&] { log.push_back("dblclick"); });

  const QPoint p(12, 34);
  send(view, QEvent::MouseMove, QPoint(1, 2), Qt::NoButton, Qt::NoButton);
  send(view, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  // As in Qt, a move names no button of its own and reports the held ones in the second set; a
  // release names its button, which is then no longer among the held ones.
  send(view, QEvent::MouseMove, QPoint(13, 35), Qt::NoButton, Qt::LeftButton);
  send(view, QEvent::MouseButtonRelease, QPoint(13, 35), Qt::LeftButton, Qt::NoButton);
  send(view, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  send(view, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  send(view, QEvent::MouseButtonPress, QPoint(99, 0), Qt::RightButton, Qt::RightButton);

  // Seven events give eight entries: Qt sends a double click in place of the second press, and the
  // view must report it as a double click followed by a press.
  const std::vector<std::string> expected = {
      "move - 1,2", "down L shift 12,34", "move L 13,35", "up L 13,35",
      "dblclick",   "down L 12,34",       "up L 12,34",   "down R 99,0",
  };
  EXPECT_EQ(log, expected);
}

TEST(ImageView, HandlerErrorsAreReportedNotThrown) {
  ScriptedMessageService s;
  ImageView view;
  view.setImageSize(10, 10);
  int downs = 0;
  // The silent abort ends this handler alone: it must neither show a message nor keep the press
  // handler from running.
  QObject::connect(&view, &ImageView::doubleClick, [] { abortSilently(); });
  QObject::connect(&view, &ImageView::mouseDown, [&] {
    ++downs;
    throw std::runtime_error("clic");
  });
  EXPECT_NO_THROW(send(view, QEvent::MouseButtonDblClick, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton));
  EXPECT_EQ(downs, 1) << "the press still follows an aborted double click";
  // Two handlers failed but one message is due, that of the runtime_error. The assertion also
  // guards the index used next.
  ASSERT_EQ(s.shown().size(), 1u);
  EXPECT_EQ(s.shown()[0].text, "clic");
}

}  // namespace

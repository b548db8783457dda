/*
 * Tests a canvas that stores its pixels in tiles, made only where something differing from the
 * background is drawn, and the cell table that holds those tiles. The storage tests draw, resize,
 * copy or fill, then check through tile counts and pixel addresses which tiles exist and which are
 * shared. The later groups draw lines, curves, rectangles, fills, text and images on small
 * canvases and compare single pixels, colour counts or whole images. Pen, brush, fill colour and
 * pen position are state kept by the canvas between calls, so each test sets them before the call
 * that uses them.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>
#include <utility>

namespace {

using namespace plat;

// Pixels of colour c inside the canvas.
int countColor(const Canvas& cv, TColor c) {
  // A comparison adds 0 or 1. Pixels are read through the canvas, so areas without a tile count
  // too, in the background colour.
  int n = 0;
  for (int y = 0; y < cv.height(); ++y)
    for (int x = 0; x < cv.width(); ++x) n += cv.pixel(x, y) == c;
  return n;
}

// Gives the positions rather than their number, so that two drawings can be compared pixel by
// pixel, as the arc test does with its two directions and the full ellipse.
std::set<std::pair<int, int>> pixelsOf(const Canvas& cv, TColor c) {
  std::set<std::pair<int, int>> s;
  for (int y = 0; y < cv.height(); ++y)
    for (int x = 0; x < cv.width(); ++x)
      if (cv.pixel(x, y) == c) s.emplace(x, y);
  return s;
}

// ---- storage ---------------------------------------------------------------

// Address of the pixels of the tile holding (x, y); null where the cell has
// no tile.
const uchar* tileBits(const Canvas& cv, int x, int y) {
  const uchar* bits = nullptr;
  // A rectangle of one pixel meets one cell, so the callback leaves one address. Two canvases
  // giving the same address share the tile; equal pixels at different addresses mean a copy was
  // made.
  cv.forEachTile(QRect(x, y, 1, 1), [&](const QRect&, const QImage& tile) { bits = tile.isNull() ? nullptr : tile.constBits(); });
  return bits;
}

// The cell table: copies hold the same cells whether they are made, taken in
// place at the same size or replaced at another, and a move leaves its source
// empty.
TEST(CanvasStorage, CellTablesCopyAndMoveTheirCells) {
  using Cells = ZeroedCells<std::shared_ptr<int>>;
  // Compares the pointers, not the numbers they point to: two tables are the same only if they
  // share the very same objects.
  const auto same = [](const Cells& a, const Cells& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  };
  // Only the first and the last cell are set, so a copy that stops short or starts late is
  // noticed.
  Cells a(100000);
  a[0] = std::make_shared<int>(1);
  a[99999] = std::make_shared<int>(2);
  const Cells made(a);
  EXPECT_TRUE(same(made, a));
  EXPECT_EQ(a[0].use_count(), 2);

  // Same size: cells set on one side only are taken over, shared ones kept.
  Cells inPlace(100000);
  // Cell 5 is set here and null in a, so the assignment must let its object go. The weak pointer
  // adds nothing to the count and expires as soon as that happens.
  inPlace[5] = std::make_shared<int>(3);
  const std::weak_ptr<int> dropped = inPlace[5];
  // This cell holds the same object on both sides before the assignment. Its count must come out
  // as 3 (a, made, inPlace), neither dropped nor counted twice.
  inPlace[99999] = a[99999];
  inPlace = a;
  EXPECT_TRUE(same(inPlace, a));
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(a[99999].use_count(), 3);

  // Seven cells cannot take in 100000, so this assignment goes through replacement at another
  // size.
  Cells other(7);
  other = a;
  EXPECT_TRUE(same(other, a));
  // Drops the whole copy again: a[0] was held by a, made, inPlace and other, and goes from 4
  // holders back to 3.
  other = Cells(3);
  EXPECT_EQ(other.size(), 3u);
  EXPECT_EQ(a[0].use_count(), 3);  // a, made and inPlace

  Cells moved(std::move(other));
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(moved.size(), 3u);
  // A move hands the cells over without touching the counts, so moved simply takes the place of
  // inPlace among the three holders.
  moved = std::move(inPlace);
  EXPECT_TRUE(inPlace.empty());
  EXPECT_TRUE(same(moved, a));
  EXPECT_EQ(a[0].use_count(), 3);  // a, made and moved

  // A table never written takes no memory, reads null and is visited by no
  // walk; copies of it, and one taken in place, hold nulls alone.
  const Cells unwritten(100000);
  // The table is const, so the subscript below can only be the reading one. The walk is empty
  // although size() still gives 100000: begin() and end() tell what is held, size() what can be
  // addressed.
  EXPECT_FALSE(unwritten.taken());
  EXPECT_FALSE(unwritten[99999]);
  EXPECT_EQ(unwritten.begin(), unwritten.end());
  Cells copied(unwritten);
  EXPECT_FALSE(copied.taken());
  EXPECT_EQ(copied.size(), 100000u);
  // Takes the same table from unwritten to written and back. The way back must release the cells
  // taken from a, which the count of 3 (a, made, moved) shows.
  copied = a;
  EXPECT_TRUE(same(copied, a));
  copied = unwritten;
  EXPECT_TRUE(same(copied, unwritten));
  EXPECT_EQ(a[0].use_count(), 3);
  Cells written(unwritten);
  // The first write takes the memory for the whole table; the other 99999 cells must then read
  // null, so the count below finds one cell.
  written[7] = a[0];
  EXPECT_TRUE(written.taken());
  EXPECT_EQ(written[7], a[0]);
  EXPECT_EQ(std::count_if(written.begin(), written.end(), [](const auto& c) { return bool(c); }), 1);

  // A table let go as all null is not read; otherwise every cell goes.
  struct Counted {
    // Null in a zeroed cell, so destroying a cell that was never set counts nothing. Each of the
    // two cells set below adds one when its destructor runs.
    int* gone = nullptr;
    ~Counted() {
      if (gone) ++*gone;
    }
  };
  for (const bool unread : {false, true}) {
    int gone = 0;
    {
      ZeroedCells<Counted> table(1000);
      table[3].gone = &gone;
      table[999].gone = &gone;
      // Empties the table without running any destructor, so the two marked cells go uncounted. It
      // is meant for tables whose cells are all null; a cell that still owned something would
      // never release it.
      if (unread) table.releaseNull();
      EXPECT_EQ(table.empty(), unread);
    }
    EXPECT_EQ(gone, unread ? 0 : 2) << unread;
  }
}

// Drawn in full, this canvas would hold 6616 x 14028 = 92809248 pixels, about 371 million bytes at
// four bytes each. Until something is drawn, every read must be answered from the fill colour
// alone.
TEST(CanvasStorage, LargeCanvasNeverDrawnCostsNothing) {
  Canvas cv(6616, 14028);
  EXPECT_FALSE(cv.isAllocated());
  EXPECT_FALSE(cv.holdsCellTable());
  EXPECT_EQ(cv.allocatedTiles(), 0);
  EXPECT_EQ(cv.pixel(0, 0), clWhite);
  EXPECT_EQ(cv.pixel(6615, 14027), clWhite);
  cv.setSize(7000, 15000);
  EXPECT_FALSE(cv.isAllocated());
  EXPECT_EQ(cv.width(), 7000);
  EXPECT_EQ(cv.height(), 15000);
  // Changing pen, brush and position draws nothing.
  cv.pen().color = clRed;
  cv.brush().style = BrushStyle::Clear;
  cv.moveTo(10, 10);
  EXPECT_FALSE(cv.isAllocated());
  // Nor does growing and shrinking it, or reading it.
  cv.setSize(7000, 16000);
  cv.setSize(600, 800);
  EXPECT_EQ(cv.pixel(599, 799), clWhite);
  EXPECT_FALSE(cv.holdsCellTable());
  // The first visible drawing is what brings the cell table into being; all the calls before it
  // left it out.
  cv.lineTo(20, 20);
  EXPECT_TRUE(cv.holdsCellTable());
}

TEST(CanvasStorage, DrawingTakesTheTilesItTouchesAndReleaseDrops) {
  struct Case {
    const char* name;
    void (*draw)(Canvas&);
    // Tiles expected after the drawing. The last case expects 0: its pixels already have the
    // background colour, so writing them must not take a tile, even along a line that runs on to x
    // = 299.
    int tiles;
  };
  const Case cases[] = {
      {"lineTo", [](Canvas& c) { c.lineTo(5, 5); }, 1},
      {"line over a tile edge", [](Canvas& c) { c.moveTo(Canvas::kTileSize - 6, 2); c.lineTo(Canvas::kTileSize + 6, 2); }, 2},
      {"rectangle", [](Canvas& c) { c.rectangle(1, 1, 5, 5); }, 1},
      {"setPixel", [](Canvas& c) { c.setPixel(3, 3, clRed); }, 1},
      {"floodFill", [](Canvas& c) { c.rectangle(1, 1, 9, 9); c.brush().color = clRed; c.floodFill(4, 4, clBlack, FillStyle::Border); }, 1},
      {"background colour", [](Canvas& c) { c.setPixel(3, 3, clYellow); c.pen().color = clYellow; c.lineTo(300, 5); }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas cv(600, 10);
    // Set before anything is drawn, so it is the background that all cells without a tile show,
    // and the one that release() returns to.
    cv.setFillColor(clYellow);
    // The far corner lies in a tile that none of the drawings reaches, so it shows whether a
    // drawing disturbs cells it does not touch.
    EXPECT_EQ(cv.pixel(599, 9), clYellow);
    k.draw(cv);
    EXPECT_EQ(cv.allocatedTiles(), k.tiles);
    EXPECT_EQ(cv.isAllocated(), k.tiles > 0);
    EXPECT_EQ(cv.pixel(599, 9), clYellow);  // untouched area keeps the fill colour
    cv.release();
    EXPECT_FALSE(cv.isAllocated());
    EXPECT_EQ(cv.pixel(3, 3), clYellow);
  }
}

TEST(CanvasStorage, FillingTheWholeCanvasWithOneColourDropsEveryTile) {
  struct Case {
    const char* name;
    bool drawnBefore;
    TColor brush;
    BrushStyle style;
    // Not the same as having tiles. A full fill in one colour only changes the background, so the
    // tile count is 0 in all cases, yet the canvas counts as allocated when that background
    // differs from its fill colour.
    bool allocatedAfter;
    TColor after;
  };
  const Case cases[] = {
      {"never drawn, fill colour", false, clWhite, BrushStyle::Solid, false, clWhite},
      {"never drawn, other colour", false, clRed, BrushStyle::Solid, true, clRed},
      {"drawn, fill colour", true, clWhite, BrushStyle::Solid, false, clWhite},
      {"drawn, other colour", true, clRed, BrushStyle::Solid, true, clRed},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas cv(6616, 14028);
    // Gives the fill a tile to drop; its blue pixel must not show through afterwards.
    if (k.drawnBefore) cv.setPixel(100, 100, clBlue);
    cv.brush().color = k.brush;
    cv.brush().style = k.style;
    cv.fillRect(0, 0, cv.width(), cv.height());
    EXPECT_EQ(cv.allocatedTiles(), 0);
    EXPECT_EQ(cv.isAllocated(), k.allocatedAfter);
    EXPECT_EQ(cv.pixel(100, 100), k.after);
    EXPECT_EQ(cv.pixel(6615, 14027), k.after);
    EXPECT_EQ(cv.background(), k.after);
  }
  // A hatched brush is not one colour: its tiles are drawn.
  Canvas cv(600, 300);
  cv.brush().style = BrushStyle::Cross;
  cv.brush().color = clRed;
  cv.fillRect(0, 0, 600, 300);
  constexpr int T = Canvas::kTileSize;
  // Rounds up in both directions, since a tile cut by the canvas edge is needed as well: with T =
  // 256 this is 3 x 2 = 6 tiles.
  EXPECT_EQ(cv.allocatedTiles(), ((600 + T - 1) / T) * ((300 + T - 1) / T));
  cv.clear(clGreen);
  EXPECT_EQ(cv.allocatedTiles(), 0);
  EXPECT_EQ(cv.pixel(599, 299), clGreen);
}

TEST(CanvasStorage, ResizeKeepsOverlapAndFillsNewArea) {
  Canvas cv(10, 10);
  cv.setPixel(2, 3, clRed);
  cv.setPixel(9, 9, clBlue);
  // Set after drawing has begun, so it does not recolour what is there: the old area stays white,
  // and only the area added by the resize turns green.
  cv.setFillColor(clGreen);
  // Wider and lower at once: columns 10 to 19 are new, while rows 5 to 9 are lost, and with them
  // the blue pixel at (9, 9).
  cv.setSize(20, 5);
  ASSERT_TRUE(cv.isAllocated());
  EXPECT_EQ(cv.toImage().size(), QSize(20, 5));
  EXPECT_EQ(cv.pixel(2, 3), clRed);
  EXPECT_EQ(cv.pixel(0, 0), clWhite);   // drawn area before resize
  EXPECT_EQ(cv.pixel(15, 2), clGreen);  // new area
  EXPECT_EQ(cv.pixel(9, 9), clNone);    // cut off
  cv.setSize(0, 0);
  EXPECT_FALSE(cv.isAllocated());
}

TEST(CanvasStorage, ResizeKeepsTheTilesInsideAndNeverShowsCutPixelsAgain) {
  // The tile numbers noted below hold for any tile side from 251 to 299: 300 and 500 then fall
  // into the second tile of their direction, and 599 into the third.
  Canvas cv(600, 600);
  cv.setPixel(10, 10, clRed);
  cv.setPixel(300, 20, clRed);   // tile (1, 0)
  cv.setPixel(500, 500, clRed);  // tile (1, 1)
  cv.setPixel(599, 599, clRed);  // tile (2, 2)
  ASSERT_EQ(cv.allocatedTiles(), 4);
  // The cut at 400 runs through tile (1, 1), which may stay. Its pixels beyond the edge must still
  // be wiped, or the red one at (500, 500) would come back when the canvas grows again.
  cv.setSize(400, 400);
  EXPECT_LE(cv.allocatedTiles(), 3);  // the tile of (599, 599) lies wholly outside
  EXPECT_EQ(cv.pixel(300, 20), clRed);
  cv.setSize(600, 600);
  EXPECT_EQ(cv.pixel(500, 500), clWhite);  // cut off, then new area
  EXPECT_EQ(cv.pixel(599, 599), clWhite);
  EXPECT_EQ(cv.pixel(10, 10), clRed);
  // An undrawn canvas grows for nothing, in its fill colour.
  Canvas blank(100, 100);
  blank.setFillColor(clYellow);
  blank.setSize(6616, 14028);
  EXPECT_EQ(blank.allocatedTiles(), 0);
  EXPECT_EQ(blank.pixel(6000, 14000), clYellow);
}

TEST(CanvasStorage, ToImageMaterialisesWithoutAllocating) {
  Canvas cv(4, 3);
  cv.setFillColor(clRed);
  const QImage img = cv.toImage();
  EXPECT_FALSE(cv.isAllocated());
  ASSERT_EQ(img.size(), QSize(4, 3));
  EXPECT_EQ(img.pixel(3, 2), qRgb(255, 0, 0));
}

TEST(CanvasStorage, RegionAndTilesReadTheDrawnPixelsAndTheBackground) {
  constexpr int T = Canvas::kTileSize;
  Canvas cv(2 * T + 100, 2 * T + 50);
  cv.setFillColor(clYellow);
  cv.setPixel(T - 1, T - 1, clRed);
  cv.setPixel(T, T, clBlue);
  // A square of 4 x 4 over the corner where four tiles meet, two drawn and two not. Pixel (1, 1)
  // of the result is (T - 1, T - 1) on the canvas, and (0, 3) is (T - 2, T + 1), in a cell without
  // a tile.
  const QImage part = cv.region(QRect(T - 2, T - 2, 4, 4));
  ASSERT_EQ(part.size(), QSize(4, 4));
  EXPECT_EQ(part.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(part.pixel(2, 2), qRgb(0, 0, 255));
  EXPECT_EQ(part.pixel(0, 3), qRgb(255, 255, 0));
  std::vector<std::pair<QRect, bool>> seen;
  // From T - 20 the area is T + 30 wide and 32 high, so it ends at 2T + 10 and T + 12 and meets
  // three columns and two rows of cells.
  cv.forEachTile(QRect(T - 20, T - 20, 20 + T + 10, 32), [&](const QRect& r, const QImage& tile) {
    seen.emplace_back(r, !tile.isNull());
    if (!tile.isNull()) {
      EXPECT_EQ(tile.size(), r.size());
    }
  });
  // The cells come row by row, each with its part of the area in canvas coordinates. Cells without
  // a tile are visited too, with a null image, so that a caller can paint the background there.
  const std::vector<std::pair<QRect, bool>> expected = {
      {QRect(T - 20, T - 20, 20, 20), true}, {QRect(T, T - 20, T, 20), false}, {QRect(2 * T, T - 20, 10, 20), false},
      {QRect(T - 20, T, 20, 12), false},     {QRect(T, T, T, 12), true},       {QRect(2 * T, T, 10, 12), false}};
  EXPECT_EQ(seen, expected);
}

TEST(CanvasStorage, CopiesShareTilesUntilEitherDraws) {
  Canvas src(600, 300);
  src.setPixel(2, 3, clRed);
  src.setPixel(400, 200, clRed);
  // The target has another size and a drawing of its own, so the copy has to replace its size, its
  // background and its tiles.
  Canvas dst(9, 9);
  dst.setPixel(1, 1, clBlue);
  dst.copyFrom(src);
  EXPECT_EQ(dst.width(), 600);
  EXPECT_EQ(dst.height(), 300);
  EXPECT_EQ(dst.pixel(2, 3), clRed);
  EXPECT_EQ(dst.pixel(1, 1), clWhite);
  EXPECT_EQ(dst.allocatedTiles(), 2);
  EXPECT_EQ(tileBits(dst, 2, 3), tileBits(src, 2, 3));  // shared, not copied
  src.setPixel(2, 3, clBlue);  // the source takes its own copy of that tile only
  EXPECT_EQ(dst.pixel(2, 3), clRed);
  EXPECT_NE(tileBits(dst, 2, 3), tileBits(src, 2, 3));
  EXPECT_EQ(tileBits(dst, 400, 200), tileBits(src, 400, 200));
  dst.setPixel(400, 200, clGreen);
  EXPECT_EQ(src.pixel(400, 200), clRed);
  // The drawing above already gave dst its own copy of this tile. A second copy at each further
  // drawing would make every pixel cost a whole tile.
  const uchar* own = tileBits(dst, 400, 200);
  dst.setPixel(401, 200, clGreen);  // a tile of its own is drawn in place
  EXPECT_EQ(tileBits(dst, 400, 200), own);
}

TEST(CanvasStorage, CopyFromAnUndrawnCanvasDropsTheStorage) {
  Canvas src(30, 20);
  src.setFillColor(clYellow);
  Canvas dst(5, 5);
  // Gives dst a tile that must go: if it stayed, (1, 1) would still read red instead of the yellow
  // taken over from src.
  dst.setPixel(1, 1, clRed);
  dst.copyFrom(src);
  EXPECT_FALSE(dst.isAllocated());
  EXPECT_EQ(dst.width(), 30);
  EXPECT_EQ(dst.height(), 20);
  EXPECT_EQ(dst.pixel(1, 1), clYellow);
}

TEST(CanvasStorage, CopiesDoNotShareDrawing) {
  Canvas a(5, 5);
  a.setPixel(1, 1, clRed);
  // Checks the copy constructor, where the test of shared tiles uses copyFrom; here too drawing on
  // one side must leave the other alone.
  Canvas b = a;
  b.setPixel(1, 1, clBlue);
  EXPECT_EQ(a.pixel(1, 1), clRed);
  EXPECT_EQ(b.pixel(1, 1), clBlue);
}

TEST(CanvasStorage, SameSizeCopyBetweenCanvasesSharesWholeTiles) {
  Canvas start(700, 600);
  start.setPixel(300, 300, clRed);
  start.setPixel(10, 10, clRed);
  Canvas image(700, 600);
  // Lies in a tile that start does not have. Copying must drop the tile, not leave it, or the blue
  // pixel would survive.
  image.setPixel(600, 20, clBlue);
  image.stretchDraw(QRect(0, 0, 700, 600), start, QRect(0, 0, 700, 600));
  EXPECT_EQ(image.pixel(300, 300), clRed);
  EXPECT_EQ(image.pixel(600, 20), clWhite);
  EXPECT_EQ(tileBits(image, 300, 300), tileBits(start, 300, 300));
  EXPECT_EQ(tileBits(image, 600, 20), nullptr);
  EXPECT_EQ(image.allocatedTiles(), 2);
  EXPECT_EQ(image.toImage(), start.toImage());
  // A part of a tile is copied into the canvas's own tile.
  image.setPixel(5, 5, clBlue);
  image.stretchDraw(QRect(4, 4, 3, 3), start, QRect(4, 4, 3, 3));
  EXPECT_EQ(image.pixel(5, 5), clWhite);
  EXPECT_NE(tileBits(image, 5, 5), tileBits(start, 5, 5));
}

// ---- pixels ----------------------------------------------------------------

TEST(CanvasPixels, OutOfBoundsReadsNone) {
  // Run once with no tile and once with one, since the bounds must hold whether a read is answered
  // from the background or from stored pixels.
  for (bool allocated : {false, true}) {
    Canvas cv(8, 6);
    if (allocated) cv.setPixel(2, 2, clRed);
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 6}, {8, 6}, {-100, 1000}};
    for (auto [x, y] : outside) {
      SCOPED_TRACE(testing::Message() << allocated << " " << x << "," << y);
      EXPECT_EQ(cv.pixel(x, y), clNone);
      cv.setPixel(x, y, clRed);  // ignored, no crash
    }
    // The corners inside must still be white: a position outside that was clamped or wrapped, such
    // as (8, 0) to (0, 1), would have put red somewhere on the canvas.
    EXPECT_EQ(cv.pixel(7, 5), clWhite);
    EXPECT_EQ(cv.pixel(0, 0), clWhite);
  }
  Canvas empty;
  EXPECT_EQ(empty.pixel(0, 0), clNone);
}

TEST(CanvasPixels, StoredInImageByteOrder) {
  Canvas cv(3, 1);
  cv.setPixel(0, 0, clRed);
  // Three different parts show their order: with red and blue swapped, the image would give
  // qRgb(30, 20, 10).
  cv.setPixel(1, 0, rgb(10, 20, 30));
  EXPECT_EQ(cv.toImage().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(cv.toImage().pixel(1, 0), qRgb(10, 20, 30));
  EXPECT_EQ(cv.pixel(1, 0), rgb(10, 20, 30));
}

// ---- lines -----------------------------------------------------------------

TEST(CanvasLines, LineToLeavesEndPixelAndMovesPen) {
  struct Case {
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {2, 5, 15, 5},  {15, 5, 2, 5},  {5, 1, 5, 18}, {5, 18, 5, 1},
      {1, 1, 17, 17}, {17, 2, 3, 16}, {2, 3, 17, 9}, {4, 2, 9, 18},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1);
    Canvas cv(20, 20);
    cv.pen().color = clRed;
    cv.moveTo(k.x0, k.y0);
    cv.lineTo(k.x1, k.y1);
    EXPECT_EQ(cv.penPos(), QPoint(k.x1, k.y1));
    EXPECT_EQ(cv.pixel(k.x0, k.y0), clRed);
    EXPECT_EQ(cv.pixel(k.x1, k.y1), clWhite);
    // A line has one pixel for each step along its longer direction, start included and end left
    // out: from (2, 3) to (17, 9) these are 15 and 6 steps, so 15 pixels.
    EXPECT_EQ(countColor(cv, clRed), std::max(std::abs(k.x1 - k.x0), std::abs(k.y1 - k.y0)));
  }
}

TEST(CanvasLines, ClippedLineDrawsOnlyInside) {
  Canvas cv(10, 10);
  cv.pen().color = clRed;
  cv.moveTo(-20, 5);
  cv.lineTo(30, 5);
  // Of the columns -20 to 29 only 0 to 9 exist, and clipping must neither shift the line nor pile
  // the rest up at the edges.
  EXPECT_EQ(countColor(cv, clRed), 10);
  cv.moveTo(-5, -5);
  cv.lineTo(-1, 50);  // entirely outside
  EXPECT_EQ(countColor(cv, clRed), 10);
}

TEST(CanvasLines, PenAndBrushPersistBetweenCalls) {
  Canvas cv(20, 20);
  cv.pen().color = clBlue;
  cv.pen().width = 3;
  cv.brush().color = clYellow;
  cv.moveTo(2, 2);
  cv.lineTo(17, 2);
  cv.lineTo(17, 17);  // continues from the pen position with the same pen
  EXPECT_EQ(cv.pen().color, clBlue);
  EXPECT_EQ(cv.pen().width, 3);
  // A pen 3 wide reaches one pixel to either side: the line at y = 2 covers rows 1 to 3, the one
  // at x = 17 columns 16 to 18.
  EXPECT_EQ(cv.pixel(10, 1), clBlue);
  EXPECT_EQ(cv.pixel(10, 3), clBlue);
  EXPECT_EQ(cv.pixel(16, 10), clBlue);
  EXPECT_EQ(cv.pixel(18, 10), clBlue);
  cv.rectangle(5, 7, 12, 12);
  EXPECT_EQ(cv.pixel(8, 9), clYellow);
}

TEST(CanvasLines, WidePenIsRoundAndCentred) {
  Canvas cv(40, 40);
  cv.pen().width = 5;
  cv.moveTo(10, 20);
  cv.lineTo(30, 20);
  // Width 5 around y = 20 covers rows 18 to 22, so rows 17 and 23 are the first ones left clear.
  for (int y = 18; y <= 22; ++y) EXPECT_EQ(cv.pixel(20, y), clBlack) << y;
  EXPECT_EQ(cv.pixel(20, 17), clWhite);
  EXPECT_EQ(cv.pixel(20, 23), clWhite);
  // Round ends: the far corner of the end square stays clear.
  EXPECT_EQ(cv.pixel(32, 20), clBlack);
  // The end at x = 30 reaches two pixels further along the middle row, to 32, but not in the
  // corners of its square. A wide pen thus covers the end point that a thin line leaves out.
  EXPECT_EQ(cv.pixel(32, 18), clWhite);
  EXPECT_EQ(cv.pixel(8, 22), clWhite);
}

TEST(CanvasLines, ClearPenDrawsNothingButMoves) {
  Canvas cv(10, 10);
  // The style stops the drawing only. The position must still move, since the next lineTo starts
  // from it.
  cv.pen().style = PenStyle::Clear;
  cv.lineTo(9, 9);
  EXPECT_EQ(cv.penPos(), QPoint(9, 9));
  EXPECT_EQ(countColor(cv, clWhite), 100);
}

TEST(CanvasLines, XorDrawnTwiceRestores) {
  for (int width : {1, 4}) {
    SCOPED_TRACE(width);
    Canvas cv(30, 30);
    // A pixel of another colour makes the background uneven, so the second drawing has to bring
    // back what was there and not simply white.
    cv.setPixel(5, 5, clRed);
    cv.fillRect(0, 10, 30, 20);  // white brush over white: no visible change
    cv.pen().mode = PenMode::Xor;
    cv.pen().color = clWhite;
    cv.pen().width = width;
    const QImage before = cv.toImage();
    const QPoint pts[] = {{1, 1}, {25, 8}, {4, 27}, {28, 28}};
    cv.polyline(pts, 4);
    EXPECT_NE(cv.toImage(), before);
    // White xor white is black, so the start was toggled an odd number of times, with the wide pen
    // as well.
    EXPECT_EQ(cv.pixel(1, 1), clBlack);
    cv.polyline(pts, 4);
    EXPECT_EQ(cv.toImage(), before);
  }
}

TEST(CanvasLines, ModesMixWithTheBackground) {
  struct Case {
    PenMode mode;
    TColor pen, under, expected;
  };
  // Worked per colour part: white xor red (255, 0, 0) gives (0, 255, 255). NotXor inverts that
  // result, so black over red gives the same cyan and white over red leaves red. Not inverts what
  // lies under the pen and does not use the pen colour.
  const Case cases[] = {
      {PenMode::Copy, clRed, clBlue, clRed},
      {PenMode::Xor, clWhite, clRed, rgb(0, 255, 255)},
      {PenMode::NotXor, clBlack, clRed, rgb(0, 255, 255)},
      {PenMode::NotXor, clWhite, clRed, clRed},
      {PenMode::Not, clGreen, clBlack, clWhite},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.mode));
    Canvas cv(10, 3);
    cv.brush().color = k.under;
    cv.fillRect(0, 0, 10, 3);
    cv.pen().mode = k.mode;
    cv.pen().color = k.pen;
    cv.moveTo(0, 1);
    // Ends at x = 10, just outside, because the end pixel is left out; the line then covers the
    // full width of row 1.
    cv.lineTo(10, 1);
    EXPECT_EQ(cv.pixel(4, 1), k.expected);
    EXPECT_EQ(cv.pixel(4, 0), k.under);
  }
}

TEST(CanvasLines, PolylineVerticesDrawnOnceUnderXor) {
  Canvas cv(20, 20);
  cv.pen().mode = PenMode::Xor;
  cv.pen().color = clWhite;
  const QPoint pts[] = {{2, 2}, {10, 2}, {10, 10}};
  cv.polyline(pts, 3);
  EXPECT_EQ(cv.pixel(10, 2), clBlack);  // the corner is not toggled back
  EXPECT_EQ(cv.pixel(10, 10), clWhite);  // the last point is left out
  // Eight pixels from (2, 2) to (9, 2) and eight from (10, 2) to (10, 9): the corner belongs to
  // the second piece alone.
  EXPECT_EQ(countColor(cv, clBlack), 16);
}

TEST(CanvasLines, DashedPenLeavesGaps) {
  for (BrushStyle bs : {BrushStyle::Solid, BrushStyle::Clear}) {
    SCOPED_TRACE(int(bs));
    Canvas cv(100, 3);
    cv.setFillColor(clGray);
    cv.brush().color = clYellow;
    cv.brush().style = bs;
    cv.pen().style = PenStyle::Dash;
    cv.moveTo(0, 1);
    cv.lineTo(100, 1);
    const int on = countColor(cv, clBlack);
    // Loose bounds, which leave the exact lengths of dashes and gaps open. The sum further down is
    // exact.
    EXPECT_GT(on, 40);
    EXPECT_LT(on, 90);
    // Gaps take the brush colour while it is solid, else stay as they were.
    const int gaps = countColor(cv, bs == BrushStyle::Solid ? clYellow : clGray) - (bs == BrushStyle::Solid ? 0 : 200);
    // Each of the 100 pixels of row 1 is dash or gap. With a clear brush the gaps are gray like
    // rows 0 and 2, so the 200 pixels of those rows are taken off first.
    EXPECT_EQ(on + gaps, 100);
  }
}

TEST(CanvasLines, DotPatternContinuesAcrossSegments) {
  Canvas a(60, 3), b(60, 3);
  for (Canvas* c : {&a, &b}) {
    c->brush().style = BrushStyle::Clear;
    c->pen().style = PenStyle::Dot;
    c->moveTo(0, 1);
  }
  a.lineTo(59, 1);
  // Splits the line at 7 and 31. Each piece leaves out its end pixel and the next one starts
  // there, so the pattern must carry on from where it stood; starting afresh at each lineTo would
  // shift the dots.
  b.lineTo(7, 1);
  b.lineTo(31, 1);
  b.lineTo(59, 1);
  EXPECT_EQ(a.toImage(), b.toImage());
}

// ---- curves ----------------------------------------------------------------

TEST(CanvasCurves, BezierPassesThroughEndsAndMidpoint) {
  Canvas cv(120, 120);
  cv.pen().color = clRed;
  const std::vector<QPoint> pts = {{10, 100}, {10, 10}, {110, 10}, {110, 100}};
  cv.polyBezier(pts);
  // Both ends are drawn, the last one too, unlike with lineTo.
  EXPECT_EQ(cv.pixel(10, 100), clRed);
  EXPECT_EQ(cv.pixel(110, 100), clRed);
  // B(1/2) = (p0 + 3 p1 + 3 p2 + p3) / 8 = (60, 32.5)
  EXPECT_TRUE(cv.pixel(60, 32) == clRed || cv.pixel(60, 33) == clRed);
  EXPECT_EQ(cv.pixel(60, 60), clWhite);
  // Connected: every column between the ends holds part of the curve.
  for (int x = 10; x <= 110; ++x) {
    bool any = false;
    for (int y = 0; y < 120; ++y) any |= cv.pixel(x, y) == clRed;
    EXPECT_TRUE(any) << x;
  }
}

TEST(CanvasCurves, PolyBezierChainsCurvesAndRejectsBadCounts) {
  Canvas cv(100, 50);
  cv.pen().color = clRed;
  // Curves need 3n + 1 points: a start, then two control points and an end for each. Five points
  // and three points fit no n, and nothing at all is drawn, not even the curve that the first four
  // would make.
  std::vector<QPoint> bad = {{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, 40}};
  cv.polyBezier(bad);
  cv.polyBezier(bad.data(), 3);
  EXPECT_EQ(countColor(cv, clRed), 0);
  // Seven points make two curves, with (35, 25) as the end of the first and the start of the
  // second.
  const std::vector<QPoint> two = {{5, 25}, {15, 5}, {25, 5}, {35, 25}, {45, 45}, {55, 45}, {65, 25}};
  cv.polyBezier(two);
  EXPECT_EQ(cv.pixel(5, 25), clRed);
  EXPECT_EQ(cv.pixel(35, 25), clRed);
  EXPECT_EQ(cv.pixel(65, 25), clRed);
}

TEST(CanvasCurves, EllipseOutlineAndInside) {
  Canvas cv(50, 40);
  cv.pen().color = clRed;
  cv.brush().color = clBlue;
  cv.ellipse(10, 5, 41, 36);  // circle of diameter 31, centre (25, 20)
  EXPECT_EQ(cv.pixel(10, 20), clRed);
  EXPECT_EQ(cv.pixel(40, 20), clRed);
  EXPECT_EQ(cv.pixel(25, 5), clRed);
  EXPECT_EQ(cv.pixel(25, 35), clRed);
  EXPECT_EQ(cv.pixel(25, 20), clBlue);
  EXPECT_EQ(cv.pixel(11, 6), clWhite);  // corner of the box
  EXPECT_EQ(cv.pixel(41, 20), clWhite);
  EXPECT_EQ(cv.pixel(25, 36), clWhite);
  // Symmetric about both axes.
  for (int y = 5; y < 36; ++y)
    for (int x = 10; x < 41; ++x) {
      // The box covers columns 10 to 40 and rows 5 to 35, so mirrored columns add up to 50 and
      // mirrored rows to 40.
      ASSERT_EQ(cv.pixel(x, y), cv.pixel(50 - x, y)) << x << "," << y;
      ASSERT_EQ(cv.pixel(x, y), cv.pixel(x, 40 - y)) << x << "," << y;
    }
}

// Boxes near the ends of the coordinate range: the centre and the half
// axes are computed without overflow (a huge flat ellipse fills its rows
// across the canvas; a disc far below it draws nothing on it).
TEST(CanvasCurves, EllipseWithCoordinatesNearTheLimits) {
  Canvas cv(100, 100);
  cv.pen().color = clRed;
  cv.brush().color = clBlue;
  // The width is 4294966000, more than the 2147483647 an int can hold. The left and right ends are
  // far off the canvas, so even the columns 0 and 99 show the inside.
  cv.ellipse(-2147483000, 10, 2147483000, 90);
  EXPECT_EQ(cv.pixel(50, 50), clBlue);
  EXPECT_EQ(cv.pixel(0, 50), clBlue);
  EXPECT_EQ(cv.pixel(99, 50), clBlue);
  Canvas far(100, 100);
  far.brush().color = clBlue;
  // One disc far below and one far above: a position that wrapped round in the arithmetic could
  // bring either of them back on to the canvas.
  far.ellipse(40, 2147483000, 50, 2147483010);
  far.ellipse(40, -2147483010, 50, -2147483000);
  EXPECT_TRUE(pixelsOf(far, clBlue).empty());
  EXPECT_TRUE(pixelsOf(far, clBlack).empty());
}

// Lines whose ends lie far outside the canvas (beyond the int differences)
// draw their part on the canvas, with a thin and with a wide pen.
TEST(CanvasLines, LinesWithEndsNearTheLimits) {
  for (int width : {1, 3}) {
    SCOPED_TRACE(width);
    Canvas cv(100, 60);
    cv.pen().color = clRed;
    cv.pen().width = width;
    cv.moveTo(-2147483000, 20);
    cv.lineTo(2147483000, 20);
    cv.moveTo(50, -2147483000);
    cv.lineTo(50, 2147483000);
    for (int x = 0; x < 100; ++x) ASSERT_EQ(cv.pixel(x, 20), clRed) << x;
    for (int y = 0; y < 60; ++y) ASSERT_EQ(cv.pixel(50, y), clRed) << y;
    // A pixel away from both lines, so that a canvas painted all over would not pass.
    EXPECT_EQ(cv.pixel(10, 40), clWhite);
  }
}

TEST(CanvasCurves, ArcDirectionsAreComplementary) {
  // Circle in (0,0)-(101,101), centre (50.5, 50.5); rays to the east and north.
  auto draw = [](ArcDirection d) {
    Canvas cv(101, 101);
    cv.setArcDirection(d);
    cv.pen().color = clRed;
    // After the box come a point on the start ray, (100, 50), and one on the end ray, (50, 0).
    // Only their directions from the centre count, and y grows downwards, so north is the smaller
    // y.
    cv.arc(0, 0, 101, 101, 100, 50, 50, 0);
    return pixelsOf(cv, clRed);
  };
  const auto ccw = draw(ArcDirection::CounterClockwise);
  const auto cw = draw(ArcDirection::Clockwise);
  Canvas full(101, 101);
  full.pen().color = clRed;
  full.brush().style = BrushStyle::Clear;
  // The outline of the same box serves as reference: each arc must lie on it, and the two together
  // must cover it without a hole.
  full.ellipse(0, 0, 101, 101);
  const auto whole = pixelsOf(full, clRed);

  // Whether the arc passes within a pixel of (x, y).
  auto near = [](const std::set<std::pair<int, int>>& s, int x, int y) {
    // Allows one pixel each way, because the points asked for are rounded: at 45 degrees the
    // circle passes 50.5 x 0.707 = 35.7 from the centre, at about (86.2, 14.8), tested as (86,
    // 15).
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (s.count({x + dx, y + dy})) return true;
    return false;
  };
  // Counter-clockwise from east to north: the upper right quarter.
  EXPECT_TRUE(near(ccw, 86, 15));
  EXPECT_FALSE(near(ccw, 15, 86));
  EXPECT_FALSE(near(ccw, 15, 15));
  EXPECT_FALSE(near(ccw, 86, 86));
  EXPECT_FALSE(near(ccw, 0, 50));
  // Clockwise: the other three quarters.
  EXPECT_FALSE(near(cw, 86, 15));
  EXPECT_TRUE(near(cw, 15, 15));
  EXPECT_TRUE(near(cw, 0, 50));
  EXPECT_TRUE(near(cw, 15, 86));
  EXPECT_TRUE(near(cw, 50, 100));
  EXPECT_TRUE(near(cw, 86, 86));

  std::set<std::pair<int, int>> both;
  for (const auto& p : ccw) {
    EXPECT_TRUE(whole.count(p));
    if (cw.count(p)) both.insert(p);
  }
  for (const auto& p : cw) EXPECT_TRUE(whole.count(p));
  for (const auto& p : whole) EXPECT_TRUE(ccw.count(p) || cw.count(p)) << p.first << "," << p.second;
  EXPECT_LE(both.size(), 4u);  // at most the pixels on the two rays
  // Three quarters against one is a ratio of 3, so asking for more than 2 leaves room for rounding
  // at the rays.
  EXPECT_GT(cw.size(), 2 * ccw.size());
}

// An outline far larger than the picture (a measure typed far out of
// range) draws the part that shows, at the cost of that part: before, every
// pixel of a thick outline two thousand million pixels wide was stamped.
TEST(CanvasCurves, AThickOutlineFarLargerThanThePictureDrawsWhatShows) {
  // The box from -kFar to kFar is 2147483648 wide, one more than an int holds.
  constexpr int kFar = 1 << 30;
  Canvas ellipse(100, 100), arc(100, 100);
  for (Canvas* cv : {&ellipse, &arc}) {
    cv->pen().color = clRed;
    cv->pen().width = 3;
    cv->brush().style = BrushStyle::Clear;
  }
  ellipse.ellipse(-kFar, 10, kFar, 90);
  arc.setArcDirection(ArcDirection::CounterClockwise);
  arc.arc(-kFar, 10, kFar, 90, kFar, 50, -kFar, 50);  // the upper half
  for (Canvas* cv : {&ellipse, &arc}) {
    // So wide an ellipse is flat over these 100 columns: its upper edge runs along row 10, and a
    // pen 3 wide reaches row 11 as well. Row 50 is inside and stays white under the clear brush.
    EXPECT_EQ(cv->pixel(50, 10), clRed);
    EXPECT_EQ(cv->pixel(50, 50), clWhite);
    EXPECT_EQ(cv->pixel(0, 11), clRed);
  }
  EXPECT_EQ(ellipse.pixel(50, 89), clRed);
  EXPECT_EQ(arc.pixel(50, 89), clWhite) << "the lower half is not part of the arc";
}

TEST(CanvasCurves, ArcWithEqualRaysIsTheWholeEllipse) {
  Canvas a(40, 30), b(40, 30);
  a.brush().style = BrushStyle::Clear;
  a.ellipse(2, 2, 38, 28);
  // Both rays go through the same point, which could mean an empty arc or a full turn; it is taken
  // as the full turn. The arc fills nothing, so the ellipse is drawn with a clear brush to match.
  b.arc(2, 2, 38, 28, 30, 3, 30, 3);
  EXPECT_EQ(a.toImage(), b.toImage());
}

// ---- rectangles ------------------------------------------------------------

TEST(CanvasRects, RightAndBottomExclusive) {
  struct Case {
    const char* name;
    PenStyle pen;
    BrushStyle brush;
    // Colours expected on the outermost pixels and within. With a clear pen the brush reaches the
    // edge, so the rectangle keeps its size and only the edge colour changes.
    TColor edge, inside;
  };
  const Case cases[] = {
      {"pen and brush", PenStyle::Solid, BrushStyle::Solid, clRed, clBlue},
      {"clear brush", PenStyle::Solid, BrushStyle::Clear, clRed, clWhite},
      {"clear pen", PenStyle::Clear, BrushStyle::Solid, clBlue, clBlue},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas cv(30, 30);
    cv.pen().color = clRed;
    cv.pen().style = k.pen;
    cv.brush().color = clBlue;
    cv.brush().style = k.brush;
    cv.rectangle(10, 10, 20, 15);
    // The box from (10, 10) to (20, 15) covers columns 10 to 19 and rows 10 to 14; these are its
    // four corners, and the white pixels below lie just beyond each side.
    EXPECT_EQ(cv.pixel(10, 10), k.edge);
    EXPECT_EQ(cv.pixel(19, 14), k.edge);
    EXPECT_EQ(cv.pixel(19, 10), k.edge);
    EXPECT_EQ(cv.pixel(10, 14), k.edge);
    EXPECT_EQ(cv.pixel(15, 12), k.inside);
    EXPECT_EQ(cv.pixel(20, 12), clWhite);
    EXPECT_EQ(cv.pixel(15, 15), clWhite);
    EXPECT_EQ(cv.pixel(9, 12), clWhite);
    EXPECT_EQ(cv.pixel(15, 9), clWhite);
  }
}

TEST(CanvasRects, SwappedCornersAndQRect) {
  Canvas a(30, 30), b(30, 30), c(30, 30);
  a.rectangle(10, 10, 20, 15);
  b.rectangle(20, 15, 10, 10);
  // A QRect holds a width and a height, so 10 + 10 and 10 + 5 give the same exclusive edges 20 and
  // 15. QRect::right() would give 19 and make the rectangle one column too narrow.
  c.rectangle(QRect(10, 10, 10, 5));
  EXPECT_EQ(a.toImage(), b.toImage());
  EXPECT_EQ(a.toImage(), c.toImage());
}

TEST(CanvasRects, FillRectUsesBrushOnly) {
  Canvas cv(10, 10);
  cv.brush().color = clGreen;
  cv.fillRect(2, 3, 5, 7);
  // Columns 2 to 4 and rows 3 to 6 are 3 x 4 = 12 pixels. The second rectangle adds 2 x 2 more
  // without overlap, which makes 16.
  EXPECT_EQ(countColor(cv, clGreen), 12);
  EXPECT_EQ(cv.pixel(4, 6), clGreen);
  EXPECT_EQ(cv.pixel(5, 6), clWhite);
  EXPECT_EQ(cv.pixel(4, 7), clWhite);
  cv.fillRect(QRect(0, 0, 2, 2));
  EXPECT_EQ(countColor(cv, clGreen), 16);
}

// ---- flood fill ------------------------------------------------------------

// A 40 x 30 canvas with a black square outline (8,8)-(31,21); `gap` opens a
// hole in its top side.
Canvas outlined(bool gap) {
  Canvas cv(40, 30);
  // The clear brush keeps the inside in the background colour. It is solid again on return, so
  // callers need only set the colour they fill with.
  cv.brush().style = BrushStyle::Clear;
  cv.rectangle(8, 8, 32, 22);
  if (gap) cv.setPixel(20, 8, clWhite);
  cv.brush().style = BrushStyle::Solid;
  return cv;
}

TEST(CanvasFill, ClosedOutlineStaysInsideOpenOutlineLeaks) {
  struct Case {
    const char* name;
    bool gap;
    FillStyle style;
    // The colour to be replaced in a surface fill, but the colour to stop at in a border fill;
    // hence white in one and black in the other for the same area.
    TColor c;
    int filled;
  };
  const int inside = 22 * 12;
  // The whole canvas less the outline with its inside: 1200 - 336 = 864. Through the gap the fill
  // takes 264 inside, 864 outside and the gap pixel itself, 1129 in all.
  const int outsidePx = 40 * 30 - 24 * 14;
  const Case cases[] = {
      {"surface closed", false, FillStyle::Surface, clWhite, inside},
      {"border closed", false, FillStyle::Border, clBlack, inside},
      {"surface open", true, FillStyle::Surface, clWhite, inside + outsidePx + 1},
      {"border open", true, FillStyle::Border, clBlack, inside + outsidePx + 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas cv = outlined(k.gap);
    cv.brush().color = clRed;
    cv.floodFill(15, 15, k.c, k.style);
    EXPECT_EQ(countColor(cv, clRed), k.filled);
    EXPECT_EQ(cv.pixel(8, 15), clBlack);
    EXPECT_EQ(cv.pixel(0, 0), k.gap ? clRed : clWhite);
  }
}

TEST(CanvasFill, SurfaceStopsAtAnyOtherColourBorderOnlyAtItsColour) {
  for (FillStyle style : {FillStyle::Surface, FillStyle::Border}) {
    SCOPED_TRACE(int(style));
    Canvas cv = outlined(false);
    // A blue wall splitting the inside in two.
    cv.pen().color = clBlue;
    // The line leaves out its end pixel, so the wall covers rows 9 to 20, the full height of the
    // inside, and does not touch the outline at row 21.
    cv.moveTo(20, 9);
    cv.lineTo(20, 21);
    cv.brush().color = clRed;
    cv.floodFill(12, 15, style == FillStyle::Surface ? clWhite : clBlack, style);
    EXPECT_EQ(cv.pixel(12, 15), clRed);
    if (style == FillStyle::Surface) {
      EXPECT_EQ(cv.pixel(20, 15), clBlue);
      EXPECT_EQ(cv.pixel(25, 15), clWhite);
    } else {
      EXPECT_EQ(cv.pixel(20, 15), clRed);
      EXPECT_EQ(cv.pixel(25, 15), clRed);
    }
    EXPECT_EQ(cv.pixel(2, 2), clWhite);
  }
}

TEST(CanvasFill, NothingToFill) {
  struct Case {
    const char* name;
    int x, y;
    TColor c;
    FillStyle style;
  };
  const Case cases[] = {
      {"outside left", -1, 5, clWhite, FillStyle::Surface},
      {"outside bottom", 5, 30, clWhite, FillStyle::Surface},
      {"start not of the colour", 8, 15, clWhite, FillStyle::Surface},
      {"start on the border", 8, 15, clBlack, FillStyle::Border},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas cv = outlined(false);
    const QImage before = cv.toImage();
    // A colour not found in the picture, so that even one pixel painted by mistake would make the
    // images differ.
    cv.brush().color = clRed;
    cv.floodFill(k.x, k.y, k.c, k.style);
    EXPECT_EQ(cv.toImage(), before);
  }
}

TEST(CanvasFill, BrushOfTargetColourEnds) {
  Canvas cv = outlined(true);
  // Filled pixels look just like those still to be filled, so a fill that knew its progress by
  // colour alone would go on for ever. The test has to return, with the picture unchanged.
  cv.brush().color = clWhite;
  const QImage before = cv.toImage();
  cv.floodFill(15, 15, clWhite, FillStyle::Surface);
  EXPECT_EQ(cv.toImage(), before);
}

TEST(CanvasFill, HatchedFillPaintsLinesAndWhiteElsewhere) {
  for (TColor hatch : {clRed, clBlack}) {  // black: the same colour as the border
    SCOPED_TRACE(hatch);
    Canvas cv = outlined(false);
    cv.brush().color = hatch;
    cv.brush().style = BrushStyle::Cross;
    // Pre-colour part of the inside so "white elsewhere" is visible.
    cv.setPixel(10, 10, clGreen);
    cv.floodFill(15, 15, clBlack, FillStyle::Border);
    int lines = 0;
    for (int y = 9; y < 21; ++y)
      for (int x = 9; x < 31; ++x) {
        const TColor p = cv.pixel(x, y);
        ASSERT_TRUE(p == hatch || p == kHatchBackground) << x << "," << y;
        lines += p == hatch;
      }
    // The inside has 264 pixels, so the lines must cover less than 132: there is a pattern, and it
    // is mostly gaps.
    EXPECT_GT(lines, 20);
    EXPECT_LT(lines, 22 * 12 / 2);
    EXPECT_EQ(cv.pixel(2, 2), clWhite);
    // Same hatch again over a region that now holds the hatch colour: ends.
    cv.floodFill(15, 15, clBlack, FillStyle::Border);
  }
}

TEST(CanvasFill, HatchedSurfaceFillOfItsOwnColourEnds) {
  Canvas cv(30, 30);
  cv.setFillColor(clRed);
  cv.brush().color = clRed;
  cv.brush().style = BrushStyle::DiagCross;
  // The lines are painted in the very colour being searched for, so painted pixels still match.
  // Each of the 900 pixels must nevertheless be handled, and the fill must end.
  cv.floodFill(5, 5, clRed, FillStyle::Surface);
  const int red = countColor(cv, clRed);
  EXPECT_GT(red, 0);
  EXPECT_EQ(red + countColor(cv, kHatchBackground), 900);
}

TEST(CanvasFill, HatchPatternsDiffer) {
  std::set<QByteArray> seen;
  for (BrushStyle s : {BrushStyle::Horizontal, BrushStyle::Vertical, BrushStyle::FDiagonal, BrushStyle::BDiagonal,
                       BrushStyle::Cross, BrushStyle::DiagCross}) {
    Canvas cv(16, 16);
    cv.brush().color = clBlack;
    cv.brush().style = s;
    cv.fillRect(0, 0, 16, 16);
    const QImage img = cv.toImage();
    // The byte array copies the pixels, so it outlives the image. The set keeps equal patterns
    // once; two styles drawn alike would leave fewer than six entries.
    seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    EXPECT_GT(countColor(cv, clBlack), 0);
    EXPECT_GT(countColor(cv, clWhite), 0);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(CanvasFill, FillOfNeverDrawnCanvasCoversIt) {
  Canvas cv(300, 200);
  cv.brush().color = clAqua;
  // There is no tile to read yet, so the fill must find its white in the background and carry on
  // over the tile edge, the canvas being wider than one tile.
  cv.floodFill(150, 100, clWhite, FillStyle::Surface);
  EXPECT_EQ(countColor(cv, clAqua), 300 * 200);
}

TEST(CanvasFill, WindingRegionFilledCompletely) {
  // A spiral-like maze: the scan-line fill must turn back up and down.
  Canvas cv(41, 41);
  cv.pen().color = clBlack;
  for (int i = 0; i < 5; ++i) {
    const int x = 4 + i * 8;
    // Walls at x = 4, 12, 20, 28 and 36 open in turn at the top (rows 0 to 2) and at the bottom
    // (rows 38 to 40). To reach the last of the six corridors the fill has to go down and up by
    // turns.
    cv.moveTo(x, (i % 2) ? 0 : 3);
    cv.lineTo(x, (i % 2) ? 38 : 41);
  }
  cv.brush().color = clRed;
  cv.floodFill(0, 0, clWhite, FillStyle::Surface);
  EXPECT_EQ(countColor(cv, clWhite), 0);
}

// ---- text and copies -------------------------------------------------------

TEST(CanvasText, OpaqueBackgroundUnlessBrushClear) {
  for (BrushStyle bs : {BrushStyle::Solid, BrushStyle::Clear}) {
    SCOPED_TRACE(int(bs));
    Canvas cv(200, 60);
    cv.setFillColor(clGray);
    cv.brush().color = clYellow;
    cv.brush().style = bs;
    cv.setFontColor(clRed);
    cv.textOut(10, 10, "Hg");
    const QSize ext = cv.textExtent("Hg");
    ASSERT_GT(ext.width(), 0);
    ASSERT_GT(ext.height(), 0);
    int text = 0, back = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x) {
        const TColor p = cv.pixel(x, y);
        // The box that textExtent gives, placed at the point passed to textOut. Outside it nothing
        // may change; inside it the background is painted only with a solid brush.
        const bool in = x >= 10 && y >= 10 && x < 10 + ext.width() && y < 10 + ext.height();
        if (!in) {
          ASSERT_EQ(p, clGray) << x << "," << y;
          continue;
        }
        text += p == clRed;
        back += p == (bs == BrushStyle::Solid ? clYellow : clGray);
        ASSERT_TRUE(p == clRed || p == clYellow || p == clGray) << "no blending at " << x << "," << y;
      }
    EXPECT_GT(text, 0);
    // Every pixel in the box is either text or the one background expected for this brush. The
    // check in the loop allows yellow and gray alike, so it is this sum that rules out the wrong
    // one.
    EXPECT_EQ(text + back, ext.width() * ext.height());
  }
}

TEST(CanvasCopy, StretchIsBlocky) {
  QImage src(2, 2, QImage::Format_RGB32);
  src.setPixel(0, 0, qRgb(255, 0, 0));
  src.setPixel(1, 0, qRgb(0, 255, 0));
  src.setPixel(0, 1, qRgb(0, 0, 255));
  src.setPixel(1, 1, qRgb(0, 0, 0));
  Canvas cv(10, 10);
  cv.stretchDraw(QRect(2, 2, 6, 6), src);
  // Indexed by row, then column. Scaling 2 to 6 makes each source pixel a block of 3 x 3: (5, 2)
  // gives column (5 - 2) / 3 = 1 and row 0, so lime, with no mixed colours at the borders.
  const TColor expect[2][2] = {{clRed, clLime}, {clBlue, clBlack}};
  for (int y = 2; y < 8; ++y)
    for (int x = 2; x < 8; ++x) EXPECT_EQ(cv.pixel(x, y), expect[(y - 2) / 3][(x - 2) / 3]) << x << "," << y;
  EXPECT_EQ(cv.pixel(1, 1), clWhite);
  EXPECT_EQ(cv.pixel(8, 8), clWhite);
}

TEST(CanvasCopy, StretchFromCanvasPartAndUnallocatedSource) {
  Canvas src(4, 4);
  src.setPixel(2, 1, clRed);
  Canvas cv(8, 8);
  // Enlarges a part of 2 x 2 four times. The red pixel (2, 1) is (0, 1) within that part, so it
  // fills columns 0 to 3 and rows 4 to 7.
  cv.stretchDraw(QRect(0, 0, 8, 8), src, QRect(2, 0, 2, 2));
  EXPECT_EQ(cv.pixel(0, 4), clRed);
  EXPECT_EQ(cv.pixel(1, 7), clRed);
  EXPECT_EQ(cv.pixel(3, 4), clRed);
  EXPECT_EQ(cv.pixel(4, 4), clWhite);
  EXPECT_EQ(cv.pixel(0, 3), clWhite);

  Canvas blank(100, 100);
  blank.setFillColor(clGreen);
  // A source without tiles is read as its fill colour and must not be allocated by the reading.
  // Only the 4 x 4 target changes, so (4, 4) keeps its white.
  cv.stretchDraw(QRect(0, 0, 4, 4), blank, QRect(0, 0, 100, 100));
  EXPECT_FALSE(blank.isAllocated());
  EXPECT_EQ(cv.pixel(3, 3), clGreen);
  EXPECT_EQ(cv.pixel(4, 4), clWhite);
}

TEST(CanvasCopy, DrawPlacesImage) {
  QImage src(3, 2, QImage::Format_RGB32);
  src.fill(qRgb(0, 0, 255));
  Canvas cv(10, 10);
  // The image would cover columns 8 to 10 and rows 9 to 10; only (8, 9) and (9, 9) are on the
  // canvas, hence two blue pixels.
  cv.draw(8, 9, src);  // clipped at the edges
  EXPECT_EQ(cv.pixel(9, 9), clBlue);
  EXPECT_EQ(cv.pixel(7, 9), clWhite);
  EXPECT_EQ(countColor(cv, clBlue), 2);
}

}  // namespace

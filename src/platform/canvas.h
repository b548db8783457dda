// A drawing surface with the semantics the drawing code relies on: a pen and
// a brush that persist between calls, a pen position, Bézier poly-curves,
// arcs with a chosen direction, opaque text, flood fill, stretched copies,
// pixel reads. No antialiasing: every primitive hits whole pixels.
//
// The pixels live in tiles of 32 x 32, allocated when a pixel of the tile
// first takes a value other than the canvas's background colour; a tile never
// allocated reads as the background. A large canvas costs the tiles drawn on
// it, not its size. Copies of a canvas share their tiles until one of them
// draws on a tile (copy on write), so a copy costs next to nothing.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/colors.h"

namespace plat {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PenMode { Copy, NotXor, Xor, Not };
enum class BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };
enum class FillStyle { Surface, Border };
enum class ArcDirection { CounterClockwise, Clockwise };

// Hatched brushes paint their lines in the brush colour and the rest of the
// area in this colour.
constexpr TColor kHatchBackground = clWhite;

// Thin styled pens (dash, dot, ...) continue their pattern along a polyline
// and paint the gaps with the brush colour while the brush is solid. Wide
// pens draw solid with round ends. The pen mode applies to brush fills of
// rectangles and ellipses too.
struct Pen {
  TColor color = clBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
};

struct Brush {
  TColor color = clWhite;
  BrushStyle style = BrushStyle::Solid;
};

// Storage for the cells of a tile grid: cleared memory, which for a large
// grid new to the heap comes mapped fresh from the system, so its cells read
// as null without being written and it costs memory only for the pages where
// tiles were put (a drawing picture has about 90,000 cells). The memory comes
// zeroed and a null shared pointer is all zero bytes, so a cell made null is
// not written.
void* allocateZeroed(std::size_t bytes);
void releaseZeroed(void* p, std::size_t bytes);

// A table of cells of a fixed size, all null when made; never resized:
// replaced whole, or given another table's values in place when both have
// the same size. Its memory, zeroed without a write, is taken at the first
// access that may write a cell (a non-const one): until then every cell
// reads null, a walk over the table visits none, and a large picture made,
// resized and never drawn costs no memory and no clearing. A copy holds the
// same values. Its cells are destroyed when it goes; a table known to hold
// only null cells is let go without a cell being read (releaseNull). T is a
// type whose null value is all zero bytes (a shared pointer).
template <class T>
class ZeroedCells {
 public:
  ZeroedCells() = default;
  explicit ZeroedCells(std::size_t n) : size_(n) {}
  ZeroedCells(const ZeroedCells& other) : size_(other.size_) {
    if (!other.cells_) return;
    take();
    for (std::size_t i = 0; i < size_; ++i)
      if (other.cells_[i]) ::new (static_cast<void*>(cells_ + i)) T(other.cells_[i]);
  }
  ZeroedCells(ZeroedCells&& other) noexcept
      : cells_(std::exchange(other.cells_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  // A table of the same size takes the other's values in place, as a
  // remembered drawing comes back at the same zoom; null cells on both sides
  // are left as they are.
  ZeroedCells& operator=(const ZeroedCells& other) {
    if (this == &other) return *this;
    if (size_ == other.size_) {
      if (!other.cells_) {
        for (T& cell : *this)
          if (cell) cell = T();
        return *this;
      }
      take();
      for (std::size_t i = 0; i < size_; ++i)
        if (cells_[i] || other.cells_[i]) cells_[i] = other.cells_[i];
      return *this;
    }
    ZeroedCells copy(other);
    return *this = std::move(copy);
  }
  ZeroedCells& operator=(ZeroedCells&& other) noexcept {
    if (this == &other) return *this;
    ZeroedCells gone(std::move(*this));
    cells_ = std::exchange(other.cells_, nullptr);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }
  ~ZeroedCells() { clear(); }

  void clear() noexcept {
    if (cells_)
      for (std::size_t i = 0; i < size_; ++i) cells_[i].~T();
    releaseNull();
  }

  // Lets the table go without reading a cell, for a table whose cells are
  // all null and hold nothing to release: reading them would fault in every
  // page of a table never written.
  void releaseNull() noexcept {
    if (cells_) releaseZeroed(cells_, size_ * sizeof(T));
    cells_ = nullptr;
    size_ = 0;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Whether the table's memory is taken (a cell may hold a value).
  bool taken() const { return cells_ != nullptr; }
  // The cells in a row, the table's memory taken; the const form is null
  // while it is not.
  T* data() {
    take();
    return cells_;
  }
  const T* data() const { return cells_; }
  T& operator[](std::size_t i) {
    if (!cells_) [[unlikely]]
      take();
    return cells_[i];
  }
  const T& operator[](std::size_t i) const { return cells_ ? cells_[i] : kNull; }
  // Every cell; none before the table's memory is taken.
  T* begin() { return cells_; }
  T* end() { return cells_ ? cells_ + size_ : nullptr; }
  const T* begin() const { return cells_; }
  const T* end() const { return cells_ ? cells_ + size_ : nullptr; }

 private:
  [[gnu::noinline]] void take() {
    if (cells_ || !size_) return;
    if (size_ > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
    cells_ = static_cast<T*>(allocateZeroed(size_ * sizeof(T)));
  }

  static inline const T kNull{};
  T* cells_ = nullptr;
  std::size_t size_ = 0;
};

// Tiled pixel storage: RGB32 values (0xFFRRGGBB), one shared tile per cell
// of the grid, null where the cell reads as the background.
struct TileGrid {
  static constexpr int kShift = 5;
  static constexpr int kSize = 1 << kShift;  // tile edge in pixels
  static constexpr int kMask = kSize - 1;
  using Px = std::uint32_t;
  struct Tile {
    Px px[kSize * kSize];
  };
  using Cells = ZeroedCells<std::shared_ptr<Tile>>;
  Cells tiles;
  int cols = 0;
  int rows = 0;
  Px background = 0xFFFFFFFFu;
  // Names the pixels: every change gives a canvas a number never used
  // before, and a copy takes the number with the pixels.
  std::uint64_t version = 0;
  // The version at which no cell held a tile. While the version is still
  // that one the cells are all empty and need no visit: the cells of a large
  // picture made and cleared without a drawing are never read.
  std::uint64_t emptyAt = 0;
};

class Canvas {
 public:
  static constexpr int kTileSize = TileGrid::kSize;

  Canvas() = default;
  Canvas(int width, int height);
  // A copy holds the pictures and drawing settings, with what was noted
  // drawn first; it notes nothing and has no frame of its own.
  Canvas(const Canvas& other);
  Canvas& operator=(const Canvas& other);
  Canvas(Canvas&&) = default;
  Canvas& operator=(Canvas&&) = default;

  int width() const { return width_; }
  int height() const { return height_; }
  // Changes the logical size. Tiles inside the new size are kept; new area
  // takes the fill colour.
  void setSize(int width, int height);

  // The colour new area takes, and what release() brings the canvas back
  // to. Setting it on a canvas that holds no drawing also makes the whole
  // canvas read as it.
  TColor fillColor() const { return fillColor_; }
  void setFillColor(TColor c);
  // The colour of every pixel no tile holds.
  TColor background() const;

  // True when the canvas holds tiles or reads other than its fill colour.
  bool isAllocated() const;
  int allocatedTiles() const;
  // Whether the table of the canvas's cells holds memory: not until a
  // drawing step first writes to the canvas.
  bool holdsCellTable() const { return grid_.tiles.taken(); }
  // True when a tile is held in a cell whose part inside the canvas `area`
  // does not cover whole (a fill of `area` keeps such a tile).
  bool hasTilesOutside(const QRect& area) const;
  // Fills the whole canvas with one colour: every tile is dropped.
  void clear(TColor c);
  // Makes this canvas a copy of `src`: size, fill colour, background and
  // pixels. The two share their tiles until either one draws on a tile.
  void copyFrom(const Canvas& src);
  // Takes the drawing settings of `src` without its pixels: pen, brush,
  // font and its colour, arc direction, pen position and dash phase.
  void copySettingsFrom(const Canvas& src);
  // The whole picture, built from the tiles (background where none).
  QImage toImage() const;
  // The part `r` of the picture (RGB32, r's size); pixels outside the canvas
  // read as the background.
  QImage region(const QRect& r) const;
  // The same into `into`, whose storage is kept when it already has r's
  // size and format (a picture refilled again and again costs nothing new).
  void readRegion(const QRect& r, QImage& into) const;
  // Calls f(part, tile) for each tile cell meeting `area` (clipped to the
  // canvas), in rows from the top: `part` in canvas pixels, `tile` a view of
  // the cell's pixels for exactly `part` (valid during the call), or a null
  // image where the cell reads as background().
  void forEachTile(const QRect& area, const std::function<void(const QRect& part, const QImage& tile)>& f) const;
  // Drops every tile: the canvas reads as its fill colour again.
  void release();

  Pen& pen() { return pen_; }
  const Pen& pen() const { return pen_; }
  Brush& brush() { return brush_; }
  const Brush& brush() const { return brush_; }
  QFont& font() { return font_; }
  TColor fontColor() const { return fontColor_; }
  void setFontColor(TColor c) { fontColor_ = c; }
  ArcDirection arcDirection() const { return arcDirection_; }
  void setArcDirection(ArcDirection d) { arcDirection_ = d; }

  QPoint penPos() const { return penPos_; }
  void moveTo(int x, int y);
  // Line from the pen position to (x, y); (x, y) itself is not drawn, and it
  // becomes the pen position.
  void lineTo(int x, int y);
  // Poly-Bézier: 1 + 3k points, each curve starting at the previous end.
  void polyBezier(const QPoint* points, int count);
  void polyBezier(const std::vector<QPoint>& points) { polyBezier(points.data(), int(points.size())); }
  void polyline(const QPoint* points, int count);
  // Ellipse inscribed in the box; outline with the pen, inside with the brush.
  void ellipse(int x1, int y1, int x2, int y2);
  // Rectangle: outline with the pen, inside with the brush.
  void rectangle(int x1, int y1, int x2, int y2);
  void rectangle(const QRect& r) { rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
  // Fills [x1,x2) x [y1,y2) with the brush, no outline.
  void fillRect(int x1, int y1, int x2, int y2);
  void fillRect(const QRect& r) { fillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
  // Arc of the ellipse in box (x1,y1)-(x2,y2), from the ray through (x3,y3)
  // to the ray through (x4,y4), in the current arc direction.
  void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Opaque text: the background of the text box takes the brush colour
  // (unless the brush is clear); (x, y) is the top-left corner.
  void textOut(int x, int y, const QString& text);
  QSize textExtent(const QString& text) const;

  // Colour at (x, y); clNone outside the canvas.
  TColor pixel(int x, int y) const;
  void setPixel(int x, int y, TColor c);

  // Scan-line flood fill, 4-connected, with the brush (solid or hatched).
  // Surface: fills the pixels connected to (x, y) that have colour `c`.
  // Border: fills the pixels connected to (x, y) up to pixels of colour `c`.
  // A start point outside the canvas fills nothing.
  void floodFill(int x, int y, TColor c, FillStyle style);

  // Copies `srcRect` of `src` into `dstRect`, stretched, no smoothing.
  void stretchDraw(const QRect& dstRect, const Canvas& src, const QRect& srcRect);
  void stretchDraw(const QRect& dstRect, const QImage& src);
  void draw(int x, int y, const QImage& src);

  // Noting instead of drawing: from startRecording() on, lines, poly-Béziers,
  // ellipses and texts are noted with the pen and brush of their call (the pen
  // position and the dash pattern move on as if they were drawn); any other
  // use of the canvas first draws what was noted. drawRecorded() draws the
  // rest and ends the noting; DrawRecordedTwins ends it on two canvases.
  void startRecording();
  void drawRecorded();

  // Frames, for a picture drawn again and again with mostly the same steps
  // (a preview following the mouse). From beginFrame() on, lines,
  // poly-Béziers, ellipses, arcs, fills and same-size copies from another
  // canvas are noted; endFrame() draws them, but only on the tiles where
  // the steps differ from those of the previous frame (or where the canvas
  // changed since that frame ended). The pixels are exactly those of
  // drawing every step: a tile is left alone only when the steps reaching
  // it are the same as last time, each of them setting its pixels to values
  // that do not depend on what is there (the copy mode), so drawing them
  // again would change nothing. Any other use of the canvas during a frame
  // first draws what was noted, and the next frame is then drawn whole. A
  // canvas copied from must not change before endFrame().
  void beginFrame();
  void endFrame();
  bool inFrame() const { return framing_; }
  // Every frame drawn whole, as without frames (to compare against).
  void setFramesDrawnWhole(bool whole) { framesWhole_ = whole; }
  // Steps drawn by the last endFrame() (whole or on some tiles) and tiles
  // it drew on; for tests and measurements.
  struct FrameStats {
    int steps = 0;
    int drawnSteps = 0;
    int tiles = 0;
    bool whole = true;
  };
  FrameStats lastFrameStats() const { return frameStats_; }

  // A step noted instead of drawn (compared, kept and drawn by the canvas
  // itself and by DrawRecordedTwins).
  struct NotedStep {
    enum Kind { Line, Bezier, Ellipse, Arc, Fill, Copy, Text } kind = Line;
    Pen pen;
    Brush brush;
    QPoint from;    // pen position (lines), top-left corner (texts)
    int dash = 0;   // dash phase at the start (lines)
    ArcDirection direction = ArcDirection::CounterClockwise;  // arcs
    // Line end, Bézier points, the two box corners (ellipses, fills), the
    // box corners and the two rays' points (arcs).
    std::vector<QPoint> points;
    const Canvas* source = nullptr;  // copies: the canvas copied from,
    std::uint64_t sourceVersion = 0;  // its pixels,
    QPoint sourceAt;                  // and where the copy starts there; texts: the baseline
    QRect target;                     // copies: the part drawn on; texts: the text box
    QString text;                     // texts: the text,
    QFont font;                       // its font
    TColor fontColor = clBlack;       // and colour
    QRect reach;    // every pixel the step may set lies inside
    bool operator==(const NotedStep& o) const;
  };

 private:
  friend void DrawRecordedTwins(Canvas& a, Canvas& b);
  friend struct TwinsDrawer;  // its steps, in canvas_noting.cpp
  void note(NotedStep::Kind kind, std::vector<QPoint> points);
  void drawStep(const NotedStep& step);
  // Draws noted steps [from, to); with `cells`, only on the cells marked in
  // it and only the steps reaching one of them.
  void drawNoted(size_t from, size_t to, const std::vector<std::uint8_t>* cells = nullptr);
  void settleNoted() const;
  void touch();
  void drawBezier(const std::vector<QPoint>& pts);
  void drawEllipse(int x1, int y1, int x2, int y2);
  void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // A text with its box, baseline and the area its glyphs may reach.
  void drawText(const QRect& box, QPoint baseline, const QRect& area, const QString& text, const QFont& font,
                TColor colour);
  void fillBox(int x1, int y1, int x2, int y2);

  template <typename F>
  void paintBands(const QRect& area, bool banded, F&& paint);
  void writeRegion(const QRect& area, const QImage& img);
  void copyRect(const QRect& dstRect, const Canvas& src, QPoint srcTopLeft);
  void strokePath(const std::vector<QPoint>& pts, bool closed);
  void plotLine(int x0, int y0, int x1, int y1, bool drawLast);
  void advanceDash(std::int64_t steps);
  bool cutFarLine(int x0, int y0, int x1, int y1, bool drawLast);
  void plotPoint(int x, int y);
  bool penVisible() const;
  // The picture and the reach of the pen beyond its edges.
  QRect penReach() const;

  int width_ = 0;
  int height_ = 0;
  TColor fillColor_ = clWhite;
  TileGrid grid_;
  Pen pen_;
  Brush brush_;
  QFont font_;
  TColor fontColor_ = clBlack;
  ArcDirection arcDirection_ = ArcDirection::CounterClockwise;
  QPoint penPos_;
  int dashPhase_ = 0;
  bool recording_ = false;
  std::vector<NotedStep> noted_;
  // Frames: the steps of the last one, the version the canvas had when it
  // ended (0: none to compare with), and cells to draw on (null: all).
  bool framing_ = false;
  bool frameBroken_ = false;
  bool framesWhole_ = false;
  std::vector<NotedStep> lastFrame_;
  std::uint64_t lastFrameVersion_ = 0;
  const std::vector<std::uint8_t>* clip_ = nullptr;
  FrameStats frameStats_;
};

// A frame on a canvas for the life of the object.
class CanvasFrame {
 public:
  explicit CanvasFrame(Canvas& canvas) : canvas_(canvas) { canvas_.beginFrame(); }
  ~CanvasFrame() { canvas_.endFrame(); }
  CanvasFrame(const CanvasFrame&) = delete;
  CanvasFrame& operator=(const CanvasFrame&) = delete;

 private:
  Canvas& canvas_;
};

// Ends the noting on two canvases: the steps both noted alike from the start
// are drawn once, on `a`, and `b` shares the tiles they made where that gives
// exactly the pixels drawing them on `b` would (both blank there before, no
// step reaching a cell only one of them holds whole); the remaining steps are
// drawn on each.
void DrawRecordedTwins(Canvas& a, Canvas& b);

}  // namespace plat

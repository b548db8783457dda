// The drawing surface as it was before its pixels went into tiles: one
// whole-picture QImage. Kept only as the reference the tiled plat::Canvas is
// compared with, pixel by pixel; it shares the pen, brush and colour types.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/canvas.h"

namespace canvasref {

using namespace plat;

class WholeCanvas {
 public:
  WholeCanvas() = default;
  WholeCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Changes the logical size. Drawn pixels inside the new size are kept;
  // new area takes the fill colour.
  void setSize(int width, int height);

  // Colour an unallocated canvas shows, and the colour new area takes.
  TColor fillColor() const { return fillColor_; }
  void setFillColor(TColor c) { fillColor_ = c; }

  bool isAllocated() const { return !image_.isNull(); }
  // Pixel storage, allocated on first use (RGB32, filled with fillColor()).
  QImage& image();
  // The picture for display or copying: a null image when never drawn.
  const QImage& imageIfAllocated() const { return image_; }
  // Replaces the picture (size becomes the image's size). The canvas shares
  // `img`'s storage, so the first drawing on either one copies it.
  void assign(const QImage& img);
  // Makes this canvas a copy of `src`: size, fill colour and pixels. The
  // pixels are copied into this canvas's own storage, which is kept and
  // reused when it already has the size; the two never share storage.
  void copyFrom(const WholeCanvas& src);
  // Returns the whole picture, materialised (fill colour where never drawn).
  QImage toImage() const;
  // Drops the pixel storage: the canvas reads as its fill colour again.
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
  void stretchDraw(const QRect& dstRect, const WholeCanvas& src, const QRect& srcRect);
  void stretchDraw(const QRect& dstRect, const QImage& src);
  void draw(int x, int y, const QImage& src);

 private:
  void ensure();
  void strokePath(const std::vector<QPoint>& pts, bool closed);
  void plotLine(int x0, int y0, int x1, int y1, bool drawLast);
  void plotPoint(int x, int y);
  bool penVisible() const;

  int width_ = 0;
  int height_ = 0;
  TColor fillColor_ = clWhite;
  QImage image_;
  Pen pen_;
  Brush brush_;
  QFont font_;
  TColor fontColor_ = clBlack;
  ArcDirection arcDirection_ = ArcDirection::CounterClockwise;
  QPoint penPos_;
  int dashPhase_ = 0;
};

}  // namespace canvasref

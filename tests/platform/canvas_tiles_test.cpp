// The tiled canvas against the whole-picture canvas it replaced: the same
// seeded random sequences of primitives on both, every pixel compared after
// every step. Canvas sizes and coordinates are chosen so that drawing
// crosses tile edges and runs off the canvas edges.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <random>

#include "platform/canvas.h"
#include "whole_canvas.h"

namespace {

using plat::Canvas;
using canvasref::WholeCanvas;

const plat::TColor kColours[] = {plat::clBlack, plat::clWhite, plat::clRed,    plat::clBlue,
                                 plat::clGreen, plat::clYellow, plat::clMaroon, plat::rgb(10, 200, 30)};
const char* const kTexts[] = {"P1", "12,5 cm", "<", ">", "Long = 2,56", "Wgjf/"};

struct Rng {
  std::mt19937 gen;
  explicit Rng(unsigned seed) : gen(seed) {}
  int in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
  bool chance(int percent) { return in(0, 99) < percent; }
  plat::TColor colour() { return kColours[in(0, 7)]; }
};

// One step, drawn alike on both canvases: all choices are made first.
struct Step {
  int kind = 0;
  plat::Pen pen;
  plat::Brush brush;
  plat::ArcDirection dir = plat::ArcDirection::CounterClockwise;
  int fontSize = 10;
  bool italic = false;
  bool bold = false;
  plat::TColor fontColour = plat::clBlack;
  std::vector<QPoint> pts;
  QRect a, b;
  plat::TColor colour = plat::clBlack;
  plat::FillStyle fill = plat::FillStyle::Surface;
  int text = 0;
};

Step makeStep(Rng& r, int w, int h) {
  Step s;
  s.kind = r.in(0, 14);
  s.pen.color = r.colour();
  s.pen.width = r.chance(60) ? 1 : r.in(2, 7);
  s.pen.style = plat::PenStyle(r.in(0, 5));
  s.pen.mode = plat::PenMode(r.in(0, 3));
  s.brush.color = r.colour();
  s.brush.style = plat::BrushStyle(r.in(0, 7));
  s.dir = r.chance(50) ? plat::ArcDirection::Clockwise : plat::ArcDirection::CounterClockwise;
  s.fontSize = r.in(7, 40);
  s.italic = r.chance(30);
  s.bold = r.chance(30);
  s.fontColour = r.colour();
  auto point = [&] { return QPoint(r.in(-40, w + 40), r.in(-40, h + 40)); };
  for (int i = 0; i < 7; ++i) s.pts.push_back(point());
  s.a = QRect(point(), point()).normalized();
  s.b = QRect(point(), point()).normalized();
  s.colour = r.colour();
  s.fill = r.chance(50) ? plat::FillStyle::Surface : plat::FillStyle::Border;
  s.text = r.in(0, 5);
  return s;
}

QImage smallPicture(int seed) {
  QImage img(13 + seed % 7, 9 + seed % 5, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * 37 + seed) & 255, (y * 53) & 255, (x * y) & 255));
  return img;
}

template <class C>
void run(C& cv, const C& source, const Step& s, int w, int h, const C* undrawn = nullptr) {
  cv.pen() = s.pen;
  cv.brush() = s.brush;
  cv.setArcDirection(s.dir);
  cv.font().setPixelSize(s.fontSize);
  cv.font().setItalic(s.italic);
  cv.font().setBold(s.bold);
  cv.setFontColor(s.fontColour);
  const QPoint* p = s.pts.data();
  switch (s.kind) {
    case 0:
      cv.moveTo(p[0].x(), p[0].y());
      cv.lineTo(p[1].x(), p[1].y());
      cv.lineTo(p[2].x(), p[2].y());
      break;
    case 1: cv.polyBezier(p, 4); break;
    case 2: cv.polyBezier(p, 7); break;
    case 3: cv.polyline(p, 5); break;
    case 4: cv.ellipse(s.a.left(), s.a.top(), s.a.right(), s.a.bottom()); break;
    case 5: cv.rectangle(s.a); break;
    case 6: cv.fillRect(s.a); break;
    case 7: cv.arc(s.a.left(), s.a.top(), s.a.right(), s.a.bottom(), p[0].x(), p[0].y(), p[1].x(), p[1].y()); break;
    case 8: cv.textOut(p[0].x(), p[0].y(), QString::fromLatin1(kTexts[s.text])); break;
    case 9:
      for (int i = 0; i < 7; ++i) cv.setPixel(p[i].x(), p[i].y(), s.colour);
      break;
    case 10: cv.floodFill(p[0].x(), p[0].y(), s.colour, s.fill); break;
    case 11: cv.stretchDraw(s.a, undrawn && s.text % 3 == 0 ? *undrawn : source, s.b); break;
    case 12:
      // A same-size copy, from a drawn or a never-drawn picture.
      cv.stretchDraw(s.a, undrawn && s.text % 2 ? *undrawn : source, QRect(s.b.topLeft(), s.a.size()));
      break;
    case 13:
      if (s.text % 2) cv.stretchDraw(s.a, smallPicture(s.text + s.fontSize));
      else cv.draw(p[0].x(), p[0].y(), smallPicture(s.fontSize));
      break;
    case 14:
      if (s.text < 3) {
        cv.fillRect(0, 0, w, h);
      } else {
        const QSize size(std::max(1, w + p[5].x() % 300 - 150), std::max(1, h + p[6].y() % 300 - 150));
        cv.setSize(size.width(), size.height());
      }
      break;
  }
}

// First differing pixel, as text; empty when the pictures are equal.
std::string difference(const Canvas& tiled, const WholeCanvas& whole) {
  if (tiled.width() != whole.width() || tiled.height() != whole.height()) return "sizes differ";
  const QImage a = tiled.toImage(), b = whole.toImage();
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF))
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(ra[x] & 0xFFFFFF) +
               " instead of " + std::to_string(rb[x] & 0xFFFFFF);
  }
  return {};
}

TEST(CanvasTiles, RandomDrawingGivesThePixelsOfTheWholePictureCanvas) {
  const QSize sizes[] = {{300, 200}, {520, 530}, {777, 300}, {256, 256}, {257, 513}, {40, 700}};
  constexpr int kSeeds = 60;
  constexpr int kSteps = 50;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    Rng r(seed);
    const QSize size = sizes[seed % std::size(sizes)];
    Canvas tiled(size.width(), size.height());
    WholeCanvas whole(size.width(), size.height());
    // A drawn source picture for the stretched copies.
    Canvas tiledSource(size.width() / 2 + 200, size.height() / 2 + 100);
    WholeCanvas wholeSource(tiledSource.width(), tiledSource.height());
    for (int i = 0; i < 12; ++i) {
      const Step s = makeStep(r, tiledSource.width(), tiledSource.height());
      if (s.kind >= 11) continue;
      run(tiledSource, tiledSource, s, tiledSource.width(), tiledSource.height());
      run(wholeSource, wholeSource, s, wholeSource.width(), wholeSource.height());
    }
    tiledSource.setPixel(1, 1, plat::clRed);
    wholeSource.setPixel(1, 1, plat::clRed);
    ASSERT_EQ(difference(tiledSource, wholeSource), "") << "source, seed " << seed;
    Canvas tiledUndrawn(size.width() / 3 + 50, size.height() / 3 + 70);
    WholeCanvas wholeUndrawn(tiledUndrawn.width(), tiledUndrawn.height());
    tiledUndrawn.setFillColor(plat::clYellow);
    wholeUndrawn.setFillColor(plat::clYellow);

    for (int i = 0; i < kSteps; ++i) {
      const Step s = makeStep(r, tiled.width(), tiled.height());
      run(tiled, tiledSource, s, tiled.width(), tiled.height(), &tiledUndrawn);
      run(whole, wholeSource, s, whole.width(), whole.height(), &wholeUndrawn);
      const std::string diff = difference(tiled, whole);
      ASSERT_EQ(diff, "") << "seed " << seed << ", step " << i << ", kind " << s.kind << ", pen width "
                          << s.pen.width << ", mode " << int(s.pen.mode) << ", style " << int(s.pen.style)
                          << ", brush " << int(s.brush.style);
      // Reads go through the canvas.
      for (const QPoint& p : s.pts) ASSERT_EQ(tiled.pixel(p.x(), p.y()), whole.pixel(p.x(), p.y()));
    }
  }
}

// Steps noted on two canvases of different sizes (lines, curves and
// ellipses noted, other steps drawing what was noted first, reads in
// between), a common start then steps of each, end with the pixels of the
// same steps drawn directly; where the common steps stay inside cells whole
// in both, the second canvas shares the first's tiles.
TEST(CanvasTiles, NotedStepsOnTwoCanvasesGiveThePixelsOfDrawingThem) {
  const int noted[] = {0, 1, 2, 4};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Rng r(seed);
    const int w = 250 + r.in(0, 200), h = 200 + r.in(0, 200);
    // Seeds where every step stays well inside both canvases.
    const bool inside = seed % 2 == 0;
    Canvas a(w, h), b(w + 6, h + 8), directA(w, h), directB(w + 6, h + 8);
    Canvas source(120, 90);
    a.startRecording();
    b.startRecording();
    auto next = [&](bool onlyNoted) {
      Step s = makeStep(r, inside ? w / 2 : w, inside ? h / 2 : h);
      if (onlyNoted || r.chance(85)) s.kind = noted[r.in(0, 3)];
      if (s.kind == 14) s.kind = 6;  // same sizes throughout
      if (inside) {
        for (QPoint& p : s.pts) p = QPoint(std::clamp(p.x(), 20, w / 2), std::clamp(p.y(), 20, h / 2));
        s.a = QRect(QPoint(std::clamp(s.a.left(), 20, w / 2), std::clamp(s.a.top(), 20, h / 2)),
                    QPoint(std::clamp(s.a.right(), 20, w / 2), std::clamp(s.a.bottom(), 20, h / 2)));
      }
      return s;
    };
    const int common = r.in(0, 25);
    for (int i = 0; i < common; ++i) {
      const Step s = next(inside);
      for (Canvas* cv : {&a, &b, &directA, &directB}) run(*cv, source, s, w, h);
    }
    const int both = int(r.chance(50));
    for (int i = 0; i < (inside ? 0 : 12); ++i) {
      const Step s = next(inside);
      run(a, source, s, w, h);
      run(directA, source, s, w, h);
      if (i % 3 == 0) {
        ASSERT_EQ(a.pixel(s.pts[0].x(), s.pts[0].y()), directA.pixel(s.pts[0].x(), s.pts[0].y()));
      }
    }
    for (int i = 0; i < 7 * both; ++i) {
      const Step s = next(inside);
      run(b, source, s, w, h);
      run(directB, source, s, w, h);
    }
    plat::DrawRecordedTwins(a, b);
    const QImage ia = a.toImage(), ib = b.toImage();
    ASSERT_EQ(ia, directA.toImage()) << "seed " << seed;
    ASSERT_EQ(ib, directB.toImage()) << "seed " << seed;
    if (inside && !both) {
      // Only common steps: every cell they drew is one tile in both.
      int own = 0;
      a.forEachTile(QRect(0, 0, w, h), [&](const QRect& part, const QImage& tile) {
        b.forEachTile(part, [&](const QRect&, const QImage& other) {
          own += other.isNull() != tile.isNull() || other.constBits() != tile.constBits();
        });
      });
      EXPECT_EQ(own, 0) << "seed " << seed;
    }
    // Noting has ended: the next line is drawn at once.
    a.pen().width = 1;
    a.pen().mode = plat::PenMode::Copy;
    a.pen().style = plat::PenStyle::Solid;
    a.pen().color = plat::clRed;
    a.moveTo(3, 3);
    a.lineTo(9, 3);
    EXPECT_EQ(a.pixel(5, 3), plat::clRed);
  }
}

// A fill over a large canvas runs through many tiles, around obstacles that
// cross tile edges, and ends.
TEST(CanvasTiles, FloodFillCrossesTileEdgesAndEnds) {
  Canvas tiled(1100, 900);
  WholeCanvas whole(1100, 900);
  auto draw = [](auto& cv) {
    cv.pen().width = 3;
    for (int k = 0; k < 8; ++k) {
      cv.moveTo(100 + k * 120, k % 2 ? 0 : 899);
      cv.lineTo(100 + k * 120, k % 2 ? 700 : 200);
    }
    cv.brush().style = plat::BrushStyle::Clear;
    cv.ellipse(960, 300, 1090, 800);
    cv.brush().style = plat::BrushStyle::DiagCross;
    cv.brush().color = plat::clRed;
    cv.floodFill(5, 5, plat::clWhite, plat::FillStyle::Surface);
    cv.brush().style = plat::BrushStyle::Solid;
    cv.brush().color = plat::clBlue;
    cv.floodFill(1025, 550, plat::clBlack, plat::FillStyle::Border);
    // Filling a region with its own colour ends too.
    cv.brush().color = plat::clWhite;
    cv.floodFill(1090, 10, plat::clWhite, plat::FillStyle::Surface);
  };
  draw(tiled);
  draw(whole);
  EXPECT_EQ(difference(tiled, whole), "");
  EXPECT_EQ(tiled.pixel(1003, 100), plat::clRed);  // hatched, past every line
  EXPECT_EQ(tiled.pixel(1025, 550), plat::clBlue);
}

// Large fills over many tiles: seeded outlines (walls with gaps, a comb whose
// teeth make the fill turn back up and down, circles) on a big canvas, then
// solid and hatched fills of both kinds from random points, over blank cells
// never drawn on and over cells shared with a copy. Every pixel matches the
// whole-picture canvas, and the copy the tiles were shared with keeps its
// pixels.
TEST(CanvasTiles, LargeFillsOverBlankAndSharedTilesGiveTheSamePixels) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Rng r(seed * 7919);
    const int w = r.in(900, 2100), h = r.in(700, 1500);
    Canvas tiled(w, h);
    WholeCanvas whole(w, h);
    if (seed % 3 == 0) {
      tiled.setFillColor(plat::clYellow);
      whole.setFillColor(plat::clYellow);
    }
    auto outlines = [&](auto& cv, Rng rr) {
      cv.brush().style = plat::BrushStyle::Clear;
      for (int k = 0; k < 6; ++k) {
        cv.pen().color = rr.chance(70) ? plat::clBlack : rr.colour();
        cv.pen().width = rr.in(1, 4);
        const int x = rr.in(0, w - 1), gap = rr.in(0, h - 1);
        cv.moveTo(x, 0);
        cv.lineTo(x, std::max(0, gap - 20));
        cv.moveTo(x, std::min(h, gap + 20));
        cv.lineTo(x, h);
      }
      // A comb: teeth from the top and from the bottom in turn.
      cv.pen().color = plat::clBlack;
      cv.pen().width = 1;
      const int x0 = rr.in(0, w / 2), y0 = rr.in(0, h / 2);
      for (int k = 0; k < 30; ++k) {
        const int x = x0 + k * rr.in(5, 40);
        cv.moveTo(x, k % 2 ? y0 : y0 + 40);
        cv.lineTo(x, k % 2 ? y0 + 400 : y0 + 440);
      }
      for (int k = 0; k < 4; ++k) {
        const int cx = rr.in(0, w), cy = rr.in(0, h), rad = rr.in(20, 500);
        cv.pen().color = rr.colour();
        cv.ellipse(cx - rad, cy - rad, cx + rad, cy + rad);
      }
    };
    outlines(tiled, r);
    outlines(whole, r);
    r.gen.discard(200);
    // Half the time the fills go on a copy sharing every tile.
    const bool onCopy = seed % 2 == 0;
    Canvas copy(tiled);
    const QImage before = tiled.toImage();
    Canvas& target = onCopy ? copy : tiled;
    for (int k = 0; k < 6; ++k) {
      const QPoint at(r.in(0, w - 1), r.in(0, h - 1));
      plat::Brush brush;
      brush.color = r.colour();
      brush.style = r.chance(80) ? plat::BrushStyle::Solid : plat::BrushStyle(r.in(2, 7));
      const bool surface = r.chance(60);
      const plat::TColor c = surface ? target.pixel(at.x(), at.y()) : plat::clBlack;
      const plat::FillStyle style = surface ? plat::FillStyle::Surface : plat::FillStyle::Border;
      target.brush() = brush;
      whole.brush() = brush;
      target.floodFill(at.x(), at.y(), c, style);
      whole.floodFill(at.x(), at.y(), c, style);
      ASSERT_EQ(difference(target, whole), "") << "seed " << seed << ", fill " << k;
    }
    if (onCopy) {
      EXPECT_EQ(tiled.toImage(), before) << "seed " << seed;
    }
  }
}

// Mazes of whole cells: walls are cells painted black, the paths cells
// never drawn on (or all of one colour after a first fill, or shared with a
// copy), so the fill goes from cell to cell through their edges alone, up,
// down, left and right, with a few thin lines across some paths.
TEST(CanvasTiles, FillsThroughMazesOfWholeCellsGiveTheSamePixels) {
  constexpr int T = Canvas::kTileSize;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Rng r(seed);
    const int cols = r.in(4, 24), rows = r.in(4, 24);
    const int w = cols * T + (seed % 3 == 0 ? r.in(1, T - 1) : 0), h = rows * T;
    Canvas tiled(w, h);
    WholeCanvas whole(w, h);
    auto maze = [&](auto& cv, Rng rr) {
      cv.brush().style = plat::BrushStyle::Solid;
      cv.brush().color = plat::clBlack;
      for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < cols; ++tx)
          if (rr.chance(40)) cv.fillRect(tx * T, ty * T, tx * T + T, ty * T + T);
      cv.pen().color = plat::clBlack;
      for (int k = 0; k < 3; ++k) {
        const int x = rr.in(0, w - 1), y = rr.in(0, h - 1);
        cv.moveTo(x, y);
        cv.lineTo(x + rr.in(-60, 60), y + rr.in(-60, 60));
      }
    };
    maze(tiled, r);
    maze(whole, r);
    r.gen.discard(1000);
    const int kind = int(seed % 3);  // 0: blank paths, 1: paths of one colour, 2: on a copy
    auto firstFill = [&](auto& cv) {
      cv.brush().color = plat::clRed;
      for (int y = 0; y < h; y += T)
        for (int x = 0; x < w; x += T)
          if (cv.pixel(x + 1, y + 1) == plat::clWhite) cv.floodFill(x + 1, y + 1, plat::clWhite, plat::FillStyle::Surface);
    };
    if (kind == 1) {
      firstFill(tiled);
      firstFill(whole);
    }
    Canvas copy(tiled);
    const QImage before = tiled.toImage();
    Canvas& target = kind == 2 ? copy : tiled;
    for (int k = 0; k < 4; ++k) {
      const QPoint at(r.in(0, w - 1), r.in(0, h - 1));
      const plat::TColor c = target.pixel(at.x(), at.y());
      target.brush().color = whole.brush().color = k % 2 ? plat::clBlue : plat::clGreen;
      target.floodFill(at.x(), at.y(), c, plat::FillStyle::Surface);
      whole.floodFill(at.x(), at.y(), c, plat::FillStyle::Surface);
      ASSERT_EQ(difference(target, whole), "") << "seed " << seed << ", fill " << k;
    }
    // Drawing over the filled cells changes those pixels only.
    auto draw = [&](auto& c) {
      c.pen().color = plat::clMaroon;
      c.pen().width = 3;
      c.moveTo(0, h / 3);
      c.lineTo(w, h / 2);
      c.setPixel(w / 2, 2 * h / 3, plat::clRed);
    };
    draw(target);
    draw(whole);
    ASSERT_EQ(difference(target, whole), "") << "seed " << seed << ", drawing after the fills";
    if (kind == 2) {
      EXPECT_EQ(tiled.toImage(), before) << "seed " << seed;
    }
  }
}

}  // namespace

// Frames: the same seeded steps drawn frame after frame, a few of them
// changed, added or dropped each time (and now and then the canvas or the
// copied picture changed between frames, a step that cannot be noted, a
// read in the middle): after every frame the canvas holds exactly what
// drawing every step gives, and most frames drew only some tiles.
TEST(CanvasTiles, FramesGiveThePixelsOfDrawingEveryStep) {
  int partial = 0, frames = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Rng r(seed);
    const int w = 200 + r.in(0, 250), h = 150 + r.in(0, 250);
    Canvas framed(w, h), direct(w, h), source(w + 30, h + 20);
    for (int i = 0; i < 12; ++i) run(source, source, makeStep(r, w, h), w, h);
    source.setSize(w + 30, h + 20);
    // The steps frames note, in the copy mode a preview uses.
    const int noted[] = {0, 1, 2, 4, 6, 7, 12};
    auto next = [&] {
      Step s = makeStep(r, w, h);
      s.kind = noted[r.in(0, 6)];
      // Every fourth seed keeps some steps in the other modes throughout.
      if (seed % 4 || r.chance(90)) s.pen.mode = plat::PenMode::Copy;
      return s;
    };
    std::vector<Step> steps;
    for (int i = 0, n = r.in(5, 40); i < n; ++i) steps.push_back(next());
    for (int f = 0; f < 14; ++f) {
      // What changes from one frame to the next.
      for (int k = r.in(0, 3); k > 0 && !steps.empty(); --k) {
        const size_t i = size_t(r.in(0, int(steps.size()) - 1));
        switch (r.in(0, 3)) {
          case 0: steps[i] = next(); break;
          case 1: steps.insert(steps.begin() + long(i), next()); break;
          case 2: steps.erase(steps.begin() + long(i)); break;
          default:
            // A moving end, or a window moving over the same picture, as
            // the mouse moves.
            const QPoint d(r.in(-9, 9), r.in(-9, 9));
            steps[i].pts[1] += d * 2;
            steps[i].a.translate(d);
            steps[i].b.translate(d);
            if (r.chance(50)) steps[i].a.setBottomRight(steps[i].a.bottomRight() + d);
        }
      }
      if (r.chance(10)) {
        const Step s = next();
        run(framed, source, s, w, h);
        run(direct, source, s, w, h);
      }
      if (r.chance(5)) run(source, source, makeStep(r, w, h), w, h);
      // Now and then a step of any kind or mode among them, or a read.
      std::vector<Step> drawn = steps;
      if (r.chance(15)) {
        Step odd = makeStep(r, w, h);
        if (odd.kind == 14 && odd.text >= 3) odd.kind = 6;  // same sizes throughout
        drawn.insert(drawn.begin() + r.in(0, int(drawn.size())), odd);
      }
      const int readAt = r.chance(10) ? r.in(0, int(drawn.size())) : -1;
      framed.beginFrame();
      for (size_t i = 0; i < drawn.size(); ++i) {
        if (int(i) == readAt) {
          ASSERT_EQ(framed.pixel(drawn[i].pts[0].x(), drawn[i].pts[0].y()),
                    direct.pixel(drawn[i].pts[0].x(), drawn[i].pts[0].y()));
        }
        run(framed, source, drawn[i], w, h);
        run(direct, source, drawn[i], w, h);
      }
      framed.endFrame();
      ASSERT_TRUE(framed.toImage() == direct.toImage()) << "seed " << seed << ", frame " << f;
      ++frames;
      partial += !framed.lastFrameStats().whole;
    }
  }
  EXPECT_GT(partial, frames / 3);
}

// Frames of a preview line whose far end lies hundreds of thousands of
// pixels off the canvas (a point read from a damaged figure), moving from
// frame to frame over a fixed drawing: each frame gives the pixels of
// drawing every step.
TEST(CanvasTiles, FramesOfLinesFarBeyondTheCanvasGiveThePixelsOfDrawingThem) {
  const int w = 320, h = 240;
  struct Case {
    QPoint from, to, move;
  };
  const Case cases[] = {
      {{30, 40}, {185000, 90000}, {0, 9000}},
      {{-150000, 10}, {200000, 230}, {0, -40}},
      {{160, -400000}, {170, 400000}, {35, 0}},
      {{-300000, -200000}, {400000, 300000}, {0, 20000}},
  };
  for (const Case& c : cases) {
    Canvas framed(w, h), direct(w, h);
    for (int f = 0; f < 4; ++f) {
      framed.beginFrame();
      for (Canvas* cv : {&framed, &direct}) {
        cv->brush().color = plat::clYellow;
        cv->fillRect(10, 10, w - 10, 150);
        cv->pen().color = plat::clBlue;
        cv->moveTo(20, 200);
        cv->lineTo(300, 200);
        cv->pen().color = plat::clRed;
        cv->pen().width = 1 + f % 2;
        const QPoint to = c.to + c.move * f;
        cv->moveTo(c.from.x(), c.from.y());
        cv->lineTo(to.x(), to.y());
      }
      framed.endFrame();
      ASSERT_TRUE(framed.toImage() == direct.toImage())
          << "from " << c.from.x() << "," << c.from.y() << ", frame " << f;
      // Frames after the first are drawn on the changed cells only.
      EXPECT_EQ(framed.lastFrameStats().whole, f == 0);
    }
  }
}

namespace {

// Cells of `b` holding the very tile of `a` at the same place.
int SharedCells(const Canvas& a, const Canvas& b) {
  int shared = 0;
  const QRect both(0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height()));
  a.forEachTile(both, [&](const QRect& part, const QImage& tile) {
    if (tile.isNull()) return;
    b.forEachTile(part, [&](const QRect&, const QImage& other) { shared += other.constBits() == tile.constBits(); });
  });
  return shared;
}

}  // namespace

// The second canvas smaller than the first or holding drawings already,
// common steps running past the cells whole in both: the cells whole and
// blank in both are shared, the others drawn on each, and the pixels are
// those of drawing the steps directly.
TEST(CanvasTiles, TwinsShareTheCellsWholeAndBlankInBoth) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Rng r(seed);
    const int w = 300 + r.in(0, 150), h = 300 + r.in(0, 150);
    const int bw = w - r.in(0, 60), bh = h - 40 - r.in(0, 100);
    Canvas a(w, h), b(bw, bh), directA(w, h), directB(bw, bh);
    const Canvas source(120, 90);
    if (seed % 3 == 0) {
      // Drawings already on the second canvas.
      for (Canvas* cv : {&b, &directB}) {
        cv->brush().color = plat::clBlue;
        cv->fillRect(10, 10, 90, 70);
      }
    }
    a.startRecording();
    b.startRecording();
    for (int i = 0; i < 20; ++i) {
      Step s = makeStep(r, w, h);
      s.kind = std::array{0, 1, 2, 4, 8}[size_t(r.in(0, 4))];
      s.pen.mode = plat::PenMode::Copy;
      for (Canvas* cv : {&a, &b, &directA, &directB}) run(*cv, source, s, w, h);
    }
    Step last = makeStep(r, w, h);
    last.kind = 0;
    run(a, source, last, w, h);
    run(directA, source, last, w, h);
    plat::DrawRecordedTwins(a, b);
    ASSERT_EQ(a.toImage(), directA.toImage()) << "seed " << seed;
    ASSERT_EQ(b.toImage(), directB.toImage()) << "seed " << seed;
    if (b.allocatedTiles() > 8) {
      EXPECT_GT(SharedCells(a, b), 0) << "seed " << seed;
    }
  }
}

// The same steps noted again on blank canvases of the same sizes take the
// tiles the first drawing made; a step changed, the canvases drawn anew.
TEST(CanvasTiles, TwinsDrawnAgainUnchangedTakeTheTilesTheyHad) {
  const Canvas source(120, 90);
  // A step noted on the first canvas only.
  auto extra = [](Rng& r, int w, int h) {
    Step s = makeStep(r, w, h);
    s.kind = std::array{0, 1, 2, 4, 8}[size_t(s.text % 5)];
    return s;
  };
  auto draw = [&](Canvas& a, Canvas& b, unsigned seed, bool changed) {
    a.clear(plat::clWhite);
    b.clear(plat::clWhite);
    Rng r(seed);
    a.startRecording();
    b.startRecording();
    for (int i = 0; i < 25; ++i) {
      Step s = makeStep(r, a.width(), a.height());
      s.kind = std::array{0, 1, 2, 4, 8}[size_t(r.in(0, 4))];
      if (changed && i == 12) s.pts[0] += QPoint(3, 1);
      for (Canvas* cv : {&a, &b}) run(*cv, source, s, a.width(), a.height());
      if (i % 4 == 0) run(a, source, extra(r, a.width(), a.height()), a.width(), a.height());
    }
    plat::DrawRecordedTwins(a, b);
  };
  for (unsigned seed = 1; seed <= 6; ++seed) {
    Canvas a(400, 380), b(410, 300);
    draw(a, b, seed, false);
    const Canvas firstA = a, firstB = b;
    ASSERT_GT(a.allocatedTiles(), 0);
    // Another drawing in between, at other sizes.
    Canvas c(200, 200), d(200, 200);
    draw(c, d, seed + 100, false);

    draw(a, b, seed, false);
    EXPECT_EQ(a.toImage(), firstA.toImage()) << "seed " << seed;
    EXPECT_EQ(b.toImage(), firstB.toImage()) << "seed " << seed;
    EXPECT_EQ(SharedCells(firstA, a), firstA.allocatedTiles()) << "seed " << seed;

    draw(a, b, seed, true);
    Canvas directA(400, 380), directB(410, 300);
    {
      Rng r(seed);
      for (int i = 0; i < 25; ++i) {
        Step s = makeStep(r, 400, 380);
        s.kind = std::array{0, 1, 2, 4, 8}[size_t(r.in(0, 4))];
        if (i == 12) s.pts[0] += QPoint(3, 1);
        for (Canvas* cv : {&directA, &directB}) run(*cv, source, s, 400, 380);
        if (i % 4 == 0) run(directA, source, extra(r, 400, 380), 400, 380);
      }
    }
    EXPECT_EQ(a.toImage(), directA.toImage()) << "seed " << seed;
    EXPECT_EQ(b.toImage(), directB.toImage()) << "seed " << seed;
  }
}

// A canvas knows when none of its cells holds a tile and then visits none
// of them: made, resized, filled whole or cleared. Every way tiles come back
// (drawing, a copy, a size change keeping the tiles, twins taking back a
// remembered drawing) ends that, so what follows a clear or a release is
// blank, and what follows a copy or a drawing is its pixels.
TEST(CanvasTiles, CellsKnownEmptyFollowEveryWayTilesComeBack) {
  Canvas drawn(300, 200);
  drawn.brush().color = plat::clBlue;
  drawn.fillRect(20, 20, 150, 120);
  drawn.pen().width = 3;
  drawn.moveTo(0, 0);
  drawn.lineTo(299, 199);
  const QImage drawnPixels = drawn.toImage();
  // No tile, and every cell reads as the colour.
  auto blank = [](const Canvas& c, plat::TColor colour) {
    return c.allocatedTiles() == 0 && c.background() == colour && c.pixel(c.width() - 1, c.height() - 1) == colour;
  };

  // A copy into a canvas never drawn, then a clear.
  Canvas copy(1000, 1000);
  EXPECT_FALSE(copy.isAllocated());
  copy.copyFrom(drawn);
  EXPECT_EQ(copy.toImage(), drawnPixels);
  copy.clear(plat::clWhite);
  EXPECT_TRUE(blank(copy, plat::clWhite));

  // A same-grid copy of whole cells into a cleared canvas, then a size
  // change that keeps them and a release.
  Canvas shared(300, 200);
  shared.clear(plat::clWhite);
  shared.stretchDraw(QRect(0, 0, 300, 200), drawn, QRect(0, 0, 300, 200));
  EXPECT_EQ(shared.toImage(), drawnPixels);
  EXPECT_TRUE(shared.isAllocated());
  shared.setSize(600, 400);
  EXPECT_EQ(shared.toImage().copy(0, 0, 300, 200), drawnPixels);
  shared.release();
  EXPECT_TRUE(blank(shared, plat::clWhite));

  // Filled whole, resized and drawn on: the drawing is there.
  Canvas filled(256, 256);
  filled.brush().color = plat::clYellow;
  filled.fillRect(0, 0, 256, 256);
  filled.setSize(64, 64);
  filled.setSize(512, 512);
  filled.setPixel(300, 300, plat::clRed);
  EXPECT_EQ(filled.pixel(300, 300), plat::clRed);
  EXPECT_EQ(filled.pixel(10, 10), plat::clYellow);
  filled.clear(plat::clWhite);
  EXPECT_TRUE(blank(filled, plat::clWhite));

  // Twins noted twice on cleared canvases: the second drawing takes the
  // tiles of the first, and a clear after it leaves both blank.
  Canvas a(400, 300), b(400, 300);
  for (int round = 0; round < 2; ++round) {
    a.clear(plat::clWhite);
    b.clear(plat::clWhite);
    a.startRecording();
    b.startRecording();
    for (Canvas* c : {&a, &b}) {
      c->pen().width = 2;
      c->moveTo(10, 10);
      c->lineTo(390, 290);
      c->ellipse(50, 50, 200, 150);
    }
    plat::DrawRecordedTwins(a, b);
    EXPECT_TRUE(a.isAllocated()) << "round " << round;
    EXPECT_EQ(a.toImage(), b.toImage()) << "round " << round;
    EXPECT_NE(a.pixel(10, 10), plat::clWhite) << "round " << round;
  }
  a.clear(plat::clWhite);
  b.clear(plat::clWhite);
  EXPECT_TRUE(blank(a, plat::clWhite));
  EXPECT_TRUE(blank(b, plat::clWhite));
}

// The drawing settings go from one canvas to another without the pixels.
TEST(CanvasTiles, SettingsCopyLeavesThePixels) {
  Canvas from(50, 50), to(80, 80);
  from.pen().width = 4;
  from.pen().color = plat::clRed;
  from.pen().style = plat::PenStyle::Dash;
  from.brush().color = plat::clBlue;
  from.setFontColor(plat::clGreen);
  from.setArcDirection(plat::ArcDirection::Clockwise);
  from.setPixel(5, 5, plat::clRed);
  from.moveTo(3, 4);
  from.lineTo(40, 4);
  to.copySettingsFrom(from);
  EXPECT_EQ(to.pen().width, 4);
  EXPECT_EQ(to.pen().color, plat::clRed);
  EXPECT_EQ(to.pen().style, plat::PenStyle::Dash);
  EXPECT_EQ(to.brush().color, plat::clBlue);
  EXPECT_EQ(to.fontColor(), plat::clGreen);
  EXPECT_EQ(to.arcDirection(), plat::ArcDirection::Clockwise);
  EXPECT_EQ(to.penPos(), QPoint(40, 4));
  EXPECT_EQ(to.width(), 80);
  EXPECT_EQ(to.pixel(5, 5), plat::clWhite);
  EXPECT_FALSE(to.isAllocated());
}

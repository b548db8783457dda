// The drawing helpers the bust views and the computations without drawing
// share: canvas coordinates, the reading of the measure edits, the scale,
// the painter and the key points. For the bust subsystem's own files.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "bust/bust_views.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "platform/numbers.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven::bust_view_parts {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInvPi = 0.31830988654751274;
// Canvas coordinates are held to this range so that hostile measures never
// ask the canvas for endless lines.
constexpr double kCoordLimit = 30000.0;

// Conversion of a computed screen value to a canvas coordinate: truncation
// toward zero; values that are not finite read 0.
inline int tr(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// Reads the texts of a view in one pass: the first that does not convert
// shows the conversion report; later reads return 0 and report nothing.
class TextReader {
 public:
  double operator()(const QString& text) {
    if (!ok_) return 0.0;
    const std::optional<double> v = MeasureValue(text);
    if (!v) {
      ok_ = false;
      plat::reportNotANumber(text, LanguageIndex);
      return 0.0;
    }
    return *v;
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

inline const QString& edit(const BustViewInputs& in, BustEdit e) { return in.edits[static_cast<int>(e)]; }

// Scale of the zoom in force and the pixel conversions of the views.
struct Scale {
  explicit Scale(const BustViewInputs& in)
      : z(ClampZoom(in.zoom)), s(z / 10.0), P(PixelsPerCm), T(BustTopOffset) {}
  int z;
  double s;
  double P;
  double T;
  double px(double cm) const { return cm * P * s; }
};

// Draws on the bust image and keeps the box of what it covered, pen width
// included, so that the next view can whiten it.
class Painter {
 public:
  explicit Painter(plat::Canvas& c) : c_(c) {}
  plat::Canvas& canvas() { return c_; }
  void line(double x1, double y1, double x2, double y2) {
    const int ax = tr(x1), ay = tr(y1), bx = tr(x2), by = tr(y2);
    c_.moveTo(ax, ay);
    c_.lineTo(bx, by);
    add(ax, ay);
    add(bx, by);
  }
  void bezier(std::initializer_list<QPointF> pts) {
    QPoint p[4];
    int n = 0;
    for (const QPointF& q : pts) {
      if (n == 4) break;
      p[n] = QPoint(tr(q.x()), tr(q.y()));
      add(p[n].x(), p[n].y());
      ++n;
    }
    c_.polyBezier(p, n);
  }
  void ellipse(double x1, double y1, double x2, double y2) {
    box(tr(x1), tr(y1), tr(x2), tr(y2));
    c_.ellipse(tr(x1), tr(y1), tr(x2), tr(y2));
  }
  void arc(int x1, int y1, int x2, int y2, double x3, double y3, double x4, double y4) {
    box(x1, y1, x2, y2);
    c_.arc(x1, y1, x2, y2, tr(x3), tr(y3), tr(x4), tr(y4));
  }
  // Flood fill of the surface of the seed's colour with the brush.
  void fill(double x, double y) {
    const int sx = tr(x), sy = tr(y);
    c_.floodFill(sx, sy, c_.pixel(sx, sy), plat::FillStyle::Surface);
  }
  QRect area;

 private:
  void add(int x, int y) {
    const int m = std::max(c_.pen().width, 1) + 2;
    area |= QRect(x - m, y - m, 2 * m + 1, 2 * m + 1);
  }
  void box(int x1, int y1, int x2, int y2) {
    add(std::min(x1, x2), std::min(y1, y2));
    add(std::max(x1, x2), std::max(y1, y2));
  }
  plat::Canvas& c_;
};

// Step 1 of every view: white brush, the previous drawing and the fixed
// rectangle whitened.
inline void whitenBustImage(plat::Canvas& c) {
  c.brush().style = plat::BrushStyle::Solid;
  c.brush().color = plat::clWhite;
  const QRect previous = BustDrawnArea.intersected(QRect(0, 0, c.width(), c.height()));
  if (!previous.isEmpty()) c.fillRect(previous);
  c.fillRect(0, 0, BustClearRight, BustClearBottom);
}

inline void setKey(TKeyPoints& k, int i, double x, double y) {
  k.X[i] = static_cast<float>(x);
  k.Y[i] = static_cast<float>(y);
}
inline void setKey10(int i, double x, double y) { setKey(BustKeyPoints, i, 10.0 * x, 10.0 * y); }
inline void copyKey(int to, int from) {
  BustKeyPoints.X[to] = BustKeyPoints.X[from];
  BustKeyPoints.Y[to] = BustKeyPoints.Y[from];
}
inline void clearKeys0to49() {
  std::fill(BustKeyPoints.X, BustKeyPoints.X + 50, 0.0f);
  std::fill(BustKeyPoints.Y, BustKeyPoints.Y + 50, 0.0f);
}

inline int hipCurveIndex(const BustViewInputs& in) { return std::clamp(in.hipCurve, 0, 3); }

// The neck measures every view writes from tour_de_cou1.
inline void storeNeck(double neck) {
  BustMeasures.NeckCircumference = WholePart(neck);
  BustMeasures.NeckDiameter = static_cast<float>(BustMeasures.NeckCircumference * kInvPi);
  BustMeasures.NeckRadiusPx = static_cast<float>(PixelsPerCm * static_cast<double>(BustMeasures.NeckDiameter) * 0.5);
}

inline void clearConstruction() {
  std::fill(std::begin(BustConstructionPoints), std::end(BustConstructionPoints), 0.0f);
  std::fill(std::begin(BustGuidePoints), std::end(BustGuidePoints), 0.0f);
}

}  // namespace talven::bust_view_parts

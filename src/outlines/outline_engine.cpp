#include "outlines/outline_engine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <set>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"

namespace talven {

namespace {

// Drawn coordinates stay within this many pixels of the image origin: far
// beyond any plan image, and near enough for the canvas to draw a line
// between two of them. Only damaged widths or corrections reach it.
constexpr int kCoordinateLimit = 100000;

// Truncation toward zero of a drawn coordinate, pinned to the limit (not a
// number reads as 0).
int Trunc(double v) {
  // This test has to come first: clamp passes a not-a-number value through, and converting that to
  // int is undefined.
  if (std::isnan(v)) return 0;
  return int(std::clamp(std::trunc(v), double(-kCoordinateLimit), double(kCoordinateLimit)));
}

// Offsets are summed in double and cut only here, once per coordinate. The cut goes toward zero,
// so 12.9 gives 12 and -3.7 gives -3.
QPoint At(double x, double y) { return {Trunc(x), Trunc(y)}; }

// At zoom 10 one model unit is one pixel; a model value of 250 at zoom 4 lands on pixel 100.
double Screen(float model, int zoom) { return double(model) * 0.1 * zoom; }

// Reads of the per-entry tables: an entry past a table reads as 0.
float SizeDifference(int k) { return k >= 0 && k < PlanLines ? DisplayedSizeDifference[k] : 0.0f; }
float Margin(int k) { return k >= 0 && k < MarginEntries ? MarginWidths[k] : 0.0f; }
std::int32_t FlagOf(const std::int32_t* table, int k) { return k >= 0 && k < PlanLines ? table[k] : 0; }
float HFlag(int k) { return k >= 0 && k < PlanLines ? LineHFlags[k] : 0.0f; }

// Number of plan points the outlines work on: CutPlanPointCount within the
// plan rows.
int PointCount() { return std::clamp(CutPlanPointCount, 0, PlanLines); }

// Direction classes of a line.
enum class LineClass { None, S1, S2, S3, S4, S5, S6, S7, S8, S9, C1, C2, C3, C4, C5, C6 };

// The thresholds in which the two class tables differ.
struct ClassTable {
  double s2Run;       // S2: x0 < x1 - s2Run
  double s6Rise;      // S6: |y0 - y1| within
  double s8Run;       // S8: |x0 - x1| within
  bool curveC5;       // C5 exists (size outlines)
};
// A run of 0 lets S2 take every line going right and down that S1 has not taken, so with this
// table S3 gets only the vertical ones and those going slightly left.
constexpr ClassTable kSizeTable{120, 80, 120, true};
constexpr ClassTable kBaseMarginTable{0, 15, 30, false};

// Classification works on these unscaled values, so a line keeps its class at every zoom.
struct LinePoints {
  double x0, y0, x1, y1, x2, y2;  // model: points i - 1, i, the one after
};

// The first test that fits wins, and the ranges overlap, so the order of the tests is part of the
// result. A straight line from (0, 0) to (60, 100) is S3 in the size table, where S2 needs a run
// above 120, but S2 in the base margin table, where any run to the right is enough.
LineClass Classify(const ClassTable& t, bool straight, const LinePoints& m) {
  const double x0 = m.x0, y0 = m.y0, x1 = m.x1, y1 = m.y1;
  if (straight) {
    if (y1 - 5 <= y0 && y0 <= y1 + 5 && x0 < x1) return LineClass::S1;
    if (y0 < y1 && x0 < x1 - t.s2Run) return LineClass::S2;
    if (y0 < y1 && x1 - 80 <= x0 && x0 <= x1 + 80) return LineClass::S3;
    if (y0 < y1 - 50 && x0 > x1 + 20) return LineClass::S4;
    if (y1 - 10 <= y0 && y0 <= y1 + 10 && x0 > x1) return LineClass::S5;
    // S5 has already taken the leftward lines within 10 units of level, and S4 those that drop by
    // more than 50 over a run above 20; S6 gets what remains within s6Rise.
    if (y1 - t.s6Rise <= y0 && y0 <= y1 + t.s6Rise && x0 > x1) return LineClass::S6;
    if (y0 > y1 && x0 > x1 + 20) return LineClass::S7;
    if (y0 > y1 && x1 - t.s8Run <= x0 && x0 <= x1 + t.s8Run) return LineClass::S8;
    if (y0 > y1 && x0 < x1 - 50) return LineClass::S9;
    return LineClass::None;
  }
  if (y0 < y1 && x0 < x1) return LineClass::C1;
  if (y0 < y1 && x0 > x1) return LineClass::C2;
  if (y0 > y1 && x0 > x1) return LineClass::C3;
  if (y0 > y1 && x0 < x1) return LineClass::C4;
  // C1 to C4 use strict comparisons on both axes, so what is left here are curves whose two ends
  // share an X or a Y. The direction of the following line, y1 against y2, then helps to decide.
  if (t.curveC5) {
    if (m.y1 > m.y2) return LineClass::C5;
    if (y1 - 20 < y0 && y0 < y1 + 20 && x0 < x1) return LineClass::C6;
  } else if (m.y1 < m.y2) {
    return LineClass::C6;
  }
  return LineClass::None;
}

// What every outline does first on each line: the cursor, the folded
// direction and the hover test.
void EnterLine(const OutlineContext& ctx, int i, const LinePoints& m) {
  // ComputeCornerLink picks its corrections by DrawCursor, so this has to be set before the line
  // asks for a link.
  DrawCursor = i;
  const float raw = CutPlanLineAngle[ctx.plan.view][ctx.plan.plan][i];
  // The angle is bounded before the conversion because a float outside the int range has no
  // defined int value. The folding then runs in order: -30 becomes 150, and 60 if the line goes up
  // the screen (y0 > y1); 270 on a line going down becomes 180 and then 0.
  int a = std::isfinite(raw) ? int(std::clamp(std::trunc(double(raw)), -1.0e6, 1.0e6)) : 0;
  if (a < 0) a += 180;
  if (m.y0 > m.y1) a -= 90;
  if (a > 90) a -= 90;
  if (a == 180) a = 0;
  LineAngle = a;
  const double fx = double(FigureX[i]) * 0.1 * ctx.zoom, fy = double(FigureY[i]) * 0.1 * ctx.zoom;
  const int x = ctx.mouseX, y = ctx.mouseY;
  // The mouse must be less than 3 pixels away on both axes. The mouse position is stored, not the
  // figure point, and without a hit the earlier values stay.
  if (x > fx - 3 && y > fy - 3 && x < fx + 3 && y < fy + 3) {
    PointScreenX = x;
    PointScreenY = y;
  }
}

// The screen points of line i of the plan.
struct LineScreen {
  double X0, Y0, X1, Y1;               // points i - 1, i
  double SX, SY, CX, CY, EX, EY;       // its curve start, control, end
  // Only C2 uses these, to place the end it hands on to the next line.
  double SX0, SY0, EX0, EY0;           // the curve start and end of line i - 1
};

struct PlanLine {
  LinePoints model;
  LineScreen s;
  bool straight;
};

// Needs i of at least 1, since it reads point i - 1, and i below n. On the last line the point
// after is point 0, so the tests that look ahead see the contour closed.
PlanLine ReadLine(const PlanRef& plan, int i, int n, int zoom) {
  const int v = plan.view, p = plan.plan;
  const int next = i + 1 < n ? i + 1 : 0;  // the closed contour goes on at point 0
  PlanLine l;
  l.model = {CutPlanX[v][p][i - 1], CutPlanY[v][p][i - 1], CutPlanX[v][p][i],
             CutPlanY[v][p][i],     CutPlanX[v][p][next],  CutPlanY[v][p][next]};
  auto sc = [zoom](float m) { return Screen(m, zoom); };
  // The values are matched to the fields by position: their order must follow the declaration of
  // LineScreen.
  l.s = {sc(CutPlanX[v][p][i - 1]),        sc(CutPlanY[v][p][i - 1]),        sc(CutPlanX[v][p][i]),
         sc(CutPlanY[v][p][i]),            sc(CutPlanCurveStartX[v][p][i]),  sc(CutPlanCurveStartY[v][p][i]),
         sc(CutPlanControlX[v][p][i]),     sc(CutPlanControlY[v][p][i]),     sc(CutPlanCurveEndX[v][p][i]),
         sc(CutPlanCurveEndY[v][p][i]),    sc(CutPlanCurveStartX[v][p][i - 1]), sc(CutPlanCurveStartY[v][p][i - 1]),
         sc(CutPlanCurveEndX[v][p][i - 1]), sc(CutPlanCurveEndY[v][p][i - 1])};
  l.straight = CutPlanLineKind[v][p][i] == 1;
  return l;
}

// Reads entry (p, s, i) of one correction table, laid out with `slotsPerPlan`
// size slots per plan, from its start within the record; a place beyond the
// record reads as 0.
std::int32_t CorrectionAt(const TLinkCorrections& c, std::size_t tableOffset, int p, int s, int i, int slotsPerPlan) {
  const std::size_t index = (std::size_t(p) * slotsPerPlan + std::size_t(s)) * PlanLines + std::size_t(i);
  const std::size_t at = tableOffset + index * sizeof(std::int32_t);
  if (at + sizeof(std::int32_t) > sizeof(TLinkCorrections)) return 0;
  std::int32_t value;
  // Copying bytes from the record as a whole lets an index run beyond its own table into the ones
  // after it, which indexing the table's array would not allow.
  std::memcpy(&value, reinterpret_cast<const unsigned char*>(&c) + at, sizeof value);
  return value;
}

int PinnedInt(long long v) { return int(std::clamp<long long>(v, -kCoordinateLimit, kCoordinateLimit)); }

// The size outline (with or without the margin), one call.
class SizeOutlineEngine {
 public:
  SizeOutlineEngine(const OutlineContext& ctx, bool withMargin, const TLinkCorrections& corrections)
      : ctx_(ctx), withMargin_(withMargin), corrections_(corrections),
        w_(OutlineOffsetStep(ctx.pixelsPerCm, ctx.zoom)) {}

  OutlineDrawing run() {
    // The shared fill mark is cleared before the checks below, so even a call that draws nothing
    // leaves it at 0.
    PieceFilled = 0;
    pe_ = fs_ = QPoint(0, 0);
    first_ = true;
    const int n = PointCount();
    n_ = n;
    if (n <= 0 || ctx_.plan.view < 0 || ctx_.plan.view >= PlanViews || ctx_.plan.plan < 0 ||
        ctx_.plan.plan >= PlansPerView)
      return std::move(out_);
    // Entry 2 alone tells whether the base size is shown. It decides the colour and also whether a
    // seed is placed, so only the base size gets a hatch.
    const bool baseSize = DisplayedSizeDifference[2] == 0.0f;
    out_.colour = baseSize ? ctx_.baseColour : ctx_.sizeColour;
    const int v = ctx_.plan.view, p = ctx_.plan.plan;
    int i = 1;
    while (i < n) {
      out_.touchesCanvas = true;
      ++out_.linesProcessed;
      line_ = ReadLine(ctx_.plan, i, n, ctx_.zoom);
      EnterLine(ctx_, i, line_.model);
      if (pe_.x() == 0 || pe_.y() == 0) {
        pe_ = At(Screen(CutPlanX[v][p][n - 1], ctx_.zoom), Screen(CutPlanY[v][p][n - 1], ctx_.zoom));
        fs_ = pe_;
      }
      if (baseSize && PieceFilled == 0) seed();
      i_ = i;
      // One margin, the one at the start of the line, goes into every d() of this line, even for
      // entries that belong to its neighbours.
      margin_ = withMargin_ ? double(Margin(2 * i - 1)) : 0.0;
      const std::optional<QPoint> closing = drawLine(Classify(kSizeTable, line_.straight, line_.model));
      // When the last line returns a closing start, the contour is gone over once more with that
      // start in fs_ and with pe_ as the last line left it. With n = 4 the lines run 1, 2, 3, 1,
      // 2, 3 and linesProcessed ends at 6. Clearing first_ is what stops a third round; the steps
      // of the first round stay in the list.
      if (closing && i == n - 1 && first_) {
        fs_ = *closing;
        first_ = false;
        i = 1;
        continue;
      }
      ++i;
    }
    DrawCursor = n;
    out_.hatch = PieceFilled == 1;
    // The result is moved out of the member, so an engine serves for one run only.
    return std::move(out_);
  }

 private:
  // The offset of entry k on the current line, margin included.
  double d(int k) const { return w_ * (double(SizeDifference(k)) + margin_); }
  // The offset of entry k by the size difference alone.
  double bare(int k) const { return w_ * double(SizeDifference(k)); }
  int link2() const { return FlagOf(LinkFlags, 2 * i_); }
  bool line1() const { return i_ == 1; }

  void setL0(QPoint q) { LinkCornerPoints[0][0] = q.x(), LinkCornerPoints[0][1] = q.y(); }
  void setL1(QPoint q) { LinkCornerPoints[1][0] = q.x(), LinkCornerPoints[1][1] = q.y(); }
  void link() { out_.steps.push_back(ComputeCornerLink(ctx_, corrections_)); }
  void patternA() {
    if (link2() == 1 && !first_) link();
    if (i_ > 1 && link2() == 1) link();
  }
  void patternB() {
    if (link2() == 1) link();
  }
  QPoint segment(QPoint a, QPoint b) {
    out_.steps.push_back({OutlineStep::Segment, {a, b, QPoint(), QPoint()}, i_});
    return b;
  }
  QPoint curve(QPoint s, QPoint c, QPoint e) {
    // The single control point is given twice, because the step is a cubic curve and needs two.
    out_.steps.push_back({OutlineStep::Bezier, {s, c, c, e}, i_});
    return e;
  }

  void seed() {
    const LinePoints& m = line_.model;
    const double X0 = line_.s.X0, Y0 = line_.s.Y0;
    if (m.x0 > m.x1 && m.y0 <= m.y1) {
      FillSeed[0] = float(X0 - 10), FillSeed[1] = float(Y0 - 10);
    } else if (m.x0 < m.x1 && m.y0 < m.y1) {
      FillSeed[0] = float(X0 + 10), FillSeed[1] = float(Y0 + 10);
    } else {
      FillSeed[0] = float(X0 + 10), FillSeed[1] = float(Y0 - 10);
    }
    PieceFilled = 1;
  }

  // Draws line i_ by its class; returns its closing start when the class
  // has a closing rule.
  std::optional<QPoint> drawLine(LineClass cls) {
    switch (cls) {
      case LineClass::None:
        // Nothing is drawn and pe_ keeps the previous end. As a last line it also gives no closing
        // start, so there is no second round.
        return std::nullopt;
      case LineClass::S1:
      case LineClass::S2:
      case LineClass::S3:
      case LineClass::S4:
      case LineClass::S5:
      case LineClass::S6:
      case LineClass::S7:
      case LineClass::S8:
      case LineClass::S9:
        return drawStraightLine(cls);
      case LineClass::C1:
      case LineClass::C2:
      case LineClass::C3:
      case LineClass::C4:
      case LineClass::C5:
      case LineClass::C6:
        return drawCurvedLine(cls);
    }
    return std::nullopt;
  }

  // The straight classes S1 to S9 of drawLine.
  std::optional<QPoint> drawStraightLine(LineClass cls) {
    const int i = i_;
    const int a = 2 * i - 1, b = 2 * i, prev = 2 * i - 2, next = 2 * i + 1;
    const LineScreen& s = line_.s;
    const double X0 = s.X0, Y0 = s.Y0, X1 = s.X1, Y1 = s.Y1;
    switch (cls) {
      case LineClass::S1:
        if (line1()) {
          fs_ = At(X0 - d(a), Y0 - d(a));
        } else {
          setL0(pe_);
          setL1(At(X0 - d(next), Y0 - d(b)));
        }
        patternA();
        // As the last line of the first round, S1 returns before its segment is added; the segment
        // comes with the second round.
        if (i == n_ - 1 && first_) return At(X1 - d(a), Y1 - d(a));
        pe_ = segment(At(X0 - d(prev), Y0 - d(a)), At(X1 + d(next), Y1 - d(b)));
        return std::nullopt;
      case LineClass::S2:
        if (line1()) {
          // The margin is left out of this shift, so it differs from d(a) only in the outline with
          // the margin.
          setL0(At(pe_.x() - bare(a), pe_.y() - bare(a)));
          setL1(At(X0 + d(a), Y0 - d(a)));
          fs_ = At(X0 + d(b), Y0 - d(a));
          if (HFlag(b) == 1.0f) {
            segment(At(X0 + d(a), Y0 - d(a)), At(X1 + d(b), Y1 - d(b)));
            pe_ = At(X1 + d(b), Y1 + d(b));
          } else {
            pe_ = segment(At(X0 + d(b), Y0 - d(a)), At(X1 + d(b), Y1 - d(b)));
            patternA();
          }
          return std::nullopt;
        }
        setL0(pe_);
        setL1(At(X0 + d(a), Y0 - d(a)));
        patternA();
        // With a step of 78 and both widths 0.5 the offset is 39 pixels: a line from (100, 50) to
        // (400, 200) is drawn from (139, 11) to (439, 161).
        pe_ = segment(At(X0 + d(a), Y0 - d(a)), At(X1 + d(b), Y1 - d(b)));
        return At(X1 + d(a), Y1 + d(a));
      case LineClass::S3:
        if (line1()) {
          fs_ = At(X0 + d(a), Y0 - d(a));
        } else {
          setL0(pe_);
          setL1(At(X0 + d(a), Y0 - d(a)));
        }
        pe_ = segment(At(X0 + d(a), Y0 - d(a)), At(X1 + d(b), Y1 - d(b)));
        patternB();
        return std::nullopt;
      case LineClass::S4:
        if (line1()) {
          fs_ = At(X0 + d(a), Y0 + d(a));
        } else {
          setL0(pe_);
          setL1(At(X0 + d(a), Y0 + d(a)));
        }
        patternA();
        pe_ = segment(At(X0 + d(a), Y0 + d(a)), At(X1 + d(b), Y1 + d(b)));
        return At(X1 + d(a), Y1 + d(a));
      case LineClass::S5:
        setL0(line1() ? fs_ : pe_);
        setL1(At(X0 + d(prev), Y0 + d(a)));
        patternA();
        segment(At(X0 + d(a), Y0 + d(a)), At(X1 - d(b), Y1 + d(b)));
        // The next line's link starts at this line's end shifted by the next line's own start
        // width, not where the segment stops.
        pe_ = At(X1 - d(next), Y1 + d(b));
        return At(X1 - d(a), Y1 + d(a));
      case LineClass::S6:
        if (line1()) {
          fs_ = At(X0 + d(a), Y0 + d(a));
        } else {
          setL0(pe_);
          setL1(At(X0 + d(prev), Y0 + d(b)));
          // Unlike the other straight classes, S6 moves fs_ on later lines too.
          fs_ = At(X1 - d(next), Y1 + d(b));
        }
        patternA();
        pe_ = segment(At(X0 + d(prev), Y0 + d(a)), At(X1 - d(next), Y1 + d(b)));
        return At(X1 - d(next), Y1 + d(b));
      case LineClass::S7: {
        if (line1()) {
          fs_ = At(X0 - d(a), Y0 + d(a));
          const int v = ctx_.plan.view, p = ctx_.plan.plan;
          const int last = n_ - 1, before = n_ >= 2 ? n_ - 2 : 0;
          const bool rightward = CutPlanX[v][p][last] > CutPlanX[v][p][before];
          setL0(At(pe_.x() + bare(a), rightward ? pe_.y() - bare(a) : pe_.y() + bare(a)));
          setL1(At(X0 - d(a), Y0 + d(a)));
          patternB();
        } else {
          setL0(pe_);
          setL1(At(X0 - d(a), Y0 + d(a)));
        }
        pe_ = segment(At(X0 - d(a), Y0 + d(a)), At(X1 - d(b), Y1 + d(b)));
        patternA();
        return At(X1 - d(a), Y1 + d(a));
      }
      case LineClass::S8:
        if (line1()) {
          setL0(fs_);
          setL1(At(X1 - d(b), Y0 + d(a)));
        } else {
          setL0(pe_);
          setL1(At(X1 - d(b), Y1 - d(b)));
        }
        patternA();
        // The end keeps the plan point's own Y; only its X is shifted.
        pe_ = segment(At(X0 - d(a), Y0 + d(a)), At(X1 - d(b), Y1));
        return At(X1 - d(a), Y1 - d(a));
      case LineClass::S9:
        setL0(line1() ? fs_ : pe_);
        setL1(At(X0 - d(a), Y0 - d(a)));
        patternA();
        // With the flag set no segment is added: only the end moves on, and the next line starts
        // from there.
        if (HFlag(b) == 1.0f) {
          pe_ = At(X1 - d(b), Y1 - d(b));
        } else {
          const QPoint end = segment(At(X0 - d(a), Y0 - d(a)), At(X1 - d(b), Y1 - d(b)));
          // When the following line turns back to the left, the end handed on is placed on the
          // right of the plan point instead of the left.
          pe_ = line_.model.x2 >= line_.model.x1 ? end : At(X1 + d(b), Y1 - d(b));
        }
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  // The curved classes C1 to C6 of drawLine.
  std::optional<QPoint> drawCurvedLine(LineClass cls) {
    const int i = i_;
    const int a = 2 * i - 1, b = 2 * i, prev = 2 * i - 2, next = 2 * i + 1;
    const LineScreen& s = line_.s;
    const double SX = s.SX, SY = s.SY, CX = s.CX, CY = s.CY, EX = s.EX, EY = s.EY;
    switch (cls) {
      case LineClass::C1:
        if (line1()) {
          fs_ = At(SX + d(a), SY - d(a));
        } else {
          setL0(pe_);
          // The right side still reads the previous end. If that lies 120 pixels or more from the
          // curve start along X, the start is handed on, otherwise the curve end: 300 against 150
          // gives the start. This distance is in screen pixels, so unlike the class limits it
          // depends on the zoom.
          pe_ = std::abs(Trunc(pe_.x() - SX)) >= 120 ? At(SX + d(b), SY - d(b)) : At(EX + d(b), EY - d(b));
          setL1(FlagOf(InvertPnFlags, b) != 0 ? At(SX + d(b), SY - d(b)) : At(EX + d(b), EY - d(b)));
          patternB();
        }
        curve(At(SX + d(a), SY - d(a)), At(CX + d(b), CY - d(b)), At(EX + d(b), EY - d(b)));
        return At(EX + d(a), EY - d(a));
      case LineClass::C2:
        if (line1()) {
          fs_ = At(SX + d(a), SY + d(a));
        } else {
          setL0(pe_);
          setL1(At(SX + d(a), SY + d(a)));
          if (FlagOf(InvertPnFlags, b) == 0) {
            // What goes on to the next line is a point of the previous line's curve, its end or,
            // with the flag, its start, shifted by this line's width. In the flagged case the link
            // starts there as well.
            pe_ = At(s.EX0 + d(b), s.EY0 + d(b));
          } else {
            pe_ = At(s.SX0 + d(b), s.SY0 + d(b));
            setL0(pe_);
          }
          if (FlagOf(InvertPnNextFlags, b) != 0) setL1(At(EX + d(b), EY - d(b)));
          patternB();
        }
        curve(At(SX + d(a), SY + d(a)), At(CX + d(b), CY + d(b)), At(EX + d(b), EY + d(b)));
        return std::nullopt;
      case LineClass::C3:
        if (line1()) fs_ = At(SX - d(a), SY + d(a));
        setL0(pe_);
        setL1(FlagOf(InvertPnNextFlags, b) != 0 ? At(EX - d(b), EY + d(b)) : At(SX - d(b), SY + d(b)));
        pe_ = FlagOf(InvertPnFlags, b) != 0 ? At(EX - d(b), EY + d(b)) : At(SX - d(b), SY + d(b));
        // From here on the contour is not gone over a second time, and patternA doubles its links
        // on the lines that follow.
        first_ = false;
        patternB();
        curve(At(SX - d(a), SY + d(a)), At(CX - d(b), CY + d(b)), At(EX - d(b), EY + d(b)));
        return std::nullopt;
      case LineClass::C4: {
        setL0(line1() ? fs_ : pe_);
        // Looks at the flag of the next line's end entry, since pe_ is what that line will link
        // from.
        pe_ = FlagOf(InvertPnNextFlags, 2 * i + 2) == 0 ? At(SX - d(a), SY - d(a)) : At(EX - d(a), EY - d(a));
        setL1(At(SX - d(a), SY - d(a)));
        patternA();
        const int v = ctx_.plan.view, p = ctx_.plan.plan;
        const bool second =
            (i == n_ - 1 && CutPlanY[v][p][0] > CutPlanY[v][p][1]) || line_.model.y1 >= line_.model.y2;
        // The two starts differ only in the width used along X: the start width when the contour
        // does not go down the screen after this curve, the end width when it does.
        const QPoint start = second ? At(SX - d(a), SY - d(a)) : At(SX - d(b), SY - d(a));
        curve(start, At(CX - d(b), CY - d(b)), At(EX - d(a), EY - d(b)));
        return std::nullopt;
      }
      case LineClass::C5: {
        const bool invertNext = FlagOf(InvertPnNextFlags, b) != 0;
        if (line1()) {
          fs_ = At(SX - d(a), SY - d(a));
        } else {
          setL0(pe_);
          // The flag swaps the roles of the two ends: the one not used for the link here is
          // returned below as the closing start.
          setL1(invertNext ? At(EX + d(a), EY + d(a)) : At(SX - d(a), SY + d(a)));
          patternB();
        }
        curve(At(SX - d(prev), SY + d(a)), At(CX - d(next), CY + d(b)), At(EX + d(b), EY + d(b)));
        pe_ = At(EX - d(b), EY + d(b));
        return invertNext ? At(SX - d(a), SY + d(a)) : At(EX + d(a), EY + d(a));
      }
      case LineClass::C6:
        if (line1()) {
          fs_ = At(SX - d(a), SY - d(a));
        } else {
          setL0(pe_);
          fs_ = At(SX - d(a), SY + d(a));
          setL1(FlagOf(InvertPnNextFlags, b) != 0 ? At(EX - d(a), EY - d(a)) : At(SX + d(a), SY - d(a)));
          patternB();
        }
        // The control point is moved up only; its X stays on the plan's value.
        pe_ = curve(At(SX + d(a), SY - d(a)), At(CX, CY - d(b)), At(EX - d(a), EY - d(b)));
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  // Held by reference, so the context and the corrections must outlive the engine; the callers use
  // it within one expression.
  const OutlineContext& ctx_;
  const bool withMargin_;
  const TLinkCorrections& corrections_;
  const double w_;
  OutlineDrawing out_;
  PlanLine line_{};
  QPoint pe_, fs_;
  // True during the first round, until the closing restart or a C3 line clears it.
  bool first_ = true;
  int i_ = 1;
  int n_ = 0;
  double margin_ = 0.0;
};

}  // namespace

int OutlineOffsetStep(int pixelsPerCm, int zoom) {
  // The clamp keeps the divisor between 1 and 10: a zoom of 0, or one above 10, would lead to a
  // division by zero. Both divisions drop their remainder, so zoom 3 gives 78 / 3 = 26 and zooms 6
  // to 10 all give 78.
  const int z = std::clamp(zoom, 1, 10);
  return pixelsPerCm / (10 / z);
}

OutlineStep ComputeCornerLink(const OutlineContext& ctx, const TLinkCorrections& corrections) {
  long long l0x = LinkCornerPoints[0][0], l0y = LinkCornerPoints[0][1];
  long long l1x = LinkCornerPoints[1][0], l1y = LinkCornerPoints[1][1];
  const long long dx = l1x - l0x;
  // The corner depends on the X distance but not on the Y of the second point. From (100, 200) to
  // (170, 210) the distance is 70, so the corner is (170 - 14, 200 - 20) = (156, 180). It is
  // computed before the corrections, so moving an end does not drag it along.
  long long cx = l1x - dx / 5;
  long long cy = Trunc(double(l0y) - double(dx) * 2.0 / 7.0);
  // The corrections are whole model units read from the project: a
  // damaged one must not overflow.
  const int p = ctx.plan.plan, s = ctx.sizeSlot, i = DrawCursor;
  if (p >= 0 && p < PlansPerView && s >= 0 && s < SizeSlots && i >= 0 && i < PlanLines) {
    const long long z = std::clamp(ctx.zoom, 1, 10);
    auto c = [&](std::size_t table, int slotsPerPlan) {
      // The division drops the last digit before the zoom is applied: 47 gives 40 pixels at zoom
      // 10 and 12 at zoom 3, and a correction below 10 either way has no effect.
      return (CorrectionAt(corrections, table, p, s, i, slotsPerPlan) / 10) * z;
    };
    cx += c(offsetof(TLinkCorrections, CornerDx), SizeSlots);
    cy += c(offsetof(TLinkCorrections, CornerDy), SizeSlots);
    l1x += c(offsetof(TLinkCorrections, NextStartDx), SizeSlots);
    l1y += c(offsetof(TLinkCorrections, NextStartDy), SizeSlots);
    // The previous-end X table is laid out with a row of 120 size slots
    // per plan, as its writer fills it.
    l0x += c(offsetof(TLinkCorrections, PrevEndDx), PlanLines);
    l0y += c(offsetof(TLinkCorrections, PrevEndDy), SizeSlots);
  }
  const QPoint l0(PinnedInt(l0x), PinnedInt(l0y)), l1(PinnedInt(l1x), PinnedInt(l1y));
  const QPoint corner(PinnedInt(cx), PinnedInt(cy));
  // The corrected ends are written back, so another link computed without setting them anew adds
  // the corrections again.
  LinkCornerPoints[0][0] = l0.x(), LinkCornerPoints[0][1] = l0.y();
  LinkCornerPoints[1][0] = l1.x(), LinkCornerPoints[1][1] = l1.y();
  LinkCornerPoints[2][0] = corner.x(), LinkCornerPoints[2][1] = corner.y();
  return {OutlineStep::Link, {l0, corner, l1, QPoint()}, i};
}

OutlineDrawing ComputeSizeOutline(const OutlineContext& ctx) {
  return SizeOutlineEngine(ctx, false, SizeLinkCorrections).run();
}

OutlineDrawing ComputeSizeMarginOutline(const OutlineContext& ctx) {
  return SizeOutlineEngine(ctx, true, MarginLinkCorrections).run();
}

OutlineDrawing ComputeBaseMarginOutline(const OutlineContext& ctx) {
  OutlineDrawing out;
  const int n = PointCount();
  const int v = ctx.plan.view, p = ctx.plan.plan;
  if (n <= 0 || v < 0 || v >= PlanViews || p < 0 || p >= PlansPerView) return out;
  // Set before any line is read, so even a plan with a single point changes the pen and brush. The
  // size outlines set it only once a line is taken.
  out.touchesCanvas = true;
  out.endsWhite = true;
  out.colour = plat::clScrollBar;
  const double w = OutlineOffsetStep(ctx.pixelsPerCm, ctx.zoom);
  QPoint pe(0, 0);
  auto segment = [&out](QPoint a, QPoint b) {
    out.steps.push_back({OutlineStep::Segment, {a, b, QPoint(), QPoint()}, DrawCursor});
    return b;
  };
  auto curve = [&out](QPoint s, QPoint c, QPoint e) {
    out.steps.push_back({OutlineStep::Bezier, {s, c, c, e}, DrawCursor});
    return e;
  };
  for (int i = 1; i < n; ++i) {
    ++out.linesProcessed;
    const PlanLine l = ReadLine(ctx.plan, i, n, ctx.zoom);
    EnterLine(ctx, i, l.model);
    if (pe.x() == 0 || pe.y() == 0)
      pe = At(Screen(CutPlanX[v][p][n - 1], ctx.zoom) - w * Margin(n - 1),
              Screen(CutPlanY[v][p][n - 1], ctx.zoom) + w * Margin(n - 2));
    const double a = w * Margin(2 * i - 1), b = w * Margin(2 * i), pw = w * Margin(2 * i - 2),
                 nw = w * Margin(2 * i + 1);
    const LineScreen& s = l.s;
    const double X0 = s.X0, Y0 = s.Y0, X1 = s.X1, Y1 = s.Y1;
    const double Sx = s.SX, Sy = s.SY, Cx = s.CX, Cy = s.CY, Ex = s.EX, Ey = s.EY;
    const LineClass cls = Classify(kBaseMarginTable, l.straight, l.model);
    // A join from the previous end to the start of the shifted line.
    auto join = [&](QPoint to, bool alsoFirst) {
      if (i > 1 || alsoFirst) segment(pe, to);
    };
    auto line = [&](QPoint from, QPoint to, bool joined, bool alsoFirst) {
      // The join must come before pe is overwritten, because it starts from the previous line's
      // end.
      if (joined) join(from, alsoFirst);
      pe = segment(from, to);
    };
    auto bezier = [&](QPoint st, QPoint c, QPoint e, bool joined) {
      if (joined) join(st, false);
      return curve(st, c, e);
    };
    switch (cls) {
      case LineClass::None:
      case LineClass::C5:
        break;
      case LineClass::S1:
        line(At(X0 - pw, Y0 - a), At(X1 + nw, Y1 - b), true, false);
        break;
      case LineClass::S2:
        line(At(i == 1 ? X0 + b : X0 + a, Y0 - a), At(X1 + b, Y1 - b), true, false);
        break;
      case LineClass::S3:
        line(At(X0 + a, Y0 - a), At(X1 + b, Y1 + b), true, false);
        break;
      case LineClass::S4:
        line(At(X0 + a, Y0 + a), At(X1 + b, Y1 + b), true, false);
        break;
      case LineClass::S5:
      case LineClass::S6:
        // No link is drawn in this outline; the point is only left in the shared table.
        if (cls == LineClass::S5 && i == 1) LinkCornerPoints[0][0] = pe.x(), LinkCornerPoints[0][1] = pe.y();
        line(At(X0 + pw, Y0 + a), At(X1 - nw, Y1 + b), true, false);
        break;
      case LineClass::S7:
        line(At(X0 - a, Y0 + a), At(X1 - b, Y1 + b), false, false);
        break;
      case LineClass::S8:
        line(At(X0 - a, Y0 + a), At(X1 - b, Y1 - b), true, true);
        break;
      case LineClass::S9:
        line(At(X0 - a, Y0 - a), At(X1 - b, Y1 - b), true, false);
        break;
      case LineClass::C1:
        pe = bezier(At(Sx + a, Sy - a), At(Cx + b, Cy - b), At(Ex + b, Ey - b), true);
        break;
      case LineClass::C2:
        pe = bezier(At(Sx + a, Sy + a), At(Cx + b, Cy + b), At(Ex + b, Ey + b), true);
        break;
      case LineClass::C3:
        pe = bezier(At(Sx - a, Sy + a), At(Cx - b, Cy + b), At(Ex - b, Ey + b), true);
        break;
      case LineClass::C4:
        // If the contour goes down after the curve, the next join starts at the curve's end with
        // its X unshifted, otherwise at the start of the curve.
        if (l.model.y1 < l.model.y2) {
          bezier(At(Sx - b, Sy - a), At(Cx - b, Cy - b), At(Ex - a, Ey - b), false);
          pe = At(Ex, Ey - b);
        } else {
          const QPoint start = At(Sx - a, Sy - a);
          bezier(start, At(Cx - b, Cy - b), At(Ex - a, Ey - b), false);
          pe = start;
        }
        break;
      case LineClass::C6:
        pe = bezier(At(Sx - a, Sy - a), At(Cx - b, Cy - b), At(Ex, Ey - b), true);
        break;
    }
  }
  // The cursor ends one past the last line; each step has already stored its own line number.
  DrawCursor = n;
  return out;
}

void PaintOutlineStep(plat::Canvas& canvas, const OutlineStep& step) {
  const auto& q = step.points;
  switch (step.kind) {
    case OutlineStep::Segment:
      canvas.moveTo(q[0].x(), q[0].y());
      canvas.lineTo(q[1].x(), q[1].y());
      break;
    case OutlineStep::Bezier:
      canvas.polyBezier(q.data(), 4);
      break;
    case OutlineStep::Link:
      canvas.moveTo(q[0].x(), q[0].y());
      canvas.lineTo(q[1].x(), q[1].y());
      canvas.moveTo(q[1].x(), q[1].y());
      canvas.lineTo(q[2].x(), q[2].y());
      break;
  }
}

void PaintOutline(plat::Canvas& canvas, const OutlineDrawing& drawing) {
  if (!drawing.touchesCanvas) return;
  canvas.pen().color = drawing.colour;
  canvas.pen().width = 2;
  canvas.brush().color = drawing.colour;
  // The closing pass goes over every line again, and links can be drawn
  // twice in one place. With a solid pen of width 2 in copy mode a step
  // drawn again sets the same pixels, so each is drawn once; the pen is
  // left where the last step ends.
  const plat::Pen& pen = canvas.pen();
  // In a mode that mixes with the pixels underneath, a second pass would change them, so every
  // step is then drawn as often as it is listed.
  const bool repeatsChangeNothing = pen.mode == plat::PenMode::Copy && pen.style == plat::PenStyle::Solid;
  std::set<std::array<int, 9>> drawn;
  for (const OutlineStep& step : drawing.steps) {
    if (repeatsChangeNothing) {
      const auto& q = step.points;
      // The line number is left out of the key, so equal shapes from different lines count as one.
      // The kind stays in, since the same points mean different strokes.
      const std::array<int, 9> key{int(step.kind), q[0].x(), q[0].y(), q[1].x(), q[1].y(),
                                   q[2].x(), q[2].y(), q[3].x(), q[3].y()};
      if (!drawn.insert(key).second) continue;
    }
    PaintOutlineStep(canvas, step);
  }
  if (!drawing.steps.empty()) {
    const OutlineStep& last = drawing.steps.back();
    // The end is the last point the kind uses: 3 for a curve, 2 for a link, 1 for a segment; the
    // points after it are unset. The last step may have been skipped as a repeat, so the pen is
    // moved there explicitly.
    const QPoint end = last.points[last.kind == OutlineStep::Bezier ? 3 : last.kind == OutlineStep::Link ? 2 : 1];
    canvas.moveTo(end.x(), end.y());
  }
  if (drawing.endsWhite) {
    canvas.pen().color = plat::clWhite;
    canvas.pen().width = 2;
    canvas.brush().color = plat::clWhite;
  }
}

}  // namespace talven

// Text on a canvas: its extent, opaque text and its noting.
#include <QFontMetrics>

#include "platform/canvas_internal.h"

namespace plat {

using namespace canvas_parts;

// ---- text ------------------------------------------------------------------

namespace {
QFont aliased(QFont f) {
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}
}  // namespace

QSize Canvas::textExtent(const QString& text) const {
  const QFontMetrics fm(aliased(font_));
  return QSize(fm.horizontalAdvance(text), fm.height());
}

namespace {

// Where a text's glyphs and box may set pixels, and its baseline.
struct TextPlace {
  QRect box;
  QPoint baseline;
  QRect area;
};

// A text's measures in a font, kept: the same labels are placed again on
// every redraw, and measuring lays the text out.
struct TextMeasures {
  int advance = 0;
  int height = 0;
  int ascent = 0;
  QRect ink;  // relative to the baseline
};

TextMeasures measureText(const QFont& f, const QString& text) {
  static std::mutex lock;
  static std::unordered_map<QString, TextMeasures> kept;
  constexpr size_t kKeep = 4096;
  QString key = f.key();
  key += QChar(0x1F);
  key += text;
  {
    const std::lock_guard<std::mutex> hold(lock);
    const auto it = kept.find(key);
    if (it != kept.end()) return it->second;
  }
  const QFontMetrics fm(f);
  const TextMeasures m{fm.horizontalAdvance(text), fm.height(), fm.ascent(), fm.boundingRect(text)};
  const std::lock_guard<std::mutex> hold(lock);
  if (kept.size() >= kKeep) kept.clear();
  kept.emplace(std::move(key), m);
  return m;
}

TextPlace placeText(const QFont& f, int x, int y, const QString& text) {
  const TextMeasures fm = measureText(f, text);
  TextPlace t;
  t.box = QRect(x, y, fm.advance, fm.height);
  t.baseline = QPoint(x, y + fm.ascent);
  // Glyphs may reach a little past their ink box and the advance: a margin.
  const int m = fm.height / 2 + 2;
  t.area = t.box.united(fm.ink.translated(t.baseline)).adjusted(-m, -m, m, m);
  return t;
}

}  // namespace

void Canvas::textOut(int x, int y, const QString& text) {
  if (recording_ && !framing_ && !text.isEmpty()) {
    NotedStep step;
    step.kind = NotedStep::Text;
    step.pen = pen_;
    step.brush = brush_;
    step.from = QPoint(x, y);
    step.points = {QPoint(x, y)};
    step.text = text;
    step.font = aliased(font_);
    step.fontColor = fontColor_;
    const TextPlace t = placeText(step.font, x, y, text);
    step.target = t.box;
    step.sourceAt = t.baseline;
    step.reach = t.area;
    noted_.push_back(std::move(step));
    return;
  }
  settleNoted();
  if (text.isEmpty()) return;
  const QFont f = aliased(font_);
  const TextPlace t = placeText(f, x, y, text);
  drawText(t.box, t.baseline, t.area, text, f, fontColor_);
}

void Canvas::drawText(const QRect& box, QPoint baseline, const QRect& area, const QString& text, const QFont& f,
                      TColor colour) {
  paintBands(area, true, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (brush_.style != BrushStyle::Clear) p.fillRect(box, toQColor(brush_.color));
    p.setFont(f);
    p.setPen(toQColor(colour));
    p.drawText(baseline, text);
  });
}

}  // namespace plat

/*
 * Composes the framing pictures in memory and rewrites a dialog filter; the functions share no
 * state. Canvas and resized pictures are built by copying pixels in Source mode, without blending.
 * Blending happens in paintFramed, where the overlay's keyed-out pixels let the canvas show
 * through.
 */
#include "libs/framing/compose.h"

#include <QPainter>
#include <QStringList>

namespace framing {

void composeCanvas(QImage& canvas, const QImage& picture, QPoint at) {
  if (canvas.isNull()) return;
  const QRect all = canvas.rect();
  // For a 100x80 canvas and a 60x50 picture at (-10, 20), `covered` is 50x50 at (0, 20). The white
  // strips are then 20 rows above, 10 below, nothing on the left and 50 columns on the right, and
  // the source part starts at (10, 0) in the picture.
  const QRect covered = QRect(at, picture.size()).intersected(all);
  QPainter p(&canvas);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (covered.isEmpty()) {
    p.fillRect(all, Qt::white);
    return;
  }
  // White only where the picture leaves the canvas uncovered.
  p.fillRect(QRect(0, 0, all.width(), covered.top()), Qt::white);
  p.fillRect(QRect(0, covered.bottom() + 1, all.width(), all.height() - covered.bottom() - 1), Qt::white);
  p.fillRect(QRect(0, covered.top(), covered.left(), covered.height()), Qt::white);
  p.fillRect(QRect(covered.right() + 1, covered.top(), all.width() - covered.right() - 1, covered.height()), Qt::white);
  p.drawImage(covered.topLeft(), picture, covered.translated(-at));
}

QImage resizedCanvas(const QImage& picture, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  if (out.isNull()) return out;
  out.fill(Qt::white);
  if (!picture.isNull()) {
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture);
  }
  return out;
}

QImage transparentOverlay(const QImage& picture) {
  if (picture.isNull() || picture.width() < 1 || picture.height() < 1) return QImage();
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  // The mask drops alpha, so only the colour decides the match. Matching pixels become 0, which is
  // also valid premultiplied transparency; the rest are forced opaque.
  const QRgb key = out.pixel(0, out.height() - 1) & RGB_MASK;
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      line[x] = (line[x] & RGB_MASK) == key ? 0u : (line[x] | 0xFF000000u);
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void paintFramed(QPainter& painter, const QImage& canvas, const QImage& overlay, const QRect& exposed) {
  if (!canvas.isNull()) {
    const QRect part = exposed.intersected(canvas.rect());
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), canvas, part);
  }
  if (!overlay.isNull()) {
    const QRect part = exposed.intersected(overlay.rect());
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), overlay, part);
  }
}

QString fileDialogFilter(const QString& windowsFilter) {
  const QStringList parts = windowsFilter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString text = parts[i];
    const QString patterns = parts[i + 1];
    const QString spaced = QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString shown = QStringLiteral("(") + patterns + QStringLiteral(")");
    // The text may already end with its patterns: "Bitmaps (*.bmp)" is cut to "Bitmaps " before
    // "(*.bmp)" is added, so they don't appear twice. The comparison needs the patterns with their
    // semicolons, hence `shown` is built from `patterns`, not `spaced`.
    if (text.endsWith(shown)) text.chop(shown.size());
    else if (!text.isEmpty() && !text.endsWith(QLatin1Char(' '))) text += QLatin1Char(' ');
    out.append(text + QStringLiteral("(") + spaced + QStringLiteral(")"));
  }
  return out.join(QStringLiteral(";;"));
}

}  // namespace framing

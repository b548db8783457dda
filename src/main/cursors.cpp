#include "main/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>
#include <optional>

namespace talven {

namespace {

// The screen's cursor table: a number whose picture is loaded maps to its
// cursor, drawn the first time the number is shown.
std::map<int, std::optional<QCursor>>& cursorTable() {
  static std::map<int, std::optional<QCursor>> table;
  return table;
}

// Drop cursors, numbers 30 to 38.
constexpr const char* kDrops[] = {"GOUT_G", "GOUT_P", "GOUT_CAR", "GOUT_LD", "GOUT_LG",
                                  "GOUT_DD", "GOUT_DG", "GOUT_CR", "GOUT_MO"};

// The pictures are drawn here, 32 x 32, hot spot in the middle unless said.
enum class Glyph { Cross, Drop, Spray };

struct CursorPicture {
  Glyph glyph;
  int variant;
};

bool pictureFor(const QString& name, CursorPicture& out) {
  if (name.startsWith(QLatin1String("CURSEUR"))) {
    bool ok = false;
    int n = name.mid(7).toInt(&ok);
    if (!ok || n < 1 || n > 22) return false;
    out = {Glyph::Cross, n};
    return true;
  }
  for (int i = 0; i < 9; ++i)
    if (name == QLatin1String(kDrops[i])) {
      out = {Glyph::Drop, i};
      return true;
    }
  if (name.startsWith(QLatin1String("AER"))) {
    bool ok = false;
    int n = name.mid(3).toInt(&ok);
    if (!ok || n < 1 || n > 10) return false;
    out = {Glyph::Spray, n};
    return true;
  }
  return false;
}

QCursor drawCursor(const CursorPicture& pic) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (pic.glyph) {
    case Glyph::Cross: {
      // A cross-hair with a small mark per variant: the variant's number
      // of ticks along the lower right.
      p.setPen(QPen(Qt::white, 3));
      p.drawLine(16, 2, 16, 30);
      p.drawLine(2, 16, 30, 16);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(16, 2, 16, 30);
      p.drawLine(2, 16, 30, 16);
      for (int i = 0; i < pic.variant; ++i) {
        int x = 19 + (i % 6) * 2, y = 19 + (i / 6) * 3;
        p.drawPoint(x, y);
        p.drawPoint(x, y + 1);
      }
      return QCursor(pm, 16, 16);
    }
    case Glyph::Drop: {
      // A drop whose tip (the hot spot) points down; the variant turns it.
      QPainterPath drop;
      drop.moveTo(16, 30);
      drop.cubicTo(6, 18, 8, 4, 16, 4);
      drop.cubicTo(24, 4, 26, 18, 16, 30);
      p.translate(16, 16);
      p.rotate(pic.variant * 40);
      p.translate(-16, -16);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(40, 90, 200));
      p.drawPath(drop);
      return QCursor(pm, 16, 16);
    }
    case Glyph::Spray: {
      // A spray cloud: a ring with dots, denser for higher numbers.
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::NoBrush);
      const int r = 4 + pic.variant;
      p.drawEllipse(QPoint(16, 16), r, r);
      for (int i = 0; i < pic.variant * 3; ++i) {
        int x = 16 + ((i * 7) % (2 * r - 1)) - r + 1;
        int y = 16 + ((i * 11) % (2 * r - 1)) - r + 1;
        p.drawPoint(x, y);
      }
      return QCursor(pm, 16, 16);
    }
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace

QString CursorResourceName(int number) {
  static const char* fixed[] = {"FILL", "PLUS", "DRAW", "ERASE", "RIEN"};
  if (number >= 5 && number <= 9) return QLatin1String(fixed[number - 5]);
  if (number >= 10 && number <= 28) return QStringLiteral("CURSEUR%1").arg(number - 9);
  if (number >= 30 && number <= 38) return QLatin1String(kDrops[number - 30]);
  if (number >= 39 && number <= 48) return QStringLiteral("AER%1").arg(number - 38);
  if (number >= 49 && number <= 51) return QStringLiteral("CURSEUR%1").arg(number - 29);
  return QString();
}

bool HasCursorPicture(const QString& name) {
  CursorPicture pic{};
  return pictureFor(name, pic);
}

void LoadCustomCursors() {
  auto& table = cursorTable();
  if (!table.empty()) return;
  for (int n = 5; n <= 51; ++n)
    if (HasCursorPicture(CursorResourceName(n))) table.emplace(n, std::nullopt);
}

QCursor ScreenCursor(int number) {
  auto& table = cursorTable();
  auto it = table.find(number);
  if (it == table.end()) return QCursor(Qt::ArrowCursor);
  if (!it->second) {
    CursorPicture pic{};
    pictureFor(CursorResourceName(number), pic);
    it->second = drawCursor(pic);
  }
  return *it->second;
}

bool IsCustomCursorLoaded(int number) { return cursorTable().count(number) != 0; }

}  // namespace talven

// Project files whose figure part holds given lines, for the project
// browser's tests and benchmark. Header only.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "projects/project_browser.h"
#include "projects/project_record_state.h"

namespace testsupport {

struct FigureLine {
  float x0, y0, x1, y1;
  bool curved = false;  // a black curve through (cx, cy)
  float cx = 0.0f, cy = 0.0f;
};

// The figure part of a project file (FigureTop = two entries per line,
// BaseSize as given); everything else zero.
inline QByteArray FigurePartBytes(const std::vector<FigureLine>& lines, std::int32_t baseSize = 0) {
  using talven::TProjectRecord;
  QByteArray bytes(talven::FigurePartSize, '\0');
  auto put = [&](std::size_t offset, std::size_t i, float v) { std::memcpy(bytes.data() + offset + 4 * i, &v, 4); };
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const FigureLine& f = lines[l];
    const std::size_t a = 2 * l, b = 2 * l + 1;
    put(offsetof(TProjectRecord, FigureX), a, f.x0);
    put(offsetof(TProjectRecord, FigureY), a, f.y0);
    put(offsetof(TProjectRecord, FigureX), b, f.x1);
    put(offsetof(TProjectRecord, FigureY), b, f.y1);
    put(offsetof(TProjectRecord, FigureLineFlag), a, 1.0f);
    if (f.curved) {
      put(offsetof(TProjectRecord, FigureCurveFlag), a, 1.0f);
      put(offsetof(TProjectRecord, FigureCurveStartX), a, f.x0);
      put(offsetof(TProjectRecord, FigureCurveStartY), a, f.y0);
      put(offsetof(TProjectRecord, FigureCurveControlX), b, f.cx);
      put(offsetof(TProjectRecord, FigureCurveControlY), b, f.cy);
      put(offsetof(TProjectRecord, FigureCurveEndX), b, f.x1);
      put(offsetof(TProjectRecord, FigureCurveEndY), b, f.y1);
    }
  }
  const std::int32_t top = std::int32_t(2 * lines.size());
  std::memcpy(bytes.data() + offsetof(TProjectRecord, FigureTop), &top, 4);
  std::memcpy(bytes.data() + offsetof(TProjectRecord, BaseSize), &baseSize, 4);
  return bytes;
}

// Writes `figurePart` to `path`, then makes the file the size of a whole
// project record (sparse beyond the figure part). False when that failed.
inline bool WriteFullSizeProject(const QString& path, const QByteArray& figurePart) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(figurePart) == figurePart.size() &&
         f.resize(qint64(sizeof(talven::TProjectRecord)));
}

}  // namespace testsupport

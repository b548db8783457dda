// Pictures the benchmarks work on.
#pragma once

#include <QImage>
#include <random>

namespace bench {

// A photograph-like picture: smooth gradients with grain, so that its JPEG
// size lands near that of a camera picture; `seed` varies the content.
inline QImage photoLike(int width, int height, int seed) {
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> grain(-40, 40);
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int r = (x / 4 + seed * 13) & 0xFF, g = (y / 3 + seed * 7) & 0xFF, b = ((x + y) / 8) & 0xFF;
      line[x] = qRgb(qBound(0, r + grain(rng), 255), qBound(0, g + grain(rng), 255), qBound(0, b + grain(rng), 255));
    }
  }
  return image;
}

}  // namespace bench

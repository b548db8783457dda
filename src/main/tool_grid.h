// The cells of the drawing-tool panel's button grid.
#pragma once

#include <QGridLayout>

namespace talven {

// The first cell, in reading order of a grid `columns` wide, after the last
// one taken (a heading spanning a row takes every cell of it): where a
// button added later goes without covering another.
inline int NextFreeToolCell(const QGridLayout& grid, int columns) {
  int last = -1;
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < columns; ++c)
      if (grid.itemAtPosition(r, c)) last = r * columns + c;
  return last + 1;
}

}  // namespace talven

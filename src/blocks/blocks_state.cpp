#include "blocks/blocks_state.h"

#include <initializer_list>

namespace talven {

void InitBaseMeasuresForStartup() {
  for (int slot : {0, 1, 2, 7, 8, 10, 11, 12, 13}) BaseMeasures.Slot[slot] = 0.0f;
  for (int slot = 17; slot <= 28; ++slot) BaseMeasures.Slot[slot] = 0.0f;
  BaseMeasures.EaseIndex = 5;
}

}  // namespace talven

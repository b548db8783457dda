#include "plans/plans_state.h"

#include <cstring>

namespace talven {

void InitPlanLineNames() {
  for (auto& view : PlanLineNames)
    for (auto& plan : view)
      for (auto& name : plan) {
        std::memset(name, 0, sizeof name);
        std::memcpy(name, UnnamedLineText, sizeof UnnamedLineText);
      }
}

}  // namespace talven

// Rendal's instance of the exchange state, with the default profile.
#include "libs/rendal/state.h"

namespace exchange {

State& state() {
  static State instance;
  return instance;
}

}  // namespace exchange

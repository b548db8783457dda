// The library's export.
#include "quibert.h"

#include <memory>

#include "libs/kit/entry.h"
#include "libs/quibert/form3.h"
#include "libs/quibert/records.h"
#include "platform/messages.h"

namespace quibert {
namespace {

void runBank() {
  // One window at a time.
  dialogkit::runOneWindow([&] {
    auto window = std::make_unique<TForm3>(state());
    plat::messages().runModal(*window);
  });
}

}  // namespace
}  // namespace quibert

extern "C" __attribute__((visibility("default"))) void Donemannequin(void) {
  dialogkit::runEntry("Quibert", [] { quibert::runBank(); });
}

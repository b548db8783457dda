// The library's export.
#include "lunesca.h"

#include <memory>

#include "libs/kit/entry.h"
#include "libs/lunesca/form12.h"
#include "libs/lunesca/records.h"
#include "platform/messages.h"

namespace lunesca {
namespace {

void runPicker() {
  // One window at a time.
  dialogkit::runOneWindow([&] {
    auto window = std::make_unique<TForm12>(state());
    plat::messages().runModal(*window);
  });
}

}  // namespace
}  // namespace lunesca

extern "C" __attribute__((visibility("default"))) void DoneExpert(void) {
  dialogkit::runEntry("Lunesca", [] { lunesca::runPicker(); });
}

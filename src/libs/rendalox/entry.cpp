// The library's export.
#include "rendalox.h"

#include <memory>

#include "libs/kit/entry.h"
#include "libs/rendalox/form1.h"
#include "libs/rendalox/state.h"
#include "platform/messages.h"

namespace rendalox {

void runCollectionWindow() {
  // One window at a time.
  dialogkit::runOneWindow([&] {
    // The form lives for this one modal run and is destroyed when the callback returns.
    auto window = std::make_unique<TForm1>(state());
    plat::messages().runModal(*window);
  });
}

}  // namespace rendalox

// C linkage and default visibility keep the symbol exported under its plain name.
extern "C" __attribute__((visibility("default"))) void Rendalox(void) {
  dialogkit::runEntry("Rendalox", [] { rendalox::runCollectionWindow(); });
}

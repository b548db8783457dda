// The library's export.
#include "morvik.h"

#include "libs/framing/form5.h"
#include "libs/kit/entry.h"
#include "libs/morvik/variant.h"

// Runs the shared framing window with this library's settings, inside the common entry wrapper.
extern "C" __attribute__((visibility("default"))) void Donecadrage(void) {
  dialogkit::runEntry("Morvik", [] { framing::runFramingWindow(morvik::variant()); });
}

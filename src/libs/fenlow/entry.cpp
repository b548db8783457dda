// The library's exports.
#include "fenlow.h"

#include <QFileInfo>
#include <memory>

#include "libs/fenlow/accessory_window.h"
#include "libs/fenlow/fabric_window.h"
#include "libs/kit/entry.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace fenlow {
namespace {

// One window of the library at a time: a call made while one is open (from
// a host timer, say) returns at once instead of sharing its state.
bool windowOpen = false;

// False when another window of the library is open.
template <class Window>
bool runWindow() {
  if (windowOpen) return false;
  windowOpen = true;
  struct Done {
    ~Done() { windowOpen = false; }
  } done;
  auto window = std::make_unique<Window>();
  plat::messages().runModal(*window);
  return true;
}

}  // namespace
}  // namespace fenlow

extern "C" __attribute__((visibility("default"))) void Donetissu(void) {
  bool ran = false;
  dialogkit::runEntry("Fenlow", [&] {
    ran = fenlow::runWindow<fenlow::TForm2>();
  });
  // The host reads the choice in the work folder, which stays current
  // (unless it does not exist).
  const QString work = fenlow::fabricWorkFolder();
  if (ran && QFileInfo(work).isDir()) plat::setCurrentFolder(work);
}

extern "C" __attribute__((visibility("default"))) void Doneaccessoires(void) {
  dialogkit::runEntry("Fenlow", [] { fenlow::runWindow<fenlow::TForm1>(); });
}

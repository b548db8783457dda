// Controls are found by name: every control of the windows carries the name
// the code knows it by.
#pragma once

#include <QLatin1String>

namespace talven {

// Gives `w` its object name and returns it.
template <class T>
T* named(T* w, const char* name) {
  w->setObjectName(QLatin1String(name));
  return w;
}

}  // namespace talven

// The text attributes of the printing subsystem's font holder: callers copy
// their font into it before they write texts on the plan image, and the
// print pages write with what it holds.
#pragma once

#include <QFont>

namespace talven {

QFont& GetTextAttributes();

}  // namespace talven

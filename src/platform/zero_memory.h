// Clearing large blocks of memory without touching them.
#pragma once

#include <cstddef>

namespace plat {

// memset(buffer, 0, size) for the process's own memory (globals, heap,
// stack; not a shared or file mapping): whole pages are handed back to the
// system, which gives them again as zeros when they are next used, so
// clearing a large record costs no memory and reads none.
void clearBytes(void* buffer, std::size_t size);

}  // namespace plat

// Large blocks of the program's state, copied and cleared without touching
// the memory pages that hold nothing.
//
// The program's big records and arrays (the project record, the trace
// history, the memos) are zero-initialised globals: their pages cost
// nothing until first written, and a page first written costs a call into
// the system, which on some machines takes longer than copying the page.
// A project is mostly zeros, so the first project opened in a process
// would pay for pages that end up holding zeros. These copies skip them:
// a page of the program's zero-initialised globals that the system has
// never filled reads as zeros, so it is neither read nor written, and a
// target page that is to hold only zeros and was never filled stays so.
// Every other byte is copied or cleared as by memcpy and memset; a copy
// below 64 KiB, and a clear that holds no whole page of those globals, is
// exactly that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace plat {

// The size of a memory page.
std::size_t pageSize();

// The address `a` rounded down, and up, to the start of a page.
std::uintptr_t pageDown(std::uintptr_t a);
std::uintptr_t pageUp(std::uintptr_t a);

// Sets `n` bytes at `p` to 0.
void zeroBytes(void* p, std::size_t n);

// How copyBytes moves the bytes of a part that is not zeros (dst and src
// do not overlap; `n` is a whole number of the caller's elements when the
// two blocks are aligned to them).
using CopyPart = void (*)(void* dst, const void* src, std::size_t n);

// Copies `n` bytes from `src` to `dst` (the two do not overlap), through
// `copy` where given (which must copy zeros as zeros).
void copyBytes(void* dst, const void* src, std::size_t n, CopyPart copy = nullptr);

// Calls `part(offset, length, zeros)` over [p, p + n), in order: `zeros`
// for runs of pages the system has never filled (they read as zeros and
// are not read here), otherwise for what may hold something.
void forEachPart(const void* p, std::size_t n,
                 const std::function<void(std::size_t offset, std::size_t length, bool zeros)>& part);

// How many pages of [p, p + n) the system has filled so far (tests: shows
// what a copy touched); -1 when that cannot be told.
long filledPages(const void* p, std::size_t n);

}  // namespace plat

#include "platform/FreedMemory.h"

// Any standard header says whether the C library is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Several times what the largest statement a business makes takes; freed memory beyond it goes
// back to the system.
constexpr int kKeptBytes = 64 * 1024 * 1024;
// The largest block the allocator may take from its heap (glibc refuses more).
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;

}  // namespace

void KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace platform

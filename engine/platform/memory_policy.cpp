#include "engine/platform/memory_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zestivo {

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
  // Below this, blocks come and go within a frame, and mapping each would cost more than it saves.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace zestivo

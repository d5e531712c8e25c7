/*
 * Runs LeakSanitizer's check on demand in builds with the address sanitizer.
 */
#include "engine/platform/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zestivo {

void CheckForLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
}

}  // namespace zestivo

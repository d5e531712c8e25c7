#include "engine/platform/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace zestivo {

void LowerThisThreadsPriority() {
  // Each thread has its own niceness here; a little gives way to the others without starving this one.
  constexpr int kNiceness = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

}  // namespace zestivo

/*
 * Throws for unusable handles, telling a destroyed target from an empty handle.
 */
#include "engine/core/ref.h"

#include "engine/core/errors.h"

namespace zestivo {

void ThrowDeadHandle(bool wasSet) {
  throw NullError(wasSet ? "The object has been destroyed but is still being used" : "The handle is empty");
}

}  // namespace zestivo

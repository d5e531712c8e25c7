#include "engine/core/delegate.h"

#include <atomic>

namespace zestivo {

DelegateKey DelegateKey::ForClosure(ObjectId owner) {
  static std::atomic<uint64_t> closures = 0;
  // No function has a null address, so these keys meet no named function's.
  return {nullptr, owner, {0, ++closures}};
}

}  // namespace zestivo

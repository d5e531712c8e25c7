/*
 * Joins per-thread settings for look-ups with one list of cache sites. Scopes change their
 * thread's settings and put them back; sites enter the list when constructed, and releasing or
 * counting for an owner walks it.
 */
#include "game/art/cache.h"

#include <stdexcept>

namespace zestivo::art {
namespace {

thread_local Owner currentOwner = kProcess;
thread_local void (*lookUpHook)() = nullptr;
// A count, not a flag, so that the end of an inner scope does not allow pauses while an outer one
// lives.
thread_local int pausesHeld = 0;
thread_local void (*drawingThreadRunner)(const std::function<void()>&) = nullptr;

/// The sites outlive none of their users, so the list is never destroyed.
std::vector<detail::Site*>& Sites() {
  static auto* sites = new std::vector<detail::Site*>;
  return *sites;
}

}  // namespace

Owner CurrentOwner() { return currentOwner; }

OwnerScope::OwnerScope(Owner owner) : _outer(std::exchange(currentOwner, owner)) {}

OwnerScope::~OwnerScope() { currentOwner = _outer; }

// An entry held by owners 1 and 2 survives `Release(1)` and is not counted; `Release(2)` then
// drops it and counts 1.
int Release(Owner owner) {
  if (owner == kProcess) throw std::invalid_argument("What the process holds is never let go");
  int dropped = 0;
  for (detail::Site* site : Sites()) dropped += site->Release(owner);
  return dropped;
}

int CountHeldBy(Owner owner) {
  int held = 0;
  for (const detail::Site* site : Sites()) held += site->CountHeldBy(owner);
  return held;
}

void SetLookUpHook(void (*hook)()) { lookUpHook = hook; }

void MayPause() {
  if (lookUpHook && pausesHeld == 0) lookUpHook();
}

void OnDrawingThread(const std::function<void()>& work) { drawingThreadRunner ? drawingThreadRunner(work) : work(); }

void SetDrawingThreadRunner(void (*runner)(const std::function<void()>& work)) { drawingThreadRunner = runner; }

NoPauseScope::NoPauseScope() { ++pausesHeld; }

NoPauseScope::~NoPauseScope() { --pausesHeld; }

namespace detail {

Site::Site() { Sites().push_back(this); }

Site::~Site() { std::erase(Sites(), this); }

}  // namespace detail
}  // namespace zestivo::art

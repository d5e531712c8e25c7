/*
 * Builds the list of touching pairs for one step, compares it by key with the list kept from the
 * step before, and calls the Enter, Stay and Exit hooks from the difference. Collision pairs come
 * from the solver's touches, while trigger pairs are tested here if a side has changed and carried
 * over if not. Roles, volumes and listeners are read as they stand, so fixtures have to be
 * refreshed before Deliver runs.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>

#include "engine/physics/detail/fast_motion.h"
#include "engine/physics/detail/intersection.h"
#include "engine/scene/hook_guard.h"

namespace zestivo::physics {
namespace {

// A pair that nobody listens to is dropped before the costly tests. It is not lost for good:
// collecting listeners marks a fixture as changed, which gets the pair tested again.
bool Triggers(const Fixture& trigger, const Fixture& other) {
  if (trigger.Listeners().empty() && other.Listeners().empty()) return false;
  const bool met =
      Overlap(trigger.GetVolume(), other.GetVolume()) || PassedThrough(other, trigger) || PassedThrough(trigger, other);
  return met && trigger.Meets(other);
}

}  // namespace

Fixture* ContactTracker::Side::Find() const {
  Fixture* fixture = collider ? Fixture::Of(*collider) : nullptr;
  return fixture && fixture->Serial() == serial ? fixture : nullptr;
}

void ContactTracker::Deliver(const std::vector<Fixture*>& fixtures, const std::vector<Touch>& touches) {
  std::vector<Pair> pairs;
  for (const Touch& touch : touches) pairs.push_back(MakePair(touch, false));
  // Both calls read HasChanged, and the second also reads the old _pairs, so they must come before
  // SettleChanges and before the lists are exchanged.
  AddNewOverlaps(fixtures, pairs);
  AddUnchangedOverlaps(pairs);
  SortAndJoin(pairs);
  for (Fixture* fixture : fixtures) fixture->SettleChanges();

  // From here on listeners run, and fixtures may come and go.
  const std::vector<Pair> earlier = std::exchange(_pairs, std::move(pairs));
  // Binary search works because SortAndJoin left both lists in key order.
  const auto isIn = [](const std::vector<Pair>& list, const Pair& pair) {
    return std::ranges::binary_search(list, pair.Key(), {}, &Pair::Key);
  };
  for (const Pair& pair : earlier) {
    if (!isIn(_pairs, pair)) Tell(pair, Phase::Exit);
  }
  for (const Pair& pair : _pairs) Tell(pair, isIn(earlier, pair) ? Phase::Stay : Phase::Enter);
}

ContactTracker::Pair ContactTracker::MakePair(const Touch& touch, bool trigger) {
  const Side a{touch.a->GetCollider(), touch.a->Serial()};
  const Side b{touch.b->GetCollider(), touch.b->Serial()};
  // Ordering by serial gives two colliders the same key whichever way round they are named. With
  // serials 7 and 3 the sides swap, and the normal turns to keep pointing towards the first.
  if (a.serial < b.serial) return {a, b, trigger, touch.point, touch.normal, touch.impulse};
  return {b, a, trigger, touch.point, -touch.normal, touch.impulse};
}

void ContactTracker::AddNewOverlaps(const std::vector<Fixture*>& fixtures, std::vector<Pair>& pairs) {
  std::vector<Fixture*> changed;
  std::ranges::copy_if(fixtures, std::back_inserter(changed), &Fixture::HasChanged);
  for (Fixture* trigger : fixtures) {
    if (trigger->GetRole() != Role::Trigger) continue;
    for (Fixture* other : trigger->HasChanged() ? fixtures : changed) {
      // Of two triggers, the one with the lower serial tests the pair; the equal case keeps a
      // trigger from meeting itself.
      const bool done = other->GetRole() == Role::Trigger && other->Serial() <= trigger->Serial();
      if (!done && Triggers(*trigger, *other)) pairs.push_back(MakePair({trigger, other}, true));
    }
  }
}

void ContactTracker::AddUnchangedOverlaps(std::vector<Pair>& pairs) const {
  const auto isUnchanged = [](const Side& side) { return side.Find() && !side.Find()->HasChanged(); };
  for (const Pair& pair : _pairs) {
    // With neither side changed the old answer still holds. Pairs with a changed side were tested
    // by AddNewOverlaps, so nothing is added twice.
    if (pair.trigger && isUnchanged(pair.first) && isUnchanged(pair.second)) pairs.push_back(pair);
  }
}

void ContactTracker::SortAndJoin(std::vector<Pair>& pairs) {
  std::ranges::stable_sort(pairs, {}, &Pair::Key);
  size_t kept = 0;
  for (const Pair& pair : pairs) {
    // Several touches of one pair become one: impulses 2, 3 and 1 add up to 6, while point and
    // normal stay those of the first.
    if (kept > 0 && pairs[kept - 1].Key() == pair.Key()) {
      pairs[kept - 1].impulse += pair.impulse;
    } else {
      pairs[kept++] = pair;
    }
  }
  pairs.erase(pairs.begin() + kept, pairs.end());
}

void ContactTracker::Tell(const Pair& pair, Phase phase) {
  if (!pair.first.Find() || !pair.second.Find()) return;
  // Copies, so that the second side still hears of it when a listener of the first disables a collider.
  const std::vector<Listener> firstListeners = pair.first.Find()->Listeners();
  const std::vector<Listener> secondListeners = pair.second.Find()->Listeners();
  Collider& first = *pair.first.collider;
  Collider& second = *pair.second.collider;
  const float impulse = phase == Phase::Exit ? 0 : pair.impulse;
  Tell(firstListeners, {first, second, pair.point, pair.normal, impulse}, pair.trigger, phase);
  Tell(secondListeners, {second, first, pair.point, -pair.normal, impulse}, pair.trigger, phase);
}

void ContactTracker::Tell(const std::vector<Listener>& listeners, const Contact& contact, bool trigger, Phase phase) {
  using L = ContactListener;
  // Indexed by Phase, so the order must match that enum.
  static constexpr std::array kTriggerHooks{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit};
  static constexpr std::array kCollisionHooks{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit};
  const auto index = static_cast<size_t>(phase);
  for (const Listener& listener : listeners) {
    // An earlier hook may have ended this component, so it is checked before the plain pointer
    // `hooks` is used.
    if (!listener.component || !listener.component->IsLive()) continue;
    if (trigger) {
      GuardedHook(*listener.component, "OnTrigger", [&] { (listener.hooks->*kTriggerHooks[index])(contact.other); });
    } else {
      GuardedHook(*listener.component, "OnCollision", [&] { (listener.hooks->*kCollisionHooks[index])(contact); });
    }
  }
}

}  // namespace zestivo::physics

#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/solver.h"

namespace zestivo::physics {

/// Remembers who touched whom in the last step, and tells the listeners what began, lasts and ended.
/// Pairs are told in the order their colliders were enabled.
class ContactTracker {
 public:
  /// Finds this step's overlaps with triggers, and delivers them along with the solver's touches.
  void Deliver(const std::vector<Fixture*>& fixtures, const std::vector<Touch>& touches);

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Side {
    Ref<Collider> collider;
    uint64_t serial;

    /// Null once the collider has been disabled, even if it is enabled again.
    Fixture* Find() const;
  };

  struct Pair {
    Side first;  ///< The one that was enabled first.
    Side second;
    bool trigger;
    Vec3 point;
    Vec3 normal;  ///< Towards the first.
    float impulse;

    auto Key() const { return std::tuple(first.serial, second.serial, trigger); }
  };

  static Pair MakePair(const Touch& touch, bool trigger);
  static void AddNewOverlaps(const std::vector<Fixture*>& fixtures, std::vector<Pair>& pairs);
  void AddUnchangedOverlaps(std::vector<Pair>& pairs) const;
  static void SortAndJoin(std::vector<Pair>& pairs);
  static void Tell(const Pair& pair, Phase phase);
  static void Tell(const std::vector<Listener>& listeners, const Contact& contact, bool trigger, Phase phase);

  std::vector<Pair> _pairs;
};

}  // namespace zestivo::physics

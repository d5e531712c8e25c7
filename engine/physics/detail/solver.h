#pragma once

#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/physics/detail/pose.h"

class btRigidBody;

namespace zestivo::physics {

class Fixture;

/// Two solid fixtures that touch, or will within the step.
struct Touch {
  Fixture* a;
  Fixture* b;
  Vec3 point;
  Vec3 normal;  ///< Towards `a`.
  float impulse = 0;
};

/// The rigid-body library's world, with our rules for who collides and how.
class Solver : public Current<Solver> {
 public:
  Solver();
  ~Solver();

  // Each of these wakes the bodies that it may disturb.
  void Add(btRigidBody& object);
  void Remove(btRigidBody& object);
  void Place(btRigidBody& object, const Pose& pose);
  void Wake(const Bounds& region);

  /// For the coming step, lets the two close in by no more than `gap` along the normal.
  void ExpectTouch(const Touch& touch, float gap);
  void Step(int iterations);
  /// What touched in the last step and has a listener. A pair of fixtures may be listed more than once.
  std::vector<Touch> TakeHeardTouches();

 private:
  struct Library;
  struct Expected;

  void SettleExpected();

  std::unique_ptr<Library> _library;
  std::vector<Expected> _expected;
  std::vector<Touch> _metAsExpected;
};

}  // namespace zestivo::physics

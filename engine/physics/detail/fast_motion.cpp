/*
 * Keeps fast bodies from skipping through things between two steps. Before the step, likely
 * impacts are found by sweeping pairs along their planned motion and handed to the solver; after
 * it, a body whose centre crossed scenery is pulled back. Triggers are handled separately, by
 * sweeping back over the last motion. Undoing needs volumes from before the step, whereas
 * PassedThrough needs them refreshed after it.
 */
#include "engine/physics/detail/fast_motion.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/intersection.h"
#include "engine/physics/detail/solver.h"

namespace zestivo::physics {
namespace {

/// How deep it can sink into something in one step and still be pushed back out on the right side.
float SafeDepth(const Fixture& fixture) { return std::min(fixture.GetVolume().shape.Thickness() / 2, 0.1f); }

// A thickness of 0.06 gives a safe depth of 0.03, so a motion of 0.05 is fast. From a thickness of
// 0.2 upwards the limit stays at 0.1.
bool IsFast(const Fixture& fixture, Vec3 motion) { return glm::length(motion) > SafeDepth(fixture); }

bool IsFixed(const Fixture& fixture) {
  return fixture.GetRole() == Role::Scenery ||
         (fixture.GetRole() == Role::Kinematic && !IsFast(fixture, fixture.PlannedMotion()));
}

bool LooksAhead(const Fixture& fixture) {
  const Role role = fixture.GetRole();
  const bool watchful = role == Role::Kinematic || (role == Role::Dynamic && fixture.GetBody()->Options().continuous);
  return watchful && IsFast(fixture, fixture.PlannedMotion());
}

/// A kinematic fixture's volume is already where the step will take it.
Volume AtStartOfStep(const Fixture& fixture) {
  const Volume& volume = fixture.GetVolume();
  if (fixture.GetRole() != Role::Kinematic) return volume;
  return {volume.shape, volume.pose.MovedBy(-fixture.PlannedMotion())};
}

struct Mover {
  Fixture* fixture;
  Vec3 motion;
  Bounds path;
  bool looksAhead;
};

void ExpectTouch(const Mover& a, const Mover& b) {
  // Seen from b, which is then treated as standing still, so one sweep covers two moving bodies.
  const Vec3 motion = a.motion - b.motion;
  const float safeDepth = SafeDepth(*a.fixture) + SafeDepth(*b.fixture);
  if (a.fixture->GetRole() != Role::Dynamic && b.fixture->GetRole() != Role::Dynamic) return;
  if (glm::length(motion) <= safeDepth || !a.fixture->Meets(*b.fixture)) return;
  const auto impact = Sweep(AtStartOfStep(*a.fixture), motion, AtStartOfStep(*b.fixture));
  if (!impact) return;
  const float closing = -glm::dot(motion, impact->normal);
  // What is left of the motion after the impact is too shallow to matter. With a head-on motion of
  // 1 and a joint safe depth of 0.2, an impact at 0.95 leaves 0.05 and is skipped; one at 0.4
  // leaves 0.6 and is passed on with a distance of 0.4.
  if (closing * (1 - impact->fraction) <= safeDepth / 2) return;
  Solver::Get().ExpectTouch({a.fixture, b.fixture, impact->point, impact->normal}, closing * impact->fraction);
}

void StopAtScenery(const Fixture& mover, const std::vector<Fixture*>& fixtures) {
  Body& body = *mover.GetBody();
  const Volume& start = mover.GetVolume();
  for (const Fixture* other : fixtures) {
    if (!IsFixed(*other)) continue;
    if (!Intersect(Swept(start.bounds, body.LastMotion()), other->GetVolume().bounds) || !mover.Meets(*other)) continue;
    // Read afresh for each fixture, because StopShort may have acted on the body since. The
    // caller's IsFast test keeps the length above zero at the start.
    const float length = glm::length(body.LastMotion());
    const Ray path{start.pose.position, Normalized(body.LastMotion())};
    if (const auto impact = CastRay(path, length, other->GetVolume())) {
      // The ray's fraction is a distance, so it is divided by the length to get a share of the
      // motion. A hit at 1.5 on a path of 2, with thickness 0.5, stops the body at (1.5 - 0.5) / 2
      // = 0.5.
      body.StopShort(std::max(0.0f, impact->fraction - start.shape.Thickness()) / length, impact->normal);
    }
  }
}

}  // namespace

void ExpectFastTouches(const std::vector<Fixture*>& fixtures) {
  if (std::ranges::none_of(fixtures, [](const Fixture* fixture) { return LooksAhead(*fixture); })) return;
  std::vector<Mover> movers;
  for (Fixture* fixture : fixtures) {
    if (!fixture->SolverObject()) continue;
    const Vec3 motion = fixture->PlannedMotion();
    movers.push_back({fixture, motion, Swept(AtStartOfStep(*fixture).bounds, motion), LooksAhead(*fixture)});
  }
  for (size_t i = 0; i < movers.size(); ++i) {
    if (!movers[i].looksAhead) continue;
    for (size_t j = 0; j < movers.size(); ++j) {
      // A pair that both look ahead is tested once, from the lower index, and a mover is never
      // tested against itself. One that does not look ahead is tested from the other side,
      // whatever its index.
      const bool done = j <= i && movers[j].looksAhead;
      if (!done && Intersect(movers[i].path, movers[j].path)) ExpectTouch(movers[i], movers[j]);
    }
  }
}

void UndoTunnelling(const std::vector<Fixture*>& fixtures) {
  for (const Fixture* fixture : fixtures) {
    if (fixture->GetRole() == Role::Dynamic && IsFast(*fixture, fixture->GetBody()->LastMotion())) {
      StopAtScenery(*fixture, fixtures);
    }
  }
}

bool PassedThrough(const Fixture& mover, const Fixture& trigger) {
  const Body* body = mover.GetBody();
  if (!body || !body->Options().continuous || !IsFast(mover, body->LastMotion())) return false;
  const Volume& end = mover.GetVolume();
  if (!Intersect(Swept(end.bounds, -body->LastMotion()), trigger.GetVolume().bounds)) return false;
  const auto impact =
      Sweep({end.shape, end.pose.MovedBy(-body->LastMotion())}, body->LastMotion(), trigger.GetVolume());
  // A fraction of zero means the two already touched when the step began, which is no passing
  // through.
  return impact && impact->fraction > 0;
}

}  // namespace zestivo::physics

/*
 * Answers overlap, sweep and ray questions about two volumes. Bounds weed out distant pairs, a
 * triangle surface is split into the triangles near the region in question, and the rest comes
 * down to the gap between two convex pieces. Sweeps close that gap in repeated advances; a ray
 * against a convex volume is the sweep of a point, while one against a surface uses Bullet's own
 * ray test.
 */
#include "engine/physics/detail/intersection.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace zestivo::physics {
namespace {

constexpr float kTouching = 0.001f;
constexpr int kMaxAdvances = 24;

// Borrows its shape. A triangle piece points to a local of processTriangle, so it must not be kept
// beyond the visit.
struct Piece {
  const btConvexShape* shape;
  Pose pose;
};

struct Gap {
  // Negative when the rounded skins overlap but the cores inside them do not.
  float width;
  Vec3 point;   ///< On the second piece.
  Vec3 normal;  ///< Towards the first piece.
};

Piece AsPiece(const Volume& convex) { return {static_cast<const btConvexShape*>(convex.shape.Get()), convex.pose}; }

/// Nothing when the two are deeper in each other than their rounded skins.
std::optional<Gap> Measure(const Piece& a, const Piece& b) {
  btGjkEpaSolver2::sResults nearest;
  if (!btGjkEpaSolver2::Distance(a.shape, ToBullet(a.pose), b.shape, ToBullet(b.pose), {1, 0, 0}, nearest)) return {};
  const Vec3 onB = FromBullet(nearest.witnesses[1]);
  const Vec3 between = FromBullet(nearest.witnesses[0]) - onB;
  const Vec3 normal = Normalized(between);
  const float skin = b.shape->getMargin();
  // Distance measures between the cores, so both margins come off. Cores 0.10 apart with margins
  // of 0.04 leave a width of 0.02; at 0.05 apart it is -0.03.
  return Gap{glm::length(between) - a.shape->getMargin() - skin, onB + normal * skin, normal};
}

/// Advances to the plane that separates the two, again and again, until they touch or the mover passes by.
std::optional<Impact> SweepPiece(const Piece& mover, Vec3 motion, const Piece& target) {
  std::optional<Impact> impact;
  for (int i = 0; i < kMaxAdvances; ++i) {
    const float fraction = impact ? impact->fraction : 0;
    const auto gap = Measure({mover.shape, mover.pose.MovedBy(motion * fraction)}, target);
    // Too deep to measure. On the first round this returns nothing, so a mover that starts deep
    // inside hits nothing; later it returns the last advance.
    if (!gap) break;
    const float closing = -glm::dot(motion, gap->normal);
    if (closing <= 0) return std::nullopt;
    // The separating plane cannot be crossed before the gap is used up, so this step does not
    // overshoot. A gap of 2 with a closing of 8 advances by 0.25 of the motion. Overlapping skins
    // count as zero, which keeps the fraction from going backwards.
    impact = Impact{fraction + std::max(gap->width, 0.0f) / closing, gap->point, gap->normal};
    if (gap->width < kTouching) break;
    if (impact->fraction > 1) return std::nullopt;
  }
  return impact;
}

/// Visits a convex volume whole, or the triangles of a surface that lie near `region`.
template <class Visit>
void ForEachPiece(const Volume& volume, const Bounds& region, Visit visit) {
  if (volume.shape.Get()->isConvex()) return visit(AsPiece(volume));

  struct Visitor : btTriangleCallback {
    Visitor(Visit& function, const Pose& where) : visit(function), pose(where) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // A surface has no thickness, so its triangles get no skin.
      triangle.setMargin(0);
      visit(Piece{&triangle, pose});
    }
    Visit& visit;
    Pose pose;
  } visitor(visit, volume.pose);

  btVector3 min, max;
  // The triangles are stored in the surface's own space, so the region is brought there, as a box
  // that encloses the turned one.
  btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0, ToBullet(volume.pose.Inverse()), min, max);
  static_cast<const btConcaveShape*>(volume.shape.Get())->processAllTriangles(&visitor, min, max);
}

std::optional<Impact> CastAtTriangles(Vec3 from, Vec3 to, const Volume& target) {
  btCollisionObject object;
  object.setCollisionShape(target.shape.Get());
  btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(to));
  object.setWorldTransform(ToBullet(target.pose));
  btCollisionWorld::rayTestSingle(ToBullet(Pose{from}), ToBullet(Pose{to}), &object, target.shape.Get(),
                                  object.getWorldTransform(), hit);
  if (!hit.hasHit()) return std::nullopt;
  return Impact{hit.m_closestHitFraction, FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld)};
}

std::optional<Impact> CastAtConvex(Vec3 from, Vec3 to, const Volume& target) {
  const btSphereShape point(0);
  const auto impact = SweepPiece({&point, {from}}, to - from, AsPiece(target));
  // Zero means that the ray began within the skin, which counts as inside.
  return impact && impact->fraction > 0 ? impact : std::nullopt;
}

}  // namespace

bool Overlap(const Volume& a, const Volume& b) {
  if (!Intersect(a.bounds, b.bounds)) return false;
  // The convex volume has to come first, because `a` is used as a single piece below. The swapped
  // call cannot swap again.
  if (!a.shape.Get()->isConvex()) return b.shape.Get()->isConvex() && Overlap(b, a);
  bool found = false;
  ForEachPiece(b, a.bounds, [&](const Piece& piece) {
    // The visit cannot be broken off, so the remaining triangles are passed over cheaply.
    if (found) return;
    const auto gap = Measure(AsPiece(a), piece);
    found = !gap || gap->width <= 0;
  });
  return found;
}

std::optional<Impact> Sweep(const Volume& mover, Vec3 motion, const Volume& target) {
  const Bounds path = Swept(mover.bounds, motion);
  if (!Intersect(path, target.bounds)) return std::nullopt;
  std::optional<Impact> first;
  if (!mover.shape.Get()->isConvex()) {
    // A moving surface is handled as the target moving the opposite way. The normal then points
    // out of the mover and is turned round to point out of the target.
    if (target.shape.Get()->isConvex()) first = Sweep(target, -motion, mover);
    if (first) first->normal = -first->normal;
    return first;
  }
  ForEachPiece(target, path, [&](const Piece& piece) {
    const auto impact = SweepPiece(AsPiece(mover), motion, piece);
    if (impact && (!first || impact->fraction < first->fraction)) first = impact;
  });
  return first;
}

std::optional<Impact> CastRay(const Ray& ray, float reach, const Volume& target) {
  // Only the stretch around the target's bounds is tested, which keeps long rays precise.
  constexpr float kClearance = 0.05f;
  if (target.bounds.IsEmpty()) return std::nullopt;
  float enter = 0;
  float leave = reach;
  for (int axis = 0; axis < 3; ++axis) {
    // A direction of zero on an axis gives infinities: opposite ones between the two planes, which
    // set no limit, and equal ones outside them, which end in a miss.
    const float toMin = (target.bounds.min[axis] - kClearance - ray.origin[axis]) / ray.direction[axis];
    const float toMax = (target.bounds.max[axis] + kClearance - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(toMin, toMax));
    leave = std::min(leave, std::max(toMin, toMax));
  }
  // Written as a negation so that a NaN also counts as a miss.
  if (!(enter < leave) || !std::isfinite(leave)) return std::nullopt;

  const auto cast = target.shape.Get()->isConvex() ? CastAtConvex : CastAtTriangles;
  const auto impact = cast(ray.At(enter), ray.At(leave), target);
  if (!impact) return std::nullopt;
  // Turns a share of the tested stretch back into a distance along the ray. For a target from 10
  // to 12 straight ahead the stretch is 9.95 to 12.05, and a hit at 0.05 / 2.1 of it gives 10.
  const float distance = Lerp(enter, leave, impact->fraction);
  return Impact{distance, ray.At(distance), impact->normal};
}

}  // namespace zestivo::physics

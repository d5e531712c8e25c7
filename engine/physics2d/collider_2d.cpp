/*
 * Turns flat colliders into Box2D fixtures. The world calls `MakeFixtures` when it rebuilds a
 * collider, passing the matrix into the body's space and a definition that holds what the shapes
 * have in common. Each shape copies that definition and adds its geometry; `CreateFixture` clones
 * the shape, so a local one is enough.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/physics2d/detail/world.h"

namespace zestivo {
namespace {

constexpr float kSamePoint = 5e-5f;

// The w of 1 lets the matrix's offset count. Dropping z flattens a tilted node's shape onto the
// plane.
b2Vec2 InBody(const Mat4& toBody, Vec2 point) {
  const Vec4 moved = toBody * Vec4(point, 0, 1);
  return {moved.x, moved.y};
}

/// How much the node's space stretches lengths in the plane, at most.
float Stretch(const Mat4& toBody) { return std::max(glm::length(Vec2(toBody[0])), glm::length(Vec2(toBody[1]))); }

}  // namespace

Collider2D::~Collider2D() = default;

RigidBody2D* Collider2D::Body() const { return _rigidBody; }

void Collider2D::OnEnable() { physics2d::World::Get().Add(*this); }

void Collider2D::OnDisable() { physics2d::World::Get().Remove(*this); }

void CircleCollider2D::MakeFixtures(b2Body& body, const Mat4& toBody, const b2FixtureDef& definition) const {
  b2CircleShape circle;
  circle.m_p = InBody(toBody, _center);
  // A circle cannot become an ellipse, so the larger stretch wins: radius 0.5 under a scale of (2,
  // 3) becomes 1.5. The floor keeps a zero or negative radius valid.
  circle.m_radius = std::max(_radius * Stretch(toBody), kSamePoint);
  b2FixtureDef fixture = definition;
  fixture.shape = &circle;
  body.CreateFixture(&fixture);
}

void BoxCollider2D::MakeFixtures(b2Body& body, const Mat4& toBody, const b2FixtureDef& definition) const {
  const Vec2 half = glm::abs(_size) / 2.0f;
  const std::array<b2Vec2, 4> corners{
      InBody(toBody, _center + Vec2(-half.x, -half.y)), InBody(toBody, _center + Vec2(half.x, -half.y)),
      InBody(toBody, _center + Vec2(half.x, half.y)), InBody(toBody, _center + Vec2(-half.x, half.y))};
  // A box squashed to a line or a point cannot be a polygon.
  if (std::abs(b2Cross(corners[1] - corners[0], corners[3] - corners[0])) < kSamePoint * kSamePoint) return;
  b2PolygonShape box;
  // `Set` orders the corners itself, so a mirrored node works too.
  box.Set(corners.data(), static_cast<int32>(corners.size()));
  b2FixtureDef fixture = definition;
  fixture.shape = &box;
  body.CreateFixture(&fixture);
}

void EdgeCollider2D::MakeFixtures(b2Body& body, const Mat4& toBody, const b2FixtureDef& definition) const {
  std::optional<b2Vec2> from;
  for (const Vec2& point : _points) {
    const b2Vec2 to = InBody(toBody, point);
    // `from` stays at the last point kept, so small gaps add up: of x = 0, 3e-5 and 6e-5 the
    // second is skipped, and the third makes a segment from the first.
    if (from && b2Distance(*from, to) < kSamePoint) continue;
    if (from) {
      b2EdgeShape edge;
      edge.SetTwoSided(*from, to);
      b2FixtureDef fixture = definition;
      fixture.shape = &edge;
      body.CreateFixture(&fixture);
    }
    from = to;
  }
}

}  // namespace zestivo

/*
 * Holds what all collider shapes share: the search for their body, the pairs that ignore each
 * other, and a fixture that exists from `OnEnable` to `OnDisable`.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/detail/fixture.h"
#include "engine/physics/rigid_body.h"

namespace zestivo {

Collider::Collider(Vec3 center, bool trigger, Surface surface)
    : _center(center), _trigger(trigger), _surface(surface) {}

Collider::~Collider() = default;

// A disabled body does not end the search; an enabled one further up can still own the collider.
RigidBody* Collider::Body() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    RigidBody* body = node->Find<RigidBody>();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

// Without a fixture the bounds are measured afresh.
Bounds Collider::WorldBounds() const {
  return _fixture ? _fixture->VolumeNow().bounds : physics::Fixture::Measure(*this).bounds;
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
  if (Ignores(other) == ignore) return;
  for (const auto& [self, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
    // Clears dead entries along with the partner, so lists do not pile up. Both sides are updated,
    // which lets `Ignores` look at one list only.
    std::erase_if(self->_ignored,
                  [gone = partner](const Ref<Collider>& entry) { return !entry || entry.Get() == gone; });
    if (ignore) self->_ignored.emplace_back(partner);
  }
  // One side starting afresh is enough to drop the contacts that the two have.
  MarkChanged();
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::find(_ignored, other.Id(), &Ref<Collider>::Id) != _ignored.end();
}

void Collider::OnEnable() { _fixture = std::make_unique<physics::Fixture>(*this); }

void Collider::OnDisable() { _fixture.reset(); }

}  // namespace zestivo

#pragma once

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace zestivo::collect_peppers {

/// How a magnet acts on a pepper: with the same force at any distance, and a lift of half that force.
struct MagnetLaw {
  float force = 0;
  float innerRadius = 0;  ///< Nothing happens this close to the magnet.
  bool attract = true;

  /// Magnets work only in the physics steps of every third frame.
  static bool IsDue() { return Time::FrameCount() % 3 == 0; }

  void AttractOrRepel(RigidBody& body, Vec3 point) const {
    const Vec3 way = point - body.Position();
    if (glm::length(way) <= innerRadius) return;
    body.AddForce(Normalized(way) * (attract ? force : -force) + kUp * (force / 2));
  }
};

}  // namespace zestivo::collect_peppers

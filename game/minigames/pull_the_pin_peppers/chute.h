#pragma once

#include <vector>

#include "engine/scene/node.h"

// What the two sets of pins build their cases from, in the plane z = 0.
namespace zestivo::pull_the_pin_peppers {

using Rail = std::vector<Vec2>;

struct PinPlace {
  Vec2 entry;  ///< Where it goes through the wall, on the side of its handle.
  Vec2 tip;
};

/// One straight length of a rail.
struct Wall {
  Vec2 from;
  Vec2 to;

  float Length() const { return glm::distance(from, to); }
  Vec3 Middle() const { return {(from + to) / 2.0f, 0}; }
  Vec3 Euler() const { return {0, 0, Degrees(std::atan2(to.y - from.y, to.x - from.x))}; }
};

/// A case is outlined clockwise by its hull and the saddle between its two spouts, which are the gaps between their
/// ends.
Vec2 SpoutOf(const Rail& hull, const Rail& saddle, bool left);

/// The dividers, the hull and the saddle.
std::vector<Rail> RailsOf(const Rail& hull, const Rail& saddle, const std::vector<Rail>& dividers);

std::vector<Wall> WallsOf(const std::vector<Rail>& rails);

/// Round walls leave no ledge for anything to rest on.
void AddWallColliders(Node& parent, const std::vector<Rail>& rails, float radius);

/// Things would wedge where a spout begins, so its trigger reaches a little above the lip. The caller adds what it
/// does.
Node& AddThroat(Node& parent, float x, float lipHeight);

/// The moving part of a pin, which slides along its own +x into the case. Its handle is `neck` outside the wall, and
/// carries the shaft's collider and the larger triggers that a finger hits; the pin's component and model go on it.
struct PinRig {
  Node& handle;
  Vec3 target;   ///< Where the slider is once the pin is out.
  float length;  ///< From the handle to the tip.
};

PinRig AddPinRig(Node& level, const PinPlace& place, float neck, float shaftRadius, const NodeSettings& slider = {});

}  // namespace zestivo::pull_the_pin_peppers

#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace zestivo {

/// The properties that an animator holds at the moment, with the values to fade from and to give back.
class AnimatedPose {
 public:
  enum class Property { Position, Rotation, Scale, Active, BlendWeight };

  struct Target {
    Ref<Object> object;  ///< A `MeshRenderer` for a blend weight, else a `Node`.
    Property property = Property::Position;
    int index = 0;

    bool operator==(const Target&) const = default;
  };

  struct Track {
    Target target;
    std::function<Vec4(float time)> sample;
  };

  static Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

  /// Follows these tracks from now on, fading from the present values. They must outlive their use.
  void Follow(std::span<const Track> tracks);
  /// `fade` runs from 0, the values at `Follow`, to 1. Properties without a track fade to rest and are let go.
  void Show(float time, float fade);

 private:
  struct Channel {
    Target target;
    Vec4 rest;
    Vec4 from;
    const Track* track = nullptr;
  };

  std::vector<Channel> _channels;
  int _follows = 0;
};

}  // namespace zestivo

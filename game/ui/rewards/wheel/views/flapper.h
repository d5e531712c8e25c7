#pragma once

#include "engine/scene/node.h"

namespace zestivo::wheel_of_fortune {

/// The pointer, which hangs from its node. Each peg of the clockwise wheel pushes it aside, and it springs back.
class Flapper final : public Component {
 public:
  static constexpr int kPegs = 18;

  explicit Flapper(Node& disc) : _disc(disc) {}

 private:
  void OnUpdate() override;
  void Swing(float seconds);

  Ref<Node> _disc;
  std::optional<int> _lastPeg;
  float _angle = 0;
  float _speed = 0;
};

}  // namespace zestivo::wheel_of_fortune

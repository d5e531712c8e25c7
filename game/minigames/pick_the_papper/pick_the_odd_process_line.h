/*
 * Moves its node by speed times frame time, so that whatever is parented to it rides along.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zestivo::pick_the_papper {

/// Carries its children along the world's -z.
class PickTheOddProcessLine final : public Component {
 public:
  struct Settings {
    float speed = 1;
  };

  explicit PickTheOddProcessLine(Settings settings) : Speed(settings.speed) {}

  // Zero while stopped; a negative Speed runs the line the other way.
  Vec3 Velocity() const { return Moving ? kBack * Speed : kZero; }

  bool Moving = true;
  float Speed;

 private:
  void OnUpdate() override { GetNode().MoveBy(Velocity() * Time::Delta()); }
};

}  // namespace zestivo::pick_the_papper

#pragma once

#include "engine/animation/animator.h"
#include "game/art/characters/eater.h"

namespace zestivo::fly_board_river {

/// The layer of the rider's trigger volume, which the level's animated objects listen for.
inline constexpr int kRiderLayer = 9;

/// The rider's look: an eater standing on a board that rides on two jets of water.
struct RiderModel {
  Ref<art::Eater> eater;
  /// With the states "Waiting", "Idle" and "Fail", and triggers of the last two names.
  Ref<Animator> animator;
};

/// Under `model`, whose origin is the middle of the board's top.
RiderModel AddRiderModel(Node& model);

/// Tilts the rider into the way it is going, as a rider leans on a board.
class Lean final : public Component {
 public:
  struct Settings {
    Ref<Node> body;  ///< What tilts, under the node that moves.
  };

  explicit Lean(Settings settings) : _body(settings.body) {}

 private:
  void OnStart() override { _last = GetNode().LocalPosition(); }
  void OnLateUpdate() override;

  Ref<Node> _body;
  Vec3 _last{0};
  Vec2 _tilt{0};
};

}  // namespace zestivo::fly_board_river

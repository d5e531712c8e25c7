#pragma once

#include "engine/scene/node.h"

namespace zestivo::rolling_pepper {

/// The platform that the items ride, and where its run ends.
class PlatformController final : public Component {
 public:
  struct Settings {
    Ref<Node> platformModel;       ///< Carries the items.
    Ref<Node> platformMoveTarget;  ///< Its local position is the end of the run.
  };

  explicit PlatformController(Settings settings)
      : _platformModel(settings.platformModel), _platformMoveTarget(settings.platformMoveTarget) {}

  /// Runs the platform to its end in that many seconds, and then finishes the game.
  void Platform_Start(float moveTime);

  Node& PlatformModel() const { return *_platformModel; }
  Node& PlatformMoveTarget() const { return *_platformMoveTarget; }

 private:
  Ref<Node> _platformModel;
  Ref<Node> _platformMoveTarget;
};

}  // namespace zestivo::rolling_pepper

#pragma once

#include <string>

#include "engine/scene/component.h"

// Text for developers, drawn over the game. The shipped scene has neither of these.
namespace zestivo {

class Painter;

/// Shows the frame rate, the resolution and the build. On a device that is still slow after eight seconds, it draws
/// the 3D scene at the lowest quality.
class FPSDisplay final : public Component {
 public:
  /// Such as "20.0 ms (50 fps)".
  std::string FrameRateText() const;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(CheckQuality()); }
  void OnUpdate() override;

  Routine CheckQuality();
  void Draw(Painter& painter);
  float Fps() const { return _deltaTime > 0 ? 1 / _deltaTime : 0; }

  float _deltaTime = 0;
};

/// Shows the level's identifier and the kind of its mini-game.
class GameTypeWriter final : public Component {
 private:
  void OnCreate() override;

  void Draw(Painter& painter);
};

}  // namespace zestivo

#pragma once

#include <optional>

#include "engine/core/time.h"
#include "game/art/effects/resting.h"

// Components that keep a still scene alive. Put them on a model, below the node that the game's rules move.
namespace zestivo::art {

/// A swing between -1 and 1 that starts gently from 0.
class Swing {
 public:
  /// Without a phase, one is made up from where the node stands, so that neighbours don't move in step.
  float Advance(const Node& node, float period, std::optional<float> phase, Timeline timeline);

 private:
  double _seconds = 0;
  std::optional<float> _phase;
};

/// Floats up and down about its place, and returns there when disabled.
class Bob final : public Component {
 public:
  struct Settings {
    float distance = 0.08f;
    float period = 2;
    Vec3 axis = kUp;
    std::optional<float> phase;  ///< As a share of the period.
    Timeline timeline = Timeline::Game;
  };

  explicit Bob(Settings settings) : Motion(settings) {}

  Settings Motion;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  Swing _swing;
  RestingPosition _position;
};

/// Leans to and fro about one of its own axes, and straightens when disabled.
class Sway final : public Component {
 public:
  struct Settings {
    float degrees = 4;
    float period = 2.6f;
    Vec3 axis = kForward;
    std::optional<float> phase;  ///< As a share of the period.
    Timeline timeline = Timeline::Game;
  };

  explicit Sway(Settings settings) : Motion(settings) {}

  Settings Motion;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  Swing _swing;
  RestingRotation _rotation;
};

/// Turns steadily about one of its own axes, and stops where it is when disabled.
class Spin final : public Component {
 public:
  struct Settings {
    float degreesPerSecond = 90;
    Vec3 axis = kUp;
    Timeline timeline = Timeline::Game;
  };

  explicit Spin(Settings settings) : Motion(settings) {}

  Settings Motion;

 private:
  void OnUpdate() override;
};

}  // namespace zestivo::art

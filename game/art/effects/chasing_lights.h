#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace zestivo::art {

/// A string of fairground bulbs along which the light runs. The bulbs share their draws.
class ChasingLights final : public Component {
 public:
  struct Settings {
    std::vector<Vec3> places;
    float radius = 0.12f;
    float stepsPerSecond = 4;
    Timeline timeline = Timeline::Game;
  };

  explicit ChasingLights(Settings settings) : StepsPerSecond(settings.stepsPerSecond), _settings(std::move(settings)) {}

  /// All the bulbs blink together for a while.
  void Flash(float seconds) { _flashLeft = seconds; }

  float StepsPerSecond;

 private:
  struct Bulb {
    Ref<MeshRenderer> glass, halo;
  };

  void OnCreate() override;
  void OnUpdate() override;
  float BrightnessOf(int index) const;
  void Show();

  Settings _settings;
  std::vector<Bulb> _bulbs;
  float _phase = 0;
  float _flashLeft = 0;
};

/// `count` places on a circle that faces -z, clockwise from the top.
std::vector<Vec3> PlacesAround(int count, float radius, float z = 0);

}  // namespace zestivo::art

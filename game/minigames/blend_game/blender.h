#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/blend_game/blend_game_controller.h"

namespace zestivo::blend_game {

// The blender stands on the counter at y = 0 with its jar round the y axis. Heights are in the level's space.
inline constexpr float kJarFloor = 1.5f;
inline constexpr float kJarTop = 4.75f;
/// Only this touches the foods' pieces. It is thicker than a food falls in a long frame, so no piece slips past.
inline constexpr Vec3 kBladeCenter{0, 1.78f, 0};
inline constexpr Vec3 kBladeSize{1.5f, 0.42f, 1.5f};
/// Where the bottom of a food waits, just clear of the blade.
inline constexpr float kFoodStart = kBladeCenter.y + kBladeSize.y / 2 + 0.12f;
/// The most that the liquids reach.
inline constexpr float kLiquidTop = 4.3f;

/// The inside of the jar.
float JarRadiusAt(float height);

struct Blender {
  Animator& animator;
  Node& shell;  ///< All that is seen; the blade's collider stays still outside it.
};

/// With its animator on `node`: "Open" and "Close" swing the lid, and "Finish" shuts it and makes the blender hop.
Blender AddBlender(Node& node, Color body);

/// A layer of smoothie from `from` up, inactive. Its blend shape 0, "Full", fills it to `kLiquidTop`.
MeshRenderer& AddLiquid(Node& shell, int layer, float from, Color color);
/// The effects that ride the top of that liquid: a swirl with bubbles, and a spray of drops. Both inactive.
std::pair<Node&, Node&> AddLiquidEffects(Node& shell, MeshRenderer& liquid, float from, Color color);

/// Spins the blade and shakes the jar while the finger is held.
class Motor final : public Component {
 public:
  struct Settings {
    Ref<Node> blade;
    Ref<Node> rumble;
  };

  explicit Motor(Settings settings) : _settings(settings) {}

 private:
  void OnStart() override { _controller = GetNode().FindInParents<BlendGameController>(); }
  void OnUpdate() override;

  Settings _settings;
  Ref<const BlendGameController> _controller;
  float _degreesPerSecond = 0;
  float _time = 0;
};

/// Keeps its node at the top of a liquid.
class LiquidSurface final : public Component {
 public:
  struct Settings {
    Ref<MeshRenderer> liquid;
    float empty = 0;
    float full = 1;
  };

  explicit LiquidSurface(Settings settings) : _settings(settings) {}

 private:
  void OnLateUpdate() override;

  Settings _settings;
};

}  // namespace zestivo::blend_game

#pragma once

#include "engine/animation/particle_emitter.h"
#include "game/minigames/pepper_shredder/pepper_shredder_pepper_behaviour.h"

namespace zestivo::pepper_shredder {

/// The heap in the bowl, which grows with what has been grated off the pepper.
class ShredPile final : public Component {
 public:
  struct Settings {
    Ref<PepperShredderPepperBehaviour> pepper;
    Ref<Node> heap;               ///< A model of the full heap, standing on the bottom of the bowl.
    Ref<ParticleEmitter> shreds;  ///< Falls from under the blade while the pepper is rubbed.
    float bottom = 0.2f;          ///< The height of the bowl's bottom above the heap's node, for an empty bowl.
  };

  explicit ShredPile(Settings settings) : _settings(std::move(settings)) {}

  /// Where something that falls on the pile at this place comes to rest, in the world.
  float SurfaceAt(Vec3 place) const;
  /// Of the heap, from 0 to 1.
  float Fullness() const { return _fullness; }
  Node& Heap() const { return *_settings.heap; }

 private:
  void OnStart() override { Grow(); }
  void OnUpdate() override { Grow(); }
  void Grow();

  Settings _settings;
  float _fullness = 0;
};

/// A seed that falls from under the grater and lies on the pile, going wherever the pile goes.
class FallingSeed final : public Component {
 public:
  static constexpr float kGravity = 14;

  struct Settings {
    Ref<ShredPile> pile;
  };

  explicit FallingSeed(Settings settings) : _pile(settings.pile) {}

  bool HasLanded() const { return _landed; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<ShredPile> _pile;
  Vec3 _velocity = kZero;
  Vec3 _spin = kZero;
  Vec3 _onPile = kZero;  ///< Its place from the heap, once it lies there.
  bool _landed = false;
};

}  // namespace zestivo::pepper_shredder

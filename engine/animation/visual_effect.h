#pragma once

#include "engine/core/current.h"
#include "engine/core/random.h"
#include "engine/render/frame_geometry.h"
#include "engine/scene/node.h"

namespace zestivo {

/// Base of particles and trails: advanced when everything else has moved, and drawn on its node's layer.
class VisualEffect : public Component, public GeometrySource {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The largest of the node's world scales.
  float NodeScale() const;

 private:
  friend class EffectRunner;

  virtual void Advance() = 0;
  int Layer() const final { return GetNode().Layer(); }
};

/// Advances the live effects, and gives each emitter randomness that replays without touching the game's.
class EffectRunner : public Current<EffectRunner> {
 public:
  void Update();
  RandomStream NewStream() { return RandomStream(++_streams); }

 private:
  friend class VisualEffect;

  Roster<VisualEffect> _effects;
  uint64_t _streams = 0;
};

}  // namespace zestivo

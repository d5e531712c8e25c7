#pragma once

#include "engine/core/signal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace zestivo::microscope_search {

/// A cell that turns red while the needle is in it, and heals for good when it gets there. Pulled out early, it falls
/// back to sick green and starts over. Its node carries the collider and the renderer whose first material it tints.
class SickPepperCell final : public Component {
 public:
  /// What an early exit resets a cell to, and so what a cell starts as.
  static constexpr Color kSick{0.47f, 0.55f, 0, 1};
  static constexpr Color kHealed{1, 0, 0, 1};
  static constexpr float kHealSeconds = 1.25f;

  void StartHeal();
  void StopHeal();

  bool HealFinished = false;
  Signal<> OnHealFinished;

 private:
  void OnCreate() override { _renderer = GetNode().Find<MeshRenderer>(); }
  void OnStart() override { _materialColor = Material().color; }

  void HealingTween();
  zestivo::Material& Material() const { return _renderer->Materials.at(0); }

  Ref<MeshRenderer> _renderer;
  Color _materialColor = kSick;
};

}  // namespace zestivo::microscope_search

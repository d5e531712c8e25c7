#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/minigames/blend_game/blend_object.h"

namespace zestivo::blend_game {

/// On the root of a layout. Liquids and effects are listed by food id; only the current food is active.
class BlendGameLevel final : public Component {
 public:
  struct Settings {
    std::vector<Ref<BlendObject>> blendObjects;  ///< In the order in which they are blended.
    std::vector<Ref<MeshRenderer>> liquidSkinMeshes;
    std::vector<Ref<Node>> renderParticles;
    std::vector<Ref<Node>> liquidParticles;
    Ref<Animator> blenderAnimator;  ///< Takes the triggers "Open", "Close" and "Finish".
  };

  explicit BlendGameLevel(Settings settings)
      : BlendObjects(std::move(settings.blendObjects)),
        LiquidSkinMeshes(std::move(settings.liquidSkinMeshes)),
        RenderParticles(std::move(settings.renderParticles)),
        LiquidParticles(std::move(settings.liquidParticles)),
        BlenderAnimator(settings.blenderAnimator) {}

  std::vector<Ref<BlendObject>> BlendObjects;
  std::vector<Ref<MeshRenderer>> LiquidSkinMeshes;
  std::vector<Ref<Node>> RenderParticles;
  std::vector<Ref<Node>> LiquidParticles;
  Ref<Animator> BlenderAnimator;
};

}  // namespace zestivo::blend_game

/*
 * Swaps the texture of each billboard in a newly activated mini-game for the poster of its shape,
 * as soon as the host's signal reports the activation.
 */
#include "game/framework/hosting/ad_unit_texture_manager.h"

#include "engine/core/errors.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/hosting/mini_game_system_manager.h"

namespace zestivo {

void AdUnitTextureManager::OnCreate() {
  // `CheckForAdUnits` is static and reads the posters through this, so the component has to be
  // created first.
  _instance = this;
  MiniGameSystemManager::OnAfterMiniGameActivated.Connect(
      this, [] { CheckForAdUnits(MiniGameSystemManager::CurrentMiniGameManager->GetNode()); });
}

void AdUnitTextureManager::CheckForAdUnits(const Node& node) {
  const auto& posters = _instance->_textureByRatio;
  for (const AdUnit* unit : node.FindAllInTree<AdUnit>()) {
    const auto poster = posters.find(unit->Ratio);
    if (poster == posters.end()) throw NullError("The ad unit's type was not found in the textures table");
    unit->GetNode().Get<MeshRenderer>().Materials.at(0).texture = poster->second;
  }
}

}  // namespace zestivo

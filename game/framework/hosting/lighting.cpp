/*
 * Lays a game's light settings over the scene's environment and takes them off again, using a copy
 * of the environment made at construction.
 */
#include "game/framework/hosting/lighting.h"

#include "engine/scene/node.h"

namespace zestivo {

SceneLighting::SceneLighting(Node& owner)
    : _defaults(Environment::Active()), _customSun(owner.AddChild("CustomSun").Add<Sun>()) {}

void SceneLighting::Apply(const LightAndShadowSettings& settings) {
  // `Overlay` keeps what is left out, so without this a sky from the game before would stay.
  // `Restore` does not touch the shadow distance, hence the next line.
  Restore();
  Environment::Active().shadowDistance = _defaults.shadowDistance;
  Overlay(settings);
  // Comes after `Overlay`, which may have switched fog on.
  Environment::Active().fog.enabled = false;
}

void SceneLighting::Overlay(const LightAndShadowSettings& settings) {
  Environment& scene = Environment::Active();
  scene.sky = settings.customSkyBox.value_or(scene.sky);
  scene.shadowDistance = settings.customShadowDistance.value_or(scene.shadowDistance);
  // The ambient settings have no unset state, so each call writes both.
  scene.ambientMode = settings.useSkyBoxAsEnvironmentLightingSource ? AmbientMode::Sky : AmbientMode::Flat;
  scene.ambientColor = settings.useSkyBoxAsEnvironmentLightingSource ? kWhite : settings.ambientColor;
  if (settings.fog.enabled) scene.fog = settings.fog;
  if (settings.customSun) {
    _customSun->GetNode().SetEuler(settings.customSun->euler);
    _customSun->Light = settings.customSun->light;
    scene.sun = _customSun;
  }
}

void SceneLighting::Restore() {
  Environment& scene = Environment::Active();
  scene.sky = _defaults.sky;
  scene.sun = _defaults.sun;
  scene.fog = _defaults.fog;
}

}  // namespace zestivo

#pragma once

#include "engine/render/environment.h"

namespace zestivo {

struct CustomSun {
  Vec3 euler = Sun::kUsualEuler;
  Sun::Settings light;
};

/// The light and air that a mini-game, a micro-game or the chest room imposes while it is shown.
/// What is left out stays as the scene has it.
struct LightAndShadowSettings {
  std::optional<Sky> customSkyBox;
  std::optional<CustomSun> customSun;
  bool useSkyBoxAsEnvironmentLightingSource = true;
  Color ambientColor = kWhite;  ///< Used when the sky is not the source.
  std::optional<float> customShadowDistance;
  Fog fog;  ///< The hosts force fog off; only a `Manipulator` shows it.
};

class ILightAndShadowSettingsOverridable {
 public:
  virtual const LightAndShadowSettings& Lighting() const = 0;

 protected:
  ~ILightAndShadowSettingsOverridable() = default;
};

/// Imposes settings on the scene, which it remembers as they were when it was made.
class SceneLighting {
 public:
  /// The sun that stands in for custom ones becomes a child of `owner`.
  explicit SceneLighting(Node& owner);

  /// As a host does: what is left out is the scene's own, and there is no fog.
  void Apply(const LightAndShadowSettings& settings);
  /// Changes only what is set, fog included.
  void Overlay(const LightAndShadowSettings& settings);
  /// Brings back the scene's sky, sun and fog.
  void Restore();

 private:
  Environment _defaults;
  Ref<Sun> _customSun;
};

}  // namespace zestivo

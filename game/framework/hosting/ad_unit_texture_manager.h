#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zestivo {

enum class AdUnitRatio { Box, Portrait, Landscape, WideLandscape };

/// Marks the `MeshRenderer` of its node as a billboard inside a mini-game.
class AdUnit final : public Component {
 public:
  struct Settings {
    AdUnitRatio ratio = AdUnitRatio::Box;
  };

  explicit AdUnit(Settings settings) : Ratio(settings.ratio) {}

  const AdUnitRatio Ratio;
};

/// Puts a poster on every billboard of each new mini-game.
class AdUnitTextureManager final : public Component {
 public:
  struct Settings {
    std::map<AdUnitRatio, TexturePtr> textures;
  };

  explicit AdUnitTextureManager(Settings settings) : _textureByRatio(std::move(settings.textures)) {}

  /// Dresses the billboards on and below the node. Throws `NullError` for a shape that has no poster.
  static void CheckForAdUnits(const Node& node);

 private:
  void OnCreate() override;

  static inline Ref<AdUnitTextureManager> _instance;

  std::map<AdUnitRatio, TexturePtr> _textureByRatio;
};

}  // namespace zestivo

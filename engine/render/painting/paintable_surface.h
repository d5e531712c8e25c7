#pragma once

#include "engine/core/random.h"
#include "engine/render/painting/paint_map.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace zestivo {

/// One touch of paint, in the world.
struct Dab {
  Vec3 center;
  float radius = 1;
  float opacity = 1;  ///< At the centre; it fades to nothing at the radius.
  Color color = kWhite;
  /// Multiplies the colour, laid over the surface as the surface's own texture is.
  TexturePtr texture;
};

/// Lets painters change a texture that is shown on a mesh. It all happens in memory, so it needs no graphics.
class PaintableSurface final : public Component {
 public:
  struct Settings {
    std::shared_ptr<const PaintMap> map;  ///< In the node's space, which must be evenly scaled.
    std::shared_ptr<Texture> texture;
  };

  /// Throws `std::invalid_argument` unless the texture has the size that the map was made for.
  explicit PaintableSurface(Settings settings);

  static Roster<PaintableSurface>& Live();

  void Apply(const Dab& dab);

 private:
  void OnEnable() override { Live().Add(*this); }
  void OnDisable() override { Live().Remove(*this); }

  Settings _settings;
  RandomStream _grain;
};

}  // namespace zestivo

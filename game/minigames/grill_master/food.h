#pragma once

#include "engine/render/painting/paint_map.h"
#include "engine/render/texture.h"
#include "game/art/food/peppers.h"

namespace zestivo::grill_master {

inline constexpr int kTextureSize = 256;

/// One pepper on the grate, in the space of the food.
struct Berth {
  Vec3 place;
  float yaw = 0;  ///< Degrees about the vertical.
  float roll = 0;
};

/// What is grilled. The skin is one mesh, mapped onto one texture as the camera sees it, so that every pixel that can
/// be charred shows; the stems stay green whatever the heat does to the skin.
struct Food {
  MeshPtr skin;
  MeshPtr stems;
  std::shared_ptr<const PaintMap> map;
};

struct Platter {
  art::PepperKind kind = art::PepperKind::Jalapeno;
  float scale = 1;
  std::vector<Berth> berths;
};

/// Made once for each platter and view. `toEye` points from the food towards the camera.
const Food& FoodOf(const Platter& platter, Vec3 toEye);

/// The texture before any charring: white, which the painter's first colour leaves as it is.
std::shared_ptr<Texture> RawTexture();

}  // namespace zestivo::grill_master

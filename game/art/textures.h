#pragma once

#include <functional>

#include "engine/render/texture.h"

// Generated textures. The patterns tile, and each is made once for its colours.
namespace zestivo::art {

/// A square picture from the colour at each (u, v) in [0, 1].
Bitmap PaintPicture(int size, const std::function<Color(Vec2 uv)>& colorAt);
/// A texture painted by `colorAt` whenever it is uploaded, so that its pixels are not kept. `colorAt` must hold what
/// it reads. Keep the result, for example with `Cached`.
TexturePtr PaintTexture(int size, std::function<Color(Vec2 uv)> colorAt, Sampling sampling = {});

/// 1 where a signed distance is negative and 0 where it is positive, blending over `softness` for a smooth border.
inline float Coverage(float distance, float softness = 0.004f) { return SmoothStep(softness, -softness, distance); }
/// The signed distance from a rectangle with round corners, centred on the origin.
float RoundedRectDistance(Vec2 point, Vec2 halfSize, float round);
/// Smooth noise in [0, 1] that tiles, with `cells` bumps along each side.
float Noise(Vec2 uv, glm::ivec2 cells);

/// Glazed tiles or bricks in a running bond: two across and four rows.
TexturePtr WallTiles(Color tile, Color grout);
/// Two by two floor tiles.
TexturePtr Checker(Color light, Color dark);
/// Four boards that run along v.
TexturePtr Planks(Color wood);
/// One stripe of each colour, running along v.
TexturePtr Stripes(Color first, Color second);
/// A tablecloth check.
TexturePtr Gingham(Color cloth, Color stripe);
TexturePtr PolkaDots(Color ground, Color dot);
/// One slat of a conveyor belt that runs along v.
TexturePtr BeltSlat(Color rubber);
/// Soft patches with small tufts: a lawn, or sand in other colours.
TexturePtr Meadow(Color ground, Color tuft);

}  // namespace zestivo::art

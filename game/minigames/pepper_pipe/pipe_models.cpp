/*
 * Models the tiles of the pipe wall: a plate with corner bolts, and on it a straight pipe or a
 * quarter bend with a flange at each open end. The look changes only the colours, so swapping one
 * look for another never shifts the shape. Meshes are cached by kind and look.
 */
#include "game/minigames/pepper_pipe/pipe_models.h"

#include <cmath>

#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pepper_pipe {
namespace {

using namespace art;

// Leaves a gap of 0.1 between neighbouring plates.
constexpr float kTile = 0.9f * kPitch;
constexpr float kHalf = kPitch / 2;
constexpr float kPipeRadius = 0.17f;
constexpr float kFlangeRadius = 0.23f;
/// The pipe stands out of the tile, towards the camera.
constexpr float kPipeZ = -0.2f;

struct LookColors {
  Color tile, pipe, flange;
};

LookColors ColorsOf(PipeLook look) {
  switch (look) {
    case PipeLook::InPlace:
      return {kSlate, Color::Hex(0xFF7A1F), kYellow};
    case PipeLook::OutOfPlace:
      return {Color::Hex(0xFFE2A6), Color::Hex(0xE4ECF7), kPorcelain};
    case PipeLook::Sauce:
      return {kSlate, kRed, kYellow};
  }
  // Reached only by a value outside the enum.
  return {};
}

Shape Tile(const LookColors& colors) {
  const Shape plate = Box({kTile, kTile, 0.22f}, 0.09f, 2).Painted(colors.tile).Moved({0, 0, 0.05f});
  const Shape bolt = Ball(0.05f, 6).Painted(kSteel).Scaled({1, 1, 0.6f});
  // The bolts sit 0.35 from the centre on both axes, and their z of -0.07 puts them on the plate's
  // front at -0.06.
  const float corner = kTile / 2 - 0.1f;
  Shape bolts = bolt.Moved({corner, corner, -0.07f}).Paired();
  bolts += bolts.Scaled({1, -1, 1});
  return plate + bolts;
}

/// A flange ring at one open end of the pipe, in the direction of `side` from the centre.
Shape Flange(Vec2 side, Color color) {
  const Vec3 euler = std::abs(side.x) > 0 ? Vec3(0, 0, 90) : kZero;
  // The ring is centred 0.4 out and 0.1 thick, so it ends at 0.45, flush with the plate's edge.
  return Rod(kFlangeRadius, 0.1f, 0.03f, 14).Painted(color).Placed(Vec3(side * (kHalf - 0.1f), kPipeZ), euler);
}

Shape Pipe(PipeKind kind, const LookColors& colors) {
  if (kind == PipeKind::Straight) {
    // At 0.95 long, the pipe passes the plate's edge by 0.025 at each end and almost meets its
    // neighbour.
    const Shape pipe = Rod(kPipeRadius, kPitch - 0.05f, 0.02f, 14).Painted(colors.pipe).Turned({0, 0, 90});
    return pipe.Moved({0, 0, kPipeZ}) + Flange({1, 0}, colors.flange) + Flange({-1, 0}, colors.flange);
  }
  // A quarter bend about the tile's top right corner, from the right edge to the top edge.
  std::vector<Vec3> path;
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i) {
    // Sweeps from 180 to 270 degrees about (0.5, 0.5): step 0 gives (0, 0.5) on the top edge, step
    // 3 about (0.15, 0.15), and step 6 (0.5, 0) on the right edge. The reversal below makes the
    // path start at the right.
    const float angle = kPi + 0.5f * kPi * static_cast<float>(i) / kSteps;
    path.push_back({kHalf + kHalf * std::cos(angle), kHalf + kHalf * std::sin(angle), kPipeZ});
  }
  std::ranges::reverse(path);
  const Shape pipe = Tube(path, {kPipeRadius}, {.sides = 12, .steps = 2}).Painted(colors.pipe);
  return pipe + Flange({1, 0}, colors.flange) + Flange({0, 1}, colors.flange);
}

}  // namespace

MeshPtr PipeTileMesh(PipeKind kind, PipeLook look) {
  return CachedMesh(
      [kind, look] {
        const LookColors colors = ColorsOf(look);
        return Tile(colors) + Pipe(kind, colors);
      },
      static_cast<int>(kind), static_cast<int>(look));
}

MeshPtr BlankPlateMesh() {
  return CachedMesh([] {
    // Its front lies at z 0.04, against -0.06 for a pipe tile, so blank places look recessed. The
    // grille's bars reach 0.01 and stand out from it.
    const Shape plate = Box({kTile, kTile, 0.12f}, 0.08f, 2).Painted(kSteel.Lighter(0.15f)).Moved({0, 0, 0.1f});
    const Shape grille = Box({kTile * 0.6f, 0.06f, 0.04f}, 0.02f).Painted(kSteel.Darker(0.1f)).Moved({0, 0, 0.03f});
    return plate + grille.Moved({0, 0.12f, 0}) + grille + grille.Moved({0, -0.12f, 0});
  });
}

}  // namespace zestivo::pepper_pipe

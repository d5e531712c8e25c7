#pragma once

#include <optional>
#include <vector>

#include "game/art/shapes/shape.h"

// The mesh generators. Shapes come out white and centred on the origin. `sides` and `steps` buy roundness with
// triangles: turn them down for whatever is small on screen or repeated.
namespace zestivo::art {

/// A smooth sheet over u and v in [0, 1], which are also its texture coordinates. With u along +x and v along +z its
/// front faces up.
Shape Patch(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt);

/// A flat rectangle that faces -z.
Shape Sheet(Vec2 size);

struct ProfilePoint {
  float radius = 0;
  float y = 0;
  float round = 0;             ///< Cuts this corner with a curve that starts so far from it.
  std::optional<Color> color;  ///< From this point on, with a sharp border.
};

/// Spins a profile around the y axis. List it from the bottom up the outside, and on down the inside of a vessel.
Shape Lathe(const std::vector<ProfilePoint>& profile, int sides = 24);

Shape Ball(float radius, int sides = 16);
Shape Ellipsoid(Vec3 radii, int sides = 16);
/// A cylinder along y with rounded rims.
Shape Rod(float radius, float height, float round = 0.04f, int sides = 16);
/// A ring that lies flat.
Shape Torus(float radius, float thickness, int sides = 24, int tubeSides = 8);

/// A box with rounded edges: 108 triangles with one step, 300 with two.
Shape Box(Vec3 size, float round = 0.08f, int steps = 1);

struct TubeOptions {
  int sides = 10;
  int steps = 4;  ///< Rings between two points of the path.
};

/// A round-ended tube swept along a smooth curve through `path`. The radii are spread evenly along it.
Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, TubeOptions options = {});
Shape Capsule(Vec3 from, Vec3 to, float radius, int sides = 10);

/// An outline in the xy plane, given thickness along z and a rounded edge. It may be concave.
Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0.03f);
/// A flat outline in the xy plane, seen from both sides, with no edge: for paint and anything too thin for an edge to
/// show. It may be concave.
Shape Decal(std::vector<Vec2> outline);
/// Cuts every corner of a closed outline with a curve that starts `round` from it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float round, int steps = 3);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace zestivo::art

/*
 * Sends a few simple shapes through the same painters as real drawing, so that their programs and
 * states are met early. The mesh painter's lighting must be set before `Draw`, since its programs
 * depend on it.
 */
#include "engine/render/gl/look_rehearsal.h"

#include "engine/render/piece.h"

namespace zestivo::gl {
namespace {

MeshData ClipSpaceQuad() {
  MeshData quad;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    quad.vertices.push_back({.position = Vec3(corner, 0), .normal = {0, 0, -1}, .uv = (corner + 1.0f) / 2.0f});
  }
  quad.AddTriangle(0, 1, 2);
  quad.AddTriangle(0, 2, 3);
  return quad;
}

}  // namespace

// `_picture` is declared before `_materials` and so exists by the time the second material takes
// it.
LookRehearsal::LookRehearsal()
    : _quad(MakeMesh(ClipSpaceQuad())),
      _picture(std::make_shared<Texture>(Bitmap(4, 4), Sampling{.repeat = false})),
      _materials{{.lit = false}, {.texture = _picture, .blend = Blend::Alpha, .lit = false}} {}

void LookRehearsal::Draw(MeshPainter& meshes, FlatPainter& flat, const Mat4& viewProjection) const {
  for (const Material& material : _materials) {
    const Piece piece{.mesh = _quad.get(), .material = &material, .matrix = glm::inverse(viewProjection)};
    const Piece* const batch[] = {&piece};
    meshes.Draw(batch);
  }
  std::vector<DrawVertex> triangle;
  // One oversized triangle covers the view: its long side passes through the corner (1, 1).
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 3), Vec2(3, -1)}) triangle.push_back({.position = Vec3(corner, 0)});
  flat.Draw(triangle, nullptr, {.blend = Blend::Alpha, .depthTest = true});
  for (const bool inTheWorld : {false, true}) flat.Draw(triangle, _picture, {.depthTest = inTheWorld});
}

}  // namespace zestivo::gl

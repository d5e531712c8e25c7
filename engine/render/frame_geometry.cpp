/*
 * Collects the geometry that live sources make for one camera. `Gather` empties the lists, stores
 * the eye and lets sources on the chosen layers draw into this object. Their triangles share one
 * vertex array, in which runs mark the stretches that are drawn together.
 */
#include "engine/render/frame_geometry.h"

#include "engine/core/log.h"

namespace zestivo {

void FrameGeometry::AddInstance(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color,
                                bool castsShadow) {
  _instances.push_back({&mesh, &material, matrix, color, castsShadow});
}

void FrameGeometry::AddBillboard(const WorldBrush& brush, Vec3 center, Vec2 size, float degrees, Color color,
                                 const Rect& uv) {
  // The roll applies first, in the quad's own plane; the eye's rotation then turns the quad to the
  // camera.
  const Quat facing = _eyeRotation * AngleAxis(degrees, kForward);
  Quad quad = MakeQuad({-size / 2.0f, size / 2.0f}, uv, {.color = color});
  for (DrawVertex& corner : quad) corner.position = center + facing * corner.position;
  AddQuad(brush, quad);
}

void FrameGeometry::AddTriangles(const WorldBrush& brush, std::span<const DrawVertex> vertices) {
  if (vertices.empty()) return;
  // `_runIsOpen` is tested first because `back` needs a run to exist. The start is noted before
  // the vertices are appended: with 12 stored, 6 more make a run of 12 to 17.
  if (!_runIsOpen || _runs.back().brush != brush) _runs.push_back({.brush = brush, .firstVertex = _vertices.size()});
  _runIsOpen = true;

  Run& run = _runs.back();
  for (const DrawVertex& vertex : vertices) run.bounds.Include(vertex.position);
  run.vertexCount += vertices.size();
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void FrameGeometry::Gather(Vec3 eyePosition, Quat eyeRotation, LayerMask layers) {
  Clear();
  _eyePosition = eyePosition;
  _eyeRotation = eyeRotation;
  GeometrySource::Live().ForEach([&](GeometrySource& source) {
    // Sources with equal brushes still get separate runs, which can then be sorted apart.
    _runIsOpen = false;
    if (layers & MaskOf(source.Layer())) Guarded("GeometrySource::Draw", [&] { source.Draw(*this); });
  });
}

void FrameGeometry::Clear() {
  _instances.clear();
  _runs.clear();
  _vertices.clear();
  _runIsOpen = false;
}

Roster<GeometrySource>& GeometrySource::Live() {
  static Roster<GeometrySource> live;
  return live;
}

}  // namespace zestivo

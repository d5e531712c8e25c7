/*
 * Gathers flat shapes into batches that share a brush. Rectangles become quads and quads become
 * triangles, which are dropped when outside the clip or the screen and otherwise join the batch
 * that `BatchFor` finds. A quad that hides the screen empties the list first.
 */
#include "engine/render/draw_list.h"

#include "engine/core/screen.h"

namespace zestivo {
namespace {

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// No vertices give an inside-out extent that overlaps nothing, so `AddTriangles` drops them.
Rect ExtentOf(std::span<const DrawVertex> vertices) {
  Rect extent{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const DrawVertex& vertex : vertices) extent = Union(extent, {vertex.position, vertex.position});
  return extent;
}

// Scales the corners so that the screen's edges lie at -1 and 1. Each must be on or beyond an edge
// on both axes, in a quarter of its own: (-1, -1) sets bit 0, (1, 1) bit 3. Some turned quads that
// do cover the screen get false, which costs only drawing.
bool IsOpaqueOverScreen(const Brush& brush, const Quad& quad) {
  if (brush.texture || brush.clip) return false;
  const Vec2 middle = Screen::Size() / 2.0f;
  unsigned coveredCorners = 0;
  for (const DrawVertex& vertex : quad) {
    const Vec2 reach = (Vec2(vertex.position) - middle) / middle;
    if (vertex.color.a < 255 || std::abs(reach.x) < 1 || std::abs(reach.y) < 1) return false;
    coveredCorners |= 1u << ((reach.x > 0) + 2 * (reach.y > 0));
  }
  return coveredCorners == 0b1111;
}

}  // namespace

void DrawList::AddRect(const Brush& brush, const Rect& area, Color color, const Rect& uv) {
  AddQuad(brush, MakeQuad(area, uv, {.color = color}));
}

void DrawList::AddQuad(const Brush& brush, const Quad& quad) {
  if (IsOpaqueOverScreen(brush, quad)) {
    Clear();
    // Must follow `Clear`, which resets it.
    _hidesScreen = true;
  }
  AddTriangles(brush, TrianglesOf(quad));
}

void DrawList::AddTriangles(const Brush& brush, std::span<const DrawVertex> vertices) {
  const Rect extent = ExtentOf(vertices);
  if (!Overlap(extent, brush.clip.value_or(Rect{{0, 0}, Screen::Size()}))) return;
  Batch& batch = BatchFor(brush, extent);
  batch.extent = Union(batch.extent, extent);
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::Clear() {
  for (; _used > 0; --_used) {
    _batches[_used - 1].brush = {};
    _batches[_used - 1].vertices.clear();
  }
  _hidesScreen = false;
}

// Searches from the top down. After a picture and a text, another picture joins the first unless
// it overlaps the text's extent, where joining would put it underneath. The brush is compared
// before the overlap, since a shape may lie over its own batch.
DrawList::Batch& DrawList::BatchFor(const Brush& brush, const Rect& extent) {
  for (size_t i = _used; i-- > 0;) {
    if (_batches[i].brush == brush) return _batches[i];
    if (Overlap(_batches[i].extent, extent)) break;
  }
  if (_used == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_used++];
  batch.brush = brush;
  batch.extent = extent;
  return batch;
}

Roster<ScreenLayer>& ScreenLayer::Live() {
  static Roster<ScreenLayer> live;
  return live;
}

}  // namespace zestivo

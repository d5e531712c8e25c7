/*
 * Advances the uv offset of the first material on the node's mesh every frame.
 */
#include "game/art/effects/scrolling.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace zestivo::art {

void Scrolling::OnUpdate() {
  Vec2& offset = GetNode().Get<MeshRenderer>().Materials.at(0).uvOffset;
  // Dropping whole repeats keeps the offset between 0 and 1, for negative speeds too, so it never
  // loses precision.
  offset = glm::fract(offset + Motion.repeatsPerSecond * Time::Delta());
}

}  // namespace zestivo::art

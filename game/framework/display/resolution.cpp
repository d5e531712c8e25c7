/*
 * Scales the logical screen by the tighter side of the drawable area: 1000 x 2000 in a square of
 * 1000 becomes 500 x 1000.
 */
#include "game/framework/display/resolution.h"

#include "engine/core/screen.h"
#include "engine/render/renderer.h"

namespace zestivo {

Resolution Resolution::Current() {
  const Vec2 room = Renderer::Exists() ? Vec2(Renderer::Get().PixelSize()) / Screen::Size() : Vec2(1);
  const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(room.x, room.y)), Vec2(1));
  return {static_cast<int>(size.y), static_cast<int>(size.x)};
}

}  // namespace zestivo

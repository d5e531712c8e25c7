#include "engine/platform/letterbox.h"

#include "engine/core/screen.h"

namespace zestivo {

Letterbox Letterbox::In(glm::ivec2 windowPixels) {
  const Vec2 room = Vec2(windowPixels) / Screen::Size();
  glm::ivec2 size = glm::round(Screen::Size() * std::min(room.x, room.y));
  for (int axis = 0; axis < 2; ++axis) {
    // The screen's height is rounded, which must not leave a bar one pixel wide.
    if (windowPixels[axis] - size[axis] <= 1) size[axis] = windowPixels[axis];
    size[axis] = std::max(size[axis], 1);
  }
  return {(windowPixels - size) / 2, size};
}

Vec2 Letterbox::ToScreen(Vec2 pixel) const { return (pixel - Vec2(origin)) / Vec2(size) * Screen::Size(); }

}  // namespace zestivo

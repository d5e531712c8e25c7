/*
 * Puts a window frame together from the bottom of the stack to the top. The stack is worked out
 * first, and layers fill their draw lists while that happens; the result also decides how the
 * device's copies are thinned out. Cameras with a texture as their target draw next, so that what
 * the window shows can read this frame's textures. The rest are drawn in turn into one shared
 * scene target and smoothed onto the screen before the next camera overwrites it.
 */
#include "engine/render/gl/compositor.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/letterbox.h"

namespace zestivo::gl {
namespace {

constexpr Color kBarColor = Color::Hex(0x2B1B4A);

// A colour backdrop with an alpha of 1 covers what lies below, while one of 0.5 lets it show
// through and so keeps the lower levels in the stack.
bool HidesAllBelow(const Camera& camera) {
  const Camera::Settings& lens = camera.Lens;
  return lens.backdrop == Backdrop::Sky || (lens.backdrop == Backdrop::Color && lens.backgroundColor.a >= 1);
}

}  // namespace

void Compositor::DrawFrame(glm::ivec2 windowPixels) {
  _device.stats = {};
  bool hidesCameras = false;
  const std::vector<Level> stack = VisibleStack(hidesCameras);
  // What a full-screen layer such as an ad hides is still the scene, and comes back as it was: it is kept on the device
  // however long the cover stays, rather than made again in the frame that the cover leaves.
  hidesCameras ? KeepAll() : DropDead();
  Camera::Live().ForEach([&](const Camera& camera) {
    if (camera.Lens.target) DrawToTexture(camera);
  });

  const Letterbox box = Letterbox::In(windowPixels);
  _screen = {box.origin, box.size};
  DrawTo(0, _screen);
  // A clear heeds the scissor, which `DrawTo` has just switched off, but not the viewport, so it
  // also colours the bars outside the letterbox.
  Clear(kBarColor);
  for (const Level& level : stack) level.camera ? DrawCamera(*level.camera) : DrawLayer(*level.list);
  for (DrawList& list : _lists) list.Clear();

  _device.stats.meshesOnDevice = _device.meshes.Count();
  _device.stats.texturesOnDevice = _device.textures.Count();
}

void Compositor::DrawToTexture(const Camera& camera, bool rehearses) {
  const Texture& texture = *camera.Lens.target;
  const PixelRect whole{{0, 0}, {texture.Width(), texture.Height()}};
  _target.GrowTo(whole.size);
  // The driver compiles a shader for each size of picture that it reads, by whether its sides are powers of two.
  if (rehearses) _target.GrowTo(ScenePixels());
  if (rehearses) {
    _cameraPass.Rehearse(camera, _target.GetFramebuffer(), whole.size);
  } else {
    _cameraPass.Draw(camera, _target.GetFramebuffer(), whole.size);
  }
  LayInto(texture, whole.size);
  // The flag is reached only when `rehearses` is true, so plain draws leave the first rehearsal
  // still to come.
  if (rehearses && !std::exchange(_hasRehearsedLayingDown, true)) {
    DrawTo(0, _screen);
    for (const Blend blend : {Blend::Opaque, Blend::Alpha}) _smoother.Draw(_target, whole, whole.size, blend);
  }
}

void Compositor::LayInto(const Texture& texture, glm::ivec2 size) {
  DrawTo(_pictureFramebuffer, {{0, 0}, {texture.Width(), texture.Height()}});
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _device.textures.Bind(texture), 0);
  _smoother.Draw(_target, {{0, 0}, size}, size, Blend::Opaque);
  // An attached texture would outlive its deletion.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void Compositor::DropDead() {
  _device.meshes.DropDead();
  _device.textures.DropDead();
  _cameraPass.DropDead();
}

void Compositor::KeepAll() {
  _device.meshes.KeepAll();
  _device.textures.KeepAll();
  _cameraPass.DropDead();
}

std::vector<Compositor::Level> Compositor::VisibleStack(bool& hidesCameras) {
  std::vector<Level> stack;
  Camera::Live().ForEach([&](const Camera& camera) {
    if (!camera.Lens.target) stack.push_back({.order = camera.Lens.order, .camera = &camera});
  });
  ScreenLayer::Live().ForEach([&](ScreenLayer& layer) { stack.push_back({.order = layer.Order(), .layer = &layer}); });
  // Cameras were added first and the sort is stable, so at equal order a layer lies above a
  // camera.
  std::ranges::stable_sort(stack, {}, &Level::order);

  // Levels point into `_lists`, so it has to grow before the loop takes addresses.
  if (_lists.size() < stack.size()) _lists.resize(stack.size());
  // Going from the top down spares hidden layers their `Draw`. If level 2 of 4 hides the screen,
  // levels 0 and 1 are erased and two remain.
  for (size_t i = stack.size(); i-- > 0;) {
    Level& level = stack[i];
    level.list = &_lists[i];
    if (level.layer) Guarded("ScreenLayer::Draw", [&] { level.layer->Draw(*level.list); });
    if (level.camera ? HidesAllBelow(*level.camera) : level.list->HidesScreen()) {
      hidesCameras = std::any_of(stack.begin(), stack.begin() + i, [](const Level& below) { return below.camera; });
      stack.erase(stack.begin(), stack.begin() + i);
      break;
    }
  }
  return stack;
}

glm::ivec2 Compositor::ScenePixels() const {
  // A window area of 1920 by 1080 at a scale of 0.75 gives 1440 by 810; the floor of 1 keeps a
  // tiny window from asking for an empty picture.
  return glm::max(glm::ivec2(glm::round(Vec2(_screen.size) * Screen::RenderScale())), 1);
}

void Compositor::DrawCamera(const Camera& camera) {
  const glm::ivec2 size = ScenePixels();
  _target.GrowTo(size);
  const std::optional<PixelRect> area = _cameraPass.Draw(camera, _target.GetFramebuffer(), size);
  if (!area) return;
  DrawTo(0, _screen);
  _smoother.Draw(_target, *area, size, HidesAllBelow(camera) ? Blend::Opaque : Blend::Alpha);
  // The mirror takes the whole picture rather than `area`, and must do so now, while the scene
  // target still holds this camera.
  if (_mirror.camera == &camera) {
    LayInto(*_mirror.picture, size);
    _mirror.isLaidDown = true;
  }
}

void Compositor::DrawLayer(const DrawList& list) {
  const Mat4 matrix = glm::ortho(0.0f, Screen::Width(), 0.0f, Screen::Height());
  for (const DrawList::Batch& batch : list.Batches()) {
    const Brush& brush = batch.brush;
    // Repeated for each batch because it lifts the scissor that the batch before may have set.
    DrawTo(0, _screen);
    if (brush.clip) SetScissor(_screen.Part(brush.clip->min / Screen::Size(), brush.clip->max / Screen::Size()));
    _flat.Draw(batch.vertices, brush.texture, {.matrix = matrix, .paint = brush.paint});
  }
}

}  // namespace zestivo::gl

#include "engine/render/gl/compositor.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/letterbox.h"

namespace zestivo::gl {
namespace {

constexpr Color kBarColor = Color::Hex(0x2B1B4A);

bool HidesAllBelow(const Camera& camera) {
  const Camera::Settings& lens = camera.Lens;
  return lens.backdrop == Backdrop::Sky || (lens.backdrop == Backdrop::Color && lens.backgroundColor.a >= 1);
}

}  // namespace

void Compositor::DrawFrame(glm::ivec2 windowPixels) {
  _device.stats = {};
  DropDead();
  Camera::Live().ForEach([&](const Camera& camera) {
    if (camera.Lens.target) DrawToTexture(camera);
  });

  const Letterbox box = Letterbox::In(windowPixels);
  _screen = {box.origin, box.size};
  DrawTo(0, _screen);
  Clear(kBarColor);
  for (const Level& level : VisibleStack()) level.camera ? DrawCamera(*level.camera) : DrawLayer(*level.list);
  for (DrawList& list : _lists) list.Clear();

  _device.stats.meshesOnDevice = _device.meshes.Count();
  _device.stats.texturesOnDevice = _device.textures.Count();
}

void Compositor::DrawToTexture(const Camera& camera) {
  const Texture& texture = *camera.Lens.target;
  const glm::ivec2 size(texture.Width(), texture.Height());
  _target.GrowTo(size);
  _cameraPass.Draw(camera, _target.GetFramebuffer(), size);
  _target.Resolve({{0, 0}, size}, _device.textures.Bind(texture));
}

void Compositor::DropDead() {
  _device.meshes.DropDead();
  _device.textures.DropDead();
  _cameraPass.DropDead();
}

std::vector<Compositor::Level> Compositor::VisibleStack() {
  std::vector<Level> stack;
  Camera::Live().ForEach([&](const Camera& camera) {
    if (!camera.Lens.target) stack.push_back({.order = camera.Lens.order, .camera = &camera});
  });
  ScreenLayer::Live().ForEach([&](ScreenLayer& layer) { stack.push_back({.order = layer.Order(), .layer = &layer}); });
  std::ranges::stable_sort(stack, {}, &Level::order);

  if (_lists.size() < stack.size()) _lists.resize(stack.size());
  for (size_t i = stack.size(); i-- > 0;) {
    Level& level = stack[i];
    level.list = &_lists[i];
    if (level.layer) Guarded("ScreenLayer::Draw", [&] { level.layer->Draw(*level.list); });
    if (level.camera ? HidesAllBelow(*level.camera) : level.list->HidesScreen()) {
      stack.erase(stack.begin(), stack.begin() + i);
      break;
    }
  }
  return stack;
}

void Compositor::DrawCamera(const Camera& camera) {
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(_screen.size) * Screen::RenderScale())), 1);
  _target.GrowTo(size);
  if (!_resolved || size != glm::ivec2(_resolved->Width(), _resolved->Height())) {
    _resolved = std::make_shared<Texture>(size.x, size.y);
  }
  // A multisampled pixel costs several times a plain one in software, and the sky needs no smoothing: it is painted in
  // the window, and the picture, clear where it shows, laid over it.
  const bool skyBeneath = camera.Lens.backdrop == Backdrop::Sky;
  const std::optional<PixelRect> area = _cameraPass.Draw(camera, _target.GetFramebuffer(), size, !skyBeneath);
  if (!area) return;
  _target.Resolve(*area, _device.textures.Bind(*_resolved));
  SetSampling({.repeat = false, .smooth = size != _screen.size, .mipmaps = false});

  const Rect part{Vec2(area->origin) / Vec2(size), Vec2(area->origin + area->size) / Vec2(size)};
  DrawTo(0, _screen);
  if (skyBeneath) _cameraPass.DrawSky(Environment::Active().sky, false);
  const bool opaque = HidesAllBelow(camera) && !skyBeneath;
  _flat.Draw(TrianglesOf(MakeQuad(part, part, {})), _resolved,
             {.matrix = glm::ortho(0.0f, 1.0f, 0.0f, 1.0f), .blend = opaque ? Blend::Opaque : Blend::Alpha});
}

void Compositor::DrawLayer(const DrawList& list) {
  const Mat4 matrix = glm::ortho(0.0f, Screen::Width(), 0.0f, Screen::Height());
  for (const DrawList::Batch& batch : list.Batches()) {
    const Brush& brush = batch.brush;
    DrawTo(0, _screen);
    if (brush.clip) SetScissor(_screen.Part(brush.clip->min / Screen::Size(), brush.clip->max / Screen::Size()));
    _flat.Draw(batch.vertices, brush.texture, {.matrix = matrix, .paint = brush.paint});
  }
}

}  // namespace zestivo::gl

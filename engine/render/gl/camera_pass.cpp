/*
 * Draws what one camera sees into a framebuffer and reports the area it drew to. The sight is
 * gathered first, because the area, the shadows and the draws read it; then come light, clearing,
 * opaque pieces, sky and overlays.
 */
#include "engine/render/gl/camera_pass.h"

namespace zestivo::gl {

std::optional<PixelRect> CameraPass::Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size) {
  const Camera::Settings& lens = camera.Lens;
  _sight.Gather(camera);
  const PixelRect whole{{0, 0}, size};
  PixelRect area = whole;
  // Only a camera that lies over others can be cut down to what it covers. A backdrop must fill
  // the picture, and a target is drawn whole.
  if (lens.backdrop == Backdrop::Nothing && !lens.target) {
    if (_sight.IsEmpty()) return std::nullopt;
    const Rect covered = _sight.Coverage();
    const Vec2 margin = 2.0f / Vec2(size);
    area = whole.Part(covered.min - margin, covered.max + margin);
  }

  PrepareLight(camera);
  // Follows `PrepareLight`, which may draw the shadow map. The target is set up whole even for a
  // small area, so the scissor limits the drawing without moving or scaling the picture.
  DrawTo(framebuffer, whole);
  if (area.size != size) SetScissor(area);
  Clear(lens.backdrop == Backdrop::Color ? lens.backgroundColor : kClear);
  for (const PieceBatch batch : _sight.Opaque()) _meshes.Draw(batch);
  // Drawn after the opaque pieces, so the depth test can reject sky that they hide, and before the
  // overlays, which lie over it.
  if (lens.backdrop == Backdrop::Sky) DrawSky(Environment::Active().sky);
  for (const Sight::Overlay& overlay : _sight.Overlays()) {
    overlay.run ? DrawRun(*overlay.run) : _meshes.Draw(overlay.pieces);
  }
  return area;
}

void CameraPass::Rehearse(const Camera& camera, GLuint framebuffer, glm::ivec2 size) {
  Draw(camera, framebuffer, size);
  // True from the second call on, so the shared looks are drawn once in the life of this object.
  // They use the sight that `Draw` has just gathered.
  if (std::exchange(_hasRehearsedSharedLooks, true)) return;
  // As the interface's cameras draw them, without the scene's light.
  _meshes.SetLighting(Lighting::For(camera, Environment{}, nullptr, ShadowMap::kTexels), false, false);
  LookRehearsal().Draw(_meshes, _flat, _sight.ViewProjection());
  // A camera that covers part of the screen clears only that part, which the driver does by drawing.
  SetScissor({{0, 0}, {1, 1}});
  Clear(kClear);
}

void CameraPass::PrepareLight(const Camera& camera) {
  const Environment environment = camera.Lens.usesSceneLight ? Environment::Active() : Environment{};
  // Kept by camera between frames. With a shadow strength of 0 `Update` is not called, and the
  // lighting gets no fit.
  ShadowFit& fit = _shadowFits[camera];
  const bool shadows =
      SunLight(environment).shadowStrength > 0 &&
      fit.Update(camera, _sight.AllPieces(), SunRotation(environment), environment.shadowDistance, ShadowMap::kTexels);
  if (shadows) _shadowMap.Draw(fit, _meshes);
  _meshes.SetLighting(Lighting::For(camera, environment, shadows ? &fit : nullptr, ShadowMap::kTexels), shadows,
                      environment.fog.enabled);
}

void CameraPass::DrawSky(const Sky& sky) {
  // In OpenGL's clip space 1 is the far plane, so the sky lies just within it, behind nearer
  // pieces.
  constexpr float kJustBeforeFarPlane = 0.999999f;
  std::vector<DrawVertex> vertices;
  for (const auto& [y, color] : {std::pair(1.0f, sky.top), std::pair(-1.0f, sky.bottom)}) {
    Quad band = MakeQuad({{-1, 0}, {1, y}}, {}, {.color = sky.horizon});
    // Corners 1 and 2 lie at `y`, the outer edge, in the lower band too, where `y` is -1. The
    // others keep the horizon's colour at the middle of the picture.
    band[1].color = band[2].color = color;
    std::ranges::copy(TrianglesOf(band), std::back_inserter(vertices));
  }
  _flat.Draw(vertices, nullptr,
             {.matrix = ComposeMatrix({0, 0, kJustBeforeFarPlane}, kNoRotation, kOne),
              .blend = Blend::Opaque,
              .depthTest = true});
}

void CameraPass::DrawRun(const FrameGeometry::Run& run) {
  const WorldBrush& brush = run.brush;
  _flat.Draw(
      std::span(_sight.RunVertices()).subspan(run.firstVertex, run.vertexCount), brush.texture,
      {.matrix = _sight.ViewProjection(), .paint = brush.paint, .blend = brush.blend, .depthTest = !brush.onTop});
}

}  // namespace zestivo::gl

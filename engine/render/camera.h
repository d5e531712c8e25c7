#pragma once

#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/roster.h"

namespace zestivo {

/// What a camera starts its picture with. `Nothing` draws over whatever lies below it.
enum class Backdrop { Sky, Color, Nothing };

/// Looks along its node's +z. Cameras and canvases form one stack by their order: the highest is drawn last and is
/// touched first.
class Camera final : public Component {
 public:
  struct Settings {
    /// Vertical, on a 9:16 screen. A taller screen keeps the width and shows more above and below.
    float fieldOfView = 45;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height, on a 9:16 screen.
    float nearPlane = 0.3f;
    float farPlane = 300;
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = kBlack;
    LayerMask layers = kAllLayers & ~MaskOf(kUiLayer);
    int order = 0;
    /// False for what floats over every scene alike: it is lit by the default `Environment`, not the active one.
    bool usesSceneLight = true;
    std::shared_ptr<Texture> target;  ///< A render texture to draw into, in place of the screen.
  };

  explicit Camera(Settings settings) : Lens(std::move(settings)) {}

  static Roster<Camera>& Live();

  /// World to view space, where the camera looks along +z.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const { return ProjectionMatrix(Lens.farPlane); }
  Mat4 ProjectionMatrix(float farPlane) const;

  /// Screen points are in the logical screen's units; z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// Viewport points run from (0, 0) at the bottom left to (1, 1); z as for screen points.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  /// Starts on the near plane.
  Ray ScreenRay(Vec2 screen) const;

  Settings Lens;

 private:
  void OnEnable() override { Live().Add(*this); }
  void OnDisable() override { Live().Remove(*this); }

  /// Half the width and height of what is seen at that distance.
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace zestivo

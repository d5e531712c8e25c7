#pragma once

#include "engine/scene/node.h"

namespace zestivo {

class Camera;

/// The rectangle of the overlay camera in which bubbles and key slots place themselves. It lives in the tree of
/// `UIManager`, which initialises it.
class Floating3DItemOverlayUIsHandler final : public Component {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Node> overlaysParent;  ///< Its distance from the camera fixes the overlay plane.
  };

  explicit Floating3DItemOverlayUIsHandler(Settings settings) : _settings(settings) {}

  void Initialize();
  /// Measures the rectangle again, after a change of resolution. Does nothing before `Initialize`.
  static void UpdateBorders();
  /// The point's z is its depth.
  static Vec3 ScreenPointToOverlayUIPoint(Vec3 screenPoint);

  // The corners of the screen on the overlay plane.
  static inline Vec3 ViewportTopLeft = kZero;
  static inline Vec3 ViewportBottomRight = kZero;
  // The corners of the play area on the overlay plane: the screen without the HUD's band and the banner's strip.
  // Bubbles glide in it, so that they pass over none of the HUD.
  static inline Vec3 PlayAreaTopLeft = kZero;
  static inline Vec3 PlayAreaBottomRight = kZero;

 private:
  /// A window that is resized takes a new shape of screen: the overlays place themselves again.
  void OnLateUpdate() override;

  static inline Ref<Floating3DItemOverlayUIsHandler> _instance;

  Settings _settings;
  float _measuredHeight = 0;
};

}  // namespace zestivo

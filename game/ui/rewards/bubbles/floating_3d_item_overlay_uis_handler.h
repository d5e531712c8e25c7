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

 private:
  static inline Ref<Floating3DItemOverlayUIsHandler> _instance;

  Settings _settings;
};

}  // namespace zestivo

#pragma once

#include "engine/render/camera.h"

namespace zestivo {

class Image;

/// What is on screen while no mini-game is: the last picture of the one before, without its interface.
/// Until there has been one, the sky.
class FreezeFrame final : public Component {
 public:
  /// Keeps the picture of that camera in each frame drawn from now on, for `Show` to use rather than draw it again.
  void Watch(const Camera& target);
  /// Shows the picture of that camera in the last frame drawn since `Watch`, or else takes it now, until `Hide`, which
  /// lets the picture go.
  void Show(const Camera& target);
  void Hide();
  /// Draws what that camera sees once, into a small picture that nobody sees, with the looks that every game shares the
  /// first time: the device then has the shaders and pictures that the first frames of a level would otherwise make.
  void Rehearse(const Camera& target);

 private:
  void OnCreate() override;
  static std::shared_ptr<Texture> NewPicture();
  void PlaceSnapshotCamera(const Camera& target, std::shared_ptr<Texture> picture);

  Ref<Camera> _transitionCamera;
  Ref<Camera> _snapshotCamera;
  Ref<Image> _backgroundImage;
  std::shared_ptr<Texture> _renderTexture;
};

}  // namespace zestivo

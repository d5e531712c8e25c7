#pragma once

#include "engine/render/camera.h"

namespace zestivo {

class Image;

/// What is on screen while no mini-game is: the last picture of the one before, without its interface.
/// Until there has been one, the sky.
class FreezeFrame final : public Component {
 public:
  /// Takes that camera's picture now, and shows it until `Hide`, which lets the picture go.
  void Show(const Camera& target);
  void Hide();

 private:
  void OnCreate() override;

  Ref<Camera> _transitionCamera;
  Ref<Camera> _snapshotCamera;
  Ref<Image> _backgroundImage;
  std::shared_ptr<Texture> _renderTexture;
};

}  // namespace zestivo

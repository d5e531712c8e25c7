/*
 * Covers the gap between mini-games with a still picture of the last one. `Watch` has the renderer
 * copy a camera's frames into a texture, `Show` puts that texture on a full-screen image, and
 * `Hide` drops it. When no copied frame is at hand, `Show` draws one itself with the snapshot
 * camera, which `Rehearse` borrows too.
 */
#include "game/framework/hosting/freeze_frame.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/framework/display/resolution.h"
#include "game/framework/stacking.h"

namespace zestivo {

void FreezeFrame::OnCreate() {
  _transitionCamera =
      GetNode().AddChild("TransitionCamera").Add<Camera>({.layers = 0, .order = kTransitionCameraOrder});
  // Its node is inactive because it is drawn on request, through `RenderNow` and `RehearseNow`.
  _snapshotCamera = GetNode().AddChild("SnapshotCamera", {.active = false}).Add<Camera>();
  Node& canvas = AddCanvas(GetNode(), "FreezeFrameCanvas", kFreezeFrameOrder);
  _backgroundImage = AddImage(canvas, "BackgroundImage", {.anchor = Anchor::kFill, .active = false});
}

void FreezeFrame::Watch(const Camera& target) {
  if (!Renderer::Exists()) return;
  _renderTexture = NewPicture();
  Renderer::Mirror(target, _renderTexture);
}

void FreezeFrame::Show(const Camera& target) {
  // `StopMirroring` stands first in the condition so that it runs even when there is no texture.
  const bool isMirrored = Renderer::StopMirroring() && _renderTexture;
  if (!isMirrored) _renderTexture = NewPicture();
  // Placed either way, so that a game drawn and one not are the same.
  PlaceSnapshotCamera(target, _renderTexture);
  if (!isMirrored) Renderer::RenderNow(*_snapshotCamera);

  _backgroundImage->Picture = _renderTexture;
  _backgroundImage->GetNode().SetActive(true);
  _transitionCamera->GetNode().SetActive(true);
}

void FreezeFrame::Rehearse(const Camera& target) {
  constexpr int kPixels = 16;
  if (!Renderer::Exists()) return;
  PlaceSnapshotCamera(target, std::make_shared<Texture>(kPixels, kPixels));
  Renderer::RehearseNow(*_snapshotCamera);
  _snapshotCamera->Lens.target = nullptr;
}

std::shared_ptr<Texture> FreezeFrame::NewPicture() {
  const Resolution size = Resolution::Current();
  return std::make_shared<Texture>(size.w, size.h);
}

void FreezeFrame::PlaceSnapshotCamera(const Camera& target, std::shared_ptr<Texture> picture) {
  _snapshotCamera->GetNode().SetPosition(target.GetNode().Position());
  _snapshotCamera->GetNode().SetRotation(target.GetNode().Rotation());
  // Copied whole before the next two lines, because it would overwrite what they set. The mask
  // then only takes layers away: those outside `kGameLayers` are left out.
  _snapshotCamera->Lens = target.Lens;
  _snapshotCamera->Lens.layers &= kGameLayers;
  _snapshotCamera->Lens.target = std::move(picture);
}

// A picture of the whole screen is worth giving back to the device while a level plays.
void FreezeFrame::Hide() {
  Renderer::StopMirroring();
  _backgroundImage->GetNode().SetActive(false);
  _transitionCamera->GetNode().SetActive(false);
  // The image, the camera and the member share the texture, so all three must let go before it can
  // be freed.
  _backgroundImage->Picture = {};
  _snapshotCamera->Lens.target = nullptr;
  _renderTexture.reset();
}

}  // namespace zestivo

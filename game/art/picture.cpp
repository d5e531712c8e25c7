#include "game/art/picture.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/art/cache.h"

namespace zestivo::art {
namespace {

constexpr float kCameraDistance = 6;
/// Frames a model of size 1, with a margin for the parts that are nearer than its middle.
constexpr float kFieldOfView = 10.6f;
/// How far below the middle of the picture a model's lowest point lies: the bottom of a model of size 1.
constexpr float kSeatHeight = 0.5f;

void IncludeShownMeshes(Bounds& bounds, const Node& node, const Mat4& parentMatrix) {
  if (!node.IsActive()) return;
  const Mat4 matrix = parentMatrix * ComposeMatrix(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  if (const auto* renderer = node.Find<MeshRenderer>(); renderer && renderer->GetMesh()) {
    for (const Vertex& vertex : renderer->GetMesh()->Data().vertices) bounds.Include(matrix * Vec4(vertex.position, 1));
  }
  for (int i = 0; i < node.ChildCount(); ++i) IncludeShownMeshes(bounds, node.Child(i), matrix);
}

}  // namespace

Node& AddFittedModel(Node& parent, const ModelBuilder& build, float size) {
  Node& holder = parent.AddChild("Fitted");
  Node& fit = holder.AddChild("Fit");
  build(fit.AddChild("Model"));

  Bounds bounds;
  IncludeShownMeshes(bounds, fit, Mat4(1));
  const float extent = std::max(bounds.Size().x, bounds.Size().y);
  if (extent > 0) {
    fit.SetLocalScale(size / extent);
    fit.SetLocalPosition(-bounds.Center() * (size / extent));
  }
  return holder;
}

TexturePtr TakePicture(const ModelBuilder& build, int pixels, int layer) {
  // The studio goes at the end of this frame.
  const NoPauseScope wholly;
  const auto picture = std::make_shared<Texture>(pixels, pixels);
  Node& studio = Scene::AddNode("Studio", {.active = false});
  studio.Destroy();
  // Stood on the frame's bottom edge, so that a model wider than it is tall stands on whatever the picture is put on.
  Node& model = AddFittedModel(studio, build, 1);
  Bounds bounds;
  IncludeShownMeshes(bounds, model, Mat4(1));
  if (!bounds.IsEmpty()) model.SetLocalPosition(kUp * (-kSeatHeight - bounds.min.y));
  studio.SetLayerOfTree(layer);
  const Camera& camera =
      studio.AddChild("Camera", {.position = kBack * kCameraDistance})
          .Add<Camera>(
              {.fieldOfView = kFieldOfView, .backdrop = Backdrop::Nothing, .layers = MaskOf(layer), .target = picture});

  studio.SetActive(true);
  OnDrawingThread([&camera] {
    const Environment surroundings = std::exchange(Environment::Active(), {});
    Renderer::RenderNow(camera);
    Environment::Active() = surroundings;
  });
  studio.SetActive(false);
  return picture;
}

}  // namespace zestivo::art

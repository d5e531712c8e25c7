/*
 * Makes a bell pepper whose skin can be painted, and acts out its shivers and its final change.
 * The mesh, paint map and pictures are prepared once and shared, while each pepper gets a texture
 * of its own to paint on. A counter compares that texture with an untouched copy, and a watcher
 * holds the share that must differ. Transform ends the shivering and lets a routine paint over
 * whatever is still bare.
 */
#include "game/minigames/magic_pepper/enchanted_pepper.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/textures.h"
#include "game/minigames/magic_pepper/models.h"

namespace zestivo::magic_pepper {
namespace {

constexpr float kPepperScale = 2.35f;
constexpr int kTextureSize = 256;
/// Wider than the pepper, so that the texture's corner, where the stem is mapped, is never painted.
constexpr float kTextureSpan = 2.9f;
constexpr float kBrushRadius = 0.4f;
constexpr Color kBare = art::kGreen;

// Works because the body is made white, with red equal to green, so only the stem's vertices are
// clearly greener than red.
bool IsStem(const Vertex& vertex) { return vertex.color.g > vertex.color.r + 30; }

/// Five points of gold, with a soft edge, at each point of a jittered grid.
float StarAt(Vec2 point) {
  constexpr float kCell = 0.42f;
  const Vec2 cell = glm::floor(point / kCell);
  const float jitter = art::Noise(cell / 16.0f + 0.5f, {16, 16});
  const Vec2 middle = (cell + 0.5f + (jitter - 0.5f) * 0.5f) * kCell;
  const Vec2 away = point - middle;
  const float angle = std::atan2(away.y, away.x) + jitter * kTau;
  const float size = 0.07f + 0.05f * jitter;
  // The cosine's absolute value peaks five times per turn, which gives the five points; the fourth
  // power narrows them. The outline runs from 0.55 of the size between points to the full size at
  // their tips.
  const float reach = size * (0.55f + 0.45f * std::pow(std::abs(std::cos(2.5f * angle)), 4.0f));
  return art::Coverage(glm::length(away) - reach, 0.012f);
}

/// Violet below, pink above, with a band of swirls and a sky of stars.
Color MagicAt(Vec2 uv) {
  // Undoes the mapping in Prepare, so patterns are measured in the pepper's own units, with the
  // origin 1.25 above its base.
  const Vec2 point = (uv - 0.5f) * kTextureSpan;
  Color color = Lerp(kMagic.Darker(0.2f), kMagicPink, SmoothStep(-1.2f, 1.3f, point.y));
  const float swirl = std::sin(point.x * 4.2f + std::sin(point.y * 3) * 1.6f - point.y * 2.5f);
  color = Lerp(color, kMagic.Lighter(0.35f), 0.45f * SmoothStep(0.75f, 0.95f, swirl));
  return Lerp(color, kGold.Lighter(0.2f), StarAt(point));
}

struct PaintJob {
  MeshPtr mesh;
  std::shared_ptr<const PaintMap> map;
  TexturePtr magic;
  /// Green, but white at the corner where the stem is mapped.
  Bitmap bare;
};

// The pepper is turned and scaled before its bottom is measured, so that it stands on y = 0 at its
// final size.
PaintJob Prepare() {
  MeshData pepper =
      art::Pepper({art::PepperKind::Bell, kWhite, art::Detail::Hero}).Turned({-6, 18, 0}).Scaled(kPepperScale).Data();
  const float bottom = pepper.ComputeBounds().min.y;
  for (Vertex& vertex : pepper.vertices) {
    vertex.position.y -= bottom;
    // A flat projection along z: a point at x = 0, y = 1.25 lands on (0.5, 0.5). As z is dropped,
    // front and back share the same spots of the texture, and paint on one shows on the other.
    vertex.uv = IsStem(vertex) ? Vec2(0) : Vec2(vertex.position.x, vertex.position.y - 1.25f) / kTextureSpan + 0.5f;
  }
  // Deeper towards the bottom, as a ripening pepper is.
  Bitmap bare = art::PaintPicture(kTextureSize, [](Vec2 uv) {
    return Lerp(kBare.Darker(0.18f), kBare.Lighter(0.1f), SmoothStep(0.15f, 0.75f, uv.y));
  });
  // White leaves the stem's own vertex colour as it is.
  bare.At(0, 0) = Rgba8(kWhite);
  return {.mesh = MakeMesh(pepper),
          .map = std::make_shared<const PaintMap>(pepper, kTextureSize),
          .magic = std::make_shared<const Texture>(art::PaintPicture(kTextureSize, MagicAt)),
          .bare = std::move(bare)};
}

const PaintJob& Job() {
  return art::Cached([] { return Prepare(); });
}

}  // namespace

void EnchantedPepper::OnLanded(Vec3, bool onPepper) {
  if (onPepper) _shiver = 1;
}

void EnchantedPepper::OnUpdate() {
  // Once transformed, the twirl owns the model's rotation; setting the angle here as well would
  // undo it every frame.
  if (_transformed) return;
  // A hit fades out within a quarter of a second, and a new one sets it back to full instead of
  // adding up.
  _shiver = std::max(0.0f, _shiver - Time::Delta() * 4);
  const float wiggle = 3.5f * _shiver * static_cast<float>(std::sin(Time::Now() * 31));
  _settings.model->SetLocalEuler({0, 0, wiggle});
}

void EnchantedPepper::Transform() {
  _transformed = true;
  StartRoutine(CoverTheRest());
  Node& model = *_settings.model;
  // A puff of the magic's own smoke, out of which it comes changed.
  const Vec3 middle = GetNode().ToWorld(kUp * 1.3f);
  art::PuffSmoke(*GetNode().Parent(), middle, kMagicPink.Lighter(0.55f), {.scale = 2.2f});
  art::BurstSparkles(*GetNode().Parent(), middle, {.scale = 2});
  art::Squash(model, 0.22f, 0.4f);
  Tween::RotateAroundLocal(model, kUp, 360, 0.9f).Eased(Ease::InOutSine).Delay(0.2f);
}

// The dab is far larger than the pepper, so each frame tints all of the skin a little more, by an
// amount taken from that frame's length.
Routine EnchantedPepper::CoverTheRest() {
  Dab everywhere{.center = GetNode().Position(), .radius = 10, .texture = _settings.magic};
  for (float elapsed = 0; elapsed < 0.6f; elapsed += Time::Delta()) {
    everywhere.opacity = Damp(5, Time::Delta());
    _settings.surface->Apply(everywhere);
    co_await NextFrame();
  }
}

PepperPaint AddEnchantedPepper(Node& node) {
  const PaintJob& job = Job();
  // Wrapping or mipmaps would mix the green of other texels into the white corner that the stem
  // uses.
  const auto texture = std::make_shared<Texture>(job.bare, Sampling{.repeat = false, .mipmaps = false});
  const auto reference = std::make_shared<const Texture>(job.bare, Sampling{.repeat = false, .mipmaps = false});

  Node& model = art::AddModel(node, "Model", job.mesh, {}, {.texture = texture, .glow = 0.1f});
  auto& surface = node.Add<PaintableSurface>({.map = job.map, .texture = texture});
  auto& collider = node.Add<MeshCollider>({.mesh = job.mesh});
  auto& painter = node.Add<SpherePainter>({.radius = kBrushRadius, .blendTexture = job.magic});
  auto& counter = node.Add<ChangeCounter>({.texture = texture, .reference = reference, .threshold = 0.2f});
  // With 1000 paintable spots, for example, 800 would have to change.
  const float target = kShareToEnchant * static_cast<float>(job.map->SpotCount());
  auto& watcher = node.Add<ChangeCounterBehaviour>({.counter = counter, .paintValue = target});
  auto& pepper = node.Add<EnchantedPepper>({.model = model, .surface = surface, .magic = job.magic});
  return {pepper, collider, painter, counter, watcher};
}

}  // namespace zestivo::magic_pepper

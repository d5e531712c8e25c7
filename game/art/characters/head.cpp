/*
 * Sculpts the head, eyes, lids and brows of an eater. A FacePose gives the mouth's shape in
 * angles; Face makes a skull of blended blobs from it and lays skin, throat, teeth and tongue out
 * along rays from the head's middle. HeadMesh builds the resting face and one blend shape per pose
 * by the same steps, so their vertices pair up. Grid sizes must therefore not depend on the pose.
 */
#include "game/art/characters/head.h"

#include "game/art/palette.h"
#include "game/art/shapes/grid.h"
#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

constexpr float kSkinGloss = 0.22f;

/// Lengths are angles in radians, seen from the middle of the head and measured from the middle of the mouth.
struct FacePose {
  const char* name;
  float halfWidth = 0.36f;
  float above = 0.004f;
  float below = 0.035f;
  float smile = 0.13f;  ///< How far the corners rise above the middle.
  float lift = -0.06f;
  float jawDrop = 0;
  float cheeks = 0;
  float tongueOut = 0;
};

constexpr FacePose kRest{"Rest"};
// The order must be that of FaceShape, since the assertion below compares only the counts. Fields
// left out keep their resting values.
constexpr FacePose kPoses[] = {
    {.name = "Grin",
     .halfWidth = 0.56f,
     .above = 0.06f,
     .below = 0.43f,
     .smile = 0.07f,
     .lift = 0.04f,
     .jawDrop = 0.13f},
    {.name = "Gape", .halfWidth = 0.44f, .above = 0.25f, .below = 0.38f, .smile = 0, .lift = -0.1f, .jawDrop = 0.26f},
    {.name = "Frown", .halfWidth = 0.35f, .above = 0.03f, .below = 0.01f, .smile = -0.14f, .lift = 0.0f},
    {.name = "Puff", .halfWidth = 0.2f, .smile = 0.05f, .cheeks = 1},
    {.name = "TongueOut", .tongueOut = 1},
};
static_assert(std::size(kPoses) == static_cast<size_t>(FaceShape::Count));

/// The skin is a web of rings around the mouth, so the lips stay a clean curve in every pose.
class Face {
 public:
  explicit Face(const FacePose& pose) : _pose(pose) {
    const Vec3 cheek(0.5f + 0.2f * pose.cheeks, -0.3f, -0.36f - 0.1f * pose.cheeks);
    const Vec3 cheekRadii(0.44f + 0.06f * pose.cheeks);
    // The jaw blob sinks by half of jawDrop and grows by the same half, so its top stays at 0.29
    // while the chin drops by all of it: Gape takes the bottom from -0.95 to -1.21.
    _skull = {{{0, 0.16f, 0}, {0.92f, 0.87f, 0.86f}},
              {{0, -0.33f - pose.jawDrop / 2, -0.05f}, {0.93f, 0.62f + pose.jawDrop / 2, 0.84f}},
              {cheek, cheekRadii},
              {cheek * Vec3(-1, 1, 1), cheekRadii}};
  }

  Shape Build(Color skin) const { return Skin(skin) + Throat() + Teeth() + Tongue(); }

 private:
  static constexpr int kSides = 44;

  // `around` is a point on the unit circle. The square of x raises both corners and leaves the
  // middle alone: Grin has its corners at 0.56 to either side and 0.11 up, and its lowest point at
  // (0, -0.39).
  Vec2 Lip(Vec2 around) const {
    const float height = around.y * (around.y > 0 ? _pose.above : _pose.below);
    return {_pose.halfWidth * around.x, _pose.lift + height + _pose.smile * around.x * around.x};
  }

  /// The point `depth` under the skin, at a place on a map of the head that is centred on the mouth.
  Vec3 At(Vec2 place, float depth) const {
    const float angle = glm::length(place);
    // The length of `place` is the angle from the map's centre, so a length of pi lands opposite
    // the mouth. The 23 degree turn moves the centre from straight ahead to the mouth.
    const Vec3 direction = FromEuler({-23, 0, 0}) * Vec3(Normalized(place) * std::sin(angle), -std::cos(angle));
    float reach = 1;
    // Walks along the ray towards the surface, each time by the distance that remains. Four passes
    // come close but are not exact.
    for (int pass = 0; pass < 4; ++pass) reach -= DistanceToUnion(_skull, 0.2f, direction * reach);
    return direction * (reach - depth);
  }

  Shape Skin(Color skin) const {
    struct Ring {
      float spread, depth;
    };
    // The first ring lies on the lip line at depth 0.07, just where the throat's last row lies,
    // which closes the seam. Negative depths stand out of the face and round the lips.
    constexpr Ring kLipRings[] = {{0, 0.07f}, {0.003f, 0.018f}, {0.014f, -0.008f}, {0.034f, -0.004f}};
    constexpr int kRows = 23;
    const auto vertexAt = [&](int side, int row) {
      // Spread runs from 0.034 at row 3 to 1 at row 23, where the skin closes opposite the mouth.
      // The power packs rows near the lips: row 4 is at about 0.06, where even steps would give
      // 0.08.
      const Ring ring =
          row < 4 ? kLipRings[row] : Ring{0.034f + 0.966f * std::pow((row - 3.0f) / (kRows - 3), 1.2f), 0};
      const Vec2 around = AroundCircle(kSides - side, kSides);
      return Vertex{.position = At(Lerp(Lip(around), around * kPi, ring.spread), ring.depth)};
    };
    const auto blush = [&](Vec3 p) {
      const float fromCheek = glm::distance(Vec3(std::abs(p.x), p.y, p.z), Vec3(0.7f, -0.13f, -0.65f));
      return Lerp(skin, kBlush * (0.45f + 0.55f * skin.r), 0.85f * SmoothStep(0.34f, 0.05f, fromCheek));
    };
    return Shape(Grid(kSides, kRows, vertexAt)).Smoothed().PaintedBy(blush, kSkinGloss);
  }

  Shape Throat() const {
    constexpr float kDepths[] = {0.5f, 0.42f, 0.2f, 0.07f};
    // A width of 0 draws the first row into one point deep in the head, which closes the back of
    // the throat.
    constexpr float kWidths[] = {0, 1, 1.12f, 1};
    const auto vertexAt = [&](int side, int row) {
      const Vec2 place = Lerp(Vec2(0, _pose.lift), Lip(AroundCircle(kSides - side, kSides)), kWidths[row]);
      return Vertex{.position = At(place, kDepths[row]),
                    .normal = kBack,
                    .color = kMouth.Darker(0.45f - 0.15f * row),
                    .gloss = 0};
    };
    return Shape(Grid(kSides, 3, vertexAt));
  }

  Shape Teeth() const {
    // The teeth lengthen as the mouth opens: 0.124 for Grin, but only about 0.002 at rest.
    const float length = (_pose.above + _pose.below - 0.03f) * 0.27f;
    return Patch(
               14, 3,
               [&](float u, float v) {
                 const float across = (2 * u - 1) * 0.72f;
                 // 1.01 keeps the root's argument at 0.01 or more, so the row of teeth narrows to
                 // a tenth at its ends without collapsing.
                 const float roundedEnds = std::sqrt(1.01f - std::pow(2 * u - 1, 6.0f));
                 const float hang = v < 0.5f ? length * roundedEnds : v < 0.9f ? length * roundedEnds * 0.75f : -0.02f;
                 return At(Lip({across, std::sqrt(1 - across * across)}) - Vec2(0, hang), v == 0     ? 0.13f
                                                                                          : v < 0.5f ? 0.075f
                                                                                                     : 0.06f);
               })
        .Painted(kWhite, kSatin);
  }

  Shape Tongue() const {
    const float open = _pose.below / 0.4f;
    // The nearer the mouth is to closed, the lower and deeper the tongue sits, which keeps it
    // behind the lips: its depth is about 0.28 in Gape and 0.33 at rest.
    const Vec3 center =
        At({0, _pose.lift - _pose.below * 0.86f - 0.04f - 0.24f * (1 - open)}, 0.28f + 0.06f * (1 - open));
    const Vec3 out = Vec3(0, 0.1f, -0.42f) * _pose.tongueOut;
    const auto grooved = [](Vec3 p) { return kTongue.Darker(0.16f * SmoothStep(0.07f, 0, std::abs(p.x))); };
    return Ellipsoid({0.29f, 0.13f, 0.24f + 0.14f * _pose.tongueOut})
        .PaintedBy(grooved, 0.7f)
        .Placed(center + out, {-22 - 16 * _pose.tongueOut, 0, 0});
  }

  FacePose _pose;
  std::vector<Blob> _skull;
};

Shape NoseAndEars(Color skin) {
  const Color rosy = Lerp(skin, kBlush * (0.45f + 0.55f * skin.r), 0.3f);
  const Shape nose = Ellipsoid({0.19f, 0.15f, 0.17f}).Painted(rosy, 0.6f).Moved({0, -0.03f, -0.93f});
  const Shape ear = Lathe({{0, -0.08f, 0, skin},
                           {0.22f, -0.08f, 0.1f},
                           {0.22f, 0.1f, 0.07f},
                           {0.12f, 0.08f, 0, rosy.Darker(0.08f)},
                           {0, 0.02f}},
                          14);
  return nose +
         ear.WithGloss(kSkinGloss).Scaled({0.85f, 1, 1.1f}).Placed({0.98f, 0.02f, -0.05f}, {-90, -25, 0}).Paired();
}

}  // namespace

MeshPtr HeadMesh(Color skin) {
  const auto build = [&] {
    const Shape fixed = NoseAndEars(skin);
    // Nose and ears follow the face in every mesh, unchanged, so they keep their vertex numbers
    // and stay still while shapes blend.
    auto mesh = std::make_shared<Mesh>((Face(kRest).Build(skin) + fixed).Data());
    for (const FacePose& pose : kPoses) mesh->AddBlendShape(pose.name, (Face(pose).Build(skin) + fixed).Data());
    return MeshPtr(mesh);
  };
  return Cached(build, skin);
}

MeshPtr EyeMesh(Color iris) {
  const auto build = [&] {
    const auto at = [](float degrees, std::optional<Color> color = {}) {
      return ProfilePoint{std::sin(Radians(degrees)), std::cos(Radians(degrees)), 0, color};
    };
    const Shape ball = Lathe({at(150, kWhite), at(115), at(92), at(72), at(54), at(38, iris.Darker(0.45f)),
                              at(33, iris), at(22, kOutline.Darker(0.7f)), at(11), at(0)},
                             20);
    const Shape glints = Ellipsoid({0.17f, 0.15f, 0.06f}, 10).Placed({-0.2f, 0.22f, -0.97f}, {13, 12, 0}) +
                         Ellipsoid({0.07f, 0.06f, 0.03f}, 6).Moved({0.22f, -0.2f, -0.965f});
    return (ball.Turned({-90, 0, 0}) + glints).WithGloss(0.1f);
  };
  return CachedMesh(build, iris);
}

MeshPtr EyelidMesh(Color skin) {
  const auto build = [&] {
    // The dome's radius of 1.1 clears the unit eyeball, while the rim turns in to 0.9 so that no
    // gap shows between them.
    return Lathe({{0.9f, 0, 0, skin.Darker(0.55f)},
                  {1.1f, 0},
                  {1.1f, 0.1f, 0, skin.Lighter(0.04f)},
                  {1, 0.48f},
                  {0.74f, 0.82f},
                  {0.4f, 1.03f},
                  {0, 1.1f}},
                 18)
        .WithGloss(kSkinGloss);
  };
  return CachedMesh(build, skin);
}

MeshPtr BrowMesh(Color hair) {
  const auto build = [&] {
    return Tube({{-0.18f, -0.025f, 0.02f}, {0, 0.02f, -0.01f}, {0.18f, -0.025f, 0.02f}}, {0.055f, 0.07f, 0.055f},
                {.sides = 8, .steps = 3})
        .Painted(hair, kSatin);
  };
  return CachedMesh(build, hair);
}

}  // namespace zestivo::art

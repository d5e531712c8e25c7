/*
 * Builds everything that is seen in the game out of simple solids: the hillside, one layout's
 * trees and props, the baskets, the falling items and the eater's cart. The shape functions return
 * geometry, and the `Add...` functions turn it into meshes and hang them on nodes under the root
 * or the level. Their results feed each other: the mouth from `AddBasket` goes to
 * `AddFallingItems`, and its emitters go with the `Catcher` to `AnimateCart`, which has to come
 * after `AddCatcher` because it looks up the cart's parts by name.
 */
#include "game/minigames/collect_falling_objects/orchard.h"

#include "engine/physics/colliders.h"
#include "game/art/cache.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/collect_falling_objects/particle_trigger.h"

namespace zestivo::collect_falling_objects {
namespace {

using namespace art;

constexpr Color kRope = Color::Hex(0xF3E2B8);
constexpr Color kPost = Color::Hex(0xB8703E);
constexpr Color kWicker = Color::Hex(0xE3A45C);
constexpr Color kWickerDark = Color::Hex(0xC7803F);
constexpr Color kPine = Color::Hex(0x9A5B34);
constexpr Color kPebble = Color::Hex(0xA3A9BE);
constexpr Color kCart = Color::Hex(0xE8513A);
// Shared by the wheel's shape, the height of the axles and the boards, the cart's collider and the
// rolling in `CartRide`, so that a change here keeps all of them in step.
constexpr float kWheelRadius = 0.46f;

// What falls, each about one unit across at size 1.

Shape Pinecone() {
  // The outline that is turned about the y axis, from the bottom tip upwards: each point gives a
  // radius and then a height.
  std::vector<ProfilePoint> profile{{0, -0.62f, 0, kPine}};
  for (int i = 0; i < 6; ++i) {
    const float y = -0.55f + 0.19f * static_cast<float>(i);
    // Half a wave makes the cone slim at both ends: the rim is about 0.14 wide at i = 0, 0.42 at i
    // = 3 and 0.25 at i = 5. Each layer is a narrow ring with a wider one 0.1 above it, which
    // gives the steps of the scales.
    const float bulge = 0.42f * std::sin(0.35f + 2.6f * static_cast<float>(i) / 6);
    profile.push_back({bulge * 0.72f, y, 0, i % 2 ? kPine : kPine.Darker(0.15f)});
    profile.push_back({bulge, y + 0.1f, 0.03f});
  }
  profile.push_back({0.08f, 0.6f, 0.02f, kStem.Darker(0.4f)});
  profile.push_back({0, 0.66f});
  return Lathe(profile, 9).WithGloss(kSatin);
}

// A flattened ball made uneven by moving each point along its own direction by at most 9 percent.
// The waves depend on the position alone, so the pebble comes out the same each time.
Shape Pebble() {
  return Ball(0.5f, 10)
      .Scaled({1, 0.66f, 0.82f})
      .Warped([](Vec3 p) { return p * (1 + 0.09f * std::sin(p.x * 9 + p.z * 5) * std::cos(p.y * 7)); })
      .Painted(kPebble, kSatin);
}

// Serves both the falling particles and the bite in the mouth, so that what is eaten looks like
// what fell. The null at the end is reached only by a value outside the enum.
MeshPtr ItemMesh(Item item) {
  switch (item) {
    case Item::Chili:
      return PepperMesh({PepperKind::Chili, kRed, Detail::Prop});
    case Item::Bell:
      return PepperMesh({PepperKind::Bell, kYellow, Detail::Prop});
    case Item::Jalapeno:
      return PepperMesh({PepperKind::Jalapeno, kGreen, Detail::Prop});
    case Item::Pinecone:
      return CachedMesh(Pinecone);
    case Item::Pebble:
      return CachedMesh(Pebble);
  }
  return nullptr;
}

// Indexed by the integer value of `Item`, so the order must follow the enum. The stream uses the
// size as it is, the bite a part of it.
constexpr float kItemSize[kItemKinds] = {1.0f, 1.45f, 1.2f, 1.3f, 1.15f};
constexpr float kBasketScale = 1.45f;

/// A pepper tree: the kit's tree, hung with pods.
Shape PepperTree(Color leaves, Color fruit) {
  Shape tree = Tree(leaves);
  // A plump pod that tapers to its tip, cheap enough to hang by the dozen.
  const Shape pod = Ellipsoid({0.1f, 0.24f, 0.1f}, 6)
                        .Warped([](Vec3 p) { return Vec3(p.x * (0.6f + 1.6f * p.y), p.y, p.z * (0.6f + 1.6f * p.y)); })
                        .Painted(fruit, kGlossy) +
                    Capsule({0, 0.2f, 0}, {0, 0.32f, 0}, 0.035f, 4).Painted(kStem, kMatte);
  // Spreads eleven pods from -1.35 to 1.35 radians over the -z half of the crown. The first hangs
  // at x = -1.22, y = 2.3, z = -0.26, the middle one at x = 0, y = 1.75, z = -1.13. Sines take the
  // place of random numbers, so every build gives the same tree.
  for (int i = 0; i < 11; ++i) {
    const float around = -1.35f + 2.7f * static_cast<float>(i) / 10;
    const float up = 0.5f * std::sin(static_cast<float>(i) * 2.3f);
    tree += pod.Placed({1.25f * std::sin(around), 2.3f + 1.25f * up, -1.2f * std::cos(around) * (1 - 0.3f * up * up)},
                       {0, 0, 15 * std::sin(static_cast<float>(i) * 1.7f)});
  }
  return tree;
}

// The three centres lie 2 or 3 units below the ground, so that only the rounded tops rise behind
// the orchard.
Shape Hills() {
  return Ellipsoid({30, 9, 8}, 20).Painted(Color::Hex(0xA8DD7A), kMatte).Moved({-18, -2, 70}) +
         Ellipsoid({34, 12, 8}, 20).Painted(Color::Hex(0x94D174), kMatte).Moved({22, -3, 78}) +
         Ellipsoid({26, 7, 6}, 20).Painted(Color::Hex(0xB9E68A), kMatte).Moved({0, -2, 62});
}

Shape Clouds() {
  return Cloud().Placed({-12, 30, 70}, kZero, 3) + Cloud().Placed({10, 34, 75}, kZero, 3.6f) +
         Cloud().Placed({22, 26, 68}, kZero, 2.4f);
}

/// The crowns of the two trees that the line is tied to, framing the top of the picture.
Shape Canopies(Color leaves) {
  Shape crowns;
  // One side mirrors the other in place and turn. The centres lie at z = 1.5 to 2.8, behind the
  // line at z = 0, where the baskets slide.
  for (const float side : {-1.0f, 1.0f}) {
    crowns += Bush(leaves).Placed({side * 7.6f, kLineY + 0.4f, 1.5f}, {0, 40 * side, 0}, 3.2f) +
              Bush(leaves.Darker(0.08f)).Placed({side * 6.9f, kLineY - 2.2f, 2.2f}, {0, -30 * side, 0}, 2.2f) +
              Bush(leaves.Lighter(0.06f)).Placed({side * 5.6f, kLineY + 2.4f, 2.8f}, {0, 70 * side, 0}, 2.6f);
  }
  return crowns;
}

// The rope's ends and the rings on the posts share `kLineY`, the height at which `AddBasket` puts
// its pulleys. The posts rise 1.2 above it.
Shape Posts() {
  const Shape post = Rod(0.3f, kLineY + 1.2f, 0.08f, 12).Painted(kPost, kSatin) +
                     Ball(0.38f, 10).Painted(kPost.Lighter(0.1f), kSatin).Moved({0, kLineY + 1.25f, 0}) +
                     Torus(0.33f, 0.07f, 12).Painted(kRope, kMatte).Moved({0, kLineY, 0});
  return post.Moved({-kPostX, 0, 0}) + post.Moved({kPostX, 0, 0}) +
         Capsule({-kPostX, kLineY, 0}, {kPostX, kLineY, 0}, 0.05f, 6).Painted(kRope, kMatte);
}

Shape WickerBasket() {
  // The outline runs up the outside, over the rim and down the inside to the middle again, which
  // gives the basket a wall and a floor 0.1 thick. The order of the points is what makes it
  // hollow.
  std::vector<ProfilePoint> profile{{0, -0.55f, 0, kWickerDark}, {0.5f, -0.55f, 0.08f}};
  for (int band = 0; band < 5; ++band) {
    const float y = -0.5f + 0.2f * static_cast<float>(band);
    profile.push_back({0.52f + 0.07f * static_cast<float>(band), y, 0, band % 2 ? kWicker : kWickerDark});
  }
  profile.push_back({0.9f, 0.5f, 0, kWicker});
  profile.push_back({0.84f, 0.5f});
  profile.push_back({0.5f, -0.45f});
  profile.push_back({0, -0.45f});
  Shape basket =
      Lathe(profile, 18).WithGloss(kSatin) + Torus(0.88f, 0.07f, 18).Painted(kWickerDark, kSatin).Moved({0, 0.52f, 0});
  // Heaped with the peppers that are about to fall.
  const Color heap[] = {kRed, kYellow, kGreen, kRed, kOrange};
  // Five steps of 1.26 radians come to 6.3, almost a full turn, so the peppers lie in an even
  // ring. Chilies are laid on their side by 70 degrees, bells stand upright. `heap` needs a colour
  // for each step.
  for (int i = 0; i < 5; ++i) {
    const float angle = static_cast<float>(i) * 1.26f;
    const PepperKind kind = i % 2 ? PepperKind::Bell : PepperKind::Chili;
    basket += Pepper({kind, heap[i], Detail::Crowd})
                  .Placed({0.42f * std::sin(angle), 0.42f, 0.42f * std::cos(angle)},
                          {kind == PepperKind::Bell ? 0.0f : 70, 57 * static_cast<float>(i), 0},
                          kind == PepperKind::Bell ? 0.42f : 0.3f);
  }
  // The lugs of the yoke, at the front and at the back.
  return basket + Ball(0.12f, 8).Painted(kPost, kSatin).Moved({0, 0, -0.93f}) +
         Ball(0.12f, 8).Painted(kPost, kSatin).Moved({0, 0, 0.93f});
}

Shape Pulley() {
  return Torus(0.22f, 0.08f, 12).Turned({90, 0, 0}).Painted(kSteel, kGlossy) +
         Box({0.14f, 0.5f, 0.14f}, 0.04f).Painted(kSlate, kSatin).Moved({0, -0.25f, 0}) +
         Box({0.1f, 0.1f, 2.0f}, 0.04f).Painted(kPost, kSatin).Moved({0, -0.5f, 0});
}

Shape Ladder() {
  Shape ladder = Box({0.14f, 5.6f, 0.14f}, 0.05f).Moved({-0.5f, 2.8f, 0}) +
                 Box({0.14f, 5.6f, 0.14f}, 0.05f).Moved({0.5f, 2.8f, 0});
  for (int rung = 0; rung < 7; ++rung) {
    // A rod stands on its origin, and the quarter turn lays it towards -x; the shift by 0.5 then
    // centres it between the uprights. The rungs sit at heights from 0.5 to 5.0, below the top at
    // 5.6.
    ladder += Rod(0.05f, 1, 0.02f, 6).Turned({0, 0, 90}).Moved({0.5f, 0.5f + 0.75f * static_cast<float>(rung), 0});
  }
  return ladder.Painted(kWood, kSatin).Turned({-14, 0, 0});
}

Shape PickedCrate(Color wood) {
  Shape crate = Crate({2.2f, 1.1f, 1.4f}, wood);
  const Color picked[] = {kRed, kRed, kYellow, kGreen, kRed, kYellow};
  // The peppers lie in a row from x = -0.7 to 0.7, every second one a little higher. Each third is
  // a bell, which picks out the two yellows in `picked`.
  for (int i = 0; i < 6; ++i) {
    const PepperKind kind = i % 3 == 2 ? PepperKind::Bell : PepperKind::Chili;
    crate += Pepper({kind, picked[i], Detail::Crowd})
                 .Placed({-0.7f + 0.28f * static_cast<float>(i), 1.05f + 0.08f * static_cast<float>(i % 2),
                          0.25f * std::sin(static_cast<float>(i) * 2.1f)},
                         {kind == PepperKind::Bell ? 0.0f : 10, 40 * static_cast<float>(i), 0},
                         kind == PepperKind::Bell ? 0.5f : 0.36f);
  }
  return crate;
}

Shape Cart() {
  Shape cart = Crate({2.3f, 1.0f, 1.5f}, kCart).Moved({0, kWheelRadius, 0});
  // The handle at the +x end, and two axles. Each axle is 1.8 long and is shifted by half of that
  // to lie centred under the boards; their x of 0.72 has to match the wheels in `AddCatcher`.
  cart += Capsule({1.15f, 1.2f, 0}, {1.9f, 1.7f, 0}, 0.07f, 6).Painted(kWood, kSatin) +
          Capsule({1.9f, 1.7f, -0.3f}, {1.9f, 1.7f, 0.3f}, 0.09f, 6).Painted(kSlate, kSatin) +
          Rod(0.08f, 1.8f, 0.02f, 8).Turned({90, 0, 0}).Painted(kSlate, kSatin).Moved({-0.72f, kWheelRadius, -0.9f}) +
          Rod(0.08f, 1.8f, 0.02f, 8).Turned({90, 0, 0}).Painted(kSlate, kSatin).Moved({0.72f, kWheelRadius, -0.9f});
  return cart;
}

Shape Wheel() {
  Shape wheel = Torus(kWheelRadius - 0.07f, 0.08f, 18, 6).Turned({90, 0, 0}).Painted(kSlate, kSatin) +
                Ball(0.12f, 8).Scaled({1, 1, 0.7f}).Painted(kYellow, kGlossy);
  // Each bar runs right through the hub, so three of them, 60 degrees apart, look like six spokes.
  for (int spoke = 0; spoke < 3; ++spoke) {
    wheel += Box({0.06f, 2 * kWheelRadius - 0.16f, 0.05f}, 0.02f)
                 .Turned({0, 0, 60 * static_cast<float>(spoke)})
                 .Painted(kYellow, kSatin);
  }
  return wheel;
}

/// The cart's wheels roll and the eater leans into the way it goes; its eyes follow the lowest falling thing.
class CartRide final : public Component {
 public:
  struct Settings {
    Ref<Node> model;
    Ref<Node> lean;
    std::vector<Ref<Node>> wheels;
    Ref<Node> gaze;
    Ref<art::Eater> eater;
    std::vector<Ref<ParticleEmitter>> falling;
  };

  explicit CartRide(Settings settings) : _settings(std::move(settings)) {}

 private:
  // Works only from how far the cart has moved since the last frame, so it needs to know nothing
  // about what moves it.
  void OnLateUpdate() override {
    const float seconds = Time::Delta();
    const float x = _settings.model->Position().x;
    // There is no earlier position in the first frame, so it counts as standing still. Otherwise a
    // cart that starts at x = 3 would spin its wheels by about 374 degrees at once.
    const float moved = _lastX ? x - *_lastX : 0;
    _lastX = x;
    // A frame of no length would divide by zero below, and a lean that is not a number would stay
    // in `_lean` for good, as each step builds on the one before.
    if (seconds > 0) {
      // Distance over radius is the angle in radians: 0.46 units to the right turn the wheels by 1
      // radian, or -57.3 degrees about z.
      _roll -= Degrees(moved / kWheelRadius);
      for (const Ref<Node>& wheel : _settings.wheels) wheel->SetLocalEuler({0, 0, _roll});
      // The faster the cart, the further the lean, up to 13 degrees at about 5.9 units a second.
      // At 3 units a second to the right it is -6.6 degrees.
      const float lean = std::clamp(-moved / seconds * 2.2f, -13.0f, 13.0f);
      // Halves the gap to the wanted lean every twelfth of a second, whatever the frame rate: a
      // frame of 1/60 second closes about 13 percent of it.
      _lean += (lean - _lean) * Clamp01(1 - std::pow(0.5f, seconds * 12));
      _settings.lean->SetLocalEuler({0, 0, _lean});
    }
    Watch();
  }

  // Picks the lowest particle of all streams that is not yet more than half a unit below the head.
  // With the cart at y = 0 the limit is 3.6; whatever has fallen past it is dropped, and the eyes
  // turn to the next one up.
  void Watch() {
    const float headY = _settings.model->Position().y + kHeadOnCart.y;
    const ParticleEmitter::Particle* lowest = nullptr;
    for (const Ref<ParticleEmitter>& emitter : _settings.falling) {
      for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
        if (particle.position.y > headY - 0.5f && (!lowest || particle.position.y < lowest->position.y)) {
          lowest = &particle;
        }
      }
    }
    if (lowest) _settings.gaze->SetPosition(lowest->position);
    // With nothing to follow the eater gets an empty reference, since the gaze node still stands
    // where the last item was.
    _settings.eater->Watch(lowest ? _settings.gaze : Ref<Node>());
  }

  Settings _settings;
  std::optional<float> _lastX;
  float _roll = 0;
  float _lean = 0;
};

}  // namespace

// The results are dropped on purpose: the calls are there to have the meshes made before play, as
// part of the template's warm-up.
void MakeItemMeshes() {
  for (int item = 0; item < kItemKinds; ++item) ItemMesh(static_cast<Item>(item));
}

void AddOrchard(Node& root) {
  Node& set = root.AddChild("Orchard");
  AddFloor(set, {Meadow(Color::Hex(0xA6E07A), Color::Hex(0x86CC5C)), {0, 0, 20}, {60, 70}, 4});
  AddTrim(set, "Hills", CachedMesh(Hills));
  AddTrim(set, "Clouds", CachedMesh(Clouds));
  AddModel(set, "Posts", CachedMesh(Posts));
  // What misses the catcher lands here.
  Node& ground = set.AddChild("Ground", {.position = {0, -0.5f, 10}});
  // One unit thick and centred half a unit down, so that its top lies at y = 0, level with the
  // cart's wheels.
  ground.Add<BoxCollider>({.size = {60, 1, 60}});
}

// Whatever a recipe reads from `decor` is also handed to `CachedMesh` behind it, because the mesh
// depends on it. A recipe that starts to use another value needs that value there too.
void AddDecor(Node& level, const Decor& decor) {
  struct Planted {
    Vec3 at;
    float scale;
  };
  // The order counts: the first two are the nearest row and become a mesh of their own, and the
  // rest are merged with the fence into a second one.
  static constexpr Planted kTrees[] = {{{-5.6f, 0, 6.5f}, 2.3f}, {{5.9f, 0, 7.5f}, 2.2f},  {{-9.5f, 0, 13}, 2.6f},
                                       {{-2.4f, 0, 14}, 2.5f},   {{2.9f, 0, 13.5f}, 2.6f}, {{9, 0, 14.5f}, 2.5f},
                                       {{-12, 0, 23}, 2.9f},     {{-5.5f, 0, 24}, 2.8f},   {{0.6f, 0, 23.5f}, 3},
                                       {{6.8f, 0, 24}, 2.8f},    {{12.6f, 0, 23}, 2.9f}};
  // The nearest row casts its shadows on the meadow; the rows behind it are too far for theirs to show.
  const auto row = [&](int from, int to, bool fence) {
    Shape trees;
    for (int i = from; i < to; ++i) {
      // A different turn for each tree keeps the copies from looking alike.
      trees += PepperTree(decor.leaves, decor.fruit)
                   .Placed(kTrees[i].at, {0, 47.0f * static_cast<float>(i), 0}, kTrees[i].scale);
    }
    return fence ? trees + Fence(30, kPorcelain).Placed({0, 0, 30}, kZero, 2.2f) : trees;
  };
  AddModel(level, "Trees", CachedMesh([&] { return row(0, 2, false); }, decor.leaves, decor.fruit));
  AddTrim(level, "Orchard",
          CachedMesh([&] { return row(2, static_cast<int>(std::size(kTrees)), true); }, decor.leaves, decor.fruit));
  AddModel(level, "Crowns", CachedMesh([&] { return Canopies(decor.leaves); }, decor.leaves));
  // The crate's side of the picture; zero counts as the right. With the crate at -4.2 the ladder
  // stands at 5.2.
  const float side = decor.crateX < 0 ? -1.0f : 1.0f;
  AddModel(level, "Crate", CachedMesh([&] { return PickedCrate(decor.crate); }, decor.crate),
           {.position = {decor.crateX, 0, 2.8f}, .euler = {0, 12 * side, 0}});
  AddModel(level, "Ladder", CachedMesh(Ladder), {.position = {-side * 5.2f, 0, 3.2f}, .euler = {0, 10 * side, 0}});
  AddTrim(
      level, "Flowers",
      CachedMesh(
          [&] {
            Shape flowers = Bush(decor.leaves.Darker(0.08f)).Placed({side * 7.5f, 0, 5}, kZero, 1.6f) +
                            Bush(decor.leaves).Placed({-side * 3.2f, 0, 6}, kZero, 1.2f);
            const Color petals[] = {kPink, kPorcelain, kYellow, kPurple};
            for (int i = 0; i < 14; ++i) {
              const float x = -7 + static_cast<float>(i);
              flowers +=
                  Flower(petals[i % 4]).Placed({x, 0, 4 + 1.3f * std::sin(static_cast<float>(i) * 1.9f)}, kZero, 1.5f);
            }
            return flowers;
          },
          decor.leaves, decor.crateX));
}

// The pulley is the part that slides and the body the part that tips. The caller sets the pulley's
// x, which is 0 until then.
BasketRig AddBasket(Node& level, float drop) {
  Node& pulley = level.AddChild("Basket", {.position = {0, kLineY, 0}});
  AddModel(pulley, "Pulley", CachedMesh(Pulley));
  for (const float z : {-0.93f, 0.93f}) {
    // The rope is one unit long and gets its length from the node's scale, so the same mesh fits
    // every drop. At a drop of 1.6 it spans the 1.1 units from the body up to the yoke.
    AddTrim(pulley, "Rope", CachedMesh([&] { return Rod(0.035f, 1, 0, 5).Painted(kRope, kMatte); }),
            {.position = {0, -drop, z}, .scale = {1, drop - 0.5f, 1}});
  }
  Node& body = pulley.AddChild("Body", {.position = {0, -drop, 0}, .scale = Vec3(kBasketScale)});
  // It rocks a little on its ropes, even while it waits.
  AddModel(body, "Wicker", CachedMesh(WickerBasket)).Add<Sway>({.degrees = 3, .period = 2.2f});
  // The turn points +z straight up while the basket stands, and the mouth then tips with the body.
  // It is no child of the swaying model, so the rocking does not shift the stream.
  Node& mouth = body.AddChild("Mouth", {.position = {0, 0.45f, 0}, .euler = {-90, 0, 0}});
  return {.pulley = pulley, .body = body, .mouth = mouth};
}

ParticleEmitter& AddFallingItems(Node& mouth, Item item) {
  Node& node = mouth.AddChild("Falling");
  auto& emitter = node.Add<ParticleEmitter>(ParticleSettings{
      .looping = false,
      .playOnEnable = false,
      .maxParticles = 12,
      .shape = EmitterShape::Cone(16, 0.35f),
      .lifetime = 4,
      .speed = {0.3f, 0.9f},
      .size = kItemSize[static_cast<int>(item)],
      .angle = {0, 360},
      .spin = {150, 280},
      .gravity = {0, -8, 0},
      .look = {.mesh = ItemMesh(item), .facing = ParticleFacing::Tumbling},
      .collisions = ParticleCollisions{},
      .scale = 1,
  });
  // Comes after the emitter, which it looks up on this same node when it is enabled.
  node.Add<ParticleTrigger>();
  node.Add<FallingItems>(item);
  return emitter;
}

// Target and model are siblings that both begin at `startX`, so the cart has no distance to make
// up when play begins.
Catcher AddCatcher(Node& level, const EaterLook& look, float startX) {
  Node& rig = level.AddChild("Character");
  Node& target = rig.AddChild("Target", {.position = {startX, 0, 0}});
  Node& model = rig.AddChild("Cart", {.position = {startX, 0, 0}});
  // What only grazes the cart knocks on its boards, and counts for nothing.
  AddModel(model, "Cart", CachedMesh(Cart))
      .Add<BoxCollider>(BoxCollider::Settings{.size = {2.3f, 1.0f, 1.5f}, .center = {0, kWheelRadius + 0.5f, 0}});
  std::vector<Ref<Node>> wheels;
  for (const float x : {-0.72f, 0.72f}) {
    for (const float z : {-0.95f, 0.95f}) {
      wheels.emplace_back(AddModel(model, "Wheel", CachedMesh(Wheel), {.position = {x, kWheelRadius, z}}));
    }
  }
  // The eater tilts about this point, one unit up inside the cart. Its own position takes that
  // unit off again, so the head still ends up at `kHeadOnCart`.
  Node& lean = model.AddChild("Lean", {.position = {0, 1.0f, 0}});
  Eater& eater = AddEater(lean, {.look = look, .mood = Mood::Eager, .chinUp = 10},
                          {.position = kHeadOnCart - Vec3(0, 1.0f, 0), .scale = Vec3(1.15f)});
  Animator& animator = AddCues(
      eater, {{"Eat", Mood::Chewing, 0.55f}, {"Puke", Mood::Disgusted, 1.1f}, {"Cheer", Mood::Cheering, kInfinity}});
  // Hangs on the cart and not on the leaning node, so the lean never moves the area that catches.
  // It reaches from 2.65 to 5.55 in height, clear of the cart's own collider, which ends at 1.46.
  Node& catchZone = model.AddChild("Catch", {.position = kHeadOnCart});
  catchZone.Add<SphereCollider>({.radius = kCatchRadius});
  catchZone.Add<ParticleTriggerTarget>();
  return {.rig = rig, .model = model, .target = target, .catchZone = catchZone, .eater = eater, .animator = animator};
}

// A child of the mouth, so it follows the head. A bell is shown at 0.55 * 1.45, about 0.8.
Node& AddBite(Eater& eater, Item item) {
  return AddModel(eater.Mouth(), "Bite", ItemMesh(item),
                  {.position = kBiteRest, .scale = Vec3(0.55f * kItemSize[static_cast<int>(item)]), .active = false});
}

void AnimateCart(const Catcher& catcher, std::vector<Ref<ParticleEmitter>> falling) {
  Node& model = *catcher.model;
  std::vector<Ref<Node>> wheels;
  for (int i = 0; i < model.ChildCount(); ++i) {
    // The names given in `AddCatcher` tie the two functions together: a wheel under another name
    // would simply stop rolling.
    if (model.Child(i).Name() == "Wheel") wheels.emplace_back(model.Child(i));
  }
  model.Add<CartRide>(CartRide::Settings{.model = model,
                                         .lean = *model.FindDescendant("Lean"),
                                         .wheels = std::move(wheels),
                                         .gaze = catcher.rig->AddChild("Gaze"),
                                         .eater = catcher.eater,
                                         .falling = std::move(falling)});
}

}  // namespace zestivo::collect_falling_objects

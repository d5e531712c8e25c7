/*
 * Models the slingshot and moves it. AddSlingshot puts the fork beside the sling, and the pouch
 * inside the sling; SlingshotScript plays the pouch's draw and release, and its Pulled and
 * Released signals call Grab and LetGo. Draw places the sling at once but just notes the fork's
 * lean. OnLateUpdate then eases the fork towards that lean and stretches the bands between fork
 * and pouch, wherever both have got to.
 */
#include "game/minigames/throw_halo/slingshot.h"

#include "engine/core/time.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/toss.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/throw_halo/levels.h"

namespace zestivo::throw_halo {
namespace {

using namespace art;

constexpr Vec3 kBandKnot{0.92f, 2.12f, 0};  ///< On the fork's right arm.
constexpr Vec3 kPouchEye{0.42f, -0.14f, -0.08f};
constexpr Vec3 kSeat{0.04f, 0.13f, 0};
// How far the pouch moves back within the sling. This comes on top of the distance that Draw moves
// the sling itself.
constexpr Vec3 kDrawnPouch{0, 0, -0.4f};
constexpr Color kRubber = Color::Hex(0x19C3B4);
constexpr Color kTimber = Color::Hex(0xB5601F);
constexpr Color kPouchCloth = Color::Hex(0x7A3FB8);

Shape Timber() {
  const Shape trunk = Tube({{0, -0.2f, 0}, {0.02f, 0.4f, 0}, {0, 0.95f, 0}}, {0.3f, 0.25f, 0.26f}, {.sides = 16});
  const Shape arms = Tube({{-0.93f, 2.2f, 0},
                           {-0.85f, 1.65f, 0},
                           {-0.5f, 1.17f, 0},
                           {0, 1, 0},
                           {0.5f, 1.17f, 0},
                           {0.85f, 1.65f, 0},
                           {0.93f, 2.2f, 0}},
                          {0.2f, 0.22f, 0.29f, 0.22f, 0.2f}, {.sides = 20, .steps = 5});
  // The grain depends on position alone, so it runs on unbroken where the trunk meets the arms.
  const auto grain = [](Vec3 p) {
    return Lerp(kTimber.Darker(0.2f), kTimber,
                SmoothStep(-0.8f, 0.2f, std::sin(42 * p.z + 2.5f * std::sin(3 * p.x + 2 * p.y))));
  };
  return (trunk + arms).PaintedBy(grain, 0.45f);
}

/// The sawn end of a branch, with its rings.
Shape Stump() {
  return Lathe({{0.2f, -0.3f, 0, kTimber},
                {0.22f, 0, 0.03f},
                {0.18f, 0.01f, 0, kCream},
                {0.12f, 0.012f, 0, kWood},
                {0.095f, 0.013f, 0, kCream},
                {0.04f, 0.014f, 0, kWood},
                {0, 0.015f}},
               16)
      .WithGloss(kSatin);
}

Shape Fork() {
  // Two turns of rubber, 0.05 below the knot and 0.06 above it, so that the band seems to come out
  // between them.
  const Shape knots = Torus(0.22f, 0.06f, 14, 6).Moved(kBandKnot - kUp * 0.05f).Repeated(2, {0.01f, 0.11f, 0});
  const Shape twig = Stump().Placed({-0.74f, 1.3f, -0.3f}, {-65, 0, 35}, 0.55f);
  const Shape leaf = Ellipsoid({0.1f, 0.22f, 0.03f}, 8).Painted(kGreen).Moved(kUp * 0.2f);
  const Shape sprout = (leaf.Turned({0, 0, -30}) + leaf.Placed(kZero, {0, 0, -95}, 0.8f)).Moved({1.03f, 1.6f, -0.08f});
  // What is on the right arm is mirrored to the left by Paired; the twig and the sprout stay
  // outside it and appear once.
  Shape fork = Timber() + (Stump().Placed({0.95f, 2.46f, -0.02f}, {-8, 0, -5}) + knots.Painted(kRubber)).Paired() +
               twig + sprout;
  float height = 0.26f;
  for (const Color& wool : {kRed, kYellow, kPorcelain, kYellow, kRed}) {
    fork += Torus(0.26f, 0.065f, 14, 6).Painted(wool, kSatin).Moved({0.01f, height, 0});
    height += 0.115f;
  }
  return fork;
}

Shape Pouch() {
  const Shape cup =
      Lathe({{0, -0.38f}, {0.3f, -0.36f, 0.18f}, {0.41f, -0.1f, 0.04f}, {0.34f, -0.1f, 0.03f}, {0, -0.28f}}, 16);
  const Shape hem = Torus(0.38f, 0.045f, 16, 6).Moved({0, -0.11f, 0});
  return cup.Painted(kPouchCloth, kSatin) + (hem + Ball(0.1f, 8).Moved(kPouchEye).Paired()).Painted(kYellow);
}

// Runs from the origin to z = 1, so that a z scale equal to a distance makes the band exactly that
// long.
Shape Band() { return Rod(0.085f, 1, 0.01f, 10).Painted(kRubber).Placed({0, 0, 0.5f}, {90, 0, 0}); }

Animator& AddPouchMotions(Node& sling, Node& pouch) {
  constexpr float kDraw = SlingshotScript::kLoadSeconds;
  auto& animator = sling.Add<Animator>();
  animator.AddState("Idle");
  // Takes as long as the script's tween of the pepper, so the pouch and the pepper arrive
  // together.
  animator.AddState("Pulling", Clip(kDraw).Position(pouch, {{0, kZero}, {kDraw, kDrawnPouch}}));
  animator.AddState("Release", Clip(0.5f).Position(pouch, {{0, kDrawnPouch}, {0.5f, kZero, Ease::OutElastic}}))
      .Then("Idle");
  animator.AnyState().OnTrigger("Pulling", "Pulling").OnTrigger("Release", "Release");
  return animator;
}

}  // namespace

MeshPtr AmmunitionMesh() {
  return CachedMesh([] {
    return Pepper({PepperKind::Jalapeno, kRed}).Scaled({0.76f, 0.76f, 0.8f}).Turned({-90, 90, 0}).Turned({0, 0, -68});
  });
}

void Slingshot::Load(Node& pepper) {
  constexpr float kSeconds = 0.4f;
  // Child 0 of the pouch is the seat. The pepper joins the pouch on landing, and from then on
  // follows its motions.
  _motions.push_back(Toss(pepper, _settings.pouch->Child(0), 1, kSeconds).OnComplete([this, &pepper] {
    pepper.SetParent(*_settings.pouch);
    Squash(pepper);
  }));
  // Not among the motions that Grab cancels, so a pepper grabbed early still grows to full size.
  Tween::Scale(pepper, kOne, kSeconds);
  _motions.push_back(Tween::Rotate(pepper, kZero, kSeconds));
}

void Slingshot::Grab() {
  // A toss or turn left running would pull the pepper away from the script's own tweens, and the
  // toss would hand it back to the pouch on landing. The sling's way home from the last shot must
  // stop too, or it would work against Draw.
  for (const Tween& motion : std::exchange(_motions, {})) motion.Cancel();
  Squash(*_settings.fork, 0.08f);
  PopRing(*GetNode().Parent(), kSlingRest, kWhite, {.scale = 0.7f});
}

void Slingshot::Draw(Vec2 aim) {
  // The sling moves against the aim. An aim of {1, 10} shifts it by (-0.2, -0.25, -1) from rest
  // and leans the fork by -5.5, 3 and 1 degrees.
  _settings.sling->SetLocalPosition(kSlingRest - Vec3(0.2f * aim.x, 0.025f * aim.y, 0.1f * aim.y));
  _lean = {-0.55f * aim.y, 3 * aim.x, aim.x};
}

void Slingshot::LetGo() {
  _lean = kZero;
  _motions.push_back(Tween::MoveLocal(*_settings.sling, kSlingRest, 0.6f).Eased(Ease::OutElastic));
  _motions.push_back(Tween::RotateLocal(*_settings.sling, kZero, 0.3f));
  Squash(*_settings.fork, -0.1f);
}

void Slingshot::OnCreate() {
  // The bands belong to the sling's parent, as they follow both the sling and the fork and should
  // inherit the motion of neither.
  for (Ref<Node>& band : _bands) band = AddModel(*GetNode().Parent(), "Band", CachedMesh(Band));
}

void Slingshot::OnLateUpdate() {
  Node& fork = *_settings.fork;
  fork.SetLocalRotation(Slerp(fork.LocalRotation(), FromEuler(_lean), Damp(25, Time::Delta())));
  for (int i = 0; i < 2; ++i) {
    // The constants describe the right side; the first band flips x for the left.
    const Vec3 mirror{i == 0 ? -1 : 1, 1, 1};
    const Vec3 knot = fork.ToWorld(kBandKnot * mirror);
    const Vec3 eye = _settings.pouch->ToWorld(kPouchEye * mirror);
    const float length = glm::distance(knot, eye);
    // A longer band gets thinner, as rubber does: about 1.03 at the resting length of 0.57, and
    // 0.65 at a length of 3. The constant 0.6 keeps the result finite at length zero.
    const float thickness = 1 / std::sqrt(0.6f + 0.6f * length);
    _bands[i]->SetPosition(knot);
    // The direction is taken from the band's own position, so that has to be set first.
    _bands[i]->LookAt(eye);
    _bands[i]->SetLocalScale({thickness, thickness, length});
  }
}

Node& AddSlingshot(Node& stage) {
  Node& whole = stage.AddChild("Slingshot");
  Node& fork = AddModel(whole, "Fork", CachedMesh(Fork), {.position = kUp * kGroundY});
  Node& sling = whole.AddChild("Sling", {.position = kSlingRest});
  Node& pouch = AddModel(sling, "Pouch", CachedMesh(Pouch));
  // Must remain the pouch's first child, because Load looks it up by index.
  pouch.AddChild("Seat", {.position = kSeat});

  // DrawnSeat marks where the seat will be once the pouch is fully drawn, so the pepper can head
  // there while the pouch is still moving.
  auto& script =
      sling.Add<SlingshotScript>({.animator = AddPouchMotions(sling, pouch),
                                  .pepperTransform = sling.AddChild("DrawnSeat", {.position = kDrawnPouch + kSeat})});
  auto& look = sling.Add<Slingshot>({.fork = fork, .sling = sling, .pouch = pouch});
  script.Pulled.Connect(look, &Slingshot::Grab);
  script.Released.Connect(look, &Slingshot::LetGo);
  return sling;
}

}  // namespace zestivo::throw_halo

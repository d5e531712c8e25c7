/*
 * Builds the three pill-shaped buttons from one recipe, AddButton, and gives each its caption and
 * colours. A button is a node with the collider and the animator, a "Body" that the animator
 * scales, and a "Face" inside it that carries the mesh, the caption and the squash of a click.
 * Keeping these apart lets the motions add up instead of overwriting each other.
 */
#include "game/ui/rewards/wheel/views/buttons.h"

#include "engine/physics/colliders.h"
#include "engine/ui/text_3d.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/art/props/treasure.h"
#include "game/art/shapes/solids.h"
#include "game/art/widgets/buttons.h"

namespace zestivo::wheel_of_fortune {

namespace {

using namespace art;

// The turn button and the rewarded button share this place, the turn button 0.3 lower.
constexpr Vec3 kMainPlace{0, 1.25f, -2.9f};
constexpr Vec2 kMainSize{3.15f, 1};
/// Leans back to face the camera.
constexpr Vec3 kLean{24, 0, 0};

struct Look {
  Vec3 position;
  Vec2 size;
  ButtonColors colors;
  float breath = 0;  ///< The share by which it swells to draw the eye.
};

// Stacks three slabs of one outline: the face, a lip that peeks out below it, and a dark rim
// behind, wider by the lip on each side. A height of 1 gives a lip of 0.1, and corners of radius
// 0.485 that make the ends almost round.
Shape Pill(Vec2 size, ButtonColors colors) {
  const auto slab = [&](float margin, float depth, float bevel) {
    const Vec2 half = size / 2.0f + margin;
    return Extrusion(RoundCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0.97f * half.y, 6), depth,
                     bevel);
  };
  const float lip = 0.1f * size.y;
  return slab(0, 0.4f, 0.18f).Painted(colors.face) + slab(0, 0.3f, 0.1f).Painted(colors.lip).Moved({0, -lip, 0.1f}) +
         slab(lip, 0.16f, 0.06f).Painted(kOutline, kSatin).Moved({0, -lip / 2, 0.2f});
}

void AddStates(Node& button, Node& body, float breath) {
  auto& animator = button.Add<Animator>();
  // Enable, Disable and Click take their speed from this value, so it has to start at 1 for them
  // to run forwards. Idle runs at its own pace.
  animator.AddFloat(kDirection, 1);
  // A breath of 0.05 swells the body to 1.05 at 0.55 s and back to 1 at 1.1 s, so the loop has no
  // jump; 0 keeps it still.
  const Curve breathing{{0, 1}, {0.55f, 1 + breath, Ease::InOutSine}, {1.1f, 1, Ease::InOutSine}};
  animator.AddState("Idle", Clip(1.1f).Scale(body, breathing).Looping());
  animator.AddState("Enable", Clip(0.45f).Scale(body, Curve{{0, 0}, {0.45f, 1, Ease::OutBack}}))
      .SpeedFrom(kDirection)
      .Then("Idle");
  animator.AddState("Disable", Clip(0.3f).Scale(body, Curve{{0, 1}, {0.28f, 0, Ease::InBack}})).SpeedFrom(kDirection);
  // Click ends at 0.92 and names no next state, so the body stays a little small until another
  // state plays.
  animator.AddState("Click", Clip(0.4f).Scale(body, Curve{{0, 0.8f}, {0.4f, 0.92f, Ease::OutBack}}))
      .SpeedFrom(kDirection);
}

/// Its face is the node "Face".
Wheel3DButton& AddButton(Node& level, std::string name, const Look& look) {
  Node& node = level.AddChild(std::move(name), {.position = look.position, .euler = kLean});
  // The collider sits on the outer node, so the touch area keeps its size while the body is
  // scaled. It reaches 0.1 past the pill on each side.
  node.Add<BoxCollider>({.size = {look.size + 0.2f, 0.4f}});
  Node& body = node.AddChild("Body");
  Node& face =
      AddModel(body, "Face", CachedMesh([&] { return Pill(look.size, look.colors); }, look.size, look.colors.face));
  AddStates(node, body, look.breath);

  // These names must match the states that AddStates has just added.
  auto& button = node.Add<Wheel3DButton>({"Enable", "Disable", "Click"});
  button.OnTurnClicked.Connect(face, [&face] { Squash(face, 0.18f); });
  return button;
}

// Relies on AddButton having named the node "Face".
Node& FaceOf(const Wheel3DButton& button) { return *button.GetNode().FindDescendant("Face"); }

void AddCaption(const Wheel3DButton& button, std::string text, float size, float x = 0) {
  FaceOf(button)
      .AddChild("Caption", {.position = {x, 0.01f, -0.22f}})
      .Add<Text3D>({.text = std::move(text), .style = {.size = size}});
}

}  // namespace

Wheel3DButton& AddTurnButton(Node& level) {
  Wheel3DButton& button = AddButton(level, "TurnButton", {kMainPlace + kDown * 0.3f, kMainSize, kGreenButton, 0.05f});
  AddCaption(button, "SPIN!", 0.72f);
  return button;
}

Wheel3DButton& AddRewardedButton(Node& level) {
  Wheel3DButton& button = AddButton(level, "RewardedButton", {kMainPlace, kMainSize, kPurpleButton, 0.05f});
  // The badge takes the left end of the pill, which is why the caption is smaller and moved 0.42
  // to the right.
  AddTrim(FaceOf(button), "Badge", CachedMesh(VideoBadge), {.position = {-0.92f, 0, -0.24f}, .scale = Vec3(0.75f)});
  AddCaption(button, "SPIN!", 0.64f, 0.42f);
  return button;
}

Wheel3DButton& AddNoThanksButton(Node& level) {
  // No breath is given, so this button rests still beside the pulsing main one.
  Wheel3DButton& button = AddButton(level, "NoThanksButton", {{0, 0.5f, -3.75f}, {2.2f, 0.52f}, kBlueButton});
  AddCaption(button, "No Thanks", 0.33f);
  return button;
}

}  // namespace zestivo::wheel_of_fortune

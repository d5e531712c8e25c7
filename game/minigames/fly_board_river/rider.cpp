/*
 * Builds the rider and makes it move. The nodes are nested as model, Tilt and Pose: the drag moves
 * the first, Lean turns the second and the animator's clips drive the third, so none overwrites
 * another's work. The animator's state changes also set the eater's mood.
 */
#include "game/minigames/fly_board_river/rider.h"

#include "engine/core/time.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/shapes/solids.h"

namespace zestivo::fly_board_river {
namespace {

using namespace art;

constexpr float kEaterScale = 0.5f;
constexpr Color kBoard = Color::Hex(0xFF8A24);
constexpr Color kStripe = Color::Hex(0xFFF3C4);
constexpr Color kSpray = Color::Hex(0xE6FAFF);
constexpr EaterLook kLook{.skin = kSkin,
                          .hair = Hair::Quiff,
                          .hairColor = Color::Hex(0x6B3A1E),
                          .hat = Hat::Cap,
                          .hatColor = kRed,
                          .build = Build::Standing,
                          .shirt = Color::Hex(0x2FA7E0),
                          .scarf = kYellow};

Shape Board() {
  const Shape deck =
      Ellipsoid({1.05f, 0.13f, 0.5f}, 20).PaintedBy([](Vec3 p) { return std::abs(p.x) < 0.14f ? kStripe : kBoard; });
  // The nozzle's 0.55 across is repeated for the sprays in AddRiderModel; move both together or
  // the water leaves the board beside its jets.
  const Shape nozzle =
      Lathe({{0.16f, 0, 0, kSteel}, {0.2f, -0.22f, 0.03f}, {0.13f, -0.36f, 0, kSlate}, {0, -0.36f}}, 12)
          .Moved({0.55f, -0.08f, 0});
  const Shape binding = Box({0.36f, 0.1f, 0.4f}, 0.05f).Painted(kSlate, kSatin).Moved({0.32f, 0.12f, 0});
  return deck + nozzle.Paired() + binding.Paired();
}

Clip Waiting(Node& pose) {
  // The last key equals the first, so the loop has no jump.
  return Clip(2)
      .Position(pose, {{0, kZero}, {1, {0, 0.12f, 0}, Ease::InOutSine}, {2, kZero, Ease::InOutSine}})
      .Looping();
}

/// Crouched, riding the bumps.
Clip Riding(Node& pose) {
  return Clip(0.8f)
      .Position(pose,
                {{0, {0, -0.05f, 0}}, {0.4f, {0, 0.06f, 0}, Ease::InOutSine}, {0.8f, {0, -0.05f, 0}, Ease::InOutSine}})
      .Euler(pose, Keyframes<Vec3>(Vec3(8, 0, 0)))
      .Looping();
}

/// Thrown back off balance by the crash, and left sagging.
Clip Falling(Node& pose) {
  // The first turn is Riding's steady pitch of 8, so a crash picks up from the riding pose. The
  // clip doesn't loop and ends on its last keys.
  return Clip(0.9f)
      .Euler(pose, {{0, {8, 0, 0}}, {0.25f, {-35, 0, 25}, Ease::OutBack}, {0.9f, {-20, 0, 40}, Ease::OutQuad}})
      .Position(pose, {{0, kZero}, {0.25f, {0, 0.5f, -0.4f}, Ease::OutQuad}, {0.9f, {0, -0.3f, -0.2f}, Ease::InQuad}});
}

}  // namespace

RiderModel AddRiderModel(Node& model) {
  Node& tilt = model.AddChild("Tilt");
  model.Add<Lean>({tilt});
  Node& pose = tilt.AddChild("Pose");
  AddModel(pose, "Board", CachedMesh(Board));
  for (const float side : {-1.0f, 1.0f}) {
    AddSpray(pose, kSpray, {.position = {0.55f * side, -0.4f, 0}, .euler = {90, 0, 0}, .scale = 0.8f, .reach = 1.4f});
  }
  // The height follows the scale: 3.5 * 0.5 + 0.1 = 1.85 above the board.
  Eater& eater = AddEater(pose, {.look = kLook, .mood = Mood::Idle},
                          {.position = {0, 3.5f * kEaterScale + 0.1f, 0}, .scale = Vec3(kEaterScale)});

  auto& animator = pose.Add<Animator>();
  animator.AddState("Waiting", Waiting(pose));
  animator.AddState("Idle", Riding(pose));
  animator.AddState("Fail", Falling(pose));
  // The trigger names must match those that PlayerCharacter sets. No trigger here leads back to
  // "Waiting".
  animator.AnyState().OnTrigger("Idle", "Idle", 0.2f).OnTrigger("Fail", "Fail");
  animator.StateEntered.Connect(eater, [&eater](const std::string& state) {
    if (state == "Idle") eater.SetMood(Mood::Eager);
    if (state == "Fail") {
      eater.SetMood(Mood::Sad);
      eater.React(Mood::Disgusted, 0.6f);
    }
  });
  return {eater, animator};
}

void Lean::OnLateUpdate() {
  const float seconds = Time::Delta();
  // A frame of no length would divide by zero. `_last` stays as it was, so the movement counts in
  // the next frame.
  if (seconds <= 0) return;
  const Vec3 now = GetNode().LocalPosition();
  const Vec3 velocity = (now - _last) / seconds;
  _last = now;
  // Moving right at 5 asks for a roll of -20 degrees, and the limit of 30 is reached at 7.5.
  // Climbing at 3 asks for a pitch of -9.
  const Vec2 wanted(std::clamp(-velocity.y * 3, -25.0f, 25.0f), std::clamp(-velocity.x * 4, -30.0f, 30.0f));
  // Closes a share of the gap: a sixth at 60 frames a second, and all of it from 0.1 seconds up,
  // so a slow frame can't overshoot.
  _tilt += Clamp01(seconds * 10) * (wanted - _tilt);
  _body->SetLocalRotation(FromEuler({_tilt.x, 0, _tilt.y}));
}

}  // namespace zestivo::fly_board_river

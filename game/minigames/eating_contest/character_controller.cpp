/*
 * Builds an eater whose body is moved by clips and whose face follows along. Each clip becomes an
 * animator state that is entered from any state by a trigger of the same name. When a state is
 * entered, a listener on StateEntered sets the matching mood on the eater, so callers only set
 * triggers and never touch the face. The clips act on the eater's node inside the contestant node,
 * which leaves the caller's placement alone.
 */
#include "game/minigames/eating_contest/character_controller.h"

namespace zestivo::eating_contest {
namespace {

using art::Mood;
using C = CharacterController;

/// A clip that moves the body, and the mood that the face acts for as long.
struct Act {
  // Points at the string constants of CharacterController, which live as long as the program.
  std::string_view trigger;
  Mood mood;
  Clip clip;
};

/// A bite that grows with the combo: a lean into the food, a gulp that squashes the body, and a bounce back up.
Clip Bite(Node& body, float seconds, float lean, float squash, float sway) {
  // Key times are fractions of the length, so a longer bite keeps its rhythm. Every track starts
  // and ends at rest, which lets the clip hand over to idling without a jump. For the fourth bite,
  // 0.9 seconds with a lean of 18, the body tips fully at 0.108 seconds and moves 0.45 towards -z.
  // A negative sway leans the other way.
  return Clip(seconds)
      .Euler(body, {{0, kZero},
                    {0.12f * seconds, {lean, 0, 0}, Ease::OutQuad},
                    {0.45f * seconds, {-0.3f * lean, 0, sway}, Ease::InOutSine},
                    {0.75f * seconds, {0, 0, -0.6f * sway}, Ease::InOutSine},
                    {seconds, kZero, Ease::OutSine}})
      .Position(body, {{0, kZero},
                       {0.12f * seconds, {0, -0.1f, -0.25f * lean / 10}, Ease::OutQuad},
                       {0.5f * seconds, {0, 0.08f * squash * 4, 0}, Ease::OutBack},
                       {seconds, kZero, Ease::InOutSine}})
      .Scale(body, {{0, Vec3(1)},
                    {0.15f * seconds, {1 + squash, 1 - squash, 1 + squash}, Ease::OutQuad},
                    {0.4f * seconds, {1 - 0.5f * squash, 1 + 0.6f * squash, 1 - 0.5f * squash}, Ease::OutBack},
                    {seconds, Vec3(1), Ease::OutElastic}});
}

/// A shudder from side to side, and a slump.
Clip Shudder(Node& body) {
  // The keys here are in plain seconds, so a length below 0.48 would put the last key ahead of the
  // one before it.
  constexpr float kSeconds = 0.9f;
  return Clip(kSeconds)
      .Euler(body, {{0, kZero},
                    {0.1f, {-6, 0, 9}, Ease::OutQuad},
                    {0.22f, {-6, 0, -9}, Ease::InOutSine},
                    {0.34f, {-5, 0, 7}, Ease::InOutSine},
                    {0.48f, {-4, 0, -5}, Ease::InOutSine},
                    {kSeconds, kZero, Ease::OutSine}})
      .Position(body, {{0, kZero}, {0.2f, {0, -0.12f, 0.08f}, Ease::OutQuad}, {kSeconds, kZero, Ease::InOutSine}});
}

/// Jumps for joy, over and over, with a spin on the first jump.
Clip Victory(Node& body) {
  constexpr float kJump = 0.55f;
  // One loop holds two jumps, 0.45 and then 0.3 high, in 1.1 seconds. Each track ends on the value
  // it starts with, the squashed landing included, so the loop has no seam.
  return Clip(2 * kJump)
      .Looping()
      .Position(body, {{0, kZero},
                       {0.45f * kJump, {0, 0.45f, 0}, Ease::OutQuad},
                       {kJump, kZero, Ease::InQuad},
                       {1.45f * kJump, {0, 0.3f, 0}, Ease::OutQuad},
                       {2 * kJump, kZero, Ease::InQuad}})
      .Euler(body, {{0, kZero},
                    {0.5f * kJump, {0, 0, 8}, Ease::InOutSine},
                    {1.5f * kJump, {0, 0, -8}, Ease::InOutSine},
                    {2 * kJump, kZero, Ease::InOutSine}})
      .Scale(body, {{0, {1.12f, 0.88f, 1.12f}},
                    {0.2f * kJump, {0.94f, 1.08f, 0.94f}, Ease::OutQuad},
                    {0.9f * kJump, Vec3(1), Ease::InOutSine},
                    {kJump, {1.12f, 0.88f, 1.12f}, Ease::InQuad},
                    {1.2f * kJump, {0.96f, 1.05f, 0.96f}, Ease::OutQuad},
                    {2 * kJump, {1.12f, 0.88f, 1.12f}, Ease::InQuad}});
}

/// Breathes while it waits, which the face's own idling rides on.
Clip Breathing(Node& body) {
  return Clip(2.4f).Looping().Scale(
      body, {{0, Vec3(1)}, {1.2f, {1.015f, 1.025f, 1.015f}, Ease::InOutSine}, {2.4f, Vec3(1), Ease::InOutSine}});
}

}  // namespace

Ref<CharacterController> AddContestant(Node& parent, const ContestantLook& look, const NodeSettings& placement) {
  Node& node = parent.AddChild("Contestant", placement);
  art::Eater& eater = art::AddEater(node, {.look = look.eater, .chinUp = look.chinUp});
  Node& body = eater.GetNode();

  auto& animator = node.Add<Animator>();
  animator.AddState(std::string(C::kIdle), Breathing(body));
  const Act acts[] = {
      {C::kEating1, Mood::Chewing, Bite(body, 0.6f, 8, 0.08f, 3)},
      {C::kEating2, Mood::Chewing, Bite(body, 0.65f, 11, 0.12f, 7)},
      {C::kEating3, Mood::Eager, Bite(body, 0.7f, 14, 0.17f, -10)},
      {C::kEating4, Mood::OnFire, Bite(body, 0.9f, 18, 0.22f, 12)},
      {C::kComboBreak, Mood::Disgusted, Shudder(body)},
  };
  for (const Act& act : acts) {
    const std::string trigger(act.trigger);
    // A cue blends back to idle by itself, while the transition from any state lets the next cue
    // cut it short.
    animator.AddState(trigger, act.clip).Then(std::string(C::kIdle), 0.1f);
    animator.AnyState().OnTrigger(trigger, trigger);
    animator.StateEntered.Connect(
        eater, [&eater, trigger, mood = act.mood, seconds = act.clip.Length()](const std::string& entered) {
          if (entered == trigger) eater.React(mood, seconds);
        });
  }
  const std::string finish(C::kFinish);
  // Without a Then, the looping victory is held until another trigger arrives, and so the cheering
  // mood has no end either.
  animator.AddState(finish, Victory(body));
  animator.AnyState().OnTrigger(finish, finish, 0.1f);
  animator.AnyState().OnTrigger(std::string(C::kIdle), std::string(C::kIdle), 0.2f);
  animator.StateEntered.Connect(eater, [&eater, finish](const std::string& entered) {
    if (entered == finish) eater.React(Mood::Cheering, kInfinity);
    if (entered == C::kIdle) eater.React(Mood::Idle, 0);
  });
  return node.Add<CharacterController>({.faceAnimator = animator, .eater = eater});
}

}  // namespace zestivo::eating_contest

/*
 * Helpers that start an animation or an effect and tidy up once it has run. The waiting is done in
 * routines, so the calls return at once and the follow-up happens on a later frame.
 */
#include "game/minigames/pull_the_pin_peppers/named_state.h"

#include "engine/ui/text_3d.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

// Takes its arguments by value, because the routine goes on after the caller's references are
// gone.
Routine AwaitEndOfState(Ref<Animator> animator, std::string name, Delegate<> onFinished) {
  // The state may not be current right after Play(), and its length can only be read once it is.
  // If the animator goes away first, the routine ends without calling `onFinished`.
  co_await Until([&] { return !animator || animator->IsInState(name); });
  if (!animator) co_return;
  co_await Seconds(animator->CurrentLength());
  onFinished();
}

}  // namespace

void PlayNamedState(Component& owner, const std::string& name, Animator& animator, const Delegate<>& onFinished,
                    float speed) {
  if (name.empty() || !animator.HasState(name)) return onFinished();
  if (animator.HasFloat("Direction")) animator.SetFloat("Direction", speed);
  animator.Play(name);
  owner.StartRoutine(AwaitEndOfState(animator, name, onFinished));
}

Routine DeactivateAfterCycle(Ref<ParticleEmitter> system) {
  co_await Seconds(system->Options.duration);
  system->GetNode().SetActive(false);
}

void BurstInColour(Component& owner, const std::vector<Ref<ParticleEmitter>>& systems, std::array<RoutineId, 2>& waits,
                   const Material& material) {
  for (const Ref<ParticleEmitter>& system : systems) {
    system->Options.look.material = material;
    system->GetNode().SetActive(true);
    system->Play();
  }
  // Without the stop, a burst started halfway through an earlier one would be hidden when the
  // first one's time ran out. Emitters after the second are played but not hidden here.
  for (size_t i = 0; i < waits.size(); ++i) {
    owner.StopRoutine(waits[i]);
    waits[i] = owner.StartRoutine(DeactivateAfterCycle(systems.at(i)));
  }
}

Animator& AddFloatingText(Node& parent, const char* text, Vec3 from, float tilt, Color color) {
  constexpr float kSeconds = 0.8f;
  Node& node = parent.AddChild("FloatingText", {.position = from, .euler = {0, 0, tilt}, .active = false});
  node.Add<Text3D>({.text = text, .style = {.size = 0.7f, .color = color}});
  auto& animator = node.Add<Animator>();
  // The text rises by 1.2 over the whole clip. It pops up to full size by 0.2 seconds, holds until
  // 0.62 and shrinks to nothing at 0.8, so it is already invisible when its node is switched off.
  animator.AddState("Pin_Money_Number",
                    Clip(kSeconds)
                        .Position(node, {{0, from}, {kSeconds, from + kUp * 1.2f, Ease::OutQuad}})
                        .Scale(node, Curve{{0, 0}, {0.2f, 1, Ease::OutBack}, {0.62f, 1}, {kSeconds, 0}}));
  return animator;
}

// An inactive node marks a text as free, so texts in flight are passed over. When all are showing,
// the request is dropped.
void FloatFirstIdleText(Component& owner, const std::vector<Ref<Animator>>& texts) {
  for (const Ref<Animator>& text : texts) {
    Node& node = text->GetNode();
    if (node.IsActiveInScene()) continue;
    node.SetActive(true);
    PlayNamedState(owner, "Pin_Money_Number", *text, {&node, [&node] { node.SetActive(false); }}, 1);
    return;
  }
}

}  // namespace zestivo::pull_the_pin_peppers

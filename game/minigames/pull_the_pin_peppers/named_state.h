#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"

namespace zestivo::pull_the_pin_peppers {

/// Plays the state from its start, and calls `onFinished` in a routine of `owner` once it has played through. Without
/// such a state, `onFinished` runs at once. A float "Direction" takes the speed.
void PlayNamedState(Component& owner, const std::string& name, Animator& animator, const Delegate<>& onFinished,
                    float speed);

/// Deactivates the emitter's node once it has played one cycle.
Routine DeactivateAfterCycle(Ref<ParticleEmitter> system);

/// Dresses every emitter in the material and plays it, then hides the first two after a cycle, stopping the waits of an
/// earlier burst. Two emitters at least.
void BurstInColour(Component& owner, const std::vector<Ref<ParticleEmitter>>& systems, std::array<RoutineId, 2>& waits,
                   const Material& material);

/// A text on an inactive node, which floats up and fades in the state "Pin_Money_Number".
Animator& AddFloatingText(Node& parent, const char* text, Vec3 from, float tilt, Color color);

/// Floats up the first of the texts that is not showing, in the state "Pin_Money_Number", and hides it again.
void FloatFirstIdleText(Component& owner, const std::vector<Ref<Animator>>& texts);

}  // namespace zestivo::pull_the_pin_peppers

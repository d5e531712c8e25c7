/*
 * Swings the pointer as a damped spring and lets the pegs push it. Each frame the spring moves
 * first, and then the disc's angle sets the least lean that the current peg allows.
 */
#include "game/ui/rewards/wheel/views/flapper.h"

#include "engine/core/time.h"

namespace zestivo::wheel_of_fortune {

namespace {

constexpr float kPegSpacing = 360.0f / Flapper::kPegs;
/// A peg pushes for this many degrees of the wheel, and lets go so far past the top.
constexpr float kContact = 8;
constexpr float kRelease = 3.5f;
constexpr float kFurthestLean = 30;
constexpr float kStiffness = 900;
constexpr float kDamping = 16;
constexpr float kLongestStep = 0.005f;

}  // namespace

void Flapper::OnUpdate() {
  Swing(Time::Delta());

  const float travel = Repeat(-_disc->LocalEuler().z - kRelease, 360);
  const int peg = static_cast<int>(travel / kPegSpacing);
  // The first frame has no earlier peg and so counts as no strike. Later a changed peg gives a
  // full push, even if the frame jumped over the contact zone.
  const bool wasStruck = std::exchange(_lastPeg, peg).value_or(peg) != peg;
  // Pegs are 20 degrees apart, so the push grows from 12 to 20: a disc turned by 19.5 has a travel
  // of 16, a push of 0.5 and a lean of at least 15.
  const float push = wasStruck ? 1 : InverseLerp(kPegSpacing - kContact, kPegSpacing, travel - peg * kPegSpacing);
  if (push > 0 && _angle < push * kFurthestLean) {
    _angle = push * kFurthestLean;
    _speed = 0;
  }
  GetNode().SetLocalEuler({0, 0, _angle});
}

void Flapper::Swing(float seconds) {
  for (; seconds > 0; seconds -= kLongestStep) {
    // Short steps keep the stiff spring from blowing up on a long frame.
    const float step = std::min(seconds, kLongestStep);
    _speed -= (kStiffness * _angle + kDamping * _speed) * step;
    _angle += _speed * step;
  }
}

}  // namespace zestivo::wheel_of_fortune

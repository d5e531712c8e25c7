/*
 * Describes each mood as a pose computed from the seconds spent in it. The mood functions drive
 * the face, head and body with sine waves and pass the pose through `WithHands`; `PoseFor` chooses
 * among them, and `Mix` blends two poses member by member. Nothing is remembered between calls, so
 * the same mood and time give the same pose, and smoothing between moods is up to the caller.
 */
#include "game/art/characters/eater_pose.h"

namespace zestivo::art {
namespace {

// Swings between -1 and 1, starting at 0. `perSecond` counts whole cycles: at 0.25 the first peak
// comes after one second.
float Wave(float time, float perSecond) { return std::sin(time * perSecond * kTau); }

/// Puts the right hand at `place` and mirrors it; `seesaw` raises one as it lowers the other.
EaterPose WithHands(EaterPose pose, Vec3 place, float seesaw) {
  // A place of (1.3, -1, -0.8) with a seesaw of 0.1 puts the right hand at height -0.9 and the
  // left, at x = -1.3, at -1.1.
  pose.rightHand = place + kUp * seesaw;
  pose.leftHand = place * Vec3(-1, 1, 1) - kUp * seesaw;
  return pose;
}

EaterPose Idle(float t) {
  // The rates 0.22, 0.3 and 0.45 fall back into step only after 100 seconds, so the rest does not
  // look like a loop.
  const EaterPose pose{.grin = 0.6f + 0.12f * Wave(t, 0.3f),
                       .browHeight = 0.02f + 0.015f * Wave(t, 0.3f),
                       .headEuler = {0, 0, 3 * Wave(t, 0.22f)},
                       .stretch = 0.012f * Wave(t, 0.45f)};
  return WithHands(pose, {1.32f, -1.15f, -0.75f}, 0.05f * Wave(t, 0.45f));
}

EaterPose Eager(float t) {
  const EaterPose pose{.grin = 0.95f + 0.05f * Wave(t, 2),
                       .tongueOut = 0.12f + 0.08f * Wave(t, 2),
                       .upperLid = 0,
                       .eyeSize = 1.07f,
                       .browHeight = 0.07f,
                       .browAnger = -7,
                       .headEuler = {2, 0, 3 * Wave(t, 1)},
                       .stretch = 0.02f * Wave(t, 2),
                       .hop = 0.03f * Wave(t, 2)};
  return WithHands(pose, {1.38f, -0.85f, -0.7f}, 0.15f * Wave(t, 2));
}

EaterPose Chewing(float t) {
  // Runs from 0, shut, to 1, open, four times a second, and starts shut. The cheeks go against it:
  // `puff` is 1 on a shut jaw and 0.5 on an open one.
  const float jaw = 0.5f - 0.5f * std::cos(t * 4 * kTau);
  const EaterPose pose{.gape = 0.16f * jaw,
                       .puff = 1 - 0.5f * jaw,
                       .upperLid = 0.6f,
                       .lowerLid = 1.4f,
                       .browHeight = 0.05f,
                       .browAnger = -10,
                       .headEuler = {3 * jaw, 0, 6 * Wave(t, 1.3f)},
                       .stretch = 0.1f * jaw - 0.07f};
  return WithHands(pose, {1.35f, -1.0f + 0.08f * jaw, -0.8f}, 0);
}

EaterPose Disgusted(float t) {
  const EaterPose pose{.gape = 0.5f,
                       .frown = 0.8f,
                       .tongueOut = 0.9f,
                       .upperLid = 0.75f,
                       .lowerLid = 0.7f,
                       .browHeight = -0.03f,
                       .browAnger = 14,
                       .flush = Color::Hex(0xD2FFC4),
                       .headEuler = {4, 14 * Wave(t, 2.6f), 0}};
  // Shares the rate of the head's shake, so hands and head keep time.
  return WithHands(pose, {1.15f, -1.1f, -1.1f}, 0.08f * Wave(t, 2.6f));
}

EaterPose Angry(float t) {
  const EaterPose pose{.gape = 0.3f + 0.12f * Wave(t, 4),
                       .frown = 1,
                       .upperLid = 0.55f,
                       .lowerLid = 0.3f,
                       .browHeight = -0.08f,
                       .browAnger = 26,
                       .flush = Color::Hex(0xFFC0B8),
                       .headEuler = {-5, 11 * Wave(t, 3.2f), 0},
                       .stretch = -0.03f};
  return WithHands(pose, {1.38f, -0.95f, -0.8f}, 0.3f * Wave(t, 3.2f));
}

EaterPose Sad(float t) {
  // The quick, small tremble of the mouth lies over a head that takes two seconds for each swing.
  const EaterPose pose{.gape = 0.08f + 0.04f * Wave(t, 5),
                       .frown = 1,
                       .upperLid = 0.45f,
                       .browHeight = 0.02f,
                       .browAnger = -22,
                       .headEuler = {-9, 5 * Wave(t, 0.5f), 4},
                       .stretch = -0.03f,
                       .hop = -0.08f};
  return WithHands(pose, {1.2f, -1.9f, -0.6f}, 0);
}

EaterPose OnFire(float t) {
  // Peaks at exactly 1, a fully open mouth.
  const EaterPose pose{.gape = 0.95f + 0.05f * Wave(t, 7),
                       .tongueOut = 0.55f,
                       .upperLid = 0,
                       .eyeSize = 1.22f + 0.04f * Wave(t, 7),
                       .browHeight = 0.13f,
                       .browAnger = -16,
                       .flush = Color::Hex(0xFF8C80),
                       .headEuler = {5, 9 * Wave(t, 1.6f), 2 * Wave(t, 9)},
                       .stretch = 0.06f,
                       .hop = 0.1f + 0.04f * Wave(t, 6)};
  return WithHands(pose, {1.5f, -0.5f, -0.6f}, 0.25f * Wave(t, 5));
}

EaterPose Cheering(float t) {
  // Folding the wave gives two jumps a cycle, 2.4 a second, while the head sways at 1.2 and so
  // leans the other way at each jump. On the ground `stretch` is -0.05, a squash; at the top it is
  // 0.05.
  const float jump = std::abs(Wave(t, 1.2f));
  const EaterPose pose{.grin = 1,
                       .upperLid = 0.1f,
                       .lowerLid = 0.6f,
                       .eyeSize = 1.05f,
                       .browHeight = 0.09f,
                       .browAnger = -9,
                       .headEuler = {5, 0, 8 * Wave(t, 1.2f)},
                       .stretch = 0.1f * jump - 0.05f,
                       .hop = 0.32f * jump};
  return WithHands(pose, {1.58f, -0.35f + 0.35f * jump, -0.35f}, 0.12f * Wave(t, 1.2f));
}

}  // namespace

EaterPose PoseFor(Mood mood, float time) {
  // Indexed by the value of `Mood`, so the order here must match the enumerators, and a new mood
  // needs its function at the same place.
  constexpr EaterPose (*kActs[])(float) = {Idle, Eager, Chewing, Disgusted, Angry, Sad, OnFire, Cheering};
  return kActs[static_cast<int>(mood)](time);
}

EaterPose Mix(const EaterPose& from, const EaterPose& to, float t) {
  EaterPose mixed;
  const auto mix = [&](auto... members) { ((mixed.*members = Lerp(from.*members, to.*members, t)), ...); };
  using P = EaterPose;
  // A member left out of this list would keep its default in every mixed pose, whatever the two
  // inputs hold, so a new one must be added here. With `t` at 0.25, a grin of 0.6 going to 1
  // becomes 0.7.
  mix(&P::grin, &P::gape, &P::frown, &P::puff, &P::tongueOut, &P::upperLid, &P::lowerLid, &P::eyeSize, &P::browHeight,
      &P::browAnger, &P::flush, &P::headEuler, &P::stretch, &P::hop, &P::rightHand, &P::leftHand);
  return mixed;
}

}  // namespace zestivo::art

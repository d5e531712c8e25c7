#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zestivo::art {

enum class Mood { Idle, Eager, Chewing, Disgusted, Angry, Sad, OnFire, Cheering };

/// Everything about an eater that moves. The defaults are a calm smile.
struct EaterPose {
  // Blend weights of the face.
  float grin = 0;
  float gape = 0;
  float frown = 0;
  float puff = 0;
  float tongueOut = 0;

  float upperLid = 0.12f;  ///< 0 is wide open; at 1 both lids meet.
  float lowerLid = 0;
  float eyeSize = 1;
  float browHeight = 0;
  float browAnger = 0;  ///< Degrees; negative is worried.
  Color flush = kWhite;

  Vec3 headEuler = kZero;
  float stretch = 0;  ///< Taller and thinner above 0, squashed below.
  float hop = 0;
  Vec3 rightHand{1.3f, -1.35f, -0.75f};
  Vec3 leftHand{-1.3f, -1.35f, -0.75f};
};

/// How an eater acts a mood, `time` seconds into it.
EaterPose PoseFor(Mood mood, float time);
EaterPose Mix(const EaterPose& from, const EaterPose& to, float t);

}  // namespace zestivo::art

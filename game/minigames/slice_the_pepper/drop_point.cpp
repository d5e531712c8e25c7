/*
 * Sends riding halves off the belt: each one that enters the trigger is pushed upwards and scaled
 * down to nothing.
 */
#include "game/minigames/slice_the_pepper/drop_point.h"

#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/shared/cut_plane_slicer.h"
#include "game/minigames/slice_the_pepper/tags.h"

namespace zestivo::slice_the_pepper {
namespace {

constexpr Vec3 kToss{0, 50, -1};

}  // namespace

void DropPoint::OnTriggerEnter(Collider& other) {
  Node& half = other.GetNode();
  if (half.Tag() != kSliceableTag || half.Layer() != kHullLayer) return;
  // Leaving the hull layer makes the check above fail on a later entry, so a half is tossed only
  // once.
  half.SetLayer(kDefaultLayer);
  half.Get<RigidBody>().AddForce(kToss);
  Tween::Scale(half, kZero, kShrinkSeconds);
}

}  // namespace zestivo::slice_the_pepper

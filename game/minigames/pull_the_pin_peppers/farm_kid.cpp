/*
 * Acts out what happens to each bale once the rules have removed it. A bale's Eaten or Binned
 * signal leads to a visual copy that is tossed to the mouth or the bin and destroyed on arrival,
 * while OnUpdate() steers the eater's gaze and its lasting mood. Short reactions go through
 * React() and are timed by the tosses and by a single savouring routine.
 */
#include "game/minigames/pull_the_pin_peppers/farm_kid.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/toss.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using art::Mood;

// Shared by every first hop, into the mouth or the bin.
constexpr float kSwallowSeconds = 0.14f;
// Keeps the gaze off bales that rest or creep in the hopper.
constexpr float kFallingSpeed = 1.5f;

}  // namespace

// Both handlers and the list keep referring to the bale, which must therefore outlive its drop;
// MoneyBale only deactivates its node.
void FarmKid::Follow(MoneyBale& bale, Color juice) {
  _bales.emplace_back(bale);
  bale.Eaten.Connect(this, [this, &bale, juice] { bale.IsPepper() ? Gulp(bale, juice) : SpitOut(bale); });
  bale.Binned.Connect(this, [this, &bale] { ThrowAway(AddLikeness(bale), 0, kSwallowSeconds); });
}

void FarmKid::OnUpdate() {
  const MoneyBale* lowest = nullptr;
  for (const Ref<MoneyBale>& bale : _bales) {
    const Node& node = bale->GetNode();
    if (!node.IsActive() || glm::length(node.Get<RigidBody>().Velocity()) < kFallingSpeed) continue;
    // The lowest falling bale is the next to arrive, so it decides both gaze and mood.
    if (!lowest || node.Position().y < lowest->GetNode().Position().y) lowest = &*bale;
  }
  _eater->Watch(lowest ? &lowest->GetNode() : nullptr);
  // Once Finish() has set a mood it wins. Until then falling junk gives Idle, and a pepper or
  // nothing at all gives Eager.
  _eater->SetMood(_finalMood.value_or(lowest && !lowest->IsPepper() ? Mood::Idle : Mood::Eager));
}

// Reads the pose of a node that is already inactive when the signals arrive.
Node& FarmKid::AddLikeness(const MoneyBale& bale) {
  const Node& original = bale.GetNode();
  return art::AddTrim(GetNode(), "Likeness", original.Get<MeshRenderer>().GetMesh(),
                      {.position = original.Position(), .euler = original.Euler()});
}

void FarmKid::Gulp(const MoneyBale& pepper, Color juice) {
  Node& likeness = AddLikeness(pepper);
  Tween::Scale(likeness, 0.45f, kSwallowSeconds).Eased(Ease::InQuad);
  art::Toss(likeness, _eater->Mouth(), 0, kSwallowSeconds).OnComplete([this, &likeness, juice] {
    art::SplashJuice(GetNode(), likeness.Position() + kBack * 0.4f, juice, {.scale = 0.9f});
    likeness.Destroy();
  });
  // Restarting puts off the chewing: with peppers at 0 and 0.2 seconds, it begins at 0.45 instead
  // of 0.25.
  StopRoutine(_savouring);
  _savouring = StartRoutine(Savour());
}

/// The mouth stays open for as long as peppers keep coming.
Routine FarmKid::Savour() {
  constexpr float kOpen = 0.25f;
  constexpr float kChew = 0.45f;
  _eater->React(Mood::Eager, kOpen);
  co_await Seconds(kOpen);
  _eater->React(Mood::Chewing, kChew);
  co_await Seconds(kChew);
  // Read after the waits, so a meal that ends during the chewing still gets its hearts.
  if (_finalMood) {
    art::BurstHearts(GetNode(), _eater->Mouth().Position() + Vec3(0, 1.8f, -1.5f), {.scale = 1.6f});
  } else {
    _eater->React(Mood::OnFire, 0.9f);
  }
}

void FarmKid::SpitOut(const MoneyBale& junk) {
  constexpr float kFlight = 0.6f;
  // Otherwise a pending chew would replace the disgusted face.
  StopRoutine(_savouring);
  Node& likeness = AddLikeness(junk);
  art::Toss(likeness, _eater->Mouth(), 0, kSwallowSeconds).OnComplete([this, &likeness] {
    _eater->React(Mood::Disgusted, 1.2f);
    art::PuffSmoke(GetNode(), likeness.Position() + kBack * 0.4f, art::kGrass, {.scale = 0.7f});
    // One and a half turns, lasting exactly as long as the flight to the bin.
    Tween::RotateAround(likeness, kForward, 540, kFlight);
    ThrowAway(likeness, 2, kFlight);
  });
}

void FarmKid::ThrowAway(Node& likeness, float height, float seconds) {
  art::Toss(likeness, *_binOpening, height, seconds).OnComplete([this, &likeness] {
    art::PopRing(GetNode(), likeness.Position() + kUp + kBack, kWhite, {.scale = 0.8f});
    likeness.Destroy();
  });
}

}  // namespace zestivo::pull_the_pin_peppers

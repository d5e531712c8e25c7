/*
 * Turns the bales' signals and speeds into the banker's acting. Follow subscribes to a bale; from
 * then on OnUpdate picks what to watch, while Pack and Shred launch a likeness and a short
 * reaction. Once the final mood is set, it overrides the mood of each frame and holds back further
 * reactions.
 */
#include "game/minigames/pull_the_pin_peppers/bales/banker.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/toss.h"
#include "game/minigames/pull_the_pin_peppers/bales/receptacles.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using art::Mood;

constexpr float kDropSeconds = 0.18f;
constexpr float kFallingSpeed = 1.5f;

}  // namespace

void Banker::Follow(MoneyBale& bale) {
  _bales.emplace_back(bale);
  bale.Packed.Connect(this, [this, &bale] { Pack(bale); });
  bale.Shredded.Connect(this, [this, &bale] { Shred(bale); });
  bale.TurnedGreen.Connect(this, [this, &bale] {
    art::BurstSparkles(GetNode(), bale.GetNode().Position() + kBack * 0.6f, {.scale = 0.6f});
  });
}

void Banker::OnUpdate() {
  const MoneyBale* lowest = nullptr;
  for (const Ref<MoneyBale>& bale : _bales) {
    const Node& node = bale->GetNode();
    // Bales already taken are inactive, and slower ones count as resting.
    if (!node.IsActive() || glm::length(node.Get<RigidBody>().Velocity()) < kFallingSpeed) continue;
    if (!lowest || node.Position().y < lowest->GetNode().Position().y) lowest = &*bale;
  }
  art::Eater& eater = *_settings.eater;
  eater.Watch(lowest ? &lowest->GetNode() : nullptr);
  // Only the lowest falling bale decides: with a grey one at height 7 and a green one at 9, the
  // banker stays idle.
  eater.SetMood(_finalMood.value_or(lowest && !lowest->IsThisGrey() ? Mood::Eager : Mood::Idle));
}

Node& Banker::AddLikeness(const MoneyBale& bale) {
  // Mesh, pose and materials are copied during the signal, while the bale is still active.
  const Node& original = bale.GetNode();
  Node& likeness = art::AddTrim(GetNode(), "Likeness", original.Get<MeshRenderer>().GetMesh(),
                                {.position = original.Position(), .euler = original.Euler()});
  likeness.Get<MeshRenderer>().Materials = original.Get<MeshRenderer>().Materials;
  return likeness;
}

void Banker::Pack(const MoneyBale& bale) {
  // Read now and captured by value, so that the callback at the end of the toss need not go back
  // to the bale.
  const bool grey = bale.IsThisGrey();
  Node& likeness = AddLikeness(bale);
  art::Toss(likeness, SuitcaseOpening(*_settings.suitcase), 0, kDropSeconds).OnComplete([this, &likeness, grey] {
    art::PopRing(GetNode(), likeness.Position() + kUp * 0.5f + kBack, kWhite, {.scale = 0.8f});
    if (!grey) art::BurstCoins(GetNode(), likeness.Position() + kBack, {.scale = 0.7f});
    likeness.Destroy();
  });
  if (!_finalMood) _settings.eater->React(grey ? Mood::Idle : Mood::Cheering, 0.8f);
}

void Banker::Shred(const MoneyBale& bale) {
  const bool grey = bale.IsThisGrey();
  Node& likeness = AddLikeness(bale);
  // Squashing has twice the time of the drop, so the likeness vanishes halfway through it.
  Tween::Scale(likeness, Vec3(1, 0.2f, 1), kDropSeconds * 2).Eased(Ease::InQuad);
  art::Toss(likeness, ShredderMouth(*_settings.shredder), 0, kDropSeconds).OnComplete([&likeness] {
    likeness.Destroy();
  });
  if (!_finalMood) _settings.eater->React(grey ? Mood::Chewing : Mood::Sad, grey ? 0.6f : 2);
}

}  // namespace zestivo::pull_the_pin_peppers::bales

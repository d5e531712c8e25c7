/*
 * Counts peppers into the goal and draws the counted ones to a point. A trigger entry leads to
 * Count, which raises the signals and moves the pepper to another layer; the fixed update then
 * pulls what entered. Counting works whether or not the pull is enabled.
 */
#include "game/minigames/collect_peppers/collect_leaves_base_magnet.h"

#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::collect_peppers {
namespace {

constexpr int kLastFew = 5;

}  // namespace

void CollectLeavesBaseMagnet::Initialize(int count) {
  _allCount = count;
  if (!_startPosition) _startPosition = GetNode();
}

bool CollectLeavesBaseMagnet::Count(Collectibles& pepper) {
  if (pepper.IsCounted()) return false;
  ++_collectibleCounter;
  CheckCounters(pepper);
  // Comes after the signals, so their handlers still see the pepper on its old layer.
  pepper.GetNode().SetLayer(kCountedLayer);
  return true;
}

void CollectLeavesBaseMagnet::CheckCounters(Collectibles& pepper) {
  LeafCollected.Raise();
  DeleteLeafFromBroom.Raise(pepper);
  // With 20 peppers, numbers 15 to 19 raise LastFiveCollected and the 20th raises AllCollected.
  // The total is tested first because it would pass the second test too.
  if (_collectibleCounter >= _allCount) {
    AllCollected.Raise();
  } else if (_collectibleCounter >= _allCount - kLastFew) {
    LastFiveCollected.Raise();
  }
}

void CollectLeavesBaseMagnet::OnTriggerEnter(Collider& other) {
  auto* pepper = other.GetNode().Find<Collectibles>();
  // Peppers counted by a direct call to Count never join the list, so they aren't pulled.
  if (!pepper || !Count(*pepper)) return;
  _currentCollectibles.emplace_back(pepper);
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
}

void CollectLeavesBaseMagnet::OnFixedUpdate() {
  if (!Enable || !MagnetLaw::IsDue()) return;
  std::erase_if(_currentCollectibles, [](Ref<Collectibles> pepper) {
    // The null test must come first, since the others dereference the pepper.
    return !pepper || !pepper->IsLive() || pepper->Rigidbody().IsKinematic();
  });
  for (const Ref<Collectibles>& pepper : _currentCollectibles) {
    kLaw.AttractOrRepel(pepper->Rigidbody(), _startPosition->Position());
  }
}

}  // namespace zestivo::collect_peppers

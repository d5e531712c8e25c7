/*
 * Walks a level's tree depth first, readies the pepper on each active node and returns how many it
 * found.
 */
#include "game/minigames/collect_peppers/collectibles.h"

#include "engine/core/random.h"

namespace zestivo::collect_peppers {
namespace {

Vec3 RandomVector(float min, float max) {
  return {Random().Range(min, max), Random().Range(min, max), Random().Range(min, max)};
}

}  // namespace

int Collectibles::InitializeAllIn(Node& level) {
  // An inactive node cuts off its whole subtree: peppers below it are neither initialized nor
  // counted.
  if (!level.IsActive()) return 0;
  int count = 0;
  if (auto* pepper = level.Find<Collectibles>()) {
    pepper->Initialize();
    ++count;
  }
  for (Node* child : level.Children()) count += InitializeAllIn(*child);
  return count;
}

void Collectibles::Initialize() {
  // Rigidbody() dereferences this, so a pepper must be initialized before its body is used.
  _rigidbody = GetNode().Get<RigidBody>();
  // Each axis draws its own factor, so peppers differ in proportions as well as in size.
  GetNode().SetLocalScale(RandomVector(1.5f, 2));
  GetNode().SetEuler(RandomVector(-90, 90));
}

}  // namespace zestivo::collect_peppers

#include "game/minigames/pull_the_pin_peppers/money_bale.h"

#include "engine/physics/colliders.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pull_the_pin_peppers/pin.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/pin_shredder.h"
#include "game/minigames/pull_the_pin_peppers/pin_suitcase.h"

namespace zestivo::pull_the_pin_peppers {

void MoneyBale::OnCreate() {
  _meshRenderer = GetNode().Get<MeshRenderer>();
  _rigidbody = GetNode().Get<RigidBody>();
  _rigidbody->Options.sleepThreshold = std::numeric_limits<float>::max();
  _rigidbody->Options.solverIterations = 20;
  _rigidbody->Options.solverVelocityIterations = 5;
}

void MoneyBale::ScaleDownCollider() { GetNode().Get<SphereCollider>().SetRadius(0); }

void MoneyBale::ChangeThisColorGreen() {
  _meshRenderer->Materials = {_settings.greenMaterial};
  ThisIsGrey = false;
  RemoveConstraints();
}

void MoneyBale::ChangeThisColorGrey() {
  _meshRenderer->Materials = {_settings.greyMaterial};
  ThisIsGrey = true;
  AddConstraints();
}

void MoneyBale::Freeze(Axes position, Axes rotation) {
  _rigidbody->Options.frozenPosition = position;
  _rigidbody->Options.frozenRotation = rotation;
}

void MoneyBale::OnCollisionExit(const Contact& contact) {
  const Node& other = contact.other.GetNode();
  const auto* neighbour = other.Find<MoneyBale>();
  if (other.Find<Pin>() || (ThisIsGrey && neighbour && neighbour->ThisIsGrey)) RemoveConstraints();
}

void MoneyBale::OnTriggerEnter(Collider& other) {
  const Node& receptacle = *other.GetNode().Parent();
  if (auto* bin = receptacle.Find<PinSuitcase>()) DropInto(*bin);
  if (auto* mouth = receptacle.Find<PinShredder>()) DropInto(*mouth);
}

void MoneyBale::DropInto(PinSuitcase& bin) {
  bin.OnObjectDrop(_meshRenderer->Materials.at(0), true, IsPepper());
  GetNode().SetActive(false);
  Binned.Raise();
  PinMiniGameManager::Instance->OnNewBaleDrops(true, IsPepper());
  VibrationManager::Vibrate(IsPepper() ? HapticKind::Warning : HapticKind::LightImpact);
}

void MoneyBale::DropInto(PinShredder& mouth) {
  mouth.OnObjectDrop(_meshRenderer->Materials.at(0), IsPepper());
  GetNode().SetActive(false);
  Eaten.Raise();
  PinMiniGameManager::Instance->OnNewBaleDrops(IsPepper(), IsPepper());
  VibrationManager::Vibrate(IsPepper() ? HapticKind::LightImpact : HapticKind::Warning);
}

}  // namespace zestivo::pull_the_pin_peppers

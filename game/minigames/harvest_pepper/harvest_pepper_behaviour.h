#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/minigames/harvest_pepper/pepper_type.h"

namespace zestivo::harvest_pepper {

class HarvestCrateBehaviour;

/// A pepper on a plant. Sucked up, it flies to the nozzle, through the hose, and drops out of its crate's pipe.
class HarvestPepperBehaviour final : public Component {
 public:
  struct Settings {
    Ref<RigidBody> rigidbody;
    PepperType pepperType = PepperType::Red;
  };

  static constexpr float kShrinkSeconds = 0.05f;
  static constexpr float kToNozzleSeconds = 0.1f;
  static constexpr float kThroughHoseSeconds = 0.4f;

  explicit HarvestPepperBehaviour(const Settings& settings)
      : PepperType(settings.pepperType), _rigidbody(settings.rigidbody) {}

  void Initialize(Node& fallPoint, HarvestCrateBehaviour& crate);
  void VacuumPepper(Node& target1, Node& target2);

  HarvestCrateBehaviour* ParentCrate() const { return _parentCrate.Get(); }
  Node* FallPoint() const { return _fallPoint.Get(); }

  harvest_pepper::PepperType PepperType;
  bool IsVacuumed = false;
  bool IsOnCrate = false;  ///< Already counted.

 private:
  Ref<RigidBody> _rigidbody;
  Ref<Node> _fallPoint;
  Vec3 _initScale{1};
  Ref<HarvestCrateBehaviour> _parentCrate;
};

}  // namespace zestivo::harvest_pepper

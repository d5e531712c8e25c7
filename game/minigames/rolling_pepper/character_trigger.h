#pragma once

#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "game/minigames/rolling_pepper/platform_object.h"

namespace zestivo::rolling_pepper {

/// The volume at the character's mouth. An item that rides into it is drawn into the mouth and shrinks away, and the
/// mouth eats a pepper or spits out anything else.
class CharacterTrigger final : public Component, public ContactListener {
 public:
  static constexpr float kSwallowSeconds = 0.3f;

  struct Settings {
    Ref<Node> eatFinishPosition;  ///< A child of the trigger's node, inside the mouth.
  };

  explicit CharacterTrigger(Settings settings) : _eatFinishPosition(settings.eatFinishPosition) {}

  Signal<> OnEat;
  Signal<> OnPuke;
  /// Before `OnEat` or `OnPuke`, with the item on its way into the mouth.
  Signal<PlatformObject&> Swallowing;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Node> _eatFinishPosition;
};

}  // namespace zestivo::rolling_pepper

#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Relays the clip events of the `Animator` on its node. An event with an empty key is the one without a parameter.
class AnimEventTriggerDetector final : public Component {
 public:
  void OnAnimEvent(const std::string& eventKey) { AnimEventOccured.Raise(eventKey); }
  void OnAnimEventNonParam() { AnimEventOccuredNonParam.Raise(); }

  Signal<const std::string&> AnimEventOccured;
  Signal<> AnimEventOccuredNonParam;

 private:
  void OnCreate() override;
};

}  // namespace zestivo

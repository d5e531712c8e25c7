#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace zestivo::blend_game {

class BlendObject;

/// A trigger box along a food. The first collider to enter it cuts that piece off, once.
class ColliderPart final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<BlendObject> blendObject;
    float blendPercent = 0;  ///< What remains of the food once this piece is cut; below 1.1 the food is used up.
  };

  explicit ColliderPart(Settings settings) : _blendObject(settings.blendObject), _blendPercent(settings.blendPercent) {}

  float BlendPercent() const { return _blendPercent; }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<BlendObject> _blendObject;
  float _blendPercent;
};

}  // namespace zestivo::blend_game

#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace zestivo::slice_the_pepper {

/// A trigger along the belt that tosses each riding half up and shrinks it away.
class DropPoint final : public Component, public ContactListener {
 public:
  static constexpr float kShrinkSeconds = 1.5f;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zestivo::slice_the_pepper

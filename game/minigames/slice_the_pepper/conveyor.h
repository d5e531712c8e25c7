#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace zestivo::slice_the_pepper {

/// On the belt's collider: carries the loose halves that land on it, ahead of the halves that ride by themselves.
class Conveyor final : public Component, public ContactListener {
 public:
  explicit Conveyor(float beltSpeed) : _beltSpeed(beltSpeed) {}

 private:
  void OnCollisionStay(const Contact& contact) override;

  float _beltSpeed;
};

}  // namespace zestivo::slice_the_pepper

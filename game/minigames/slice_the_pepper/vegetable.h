#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace zestivo::slice_the_pepper {

enum class VegetableType { NormalPepper, BellPepper, ChilliPepper };

/// Rides the belt towards the eater. Its node has the mesh, a collider and the tag `kSliceableTag`.
class Vegetable final : public Component {
 public:
  struct Settings {
    slice_the_pepper::VegetableType type = slice_the_pepper::VegetableType::NormalPepper;
    Material crossSection;
    float speed = 0.2f;
    bool isSliced = false;
  };

  explicit Vegetable(Settings settings)
      : VegetableType(settings.type),
        CrossSection(std::move(settings.crossSection)),
        IsSliced(settings.isSliced),
        Speed(settings.speed) {}

  void IgnoreCollision(const std::vector<Ref<Collider>>& colliders);

  slice_the_pepper::VegetableType VegetableType;
  Material CrossSection;  ///< What its cut faces show.
  bool IsSliced;
  bool Moving = true;
  float Speed;

 private:
  void OnUpdate() override;
};

}  // namespace zestivo::slice_the_pepper

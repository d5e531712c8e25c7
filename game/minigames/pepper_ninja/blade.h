#pragma once

#include "game/minigames/pepper_ninja/pepper_ninja_cutter_controller.h"

namespace zestivo::pepper_ninja {

// Where the blade may go, in the plane of the flights.
inline constexpr float kBladeMinX = -2.3f;
inline constexpr float kBladeMaxX = 2.3f;
inline constexpr float kBladeMinY = 0.4f;
inline constexpr float kBladeMaxY = 6.4f;
inline constexpr Vec3 kBladeRest{0.9f, 2.6f, 0};
/// The radius of the blade holder's trigger: no more than the slicer reaches either side of its plane, so that the
/// spinning edge lies across whatever the hub touches, at any angle.
inline constexpr float kBladeReach = 0.1f;

struct BladeParts {
  Ref<PepperNinjaCutterController> cutter;
  Ref<PepperNinjaSliceHandler> slicer;
};

/// A throwing star that follows the finger, with its glow and its trail. Its cuts splash juice and seeds about `stage`.
BladeParts AddBlade(Node& stage, PepperNinjaInputManager& input, PepperNinjaBlenderBehaviour& blender,
                    const std::shared_ptr<PepperNinjaSliceHandler::Hulls>& hulls);

}  // namespace zestivo::pepper_ninja

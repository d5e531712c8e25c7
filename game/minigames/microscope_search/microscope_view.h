#pragma once

#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "game/minigames/microscope_search/microscope_view_scenario.h"
#include "game/minigames/microscope_search/sick_pepper_cell.h"
#include "game/minigames/shared/drag_tool/injector_controller.h"

namespace zestivo::microscope_search {

/// A cell of the layout on the slide, whose x runs up the screen and whose z runs to its left, with y towards the
/// viewer: `place` is the cell's x and z, in the slide's units.
struct CellSpot {
  Vec2 place;
  float size = 1;
};

/// The slide's round field reaches this far from its middle, in slide units.
inline constexpr float kFieldRadius = 4.2f;
/// The injector's needle reaches this far from the middle along each axis.
inline constexpr float kReach = 3.1f;
/// Where the needle waits, clear of every cell.
inline constexpr Vec2 kInjectorStart{-2.95f, -2.7f};

struct MicroscopeView {
  Ref<Node> container;
  Ref<InjectorController> injector;
  std::vector<Ref<SickPepperCell>> cells;
};

/// The view through the eyepiece, hung in front of the camera and switched off. The finger's drags are scaled so
/// that the injector keeps up with it on the screen.
MicroscopeView AddMicroscopeView(Camera& camera, MicroscopeSearchInputManager& input, std::span<const CellSpot> cells);

}  // namespace zestivo::microscope_search

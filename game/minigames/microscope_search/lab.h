#pragma once

#include "engine/scene/node.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo::microscope_search {

// The set is modelled as the camera sees it: x to the right, +z away from the viewer, the bench top at y = 0.

inline constexpr Vec3 kMicroscopePlace{1.35f, 0, 0.9f};
/// Where the scientist looks into the microscope, on the microscope's node.
inline constexpr Vec3 kEyepiece{-0.55f, 4.3f, 0.05f};

LightAndShadowSettings LabLight();

/// The tiled wall, the bench with its cupboards, the shelves and the glassware.
void AddLab(Node& set);

/// The big glossy microscope, standing on y = 0 and facing -z.
Node& AddMicroscope(Node& set);

}  // namespace zestivo::microscope_search

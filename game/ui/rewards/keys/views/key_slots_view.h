#pragma once

#include "engine/render/mesh.h"
#include "game/ui/rewards/bubbles/views/floating_overlays.h"

namespace zestivo {

/// The scale of the key while it is in its bubble, and as it sets off from there.
inline constexpr float kFloatingKeySize = 76 * kOverlayUnit;

MeshPtr TiltedKeyMesh();

/// Three sockets under the money counter.
void AddKeySlots(Node& plane);

}  // namespace zestivo

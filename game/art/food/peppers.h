#pragma once

#include "game/art/model.h"

namespace zestivo::art {

/// Chili: long, thin and curved. Jalapeno: short and plump. Both lie along z with the stem at +z and are about 2 and
/// 1.5 long. Bell: five-lobed, upright, about 1 across.
enum class PepperKind { Chili, Jalapeno, Bell };

/// About 1800 triangles for the star of a scene, 600 for one of a dozen, 180 for one of a heap.
enum class Detail { Hero, Prop, Crowd };

struct PepperLook {
  PepperKind kind = PepperKind::Chili;
  Color color = kRed;
  Detail detail = Detail::Prop;

  bool operator==(const PepperLook&) const = default;
};

/// Centred on the origin, and closed, so it can be sliced.
Shape Pepper(const PepperLook& look);
MeshPtr PepperMesh(const PepperLook& look);
Node& AddPepper(Node& parent, const PepperLook& look, const NodeSettings& placement = {});

/// For cut faces: a rim of skin, pale flesh and a ring of seeds, filling the texture.
Material CutFace(Color skin);

}  // namespace zestivo::art

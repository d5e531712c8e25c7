#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh.h"

namespace zestivo {

struct SoapBubble {
  /// Blows it up when shown and on "Reset", and bounces it on "Hit". "Pop" ends with an event that has no key.
  Ref<Animator> animator;
  Ref<Node> contents;
};

/// A shimmering bubble of radius 1 around a mesh, for a camera that looks along +z. Three draws, on unscaled time.
SoapBubble AddSoapBubble(Node& node, MeshPtr contents);

}  // namespace zestivo

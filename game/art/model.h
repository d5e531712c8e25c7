#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/art/palette.h"
#include "game/art/shapes/shape.h"

namespace zestivo::art {

/// A child that shows a mesh.
Node& AddModel(Node& parent, std::string name, MeshPtr mesh, const NodeSettings& placement = {},
               Material material = {});

/// The same without a shadow of its own: half the cost, for small parts and distant scenery.
Node& AddTrim(Node& parent, std::string name, MeshPtr mesh, const NodeSettings& placement = {}, Material material = {});

/// See-through and shiny.
Material Glass(Color tint = Color::Hex(0xD9F6FF), float opacity = 0.3f);

}  // namespace zestivo::art

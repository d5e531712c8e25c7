/*
 * Lays the text out in a box centred on the node and, for each letter quad, moves its corners into
 * world space before adding it to the frame.
 */
#include "engine/ui/text_3d.h"

#include "engine/scene/node.h"
#include "engine/ui/lettering.h"

namespace zestivo {

Text3D::Text3D(Settings settings)
    : Style(settings.style),
      Box(settings.box),
      FacesCamera(settings.facesCamera),
      OnTop(settings.onTop),
      _text(std::move(settings.text)) {}

int Text3D::Layer() const { return GetNode().Layer(); }

void Text3D::Draw(FrameGeometry& geometry) {
  const Node& node = GetNode();
  const Mat4 toWorld =
      FacesCamera ? ComposeMatrix(node.Position(), geometry.EyeRotation(), node.WorldScale()) : node.WorldMatrix();
  // The layout stays in the node's own space, so moving the node or the camera reuses it; a new
  // text, style or box rebuilds it.
  const TextLayout& layout = _layout.For(_text, Style, {-Box / 2.0f, Box / 2.0f});
  ForEachLetterQuad(layout, Style, 1, [&](const TexturePtr& texture, Quad quad) {
    for (DrawVertex& corner : quad) corner.position = toWorld * Vec4(corner.position, 1);
    geometry.AddQuad({.texture = texture, .paint = Paint::DistanceField, .onTop = OnTop}, quad);
  });
}

}  // namespace zestivo

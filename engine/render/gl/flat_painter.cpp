/*
 * Draws loose triangles from one buffer that is filled anew for each call. The constructor records
 * the vertex layout once; `Draw` then picks one of three programs, compiled on first use, and sets
 * the blending, depth test and culling that it relies on. Colours are premultiplied in the vertex
 * shader.
 */
#include "engine/render/gl/flat_painter.h"

#include <cstddef>

namespace zestivo::gl {
namespace {

// An additive colour leaves with an alpha of 0, so blending takes nothing away from what is behind
// it. The two edges are field values: widths of (0.1, 0.05) put the fill's edge at 0.45 and the
// outline's at 0.35.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec2 aWidths;
uniform mat4 uMatrix;
uniform float uCovers;  // 0 when additive
out vec4 vColor;
out vec4 vOutlineColor;
out vec4 vUvEdges;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb, uCovers) * color.a; }

void main() {
  gl_Position = uMatrix * aPosition;
  vColor = Premultiplied(aColor);
  vOutlineColor = aWidths.x > 0.0 ? Premultiplied(aOutlineColor) : vec4(0);
  vUvEdges = vec4(aUv, 0.5 - aWidths.y, 0.5 - aWidths.y - aWidths.x);
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D uPicture;
in vec4 vColor;
in vec4 vOutlineColor;
in vec4 vUvEdges;
out vec4 result;

void main() {
#if FIELD
  float field = texture(uPicture, vUvEdges.xy).a;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))) * 1.2, 1e-4);
  vec2 inside = clamp((field - vUvEdges.zw) / perPixel + 0.5, 0.0, 1.0);
  result = vColor * inside.x + vOutlineColor * (inside.y - inside.x);
#elif TEXTURED
  result = vColor * texture(uPicture, vUvEdges.xy, -0.4);
#else
  result = vColor;
#endif
}
)";

}  // namespace

FlatPainter::FlatPainter(Device& device) : _device(device) {
  glBindVertexArray(_layout);
  // Attribute pointers remember the buffer bound here; later uploads refill that same buffer, so
  // the layout stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, outlineColor));
  SetAttribute(4, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, outlineWidth));
}

void FlatPainter::Draw(std::span<const DrawVertex> vertices, const TexturePtr& texture, const Style& style) {
  if (texture) _device.textures.Bind(*texture);
  const Program& program = ProgramFor(texture != nullptr, style.paint);
  program.Use();
  program.Set("uMatrix", style.matrix);
  program.Set("uCovers", style.blend != Blend::Additive);
  SetBlend(style.blend);
  SetEnabled(GL_DEPTH_TEST, style.depthTest);
  glDisable(GL_CULL_FACE);

  glBindVertexArray(_layout);
  Upload(GL_ARRAY_BUFFER, _vertices, vertices, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, vertices.size());
  _device.CountDraw(vertices.size());
}

const Program& FlatPainter::ProgramFor(bool textured, Paint paint) {
  const bool field = textured && paint == Paint::DistanceField;
  // Plain is 0, textured 1 and a distance field 2; a field needs a texture, so 3 cannot arise.
  std::optional<Program>& program = _programs[textured + field];
  if (!program) {
    program.emplace(Define("TEXTURED", textured) + Define("FIELD", field), kVertexShader, kFragmentShader);
  }
  return *program;
}

}  // namespace zestivo::gl

/*
 * Lays part of the scene target into the current viewport in one pass that blurs along edges. The
 * caller binds the framebuffer and viewport first, as `DrawTo` does; `Draw` then expresses the
 * same area in clip space, texture space and whole pixels for the shaders.
 */
#include "engine/render/gl/edge_smoother.h"

namespace zestivo::gl {
namespace {

// Needs no vertex data: the vertex numbers 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1,
// 1), in strip order.
constexpr const char* kVertexShader = R"(
uniform vec4 uPlace;   // in clip space: left, bottom, right, top
uniform vec4 uSource;  // in texture space, likewise
out vec2 vUv;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(mix(uPlace.xy, uPlace.zw, corner), 0.0, 1.0);
  vUv = mix(uSource.xy, uSource.zw, corner);
}
)";

// On even ground the differences are 0, both look-ups meet and the pixel stays as it is. With a
// brightness of 1 above and 0 below, `along` starts as (-2, 0), the damping is 0.0625, and the
// resulting -8 is clamped to -1.5 pixels, so the blend runs sideways along the edge.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uPicture;
uniform vec4 uBounds;  // the centres of the outermost pixels to read
uniform vec4 uPixels;  // the same pixels, by their column and row
uniform vec4 uTexel;   // one pixel, in texture space, and the picture's size in pixels
in vec2 vUv;
out vec4 result;

// How far along an edge the blur reaches either way, in pixels.
const float kReach = 1.5;
// Keeps a faint or short edge from reaching far: a fraction of the neighbours' brightness, and a least amount.
const float kReachDamping = 1.0 / 8.0;
const float kLeastDamping = 1.0 / 128.0;

vec4 At(vec2 uv) { return texture(uPicture, clamp(uv, uBounds.xy, uBounds.zw)); }
// A whole pixel, unfiltered, which costs a software renderer a quarter of a filtered look-up.
vec4 Pixel(ivec2 at) { return texelFetch(uPicture, clamp(at, ivec2(uPixels.xy), ivec2(uPixels.zw)), 0); }

// Premultiplied colour; a clear pixel counts as mid grey, so that any colour stands out against it.
float Luma(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)) + 0.5 * (1.0 - colour.a); }

void main() {
  // The four diagonal neighbours tell which way an edge runs.
  ivec2 at = ivec2(vUv * uTexel.zw);
  float nw = Luma(Pixel(at + ivec2(-1, 1))), ne = Luma(Pixel(at + ivec2(1, 1)));
  float sw = Luma(Pixel(at + ivec2(-1, -1))), se = Luma(Pixel(at + ivec2(1, -1)));

  // The edge runs across the way that brightness changes most. Two filtered look-ups along it, not four, are what a
  // software renderer can afford over the whole screen: a longer reach would need a second pair to see whether it
  // crosses another edge.
  vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
  float damping = max((nw + ne + sw + se) * 0.25 * kReachDamping, kLeastDamping);
  along *= 0.25 / (min(abs(along.x), abs(along.y)) + damping);
  along = clamp(along, -kReach, kReach) * uTexel.xy;
  result = 0.5 * (At(vUv - along) + At(vUv + along));
}
)";
Vec4 Corners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x, max.y}; }

}  // namespace

EdgeSmoother::EdgeSmoother(Device& device) : _device(device), _program("", kVertexShader, kFragmentShader) {}

void EdgeSmoother::Draw(const SceneTarget& target, const PixelRect& area, glm::ivec2 size, Blend blend) {
  // Texture space spans the whole target, which may be larger than the picture: in a target 1024
  // wide, a picture 512 wide ends at 0.5, yet at 1 in clip space.
  const Vec2 texel = 1.0f / Vec2(target.Size());
  const Vec2 from(area.origin), to(area.origin + area.size);
  _program.Use();
  _program.Set("uPlace", Corners(from / Vec2(size) * 2.0f - 1.0f, to / Vec2(size) * 2.0f - 1.0f));
  _program.Set("uSource", Corners(from * texel, to * texel));
  // Half a pixel inward, so that filtered look-ups do not mix in what lies outside the area.
  _program.Set("uBounds", Corners((from + 0.5f) * texel, (to - 0.5f) * texel));
  _program.Set("uPixels", Corners(from, to - 1.0f));
  _program.Set("uTexel", Vec4(texel, Vec2(target.Size())));

  glBindTexture(GL_TEXTURE_2D, target.GetPicture());
  SetBlend(blend);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_layout);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // The strip's four vertices make two triangles, which count as six vertices.
  _device.CountDraw(6);
}

}  // namespace zestivo::gl

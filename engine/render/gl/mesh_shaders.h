/*
 * Supplies the GLSL for two passes: a depth-only one for the shadow map, and a shaded one that
 * looks that map up. In the shaded pass the vertex stage hands on two finished colours, a
 * highlight offset and shadow coordinates, and the pixel stage blends them into premultiplied
 * colour. Both vertex stages take their attributes at the same locations, and those must match
 * `MeshStore::Attribute`, whose first free number is 5.
 */
#pragma once

// The variants are chosen by LIT, TEXTURED, SHADOWED, FOGGY and SOFTWARE. Colours stay in sRGB, as the designer wrote
// them, and are multiplied by the root of the linear light. Vertices work out their colour in the sun and in shadow; a
// pixel only chooses between the two and adds the shine.
namespace zestivo::gl {

// The shaded pass uses these names without declaring them, so this text has to precede its stages.
// std140 fixes the offsets: the matrices fill bytes 0 to 127, `uEye` starts at 128 and `uFog` at
// 256. Reordering a member changes the layout that the buffer's contents must follow.
inline constexpr const char* kLightingBlock = R"(
layout(std140) uniform Lighting {
  mat4 uViewProjection, uWorldToShadow;
  vec4 uEye, uDepth, uToSun, uSunColor, uAmbient, uAmbientRise, uShadow, uFogColor, uFog;
};
)";

// `aRows` takes locations 5 to 7, each holding one row of the transform, which is why vectors
// stand to the left of it. `uEye.w` at 1 makes the eye a point, at 0 a single direction for every
// vertex. A normal facing the sun gets 1, one side-on 0.35 / 1.35 = 0.26. With `uSunColor.w` at 1,
// shadow cuts the first to 0.10 but leaves the second, so the two colours meet there.
// `vShadowDepth.w` is written even without LIT because fog reads it.
inline constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGloss;
layout(location = 5) in mat3x4 aRows;
layout(location = 8) in vec4 aTint;
layout(location = 9) in float aGlow;
uniform vec4 uUvPlacement;
uniform float uGloss;
uniform float uNormalSign;
centroid out vec4 vSunlitAlpha;
centroid out vec4 vShadedRim;
out vec4 vGlint;
out vec4 vShadowDepth;
out vec2 vUv;

// The matrix of cofactors carries a normal through any scale, even one of zero.
vec3 WorldNormal() {
  vec3 x = aRows[0].xyz, y = aRows[1].xyz, z = aRows[2].xyz;
  vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
  return normal * uNormalSign * inversesqrt(dot(normal, normal) + 1e-30);
}

vec3 Lit(vec3 color, vec3 normal, float sun) {
  return color * sqrt(mix(uAmbient.rgb + uAmbientRise.rgb * normal.y + uSunColor.rgb * sun, vec3(1), aGlow));
}

void main() {
  vec4 world = vec4(aPosition * aRows, 1);
  gl_Position = uViewProjection * world;
  vUv = aUv * uUvPlacement.xy + uUvPlacement.zw;
  vSunlitAlpha = aColor * aTint;
  vShadowDepth.w = dot(uDepth, world);
#if LIT
  vec3 normal = WorldNormal();
  vec3 toEye = normalize(uEye.xyz - world.xyz * uEye.w);
  float gloss = aGloss * uGloss;

  // A shadow leaves the light that wraps round the far side, so the edge of an object's own shadow does not show.
  float facing = dot(normal, uToSun.xyz);
  float sun = max(facing + 0.35, 0.0) / 1.35;
  float shadedSun = mix(sun, min(sun, 0.26 - 0.16 * facing), uSunColor.w);
  vShadedRim = vec4(Lit(vSunlitAlpha.rgb, normal, shadedSun), (1.0 - abs(dot(normal, toEye))) * sqrt(gloss));
  vSunlitAlpha.rgb = Lit(vSunlitAlpha.rgb, normal, sun);

  // How far the normal is from mirroring the sun, in radii of the highlight. It can be interpolated as it is.
  vGlint = vec4((normal - normalize(toEye + uToSun.xyz)) * (2.0 + 1.9 * gloss), gloss * gloss);

  // Looking up the shadow a little off the surface keeps the surface from shadowing itself.
  vec3 lift = normal * 2.6 * sqrt(max(1.0 - facing * facing, 0.0)) + uToSun.xyz * 1.2;
  vShadowDepth.xyz = (uWorldToShadow * (world + vec4(lift * uShadow.x, 0))).xyz;
#endif
}
)";

// `uOpaque` at 1 makes the pixel ignore alpha. `uCovers` at 0 writes zero alpha and lets fog fade
// the colour to black instead of adding its own. The shine weakens only below an alpha of 1/6:
// 0.25 keeps all of it, 0.05 keeps 0.3. In the software path `side` is -1 or 1 on each axis, and
// two neighbours that read 1 and 0 end at 0.75 and 0.25. Capping the depth at 1 keeps a point past
// the map's far end lit by a texel that holds 1.
inline constexpr const char* kMeshFragmentShader = R"(
uniform sampler2D uPicture;
uniform sampler2DShadow uShadowMap;
uniform float uLevelBias;
uniform float uOpaque;
uniform float uCovers;  // 0 when additive
centroid in vec4 vSunlitAlpha;
centroid in vec4 vShadedRim;
in vec4 vGlint;
in vec4 vShadowDepth;
in vec2 vUv;
out vec4 result;

float SunOnDiagonal(vec2 center, float slant) {
  vec3 at = vec3(center, min(vShadowDepth.z, 1.0));
  vec3 reach = vec3(0.9 * slant, 0.9, 0) * uShadow.y;
  return (texture(uShadowMap, at + reach) + texture(uShadowMap, at - reach)) * 0.5;
}

// From 0 in the sun to 1 in full shadow.
float Shade() {
#if !SHADOWED
  float sun = 1.0;
#elif SOFTWARE
  // Half the look-ups: neighbouring pixels take different diagonals, and learn each other's through the derivatives.
  vec2 side = fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0;
  vec2 outwards = (dFdx(vShadowDepth.xy) * side.x + dFdy(vShadowDepth.xy) * side.y) * 0.5;
  float sun = SunOnDiagonal(vShadowDepth.xy + outwards, side.x * side.y);
  sun -= (dFdx(sun) * side.x + dFdy(sun) * side.y) * 0.25;
#else
  float sun = (SunOnDiagonal(vShadowDepth.xy, 1.0) + SunOnDiagonal(vShadowDepth.xy, -1.0)) * 0.5;
#endif
  return (1.0 - sun) * clamp(uShadow.z - uShadow.w * vShadowDepth.w, 0.0, 1.0);
}

float Shine(float shade) {
  // A tight spot inside a broad, faint sheen.
  vec2 lobes = max(1.0 - dot(vGlint.xyz, vGlint.xyz) * vec2(1.0, 0.24), 0.0);
  float rim = clamp(vShadedRim.w, 0.0, 1.0);
  lobes *= lobes;
  float glint = dot(lobes * lobes, vec2(0.9, 0.17));
  return clamp(glint * vGlint.w * (1.0 - shade * uSunColor.w) + rim * rim * rim * 0.26, 0.0, 1.0);
}

void main() {
  vec4 color = vec4(vSunlitAlpha.rgb, 1);
#if LIT
  float shade = Shade();
  color.rgb = mix(color.rgb, vShadedRim.rgb, shade);
#endif
#if TEXTURED
  color *= texture(uPicture, vUv, uLevelBias);
#endif
  color = min(color, 1.0) * max(vSunlitAlpha.a, uOpaque);
  color.a = max(color.a, uOpaque);
#if LIT
  // The shine lies on top as a white film, which glass keeps until it has all but faded away.
  color = mix(color, vec4(1), Shine(shade) * min(color.a * 6.0, 1.0));
#endif
#if FOGGY
  float depth = max(vShadowDepth.w, 0.0);
  float fog = clamp(uFog.x + uFog.y * depth, 0.0, 1.0) + 1.0 - exp(-depth * (uFog.z + uFog.w * depth));
  color.rgb = mix(color.rgb, uFogColor.rgb * color.a * uCovers, fog);
#endif
  result = vec4(color.rgb, color.a * uCovers);
}
)";

// Takes only the position and the transform, at the same locations as the shaded pass, so both can
// draw from one vertex array.
inline constexpr const char* kCasterVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 5) in mat3x4 aRows;
uniform mat4 uMatrix;

void main() { gl_Position = uMatrix * vec4(aPosition * aRows, 1); }
)";

// Depth is written without any output from here, but OpenGL ES does not link a program that has no
// fragment stage.
inline constexpr const char* kCasterFragmentShader = "void main() {}";

}  // namespace zestivo::gl

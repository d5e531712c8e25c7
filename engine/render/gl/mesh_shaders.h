#pragma once

// The variants are chosen by LIT, TEXTURED, SHADOWED and FOGGY. Colours stay as the designer wrote them, in sRGB; they
// are squared to be lit and the root of the result is shown.
namespace zestivo::gl {

inline constexpr const char* kLightingBlock = R"(
layout(std140) uniform Lighting {
  mat4 uViewProjection, uWorldToShadow;
  vec4 uEye, uDepth, uToSun, uSunColor, uAmbient, uAmbientRise, uShadow, uFogColor, uFog;
};
)";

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
uniform float uGloss, uHandedness;
out vec4 vColor;
out vec4 vNormalGloss;
out vec4 vToEyeGlow;
out vec4 vShadowDepth;
out vec2 vUv;

void main() {
  vec4 world = vec4(aPosition * aRows, 1);
  gl_Position = uViewProjection * world;
  vColor = aColor * aTint;
  vUv = aUv * uUvPlacement.xy + uUvPlacement.zw;

  // The matrix of cofactors carries normals through any scale, even one of zero.
  vec3 x = aRows[0].xyz, y = aRows[1].xyz, z = aRows[2].xyz;
  vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
  normal *= uHandedness * inversesqrt(dot(normal, normal) + 1e-30);
  vNormalGloss = vec4(normal, aGloss * uGloss);
  vToEyeGlow = vec4(uEye.xyz - world.xyz * uEye.w, aGlow);

  // Looking up the shadow a little off the surface keeps the surface from shadowing itself.
  float facing = dot(normal, uToSun.xyz);
  vec3 lift = (normal * 2.0 * sqrt(max(1.0 - facing * facing, 0.0)) + uToSun.xyz) * uShadow.x;
  vShadowDepth = vec4((uWorldToShadow * (world + vec4(lift, 0))).xyz, dot(uDepth, world));
}
)";

inline constexpr const char* kMeshFragmentShader = R"(
uniform sampler2D uPicture;
uniform sampler2DShadow uShadowMap;
uniform float uLevelBias;
uniform vec4 uBlend;  // x: 1 when opaque; y: 0 when additive
in vec4 vColor;
in vec4 vNormalGloss;
in vec4 vToEyeGlow;
in vec4 vShadowDepth;
in vec2 vUv;
out vec4 result;

// From 0 in the sun to 1 in full shadow.
float Shade() {
#if SHADOWED
  vec3 at = vec3(vShadowDepth.xy, min(vShadowDepth.z, 1.0));
  vec3 a = vec3(1.1, 0.5, 0) * uShadow.y, b = vec3(-0.5, 1.1, 0) * uShadow.y;
  float sun = texture(uShadowMap, at + a) + texture(uShadowMap, at - a) +
              texture(uShadowMap, at + b) + texture(uShadowMap, at - b);
  return (1.0 - sun * 0.25) * clamp(uShadow.z - uShadow.w * vShadowDepth.w, 0.0, 1.0) * uSunColor.w;
#else
  return 0.0;
#endif
}

vec4 Lit(vec4 surface) {
  vec3 normal = normalize(vNormalGloss.xyz) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 toEye = normalize(vToEyeGlow.xyz);
  float gloss = vNormalGloss.w;
  float shade = Shade();

  // A shadow leaves what wraps round the far side, so the edge of an object's own shadow does not show.
  float facing = dot(normal, uToSun.xyz);
  float sun = max(facing + 0.35, 0.0) / 1.35;
  sun = mix(sun, min(sun, 0.26 - 0.18 * facing), shade);
  vec3 light = mix(uAmbient.rgb + uAmbientRise.rgb * normal.y + uSunColor.rgb * sun, vec3(1), vToEyeGlow.w);

  float glint = max(1.0 - (1.0 - dot(normal, normalize(toEye + uToSun.xyz))) * (8.0 + 22.0 * gloss), 0.0);
  glint *= glint;
  float rim = 1.0 - abs(dot(normal, toEye));
  float shine = (glint * glint * 0.95 * gloss * (1.0 - shade) + rim * rim * rim * 0.26) * gloss;

  // The shine lies on top, as a white film, so glass keeps it until it has all but faded away.
  return mix(vec4(min(surface.rgb * sqrt(light), surface.a), surface.a), vec4(1), min(shine, 1.0) * min(surface.a * 6.0, 1.0));
}

void main() {
  float alpha = max(vColor.a, uBlend.x);
  vec4 color = vec4(vColor.rgb * alpha, alpha);
#if TEXTURED
  color *= texture(uPicture, vUv, uLevelBias);
  color.a = max(color.a, uBlend.x);
#endif
#if LIT
  color = Lit(color);
#endif
#if FOGGY
  float depth = max(vShadowDepth.w, 0.0);
  float fog = clamp(uFog.x + uFog.y * depth, 0.0, 1.0) + 1.0 - exp(-depth * (uFog.z + uFog.w * depth));
  color.rgb = mix(color.rgb, uFogColor.rgb * color.a * uBlend.y, fog);
#endif
  result = vec4(color.rgb, color.a * uBlend.y);
}
)";

inline constexpr const char* kCasterVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 5) in mat3x4 aRows;
uniform mat4 uMatrix;

void main() { gl_Position = uMatrix * vec4(aPosition * aRows, 1); }
)";

inline constexpr const char* kCasterFragmentShader = "void main() {}";

}  // namespace zestivo::gl

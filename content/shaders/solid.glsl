// What the shaders of meshes share. TEXTURED, SHADOWED and FACING are defined for the batches that need
// them; FACING for half a ball, which turns to face the eye.
// A software renderer pays for every operation of the fragment stage, so keep that stage tiny.
uniform vec3 uSun;

// How lit a surface is: one crisp step, and a gentle slope that tells a top from a side.
float tone(vec3 normal) {
  float facing = dot(normal, uSun);
  return 0.5 * clamp(facing * 14.0 - 1.2, 0.0, 1.0) + clamp(facing * 0.62, 0.0, 0.5);
}

#ifdef VERTEX
layout(location = 0) in vec4 aAnchor;  // w is 1 on the hull that makes the outline.
layout(location = 1) in vec3 aOffset;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec4 iX;  // The edges, with their roundness as w.
layout(location = 4) in vec4 iY;
layout(location = 5) in vec4 iZ;
layout(location = 6) in vec4 iOrigin;  // w is the outline's width for each unit of depth.
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iHighlight;
layout(location = 9) in vec4 iShade;
layout(location = 10) in vec4 iOutline;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uGround;
uniform vec2 uFog;  // Where it starts, and how much each unit of depth adds.
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform vec3 uShadowOrigin;
uniform vec4 uShadowLayout;  // The sun's slant, then the scales of length and height.
out vec3 vShadow;
#endif

struct Surface {
  vec3 position;
  vec3 normal;  // Zero on the hull.
  vec3 lit;
  vec3 shaded;
  float fog;
};

// Takes the y axis to a direction.
mat3 turnedTowards(vec3 way) {
  vec3 side = normalize(cross(way, vec3(0.013, 1.0, 0.007)));
  return mat3(side, way, cross(side, way));
}

Surface place() {
  mat3 axes = mat3(iX.xyz, iY.xyz, iZ.xyz);
  vec3 roundness = vec3(iX.w, iY.w, iZ.w);
  vec3 shrink = inversesqrt(vec3(dot(iX.xyz, iX.xyz), dot(iY.xyz, iY.xyz), dot(iZ.xyz, iZ.xyz)) + 1e-10);
  vec3 local = mix(aAnchor.xyz, aOffset, roundness);
  vec3 normal = aNormal;
  float hull = aAnchor.w;
#ifdef FACING
  {
    vec3 eye = (uEye - iOrigin.xyz) * axes * shrink * shrink;
    float nearness = inversesqrt(dot(eye, eye) + 1e-6);
    normal = turnedTowards(eye * nearness) * aNormal;
    // From close by, a ball hides its own equator.
    local = normal * 0.5 * inversesqrt(1.0 - hull * min(0.25 * nearness * nearness, 0.5));
  }
#endif
  // A solid without an outline may share a batch with outlined ones; its hull shrinks to a point.
  if (hull > 0.0 && iOrigin.w == 0.0) local = vec3(0.0);

  Surface surface;
  surface.position = axes * local + iOrigin.xyz;
  surface.normal = normalize(axes * (normal * shrink * shrink / roundness) + 1e-9) * dot(normal, normal) * (1.0 - hull);
  surface.lit = iColor.rgb * iHighlight.rgb;
  surface.shaded = mix(iColor.rgb * iShade.rgb, mix(iColor.rgb, iOutline.rgb, iOutline.a), hull);
  surface.lit = mix(surface.lit, surface.shaded, hull);
  float depth = (uViewProjection * vec4(surface.position, 1.0)).w;
  surface.fog = (depth - uFog.x) * uFog.y;
  vec3 push = axes * (normal * shrink) * (hull * iOrigin.w * clamp(depth, 0.0, 30.0));
  // The line along the foot of something that stands would be lost under the ground.
  if (surface.position.y > uGround - 0.01) push.y = max(push.y, hull * (uGround + 0.01 - surface.position.y));
  gl_Position = uViewProjection * vec4(surface.position + push, 1.0);
#ifdef TEXTURED
  vUv = 0.5 + vec2(1.0, -1.0) * (abs(normal.y) > 0.9 ? local.xz : abs(normal.x) > 0.9 ? local.zy : local.xy);
#endif
#ifdef SHADOWED
  vec3 near = surface.position - uShadowOrigin;
  vShadow = vec3((near.xz - uShadowLayout.xy * near.y) * uShadowLayout.z + 0.5, near.y * uShadowLayout.w);
#endif
  return surface;
}
#endif

#ifdef FRAGMENT
uniform vec4 uFogColor;
out vec4 oColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#ifdef SHADOWED
uniform sampler2D uShadowMap;
uniform vec4 uShadowColor;
in vec3 vShadow;
#endif

// Writes the pixel, with the texture, the cast shadows and the fog.
void finish(vec3 color, float opacity, float fog) {
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
#ifdef CUT_OUT
  color *= texel.rgb / max(texel.a, 0.004);
  opacity *= texel.a;
#else
  color *= texel.rgb + 1.0 - texel.a;
#endif
#endif
#ifdef SHADOWED
  vec2 blot = texture(uShadowMap, vShadow.xy).rg;
  color *= mix(vec3(1.0), uShadowColor.rgb, blot.g > vShadow.z ? blot.r : 0.0);
#endif
  oColor = vec4(mix(color, uFogColor.rgb, clamp(fog, 0.0, 1.0)), 1.0) * opacity;
}
#endif

// Two tones with a crisp edge between them, and a gleam on curves that face the light.
#include "solid"

#ifdef VERTEX
flat out vec4 vLit;
flat out vec3 vShaded;
out vec4 vNormalAndFog;

void main() {
  Surface surface = place();
  vLit = vec4(surface.lit, iColor.a);
  vShaded = surface.shaded;
  vNormalAndFog = vec4(surface.normal, surface.fog);
}
#endif

#ifdef FRAGMENT
uniform vec3 uGleam;
flat in vec4 vLit;
flat in vec3 vShaded;
in vec4 vNormalAndFog;

void main() {
  vec3 normal = surfaceNormal(vNormalAndFog.xyz);
  float gleam = clamp((dot(normal, uGleam) - 0.955) * 14.0, 0.0, 0.17);
  finish(mix(vShaded, vLit.rgb, tone(normal)) + gleam, vLit.a, vNormalAndFog.w);
}
#endif

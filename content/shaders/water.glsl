// Drifting light patches and crests, from a few crossed waves. It takes no shadows.
#undef SHADOWED
#include "solid"

uniform float uTime;

vec4 phasesAt(vec3 at) {
  return at.x * vec4(0.27, -0.113, 0.07, 0.187) + at.z * vec4(0.11, 0.31, 0.62, -0.41) +
         uTime * vec4(0.11, 0.07, -0.09, 0.05);
}

#ifdef VERTEX
flat out vec4 vColor;
out vec3 vPosition;
out float vFog;

void main() {
  Surface surface = place();
  vColor = vec4(surface.lit, iColor.a);
  vPosition = surface.position;
  vFog = surface.fog;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Foam;
flat in vec4 vColor;
in vec3 vPosition;
in float vFog;

void main() {
  vec4 saw = fract(phasesAt(surfacePosition(vPosition))) * 2.0 - 1.0;
  float swell = dot(saw - saw * abs(saw), vec4(1.0));
  float light = clamp(swell * 6.0 - 0.3, 0.0, 0.13) + clamp(swell * 22.0 - 15.5, 0.0, 0.55);
  finish(mix(vColor.rgb, _Foam.rgb, light), vColor.a, vFog);
}
#endif

// Drifting light patches and crests, from a few crossed waves. It takes no shadows.
#undef SHADOWED
#include "solid"

#ifdef VERTEX
uniform float uTime;
flat out vec4 vColor;
out vec4 vPhases;
out float vFog;

void main() {
  Surface surface = place();
  vec2 at = surface.position.xz;
  vColor = vec4(surface.lit, iColor.a);
  vPhases = at.x * vec4(0.21, -0.083, 0.05, 0.137) + at.y * vec4(0.06, 0.19, 0.37, -0.23) +
            uTime * vec4(0.11, 0.07, -0.09, 0.05);
  vFog = surface.fog;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Foam;
flat in vec4 vColor;
in vec4 vPhases;
in float vFog;

void main() {
  vec4 saw = fract(vPhases) * 2.0 - 1.0;
  float swell = dot(saw - saw * abs(saw), vec4(1.0));
  float light = clamp(swell * 6.0 - 0.3, 0.0, 0.13) + clamp(swell * 22.0 - 14.5, 0.0, 0.55);
  finish(mix(vColor.rgb, _Foam.rgb, light), vColor.a, vFog);
}
#endif

// Level ground with darker and lighter patches, from a few crossed waves.
#include "solid"

#ifdef VERTEX
flat out vec3 vColor;
out vec4 vPhases;
out float vFog;

void main() {
  Surface surface = place();
  vec2 at = surface.position.xz;
  vColor = surface.lit;
  vPhases = at.x * vec4(0.083, -0.047, 0.021, 0.131) + at.y * vec4(0.029, 0.061, 0.097, -0.073);
  vFog = surface.fog;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Tint;  // Multiplies the darker patches.
flat in vec3 vColor;
in vec4 vPhases;
in float vFog;

void main() {
  vec4 saw = fract(vPhases) * 2.0 - 1.0;
  float height = dot(saw - saw * abs(saw), vec4(1.0));
  vec3 color = vColor * mix(_Tint.rgb, vec3(1.0), clamp(height * 30.0 + 3.0, 0.0, 1.0));
  finish(color + clamp(height * 1.5 - 0.55, 0.0, 0.045), 1.0, vFog);
}
#endif

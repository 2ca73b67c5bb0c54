// Level ground with darker and lighter patches, from a few crossed waves.
#include "solid"

vec4 phasesAt(vec3 at) {
  return at.x * vec4(0.083, -0.047, 0.021, 0.131) + at.z * vec4(0.029, 0.061, 0.097, -0.073);
}

#ifdef VERTEX
flat out vec3 vColor;
out vec3 vPosition;
out float vFog;

void main() {
  Surface surface = place();
  vColor = surface.lit;
  vPosition = surface.position;
  vFog = surface.fog;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Tint;  // Multiplies the darker patches.
flat in vec3 vColor;
in vec3 vPosition;
in float vFog;

void main() {
  vec4 saw = fract(phasesAt(surfacePosition(vPosition))) * 2.0 - 1.0;
  float height = dot(saw - saw * abs(saw), vec4(1.0));
  vec3 color = vColor * mix(_Tint.rgb, vec3(1.0), clamp(height * 30.0 + 3.0, 0.0, 1.0));
  finish(color + clamp(height * 1.5 - 0.55, 0.0, 0.045), 1.0, vFog);
}
#endif

// Checks or stripes that lie still in the world, for tracks and lawns.
#include "solid"

uniform float _Width;   // Of a cell along x; 0 makes stripes.
uniform float _Length;  // Of a cell along z.
uniform float _Slant;   // How far stripes lean for each unit of x.

vec2 cellAt(vec3 at) {
  return 0.5 * vec2(_Width > 0.0 ? at.x / _Width : 0.5, (at.z + (at.x + at.y) * _Slant) / _Length) + 0.25;
}

#ifdef VERTEX
out vec4 vColorAndFog;
out vec3 vPosition;
flat out float vOpacity;
#ifdef FACING
flat out vec3 vLit;
flat out vec3 vShaded;
#endif

void main() {
  Surface surface = place();
  vColorAndFog = vec4(mix(surface.shaded, surface.lit, tone(surface.normal)), surface.fog);
  vPosition = surface.position;
  vOpacity = iColor.a;
#ifdef FACING
  vLit = surface.lit;
  vShaded = surface.shaded;
#endif
}
#endif

#ifdef FRAGMENT
uniform vec4 _Tint;  // Multiplies every other cell.
in vec4 vColorAndFog;
in vec3 vPosition;
flat in float vOpacity;
#ifdef FACING
flat in vec3 vLit;
flat in vec3 vShaded;
#endif

void main() {
#ifdef FACING
  // A square turned to the eye does not face the way that the surface does.
  vec3 color = mix(vShaded, vLit, tone(surfaceNormal(vec3(0.0))));
#else
  vec3 color = vColorAndFog.rgb;
#endif
  vec2 cell = cellAt(surfacePosition(vPosition));
  // Edges are a pixel soft, so the pattern fades in the distance and never shimmers.
  vec2 side = clamp((abs(fract(cell) - 0.5) - 0.25) / (fwidth(cell) * 0.7 + 1e-3), -1.0, 1.0);
  vec3 tint = mix(vec3(1.0), _Tint.rgb, 0.5 + 0.5 * side.x * side.y);
  finish(color * tint, vOpacity, vColorAndFog.w);
}
#endif

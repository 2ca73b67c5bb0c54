// Checks or stripes that lie still in the world, for tracks and lawns.
#include "solid"

#ifdef VERTEX
uniform float _Width;   // Of a cell along x; 0 makes stripes.
uniform float _Length;  // Of a cell along z.
uniform float _Slant;   // How far stripes lean for each unit of x.
out vec4 vColorAndFog;
out vec2 vCell;
flat out float vOpacity;

void main() {
  Surface surface = place();
  vColorAndFog = vec4(mix(surface.shaded, surface.lit, tone(surface.normal)), surface.fog);
  vec3 at = surface.position;
  vCell = 0.5 * vec2(_Width > 0.0 ? at.x / _Width : 0.5, (at.z + (at.x + at.y) * _Slant) / _Length) + 0.25;
  vOpacity = iColor.a;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Tint;  // Multiplies every other cell.
in vec4 vColorAndFog;
in vec2 vCell;
flat in float vOpacity;

void main() {
  // Edges are a pixel soft, so the pattern fades in the distance and never shimmers.
  vec2 side = clamp((abs(fract(vCell) - 0.5) - 0.25) / (fwidth(vCell) * 0.7 + 1e-3), -1.0, 1.0);
  vec3 tint = mix(vec3(1.0), _Tint.rgb, 0.5 + 0.5 * side.x * side.y);
  finish(vColorAndFog.rgb * tint, vOpacity, vColorAndFog.w);
}
#endif

// One flat colour, or a picture tinted by it.
#define CUT_OUT
#include "solid"

#ifdef VERTEX
flat out vec4 vColor;
out float vFog;

void main() {
  Surface surface = place();
  vColor = vec4(surface.lit, iColor.a);
  vFog = surface.fog;
}
#endif

#ifdef FRAGMENT
flat in vec4 vColor;
in float vFog;

void main() { finish(vColor.rgb, vColor.a, vFog); }
#endif

// Drains the colour, wholly at a luminosity of 1.
#include "screen"

#ifdef FRAGMENT
uniform float _Luminosity;

void main() {
  vec3 color = texture(uPicture, vUv).rgb;
  oColor = vec4(mix(color, grey(color), _Luminosity), 1.0);
}
#endif

// Each setting leaves the picture alone at 1.
#include "screen"

#ifdef FRAGMENT
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;

void main() {
  vec3 color = texture(uPicture, vUv).rgb * _Brightness;
  oColor = vec4(mix(vec3(0.5), mix(grey(color), color, _Saturation), _Contrast), 1.0);
}
#endif

// Distance as grey: black at the camera and white at its far plane.
#include "screen"

#ifdef FRAGMENT
uniform highp sampler2D uDepth;
uniform vec2 uPlanes;
uniform float _DepthPower;

void main() {
  float distance = uPlanes.x / mix(uPlanes.y, uPlanes.x, texture(uDepth, vUv).r);
  oColor = vec4(vec3(pow(distance, _DepthPower)), 1.0);
}
#endif

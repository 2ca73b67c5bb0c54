// For what towers over the fog: its foot melts into the horizon, and the rest only pales with distance, so it
// can be seen from anywhere and never pops up against the sky.
#undef SHADOWED
#include "solid"

#ifdef VERTEX
const float kHalfHazeDepth = 1100.0;
const float kMistHeightPerDepth = 0.05;
flat out vec3 vLit;
flat out vec3 vShaded;
out vec3 vNormal;
out vec3 vFogHazeAndClearing;

void main() {
  Surface surface = place();
  float depth = max(gl_Position.w, 1.0);
  vLit = surface.lit;
  vShaded = surface.shaded;
  vNormal = surface.normal;
  vFogHazeAndClearing = vec3(surface.fog, depth / (depth + kHalfHazeDepth),
                             (surface.position.y + 2.0) / (depth * kMistHeightPerDepth));
}
#endif

#ifdef FRAGMENT
flat in vec3 vLit;
flat in vec3 vShaded;
in vec3 vNormal;
in vec3 vFogHazeAndClearing;

void main() {
  vec3 air = clamp(vFogHazeAndClearing, 0.0, 1.0);
  float mist = (1.0 - air.z) * (1.0 - air.z);
  vec3 normal = surfaceNormal(vNormal);
  finish(mix(vShaded, vLit, tone(normal)), 1.0, air.x * mix(air.y, 1.0, mist));
}
#endif

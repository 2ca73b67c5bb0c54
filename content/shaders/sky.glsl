// The gradient above the horizon. It is steep, because the game's cameras look down and see little of it.
#ifdef VERTEX
layout(location = 0) in vec2 aCorner;
uniform vec3 uRise;
out float vRise;

void main() {
  vRise = dot(vec3(aCorner, 1.0), uRise);
  gl_Position = vec4(aCorner, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 uSky;
uniform vec4 uHorizon;
in float vRise;
out vec4 oColor;

void main() {
  float haze = 1.0 - clamp(vRise * 2.6, 0.0, 1.0);
  oColor = vec4(mix(uSky.rgb, uHorizon.rgb, haze * haze), 1.0);
}
#endif

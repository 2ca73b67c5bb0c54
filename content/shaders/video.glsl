// A video picture from its three planes.
#include "screen"

#ifdef FRAGMENT
uniform sampler2D uBlue;
uniform sampler2D uRed;
uniform vec2 uShown;  // The share of the picture that fits the screen.

void main() {
  vec2 uv = 0.5 + (vUv - 0.5) * uShown * vec2(1.0, -1.0);
  float luma = (texture(uPicture, uv).r - 16.0 / 255.0) * 1.164;
  float blue = texture(uBlue, uv).r - 128.0 / 255.0;
  float red = texture(uRed, uv).r - 128.0 / 255.0;
  oColor = vec4(luma + vec3(1.596 * red, -0.392 * blue - 0.813 * red, 2.017 * blue), 1.0);
}
#endif

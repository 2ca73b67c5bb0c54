// What full-screen shaders share: each adds only the `main` of its fragment stage.
#ifdef VERTEX
layout(location = 0) in vec2 aCorner;
out vec2 vUv;

void main() {
  vUv = aCorner * 0.5 + 0.5;
  gl_Position = vec4(aCorner, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 oColor;

vec3 grey(vec3 color) { return vec3(dot(color, vec3(0.299, 0.587, 0.114))); }
#endif

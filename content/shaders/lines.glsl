#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
flat out vec4 vColor;

void main() {
  vColor = vec4(aColor.rgb, 1.0) * aColor.a;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
flat in vec4 vColor;
out vec4 oColor;

void main() { oColor = vColor; }
#endif

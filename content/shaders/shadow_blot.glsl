// One soft, rounded rectangle of the shadow map.
const float kSoftness = 0.17;

#ifdef VERTEX
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aMiddleAndDirection;
layout(location = 2) in vec3 aHalfSizeAndRadius;
layout(location = 3) in vec2 aDarknessAndTop;
uniform float uHalfSpan;
out vec2 vPoint;
flat out vec3 vCore;
flat out vec2 vDarknessAndTop;

void main() {
  vec2 along = aMiddleAndDirection.zw;
  vPoint = aCorner * (aHalfSizeAndRadius.xy + kSoftness * 1.4);
  vCore = vec3(aHalfSizeAndRadius.xy - aHalfSizeAndRadius.z, aHalfSizeAndRadius.z);
  vDarknessAndTop = aDarknessAndTop;
  gl_Position = vec4((aMiddleAndDirection.xy + mat2(along, -along.y, along.x) * vPoint) / uHalfSpan, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vPoint;
flat in vec3 vCore;
flat in vec2 vDarknessAndTop;
out vec4 oColor;

void main() {
  vec2 beyond = abs(vPoint) - vCore.xy;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vCore.z;
  float cover = 1.0 - smoothstep(-kSoftness, kSoftness * 1.4, outside);
  oColor = vec4(cover * vDarknessAndTop.x, cover > 0.0 ? vDarknessAndTop.y : 0.0, 0.0, 0.0);
}
#endif

// What the shaders of meshes share. TEXTURED, SHADOWED and FACING are defined for the batches that need
// them; FACING for a smooth ball, which is a square turned to the eye: the fragment stage finds the ball, and
// its outline, in each pixel. That costs a software renderer far less than the ball's triangles would.
// A software renderer pays for every operation of the fragment stage, so keep that stage tiny.
uniform vec3 uSun;

// How lit a surface is: one crisp step, and a gentle slope that tells a top from a side.
float tone(vec3 normal) {
  float facing = dot(normal, uSun);
  return 0.5 * clamp(facing * 14.0 - 1.2, 0.0, 1.0) + clamp(facing * 0.62, 0.0, 0.5);
}

#ifdef TEXTURED
// A picture lies flat on the face that a point of the unit cube faces most.
vec2 mapped(vec3 local, vec3 normal) {
  return 0.5 + vec2(1.0, -1.0) * (abs(normal.y) > 0.9 ? local.xz : abs(normal.x) > 0.9 ? local.zy : local.xy);
}
#endif

#ifdef VERTEX
layout(location = 0) in vec4 aAnchor;  // w is 1 on the hull that makes the outline.
layout(location = 1) in vec3 aOffset;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec4 iX;  // The edges, with their roundness as w.
layout(location = 4) in vec4 iY;
layout(location = 5) in vec4 iZ;
layout(location = 6) in vec4 iOrigin;  // w is the outline's width for each unit of depth.
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iHighlight;
layout(location = 9) in vec4 iShade;
layout(location = 10) in vec4 iOutline;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uGround;
uniform vec2 uFog;  // Where it starts, and how much each unit of depth adds.
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform vec3 uShadowOrigin;
uniform vec4 uShadowLayout;  // The sun's slant, then the scales of length and height.
out vec3 vShadow;
#endif
#ifdef FACING
// In the ball's own space, where it has a radius of 1 and p lies at axes * p / 2 + origin.
out vec3 vBallSquare;
flat out vec3 vBallEye;
flat out vec3 vBallNormalX;  // Take a point of the ball to the way that it faces in the world.
flat out vec3 vBallNormalY;
flat out vec3 vBallNormalZ;
flat out vec4 vBallDepth;  // Take a point of the ball to its clip z and w.
flat out vec4 vBallW;
flat out vec4 vBallOutline;  // Its colour, then its width in the ball's space.
#endif

struct Surface {
  vec3 position;
  vec3 normal;  // Zero on the hull.
  vec3 lit;
  vec3 shaded;
  float fog;
};

// How far an outline reaches out, in the world, from something at this depth.
float outlineWidth(float depth) { return iOrigin.w * clamp(depth, 0.0, 30.0); }

// Takes the y axis to a direction.
mat3 turnedTowards(vec3 way) {
  vec3 side = normalize(cross(way, vec3(0.013, 1.0, 0.007)));
  return mat3(side, way, cross(side, way));
}

Surface place() {
  mat3 axes = mat3(iX.xyz, iY.xyz, iZ.xyz);
  vec3 roundness = vec3(iX.w, iY.w, iZ.w);
  vec3 shrink = inversesqrt(vec3(dot(iX.xyz, iX.xyz), dot(iY.xyz, iY.xyz), dot(iZ.xyz, iZ.xyz)) + 1e-10);
  vec3 local = mix(aAnchor.xyz, aOffset, roundness);
  vec3 normal = aNormal;
  float hull = aAnchor.w;
#ifdef FACING
  {
    // Seen from about as near as its own size, a ball with an outline would want an endless square.
    const float kFarthestCorner = 50.0;
    vec3 eye = 2.0 * (uEye - iOrigin.xyz) * axes * shrink * shrink;
    float away = length(eye);
    vec3 toEye = eye / max(away, 1e-6);
    float outline =
        2.0 * outlineWidth((uViewProjection * vec4(iOrigin.xyz, 1.0)).w) * 3.0 / dot(1.0 / shrink, vec3(1.0));
    // The square lies where the eye's view touches the ball, and is wide enough for the outline's view.
    float reach = 1.0 + outline;
    float far = max(away, reach * 1.01);
    float plane = 1.0 / max(away, 1.0);
    float side = min((far - plane) * reach * inversesqrt(far * far - reach * reach), kFarthestCorner);
    mat3 square = turnedTowards(toEye);
    vBallSquare = toEye * plane + (square[0] * aAnchor.x + square[2] * aAnchor.y) * side;
    vBallEye = eye;
    vBallNormalX = iX.xyz * shrink.x * shrink.x;
    vBallNormalY = iY.xyz * shrink.y * shrink.y;
    vBallNormalZ = iZ.xyz * shrink.z * shrink.z;
    vBallOutline = vec4(mix(iColor.rgb, iOutline.rgb, iOutline.a), outline);
    local = 0.5 * vBallSquare;
    normal = toEye;
  }
#endif
  // A solid without an outline may share a batch with outlined ones; its hull shrinks to a point.
  if (hull > 0.0 && iOrigin.w == 0.0) local = vec3(0.0);

  Surface surface;
  surface.position = axes * local + iOrigin.xyz;
  surface.normal = normalize(axes * (normal * shrink * shrink / roundness) + 1e-9) * dot(normal, normal) * (1.0 - hull);
  surface.lit = iColor.rgb * iHighlight.rgb;
  surface.shaded = mix(iColor.rgb * iShade.rgb, mix(iColor.rgb, iOutline.rgb, iOutline.a), hull);
  surface.lit = mix(surface.lit, surface.shaded, hull);
  float depth = (uViewProjection * vec4(surface.position, 1.0)).w;
  surface.fog = (depth - uFog.x) * uFog.y;
  vec3 push = axes * (normal * shrink) * (hull * outlineWidth(depth));
  // The line along the foot of something that stands would be lost under the ground.
  if (surface.position.y > uGround - 0.01) push.y = max(push.y, hull * (uGround + 0.01 - surface.position.y));
  gl_Position = uViewProjection * vec4(surface.position + push, 1.0);
#ifdef FACING
  vec4 zRow = vec4(uViewProjection[0][2], uViewProjection[1][2], uViewProjection[2][2], uViewProjection[3][2]);
  vec4 wRow = vec4(uViewProjection[0][3], uViewProjection[1][3], uViewProjection[2][3], uViewProjection[3][3]);
  vBallDepth = vec4(0.5 * (zRow.xyz * axes), dot(zRow.xyz, iOrigin.xyz) + zRow.w);
  vBallW = vec4(0.5 * (wRow.xyz * axes), dot(wRow.xyz, iOrigin.xyz) + wRow.w);
#endif
#ifdef TEXTURED
  vUv = mapped(local, normal);
#endif
#ifdef SHADOWED
  vec3 near = surface.position - uShadowOrigin;
  vShadow = vec3((near.xz - uShadowLayout.xy * near.y) * uShadowLayout.z + 0.5, near.y * uShadowLayout.w);
#endif
  return surface;
}
#endif

#ifdef FRAGMENT
uniform vec4 uFogColor;
out vec4 oColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#ifdef SHADOWED
uniform sampler2D uShadowMap;
uniform vec4 uShadowColor;
in vec3 vShadow;
#endif
#ifdef FACING
in vec3 vBallSquare;
flat in vec3 vBallEye;
flat in vec3 vBallNormalX;
flat in vec3 vBallNormalY;
flat in vec3 vBallNormalZ;
flat in vec4 vBallDepth;
flat in vec4 vBallW;
flat in vec4 vBallOutline;
uniform bool uSmoothEdges;  // In a multisampled picture, where the cover of the edge's pixels counts.

// Where the pixel's ray meets the ball or, where it misses, passes closest to it.
struct BallPoint {
  vec3 at;
  bool onBall;
  float cover;  // Of the pixel, by the ball and its outline; a half on their edge.
};

BallPoint findBall() {
  vec3 ray = vBallSquare - vBallEye;
  float along = dot(ray, ray);
  float toward = dot(vBallEye, ray);
  float outside = dot(vBallEye, vBallEye) - 1.0;
  float meeting = toward * toward - along * outside;
  BallPoint point;
  point.onBall = meeting >= 0.0 && outside > 0.0;
  vec3 closest = vBallEye - ray * toward / along;
  point.at = point.onBall ? closest - ray * sqrt(meeting) / along : closest;
  float fromMiddle = length(closest);
  float within = 1.0 + vBallOutline.a - fromMiddle;
  point.cover = outside > 0.0 ? clamp(within / max(fwidth(fromMiddle), 1e-6) + 0.5, 0.0, 1.0) : 0.0;
  return point;
}
#endif

// The way that the surface faces, from what the vertices gave.
vec3 surfaceNormal(vec3 normal) {
#ifdef FACING
  vec3 at = findBall().at;
  normal = vBallNormalX * at.x + vBallNormalY * at.y + vBallNormalZ * at.z;
#endif
  return normal * inversesqrt(dot(normal, normal) + 1e-6);
}

// Writes the pixel, with the texture, the cast shadows and the fog.
void finish(vec3 color, float opacity, float fog) {
#ifdef TEXTURED
  vec2 uv = vUv;
#endif
#ifdef FACING
  BallPoint ball = findBall();
  if (ball.cover <= (uSmoothEdges ? 0.0 : 0.5)) discard;
  if (!ball.onBall && vBallOutline.a > 0.0) color = vBallOutline.rgb;
  vec4 at = vec4(ball.at, 1.0);
  gl_FragDepth = 0.5 + 0.5 * dot(vBallDepth, at) / dot(vBallW, at);
#ifdef TEXTURED
  uv = mapped(0.5 * ball.at, ball.at);
#endif
#endif
#ifdef TEXTURED
  vec4 texel = texture(uTexture, uv);
#ifdef CUT_OUT
  color *= texel.rgb / max(texel.a, 0.004);
  opacity *= texel.a;
#else
  color *= texel.rgb + 1.0 - texel.a;
#endif
#endif
#ifdef SHADOWED
  vec2 blot = texture(uShadowMap, vShadow.xy).rg;
  color *= mix(vec3(1.0), uShadowColor.rgb, blot.g > vShadow.z ? blot.r : 0.0);
#endif
  oColor = vec4(mix(color, uFogColor.rgb, clamp(fog, 0.0, 1.0)), 1.0) * opacity;
#ifdef FACING
  if (uSmoothEdges) oColor.a *= ball.cover;
#endif
}
#endif

// What the shaders of meshes share. TEXTURED, SHADOWED and FACING are defined for the batches that need
// them. FACING is for a solid drawn as a square turned to the eye, a smooth BALL, a BOX with flat bevels or a
// CYLINDER with sharp rims: the fragment stage finds the solid, and its outline, in each pixel. That costs a
// software renderer far less than the solid's triangles would.
// A software renderer pays for every operation of the fragment stage, so keep that stage tiny.
uniform vec3 uSun;

// How lit a surface is: one crisp step, and a gentle slope that tells a top from a side.
float tone(vec3 normal) {
  float facing = dot(normal, uSun);
  return 0.5 * clamp(facing * 14.0 - 1.2, 0.0, 1.0) + clamp(facing * 0.62, 0.0, 0.5);
}

#ifdef SHADOWED
uniform vec3 uShadowOrigin;
uniform vec4 uShadowLayout;  // The sun's slant, then the scales of length and height.

// Where a point lies on the shadow map, and how high above the ground as a share of the highest caster.
vec3 onShadowMap(vec3 position) {
  vec3 near = position - uShadowOrigin;
  return vec3((near.xz - uShadowLayout.xy * near.y) * uShadowLayout.z + 0.5, near.y * uShadowLayout.w);
}
#endif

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
out vec3 vShadow;
#endif
#ifdef FACING
// In the solid's own space, the unit cube at axes * p + origin.
out vec3 vThrough;  // Where the pixel's ray crosses the square.
flat out vec3 vEye;
flat out mat3 vToNormal;  // Takes the way that a point faces, as the solid finds it, to the world.
flat out mat3 vAxes;
flat out vec3 vOrigin;
flat out vec4 vToDepth;  // Take a point to its clip z and w.
flat out vec4 vToW;
flat out vec4 vOutline;  // Its colour, then its width: in the world, or for a ball in its space of radius 1.
#ifdef BOX
flat out vec3 vBevel;  // Of each half of the box.
#endif
#if defined(BOX) || defined(CYLINDER)
flat out vec3 vGrowth;  // How far the outline reaches out from each face.
flat out vec4 vFloor;   // The outline keeps to where dot(xyz, p) >= w, above the ground.
#endif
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

#if defined(BALL) || defined(CYLINDER)
// Takes the way that a point of the unstretched solid faces to the world, however the axes stretch it.
mat3 stretchedNormals(vec3 shrink) {
  return mat3(iX.xyz * shrink.x * shrink.x, iY.xyz * shrink.y * shrink.y, iZ.xyz * shrink.z * shrink.z);
}
#endif

Surface place() {
  mat3 axes = mat3(iX.xyz, iY.xyz, iZ.xyz);
  vec3 roundness = vec3(iX.w, iY.w, iZ.w);
  vec3 shrink = inversesqrt(vec3(dot(iX.xyz, iX.xyz), dot(iY.xyz, iY.xyz), dot(iZ.xyz, iZ.xyz)) + 1e-10);
  vec3 local = mix(aAnchor.xyz, aOffset, roundness);
  vec3 normal = aNormal;
  float hull = aAnchor.w;
#ifdef FACING
  // Seen from about as near as its own size, a solid with an outline would want an endless square.
  const float kFarthestCorner = 50.0;
  float width = outlineWidth((uViewProjection * vec4(iOrigin.xyz, 1.0)).w);
  vOutline = vec4(mix(iColor.rgb, iOutline.rgb, iOutline.a), width);
#endif
#ifdef BALL
  {
    vec3 eye = 2.0 * (uEye - iOrigin.xyz) * axes * shrink * shrink;
    float away = length(eye);
    vec3 toEye = eye / max(away, 1e-6);
    float outline = 2.0 * width * 3.0 / dot(1.0 / shrink, vec3(1.0));
    // The square lies where the eye's view touches the ball, and is wide enough for the outline's view.
    float reach = 1.0 + outline;
    float far = max(away, reach * 1.01);
    float plane = 1.0 / max(away, 1.0);
    float side = min((far - plane) * reach * inversesqrt(far * far - reach * reach), kFarthestCorner);
    mat3 square = turnedTowards(toEye);
    local = 0.5 * (toEye * plane + (square[0] * aAnchor.x + square[2] * aAnchor.y) * side);
    vEye = 0.5 * eye;
    vToNormal = stretchedNormals(shrink);
    vOutline.a = outline;
    normal = toEye;
  }
#endif
#if defined(BOX) || defined(CYLINDER)
  {
    mat3 toOwn = inverse(axes);
    vec3 toMiddle = iOrigin.xyz - uEye;
    float away = max(length(toMiddle), 1e-6);
    vec3 ahead = toMiddle / away;
    // The square lies across the view through the middle, upright on the screen, and holds the outline's
    // corners as the eye sees them.
    vec3 across = vec3(uViewProjection[0][0], uViewProjection[1][0], uViewProjection[2][0]);
    across = normalize(across - ahead * dot(across, ahead) + 1e-9);
    vec3 up = cross(ahead, across);
    vGrowth = width * shrink;
    vec2 least = vec2(1e30);
    vec2 most = -least;
    for (int corner = 0; corner < 8; ++corner) {
      vec3 side = vec3(ivec3(corner, corner >> 1, corner >> 2) & 1) - 0.5;
      vec3 at = axes * (side * (1.0 + 2.0 * vGrowth)) + toMiddle;
      vec2 seen = vec2(dot(at, across), dot(at, up)) / max(dot(at, ahead), away / kFarthestCorner);
      least = min(least, seen);
      most = max(most, seen);
    }
    vec2 corner = clamp(mix(least, most, step(0.0, aAnchor.xy)), -kFarthestCorner, kFarthestCorner) * away;
    local = toOwn * (across * corner.x + up * corner.y);
    vEye = toOwn * -toMiddle;
#ifdef BOX
    vToNormal = mat3(normalize(iX.xyz), normalize(iY.xyz), normalize(iZ.xyz));
    vBevel = 0.5 * roundness;
#else
    vToNormal = stretchedNormals(shrink);
#endif
    // Like the hull's, the line along the foot of something that stands keeps above the ground.
    bool stands = iOrigin.y - 0.5 * (abs(iX.y) + abs(iY.y) + abs(iZ.y)) > uGround - 0.01;
    vFloor = stands ? vec4(iX.y, iY.y, iZ.y, uGround + 0.01 - iOrigin.y) : vec4(0.0, 0.0, 0.0, -1.0);
    normal = vec3(0.0, 0.0, 1.0);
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
  vThrough = local;
  vAxes = axes;
  vOrigin = iOrigin.xyz;
  vToDepth = vec4(zRow.xyz * axes, dot(zRow.xyz, iOrigin.xyz) + zRow.w);
  vToW = vec4(wRow.xyz * axes, dot(wRow.xyz, iOrigin.xyz) + wRow.w);
#endif
#ifdef TEXTURED
  vUv = mapped(local, normal);
#endif
#ifdef SHADOWED
  vShadow = onShadowMap(surface.position);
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
in vec3 vThrough;
flat in vec3 vEye;
flat in mat3 vToNormal;
flat in mat3 vAxes;
flat in vec3 vOrigin;
flat in vec4 vToDepth;
flat in vec4 vToW;
flat in vec4 vOutline;
#ifdef BOX
flat in vec3 vBevel;
#endif
#if defined(BOX) || defined(CYLINDER)
flat in vec3 vGrowth;
flat in vec4 vFloor;
#endif
uniform bool uSmoothEdges;  // In a multisampled picture, where the cover of the edge's pixels counts.

// Where the pixel's ray meets the solid or, where it misses, its outline.
struct Found {
  vec3 at;
  vec3 facing;  // The way that it faces there, before vToNormal.
  bool onSolid;
  float cover;  // Of the pixel, by the solid and its outline; a half on their edge.
};
#endif

#ifdef BALL
Found findSolid() {
  vec3 eye = 2.0 * vEye;
  vec3 ray = 2.0 * vThrough - eye;
  float along = dot(ray, ray);
  float toward = dot(eye, ray);
  float outside = dot(eye, eye) - 1.0;
  float meeting = toward * toward - along * outside;
  Found found;
  found.onSolid = meeting >= 0.0 && outside > 0.0;
  // Off the ball, the point that the ray passes closest to it.
  vec3 closest = eye - ray * toward / along;
  found.facing = found.onSolid ? closest - ray * sqrt(meeting) / along : closest;
  found.at = 0.5 * found.facing;
  float fromMiddle = length(closest);
  float within = 1.0 + vOutline.a - fromMiddle;
  found.cover = outside > 0.0 ? clamp(within / max(fwidth(fromMiddle), 1e-6) + 0.5, 0.0, 1.0) : 0.0;
  return found;
}
#endif

#if defined(BOX) || defined(CYLINDER)
// The span of the ray within the outline's shell, cut where the shell would sink under the ground.
vec2 aboveFloor(vec2 outline, vec3 way) {
  float rise = dot(vFloor.xyz, way);
  float floorAt = (vFloor.w - dot(vFloor.xyz, vEye)) / (rise >= 0.0 ? max(rise, 1e-20) : rise);
  return rise >= 0.0 ? vec2(max(outline.x, floorAt), outline.y)
                     : vec2(outline.x, min(outline.y, floorAt));
}

// Where the ray meets the solid, at the start of its span `solid`, or else the far side of the outline's
// shell, as the hull of a solid made of triangles shows it.
Found meeting(vec3 way, vec2 solid, vec2 outline) {
  Found found;
  found.onSolid = solid.x <= solid.y && solid.x > 0.0;
  found.at = vEye + way * (found.onSolid ? solid.x : outline.y);
  // Away from the outline's edge, where only its sign counts, the gap may leap from pixel to pixel.
  float gap = outline.y - outline.x;
  gap = gap > -1.0 ? min(gap, 1.0) : -1.0;
  found.cover = outline.x > 0.0 ? clamp(gap / max(fwidth(gap), 1e-6) + 0.5, 0.0, 1.0) : 0.0;
  return found;
}
#endif

#ifdef BOX
// Narrows the span of a ray, as shares of its way, to where |from + way * share| <= reach on every axis.
vec2 within(vec2 span, vec4 from, vec4 way, vec4 reach) {
  vec4 across = 1.0 / mix(way, vec4(1e-20), lessThan(abs(way), vec4(1e-20)));
  vec4 one = (-reach - from) * across;
  vec4 other = (reach - from) * across;
  vec4 enter = min(one, other);
  vec4 leave = max(one, other);
  return vec2(max(span.x, max(max(enter.x, enter.y), max(enter.z, enter.w))),
              min(span.y, min(min(leave.x, leave.y), min(leave.z, leave.w))));
}

vec4 corners(vec3 v) { return vec4(v.x + v.y + v.z, v.x + v.y - v.z, v.x - v.y + v.z, v.y + v.z - v.x); }

// Where a ray enters and leaves a box, `size` from its middle to each face, whose edges and corners are cut
// off flat, `bevel` deep along each axis.
vec2 throughBox(vec3 from, vec3 way, vec3 size, vec3 bevel) {
  // Measured in bevels, each cut lies where the distances into them add up to one.
  vec3 start = from / bevel;
  vec3 step = way / bevel;
  vec3 reach = size / bevel;
  vec3 edges = reach + reach.yzx - 1.0;
  float corner = reach.x + reach.y + reach.z - 2.0;
  vec4 cornerStart = corners(start);
  vec4 cornerStep = corners(step);
  vec2 span = within(vec2(-1e30, 1e30), vec4(start, cornerStart.x), vec4(step, cornerStep.x), vec4(reach, corner));
  span = within(span, vec4(start + start.yzx, cornerStart.y), vec4(step + step.yzx, cornerStep.y),
                vec4(edges, corner));
  span = within(span, vec4(start - start.yzx, cornerStart.z), vec4(step - step.yzx, cornerStep.z),
                vec4(edges, corner));
  // The last cut, and nothing beside it.
  return within(span, vec4(cornerStart.w, vec3(0.0)), vec4(cornerStep.w, vec3(1.0)), vec4(corner, vec3(1e30)));
}

Found findSolid() {
  vec3 way = vThrough - vEye;
  vec2 box = throughBox(vEye, way, vec3(0.5), vBevel);
  Found found = meeting(way, box, aboveFloor(throughBox(vEye, way, 0.5 + vGrowth, vBevel + vGrowth), way));
  // Across a bevel, the way that it faces turns evenly from one face to the other.
  found.facing = max(abs(found.at) - 0.5 + vBevel, 0.0) / vBevel * sign(found.at);
  return found;
}
#endif

#ifdef CYLINDER
// Where a ray enters and leaves an upright cylinder, `size` from its middle to its side along x and z, and to
// its caps along y.
vec2 throughCylinder(vec3 from, vec3 way, vec3 size) {
  vec2 start = from.xz / size.xz;
  vec2 step = way.xz / size.xz;
  float along = max(dot(step, step), 1e-20);
  float toward = dot(start, step);
  float meets = toward * toward - along * (dot(start, start) - 1.0);
  vec2 side = meets >= 0.0 ? (-toward + vec2(-1.0, 1.0) * sqrt(meets)) / along : vec2(1e30, -1e30);
  vec2 caps = (vec2(-size.y, size.y) - from.y) / (abs(way.y) > 1e-20 ? way.y : 1e-20);
  return vec2(max(side.x, min(caps.x, caps.y)), min(side.y, max(caps.x, caps.y)));
}

Found findSolid() {
  vec3 way = vThrough - vEye;
  Found found = meeting(way, throughCylinder(vEye, way, vec3(0.5)),
                        aboveFloor(throughCylinder(vEye, way, 0.5 + vGrowth), way));
  // A cap faces along the axis, and the side straight out from it.
  vec3 outward = vec3(found.at.x, 0.0, found.at.z);
  bool onCap = abs(found.at.y) > length(outward);
  found.facing = onCap ? vec3(0.0, sign(found.at.y), 0.0)
                        : outward * inversesqrt(dot(outward, outward) + 1e-9);
  return found;
}
#endif

// The way that the surface faces, from what the vertices gave.
vec3 surfaceNormal(vec3 normal) {
#ifdef FACING
  normal = vToNormal * findSolid().facing;
#endif
  return normal * inversesqrt(dot(normal, normal) + 1e-6);
}

#ifdef FACING
vec3 inWorld(vec3 at) { return vAxes * at + vOrigin; }
#endif

// Where the surface lies in the world, from what the vertices gave.
vec3 surfacePosition(vec3 position) {
#ifdef FACING
  position = inWorld(findSolid().at);
#endif
  return position;
}

// Writes the pixel, with the texture, the cast shadows and the fog.
void finish(vec3 color, float opacity, float fog) {
#ifdef TEXTURED
  vec2 uv = vUv;
#endif
#ifdef SHADOWED
  vec3 shadow = vShadow;
#endif
#ifdef FACING
  Found found = findSolid();
  // Written so that a cover that is not a number counts as none.
  if (!(found.cover > (uSmoothEdges ? 0.0 : 0.5))) discard;
  if (!found.onSolid && vOutline.a > 0.0) color = vOutline.rgb;
  vec4 at = vec4(found.at, 1.0);
  gl_FragDepth = 0.5 + 0.5 * dot(vToDepth, at) / dot(vToW, at);
#ifdef TEXTURED
  uv = mapped(found.at, found.facing);
#endif
#ifdef SHADOWED
  shadow = onShadowMap(inWorld(found.at));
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
  vec2 blot = texture(uShadowMap, shadow.xy).rg;
  color *= mix(vec3(1.0), uShadowColor.rgb, blot.g > shadow.z ? blot.r : 0.0);
#endif
  oColor = vec4(mix(color, uFogColor.rgb, clamp(fog, 0.0, 1.0)), 1.0) * opacity;
#ifdef FACING
  if (uSmoothEdges) oColor.a *= found.cover;
#endif
}
#endif

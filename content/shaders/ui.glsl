// The user interface. SHAPE, or PICTURE and GLYPH alone or together, choose the brush; with none it is a flat colour.
#ifdef VERTEX
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aStyle;

out vec2 point;
out vec4 color;
flat out vec4 outlineColor;
flat out vec4 shape;
flat out vec4 style;

void main() {
  gl_Position = aClip;
  point = aPoint;
  color = vec4(aColor.rgb * aColor.a, aColor.a);
  outlineColor = vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a);
  shape = aShape;
  style = aStyle;
}
#endif

#ifdef FRAGMENT
uniform sampler2D sprites;
uniform sampler2D glyphs;

in vec2 point;
in vec4 color;
flat in vec4 outlineColor;
flat in vec4 shape;
flat in vec4 style;

out vec4 result;

vec4 Picture() {
  vec4 texel = texture(sprites, point);
  float grey = dot(texel, vec4(0.25, 0.45, 0.1, 0.1));
  return vec4(mix(texel.rgb, vec3(grey), style.x), texel.a) * color;
}

vec4 Glyph() {
  float field = texture(glyphs, point).r;
  // The field's own slope is too coarse to measure; the least step keeps huge letters from showing its levels.
  float texelsPerPixel = (length(dFdx(point)) + length(dFdy(point))) * 0.5 * float(textureSize(glyphs, 0).x);
  float perPixel = max(texelsPerPixel * style.y, 3.0 / 255.0);
  return color * clamp((field - style.x) / perPixel + 0.5, 0.0, 1.0);
}

#if defined(SHAPE)
const float kGlossInset = 3.5;

// The distance to the rounded rectangle's edge; negative inside.
float Edge(vec2 at) {
  vec2 corner = abs(at) - shape.xy + shape.z;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
}

void main() {
  float outline = shape.w, lip = style.x, gloss = style.y, ring = style.z;
  float pixelsPerUnit = 2.0 / (fwidth(point.x) + fwidth(point.y));
  float edge = Edge(point);
  edge = ring > 0.0 ? max(edge, -edge - ring) : edge;

  // How far inside the shape, the outline, the gloss's margin and the raised face, in pixels.
  vec4 depths = -vec4(edge, edge + outline, edge + outline + kGlossInset, Edge(point - vec2(0, lip)) + outline);
  vec4 inside = clamp(depths * pixelsPerUnit + 0.5, 0.0, 1.0);
  float upperHalf = clamp((point.y - lip * 0.5) * pixelsPerUnit + 0.5, 0.0, 1.0);

  // Multiplied by itself the colour deepens, where plain darkening would turn it muddy.
  vec4 lipColor = vec4(color.rgb * (0.4 + 0.45 * color.rgb / max(color.a, 0.001)), color.a);
  vec4 face = mix(lipColor, color, lip > 0.0 ? inside.w : 1.0);
  face = mix(face, color.aaaa, gloss * inside.z * upperHalf);
  result = face * inside.y + outlineColor * (inside.x - inside.y);
}
#elif defined(PICTURE) && defined(GLYPH)
void main() { result = mix(Picture(), Glyph(), sign(style.y)); }
#elif defined(PICTURE)
void main() { result = Picture(); }
#elif defined(GLYPH)
void main() { result = Glyph(); }
#else
void main() { result = color; }
#endif
#endif

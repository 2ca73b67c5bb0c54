#include "engine/graphics/drawing/shadow_map.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/parallel.h"

namespace Piecemeal {
namespace {

constexpr int kTexels = 384;
/// The rows are shared out among threads in turn, as blots crowd where the camera looks.
constexpr int kBands = 4;
constexpr int kTextureUnit = 1;
// In world units.
constexpr float kHalfSpan = 32;
constexpr float kLookAhead = 26;
constexpr float kRim = 2;
constexpr float kFadeWidth = 6;
constexpr float kHighestCaster = 16;
constexpr float kSmallestCaster = 0.1f;
/// Shadows are shorter than the sun would make them, to stay under what casts them.
constexpr float kLength = 0.7f;
constexpr float kUnitsPerTexel = 2 * kHalfSpan / kTexels;

/// A run of texels along a row, from `first` to `last`.
struct Span {
  int first;
  int last;

  bool IsEmpty() const { return first > last; }
  Span Within(const Span& other) const { return {std::max(first, other.first), std::min(last, other.last)}; }
};

/// The texels of a row whose points lie within `half` of the middle on both axes, where the first texel's
/// point is `start` and each further one a `step` on. `perStep` is one over the step, or 0 where it is 0.
Span SpanWithin(const Vector2& start, const Vector2& perStep, const Vector2& half) {
  float from = 0;
  float to = kTexels - 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (half[axis] < 0) return {0, -1};
    if (perStep[axis] == 0) {
      if (!(std::abs(start[axis]) <= half[axis])) return {0, -1};
      continue;
    }
    const float one = (-half[axis] - start[axis]) * perStep[axis];
    const float other = (half[axis] - start[axis]) * perStep[axis];
    from = std::max(from, std::min(one, other));
    to = std::min(to, std::max(one, other));
  }
  // Written out, as this runs for every row of every blot: both ends are known to be at least 0 here.
  if (!(from <= to)) return {0, -1};
  const auto first = static_cast<int>(from);
  return {first + (static_cast<float>(first) < from ? 1 : 0), static_cast<int>(to)};
}

}  // namespace

void ShadowMap::Begin(const WorldView& view) {
  // Moving by whole texels keeps the edges from crawling.
  _origin = glm::round((view.position + view.forward * kLookAhead) / kUnitsPerTexel) * kUnitsPerTexel;
  _origin.y = view.atmosphere.groundHeight;
  const Vector3& sun = view.atmosphere.sun;
  _slant = Vector2(sun.x, sun.z) * kLength / sun.y;
  _blots.clear();
}

void ShadowMap::Add(const Solid& caster) {
  const Vector3 place = caster.bounds.position - _origin;
  const Vector2 middle = Flatten(place);
  const float room = kHalfSpan - kRim - std::max(std::abs(middle.x), std::abs(middle.y));
  if (room <= 0 || caster.bounds.radius < kSmallestCaster || place.y > kHighestCaster) return;

  const std::array edges{Flatten(caster.axes[0]), Flatten(caster.axes[1]), Flatten(caster.axes[2])};
  const Vector2 along =
      Normalized(std::ranges::max(edges, {}, [](Vector2 edge) { return SquaredLength(edge); }));
  Vector2 boxSize(0);
  Vector2 squaredBallSize(0);
  for (const Vector2& edge : edges) {
    const Vector2 extent(glm::dot(edge, along), edge.y * along.x - edge.x * along.y);
    boxSize += glm::abs(extent);
    squaredBallSize += extent * extent;
  }
  const float boxiness = caster.mesh->shape == MeshShape::Box ? 0.6f : 0;
  const Vector2 halfSize = Lerp(glm::sqrt(squaredBallSize), boxSize, boxiness) / 2.f;
  _blots.push_back({middle, along, halfSize, std::min(halfSize.x, halfSize.y) * (1 - boxiness),
                    Clamp01(room / kFadeWidth), (place.y + caster.reach.y) / kHighestCaster});
}

void ShadowMap::Fill() {
  if (_blots.empty()) return;
  _texels.assign(size_t{kTexels} * kTexels, {0, 0});
  InParallel(kBands, [this](int band) {
    for (const Blot& blot : _blots) Paint(blot, band);
  });
  const auto* bytes = reinterpret_cast<const uint8_t*>(_texels.data());
  if (_texture.IsEmpty()) {
    _texture.Upload({kTexels, kTexels}, Gl::PixelFormat::RedGreen, bytes);
  } else {
    _texture.UploadPart({0, 0}, {kTexels, kTexels}, Gl::PixelFormat::RedGreen, bytes);
  }
}

void ShadowMap::Paint(const Blot& blot, int band) {
  // The edge fades over this many units inside the rectangle, and a little further beyond it.
  constexpr float kSoftness = 0.17f;
  constexpr float kOuterSoftness = kSoftness * 1.4f;

  // A point's place in the blot's own frame changes by these steps from texel to texel.
  const Vector2 along = blot.direction;
  const Vector2 acrossStep = Vector2(along.x, -along.y) * kUnitsPerTexel;
  const Vector2 downStep = Vector2(along.y, along.x) * kUnitsPerTexel;
  const auto inverse = [](float step) { return std::abs(step) < 1e-6f ? 0 : 1 / step; };
  const Vector2 perStep(inverse(acrossStep.x), inverse(acrossStep.y));
  const Vector2 corner = -kHalfSpan + kUnitsPerTexel / 2 - blot.middle;
  const Vector2 firstPoint(glm::dot(corner, along), along.x * corner.y - along.y * corner.x);

  const Vector2 core = blot.halfSize - blot.cornerRadius;
  const Vector2 reach = blot.halfSize + kOuterSoftness;
  // Inside this the cover is whole. It keeps clear of the rounded corners.
  const float inset = (kSoftness - blot.cornerRadius) *
                      (blot.cornerRadius >= kSoftness ? glm::one_over_root_two<float>() : 1.f);
  const Vector2 solid = core - inset;
  const Texel whole{UnitToByte(blot.darkness), UnitToByte(blot.top)};

  const float height = std::abs(along.y) * reach.x + std::abs(along.x) * reach.y;
  const int firstRow = std::max(CeilToInt((blot.middle.y - height + kHalfSpan) / kUnitsPerTexel - 0.5f), 0);
  const int lastRow =
      std::min(FloorToInt((blot.middle.y + height + kHalfSpan) / kUnitsPerTexel - 0.5f), kTexels - 1);
  // Near the edge the cover falls smoothly with the distance from the rounded rectangle.
  constexpr float kPerUnitOfFade = 1 / (kOuterSoftness + kSoftness);
  const float darkness = blot.darkness * 255;
  // Blots merge where they overlap: each texel keeps the darkest shade and the highest caster.
  const auto deepen = [](Texel& texel, uint8_t shade, uint8_t top) {
    texel = {std::max(texel[0], shade), std::max(texel[1], top)};
  };
  const auto paintEdge = [&](Texel* row, const Vector2& rowStart, int first, int last) {
    Vector2 point = rowStart + acrossStep * static_cast<float>(first);
    for (int x = first; x <= last; ++x, point += acrossStep) {
      const float beyondX = std::abs(point.x) - core.x;
      const float beyondY = std::abs(point.y) - core.y;
      // Only by a corner is the nearest point of the rectangle off both of its axes.
      const float outside = (beyondX > 0 && beyondY > 0 ? std::sqrt(beyondX * beyondX + beyondY * beyondY)
                                                        : std::max(beyondX, beyondY)) -
                            blot.cornerRadius;
      const float fade = std::min(std::max((outside + kSoftness) * kPerUnitOfFade, 0.f), 1.f);
      const float cover = 1 - fade * fade * (3 - 2 * fade);
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
      const auto shade = static_cast<uint8_t>(cover * darkness + 0.5f);
      deepen(row[x], shade, fade < 1 ? whole[1] : 0);
    }
  };
  const int firstOfBand = firstRow + (band - firstRow % kBands + kBands) % kBands;
  for (int y = firstOfBand; y <= lastRow; y += kBands) {
    const Vector2 rowStart = firstPoint + downStep * static_cast<float>(y);
    const Span blotSpan = SpanWithin(rowStart, perStep, reach);
    if (blotSpan.IsEmpty()) continue;
    Span solidSpan = SpanWithin(rowStart, perStep, solid).Within(blotSpan);
    if (solidSpan.IsEmpty()) solidSpan = {blotSpan.last + 1, blotSpan.last};
    Texel* row = &_texels[static_cast<size_t>(y) * kTexels];
    paintEdge(row, rowStart, blotSpan.first, solidSpan.first - 1);
    for (int x = solidSpan.first; x <= solidSpan.last; ++x) deepen(row[x], whole[0], whole[1]);
    paintEdge(row, rowStart, solidSpan.last + 1, blotSpan.last);
  }
}

void ShadowMap::ApplyTo(Gl::Program& program) const {
  _texture.Bind(kTextureUnit);
  program.Set("uShadowMap", kTextureUnit);
  program.Set("uShadowOrigin", _origin);
  program.Set("uShadowLayout", Vector4(_slant, 1 / (2 * kHalfSpan), 1 / kHighestCaster));
}

}  // namespace Piecemeal

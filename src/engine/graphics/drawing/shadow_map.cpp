#include "engine/graphics/drawing/shadow_map.h"

#include <algorithm>
#include <array>

#include "engine/scene/assets.h"

namespace Piecemeal {
namespace {

constexpr int kTexels = 384;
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

}  // namespace

void ShadowMap::Begin(const WorldView& view) {
  // Moving by whole texels keeps the edges from crawling.
  constexpr float kTexel = 2 * kHalfSpan / kTexels;
  _origin = glm::round((view.position + view.forward * kLookAhead) / kTexel) * kTexel;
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

void ShadowMap::Draw() {
  if (_blots.empty()) return;
  if (!_shader) _shader = Assets::Load<Shader>("shadow_blot");
  _target.Shape({kTexels, kTexels}, Gl::RenderTarget::Kind::Flat);
  _target.Clear(kClear);
  Gl::Program* program = _shader->Use();
  if (!program) return;
  program->Set("uHalfSpan", kHalfSpan);
  Gl::SetState(Gl::Blend::Brightest, Gl::Depth::Off, Gl::Faces::Both);
  _corners.clear();
  for (const Blot& blot : _blots) {
    for (const Vector2& corner : Gl::kSquareCorners) _corners.push_back({corner, blot});
  }
  _geometry.SetVertices<Corner>(_corners, {{2, Gl::Numbers::Floats, offsetof(Corner, corner)},
                                           {4, Gl::Numbers::Floats, offsetof(Corner, blot.middle)},
                                           {3, Gl::Numbers::Floats, offsetof(Corner, blot.halfSize)},
                                           {2, Gl::Numbers::Floats, offsetof(Corner, blot.darkness)}});
  _geometry.Draw(0, _corners.size());
}

void ShadowMap::ApplyTo(Gl::Program& program) const {
  _target.ColorTexture().Bind(kTextureUnit);
  program.Set("uShadowMap", kTextureUnit);
  program.Set("uShadowOrigin", _origin);
  program.Set("uShadowLayout", Vector4(_slant, 1 / (2 * kHalfSpan), 1 / kHighestCaster));
}

}  // namespace Piecemeal

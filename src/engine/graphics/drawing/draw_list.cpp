/*
 * Collects the solids of a frame, drops those that would not be noticed, and draws the rest in
 * instanced batches. Begin must come first, since Add measures everything against its view. Add
 * sends shadow casters to the shadows and what is in view to the batches; AddSprite does the same
 * by way of a quad. Finish then completes both, and Draw goes through the batches for either the
 * opaque or the translucent ones, setting up a shader program for each through UseMaterial.
 */
#include "engine/graphics/drawing/draw_list.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/scene/assets.h"

namespace Piecemeal {
namespace {

using Layer = SolidBatches::Layer;

/// How far outside the view something may stand and still cast a shadow into it.
constexpr float kShadowReach = 2.5f;
/// The share of the fog that a material takes; clouds and far hills want less than all.
constexpr PropertyId kFogShare = "_Fog";
// Keeps divisions by depth bounded for what is at or behind the camera.
constexpr float kNearestDepth = 0.5f;
// A solid whose bounding radius covers fewer pixels is left out.
constexpr float kFewestPixels = 1.5f;
constexpr float kDetailInFog = 0.65f;
/// Ground comes first, the highest on top of the list. It has the most pixels and few triangles, so a
/// software renderer's threads fill it while the other solids are still being handed over.
constexpr float kGroundOrder = -10000;
// A top that is lower than the ground by no more than this still counts as level with it.
constexpr float kLevelTolerance = 0.005f;
/// Shaders' clocks start again after this many seconds, to stay precise.
constexpr double kShaderClockPeriod = 1000;

SolidInstance::Bytes ToBytes(const Color& color) {
  return {UnitToByte(color.r), UnitToByte(color.g), UnitToByte(color.b), UnitToByte(color.a)};
}

bool IsFlat(const Mesh& mesh) { return mesh.shape == MeshShape::Quad || mesh.shape == MeshShape::Disc; }

bool IsGround(Layer layer) { return layer == Layer::Ground || layer == Layer::Sunken; }

float TopOf(const Solid& solid) { return solid.bounds.position.y + solid.reach.y; }

}  // namespace

void DrawList::Begin(const WorldView& view, int height, bool multisampled) {
  _view = view;
  _multisampled = multisampled;
  // Pixels for a unit at distance 1, where the view is twice halfExtent.y high: 960 pixels over 2
  // * 0.577 give about 831.
  _pixelsPerUnit = static_cast<float>(height) / (2 * view.halfExtent.y);
  _batches.Clear();
  _shadows.Begin(view);
}

bool DrawList::MayShow(const BoundingSphere& sphere) const {
  return _view->frustum.Touches({sphere.position, sphere.radius + kShadowReach});
}

void DrawList::Add(const Solid& solid, const Look& look) {
  if (!look.material || !solid.mesh || look.color.a <= 0) return;
  // A textured quad or disc is blended even when its colour is opaque.
  const bool translucent = look.color.a < 1 || (look.texture && IsFlat(*solid.mesh));
  const Shadows shadows =
      translucent && look.shadows == Shadows::Auto ? Shadows::Off : ShadowsOf(solid, look);
  // Comes before the view tests below, because a solid outside the view can still throw its shadow
  // into it.
  if (shadows == Shadows::Cast) _shadows.Add(solid);

  const float depth = _view->DepthOf(solid.bounds.position);
  // The depth of the solid's closest side: its reach is projected on the viewing direction.
  const float nearest = depth - glm::dot(solid.reach, glm::abs(_view->forward));
  // Fog hides detail, so what stands in it is treated as smaller than it is.
  const float haze = InverseLerp(_view->atmosphere.fog.x, _view->atmosphere.fog.y, nearest);
  // Taken midway between centre and closest side. With 831 at distance 1, depths of 11 and 9 give
  // 83 pixels for a unit, and 54 where the haze is 1.
  const float pixelsPerUnit =
      _pixelsPerUnit / std::max((depth + nearest) / 2, kNearestDepth) * Lerp(1.f, kDetailInFog, haze);
  if (!_view->frustum.Touches(solid.bounds) || solid.bounds.radius * pixelsPerUnit < kFewestPixels) return;
  // Past the fog's end only a material that sets its own share of the fog is still drawn.
  if (nearest > _view->atmosphere.fog.y && !look.material->properties.Has(kFogShare)) return;

  // Whatever receives shadows is drawn as ground, be it terrain or a raised floor.
  const bool isGround = shadows == Shadows::Receive;
  const bool mayOutline = !translucent && !IsFlat(*solid.mesh) && (!isGround || look.outlinesGround);
  const float outline = mayOutline ? OutlineWidth(solid, look, nearest) : 0;
  // Lower values come first. Translucent solids go from far to near, as blending needs: depth 20
  // gives -20, ahead of -5. Ground with its top at 2 gets -10002, ahead of -10000 for a top at 0.
  // The others go from near to far, so that the depth test spares hidden pixels.
  const float order = translucent ? -depth : isGround ? kGroundOrder - TopOf(solid) : depth;
  const bool isSunken = TopOf(solid) < _view->atmosphere.groundHeight - kLevelTolerance;
  const Layer layer = translucent ? Layer::Translucent
                      : !isGround ? Layer::Standing
                      : isSunken  ? Layer::Sunken
                                  : Layer::Ground;
  // The key holds what a whole batch shares, so anything that differs between its solids has to be
  // in the instance. Roundness and outline width travel in the spare fourth components.
  _batches.Add({solid.mesh.Get(), look.material.Get(), look.texture.Get(), solid.FinenessAt(pixelsPerUnit),
                layer, outline > 0},
               {{Vector4(solid.axes[0], solid.roundness.x), Vector4(solid.axes[1], solid.roundness.y),
                 Vector4(solid.axes[2], solid.roundness.z)},
                Vector4(solid.bounds.position, outline),
                ToBytes(look.color),
                ToBytes(look.highlight),
                ToBytes(look.shade),
                ToBytes(look.outlineColor),
                order});
}

void DrawList::AddSprite(Ref<Sprite> sprite, const Matrix& placement, const Color& color) {
  if (!_spriteMesh) _spriteMesh = Assets::Load<Mesh>("quad");
  if (!_spriteMaterial) _spriteMaterial = Assets::Load<Material>("unlit");
  Look look(_spriteMaterial);
  look.texture = sprite;
  look.color = color;
  // The longer side becomes one unit: a sprite of 200 by 100 is drawn 1 by 0.5 before its
  // placement scales it.
  const Vector2 size = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
  Add(Solid(_spriteMesh, glm::scale(placement, Vector3(size, 1))), look);
}

void DrawList::Finish() {
  _shadows.Fill();
  _batches.Finish();
}

Shadows DrawList::ShadowsOf(const Solid& solid, const Look& look) const {
  constexpr float kKerbHeight = 0.15f;
  constexpr float kNarrowestFloor = 0.7f;
  constexpr float kThickestFloor = 0.34f;
  if (look.shadows != Shadows::Auto) return look.shadows;
  const float width = std::min(solid.reach.x, solid.reach.z);
  // Low things never cast by themselves: wide ones receive, and narrow ones do neither.
  if (TopOf(solid) < _view->atmosphere.groundHeight + kKerbHeight) {
    return width > kKerbHeight ? Shadows::Receive : Shadows::Off;
  }
  const MeshShape shape = solid.mesh->shape;
  const bool hasFlatTop = shape == MeshShape::Box || shape == MeshShape::Cylinder || IsFlat(*solid.mesh);
  // A box reaching 2 sideways and 0.2 up is a floor, since 0.2 is under 2 * 0.34. Reaching 1 up,
  // it casts.
  return hasFlatTop && width > kNarrowestFloor && solid.reach.y < width * kThickestFloor ? Shadows::Receive
                                                                                         : Shadows::Cast;
}

float DrawList::OutlineWidth(const Solid& solid, const Look& look, float depth) const {
  // A line is this share of the depth wide, and so the same on the screen, until it thins out far away.
  constexpr float kWidthPerDepth = 0.0024f;
  constexpr Vector2 kThinningDepths{42, 22};
  constexpr float kWidestShareOfRadius = 0.13f;
  constexpr float kFaintest = 0.25f;
  // Falls from 1 at depth 22 to 0 at 42, so the cut-off at 0.25 ends outlines at depth 37.
  const float strength = InverseLerp(kThinningDepths.x, kThinningDepths.y, depth);
  if (strength < kFaintest) return 0;
  // Also a share of the depth, to compare with kWidthPerDepth. A radius of 0.1 at depth 10 allows
  // 0.0013, so small solids get thinner lines.
  const float widest = solid.bounds.radius * kWidestShareOfRadius / std::max(depth, kNearestDepth);
  return look.outlineWidth * std::min(kWidthPerDepth * strength, widest);
}

void DrawList::Draw(bool translucent) {
  constexpr auto kFloats = Gl::Numbers::Floats;
  constexpr auto kBytes = Gl::Numbers::Bytes;
  Gl::SetState(translucent ? Gl::Blend::Over : Gl::Blend::Off,
               translucent ? Gl::Depth::Test : Gl::Depth::TestAndWrite, Gl::Faces::Front);
  bool afterGround = false;
  for (const SolidBatches::Batch* batch : _batches.InOrder()) {
    const SolidBatches::Key& key = batch->key;
    // True just at the step from a ground batch to another kind. The exchange stores the new state
    // and returns the old one, and it must run before the skip below to see every batch.
    if (!translucent && std::exchange(afterGround, IsGround(key.layer)) && !afterGround) Gl::HandOver();
    if ((key.layer == Layer::Translucent) != translucent || !UseMaterial(key)) continue;
    // The same condition under which UseMaterial turns on uSmoothEdges; change both together.
    Gl::CoverByOpacity(_multisampled && key.mesh->FacingAt(key.fineness) != Facing::None);
    Mesh::Buffers& buffers = key.mesh->GetBuffers(key.fineness);
    // These entries must match the layout of SolidInstance: three axes, the origin, then four
    // colours of four bytes.
    buffers.geometry.SetInstances<SolidInstance>(batch->instances,
                                                 {{4, kFloats, 0},
                                                  {4, kFloats, sizeof(Vector4)},
                                                  {4, kFloats, 2 * sizeof(Vector4)},
                                                  {4, kFloats, offsetof(SolidInstance, origin)},
                                                  {4, kBytes, offsetof(SolidInstance, color)},
                                                  {4, kBytes, offsetof(SolidInstance, highlight)},
                                                  {4, kBytes, offsetof(SolidInstance, shade)},
                                                  {4, kBytes, offsetof(SolidInstance, outlineColor)}});
    buffers.geometry.Draw(0, batch->IndexCount(), batch->instances.size());
  }
  // Put back so that later drawing is not affected.
  Gl::CoverByOpacity(false);
}

bool DrawList::UseMaterial(const SolidBatches::Key& key) const {
  // Each combination of these is a program of its own: a software renderer pays for every branch.
  static const std::array<std::string, 16> kVariants = [] {
    // In the order of `Facing`.
    constexpr std::array kFacings{"", "#define FACING\n#define BALL\n", "#define FACING\n#define BOX\n",
                                  "#define FACING\n#define CYLINDER\n"};
    std::array<std::string, 16> variants;
    for (size_t variant = 0; variant < variants.size(); ++variant) {
      // Bit 0 is the texture, bit 1 the shadow, and the rest the facing, just as the index is
      // built below. Variant 11 is 8 + 2 + 1: a textured, shadowed box.
      variants[variant] = std::string(variant & 1 ? "#define TEXTURED\n" : "") +
                          (variant & 2 ? "#define SHADOWED\n" : "") + kFacings[variant / 4];
    }
    return variants;
  }();
  const Facing facing = key.mesh->FacingAt(key.fineness);
  const bool shadowed = IsGround(key.layer) && !_shadows.IsEmpty();
  const size_t variant = (key.texture ? 1 : 0) + (shadowed ? 2 : 0) + 4 * static_cast<size_t>(facing);
  Gl::Program* program = key.material->shader ? key.material->shader->Use(kVariants[variant]) : nullptr;
  if (!program) return false;

  const Atmosphere& atmosphere = _view->atmosphere;
  const Vector3 sun = Normalized(atmosphere.sun);
  const float fogShare = key.material->properties.GetFloat(kFogShare, 1);
  program->Set("uViewProjection", _view->viewProjection);
  program->Set("uEye", _view->position);
  program->Set("uGround", atmosphere.groundHeight);
  program->Set("uSun", sun);
  program->Set("uGleam", Normalized(sun - _view->forward));
  // The fog's start and its rise per unit of depth: fog from 40 to 120 at full share gives 40 and
  // 0.0125.
  program->Set("uFog", Vector2(atmosphere.fog.x, fogShare / (atmosphere.fog.y - atmosphere.fog.x)));
  program->Set("uFogColor", atmosphere.horizon);
  program->Set("uShadowColor", atmosphere.shadow);
  // The remainder is taken in double, before the narrowing to float could lose the fraction.
  program->Set("uTime", static_cast<float>(std::fmod(Time::Now(), kShaderClockPeriod)));
  key.material->properties.ApplyTo(*program);
  if (facing != Facing::None) program->Set("uSmoothEdges", _multisampled ? 1 : 0);
  if (key.texture) key.texture->GetTexture().Bind();
  if (shadowed) _shadows.ApplyTo(*program);
  return true;
}

}  // namespace Piecemeal

#pragma once

#include <array>
#include <vector>

#include "engine/graphics/drawing/world_view.h"
#include "engine/graphics/gl/gl.h"
#include "engine/graphics/meshes/solid.h"

namespace Piecemeal {

/// The ground ahead of the camera as the sun sees it, with a soft blot for each solid that casts a shadow.
/// Blots merge where they overlap. A texel holds the darkness and the height of the highest caster.
///
/// The blots are painted here rather than drawn. A software renderer finishes all the work it was given,
/// and waits, before it lets a texture that it drew into be read; painting a few thousand texels costs less.
class ShadowMap {
 public:
  void Begin(const WorldView& view);
  void Add(const Solid& caster);
  bool IsEmpty() const { return _blots.empty(); }

  /// Paints the blots and hands them over, before the frame's solids are drawn: a software renderer lets
  /// the texture change only once it has finished all it was given while the texture was bound.
  void Fill();
  /// Lets the program in use read it.
  void ApplyTo(Gl::Program& program) const;

 private:
  /// In world units from the middle of the map.
  struct Blot {
    Vector2 middle;
    Vector2 direction;
    Vector2 halfSize;
    float cornerRadius;
    float darkness;
    float top;
  };
  /// Darkness, then the height of the highest caster, each from 0 to 255.
  using Texel = std::array<uint8_t, 2>;

  Vector2 Flatten(const Vector3& v) const { return Vector2(v.x, v.z) - _slant * v.y; }
  /// Paints the rows of one band: those whose numbers leave `band` when divided by the count of bands.
  void Paint(const Blot& blot, int band);

  Vector3 _origin = kZero;
  Vector2 _slant{0};
  std::vector<Blot> _blots;
  std::vector<Texel> _texels;
  Gl::Texture _texture;
};

}  // namespace Piecemeal

#pragma once

#include <vector>

#include "engine/graphics/drawing/world_view.h"
#include "engine/graphics/gl/render_target.h"
#include "engine/graphics/meshes/solid.h"
#include "engine/graphics/shader.h"

namespace Piecemeal {

/// The ground ahead of the camera as the sun sees it, with a soft blot for each solid that casts a shadow.
/// A blot is two triangles whatever its solid, which a software renderer can afford, and blots merge where
/// they overlap. A texel holds the darkness and the height of the highest caster. The blots are drawn as
/// one array of corners rather than as instances, because a software renderer pays for each instance.
class ShadowMap {
 public:
  void Begin(const WorldView& view);
  void Add(const Solid& caster);
  bool IsEmpty() const { return _blots.empty(); }

  /// Leaves its own target bound.
  void Draw();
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
  struct Corner {
    Vector2 corner;
    Blot blot;
  };

  Vector2 Flatten(const Vector3& v) const { return Vector2(v.x, v.z) - _slant * v.y; }

  Vector3 _origin = kZero;
  Vector2 _slant{0};
  std::vector<Blot> _blots;
  std::vector<Corner> _corners;
  Ref<Shader> _shader;
  Gl::Geometry _geometry;
  Gl::RenderTarget _target;
};

}  // namespace Piecemeal

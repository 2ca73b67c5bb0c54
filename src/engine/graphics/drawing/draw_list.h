#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics/drawing/look.h"
#include "engine/graphics/drawing/shadow_map.h"

namespace Piecemeal {

/// The solids that one frame shows, gathered into batches that take one draw call each.
class DrawList {
 public:
  /// `height` is the picture's, in pixels.
  void Begin(const WorldView& view, int height);
  const WorldView& View() const { return *_view; }

  /// False when nothing inside the sphere, nor its shadow, can be seen.
  bool MayShow(const BoundingSphere& sphere) const;
  void Add(const Solid& solid, const Look& look);
  /// The sprite's longer side spans one unit of the x-y plane of `placement`.
  void AddSprite(Ref<Sprite> sprite, const Matrix& placement, const Color& color);

  /// Puts the batches in order and draws the shadow map, which changes the bound target.
  void Finish();
  void DrawOpaque() { Draw(false); }
  void DrawTranslucent() { Draw(true); }

 private:
  using Bytes = std::array<uint8_t, 4>;

  struct Instance {
    std::array<Vector4, 3> axes;  ///< With the roundness as w.
    Vector4 origin;               ///< With the outline's width as w.
    Bytes color;
    Bytes highlight;
    Bytes shade;
    Bytes outlineColor;
    float order;
  };

  /// Its pointers are good for the frame.
  struct Key {
    Mesh* mesh;
    const Material* material;
    const Sprite* texture;
    Fineness fineness;
    bool outlined;
    bool isGround;
    bool translucent;

    bool operator==(const Key&) const = default;
  };

  struct Batch {
    Key key;
    std::vector<Instance> instances;
  };

  Shadows ShadowsOf(const Solid& solid, const Look& look) const;
  float OutlineWidth(const Solid& solid, const Look& look, float depth) const;
  Batch& BatchFor(const Key& key);
  void Draw(bool translucent);
  bool UseMaterial(const Key& key) const;

  std::optional<WorldView> _view;
  float _pixelsPerUnit = 1;  ///< At a depth of 1.
  /// Those beyond the count are kept for their memory.
  std::vector<Batch> _batches;
  size_t _batchCount = 0;
  std::vector<Batch*> _ordered;
  ShadowMap _shadows;
  Ref<Mesh> _spriteMesh;
  Ref<Material> _spriteMaterial;
};

}  // namespace Piecemeal

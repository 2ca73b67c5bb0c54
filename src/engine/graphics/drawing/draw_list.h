#pragma once

#include <optional>

#include "engine/graphics/drawing/look.h"
#include "engine/graphics/drawing/shadow_map.h"
#include "engine/graphics/drawing/solid_batches.h"

namespace Piecemeal {

/// The solids that one frame shows, with their shadows.
class DrawList {
 public:
  /// `height` is the picture's, in pixels.
  void Begin(const WorldView& view, int height, bool multisampled);
  const WorldView& View() const { return *_view; }

  /// False when nothing inside the sphere, nor its shadow, can be seen.
  bool MayShow(const BoundingSphere& sphere) const;
  void Add(const Solid& solid, const Look& look);
  /// The sprite's longer side spans one unit of the x-y plane of `placement`.
  void AddSprite(Ref<Sprite> sprite, const Matrix& placement, const Color& color);

  /// Puts the batches in order and paints the shadow map.
  void Finish();
  void DrawOpaque() { Draw(false); }
  void DrawTranslucent() { Draw(true); }

 private:
  Shadows ShadowsOf(const Solid& solid, const Look& look) const;
  float OutlineWidth(const Solid& solid, const Look& look, float depth) const;
  void Draw(bool translucent);
  bool UseMaterial(const SolidBatches::Key& key) const;

  std::optional<WorldView> _view;
  float _pixelsPerUnit = 1;  ///< At a depth of 1.
  bool _multisampled = false;
  SolidBatches _batches;
  ShadowMap _shadows;
  Ref<Mesh> _spriteMesh;
  Ref<Material> _spriteMaterial;
};

}  // namespace Piecemeal

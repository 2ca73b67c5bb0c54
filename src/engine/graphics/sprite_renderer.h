#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class DrawList;

/// Shows a sprite in the world, unlit, in its object's x-y plane and readable when looking along z.
class SpriteRenderer : public Component {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Ref<Sprite> sprite;
  Color color = kWhite;
  float size = 1;  ///< The length of its longer side.

  /// Only the engine calls it.
  void AddTo(DrawList& list) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Piecemeal

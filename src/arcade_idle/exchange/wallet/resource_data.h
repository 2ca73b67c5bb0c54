#pragma once

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace Piecemeal {
class SceneObject;
class Sprite;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Trigger {
class CollectResourceTrigger;
}

namespace Piecemeal::ArcadeIdle::Resource {

/// The whole number that only float rounding keeps `amount` from, or else `amount`. Twenty units worth 1.15
/// would otherwise leave 6.999998 of 30, which shows and pays as 6.
float WithoutDrift(float amount);

/// One kind of countable good. Kinds are told apart by identity; only saved records use the id.
class ResourceData : public Asset {
 public:
  static void Describe(Type<ResourceData>& type);

  int resourceId = 0;
  Ref<Sprite> unitPreviewSprite;
  Ref<SceneObject> unitPreviewObject;                          ///< The template of one unit's model.
  Ref<Trigger::CollectResourceTrigger> unitCollectibleObject;  ///< The template of one unit to pick up.

  /// A new model of one unit, unturned, at `position`.
  Ref<SceneObject> MakeUnit(const Vector3& position) const;
};

}  // namespace Piecemeal::ArcadeIdle::Resource

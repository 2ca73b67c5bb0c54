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

/// How an amount is shared among units that carry it: each is worth `worth` and the last what is left, so
/// that together they make the amount exactly.
struct Shares {
  float worth = 1;
  float last = 1;

  /// What the next unit carries, when `units` are left.
  float Next(int units) const { return units == 1 ? last : worth; }
  /// What the units still to come carry, when `units` of them are left.
  float Left(int units) const { return units > 0 ? worth * static_cast<float>(units - 1) + last : 0; }
};

/// Shares `total` among `units`. Each worth lies a hair under total / units, on steps so coarse that adding
/// it to or taking it from any amount up to 16 times `largest` is exact: 121 in a hundred units of 1.21
/// would otherwise leave 878.9978 of 1000.
Shares ShareOut(float total, int units, float largest);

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

#pragma once

#include <functional>

#include "arcade_idle/exchange/flights/tumble.h"
#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::MoveAnimations {

/// A flight of fixed duration to where the target stands at launch. The unit is left to the caller.
class MoveStaticBase : public Asset {
 public:
  static void Describe(Type<MoveStaticBase>& type);

  float duration = 1;

  virtual void DoAnimation(const Vector3& source, Ref<Transform> target, Ref<SceneObject> unit,
                           std::function<void()> onComplete) const;
};

/// The same in a tumbling arc.
class MoveStaticCurve : public MoveStaticBase {
 public:
  static void Describe(Type<MoveStaticCurve>& type);

  Vector2 xMoveRange = kArcSideRange;    ///< How far the arc's middle strays sideways.
  Vector2 yMoveRange = kArcHeightRange;  ///< How high it rises.

  void DoAnimation(const Vector3& source, Ref<Transform> target, Ref<SceneObject> unit,
                   std::function<void()> onComplete) const override;
};

}  // namespace Piecemeal::ArcadeIdle::MoveAnimations

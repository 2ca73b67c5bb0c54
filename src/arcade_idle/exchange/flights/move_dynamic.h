#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::MoveAnimations {

enum class LerpCurve { Linear, EaseIn, EaseOut, EaseInOut };

/// A flight at a steady speed. It calls its completion once, on arrival, and then destroys the unit.
class MoveDynamicBase : public Asset {
 public:
  static void Describe(Type<MoveDynamicBase>& type);

  /// Chases `targetOffset` from the target, wherever that goes.
  virtual void DoAnimation(const Vector3& source, Ref<Transform> target, const Vector3& targetOffset,
                           Ref<SceneObject> unit, std::function<void()> onComplete) const;
  /// Flies to a fixed point.
  virtual void DoAnimation(const Vector3& source, const Vector3& targetPos, Ref<SceneObject> unit,
                           std::function<void()> onComplete) const;

  static const std::function<float(float)>& Linear();
  static std::function<float(float)> GetLerpCurve(LerpCurve curve, float power);

 protected:
  /// Both go on from where the unit is; homing lasts as long as `owner`.
  void Home(Owner owner, Ref<Transform> target, const Vector3& targetOffset, Ref<SceneObject> unit,
            std::function<void()> onComplete) const;
  void Glide(const Vector3& targetPos, float seconds, Ref<SceneObject> unit,
             std::function<void()> onComplete) const;

 private:
  float _moveSpeed = 20;  ///< Units per second.
  LerpCurve _lerpCurve = LerpCurve::Linear;
  float _easeInOutPower = 1.5f;
};

/// The same after a tumbling burst to a random point near the source.
class MoveDynamicSpread : public MoveDynamicBase {
 public:
  static void Describe(Type<MoveDynamicSpread>& type);

  Vector3 sourceOffset = kZero;
  float spreadRadius = 1;
  float spreadDuration = 1;

  void DoAnimation(const Vector3& source, Ref<Transform> target, const Vector3& targetOffset,
                   Ref<SceneObject> unit, std::function<void()> onComplete) const override;
  void DoAnimation(const Vector3& source, const Vector3& targetPos, Ref<SceneObject> unit,
                   std::function<void()> onComplete) const override;

 private:
  Vector3 BurstPoint(const Vector3& source) const;
};

}  // namespace Piecemeal::ArcadeIdle::MoveAnimations

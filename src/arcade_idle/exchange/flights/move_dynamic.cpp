/*
 * Flies a unit to a moving target or to a fixed point, then destroys it and runs the caller's
 * completion. Flights at a target go through `Home`, which steps toward the target's present place
 * each frame; flights to a point go through `Glide`, which interpolates over a time known at
 * launch. Both start from wherever the unit is, so the `DoAnimation` methods place or move it
 * first. Both finish in `Arrive`. The lerp curve shapes `Glide` alone.
 */
#include "arcade_idle/exchange/flights/move_dynamic.h"

#include <memory>

#include "arcade_idle/exchange/flights/tumble.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/tween/transform_tweens.h"
#include "utils/tweens/custom_observable.h"
#include "utils/tweens/lerp_curves.h"

namespace Piecemeal::ArcadeIdle::MoveAnimations {
namespace {

// Squared, so the unit has arrived once it is within about 0.32 units of its aim.
constexpr float kArrivalSquaredDistance = 0.1f;

void Arrive(Ref<SceneObject> unit, const std::function<void()>& onComplete) {
  // Asked for first, so that a completion that raises cannot leave the unit hanging in the air.
  Destroy(unit);
  if (onComplete) onComplete();
}

}  // namespace

using namespace Tessavine::Utils;

void MoveDynamicBase::Describe(Type<MoveDynamicBase>& type) {
  type.Field("_moveSpeed", &MoveDynamicBase::_moveSpeed)
      .Field("_lerpCurve", &MoveDynamicBase::_lerpCurve)
      .Field("_easeInOutPower", &MoveDynamicBase::_easeInOutPower);
}

void MoveDynamicBase::DoAnimation(const Vector3& source, Ref<Transform> target, const Vector3& targetOffset,
                                  Ref<SceneObject> unit, std::function<void()> onComplete) const {
  unit->transform().SetPosition(source);
  Home(unit, target, targetOffset, unit, std::move(onComplete));
}

void MoveDynamicBase::DoAnimation(const Vector3& source, const Vector3& targetPos, Ref<SceneObject> unit,
                                  std::function<void()> onComplete) const {
  unit->transform().SetPosition(source);
  // The curve changes the pace but not the total time: 10 units at the default speed of 20 take
  // 0.5 seconds.
  Glide(targetPos, glm::distance(source, targetPos) / _moveSpeed, unit, std::move(onComplete));
}

const std::function<float(float)>& MoveDynamicBase::Linear() {
  static const LerpFunc kIdentity = std::identity();
  return kIdentity;
}

std::function<float(float)> MoveDynamicBase::GetLerpCurve(LerpCurve curve, float power) {
  switch (curve) {
    case LerpCurve::EaseIn: return LerpCurves::EaseIn(0, 1, power);
    case LerpCurve::EaseOut: return LerpCurves::EaseOut(0, 1, power);
    case LerpCurve::EaseInOut: return LerpCurves::EaseInOut(power);
    // Takes in `Linear` as well as values outside the enum.
    default: return Linear();
  }
}

void MoveDynamicBase::Home(Owner owner, Ref<Transform> target, const Vector3& targetOffset,
                           Ref<SceneObject> unit, std::function<void()> onComplete) const {
  // Shared with the callback below, so that the callback can end the timer it runs on.
  const auto flight = std::make_shared<Lifetime>(owner);
  Timers::EveryFrame(*flight, [=, speed = _moveSpeed, arrived = false]() mutable {
    // Arrival is noted in one frame and acted on in the next. The completion depends on `arrived`
    // alone: a target that vanishes in mid-flight costs the caller its completion, while one that
    // vanishes just after arrival does not.
    if (arrived || !unit || !target) {
      flight->End();
      Arrive(unit, arrived ? onComplete : nullptr);
      return;
    }
    // A step stops at the aim: a long one that passed it would swing to and fro for ever.
    const Vector3 aim = target->Position() + targetOffset;
    const Vector3 position = MoveTowards(unit->transform().Position(), aim, speed * Time::Delta());
    unit->transform().SetPosition(position);
    arrived = SquaredLength(aim - position) <= kArrivalSquaredDistance;
  });
}

void MoveDynamicBase::Glide(const Vector3& targetPos, float seconds, Ref<SceneObject> unit,
                            std::function<void()> onComplete) const {
  // The start is captured once, because the unit's own position changes with every call. The lerp
  // is unclamped, so a curve that leaves the range 0 to 1 carries the unit past either end.
  const auto place = [unit, from = unit->transform().Position(), targetPos](float share) {
    unit->transform().SetPosition(LerpUnclamped(from, targetPos, share));
  };
  CustomObservable::Tween(0, 1, seconds, GetLerpCurve(_lerpCurve, _easeInOutPower))
      .Subscribe(unit, place, [unit, onComplete = std::move(onComplete)] { Arrive(unit, onComplete); });
}

void MoveDynamicSpread::Describe(Type<MoveDynamicSpread>& type) {
  type.Base<MoveDynamicBase>()
      .Field("sourceOffset", &MoveDynamicSpread::sourceOffset)
      .Field("spreadRadius", &MoveDynamicSpread::spreadRadius)
      .Field("spreadDuration", &MoveDynamicSpread::spreadDuration);
}

void MoveDynamicSpread::DoAnimation(const Vector3& source, Ref<Transform> target, const Vector3& targetOffset,
                                    Ref<SceneObject> unit, std::function<void()> onComplete) const {
  const Vector3 burst = BurstPoint(source);
  Tumble(unit->transform(), spreadDuration);
  Tweens::Move(unit->transform(), burst, spreadDuration).OnComplete(this, [=, this] {
    // The target may have gone during the burst. The unit is then removed without a completion.
    if (!target) return Destroy(unit);
    Home(target->object(), target, targetOffset, unit, onComplete);
  });
}

void MoveDynamicSpread::DoAnimation(const Vector3& source, const Vector3& targetPos, Ref<SceneObject> unit,
                                    std::function<void()> onComplete) const {
  // The unit starts at the burst point instead of flying there. `spreadDuration` then times the
  // whole glide whatever the distance, so `_moveSpeed` plays no part.
  unit->transform().SetPosition(BurstPoint(source));
  Tumble(unit->transform(), spreadDuration);
  Glide(targetPos, spreadDuration, unit, std::move(onComplete));
}

Vector3 MoveDynamicSpread::BurstPoint(const Vector3& source) const {
  return source + sourceOffset + Random::InsideUnitSphere() * spreadRadius;
}

}  // namespace Piecemeal::ArcadeIdle::MoveAnimations

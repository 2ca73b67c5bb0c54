#include "samples/utils/lerp_curve_samples.h"

#include "engine/core/fields/type.h"
#include "engine/scene/transform.h"
#include "utils/tweens/custom_observable.h"

namespace Piecemeal::Tessavine::Utils::Samples {
namespace {

/// The curve that shapes the tween, and the one that its values then pass through. Either may be empty.
struct Shaping {
  LerpFunc tween;
  LerpFunc height = {};
};

Shaping ShapingOf(LerpCurvesEnum curve) {
  using namespace LerpCurves;
  switch (curve) {
    case LerpCurvesEnum::EaseInOut: return {EaseInOut(2)};
    case LerpCurvesEnum::DelayedEaseOut: return {DelayedEaseOut(0.3f, 1, 2)};
    case LerpCurvesEnum::EaseOut: return {EaseOut(1, 1, 2), EaseOut(1, 1, 2)};
    case LerpCurvesEnum::EaseIn: return {EaseIn(1, 1, 2), EaseIn(1, 1, 2)};
    case LerpCurvesEnum::PingPong: return {{}, PingPong()};
    default: return {Bounce(2)};
  }
}

}  // namespace

LerpCurvesObservableValue LerpCurvesObservableValue::FromContent(const ContentValue& value) {
  return LerpCurvesObservableValue(Read<LerpCurvesEnum>(value));
}

void LerpCurveSamples::Describe(Type<LerpCurveSamples>& type) {
  using Self = LerpCurveSamples;
  type.Required("debugObject", &Self::_debugObject)
      .Field("lerpCurve", &Self::_lerpCurve)
      .Field("startHeight", &Self::_startHeight)
      .Field("speed", &Self::_speed)
      .Operation("SetCurve", &Self::SetCurve);
}

void LerpCurveSamples::Start() {
  _lerpCurve.Subscribe(this, [this](LerpCurvesEnum curve) { Play(curve); });
}

void LerpCurveSamples::Play(LerpCurvesEnum curve) {
  _disposable.Dispose();
  if (curve == LerpCurvesEnum::Feed) return;
  const Shaping shaping = ShapingOf(curve);
  const auto place = [this, height = shaping.height](float value) {
    _debugObject->SetPosition({0, _startHeight + _speed * (height ? height(value) : value), 0});
  };
  _disposable = CustomObservable::Tween01(shaping.tween, /*loop=*/true).Subscribe(this, place);
}

}  // namespace Piecemeal::Tessavine::Utils::Samples

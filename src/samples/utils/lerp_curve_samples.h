#pragma once

#include "engine/reactive/observable_value.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class ContentValue;
}

namespace Piecemeal::Tessavine::Utils::Samples {

enum class LerpCurvesEnum { Bounce, EaseInOut, DelayedEaseOut, EaseOut, EaseIn, PingPong, Feed };

/// A choice of curve that tells when it changes. Content gives it by name.
class LerpCurvesObservableValue : public ObservableValue<LerpCurvesEnum> {
 public:
  using ObservableValue::ObservableValue;

  static LerpCurvesObservableValue FromContent(const ContentValue& value);
};

/// Moves an object up and down by the chosen curve, once a second. `Feed` leaves it where it is.
class LerpCurveSamples final : public Component {
 public:
  static void Describe(Type<LerpCurveSamples>& type);

  void SetCurve(LerpCurvesEnum curve) { _lerpCurve.SetValue(curve); }

 private:
  void Start() override;
  void Play(LerpCurvesEnum curve);

  Ref<Transform> _debugObject;
  LerpCurvesObservableValue _lerpCurve;
  float _startHeight = -3;
  float _speed = 2;  ///< The units that it rises at a value of 1.
  Subscription _disposable;
};

}  // namespace Piecemeal::Tessavine::Utils::Samples

#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Piecemeal::Ostrevan::Generic {

/// Bobs up from its parent's origin and back for ever, a little out of step with its neighbours.
class BounceAnimation : public Component {
 public:
  static void Describe(Type<BounceAnimation>& type);

  float moveDist = 100;
  float duration = 0.2f;  ///< Seconds each way.
  Ease moveEase = kDefaultEase;

  /// Starts the bob afresh.
  void SetBounceAnimation();

 private:
  void Start() override { SetBounceAnimation(); }

  Tween _bounceTween;
};

}  // namespace Piecemeal::Ostrevan::Generic

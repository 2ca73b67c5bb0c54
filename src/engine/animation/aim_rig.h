#pragma once

#include "engine/animation/transition.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class AnimationLayer;
class AnimationPlayer;

/// Blends an aiming pose over whatever else a character plays, on its player's top layer.
class AimRig : public Component {
 public:
  static void Describe(Type<AimRig>& type);

  Ref<AnimationPlayer> player;  ///< The nearest one at or above this object when left empty.
  ClipTransition pose;

  /// From 0, no aiming, to 1.
  float Weight() const { return _weight; }
  void SetWeight(float weight);

 private:
  void Validate() override;
  void OnEnabled() override;
  void OnDisabled() override;

  float _weight = 0;
  Ref<AnimationLayer> _layer;
};

}  // namespace Piecemeal

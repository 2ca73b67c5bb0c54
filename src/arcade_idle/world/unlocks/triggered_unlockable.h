#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class ParticleSystem;
}

namespace Piecemeal::ArcadeIdle::Helper {
class TweenAnimation;
}

namespace Piecemeal::ArcadeIdle::Trigger {

class ResourceTriggerBase;

/// Keeps a model hidden until its station is satisfied, in this run or in an earlier one.
class TriggeredUnlockable : public Component {
 public:
  static void Describe(Type<TriggeredUnlockable>& type);

  Ref<ResourceTriggerBase> trigger;
  Ref<SceneObject> model;
  Ref<ParticleSystem> spawnEffectPrefab;  ///< Copied to the model's place when the tween ends.
  Ref<Helper::TweenAnimation> tweenAnimation;

  void Unlock(bool withEffects);
  void UnlockWithEffects() { Unlock(true); }
  void UnlockWithoutEffects() { Unlock(false); }

 private:
  void OnWake() override;
  void OnEnabled() override;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger

/*
 * Hides a model on waking and shows it once its station is satisfied. A payment made now plays the
 * tween and then the effect; an earlier one shows the model at once without either. The hiding
 * must come before both notices, or it would undo the unlock.
 */
#include "arcade_idle/world/unlocks/triggered_unlockable.h"

#include "arcade_idle/exchange/flights/tween_animation.h"
#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Trigger {

void TriggeredUnlockable::Describe(Type<TriggeredUnlockable>& type) {
  using Self = TriggeredUnlockable;
  type.Required("trigger", &Self::trigger)
      .Required("model", &Self::model)
      .Field("spawnEffectPrefab", &Self::spawnEffectPrefab)
      .Required("tweenAnimation", &Self::tweenAnimation)
      .Operation("Unlock", &Self::Unlock)
      .Operation("UnlockWithEffects", &Self::UnlockWithEffects)
      .Operation("UnlockWithoutEffects", &Self::UnlockWithoutEffects);
}

void TriggeredUnlockable::OnWake() { model->SetActive(false); }

void TriggeredUnlockable::OnEnabled() {
  trigger->onTriggerSatisfied.Add(WhileEnabled(), [this] { UnlockWithEffects(); });
  trigger->WhenPreviouslySatisfied(WhileEnabled(), [this] { UnlockWithoutEffects(); });
}

void TriggeredUnlockable::Unlock(bool withEffects) {
  model->SetActive(true);
  if (!withEffects) return;
  // The callback holds its own references to the effect and the model, so it does not need this
  // component when the tween ends.
  tweenAnimation->DoAnimate(model, [effect = spawnEffectPrefab, shown = model] {
    if (effect) Instantiate(effect, {{}, shown->transform().Position(), kNoRotation});
  });
}

}  // namespace Piecemeal::ArcadeIdle::Trigger

/*
 * Switches a building's stages on or off to suit a level; the same pass serves restoring and
 * upgrading, which differ only in the animation.
 */
#include "arcade_idle/wiring/upgrade_stages.h"

#include "arcade_idle/exchange/flights/tween_animation.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void UpgradeStages::Describe(Type<UpgradeStages>& type) {
  type.Field("stages", &UpgradeStages::stages)
      .Required("reveal", &UpgradeStages::reveal)
      .Operation("Show", &UpgradeStages::Show)
      .Operation("Grow", &UpgradeStages::Grow);
}

void UpgradeStages::ShowUpTo(int level, bool animated) {
  int levelOfStage = 1;
  for (const Ref<SceneObject>& stage : stages) {
    const bool wasShown = stage->IsActive();
    // Counting starts at 2 for the first stage: at level 3 the first two stages are on and the
    // third is off.
    stage->SetActive(++levelOfStage <= level);
    if (animated && stage->IsActive() && !wasShown) reveal->DoAnimate(stage, {});
  }
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

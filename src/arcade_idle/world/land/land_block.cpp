/*
 * Keeps a block of land hidden until its sink is satisfied, then shows it and retires the sink. A
 * purchase takes the first-unlock path, with event and rise, while saved state takes the quiet
 * path that just shows the block.
 */
#include "arcade_idle/world/land/land_block.h"

#include "arcade_idle/exchange/stations/resource_trigger_sink.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::ArcadeIdle::Land {
namespace {

constexpr float kRiseDepth = 3;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

void LandEntity::Describe(Type<LandEntity>& type) { type.Field("isLocked", &LandEntity::isLocked); }

void LandItem::Describe(Type<LandItem>& type) { type.Field("landParent", &LandItem::landParent); }

// Replaces whatever parent content has set.
void LandItem::Validate() { landParent = object().GetComponentInParents<LandBlock>(); }

bool LandItem::IsLocked() const { return landParent && landParent->Locked(); }

void LandBlock::Describe(Type<LandBlock>& type) {
  type.Field("landBlockName", &LandBlock::landBlockName)
      .Field("landItems", &LandBlock::landItems)
      .Field("trigger", &LandBlock::trigger)
      .Field("_locked", &LandBlock::_locked)
      .Field("onLandBlockUnlocked", &LandBlock::onLandBlockUnlocked)
      .Operation("UnlockLand", &LandBlock::UnlockLand);
}

void LandBlock::Validate() {
  if (landBlockName.empty()) landBlockName = Name();
  // Inactive children are included, since parts of a block may be hidden at this point.
  if (landItems.empty()) landItems = object().GetComponentsInChildren<LandItem>(Inactive::Include);
}

void LandBlock::OnWake() {
  // The resting height has to be read before an unlock lowers the block.
  _localY = transform().LocalPosition().y;
  if (!trigger) return;
  trigger->StayPaid();
  trigger->WhenPreviouslySatisfied(this, [this] { Unlock(false, {}); });
}

void LandBlock::ListenToSink() {
  // Bound to the block itself, not to its enabled time: a locked block deactivates its own object
  // in `Start` and must still hear the sink.
  if (trigger) trigger->onTriggerSatisfied.Add(this, [this] { UnlockLand(); });
}

void LandBlock::Start() {
  // A block that saved state has unlocked by now stays visible.
  if (_locked) object().SetActive(false);
}

void LandBlock::Unlock(bool firstUnlock, std::function<void()> onComplete) {
  _locked = false;
  object().SetActive(true);
  if (trigger) trigger->object().SetActive(false);
  if (!firstUnlock) return;

  onLandBlockUnlocked.Fire(this);
  transform().SetLocalPosition(transform().LocalPosition() - kUp * kRiseDepth);
  // The target is the stored height, not a distance, so the block ends in the right place however
  // low it starts. One resting at 1 is put at -2 and climbs back to 1.
  Tweens::LocalMove(transform(), Axis::Y, _localY, kRiseSeconds).OnComplete(this, std::move(onComplete));
}

void LandBlock::SetEntity(const LandEntity& entity) {
  if (!entity.isLocked) Unlock(false, {});
}

}  // namespace Piecemeal::ArcadeIdle::Land

#include "arcade_idle/exchange/saving/pick_up_thrower.h"

#include <algorithm>

#include "arcade_idle/exchange/stations/collect_resource_trigger.h"

namespace Piecemeal::ArcadeIdle::Generic {

void GiveawayEntity::Describe(Type<GiveawayEntity>& type) {
  type.Field("given", &GiveawayEntity::given).Field("lying", &GiveawayEntity::lying);
}

void PickUpThrower::SetEntity(const GiveawayEntity& entity) {
  if (entity.given) MarkGiven();
  // Those that lay on the ground come back the way they first came, and can be taken once they land.
  ThrowAgain(std::clamp(entity.lying, 0, kMostThrownAgain));
  if (_lying != entity.lying) OnSave.Fire();
}

void PickUpThrower::Keep(const Object& thrower, const Ref<Trigger::CollectResourceTrigger>& pickUp) {
  ++_lying;
  pickUp->OnCollect.Add(thrower, [this] {
    --_lying;
    OnSave.Fire();
  });
}

}  // namespace Piecemeal::ArcadeIdle::Generic

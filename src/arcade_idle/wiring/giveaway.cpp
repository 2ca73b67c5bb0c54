#include "arcade_idle/wiring/giveaway.h"

#include <algorithm>
#include <utility>

#include "arcade_idle/exchange/flights/collectible_spreader.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/exchange/wallet/resource_data.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void GiveawayEntity::Describe(Type<GiveawayEntity>& type) {
  type.Field("given", &GiveawayEntity::given).Field("lying", &GiveawayEntity::lying);
}

void Giveaway::Describe(Type<Giveaway>& type) {
  constexpr int kMostAllowed = 200;
  type.Required("spreader", &Giveaway::spreader)
      .Required("resource", &Giveaway::resource)
      .Field("amount", &Giveaway::amount)
      .Field("mostLying", &Giveaway::mostLying, 1, kMostAllowed)
      .Field("once", &Giveaway::once)
      .Field("onGiven", &Giveaway::onGiven)
      .Operation("Throw", &Giveaway::Throw);
}

void Giveaway::Validate() {
  if (!spreader) spreader = object().GetComponent<Helper::CollectibleSpreader>();
}

void Giveaway::Throw() {
  if (once && _given) return;
  const bool isFirst = !std::exchange(_given, true);
  Spit(amount);
  OnSave.Fire();
  if (isFirst) onGiven.Fire();
}

void Giveaway::SetEntity(const GiveawayEntity& entity) {
  if (entity.given && !std::exchange(_given, true)) onGiven.Fire();
  // Those that lay on the ground come back the way they first came, and can be taken once they land.
  Spit(entity.lying);
  if (_lying != entity.lying) OnSave.Fire();
}

void Giveaway::Spit(int count) {
  const int room = mostLying - spreader->parent->ChildCount();
  for (const Ref<Trigger::CollectResourceTrigger>& pickUp :
       spreader->SpitOutCollectible(std::min(count, room), transform().Position(), resource)) {
    ++_lying;
    pickUp->OnCollect.Add(this, [this] {
      --_lying;
      OnSave.Fire();
    });
  }
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

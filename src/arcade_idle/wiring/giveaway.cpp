#include "arcade_idle/wiring/giveaway.h"

#include <algorithm>

#include "arcade_idle/exchange/flights/collectible_spreader.h"
#include "arcade_idle/exchange/wallet/resource_data.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void Giveaway::Describe(Type<Giveaway>& type) {
  constexpr int kMostAllowed = 200;
  type.Required("spreader", &Giveaway::spreader)
      .Required("resource", &Giveaway::resource)
      .Field("amount", &Giveaway::amount)
      .Field("mostLying", &Giveaway::mostLying, 1, kMostAllowed)
      .Operation("Throw", &Giveaway::Throw);
}

void Giveaway::Validate() {
  if (!spreader) spreader = object().GetComponent<Helper::CollectibleSpreader>();
}

void Giveaway::Throw() const {
  const int room = mostLying - spreader->parent->ChildCount();
  spreader->SpitOutCollectible(std::min(amount, room), transform().Position(), resource);
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

/*
 * Keeps no memory of having been reached: the answer is worked out afresh from the wallet,
 * station, stat and object at each call.
 */
#include "arcade_idle/wiring/milestone.h"

#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/exchange/wallet/resource_storage_base.h"
#include "arcade_idle/world/stats/stat.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void Milestone::Describe(Type<Milestone>& type) {
  type.Field("paid", &Milestone::paid)
      .Field("holds", &Milestone::holds)
      .Field("amount", &Milestone::amount)
      .Field("upgraded", &Milestone::upgraded)
      .Field("appears", &Milestone::appears)
      .Inject(&Milestone::_wallet);
}

// A condition left unset counts as not met, so a milestone with none set is never reached. `holds`
// can turn false again when the player spends below `amount`.
bool Milestone::IsReached() const {
  return (paid && paid->IsPaid()) || (holds && _wallet->Resources().AmountOf(holds) >= amount) ||
         (upgraded && upgraded->GetLevel() > 1) || (appears && appears->IsActiveInHierarchy());
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

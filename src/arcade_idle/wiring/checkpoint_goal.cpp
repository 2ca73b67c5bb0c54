#include "arcade_idle/wiring/checkpoint_goal.h"

#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/exchange/wallet/resource_storage_base.h"
#include "arcade_idle/world/checkpoints/checkpoint.h"
#include "arcade_idle/world/stats/stat.h"
#include "engine/scene/timers.h"

namespace Piecemeal::ArcadeIdle::Wiring {
namespace {

// Every saver has written by then, so no kill leaves the chain ahead of the purchases that it records.
constexpr float kSettleSeconds = Generic::EntitySaverBase::TimeBetweenSaves + 0.1f;

}  // namespace

void CheckpointGoal::Describe(Type<CheckpointGoal>& type) {
  type.Required("checkpoint", &CheckpointGoal::checkpoint)
      .Field("paid", &CheckpointGoal::paid)
      .Field("holds", &CheckpointGoal::holds)
      .Field("amount", &CheckpointGoal::amount)
      .Field("upgraded", &CheckpointGoal::upgraded)
      .Field("onReached", &CheckpointGoal::onReached)
      .Inject(&CheckpointGoal::_wallet);
}

void CheckpointGoal::Update() {
  if (_reached || checkpoint->completed || !checkpoint->IsPreconditionsMet() || !IsReached()) return;
  _reached = true;
  onReached.Fire();
  Timers::After(this, kSettleSeconds, [this] { checkpoint->SetComplete(); });
}

bool CheckpointGoal::IsReached() const {
  return (paid && paid->IsPaid()) || (holds && _wallet->Resources().AmountOf(holds) >= amount) ||
         (upgraded && upgraded->GetLevel() > 1);
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

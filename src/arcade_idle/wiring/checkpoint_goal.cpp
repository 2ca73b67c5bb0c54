#include "arcade_idle/wiring/checkpoint_goal.h"

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/world/checkpoints/checkpoint.h"
#include "engine/scene/timers.h"

namespace Piecemeal::ArcadeIdle::Wiring {
namespace {

// Every saver has written by then, so no kill leaves the chain ahead of the purchases that it records.
constexpr float kSettleSeconds = Generic::EntitySaverBase::TimeBetweenSaves + 0.1f;

}  // namespace

void CheckpointGoal::Describe(Type<CheckpointGoal>& type) {
  type.Base<Milestone>()
      .Required("checkpoint", &CheckpointGoal::checkpoint)
      .Field("onReached", &CheckpointGoal::onReached);
}

void CheckpointGoal::Update() {
  if (_reached || checkpoint->completed || !checkpoint->IsPreconditionsMet() || !IsReached()) return;
  _reached = true;
  onReached.Fire();
  Timers::After(this, kSettleSeconds, [this] { checkpoint->SetComplete(); });
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

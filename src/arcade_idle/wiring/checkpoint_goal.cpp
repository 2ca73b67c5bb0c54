#include "arcade_idle/wiring/checkpoint_goal.h"

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/world/checkpoints/checkpoint.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/timers.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::ArcadeIdle::Wiring {
namespace {

// Every saver has written by then, so no kill leaves the chain ahead of the purchases that it records.
constexpr float kSettleSeconds = Generic::EntitySaverBase::TimeBetweenSaves + 0.1f;

}  // namespace

void CheckpointGoal::Describe(Type<CheckpointGoal>& type) {
  type.Base<Milestone>()
      .Required("checkpoint", &CheckpointGoal::checkpoint)
      .Field("onReached", &CheckpointGoal::onReached)
      .Inject(&CheckpointGoal::_signalBus);
}

// The signal comes before the chain is put away, and it reaches the goals in their order, so one completed
// here can let the next one's turn come in time.
void CheckpointGoal::OnEnabled() {
  _signalBus->Subscribe<Zuvel::GameSignals::LevelCompleteSignal>(WhileEnabled(), [this] { CompleteIfDue(); });
}

void CheckpointGoal::Update() {
  if (_reached || !IsDue()) return;
  Reach();
  Timers::After(this, kSettleSeconds, [this] { checkpoint->SetComplete(); });
}

bool CheckpointGoal::IsDue() const {
  return !checkpoint->completed && checkpoint->IsPreconditionsMet() && IsReached();
}

void CheckpointGoal::Reach() {
  _reached = true;
  onReached.Fire();
}

// Whatever the level's end writes goes to the file in the same frame, so nothing waits for the savers here.
void CheckpointGoal::CompleteIfDue() {
  if (!_reached) {
    if (!IsDue()) return;
    Reach();
  }
  checkpoint->SetComplete();
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

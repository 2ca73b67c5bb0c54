/*
 * Passes a station's satisfied event on to a checkpoint, which judges its own preconditions; both
 * references are declared required, and the code uses them without a null check.
 */
#include "arcade_idle/world/checkpoints/trigger_checkpoint.h"

#include "arcade_idle/exchange/stations/trigger_base.h"
#include "engine/core/fields/type.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {

void TriggerCheckpoint::Describe(Type<TriggerCheckpoint>& type) {
  type.Required("trigger", &TriggerCheckpoint::trigger)
      .Required("checkpoint", &TriggerCheckpoint::checkpoint);
}

void TriggerCheckpoint::OnEnabled() {
  trigger->onTriggerSatisfied.Add(WhileEnabled(), [this] { checkpoint->SetCompleteIfPreconditionsMet(); });
}

}  // namespace Piecemeal::ArcadeIdle::Checkpoint

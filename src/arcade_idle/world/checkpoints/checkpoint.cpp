/*
 * Holds the state of one goal and reports its completion through `OnComplete`, which the
 * controller listens to in order to choose the next. Code that sets `completed` directly bypasses
 * that event, and so the choice.
 */
#include "arcade_idle/world/checkpoints/checkpoint.h"

#include <algorithm>

#include "arcade_idle/world/checkpoints/checkpoint_controller.h"
#include "engine/core/fields/type.h"
#include "engine/core/log.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {

void Checkpoint::Describe(Type<Checkpoint>& type) {
  type.Field("preconditions", &Checkpoint::preconditions)
      .Field("priority", &Checkpoint::priority)
      .Field("presentUntilComplete", &Checkpoint::presentUntilComplete);
}

void Checkpoint::Init(Ref<CheckpointController> controller) {
  _controller = controller;
  presented = false;
  completed = false;
}

// True for an empty list, so a checkpoint without preconditions is available from the start. Only
// direct preconditions are looked at, not theirs in turn.
bool Checkpoint::IsPreconditionsMet() const {
  return std::ranges::all_of(preconditions, [](const Ref<Checkpoint>& other) { return other->completed; });
}

void Checkpoint::ForcePreconditionsMet() {
  for (const Ref<Checkpoint>& other : preconditions) other->completed = true;
}

// The flag is set before the event fires, so a listener that selects the next checkpoint already
// finds this one completed. A second call raises nothing.
void Checkpoint::SetComplete() {
  if (!std::exchange(completed, true)) OnComplete.Fire(this);
}

void Checkpoint::SetCompleteIfPreconditionsMet() {
  if (IsPreconditionsMet()) SetComplete();
}

void Checkpoint::LogPreconditionsMet() const {
  Log::Info("IsPreconditionsMet ? {}", ToText(IsPreconditionsMet()));
}

void Checkpoint::Editor_ForceSatisfyPreconditions() {
  // Forcing raises no event, so the controller is told by hand.
  ForcePreconditionsMet();
  _controller->OnCheckpointComplete(this);
}

void Checkpoint::Editor_SetComplete() {
  SetComplete();
  _controller->PresentCheckpoint(this);
}

}  // namespace Piecemeal::ArcadeIdle::Checkpoint

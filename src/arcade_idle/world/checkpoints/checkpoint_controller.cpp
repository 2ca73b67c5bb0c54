/*
 * Runs the chain as a loop: a selection picks and presents a checkpoint, its `OnComplete` comes
 * back here, and that leads to the next selection. The flags it reads and writes live in the
 * checkpoints themselves, while the controller keeps only the current candidates and the active
 * one. Waking clears the flags, enabling subscribes to completions, and starting loads the record,
 * in that order. `OnSave` is raised after each selection and each completion.
 */
#include "arcade_idle/world/checkpoints/checkpoint_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {

void CheckpointEntity::Describe(Type<CheckpointEntity>& type) {
  type.Field("name", &CheckpointEntity::name)
      .Field("preconditionsMet", &CheckpointEntity::preconditionsMet)
      .Field("presented", &CheckpointEntity::presented)
      .Field("completed", &CheckpointEntity::completed);
}

void CheckpointControllerEntity::Describe(Type<CheckpointControllerEntity>& type) {
  type.Field("checkpoints", &CheckpointControllerEntity::checkpoints);
}

void CheckpointController::Describe(Type<CheckpointController>& type) {
  type.Field("logsEnabled", &CheckpointController::logsEnabled)
      .Field("checkpoints", &CheckpointController::checkpoints)
      .Operation("CompleteActiveCheckpoint", &CheckpointController::CompleteActiveCheckpoint);
}

void CheckpointController::OnWake() {
  // This must come before the record is loaded, since `Init` would wipe the restored flags.
  for (const Ref<Checkpoint>& checkpoint : checkpoints) checkpoint->Init(this);
}

void CheckpointController::OnEnabled() {
  for (const Ref<Checkpoint>& checkpoint : checkpoints) {
    checkpoint->OnComplete.Add(WhileEnabled(), [this](Ref<Checkpoint> done) { OnCheckpointComplete(done); });
  }
}

// Choosing from the cleared chain before the record is read would present, and report, a checkpoint that
// was finished long ago.
void CheckpointController::Start() {
  const auto saver = object().GetComponent<Generic::EntitySaver<CheckpointControllerEntity>>();
  if (saver && !saver->HasLoaded()) saver->Load();
  // A loaded record has already made the selection in `SetEntity`; a second one could present a
  // `presentUntilComplete` checkpoint twice.
  if (!_restored) TryPresentNext();
}

// Rebuilds the candidates from scratch, so one completed out of turn simply drops out here. With
// no candidate left, the active checkpoint is kept as it was.
void CheckpointController::TryPresentNext() {
  _activeCheckpoints.clear();
  for (const Ref<Checkpoint>& checkpoint : checkpoints) {
    if (checkpoint->IsPreconditionsMet() && !checkpoint->completed) _activeCheckpoints.push_back(checkpoint);
  }
  // The sort must be stable for list order to settle ties: priorities 1, 5, 5 come out as second,
  // third, first.
  std::ranges::stable_sort(_activeCheckpoints, std::greater(),
                           [](const Ref<Checkpoint>& checkpoint) { return checkpoint->priority; });

  if (!_activeCheckpoints.empty()) {
    const Ref<Checkpoint> first = _activeCheckpoints.front();
    if (!first->presented || first->presentUntilComplete) {
      PresentCheckpoint(first);
    } else {
      // Already shown once, so it becomes active again without `OnPresent`, for example after a
      // restart.
      _activeCheckpoint = first;
    }
  }
  OnSave.Fire();
}

void CheckpointController::PresentCheckpoint(Ref<Checkpoint> checkpoint) {
  checkpoint->presented = true;
  checkpoint->OnPresent.Fire(checkpoint);
  _activeCheckpoint = checkpoint;
}

void CheckpointController::OnCheckpointComplete(Ref<Checkpoint> checkpoint) {
  // Completing any other checkpoint leaves the active one in place.
  if (checkpoint == _activeCheckpoint) TryPresentNext();
  // Also for one completed out of turn, whose one-time station could not be satisfied again after a restart.
  OnSave.Fire();
}

void CheckpointController::CompleteActiveCheckpoint() {
  if (_activeCheckpoint) _activeCheckpoint->SetComplete();
}

void CheckpointController::Log(std::string_view content) const {
  if (logsEnabled) Piecemeal::Log::Info("{}", content);
}

void CheckpointController::SetEntity(const CheckpointControllerEntity& entity) {
  // Record and chain may differ in length: with 5 checkpoints and 3 entries, the last two keep
  // their cleared flags unless an entry forces them as preconditions.
  for (size_t i = 0; i < std::min(checkpoints.size(), entity.checkpoints.size()); ++i) {
    const CheckpointEntity& saved = entity.checkpoints[i];
    // Forcing comes before the flags are copied, so a precondition later in the list still takes
    // the value of its own entry, while an earlier one stays completed whatever its entry said. No
    // `OnComplete` is raised for either.
    if (saved.preconditionsMet) checkpoints[i]->ForcePreconditionsMet();
    checkpoints[i]->presented = saved.presented;
    checkpoints[i]->completed = saved.completed;
  }
  _restored = true;
  TryPresentNext();
}

CheckpointControllerEntity CheckpointController::GetEntity() {
  CheckpointControllerEntity entity;
  for (const Ref<Checkpoint>& checkpoint : checkpoints) {
    // `preconditionsMet` is worked out at the time of saving; the name is written but not used
    // when restoring.
    entity.checkpoints.push_back(
        {checkpoint->Name(), checkpoint->IsPreconditionsMet(), checkpoint->presented, checkpoint->completed});
  }
  return entity;
}

}  // namespace Piecemeal::ArcadeIdle::Checkpoint

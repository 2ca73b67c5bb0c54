/*
 * Subscribes to the events of each listed checkpoint and passes them to analytics under a name
 * built when the event fires. Enabling reads the list once, so a checkpoint added afterwards is
 * not heard until the component is enabled again.
 */
#include "arcade_idle/world/checkpoints/checkpoints_event_sender.h"

#include <fmt/core.h>

#include <algorithm>

#include "analytics/analytics_manager.h"

namespace Piecemeal::ArcadeIdle::Global {

void CheckpointsEventSender::Describe(Type<CheckpointsEventSender>& type) {
  type.Field("checkpointController", &CheckpointsEventSender::checkpointController)
      .Field("checkpoints", &CheckpointsEventSender::checkpoints)
      .Inject(&CheckpointsEventSender::_analyticsManager);
}

void CheckpointsEventSender::Validate() {
  if (!checkpointController) checkpointController = object().GetComponent<Checkpoint::CheckpointController>();
  // A list given in content wins. Without a controller there is nothing to copy from, and
  // `UpdateCheckpoints` would dereference null.
  if (checkpoints.empty() && checkpointController) UpdateCheckpoints();
}

void CheckpointsEventSender::OnEnabled() {
  for (const Ref<Checkpoint::Checkpoint>& checkpoint : checkpoints) {
    checkpoint->OnComplete.Add(
        WhileEnabled(), [this, checkpoint] { _analyticsManager->OnGameCompleted(GetEventName(checkpoint)); });
    checkpoint->OnPresent.Add(
        WhileEnabled(), [this, checkpoint] { _analyticsManager->OnGameStarted(GetEventName(checkpoint)); });
  }
}

std::string CheckpointsEventSender::GetEventName(Ref<Checkpoint::Checkpoint> checkpoint) const {
  const auto listed = std::ranges::find(checkpoints, checkpoint);
  // The third checkpoint in the list, if named Gate, gives "2_Gate"; one that is no longer listed
  // gives "-1_Gate".
  return fmt::format("{}_{}", listed == checkpoints.end() ? -1 : listed - checkpoints.begin(),
                     checkpoint->Name());
}

}  // namespace Piecemeal::ArcadeIdle::Global

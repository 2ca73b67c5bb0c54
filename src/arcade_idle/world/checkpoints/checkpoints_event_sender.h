#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/world/checkpoints/checkpoint_controller.h"

namespace Piecemeal::Tessavine::Analytics {
class AnalyticsManager;
}

namespace Piecemeal::ArcadeIdle::Global {

/// Reports each presenting of a checkpoint to analytics as a game start, and each completion as a win.
class CheckpointsEventSender : public Component {
 public:
  static void Describe(Type<CheckpointsEventSender>& type);

  Ref<Checkpoint::CheckpointController> checkpointController;  ///< By default the one on its object.
  /// Those that are reported; when content lists none, the controller's.
  std::vector<Ref<Checkpoint::Checkpoint>> checkpoints;

  void UpdateCheckpoints() { checkpoints = checkpointController->checkpoints; }
  /// Its index in `checkpoints` (-1 when absent), "_" and its name.
  std::string GetEventName(Ref<Checkpoint::Checkpoint> checkpoint) const;

 private:
  void Validate() override;
  void OnEnabled() override;

  std::shared_ptr<Tessavine::Analytics::AnalyticsManager> _analyticsManager;
};

}  // namespace Piecemeal::ArcadeIdle::Global

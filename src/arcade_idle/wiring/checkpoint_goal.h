#pragma once

#include <memory>

#include "arcade_idle/wiring/milestone.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::ArcadeIdle::Checkpoint {
class Checkpoint;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// Completes a checkpoint once its turn has come and the milestone is reached, a moment later; at once when
/// the level is completed, since the level's end puts the chain away.
class CheckpointGoal : public Milestone {
 public:
  static void Describe(Type<CheckpointGoal>& type);

  Ref<Checkpoint::Checkpoint> checkpoint;
  Event<> onReached;  ///< A moment before the checkpoint completes.

 private:
  void OnEnabled() override;
  void Update() override;
  bool IsDue() const;
  void Reach();
  void CompleteIfDue();

  std::shared_ptr<SignalBus> _signalBus;
  bool _reached = false;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring

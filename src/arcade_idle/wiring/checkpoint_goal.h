#pragma once

#include "arcade_idle/wiring/milestone.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {
class Checkpoint;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// Completes a checkpoint once its turn has come and the milestone is reached.
class CheckpointGoal : public Milestone {
 public:
  static void Describe(Type<CheckpointGoal>& type);

  Ref<Checkpoint::Checkpoint> checkpoint;
  Event<> onReached;  ///< A moment before the checkpoint completes.

 private:
  void Update() override;

  bool _reached = false;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring

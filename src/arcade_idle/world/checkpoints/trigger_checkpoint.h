#pragma once

#include "arcade_idle/world/checkpoints/checkpoint.h"
#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Trigger {
class TriggerBase;
}

namespace Piecemeal::ArcadeIdle::Checkpoint {

/// Completes a checkpoint when a station is satisfied; before its preconditions are met, that is lost.
class TriggerCheckpoint : public Component {
 public:
  static void Describe(Type<TriggerCheckpoint>& type);

  Ref<Trigger::TriggerBase> trigger;
  Ref<Checkpoint> checkpoint;

 private:
  void OnEnabled() override;
};

}  // namespace Piecemeal::ArcadeIdle::Checkpoint

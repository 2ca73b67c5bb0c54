#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {
class Checkpoint;
}

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceData;
class ResourceStorageBase;
}  // namespace Piecemeal::ArcadeIdle::Resource

namespace Piecemeal::ArcadeIdle::Stats {
class Stat;
}

namespace Piecemeal::ArcadeIdle::Trigger {
class ResourceTriggerBase;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// Completes a checkpoint once its turn has come and any one of the given conditions holds. It looks at the
/// state of the world, not at events, so what was done early or in another run counts.
class CheckpointGoal : public Component {
 public:
  static void Describe(Type<CheckpointGoal>& type);

  Ref<Checkpoint::Checkpoint> checkpoint;
  Ref<Trigger::ResourceTriggerBase> paid;  ///< This one-time purchase is made.
  Ref<Resource::ResourceData> holds;       ///< The player holds `amount` of this.
  float amount = 1;
  Ref<Stats::Stat> upgraded;  ///< This stat is above its first level.
  Event<> onReached;          ///< A moment before the checkpoint completes.

 private:
  void Update() override;
  bool IsReached() const;

  Ref<Resource::ResourceStorageBase> _wallet;
  bool _reached = false;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring

#pragma once

#include "engine/scene/component.h"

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

/// Something to reach, which any one of the given conditions does. It looks at the state of the world, not
/// at events, so what was done early or in another run counts.
class Milestone : public Component {
 public:
  static void Describe(Type<Milestone>& type);

  Ref<Trigger::ResourceTriggerBase> paid;  ///< This one-time purchase is made.
  Ref<Resource::ResourceData> holds;       ///< The player holds `amount` of this.
  float amount = 1;
  Ref<Stats::Stat> upgraded;  ///< This stat is above its first level.
  Ref<SceneObject> appears;   ///< This object is active, and so are all above it.

 protected:
  bool IsReached() const;

 private:
  Ref<Resource::ResourceStorageBase> _wallet;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring

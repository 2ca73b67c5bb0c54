#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace Piecemeal::ArcadeIdle::Signals {

/// What the player does with the controls.
struct PlayerSignals {
  struct PlayerInputSignal {
    Vector3 moveDirection{0};  ///< On the ground plane.
  };

  /// The interaction button was pressed.
  struct PlayerUIInteractionSignal {};
};

/// What happens to the things that the player harvests.
struct ResourceSignals {
  struct ResourceHitSignal {
    Ref<Resource::ResourceGrowable> resource;
    Vector3 position{0};    ///< The plant's, in the world.
    float unitsGained = 0;  ///< The plant's units per hit times the hit's force.
  };
};

}  // namespace Piecemeal::ArcadeIdle::Signals

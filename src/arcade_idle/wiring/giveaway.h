#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Helper {
class CollectibleSpreader;
}

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceData;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// Throws pick-ups through a spreader whenever an event asks it to.
class Giveaway : public Component {
 public:
  static void Describe(Type<Giveaway>& type);

  Ref<Helper::CollectibleSpreader> spreader;  ///< By default the one beside it. It needs a `parent`.
  Ref<Resource::ResourceData> resource;
  int amount = 1;
  int mostLying = 20;  ///< Keeps a repeating station from burying a player who has left the game running.

  void Throw() const;

 private:
  void Validate() override;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring

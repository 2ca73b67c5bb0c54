#pragma once

#include "arcade_idle/exchange/saving/pick_up_thrower.h"

namespace Piecemeal::ArcadeIdle::Helper {
class CollectibleSpreader;
}

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceData;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// Throws pick-ups through a spreader whenever an event asks it to. With a `GiveawayEntitySaver` beside it,
/// the pick-ups that lay uncollected when the game ended are thrown again at the next launch.
class Giveaway : public Component, public Generic::PickUpThrower {
 public:
  static void Describe(Type<Giveaway>& type);

  Ref<Helper::CollectibleSpreader> spreader;  ///< By default the one beside it. It needs a `parent`.
  Ref<Resource::ResourceData> resource;
  int amount = 1;
  int mostLying = 20;  ///< Keeps a repeating station from burying a player who has left the game running.
  bool once = false;   ///< Throws only the first time in a saved game.
  /// At its first throw in a saved game, and at each later launch: where a spent giveaway shows itself so.
  Event<> onGiven;

  void Throw();

  void SetEntity(const Generic::GiveawayEntity& entity) override;

 private:
  void Validate() override;
  void ThrowAgain(int count) override { Spit(count); }
  /// Throws up to `count`, as many as `mostLying` leaves room for.
  void Spit(int count);
};

}  // namespace Piecemeal::ArcadeIdle::Wiring

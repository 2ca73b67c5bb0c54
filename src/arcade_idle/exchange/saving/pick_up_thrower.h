#pragma once

#include <utility>

#include "arcade_idle/exchange/saving/entity_saver.h"

namespace Piecemeal::ArcadeIdle::Trigger {
class CollectResourceTrigger;
}

namespace Piecemeal::ArcadeIdle::Generic {

/// A thrower of pick-ups as saved.
struct GiveawayEntity {
  static void Describe(Type<GiveawayEntity>& type);

  bool operator==(const GiveawayEntity&) const = default;

  bool given = false;  ///< It has thrown at least once.
  int lying = 0;       ///< Of the pick-ups that it threw, those not yet collected.
};

/// The saveable face of a component that throws pick-ups. It counts those that have not been collected, in
/// the air or on the ground, so that with a `GiveawayEntitySaver` beside it they are thrown again at the
/// next launch: none is lost when the game ends, and none that was taken comes back.
class PickUpThrower : public ISaveableEntity<GiveawayEntity> {
 public:
  /// The most that a record throws again, so that a damaged one cannot bury the player.
  static constexpr int kMostThrownAgain = 200;

  void SetEntity(const GiveawayEntity& entity) override;
  GiveawayEntity GetEntity() override { return {_given, _lying}; }
  GiveawayEntity GetEntityDefault() override { return {}; }

  bool Given() const { return _given; }

 protected:
  ~PickUpThrower() = default;

  /// Tells whether this is its first throw in the saved game.
  bool MarkGiven() { return !std::exchange(_given, true); }
  /// Counts the pick-up as lying until it is collected. `thrower` is the component itself.
  void Keep(const Object& thrower, const Ref<Trigger::CollectResourceTrigger>& pickUp);

 private:
  /// Throws, the way it first did, up to `count` pick-ups that lay uncollected, and keeps each.
  virtual void ThrowAgain(int count) = 0;

  bool _given = false;
  int _lying = 0;
};

class GiveawayEntitySaver : public EntitySaver<GiveawayEntity> {};

}  // namespace Piecemeal::ArcadeIdle::Generic

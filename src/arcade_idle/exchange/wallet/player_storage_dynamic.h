#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "arcade_idle/exchange/wallet/player_storage.h"

namespace Piecemeal::ArcadeIdle::MoveAnimations {
class MoveDynamicBase;
class MoveStaticBase;
}  // namespace Piecemeal::ArcadeIdle::MoveAnimations

namespace Piecemeal::ArcadeIdle::Trigger {
class ResourceTriggerBase;
}

namespace Piecemeal::ArcadeIdle::Player {

/// A wallet whose payments and gifts fly as visible units. It is lowered when a unit lands, not when it
/// leaves, so quitting mid-flight loses nothing; units in the air are never counted for a second send.
class PlayerStorageDynamic : public PlayerStorage {
 public:
  using Station = Trigger::ResourceTriggerBase;

  static void Describe(Type<PlayerStorageDynamic>& type);

  Ref<MoveAnimations::MoveStaticBase> fromStorageSeries;
  Ref<MoveAnimations::MoveStaticBase> fromStorageParallel;
  Ref<MoveAnimations::MoveDynamicBase> toStorageSeries;
  int maxSendWithAnimation = 20;  ///< A larger serial send makes each unit worth more.
  Vector2 seriesSendDelay{0, 0};  ///< The shortest and the first gap between departures, in seconds.
  Ref<AudioClip> resourceSendSeriallyClip;
  Ref<AudioClip> resourceSendStartClip;
  bool addFundsOnStart = false;

  /// Sends the whole units that the station needs, one after another.
  void SendResourceToTargetSerially(Ref<Station> resourceTrigger);
  /// Lets no more units leave for that station, or for any when none is given. Those in the air land.
  void StopResourceToTargetSerially(Ref<Station> resourceTrigger = {});
  bool IsSendingSerially() const;

  bool CanSendResourceToTarget(Ref<Station> resourceTrigger) const;
  /// Sends what the station needs at once, rounded up to whole units; `onComplete` runs at each landing.
  virtual void SendResourceToTargetInstant(Ref<Station> resourceTrigger, std::function<void()> onComplete);

  /// Flies one unit worth `value` to the player.
  void GetResourceFromTarget(Ref<Resource::ResourceData> kind, const Vector3& sourcePos, float value,
                             std::function<void()> onComplete = {});
  /// The same with the giver's own flight and model.
  void ReceiveUnit(const MoveAnimations::MoveDynamicBase& flight, Ref<SceneObject> unit,
                   Ref<Resource::ResourceData> kind, const Vector3& sourcePos, float value,
                   std::function<void()> onComplete = {});
  /// Counts the units on their way to the player too, since their giver no longer has them.
  std::vector<Resource::ResourceEntity> GetEntity() override;

  /// Where a unit that is leaving now starts.
  virtual Vector3 GetSourcePosition(Ref<Resource::ResourceData> kind);
  /// Where incoming units aim, relative to the storage.
  virtual Vector3 GetReceiveOffset() const { return kZero; }

 protected:
  void Start() override;

 private:
  struct SerialSend {
    Ref<Station> station;
    Ref<Resource::ResourceData> kind;
    Resource::Shares shares;
    int flightsLeft = 0;
    Subscription routine = {};

    /// What the units that have not left yet carry.
    float Unsent() const { return shares.Left(flightsLeft); }
  };

  struct Flight {
    Ref<SceneObject> unit;
    Ref<Station> station;
    Ref<Resource::ResourceData> kind;
    float worth = 1;
    bool isSerial = false;
  };

  /// What the station would take of what is held, beyond all that is in the air or waiting to leave.
  float SendableTo(const Station& station) const;
  Routine SendSerially(std::shared_ptr<SerialSend> send);
  void LaunchSerialUnit(const SerialSend& send, float worth);
  /// Takes the unit out of the air and its worth out of the wallet; gives what the wallet lost.
  float Land(const Flight& flight);
  void PlayStartSound();

  std::vector<std::shared_ptr<SerialSend>> _sends;
  std::vector<Flight> _flights;
  std::vector<Flight> _arrivals;
};

}  // namespace Piecemeal::ArcadeIdle::Player

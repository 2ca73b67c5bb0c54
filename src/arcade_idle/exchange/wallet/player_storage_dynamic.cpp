/*
 * Moves goods between the wallet and stations as flying units. Outgoing units are charged only
 * when they land, so `_flights` and `_sends` record what is already promised, and `SendableTo`
 * subtracts it before more is sent. Incoming units are credited on landing but saved from the
 * moment they depart, through `_arrivals`. Serial sends run as routines that share their state
 * with the list, which is how they can be stopped from outside.
 */
#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"

#include <algorithm>

#include "arcade_idle/exchange/flights/move_dynamic.h"
#include "arcade_idle/exchange/flights/move_static.h"
#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::ArcadeIdle::Player {
namespace {

constexpr float kGapShrink = 0.001f;
// Bounds both the `maxSendWithAnimation` setting and the units of one instant send.
constexpr int kMostUnitsShown = 1000;

}  // namespace

using Resource::ResourceData;

void PlayerStorageDynamic::Describe(Type<PlayerStorageDynamic>& type) {
  using Self = PlayerStorageDynamic;
  type.Base<PlayerStorage>()
      .Required("fromStorageSeries", &Self::fromStorageSeries)
      .Required("fromStorageParallel", &Self::fromStorageParallel)
      .Required("toStorageSeries", &Self::toStorageSeries)
      .Field("maxSendWithAnimation", &Self::maxSendWithAnimation, 1, kMostUnitsShown)
      .Field("seriesSendDelay", &Self::seriesSendDelay)
      .Field("resourceSendSeriallyClip", &Self::resourceSendSeriallyClip)
      .Field("resourceSendStartClip", &Self::resourceSendStartClip)
      .Field("addFundsOnStart", &Self::addFundsOnStart);
}

void PlayerStorageDynamic::Start() {
  if (addFundsOnStart) GetDebugResources();
}

float PlayerStorageDynamic::SendableTo(const Station& station) const {
  float promised = 0;
  float underWay = 0;
  const auto count = [&](const auto& transfer, float amount) {
    // Goods promised to any station reduce what is free, but only those bound for this one count
    // towards its need.
    if (transfer.kind == station.RequiredResource()) promised += amount;
    if (transfer.station.Get() == &station) underWay += amount;
  };
  for (const Flight& flight : _flights) {
    // A flight whose unit was destroyed will not land, so its goods are free again.
    if (flight.unit) count(flight, flight.worth);
  }
  for (const auto& send : _sends) {
    if (send->routine.IsAlive()) count(*send, send->Unsent());
  }
  const float free = _resources.AmountOf(station.RequiredResource()) - promised;
  // The station is asked about its total intake, then what is on its way is taken off. With 10
  // held, 3 flying here and 2 elsewhere, 5 are free and the station is asked about 8; if it
  // answers 6, 3 more can go. The result can be negative.
  return station.GetAmountToReceive(free + underWay) - underWay;
}

void PlayerStorageDynamic::SendResourceToTargetSerially(Ref<Station> resourceTrigger) {
  const Ref<ResourceData> kind = resourceTrigger->RequiredResource();
  if (!_resources.Contains(kind)) return;
  std::erase_if(_sends, [](const auto& send) { return !send->routine.IsAlive(); });

  // Only whole units are sent serially, so 2.7 sends 2. A negative result becomes no flights.
  const int count = FloorToInt(SendableTo(*resourceTrigger));
  const int flights = Clamp(count, 0, maxSendWithAnimation);
  Resource::Shares shares;
  // When the goods outnumber the flights, each unit carries a share: with a limit of 50, 120 goods
  // leave as 50 units that together stand for 120.
  if (count > flights) {
    const float largest = std::max(_resources.AmountOf(kind), resourceTrigger->CurrentRequiredAmount());
    shares = Resource::ShareOut(static_cast<float>(count), flights, largest);
  }
  // Shared by the list and the routine: `StopResourceToTargetSerially` changes `flightsLeft` here
  // and the running routine sees it.
  const auto send = std::make_shared<SerialSend>(SerialSend{resourceTrigger, kind, shares, flights});
  _sends.push_back(send);
  send->routine = StartRoutine(SendSerially(send));
}

// Each gap takes the whole frames that it takes at 60 frames a second, so a send takes as long at any rate.
Routine PlayerStorageDynamic::SendSerially(std::shared_ptr<SerialSend> send) {
  float gap = seriesSendDelay.y;
  for (Cadence departures; send->flightsLeft > 0 && send->station;) {
    // Departures speed up by a thousandth of a second each, down to `seriesSendDelay.x`. From 0.1
    // with a floor of 0.02, the first gap is 0.099 and the floor is reached after 80 units.
    gap = std::max(seriesSendDelay.x, gap - kGapShrink);
    LaunchSerialUnit(*send, send->shares.Next(send->flightsLeft));
    --send->flightsLeft;
    // The routine waits only when `Next` returns false, so several units can leave in one frame.
    if (!departures.Next(Time::InTunedFrames(gap))) co_await departures.Wait();
  }
}

void PlayerStorageDynamic::LaunchSerialUnit(const SerialSend& send, float worth) {
  PlayStartSound();
  const Vector3 source = GetSourcePosition(send.kind);
  const Flight flight{send.kind->MakeUnit(source), send.station, send.kind, worth, true};
  // Recorded before the animation starts, so the goods count as promised while the unit flies.
  _flights.push_back(flight);
  fromStorageSeries->DoAnimation(source, send.station->transform(), flight.unit, [self = Ref(this), flight] {
    // If either end is gone the unit just disappears. The wallet has not been charged, so no goods
    // are lost.
    if (!self || !flight.station) return Destroy(flight.unit);
    // `Land` runs before the station's call, and the station is credited only with what the wallet
    // really paid.
    flight.station->ReceiveResource(flight.kind, self->Land(flight));
    self->_soundManager->Spawn(self->resourceSendSeriallyClip, flight.station->transform().Position(), 1,
                               Random::Range(0.8f, 1.2f));
  });
}

void PlayerStorageDynamic::StopResourceToTargetSerially(Ref<Station> resourceTrigger) {
  for (const auto& send : _sends) {
    // A null station stops every send. Units in the air are not touched.
    if (!resourceTrigger || send->station == resourceTrigger) send->flightsLeft = 0;
  }
}

bool PlayerStorageDynamic::IsSendingSerially() const {
  const auto inAir =
      std::ranges::count_if(_flights, [](const Flight& flight) { return flight.isSerial && flight.unit; });
  if (inAir > 0 || std::ranges::any_of(_sends, [](const auto& send) { return send->routine.IsAlive(); })) {
    Log::Info("IsSendingSerially");
    return true;
  }
  Log::Info("Is not SendingSerially: _sendingAmountSerially: {}", inAir);
  return false;
}

bool PlayerStorageDynamic::CanSendResourceToTarget(Ref<Station> resourceTrigger) const {
  // Any fraction is enough here, while a serial send needs a whole unit: 0.5 passes, but would
  // give no serial flight.
  return _resources.Contains(resourceTrigger->RequiredResource()) && SendableTo(*resourceTrigger) > 0;
}

void PlayerStorageDynamic::SendResourceToTargetInstant(Ref<Station> resourceTrigger,
                                                       std::function<void()> onComplete) {
  PlayStartSound();
  // `onComplete` is not called on this path, so a caller that waits for it must ask
  // `CanSendResourceToTarget` first, as the converter does.
  if (!CanSendResourceToTarget(resourceTrigger)) return;
  const Ref<ResourceData> kind = resourceTrigger->RequiredResource();
  // Fixed before the loop, since each recorded flight lowers `SendableTo`. Rounding up lets a
  // fraction leave as a unit: 2.5 gives 3.
  const int units = std::min(CeilToInt(SendableTo(*resourceTrigger)), kMostUnitsShown);
  for (int i = 0; i < units; ++i) {
    const Flight flight{kind->MakeUnit(transform().Position() + kUp), resourceTrigger, kind};
    _flights.push_back(flight);
    const auto land = [self = Ref(this), flight, onComplete] {
      if (!self || !flight.station) return Destroy(flight.unit);
      flight.station->ReceiveResource(flight.kind, self->Land(flight));
      // Called once for each unit that lands, not once for the whole send.
      if (onComplete) onComplete();
    };
    fromStorageParallel->DoAnimation(GetSourcePosition(kind), resourceTrigger->ReceiveRoot(), flight.unit,
                                     land);
  }
}

float PlayerStorageDynamic::Land(const Flight& flight) {
  // Removed before the wallet is charged; otherwise listeners to the update would find these goods
  // both spent and still promised. Entries whose units were destroyed go too.
  std::erase_if(_flights, [&](const Flight& other) { return !other.unit || other.unit == flight.unit; });
  Destroy(flight.unit);
  // The shop may have spent what this unit stood for while it flew.
  const float paid = std::min(flight.worth, _resources.AmountOf(flight.kind));
  // A unit worth 5 that finds only 3 left takes 3, and the caller passes on 3.
  _resources[flight.kind] -= paid;
  ResourceUpdateEvent();
  return paid;
}

void PlayerStorageDynamic::GetResourceFromTarget(Ref<ResourceData> kind, const Vector3& sourcePos,
                                                 float value, std::function<void()> onComplete) {
  ReceiveUnit(*toStorageSeries, kind->MakeUnit(transform().Position() + kUp), kind, sourcePos, value,
              std::move(onComplete));
}

void PlayerStorageDynamic::ReceiveUnit(const MoveAnimations::MoveDynamicBase& flight, Ref<SceneObject> unit,
                                       Ref<ResourceData> kind, const Vector3& sourcePos, float value,
                                       std::function<void()> onComplete) {
  // Recorded before `OnSave`, so a save made in answer to it already includes goods still in the
  // air.
  _arrivals.push_back({.unit = unit, .station = {}, .kind = kind, .worth = value});
  OnSave.Fire();
  const auto land = [self = Ref(this), unit, kind, value, onComplete = std::move(onComplete)] {
    // The caller hears of the landing even when the wallet is gone, and before the goods are
    // added.
    if (onComplete) onComplete();
    if (!self) return;
    // Dropped before the gain, or a save triggered by the gain would count the goods twice.
    std::erase_if(self->_arrivals, [&](const Flight& other) { return !other.unit || other.unit == unit; });
    self->GainResource(kind, value);
  };
  flight.DoAnimation(sourcePos, transform(), GetReceiveOffset(), unit, land);
}

std::vector<Resource::ResourceEntity> PlayerStorageDynamic::GetEntity() {
  // Works on a copy, so arrivals are not credited early: 10 held and 4 arriving are saved as 14.
  // Outgoing flights need no correction, because their goods are still in the wallet.
  Resource::ResourceMap owned = _resources;
  for (const Flight& arrival : _arrivals) owned[arrival.kind] += arrival.worth;
  return owned.ToRecords();
}

Vector3 PlayerStorageDynamic::GetSourcePosition(Ref<ResourceData>) { return transform().Position() + kUp; }

void PlayerStorageDynamic::PlayStartSound() {
  const float volume = Random::Range(0.9f, 1.1f);
  _soundManager->Spawn(resourceSendStartClip, transform().Position(), volume, Random::Range(0.9f, 1.1f));
}

}  // namespace Piecemeal::ArcadeIdle::Player

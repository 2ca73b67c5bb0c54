/*
 * Adds the player's feedback to the plain storage: gains and reductions announce the change, and
 * gains also play a sound. The debug helpers go through `GainResource` too, so they raise the same
 * events as earned goods, once for each kind.
 */
#include "arcade_idle/exchange/wallet/player_storage.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::ArcadeIdle::Player {
namespace {

constexpr float kReceiveVolume = 0.5f;
// How far a gain may be from 1 and still count as a single unit: 0.95 does, 1.2 does not.
constexpr float kUnitTolerance = 0.1f;
constexpr int kSmallDebugGain = 5;
constexpr int kLargeDebugGain = 50;
constexpr int kDebugFunds = 1'000'000;

}  // namespace

using Resource::ResourceData;

void PlayerStorage::Describe(Type<PlayerStorage>& type) {
  type.Base<ResourceStorageBase>()
      .Field("resourceReceiveClip", &PlayerStorage::resourceReceiveClip)
      .Inject(&PlayerStorage::_soundManager)
      .Operation("Debug_AddResources", &PlayerStorage::Debug_AddResources)
      .Operation("GetDebugResources", &PlayerStorage::GetDebugResources);
}

void PlayerStorage::GainResource(Ref<ResourceData> kind, float value) {
  // Comes first, so that `OnGainUnit` below reports the amount with this gain included.
  ResourceStorageBase::GainResource(kind, value);
  _soundManager->Spawn(resourceReceiveClip, transform().Position(), kReceiveVolume,
                       Random::Range(0.8f, 1.2f));
  if (std::abs(value - 1) < kUnitTolerance) OnGainUnit.Fire(kind, _resources.AmountOf(kind));
  ResourceUpdateEvent();
}

void PlayerStorage::ReduceResourceBy(Ref<ResourceData> kind, float reduceBy) {
  // Checked before the subtraction, so a failed call changes nothing and raises no update.
  if (!_resources.Contains(kind)) throw KeyNotFoundError("The wallet holds no " + kind->Name());
  _resources[kind] -= reduceBy;
  ResourceUpdateEvent();
}

void PlayerStorage::Debug_AddResources(int amount) {
  for (const Ref<ResourceData>& kind : possibleResources) GainResource(kind, static_cast<float>(amount));
}

void PlayerStorage::GetDebugResources() { Debug_AddResources(kDebugFunds); }

void PlayerStorage::Update() {
  if (Input::KeyWentDown(Key::G)) Debug_AddResources(kSmallDebugGain);
  if (Input::KeyWentDown(Key::H)) Debug_AddResources(kLargeDebugGain);
}

}  // namespace Piecemeal::ArcadeIdle::Player

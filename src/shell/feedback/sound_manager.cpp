/*
 * Plays clips through pooled players, gated by one switch that is kept in the save system. `Start`
 * reads the switch, `Spawn` takes a player and hands it the clip, and the player's completion
 * callback puts it back in the pool.
 */
#include "shell/feedback/sound_manager.h"

#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "framework/save/save_system.h"

namespace Piecemeal::Zuvel::Sounds {
namespace {

constexpr std::string_view kAudioOnKey = "Settings:AudioOn";
constexpr float kLowestRandomPitch = 0.9f;
constexpr float kHighestRandomPitch = 1.1f;

}  // namespace

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Field("useMasterVolume", &SoundManager::useMasterVolume)
      .Field("masterVolume", &SoundManager::masterVolume)
      .Inject(&SoundManager::_soundPlayerPool)
      .Inject(&SoundManager::_saveSystem)
      .Operation("SetMasterAudioOn", &SoundManager::SetMasterAudioOn);
}

// A save that has no such key yet counts as switched on.
void SoundManager::Start() { _audioOn = _saveSystem->GetValue(kAudioOnKey, true); }

void SoundManager::Spawn(Ref<AudioClip> clip, const Vector3& startPos, float volume, float pitch) {
  if (!_audioOn) return;
  const Ref<SoundPlayer> player = _soundPlayerPool->Take();
  // The callback captures the pool and the player but not `this`, so the return needs nothing from
  // the manager. With `useMasterVolume`, a volume of 0.5 and a `masterVolume` of 0.4 give 0.2.
  player->Initialization(clip, startPos, useMasterVolume ? volume * masterVolume : volume, pitch,
                         [pool = _soundPlayerPool, player] { pool->Return(player); });
}

void SoundManager::SpawnRandomPitch(Ref<AudioClip> clip, const Vector3& startPos) {
  if (_audioOn) Spawn(clip, startPos, 1, Random::Range(kLowestRandomPitch, kHighestRandomPitch));
}

// Pooled players that are already sounding play to their end, because the switch is only tested
// when a new sound is spawned.
void SoundManager::SetMasterAudioOn(bool on) {
  _audioOn = on;
  UiSounds::SetMuted(!on);
  _saveSystem->SetValue(kAudioOnKey, on, Tessavine::Lite::Utils::SaveMode::Force);
}

}  // namespace Piecemeal::Zuvel::Sounds

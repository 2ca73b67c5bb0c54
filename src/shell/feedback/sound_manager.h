#pragma once

#include <memory>

#include "shell/feedback/sound_player.h"

namespace Piecemeal::Tessavine::Lite::Utils {
class ISaveSystem;
}

namespace Piecemeal::Zuvel::Sounds {

/// Plays a level's one-shot sounds at places in the world, and owns the game's saved sound switch.
class SoundManager : public Component {
 public:
  static void Describe(Type<SoundManager>& type);

  bool useMasterVolume = false;
  float masterVolume = 0;  ///< A factor on every volume, when it is used.

  /// These do nothing while the switch is off.
  void Spawn(Ref<AudioClip> clip, const Vector3& startPos, float volume, float pitch);
  /// At full volume, and at a pitch that differs a little each time.
  void SpawnRandomPitch(Ref<AudioClip> clip, const Vector3& startPos);

  /// Off until the component starts and reads the save file.
  bool MasterAudioOn() const { return _audioOn; }
  /// Also switches the interface's sounds, and writes the save file at once.
  void SetMasterAudioOn(bool on);

 private:
  void Start() override;

  std::shared_ptr<SoundPlayer::Pool> _soundPlayerPool;
  std::shared_ptr<Tessavine::Lite::Utils::ISaveSystem> _saveSystem;
  bool _audioOn = false;
};

}  // namespace Piecemeal::Zuvel::Sounds

/*
 * Forwards one call to two injected managers; the haptic request goes out even when the sound
 * switch is off, since `Spawn` then simply returns.
 */
#include "shell/feedback/sound_haptic_manager.h"

namespace Piecemeal::Zuvel {

void SoundHapticManager::Describe(Type<SoundHapticManager>& type) {
  type.Inject(&SoundHapticManager::_soundManager).Inject(&SoundHapticManager::_hapticsManager);
}

void SoundHapticManager::Play(Ref<AudioClip> clip, Tessavine::Native::HapticImpactType hapticType,
                              const Vector3& position) {
  _soundManager->Spawn(clip, position, 1, 1);
  _hapticsManager->PlayHapticImpact(hapticType);
}

}  // namespace Piecemeal::Zuvel

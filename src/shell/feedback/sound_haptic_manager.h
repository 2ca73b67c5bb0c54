#pragma once

#include <memory>

#include "shell/feedback/haptics_manager.h"
#include "shell/feedback/sound_manager.h"

namespace Piecemeal::Zuvel {

/// Plays a sound together with an impact pulse.
class SoundHapticManager : public Component {
 public:
  static void Describe(Type<SoundHapticManager>& type);

  void Play(Ref<AudioClip> clip, Tessavine::Native::HapticImpactType hapticType, const Vector3& position);

 private:
  Ref<Sounds::SoundManager> _soundManager;
  std::shared_ptr<HapticsManager> _hapticsManager;
};

}  // namespace Piecemeal::Zuvel

#pragma once

#include "arcade_idle/exchange/stations/trigger_base.h"

namespace Piecemeal {
class AudioClip;
class ParticleSystem;
}  // namespace Piecemeal

namespace Piecemeal::Runner::BodyPart::Player {
class BodyPartsController;
}

namespace Piecemeal::Zuvel::Sounds {
class SoundManager;
}

namespace Piecemeal::Runner::BodyPart::Triggers {

/// A pick-up that adds pieces to the body, once, and is gone.
class CollectibleParts : public ArcadeIdle::Trigger::TriggerBase {
 public:
  static void Describe(Type<CollectibleParts>& type);

  int amount = 0;
  Ref<AudioClip> clip;
  Ref<ParticleSystem> effect;  ///< A template.

  void OnPlayerEnter(Ref<ArcadeIdle::Player::PlayerStorage> playerStorage) override;

 private:
  Ref<Player::BodyPartsController> _bodyPartsController;  ///< When empty, found below the player's storage.
  Ref<Zuvel::Sounds::SoundManager> _sound;
  bool _collected = false;
};

}  // namespace Piecemeal::Runner::BodyPart::Triggers

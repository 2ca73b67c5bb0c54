#pragma once

#include <memory>

#include "engine/animation/transition.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Zuvel::Runner {
class PlayerAnimationRunner;
}

namespace Piecemeal::Drennix::Player {

class ArmorController;

/// Rolls the character through the bonus zone.
class PlayerScrapAnimation : public Component {
 public:
  static void Describe(Type<PlayerScrapAnimation>& type);

  Ref<Zuvel::Runner::PlayerAnimationRunner> playerAnimation;
  ClipTransition stumbleClip;  ///< Kept for a hit on the armour; nothing plays it.
  ClipTransition rollClip;

 private:
  void OnEnabled() override;
  void OnArmorLose() {}

  Ref<ArmorController> _armorController;
  std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace Piecemeal::Drennix::Player

#pragma once

#include <memory>

#include "engine/animation/transition.h"
#include "engine/core/curve.h"
#include "runner/body/body_parts_controller.h"

namespace Piecemeal {
class AudioClip;
}

namespace Piecemeal::Tessavine::Native {
class HapticManager;
}

namespace Piecemeal::Zuvel::Runner {
class PlayerAnimationRunner;
}

namespace Piecemeal::Zuvel::Sounds {
class SoundManager;
}

namespace Piecemeal::Runner::BodyPart::Player {

/// Gives the body above it its colours, pops, sounds and pulses, and the gait that its legs allow.
class PlayerBodyPartsVisual : public Component {
 public:
  static void Describe(Type<PlayerBodyPartsVisual>& type);

  Ref<Zuvel::Runner::PlayerAnimationRunner> playerAnimation;
  BlendTransition2D moveBlender;
  BlendTransition2D bothLegsLostBlender;
  BlendTransition2D oneLegLostBlender;
  Gradient bodyGradient;  ///< From the lowest piece, at 0, to the highest.
  Ref<AudioClip> addClip;
  Ref<AudioClip> removeClip;

  void BodyStateChange(BodyState state);

 private:
  void OnWake() override;
  void OnEnabled() override;
  void Start() override;
  void OnPartActive(UnitPart& piece);

  std::shared_ptr<SignalBus> _signal;
  Ref<BodyPartsController> _bodyPartsController;
  std::shared_ptr<Tessavine::Native::HapticManager> _hapticManager;
  Ref<Zuvel::Sounds::SoundManager> _soundManager;
};

}  // namespace Piecemeal::Runner::BodyPart::Player

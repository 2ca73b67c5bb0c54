#pragma once

#include "engine/animation/transition.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class AnimationLayer;
class AnimationPlayer;
class AnimationState;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Player {
class IPlayerMover;
}

namespace Piecemeal::Zuvel::Runner {

/// Plays the runner's locomotion blend, fed by where it is going, and one-off clips on a masked layer above.
class PlayerAnimationRunner : public Component {
 public:
  static void Describe(Type<PlayerAnimationRunner>& type);

  float moveSmoothing = 5;  ///< A sideways drag leans the runner by a sixtieth of this, at any frame rate.
  BlendTransition2D moveBlender;  ///< x is the lean, y is 1 while running and 0 while standing.
  AnimationMask actionMask;

  void SetNewState(const BlendTransition2D& blendTransition);
  void RestoreState();
  /// Unless `loop` is set, the action layer fades out when the clip ends.
  void PlayAction(const ClipTransition& clip, bool loop);

 private:
  void OnWake() override;
  void Start() override { SetNewState(moveBlender); }
  void Update() override;

  Ref<AnimationPlayer> _animationPlayer;
  Ref<ArcadeIdle::Player::IPlayerMover> _playerMover;
  BlendTransition2D _moveState;
  Ref<AnimationState> _blend;
  float _lastXValue = 0;
  Ref<AnimationLayer> _baseLayer;
  Ref<AnimationLayer> _actionLayer;
};

}  // namespace Piecemeal::Zuvel::Runner

#pragma once

#include <functional>

#include "engine/animation/transition.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class AnimationPlayer;
class AnimationState;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Player {

class IPlayerMover;

/// The clips of an arcade-idle character.
class PlayerAnimationSet : public Asset {
 public:
  static void Describe(Type<PlayerAnimationSet>& type);

  BlendTransition1D moveBlendTransition;  ///< Idle at 0, a full run at 1.
  ClipTransition attackClip;
  ClipTransition hitClip;  ///< Carries an event named "Hit".
};

/// Blends from idle to run with the joystick's deflection, rising smoothly and falling at once.
/// It takes over a tenth of a second after it is enabled.
class PlayerAnimation : public Component {
 public:
  static void Describe(Type<PlayerAnimation>& type);

  static constexpr int BaseLayer = 0;

  Ref<PlayerAnimationSet> regularAnimationSet;
  float moveSmoothing = 5;  ///< The most that the blend rises in a second.

  /// Goes back to the locomotion of the set in use.
  void SetAnimationData();
  void SetAnimationSet(Ref<PlayerAnimationSet> animationSet);
  void SetDefaultAnimationSet() { SetAnimationSet(regularAnimationSet); }
  void DelayedEnable();

  /// Returns to locomotion by itself.
  virtual void DoSwing();
  /// Goes on until `EndHit`, calling `onHit` at each "Hit" event.
  virtual void DoHit(std::function<void()> onHit);
  virtual void EndHit() { SetAnimationData(); }

  void SetToUseAbility() { _usingAbility = true; }
  void StopUseAbility() { _usingAbility = false; }
  void SetToDefault() { StopUseAbility(); }
  bool IsUsingAbility() const { return _usingAbility; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

 private:
  Ref<AnimationState> Play(const Transition& transition, float fade);

  Ref<AnimationPlayer> _animationPlayer;  ///< By default the one on its object.
  Ref<IPlayerMover> _playerMover;
  Ref<AnimationState> _moveBlendState;
  Ref<PlayerAnimationSet> _currentAnimationSet;
  float _lastSpeed = 0;
  bool _ready = false;
  bool _usingAbility = false;
};

}  // namespace Piecemeal::ArcadeIdle::Player

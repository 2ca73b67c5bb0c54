/*
 * Drives a character's clips on a single animation layer. Locomotion is a blend whose parameter
 * follows the mover's direction every frame; a swing or a hit replaces it on the same layer, and
 * playing the current set's blend again brings it back. Nothing is blended until the delay after
 * enabling has passed.
 */
#include "arcade_idle/player/movement/player_animation.h"

#include <algorithm>

#include "arcade_idle/player/i_player_mover.h"
#include "engine/animation/animation_layer.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animation_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"

namespace Piecemeal::ArcadeIdle::Player {
namespace {

constexpr float kEnableDelay = 0.1f;
constexpr float kMoveFade = 0.3f;
constexpr float kActionFade = 0.1f;

}  // namespace

void PlayerAnimationSet::Describe(Type<PlayerAnimationSet>& type) {
  type.Field("moveBlendTransition", &PlayerAnimationSet::moveBlendTransition)
      .Field("attackClip", &PlayerAnimationSet::attackClip)
      .Field("hitClip", &PlayerAnimationSet::hitClip);
}

void PlayerAnimation::Describe(Type<PlayerAnimation>& type) {
  type.Required("regularAnimationSet", &PlayerAnimation::regularAnimationSet)
      .Field("moveSmoothing", &PlayerAnimation::moveSmoothing)
      .Field("_animationPlayer", &PlayerAnimation::_animationPlayer)
      .Inject(&PlayerAnimation::_playerMover)
      .Operation("SetAnimationSet", &PlayerAnimation::SetAnimationSet)
      .Operation("SetDefaultAnimationSet", &PlayerAnimation::SetDefaultAnimationSet)
      .Operation("DoSwing", &PlayerAnimation::DoSwing);
}

void PlayerAnimation::OnEnabled() {
  Timers::After(WhileEnabled(), kEnableDelay, [this] { DelayedEnable(); });
}

void PlayerAnimation::OnDisabled() {
  // Holds the blend still after the next enabling until the delay has run again.
  _ready = false;
  _usingAbility = false;
}

// Each enabling ends with the regular set, so another set chosen earlier has to be chosen again.
void PlayerAnimation::DelayedEnable() {
  _ready = true;
  SetDefaultAnimationSet();
}

void PlayerAnimation::Update() {
  // The blend state is also null when no animation player was found.
  if (!_ready || !_moveBlendState) return;
  // With a smoothing of 5 and a frame of 0.02 s, the value gains at most 0.1, so going from 0 to 1
  // takes about ten frames.
  const float rising = std::max(0.f, _lastSpeed + Time::Delta() * moveSmoothing);
  _lastSpeed = std::min(rising, glm::length(_playerMover->GetMoveDirection()));
  // The direction may be longer than 1, but the blend ends there.
  _moveBlendState->SetParameter(std::min(_lastSpeed, 1.f));
}

void PlayerAnimation::SetAnimationData() {
  // Falls back to the regular set while none has been chosen.
  const PlayerAnimationSet& set = _currentAnimationSet ? *_currentAnimationSet : *regularAnimationSet;
  _moveBlendState = Play(set.moveBlendTransition, kMoveFade);
}

void PlayerAnimation::SetAnimationSet(Ref<PlayerAnimationSet> animationSet) {
  _currentAnimationSet = animationSet;
  SetAnimationData();
}

void PlayerAnimation::DoSwing() {
  // The clip comes from the regular set even when another is in use, while the end of the swing
  // returns to the locomotion of the one in use.
  Play(regularAnimationSet->attackClip, kActionFade)->SetOnEnd(this, [this] { SetAnimationData(); });
}

void PlayerAnimation::DoHit(std::function<void()> onHit) {
  Play(regularAnimationSet->hitClip, kActionFade)->SetOnEvent("Hit", this, std::move(onHit));
}

Ref<AnimationState> PlayerAnimation::Play(const Transition& transition, float fade) {
  // Searched for on first use, and again at each call for as long as none is found.
  if (!_animationPlayer) _animationPlayer = object().GetComponent<AnimationPlayer>();
  return _animationPlayer ? _animationPlayer->Layer(BaseLayer)->Play(transition, fade) : nullptr;
}

}  // namespace Piecemeal::ArcadeIdle::Player

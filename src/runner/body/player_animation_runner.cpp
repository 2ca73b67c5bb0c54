/*
 * Drives two animation layers: the lower one holds the locomotion blend, the upper one plays clips
 * on the masked part of the body. `SetNewState` remembers a blend and plays it, and `Update` then
 * feeds the playing state with the mover's direction.
 */
#include "runner/body/player_animation_runner.h"

#include "arcade_idle/player/i_player_mover.h"
#include "engine/animation/animation_layer.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animation_state.h"
#include "engine/core/fields/type.h"
#include "engine/core/time.h"

namespace Piecemeal::Zuvel::Runner {

void PlayerAnimationRunner::Describe(Type<PlayerAnimationRunner>& type) {
  using Self = PlayerAnimationRunner;
  type.Field("moveSmoothing", &Self::moveSmoothing)
      .Field("moveBlender", &Self::moveBlender)
      .Required("_animationPlayer", &Self::_animationPlayer)
      .Field("actionMask", &Self::actionMask)
      .Inject(&Self::_playerMover);
}

// The layers are fetched here because `SetNewState` and `PlayAction` use them, so neither may be
// called before this component has woken.
void PlayerAnimationRunner::OnWake() {
  _baseLayer = _animationPlayer->Layer(0);
  _actionLayer = _animationPlayer->Layer(1);
  _actionLayer->SetMask(actionMask);
}

void PlayerAnimationRunner::SetNewState(const BlendTransition2D& blendTransition) {
  _moveState = blendTransition;
  RestoreState();
}

void PlayerAnimationRunner::RestoreState() { _blend = _baseLayer->Play(_moveState); }

void PlayerAnimationRunner::PlayAction(const ClipTransition& clip, bool loop) {
  constexpr float kFadeOutSeconds = 0.25f;
  // With `loop` set, the end callback leaves the layer alone, so the action is not faded out here.
  _actionLayer->Play(clip)->SetOnEnd(this, [this, loop] {
    if (!loop) _actionLayer->FadeTo(0, kFadeOutSeconds);
  });
}

void PlayerAnimationRunner::Update() {
  // There is no state to feed until a blend has been played, which first happens in `Start` or
  // through an earlier `SetNewState`.
  if (!_blend) return;
  const Vector3 direction = _playerMover->GetMoveDirection();
  // The lean is what one frame at 60 per second gives, so that it looks the same at any frame rate.
  const float lean = direction.x * moveSmoothing * Time::kTunedFrame * Time::Scale();
  // With direction.x at 0.6 and a smoothing of 5, the lean is 0.6 * 5 / 60 = 0.05 at time scale 1.
  // The clamp keeps x within -1 to 1, while z goes in as it comes.
  _blend->SetParameters({Clamp(_lastXValue + lean, -1.f, 1.f), direction.z});
}

}  // namespace Piecemeal::Zuvel::Runner

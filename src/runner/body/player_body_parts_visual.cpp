/*
 * Listens to the body controller and answers its events with sound, haptics, a pop and a change of
 * gait. The controller is found on waking, the listeners are added on enabling, and the colours
 * are laid over the pieces once in `Start`.
 */
#include "runner/body/player_body_parts_visual.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "framework/native/haptic_manager.h"
#include "runner/body/player_animation_runner.h"
#include "shell/feedback/sound_manager.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Runner::BodyPart::Player {
namespace {

constexpr float kTurnSeconds = 0.5f;

}  // namespace

void PlayerBodyPartsVisual::Describe(Type<PlayerBodyPartsVisual>& type) {
  using Self = PlayerBodyPartsVisual;
  type.Required("playerAnimation", &Self::playerAnimation)
      .Field("moveBlender", &Self::moveBlender)
      .Field("bothLegsLostBlender", &Self::bothLegsLostBlender)
      .Field("oneLegLostBlender", &Self::oneLegLostBlender)
      .Field("bodyGradient", &Self::bodyGradient)
      .Field("addClip", &Self::addClip)
      .Field("removeClip", &Self::removeClip)
      .Inject(&Self::_signal)
      .Inject(&Self::_hapticManager)
      .Inject(&Self::_soundManager);
}

void PlayerBodyPartsVisual::OnWake() {
  // `OnEnabled` dereferences this, so the component has to sit under a body controller.
  _bodyPartsController = object().GetComponentInParents<BodyPartsController>();
}

void PlayerBodyPartsVisual::OnEnabled() {
  BodyPartsController& body = *_bodyPartsController;
  const Owner owner = WhileEnabled();
  body.OnBodyStateChange.Add(owner, [this](BodyState state) { BodyStateChange(state); });
  // Raised once for each piece shown, so a gain of several pieces plays the clip and pops several
  // times.
  body.OnPartActive.Add(owner, [this](Ref<UnitPart> piece) { OnPartActive(*piece); });
  body.OnPartInactive.Add(owner,
                          [this] { _soundManager->SpawnRandomPitch(removeClip, transform().Position()); });
  // Raised once per gain or loss, whatever its size. It also comes while the body is inactive, so
  // there can be a pulse without a piece sound.
  body.OnScrapsAdd.Add(owner,
                       [this] { _hapticManager->HapticImpact(Tessavine::Native::HapticImpactType::Light); });
  _signal->Subscribe<Zuvel::GameSignals::LevelStartSignal>(
      owner, [this] { Tweens::Rotate(transform(), kNoRotation, kTurnSeconds); });
}

void PlayerBodyPartsVisual::Start() {
  playerAnimation->SetNewState(moveBlender);
  const std::vector<Ref<UnitPart>>& pieces = _bodyPartsController->UnitParts();
  // Taking the minimum and maximum of an empty range is undefined, so a body without pieces leaves
  // here.
  if (pieces.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(pieces, {}, &UnitPart::YPos);
  for (const Ref<UnitPart>& piece : pieces) {
    // Heights map onto the gradient from 0 to 1: between a lowest piece at 0.8 and a highest at
    // 1.6, one at 1.2 takes the colour at 0.5.
    piece->SetColor(bodyGradient.Evaluate(InverseLerp(lowest->YPos(), highest->YPos(), piece->YPos())));
  }
}

// Called at every recount, changed or not, so the blend of the current state may be set again.
void PlayerBodyPartsVisual::BodyStateChange(BodyState state) {
  switch (state) {
    case BodyState::Normal: return playerAnimation->SetNewState(moveBlender);
    case BodyState::LostOneLeg: return playerAnimation->SetNewState(oneLegLostBlender);
    case BodyState::LostBothLegs: return playerAnimation->SetNewState(bothLegsLostBlender);
  }
}

void PlayerBodyPartsVisual::OnPartActive(UnitPart& piece) {
  _soundManager->SpawnRandomPitch(addClip, transform().Position());
  piece.Pop();
}

}  // namespace Piecemeal::Runner::BodyPart::Player

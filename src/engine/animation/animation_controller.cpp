/*
 * Chooses what the base layer plays from a set of raised parameters. A parameter that really
 * changes makes it choose again, and states earlier in the list win.
 */
#include "engine/animation/animation_controller.h"

#include <algorithm>

namespace Piecemeal {

void AnimationController::Describe(Type<AnimationController>& type) {
  type.Base<AnimationPlayer>().Field("states", &AnimationController::states);
}

void AnimationController::State::Describe(Type<State>& type) {
  type.Field("when", &State::when).Field("play", &State::play);
}

void AnimationController::SetBool(ParameterId parameter, bool value) {
  const bool changed = value ? _raised.insert(parameter).second : _raised.erase(parameter) > 0;
  if (changed) PlayChosenState();
}

void AnimationController::OnEnabled() {
  AnimationPlayer::OnEnabled();
  // The base class has just started `clip`, which is already the right choice when nothing is
  // raised.
  if (!_raised.empty()) PlayChosenState();
}

void AnimationController::PlayChosenState() {
  const auto chosen =
      std::ranges::find_if(states, [&](const State& state) { return GetBool(IdOf(state.when)); });
  const Transition& transition = chosen == states.end() ? clip : chosen->play;
  const Ref<AnimationLayer> base = Layer(0);
  if (transition.IsEmpty()) return base->FadeTo(0, transition.fade);
  // A state already showing in full is left alone; after a fade towards the rest pose it is played
  // again to bring the layer back.
  if (base->Current() != base->StateOf(transition) || base->Weight() < 1) base->Play(transition);
}

}  // namespace Piecemeal

/*
 * Cross-fades states on one layer and adds them to the player's pose. Play picks the current
 * state, Advance moves the layer's weight and the states' shares of it, and Mix hands the weighted
 * samples over.
 */
#include "engine/animation/animation_layer.h"

#include <algorithm>

#include "engine/animation/pose.h"
#include "engine/core/errors.h"

namespace Piecemeal {

Ref<AnimationState> AnimationLayer::Play(const Transition& transition, std::optional<float> fade) {
  const Ref<AnimationState> state = StateOf(transition);
  const bool isPlaying = state == _current && _targetWeight > 0 && !state->_hasEnded;
  const bool loopStillShows = state->LeadingClip().loop && state->_weight * _weight > 0;
  state->_speed = transition.speed;
  // Needs the speed set above, as backward play starts at the end. A loop that is still fading out
  // runs on from where it is, so that it does not jump.
  if (!isPlaying && !loopStillShows) state->Rewind();

  _current = state;
  _stateFade = fade.value_or(transition.fade);
  // On a layer that does not show there is nothing to fade from. A zero fade must finish here too,
  // because Advance divides by it while the state's weight is below 1.
  if (_weight == 0 || _stateFade <= 0) FadeStates(1);
  // Only the missing part of the weight takes time: from 0.75, a fade of 0.4 s lasts 0.1 s.
  FadeTo(1, _stateFade * (1 - _weight));
  return state;
}

Ref<AnimationState> AnimationLayer::StateOf(const Transition& transition) {
  if (transition.IsEmpty()) throw ArgumentError(_name + ": the transition has no clip");
  // Transitions with equal points share a state, whatever their speed or fade.
  for (const auto& state : _states) {
    if (state->_points == transition.points) return *state;
  }
  AnimationState& state = *_states.emplace_back(std::make_unique<AnimationState>(transition, _pose));
  ApplyMask(state);
  return state;
}

void AnimationLayer::FadeTo(float weight, float seconds) {
  _targetWeight = Clamp01(weight);
  if (seconds <= 0) _weight = _targetWeight;
  _weightPerSecond = seconds > 0 ? std::abs(_targetWeight - _weight) / seconds : 0;
}

void AnimationLayer::SetMask(const AnimationMask& mask) {
  _mask.clear();
  for (const std::string& joint : mask.joints) _mask.push_back(_pose.FindJoint(joint));
  for (const auto& state : _states) ApplyMask(*state);
}

void AnimationLayer::Advance(float seconds) {
  _weight = MoveTowards(_weight, _targetWeight, _weightPerSecond * seconds);
  if (_weight == 0 || !_current) return;
  if (_current->_weight < 1) FadeStates(seconds / _stateFade);
  for (const auto& state : _states) {
    if (state.get() != _current.Get() && state->_weight > 0) state->Advance(seconds, false);
  }
  // Last, because its events may play something else.
  _current->Advance(seconds, true);
}

void AnimationLayer::FadeStates(float share) {
  const float before = _current->_weight;
  const float after = std::min(before + share, 1.f);
  // When the current state goes from 0.5 to 0.75 the others are halved, so a sum of 1 stays 1. A
  // state already at 1 never reaches the division by zero.
  const float othersKeep = after < 1 ? (1 - after) / (1 - before) : 0;
  for (const auto& state : _states) state->_weight *= othersKeep;
  _current->_weight = after;
}

void AnimationLayer::ApplyMask(AnimationState& state) const {
  for (AnimationState::Binding& binding : state._bindings) {
    const auto covers = [&](Ref<Transform> top) {
      return top && binding.joint && binding.joint->IsAtOrBelow(*top);
    };
    // An empty mask lets every joint through.
    binding.isMasked = !_mask.empty() && std::ranges::none_of(_mask, covers);
  }
}

void AnimationLayer::Mix() const {
  if (_weight == 0) return;
  for (const auto& state : _states) {
    if (state->_weight > 0) state->AddTo(_pose, _weight);
  }
  _pose.FinishLayer();
}

}  // namespace Piecemeal

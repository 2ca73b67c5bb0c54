#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animation_state.h"

namespace Piecemeal {

/// Plays one state at a time, fading between them, over the layers beneath. It lasts as long as its player.
class AnimationLayer final : public Object {
 public:
  AnimationLayer(std::string name, Pose& pose) : _name(std::move(name)), _pose(pose) {}

  const std::string& Name() const override { return _name; }

  /// Fades to the transition's state, and the layer's weight to 1; `fade` replaces the transition's own.
  /// A state that is already playing runs on. Raises `ArgumentError` for an empty transition.
  Ref<AnimationState> Play(const Transition& transition, std::optional<float> fade = {});
  /// The transition's state, made if need be, without playing it.
  Ref<AnimationState> StateOf(const Transition& transition);
  /// The state last played, if any.
  Ref<AnimationState> Current() const { return _current; }

  /// 0 until something is played. At 0 the layer stands still.
  float Weight() const { return _weight; }
  void SetWeight(float weight) { FadeTo(weight, 0); }
  void FadeTo(float weight, float seconds);
  void SetMask(const AnimationMask& mask);

 private:
  friend class AnimationPlayer;

  void Advance(float seconds);
  void FadeStates(float share);
  void ApplyMask(AnimationState& state) const;
  void Mix() const;

  std::string _name;
  Pose& _pose;
  std::vector<std::unique_ptr<AnimationState>> _states;
  std::vector<Ref<Transform>> _mask;
  Ref<AnimationState> _current;
  float _stateFade = 0;
  float _weight = 0;
  float _targetWeight = 0;
  float _weightPerSecond = 0;
};

}  // namespace Piecemeal

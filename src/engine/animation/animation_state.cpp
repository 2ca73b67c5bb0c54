/*
 * Plays the clips of one transition at a shared phase, blended by weights that come from a place
 * in parameter space. The layer advances the state, which fires its events and end callback only
 * while it is the current one, and then has it add its samples to the pose. The clip with the most
 * weight decides whether the state loops and which events it passes.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>

#include "engine/animation/pose.h"

namespace Piecemeal {
namespace {

void Replace(Event<>& event, Owner owner, std::function<void()> callback) {
  event.Clear();
  if (callback) event.Add(owner, std::move(callback));
}

}  // namespace

AnimationState::AnimationState(const Transition& transition, Pose& pose)
    : _points(transition.points), _pointWeights(_points.size(), 1) {
  for (size_t point = 0; point < _points.size(); ++point) {
    const std::vector<AnimationClip::Track>& tracks = _points[point].clip->joints.tracks;
    for (size_t track = 0; track < tracks.size(); ++track) {
      const Ref<Transform> joint = pose.FindJoint(tracks[track].joint);
      // A track whose joint is missing gets no binding and so takes no part in mixing.
      if (joint) _bindings.push_back({point, track, pose.SlotFor(joint, tracks[track].property), joint});
    }
  }
  SetParameters(_parameters);
}

// Each clip's weight falls in a straight line towards every other clip, and the lowest of those counts.
void AnimationState::SetParameters(const Vector2& parameters) {
  if (!std::isfinite(SquaredLength(parameters))) return;
  _parameters = parameters;
  float total = 0;
  for (size_t i = 0; i < _points.size(); ++i) {
    float weight = 1;
    for (const Transition::Point& other : _points) {
      const Vector2 way = other.at - _points[i].at;
      if (SquaredLength(way) == 0) continue;
      // With points at 0 and 1 and a parameter of 0.25, the weights are 0.75 and 0.25.
      weight = std::min(weight, Clamp01(1 - glm::dot(parameters - _points[i].at, way) / SquaredLength(way)));
    }
    total += _pointWeights[i] = weight;
  }
  // The nearest point weighs at least 0.5, so the total is never 0.
  for (float& weight : _pointWeights) weight /= total;
}

void AnimationState::SetOnEnd(Owner owner, std::function<void()> callback) {
  Replace(_onEnd, owner, std::move(callback));
}

void AnimationState::SetOnEvent(const std::string& name, Owner owner, std::function<void()> callback) {
  Replace(_onEvent[name], owner, std::move(callback));
}

const AnimationClip& AnimationState::LeadingClip() const {
  return *_points[static_cast<size_t>(std::ranges::max_element(_pointWeights) - _pointWeights.begin())].clip;
}

void AnimationState::Rewind() {
  _phase = _speed < 0 ? 1 : 0;
  _hasEnded = false;
}

void AnimationState::Advance(float seconds, bool isCurrent) {
  if (_hasEnded) return;
  float rate = 0;
  // Equal shares of a 1 s and a 2 s clip advance the phase by 0.75 a second at a speed of 1.
  for (size_t i = 0; i < _points.size(); ++i) rate += _pointWeights[i] * _speed / _points[i].clip->length;

  const AnimationClip& clip = LeadingClip();
  const float from = _phase;
  const float to = from + rate * seconds;
  const bool passedEnd = to > 1 || to < 0;
  _phase = clip.loop && passedEnd ? Wrap(to, 1) : Clamp01(to);
  // Set before the callbacks, so that one that plays this state again finds it ended and rewinds
  // it.
  _hasEnded = passedEnd && !clip.loop;
  if (!isCurrent) return;
  FireEvents(clip, from, to);
  if (passedEnd) _onEnd.Fire();
}

void AnimationState::FireEvents(const AnimationClip& clip, float from, float to) {
  // The start of a step counts and its end does not, so an event on the border of two steps fires
  // once.
  const auto passes = [&](float time) {
    return from <= to ? from <= time && time < to : to < time && time <= from;
  };
  for (const auto& [name, time] : clip.events) {
    // `to` comes in unwrapped: a loop's step from 0.9 to 1.1 passes an event at 0.05 as 1.05.
    if (!passes(time) && !(clip.loop && (passes(time + 1) || passes(time - 1)))) continue;
    if (const auto found = _onEvent.find(name); found != _onEvent.end()) found->second.Fire();
  }
}

void AnimationState::AddTo(Pose& pose, float layerWeight) const {
  for (const Binding& binding : _bindings) {
    const float weight = layerWeight * _weight * _pointWeights[binding.point];
    if (binding.isMasked || weight <= 0) continue;
    pose.Add(binding.slot, _points[binding.point].clip->joints.tracks[binding.track].Sample(_phase), weight);
  }
}

}  // namespace Piecemeal

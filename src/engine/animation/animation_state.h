#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/transition.h"

namespace Piecemeal {

class Pose;
class Transform;

/// A transition's clips as they play on one layer, in step with each other. It lasts as long as its player.
class AnimationState final : public Object {
 public:
  AnimationState(const Transition& transition, Pose& pose);

  /// That of its first clip.
  const std::string& Name() const override { return _points.front().clip->Name(); }

  /// The place in a 1D blend.
  float Parameter() const { return _parameters.x; }
  void SetParameter(float parameter) { SetParameters({parameter, 0}); }
  /// The place in a 2D blend.
  Vector2 Parameters() const { return _parameters; }
  void SetParameters(const Vector2& parameters);

  /// How far through its clips it is, from 0 to 1. A clip that does not loop holds its last pose.
  float Phase() const { return _phase; }
  void SetPhase(float phase) { _phase = Clamp01(phase); }
  /// Its share of its layer.
  float Weight() const { return _weight; }

  /// Replaces what is called when it ends, or completes a loop, as its layer's current state.
  void SetOnEnd(Owner owner, std::function<void()> callback);
  /// Replaces what is called when it passes its clip's event of that name. An empty callback clears it.
  void SetOnEvent(const std::string& name, Owner owner, std::function<void()> callback);

 private:
  friend class AnimationLayer;

  /// One track of one clip, tied to its joint.
  struct Binding {
    size_t point;
    size_t track;
    size_t slot;
    Ref<Transform> joint;
    bool isMasked = false;
  };

  const AnimationClip& LeadingClip() const;
  void Rewind();
  void Advance(float seconds, bool isCurrent);
  void FireEvents(const AnimationClip& clip, float from, float to);
  void AddTo(Pose& pose, float layerWeight) const;

  std::vector<Transition::Point> _points;
  std::vector<float> _pointWeights;
  std::vector<Binding> _bindings;
  Event<> _onEnd;
  std::map<std::string, Event<>> _onEvent;
  Vector2 _parameters{0, 0};
  float _speed = 1;
  float _phase = 0;
  float _weight = 0;
  bool _hasEnded = false;
};

}  // namespace Piecemeal

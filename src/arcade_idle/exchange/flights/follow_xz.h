#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Helper {

/// Trails another object on the ground plane, and jumps to it when left more than a unit behind.
class FollowXZ : public Component {
 public:
  /// An object with a higher `index` in its pile follows slightly faster; `y` is its height.
  void Init(float speed, Ref<Transform> toFollow, int index, float y);
  void Stop() { _toFollow = nullptr; }

 private:
  void Update() override;

  Ref<Transform> _toFollow;
  float _speed = 0;
  int _siblingIndex = 0;
  float _y = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Helper

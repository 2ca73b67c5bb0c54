#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::Quensal::Global {

/// Turns with its target, and keeps the offset from it, in world axes, that it started with.
class FollowBone : public Component {
 public:
  static void Describe(Type<FollowBone>& type);

  Ref<Transform> target;

 private:
  void Start() override;
  void Update() override;

  Vector3 _posOffset = kZero;
};

}  // namespace Piecemeal::Quensal::Global

namespace Piecemeal::Pombrey::Global {

/// Like `FollowBone`, with `rotOffset` added to the target's Euler angles.
class Follower : public Component {
 public:
  static void Describe(Type<Follower>& type);

  Ref<Transform> toFollow;
  Vector3 rotOffset{90, 0, 0};

 private:
  void Start() override;
  void Update() override;

  Vector3 _offset = kZero;
};

}  // namespace Piecemeal::Pombrey::Global

#pragma once

#include "engine/scene/component.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::Runner::Core {

// Each starts after a random delay, which keeps neighbours out of step, and then moves for ever.

/// Lifts a hammer along its up axis and drops it.
class HammerDrop : public Component {
 public:
  static void Describe(Type<HammerDrop>& type);

  Ref<Transform> hammer;
  float dropHeightFromNormal = 3;
  float dropTime = 0.5f;
  Ease dropEase = Ease::InSine;
  bool autoStart = true;

  void StartAnimation();

 private:
  void Start() override;

  Vector3 _openPosition = kZero;
  Vector3 _closedPosition = kZero;
  Vector3 _startScale = kOne;
  Vector3 _dropScale = kOne;  ///< The hammer's scale once it moves.
};

/// Slides a target from side to side.
class MoveLocalLoop : public Component {
 public:
  static void Describe(Type<MoveLocalLoop>& type);

  Ref<Transform> target;
  float xDistanceFromCenter = 2;
  float moveDuration = 1;
  Ease moveEase = Ease::Linear;
  bool autoMove = true;

  /// The target takes its local y and z from this component's object.
  void StartAnimation();

 private:
  void Start() override;
};

/// Swings a target about z, `oscillateBy` degrees to either side.
class PendulumMotion : public Component {
 public:
  static void Describe(Type<PendulumMotion>& type);

  Ref<Transform> target;
  float oscillateBy = 0;
  float duration = 1;
  Ease ease = Ease::InOutSine;
  bool autoStart = true;
  RotateMode rotateMode = RotateMode::Shortest;
  LoopType loopType = LoopType::ThereAndBack;

  void StartAnimation();

 private:
  void Start() override;
};

}  // namespace Piecemeal::Runner::Core

#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_motor.h"
#include "engine/physics/simulation/shape_index.h"

namespace Piecemeal {

/// Takes a `CharacterMotor` through one physics step. One serves all motors in turn.
class MotorStep {
 public:
  explicit MotorStep(const ShapeIndex& index) : _index(index) {}

  void Run(CharacterMotor& motor, float seconds);

 private:
  struct Obstruction {
    MotorHit hit;
    float share = 0;  ///< Of the way that was asked for.
  };

  MotorController& Controller();
  void FitCapsule();
  RigidPose CapsulePose() const { return _pose * RigidPose{_capsuleCenter}; }
  /// Collects the colliders that would stop the capsule within `distance`.
  void GatherObstacles(float distance);
  std::optional<Obstruction> Sweep(const Vector3& way, float gap);
  std::optional<Obstruction> SweepAgainst(const ColliderShape& shape, const Vector3& way, float gap) const;

  void LeaveOverlaps();
  void FindGround();
  void Move(float seconds);

  const ShapeIndex& _index;
  CharacterMotor* _motor = nullptr;
  struct : MotorController {
  } _noController;
  RigidPose _pose;
  Convex _capsule;
  Vector3 _capsuleCenter = kZero;
  std::vector<Ref<Collider>> _obstacles;
};

}  // namespace Piecemeal

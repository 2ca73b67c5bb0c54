#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/smoothed_pose.h"

namespace Piecemeal {

/// A surface that a character has met.
struct MotorHit {
  Ref<Collider> collider;
  Vector3 point = kZero;
  Vector3 normal = kUp;
  bool isStable = false;  ///< Flat enough to stand on.
};

/// Steers a `CharacterMotor`, which calls it on every physics step: before the update, after grounding, for
/// the rotation, for the velocity and after the update, and in between about whatever it meets.
class MotorController {
 public:
  virtual void OnRotationUpdate(Quaternion& /*rotation*/, float /*deltaTime*/) {}
  /// `velocity` comes in as the last step left it, in units per second.
  virtual void OnVelocityUpdate(Vector3& /*velocity*/, float /*deltaTime*/) {}
  virtual void OnBeforeUpdate(float /*deltaTime*/) {}
  virtual void OnAfterGrounding(float /*deltaTime*/) {}
  virtual void OnAfterUpdate(float /*deltaTime*/) {}
  /// False lets the character pass through.
  virtual bool IsStoppedBy(Collider& /*collider*/) { return true; }
  virtual void OnGroundFound(const MotorHit& /*hit*/) {}
  virtual void OnMovementBlocked(const MotorHit& /*hit*/) {}
  /// May overrule `hit.isStable`.
  virtual void OnStabilityReport(MotorHit& /*hit*/) {}
  /// The character was found inside `collider` and has been pushed out.
  virtual void OnDiscreteCollision(Collider& /*collider*/) {}

 protected:
  ~MotorController() = default;
};

/// Walks the `CapsuleCollider` on its object at the velocity that its controller asks for: along the ground,
/// up gentle slopes, and sliding along walls. It has no gravity of its own, needs no `RigidBody`, and shoves
/// loose bodies aside. The colliders at and below it meet triggers. It moves smoothly between physics steps,
/// and setting its transform teleports it.
class CharacterMotor final : public Component {
 public:
  static void Describe(Type<CharacterMotor>& type);

  Ref<CapsuleCollider> capsule;  ///< The one on its object unless set.
  float maxSlope = 60;           ///< The steepest ground that it stands on, in degrees.

  void SetController(Ref<MotorController> controller) { _controller = controller; }

  /// What is left of the controller's velocity after the last step's hits.
  const Vector3& Velocity() const { return _velocity; }
  bool IsGrounded() const { return _groundNormal.has_value(); }

 private:
  friend class MotorStep;
  friend class PhysicsWorld;

  void Validate() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<MotorController> _controller;
  SmoothedPose _pose;
  Vector3 _velocity = kZero;
  std::optional<Vector3> _groundNormal;
};

}  // namespace Piecemeal

#pragma once

#include <vector>

#include "engine/physics/simulation/contact_tracker.h"
#include "engine/physics/simulation/joint_link.h"
#include "engine/physics/simulation/motor_step.h"

namespace Piecemeal {

/// Everything that takes part in physics, and the order of a step. Components enlist here as they are
/// enabled; what they change is taken over by the next step or query. Only the engine uses it.
class PhysicsWorld {
 public:
  void Add(Collider& collider);
  void Review(Collider& collider);
  void Remove(Collider& collider);

  void Add(RigidBody& body);
  void Review(RigidBody& body);
  void Remove(RigidBody& body);

  void Add(CharacterJoint& joint);
  void Remove(CharacterJoint& joint);

  void Add(CharacterMotor& motor);
  void Remove(CharacterMotor& motor);

  /// Moves the motors, then the loose bodies, and reports the contacts.
  void Step(float seconds);
  /// Shows what physics moves at `share` of its way through the last step.
  void Present(float share);

  /// The shapes as their colliders stand now.
  const ShapeIndex& CurrentShapes();

 private:
  void Synchronise();
  void Reconcile(RigidBody& body);
  void ReviewCollidersBelow(const Component& carrier);
  static void AdoptTeleport(CharacterMotor& motor);
  void EndJumps();
  void StepMotors(float seconds);
  void StepBodies(float seconds);

  LayerTable _layers;
  ShapeIndex _index;
  Dynamics _dynamics;
  ContactTracker _contacts;
  MotorStep _motorStep{_index};

  std::vector<ColliderShape*> _shapes;
  std::vector<LooseBody*> _looseBodies;  ///< By rank.
  std::vector<JointLink*> _joints;
  std::vector<Ref<CharacterMotor>> _motors;
  std::vector<Ref<CharacterMotor>> _motorsToStep;
  std::vector<Ref<RigidBody>> _changedBodies;
  uint64_t _lastId = 0;
  bool _hasNewShapes = false;  ///< Added or changed since the last frame or step.
};

}  // namespace Piecemeal

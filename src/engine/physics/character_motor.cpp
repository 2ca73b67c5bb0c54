/*
 * Lists the motor's fields, finds its capsule and keeps the motor registered with the
 * `PhysicsWorld` while it is enabled.
 */
#include "engine/physics/character_motor.h"

#include "engine/core/per_run.h"
#include "engine/physics/simulation/physics_world.h"

namespace Piecemeal {

void CharacterMotor::Describe(Type<CharacterMotor>& type) {
  type.Required("capsule", &CharacterMotor::capsule).Field("maxSlope", &CharacterMotor::maxSlope, 0, 89);
}

void CharacterMotor::Validate() {
  // A capsule that was already set is kept.
  if (!capsule) capsule = object().GetComponent<CapsuleCollider>();
}

void CharacterMotor::OnEnabled() { PerRun<PhysicsWorld>().Add(*this); }

void CharacterMotor::OnDisabled() { PerRun<PhysicsWorld>().Remove(*this); }

}  // namespace Piecemeal

/*
 * Lists the joint's fields for the engine and keeps the joint registered with the `PhysicsWorld`
 * of the run while it is enabled.
 */
#include "engine/physics/character_joint.h"

#include "engine/core/per_run.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/physics_world.h"

namespace Piecemeal {

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
  type.Field("connectedBody", &CharacterJoint::connectedBody)
      .Field("anchor", &CharacterJoint::anchor)
      .Field("axis", &CharacterJoint::axis)
      .Field("twistLimit", &CharacterJoint::twistLimit, 0, 180)
      .Field("swingLimit", &CharacterJoint::swingLimit, 0, 180)
      .Field("enableProjection", &CharacterJoint::enableProjection)
      .Field("enablePreprocessing", &CharacterJoint::enablePreprocessing);
}

// Both are defined here because destroying `_link` needs the whole `JointLink`, which the header
// only declares.
CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnEnabled() { PerRun<PhysicsWorld>().Add(*this); }

void CharacterJoint::OnDisabled() { PerRun<PhysicsWorld>().Remove(*this); }

}  // namespace Piecemeal

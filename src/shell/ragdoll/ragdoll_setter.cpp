/*
 * Applies one set of physics settings to a whole ragdoll, or scales or removes its parts. Each
 * operation searches the hierarchy afresh, inactive objects included, so parts added since the
 * last call are covered. Changing a field does nothing by itself until one of the update
 * operations runs.
 */
#include "shell/ragdoll/ragdoll_setter.h"

#include "engine/core/log.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Piecemeal::Zuvel {
namespace {

// The result is a separate list, so callers can destroy the components while they walk it.
template <class T>
std::vector<Ref<T>> AllBelow(const SceneObject& root) {
  return root.GetComponentsInChildren<T>(Inactive::Include);
}

}  // namespace

void RagdollSetter::Describe(Type<RagdollSetter>& type) {
  type.Field("isTrigger", &RagdollSetter::isTrigger)
      .Field("isKinematic", &RagdollSetter::isKinematic)
      .Field("enableProjection", &RagdollSetter::enableProjection)
      .Field("enablePreprocessing", &RagdollSetter::enablePreprocessing)
      .Field("drag", &RagdollSetter::drag)
      .Field("angularDrag", &RagdollSetter::angularDrag)
      .Operation("UpdateAll", &RagdollSetter::UpdateAll)
      .Operation("UpdateRigidBodies", &RagdollSetter::UpdateRigidBodies)
      .Operation("UpdateColliders", &RagdollSetter::UpdateColliders)
      .Operation("UpdateJoints", &RagdollSetter::UpdateJoints)
      .Operation("ChangeMasses", &RagdollSetter::ChangeMasses)
      .Operation("DeleteAll", &RagdollSetter::DeleteAll);
}

void RagdollSetter::UpdateAll() {
  // Each step logs its own line, as the log arguments are left at their default of true.
  UpdateRigidBodies();
  UpdateColliders();
  UpdateJoints();
}

void RagdollSetter::UpdateRigidBodies(bool log) {
  for (const Ref<RigidBody>& body : AllBelow<RigidBody>(object())) {
    body->SetDrag(drag);
    body->SetAngularDrag(angularDrag);
    body->SetKinematic(isKinematic);
  }
  if (log) Log::Info("Rigidbody Updated!");
}

void RagdollSetter::UpdateColliders(bool log) {
  for (const Ref<Collider>& collider : AllBelow<Collider>(object())) collider->SetTrigger(isTrigger);
  if (log) Log::Info("Colliders Updated!");
}

void RagdollSetter::UpdateJoints() {
  for (const Ref<CharacterJoint>& joint : AllBelow<CharacterJoint>(object())) {
    joint->enableProjection = enableProjection;
    joint->enablePreprocessing = enablePreprocessing;
  }
  Log::Info("Joints Updated!");
}

void RagdollSetter::ChangeMasses(float factor) {
  // The factor multiplies the present mass, so calls add up: a mass of 2 with factor 1.5 becomes
  // 3, and 4.5 after a second call. The default of 1 changes nothing.
  for (const Ref<RigidBody>& body : AllBelow<RigidBody>(object())) body->SetMass(body->Mass() * factor);
  Log::Info("Rigidbody Mass Updated By factor {}", ToText(factor));
}

void RagdollSetter::DeleteAll() {
  // Joints tie bodies together, so they go first and none is left attached to a body that has been
  // destroyed. The bodies go last.
  for (const Ref<CharacterJoint>& joint : AllBelow<CharacterJoint>(object())) DestroyNow(joint);
  for (const Ref<Collider>& collider : AllBelow<Collider>(object())) DestroyNow(collider);
  for (const Ref<RigidBody>& body : AllBelow<RigidBody>(object())) DestroyNow(body);
}

}  // namespace Piecemeal::Zuvel

/*
 * Switches a character from animation to physics on SetDead. The bone lists come from the fields
 * or from a search at and below the object, while the carriers above are looked up in Start, so
 * SetDead reaches them only after Start has run.
 */
#include "shell/ragdoll/player_ragdoll.h"

#include "engine/animation/animation_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Piecemeal::Zuvel {
namespace {

template <class T>
void SetOnLiving(const std::vector<Ref<T>>& components, std::type_identity_t<void (T::*)(bool)> set,
                 bool value) {
  // Entries can be empty or already destroyed by the time of death, so each is tested before the
  // call.
  for (const Ref<T>& component : components) {
    if (component) std::invoke(set, *component, value);
  }
}

}  // namespace

void PlayerRagdoll::Describe(Type<PlayerRagdoll>& type) {
  type.Field("animator", &PlayerRagdoll::animator)
      .Field("colliders", &PlayerRagdoll::colliders)
      .Field("rigidbodies", &PlayerRagdoll::rigidbodies)
      .Operation("SetDead", &PlayerRagdoll::SetDead)
      .Operation("GetReferences", &PlayerRagdoll::GetReferences);
}

void PlayerRagdoll::SetDead() {
  SetOnLiving(colliders, &Collider::SetTrigger, false);
  SetOnLiving(rigidbodies, &RigidBody::SetKinematic, false);
  // After the bones, so that what is both a bone and a carrier ends as a carrier.
  SetOnLiving(_parentColliders, &Collider::SetEnabled, false);
  // The carrier is made kinematic so that gravity and contacts no longer move it while the bones
  // fall.
  SetOnLiving(_parentRbs, &RigidBody::SetKinematic, true);
  if (animator) animator->SetEnabled(false);
}

void PlayerRagdoll::GetReferences() {
  // Everything is emptied first because FillEmptyReferences leaves alone whatever is already
  // filled.
  animator = {};
  colliders.clear();
  rigidbodies.clear();
  FillEmptyReferences();
}

void PlayerRagdoll::Validate() { FillEmptyReferences(); }

void PlayerRagdoll::Start() {
  _parentColliders = object().GetComponentsInParents<Collider>();
  _parentRbs = object().GetComponentsInParents<RigidBody>();
}

void PlayerRagdoll::FillEmptyReferences() {
  if (!animator) animator = object().GetComponent<AnimationPlayer>();
  if (colliders.empty()) colliders = object().GetComponentsInChildren<Collider>(Inactive::Include);
  if (rigidbodies.empty()) rigidbodies = object().GetComponentsInChildren<RigidBody>(Inactive::Include);
}

}  // namespace Piecemeal::Zuvel

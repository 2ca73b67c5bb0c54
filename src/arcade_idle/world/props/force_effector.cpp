/*
 * Pushes bodies that stay in the trigger backwards along the object's own forward axis. Nothing is
 * pushed until `SetActive` turns it on.
 */
#include "arcade_idle/world/props/force_effector.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/config.h"

namespace Piecemeal::Pombrey::Global {

void ForceEffector::Describe(Type<ForceEffector>& type) {
  type.Field("forcePerFrame", &ForceEffector::forcePerFrame)
      .Operation("SetActive", &ForceEffector::SetActive);
}

void ForceEffector::OnTriggerStayed(Collider& other) {
  if (!_active || other.object().Layer() != Layers::Find("Obstacles")) return;
  // A collider without a body is passed over.
  if (const Ref<RigidBody> body = other.Body()) body->AddForce(-transform().Forward() * forcePerFrame);
}

}  // namespace Piecemeal::Pombrey::Global

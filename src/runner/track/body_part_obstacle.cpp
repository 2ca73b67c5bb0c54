/*
 * Removes body pieces that collide with its object until a budget of units is spent. Setup
 * prepares the object while a scene is built; in play, OnCollisionEntered does the work and adds
 * to _currentUnitsRemove.
 */
#include "runner/track/body_part_obstacle.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/config.h"
#include "engine/scene/scene_object.h"
#include "runner/body/unit_part.h"

namespace Piecemeal::Runner::BodyPart::Obstacle {

void BodyPartObstacle::Describe(Type<BodyPartObstacle>& type) {
  type.Field("maxUnitsRemove", &BodyPartObstacle::maxUnitsRemove)
      .Operation("Setup", &BodyPartObstacle::Setup);
}

// Can be run again on the same object: a body or collider that is already there is kept with its
// own settings.
void BodyPartObstacle::Setup(bool addCollider) {
  if (!object().GetComponent<RigidBody>()) {
    object().AddComponent<RigidBody>([](RigidBody& body) {
      body.SetFrozen(FrozenAxes::All());
      body.SetUseGravity(false);
    });
  }
  if (addCollider && !object().GetComponent<Collider>()) object().AddComponent<BoxCollider>();
  object().SetTag("Obstacle");
  object().SetLayer(Layers::Named("Obstacles"));
}

void BodyPartObstacle::OnCollisionEntered(Collider& other) {
  if (RemainingUnitsRemove() <= 0 || !other.object().HasTag("Player")) return;
  const Ref<Player::UnitPart> piece = other.object().GetComponent<Player::UnitPart>();
  // A piece goes whole or not at all. With a limit of 10 and 8 units spent, a piece of 3 stays on,
  // while a piece of 2 comes off and uses up the budget.
  if (!piece || !piece->IsActive() || RemainingUnitsRemove() < piece->madeOfUnits) return;
  piece->MakeCopyAndRelease();
  piece->Remove();
  _currentUnitsRemove += piece->madeOfUnits;
}

}  // namespace Piecemeal::Runner::BodyPart::Obstacle

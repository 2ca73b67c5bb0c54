#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace Piecemeal::Runner::BodyPart::Obstacle {

/// Knocks off the pieces that it touches, up to a limit for the whole level.
class BodyPartObstacle : public Component, public ContactListener {
 public:
  static void Describe(Type<BodyPartObstacle>& type);

  int maxUnitsRemove = 10;

  int RemainingUnitsRemove() const { return maxUnitsRemove - _currentUnitsRemove; }
  /// For building a scene: gives its object the body, tag, layer and, if asked, collider of an obstacle.
  void Setup(bool addCollider);

 private:
  void OnCollisionEntered(Collider& other) override;

  int _currentUnitsRemove = 0;
};

}  // namespace Piecemeal::Runner::BodyPart::Obstacle

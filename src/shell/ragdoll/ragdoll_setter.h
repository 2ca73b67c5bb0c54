#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::Zuvel {

/// A set-up tool that gives every body, collider and joint at and below it the same settings.
class RagdollSetter : public Component {
 public:
  static void Describe(Type<RagdollSetter>& type);

  bool isTrigger = false;
  bool isKinematic = false;
  bool enableProjection = false;
  bool enablePreprocessing = false;
  float drag = 0.3f;
  float angularDrag = 0.3f;

  void UpdateAll();
  void UpdateRigidBodies(bool log = true);
  void UpdateColliders(bool log = true);
  void UpdateJoints();
  void ChangeMasses(float factor = 1);
  /// Destroys the joints, the colliders and the bodies at once; their objects stay.
  void DeleteAll();
};

}  // namespace Piecemeal::Zuvel

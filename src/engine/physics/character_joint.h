#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

class JointLink;
class RigidBody;

/// A ragdoll's ball joint: it ties the body on its object to another, and limits how far it may twist and
/// swing from the pose that the two have when the joint is enabled. The two do not collide.
class CharacterJoint final : public Component {
 public:
  static void Describe(Type<CharacterJoint>& type);

  CharacterJoint();
  ~CharacterJoint() override;

  Ref<RigidBody> connectedBody;  ///< Empty ties it to the world.
  Vector3 anchor = kZero;        ///< The pivot, in the object's own space.
  Vector3 axis = kUp;            ///< What it twists about, in the object's own space.
  float twistLimit = 30;         ///< Degrees either way.
  float swingLimit = 45;         ///< Degrees away from the axis.

  /// Puts the body back at the pivot when a violent step has pulled the two apart.
  bool enableProjection = false;
  /// Solves the joint with extra passes, which keeps a long chain stiff.
  bool enablePreprocessing = true;

 private:
  friend class PhysicsWorld;

  void OnEnabled() override;
  void OnDisabled() override;

  std::unique_ptr<JointLink> _link;
};

}  // namespace Piecemeal

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/character_joint.h"
#include "engine/physics/simulation/loose_body.h"

namespace Piecemeal {

/// The Bullet constraint of a `CharacterJoint`, which exists while either of its bodies is loose.
class JointLink {
 public:
  JointLink(const CharacterJoint& joint, Dynamics& dynamics);
  ~JointLink() { Unlink(); }

  void BeforeStep();
  void AfterStep();
  /// Drops the constraint; the next step makes it anew.
  void Unlink();

 private:
  /// One of the two things that are tied together.
  struct End {
    btRigidBody& BulletBody() { return loose ? loose->_body : standIn; }
    btTransform BulletFrame() const;

    Ref<RigidBody> body;  ///< Empty for the world.
    RigidPose frame;      ///< The joint's, relative to the body's object.
    LooseBody* loose = nullptr;
    btRigidBody standIn{0, nullptr, nullptr};  ///< For a held body or the world.
  };

  void Link();
  /// Lets `body` pass through the colliders of a held `other`.
  void IgnoreColliders(btRigidBody& body, const End& other);

  const CharacterJoint& _joint;
  Dynamics& _dynamics;
  const bool _tiedToWorld;
  std::array<End, 2> _ends;  ///< Its own, then the connected one.
  std::unique_ptr<btConeTwistConstraint> _constraint;
  std::vector<const btCollisionObject*> _ignored;  ///< Only ever compared.
};

}  // namespace Piecemeal

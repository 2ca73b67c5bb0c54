#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {
class AnimationPlayer;
class Collider;
class RigidBody;
}  // namespace Piecemeal

namespace Piecemeal::Zuvel {

/// Hands a character from its animation over to physics when it dies.
class PlayerRagdoll : public Component {
 public:
  static void Describe(Type<PlayerRagdoll>& type);

  // Each of these that content leaves empty is filled as `GetReferences` would.
  Ref<AnimationPlayer> animator;
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<RigidBody>> rigidbodies;

  /// Makes the bones solid and loose, takes what carried them out of physics and stops the animation.
  void SetDead();
  /// Takes this object's animation player, and the colliders and bodies at and below it.
  void GetReferences();

 private:
  void Validate() override;
  void Start() override;
  void FillEmptyReferences();

  std::vector<Ref<Collider>> _parentColliders;
  std::vector<Ref<RigidBody>> _parentRbs;
};

}  // namespace Piecemeal::Zuvel

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/dynamics.h"

namespace Piecemeal {

class JointLink;

/// The Bullet body of a `RigidBody`, for as long as that is loose.
class LooseBody {
 public:
  /// Null while `body` is held or disabled.
  static LooseBody* Of(const RigidBody& body) { return body._loose.get(); }

  LooseBody(RigidBody& owner, uint64_t id, Dynamics& dynamics);
  ~LooseBody();

  void Attach(ColliderShape& shape);
  void Detach(ColliderShape& shape);
  /// Takes it out of Bullet's world until the next `Assemble`, as any change to its shapes must.
  void Dismantle();
  void Assemble();

  /// Takes over its owner's settings and velocities.
  void Configure();
  void ApplyForce(const Vector3& force) { _body.applyCentralForce(ToBullet(force)); }
  /// Goes to where somebody else has put its transform, if anybody has.
  void AdoptTeleport();
  /// Hands on what a step has done to it.
  void EndStep();
  void Show(float share) { _pose.Show(_owner.transform(), share); }

  /// Where its object is by the last step.
  const RigidPose& GetPose() const { return _pose.Current(); }
  std::optional<int> Layer() const;
  const LayerFilter& Filter() const { return _filter; }
  /// Sorts parents before their children, which is the order in which transforms must be written.
  std::pair<int, uint64_t> Rank() const { return {_depth, _id}; }

 private:
  friend class JointLink;

  btCollisionShape& BuildShape();
  void PlaceBulletBody();

  RigidBody& _owner;
  const uint64_t _id;
  Dynamics& _dynamics;
  SmoothedPose _pose;
  Vector3 _centerOfMass = kZero;  ///< Relative to its object.
  LayerFilter _filter;
  int _depth = 0;
  std::vector<ColliderShape*> _shapes;
  std::vector<JointLink*> _joints;
  std::unique_ptr<btCompoundShape> _compound;
  btEmptyShape _noShape;
  btRigidBody _body{1, nullptr, &_noShape};
};

}  // namespace Piecemeal

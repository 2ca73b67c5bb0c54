/*
 * Carries a body through Bullet's world and back. Attach and Detach change the set of shapes and
 * take the body out; Assemble builds one collision shape from the set and puts it in again, and
 * EndStep hands the outcome to the owner, its transform and its shapes. _pose is where the object
 * is, whereas Bullet's transform is that of the centre of mass, and _centerOfMass leads from one
 * to the other.
 */
#include "engine/physics/simulation/loose_body.h"

#include "engine/physics/simulation/joint_link.h"

namespace Piecemeal {
namespace {

// Bullet's own thresholds would put a slowly drifting body to sleep.
constexpr float kSleepSpeed = 0.05f;
constexpr float kSleepSpin = 0.1f;
// Keeps the total weight above zero when a flat shape has no volume.
constexpr float kLeastWeight = 1e-9f;

/// 1 along the free axes and 0 along the frozen ones.
btVector3 Freedom(const std::array<bool, 3>& frozen) {
  return ToBullet(Vector3(!frozen[0], !frozen[1], !frozen[2]));
}

btVector3 FiniteOrZero(const Vector3& v) { return ToBullet(IsFinite(v) ? v : kZero); }

/// Bullet takes the share of a velocity that is lost in a second.
float ToDamping(float drag) { return 1 - std::exp(-drag); }

Vector3 HalfSizeOf(const ColliderShape& shape) {
  return shape.GetConvex().Size().halfSize + shape.GetConvex().Size().radius;
}

}  // namespace

LooseBody::LooseBody(RigidBody& owner, uint64_t id, Dynamics& dynamics)
    : _owner(owner), _id(id), _dynamics(dynamics) {
  _pose.Reset(owner.transform());
  // Otherwise addRigidBody would overwrite the gravity that Configure has set just before.
  _body.setFlags(_body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  _body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

LooseBody::~LooseBody() {
  while (!_shapes.empty()) _shapes.back()->Withdraw();
  Dismantle();
}

void LooseBody::Attach(ColliderShape& shape) {
  Dismantle();
  _shapes.push_back(&shape);
}

void LooseBody::Detach(ColliderShape& shape) {
  Dismantle();
  std::erase(_shapes, &shape);
}

void LooseBody::Dismantle() {
  if (!_body.isInWorld()) return;
  while (!_joints.empty()) _joints.back()->Unlink();
  _dynamics.WakeAround(_body);
  _dynamics.BulletWorld().removeRigidBody(&_body);
  // The body lets go of the compound before that is freed.
  _body.setCollisionShape(&_noShape);
  _compound.reset();
}

void LooseBody::Assemble() {
  if (_body.isInWorld() || !IsWithinReach(GetPose().position)) return;
  // The order counts: BuildShape finds the centre of mass and the filter, PlaceBulletBody needs
  // that centre, and Configure takes the inertia from the new shape.
  _body.setCollisionShape(&BuildShape());
  PlaceBulletBody();
  Configure();
  _dynamics.BulletWorld().addRigidBody(&_body, static_cast<int>(_filter.layers),
                                       static_cast<int>(_filter.touches));
}

btCollisionShape& LooseBody::BuildShape() {
  std::vector<const ColliderShape*> solids;
  for (const ColliderShape* shape : _shapes) {
    if (shape->IsPresent() && !shape->IsTrigger()) solids.push_back(shape);
  }
  // Without solids the filter stays empty, so the body still moves but collides with nothing.
  _filter = {};
  _centerOfMass = kZero;
  if (solids.empty()) return _noShape;

  float totalWeight = 0;
  for (const ColliderShape* shape : solids) {
    const Vector3 half = HalfSizeOf(*shape);
    // Only the ratio of the weights matters: weights of 1 and 3 at heights 0 and 4 put the centre
    // at 3.
    const float weight = std::max(half.x * half.y * half.z, kLeastWeight);
    _centerOfMass += shape->PoseInBody().position * weight;
    totalWeight += weight;
    _filter = _filter.With(shape->Filter());
  }
  _centerOfMass /= totalWeight;

  // A body that goes farther in a step than it is thick is swept, so that it cannot fall through the ground.
  const ColliderShape& first = *solids.front();
  const Vector3 half = HalfSizeOf(first);
  const float thickness = std::min({half.x, half.y, half.z});
  // `thickness` is half the smallest side of the first solid: at 0.1, a motion of more than 0.2 in
  // a step is swept, with a sphere of radius 0.05.
  _body.setCcdMotionThreshold(thickness * 2);
  _body.setCcdSweptSphereRadius(thickness / 2);

  // A lone shape that is not turned needs no compound, since its offset is the centre of mass,
  // where PlaceBulletBody puts Bullet's origin anyway.
  if (solids.size() == 1 && first.PoseInBody().rotation == kNoRotation) {
    return first.GetConvex().Shape();
  }
  _compound = std::make_unique<btCompoundShape>(false);
  for (const ColliderShape* shape : solids) {
    _compound->addChildShape(ToBullet(RigidPose{-_centerOfMass} * shape->PoseInBody()),
                             &shape->GetConvex().Shape());
  }
  return *_compound;
}

void LooseBody::PlaceBulletBody() {
  _body.setCenterOfMassTransform(ToBullet(GetPose() * RigidPose{_centerOfMass}));
}

void LooseBody::Configure() {
  btVector3 inertia = ToBullet(kOne * _owner._mass);
  if (_body.getCollisionShape() != &_noShape)
    _body.getCollisionShape()->calculateLocalInertia(_owner._mass, inertia);
  _body.setMassProps(_owner._mass, inertia);
  _body.updateInertiaTensor();
  _body.setGravity(_owner._useGravity ? _dynamics.BulletWorld().getGravity() : ToBullet(kZero));
  _body.setDamping(ToDamping(_owner._drag), ToDamping(_owner._angularDrag));
  _body.setLinearFactor(Freedom(_owner._frozen.position));
  _body.setAngularFactor(Freedom(_owner._frozen.rotation));
  // Bullet applies the factors to forces and impulses but not to a velocity that is set outright,
  // so frozen axes are cleared here.
  _body.setLinearVelocity(FiniteOrZero(_owner._velocity) * _body.getLinearFactor());
  _body.setAngularVelocity(FiniteOrZero(_owner._angularVelocity * kDegreesToRadians) *
                           _body.getAngularFactor());
  _body.activate();

  _depth = 0;
  for (Ref<Transform> above = _owner.transform().Parent(); above; above = above->Parent()) ++_depth;
}

void LooseBody::AdoptTeleport() {
  if (!_pose.AdoptChanges(_owner.transform())) return;
  if (!IsWithinReach(GetPose().position)) return Dismantle();
  // This has to come before the move, while the body is still next to whatever rested on it.
  if (_body.isInWorld()) _dynamics.WakeAround(_body);
  PlaceBulletBody();
  _body.activate();
  for (ColliderShape* shape : _shapes) {
    shape->BeginJump();
    shape->FollowBody();
  }
}

void LooseBody::EndStep() {
  // Out of reach, it stays where it was put.
  if (!_body.isInWorld()) return;
  // The owner must have the outcome, because the next Configure sets Bullet's velocities from the
  // owner's.
  _owner._velocity = FromBullet(_body.getLinearVelocity());
  _owner._angularVelocity = FromBullet(_body.getAngularVelocity()) * kRadiansToDegrees;
  if (_body.isActive()) {
    _pose.Advance(FromBullet(_body.getCenterOfMassTransform()) * RigidPose{-_centerOfMass});
    for (ColliderShape* shape : _shapes) shape->FollowBody();
  } else {
    // GetPose refers into _pose itself, so Advance is given a copy.
    _pose.Advance(RigidPose(GetPose()));
  }
  Show(1);
  if (!IsWithinReach(GetPose().position)) Dismantle();
}

std::optional<int> LooseBody::Layer() const {
  return _owner._looseLayer ? std::optional(_owner._looseLayer->index) : std::nullopt;
}

}  // namespace Piecemeal

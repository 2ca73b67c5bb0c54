/*
 * Keeps a cone-twist constraint in Bullet's world in step with a joint and the bodies it ties.
 * BeforeStep compares the loose bodies at both ends with those it last linked and rebuilds the
 * constraint when either differs; AfterStep closes a wide gap that the solver has left. Unlink
 * takes back all that Link did, so the constraint, the bodies' joint lists and the ignored pairs
 * come and go together.
 */
#include "engine/physics/simulation/joint_link.h"

namespace Piecemeal {
namespace {

constexpr int kExtraSolverPasses = 30;
constexpr float kWidestGap = 0.05f;

}  // namespace

btTransform JointLink::End::BulletFrame() const {
  // Bullet measures a frame from the centre of mass: with that at (0, 1, 0), a joint at the
  // object's origin lies at (0, -1, 0).
  return ToBullet(loose ? RigidPose{-loose->_centerOfMass} * frame : frame);
}

JointLink::JointLink(const CharacterJoint& joint, Dynamics& dynamics)
    : _joint(joint), _dynamics(dynamics), _tiedToWorld(!joint.connectedBody) {
  // Bullet twists about the x axis of a joint's frame.
  const Transform& transform = joint.transform();
  const RigidPose inWorld{transform.ToWorldPoint(joint.anchor),
                          transform.Rotation() * FromToRotation(kRight, joint.axis)};
  _ends[0].body = joint.object().GetComponent<RigidBody>();
  _ends[1].body = joint.connectedBody;
  for (End& end : _ends)
    end.frame = end.body ? RigidPose::Of(end.body->transform()).Inverse() * inWorld : inWorld;
}

void JointLink::BeforeStep() {
  // An empty second end means the world only if it was empty from the start; a joint that loses
  // its connected body lets go instead.
  if (!_ends[0].body || _ends[0].body == _ends[1].body || (!_ends[1].body && !_tiedToWorld)) return Unlink();
  const auto looseOf = [](const End& end) { return end.body ? LooseBody::Of(*end.body) : nullptr; };
  if (looseOf(_ends[0]) != _ends[0].loose || looseOf(_ends[1]) != _ends[1].loose) {
    // Unlink needs the old loose pointers to clear their lists, so it runs before they are
    // replaced.
    Unlink();
    for (End& end : _ends) end.loose = looseOf(end);
    if (_ends[0].loose || _ends[1].loose) Link();
  }
  if (!_constraint) return;

  const float swing = _joint.swingLimit * kDegreesToRadians;
  _constraint->setLimit(swing, swing, _joint.twistLimit * kDegreesToRadians);
  // With -1 the solver goes by its own number of passes.
  _constraint->setOverrideNumSolverIterations(_joint.enablePreprocessing ? kExtraSolverPasses : -1);
  for (End& end : _ends) {
    if (end.loose || !end.body) continue;
    const btTransform pose = ToBullet(RigidPose::Of(end.body->transform()));
    if (pose == end.standIn.getCenterOfMassTransform()) continue;
    end.standIn.setCenterOfMassTransform(pose);
    for (End& either : _ends) either.BulletBody().activate();
  }
}

void JointLink::Link() {
  _constraint = std::make_unique<btConeTwistConstraint>(_ends[0].BulletBody(), _ends[1].BulletBody(),
                                                        _ends[0].BulletFrame(), _ends[1].BulletFrame());
  _dynamics.BulletWorld().addConstraint(_constraint.get(), true);
  for (size_t side = 0; side < _ends.size(); ++side) {
    if (!_ends[side].loose) continue;
    _ends[side].loose->_joints.push_back(this);
    IgnoreColliders(_ends[side].loose->_body, _ends[1 - side]);
  }
}

void JointLink::IgnoreColliders(btRigidBody& body, const End& other) {
  if (other.loose || !other.body) return;
  for (const Ref<Collider>& collider : other.body->object().GetComponentsInChildren<Collider>()) {
    const ColliderShape* shape = ColliderShape::Of(*collider);
    if (!shape || collider->Body() != other.body) continue;
    body.setIgnoreCollisionCheck(&shape->Fixture(), true);
    _ignored.push_back(&shape->Fixture());
  }
}

void JointLink::Unlink() {
  if (!_constraint) return;
  _dynamics.BulletWorld().removeConstraint(_constraint.get());
  _constraint.reset();
  for (End& end : _ends) {
    LooseBody* loose = std::exchange(end.loose, nullptr);
    if (!loose) continue;
    std::erase(loose->_joints, this);
    for (const btCollisionObject* fixture : _ignored) loose->_body.setIgnoreCollisionCheck(fixture, false);
    loose->_body.activate();
  }
  _ignored.clear();
}

void JointLink::AfterStep() {
  if (!_constraint || !_joint.enableProjection || !_ends[0].loose) return;
  const auto pivotOf = [](End& end) {
    return end.BulletBody().getCenterOfMassTransform() * end.BulletFrame().getOrigin();
  };
  const btVector3 gap = pivotOf(_ends[1]) - pivotOf(_ends[0]);
  // The first body takes the whole shift and keeps its velocity: pivots 0.08 apart are joined,
  // while 0.04 is left to the solver.
  if (gap.length() > kWidestGap) _ends[0].BulletBody().translate(gap);
}

}  // namespace Piecemeal

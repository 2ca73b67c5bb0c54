/*
 * Registers colliders, bodies, joints and motors and takes them through each step: motors first,
 * then loose bodies and their joints in Bullet, and contacts last. Changes in between are mostly
 * just marked for review, and Synchronise applies them. The shapes, loose bodies and joint links
 * belong to their components, while the lists here hold bare pointers, so a pointer has to leave
 * its list before its object is freed.
 */
#include "engine/physics/simulation/physics_world.h"

#include <algorithm>

#include "engine/core/cast.h"
#include "engine/core/log.h"

namespace Piecemeal {
namespace {

template <class Visitor>
void VisitShapesBelow(const Component& carrier, Visitor visitor) {
  carrier.object().Visit(Inactive::Skip, [&](const SceneObject& object) {
    for (const auto& component : object.Components()) {
      const auto* collider = CastTo<const Collider>(component.get());
      if (collider && ColliderShape::Of(*collider)) visitor(*ColliderShape::Of(*collider));
    }
    return true;
  });
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
  // Remove leaves the shape with its collider, so one that is added again keeps its shape and id.
  if (!collider._shape)
    collider._shape = std::make_unique<ColliderShape>(collider, ++_lastId, _layers, _index, _dynamics);
  _shapes.push_back(collider._shape.get());
  Review(collider);
}

void PhysicsWorld::Review(Collider& collider) {
  collider._shape->AskForReview();
  _hasNewShapes = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  collider._shape->Withdraw();
  std::erase(_shapes, collider._shape.get());
}

void PhysicsWorld::Add(RigidBody& body) {
  Review(body);
  ReviewCollidersBelow(body);
}

void PhysicsWorld::Review(RigidBody& body) {
  // The flag tells that the body is listed already, so several changes before a step list it once.
  // StepBodies clears flag and list together.
  if (!std::exchange(body._changed, true)) _changedBodies.emplace_back(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
  // This does not wait for the next Synchronise, because a LooseBody refers to its owner, which
  // may be gone by then.
  Reconcile(body);
  ReviewCollidersBelow(body);
}

void PhysicsWorld::Add(CharacterJoint& joint) {
  joint._link = std::make_unique<JointLink>(joint, _dynamics);
  _joints.push_back(joint._link.get());
}

void PhysicsWorld::Remove(CharacterJoint& joint) {
  std::erase(_joints, joint._link.get());
  joint._link.reset();
}

void PhysicsWorld::Add(CharacterMotor& motor) {
  motor._pose.Reset(motor.transform());
  _motors.emplace_back(motor);
  ReviewCollidersBelow(motor);
}

void PhysicsWorld::Remove(CharacterMotor& motor) {
  std::erase(_motors, Ref(&motor));
  ReviewCollidersBelow(motor);
}

void PhysicsWorld::ReviewCollidersBelow(const Component& carrier) {
  VisitShapesBelow(carrier, [](ColliderShape& shape) { shape.AskForReview(); });
  _hasNewShapes = true;
}

void PhysicsWorld::Reconcile(RigidBody& body) {
  const bool loose = body.IsRunning() && body.IsLoose();
  if (loose != (body._loose != nullptr)) {
    // For a body that was not loose this pointer is null and nothing is erased.
    std::erase(_looseBodies, body._loose.get());
    body._loose = loose ? std::make_unique<LooseBody>(body, ++_lastId, _dynamics) : nullptr;
    if (loose) _looseBodies.push_back(body._loose.get());
    ReviewCollidersBelow(body);
  }
  if (loose) body._loose->Configure();
}

void PhysicsWorld::Synchronise() {
  for (const Ref<RigidBody>& body : _changedBodies) {
    if (body) Reconcile(*body);
  }
  // Configure counts a body's depth, and Reconcile is what calls it here, so without changed
  // bodies the order still holds.
  if (!_changedBodies.empty() && !std::ranges::is_sorted(_looseBodies, {}, &LooseBody::Rank)) {
    std::ranges::sort(_looseBodies, {}, &LooseBody::Rank);
  }
  for (LooseBody* body : _looseBodies) body->AdoptTeleport();
  for (ColliderShape* shape : _shapes) shape->Refresh();
}

const ShapeIndex& PhysicsWorld::CurrentShapes() {
  Synchronise();
  return _index;
}

void PhysicsWorld::AdoptTeleport(CharacterMotor& motor) {
  const Vector3 before = motor._pose.Current().position;
  // A turn on the spot is adopted but is no jump, and the motor keeps its ground.
  if (!motor._pose.AdoptChanges(motor.transform()) || motor._pose.Current().position == before) return;
  motor._groundNormal.reset();
  VisitShapesBelow(motor, [](ColliderShape& shape) { shape.BeginJump(); });
}

void PhysicsWorld::EndJumps() {
  for (ColliderShape* shape : _index.Roaming()) shape->EndJump();
  _hasNewShapes = false;
}

void PhysicsWorld::Step(float seconds) {
  // Motors go before Synchronise, so that loose bodies meet them where this step has put them.
  StepMotors(seconds);
  Synchronise();
  EndJumps();
  StepBodies(seconds);
  _contacts.Detect(_index);
  _index.EndStep();
  _contacts.Report();
}

void PhysicsWorld::StepMotors(float seconds) {
  if (_motors.empty()) return;
  if (_hasNewShapes) Synchronise();
  // Controllers may add or remove motors while they run, so the loop goes over a copy.
  _motorsToStep = _motors;
  for (const Ref<CharacterMotor>& motor : _motorsToStep) {
    if (!motor || !motor->IsRunning()) continue;
    AdoptTeleport(*motor);
    Guarded(motor, [&] { _motorStep.Run(*motor, seconds); });
  }
}

void PhysicsWorld::StepBodies(float seconds) {
  LayerFilter loose;
  for (LooseBody* body : _looseBodies) {
    body->Assemble();
    loose = loose.With(body->Filter());
  }
  for (ColliderShape* shape : _index.Roaming()) {
    if (loose.Meets(shape->Filter())) shape->Publish();
  }
  for (const Ref<RigidBody>& body : _changedBodies) {
    if (!body) continue;
    body->_changed = false;
    // The force is taken even from a held body, or it would pile up and act once the body came
    // loose.
    const Vector3 force = std::exchange(body->_force, kZero);
    if (body->_loose) {
      body->_loose->ApplyForce(force);
    } else {
      body->_velocity = body->_angularVelocity = kZero;
    }
  }
  _changedBodies.clear();

  // Joints follow Assemble, since their frames depend on the centre of mass that it finds.
  for (JointLink* joint : _joints) joint->BeforeStep();
  _dynamics.Step(seconds);
  // AfterStep may still shift a body in Bullet, so it has to precede EndStep, which copies the
  // poses out.
  for (JointLink* joint : _joints) joint->AfterStep();
  for (LooseBody* body : _looseBodies) body->EndStep();
}

void PhysicsWorld::Present(float share) {
  // A collider's first passage starts where it is now, even when frames go by before the next step.
  if (_hasNewShapes) {
    Synchronise();
    EndJumps();
  }
  for (LooseBody* body : _looseBodies) body->AdoptTeleport();
  // Teleports are adopted in a loop of their own: writing a parent's transform moves its children,
  // which would then seem to have been teleported.
  for (LooseBody* body : _looseBodies) body->Show(share);
  for (const Ref<CharacterMotor>& motor : _motors) {
    AdoptTeleport(*motor);
    motor->_pose.Show(motor->transform(), share);
  }
}

}  // namespace Piecemeal

/*
 * Holds a rigid body's settings and motion as plain values and leaves it to the run's
 * `PhysicsWorld` to act on them. Content fills the fields through `Describe`, code changes them
 * through the setters, and each setter ends in `MarkChanged`, which asks the world to review the
 * body. Enabling adds the body to that world and disabling removes it, so a setter called while
 * the body is not running only stores its value.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/per_run.h"
#include "engine/physics/simulation/physics_world.h"

namespace Piecemeal {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kGreatestMass = 1e6f;
constexpr float kGreatestDrag = 1e3f;

void Freeze(FrozenAxes& axes, const ContentValue& value) {
  static constexpr std::string_view kNames[] = {"None",      "All",       "Position", "PositionX",
                                                "PositionY", "PositionZ", "Rotation", "RotationX",
                                                "RotationY", "RotationZ"};
  const std::string_view name = kNames[value.AsChoice(kNames)];
  for (size_t axis = 0; axis < 3; ++axis) {
    const auto covers = [&](const std::string& kind) {
      return name == "All" || name == kind || name == kind + "XYZ"[axis];
    };
    // Or-ing lets the items of a list add up: "PositionY" sets `position[1]` alone, "Rotation"
    // sets all three of `rotation`, and "None" matches nothing, so it clears nothing that another
    // item has set.
    axes.position[axis] |= covers("Position");
    axes.rotation[axis] |= covers("Rotation");
  }
}

}  // namespace

FrozenAxes FrozenAxes::FromContent(const ContentValue& value) {
  FrozenAxes axes;
  // A single value is read as a list of one.
  for (const ContentValue& item : value.IsList() ? value.Items() : std::vector{value}) Freeze(axes, item);
  return axes;
}

RigidBody::NamedLayer RigidBody::NamedLayer::FromContent(const ContentValue& value) {
  return {Layers::Named(value.AsText(), value)};
}

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("mass", &RigidBody::_mass, kLeastMass, kGreatestMass)
      .Field("drag", &RigidBody::_drag, 0, kGreatestDrag)
      .Field("angularDrag", &RigidBody::_angularDrag, 0, kGreatestDrag)
      .Field("useGravity", &RigidBody::_useGravity)
      .Field("isKinematic", &RigidBody::_isKinematic)
      .Field("frozen", &RigidBody::_frozen)
      .Field("looseLayer", &RigidBody::_looseLayer);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) {
  // `AddImpulse` divides by the mass, so it must stay above zero.
  _mass = Clamp(mass, kLeastMass, kGreatestMass);
  MarkChanged();
}

void RigidBody::SetDrag(float drag) {
  _drag = Clamp(drag, 0.f, kGreatestDrag);
  MarkChanged();
}

void RigidBody::SetAngularDrag(float drag) {
  _angularDrag = Clamp(drag, 0.f, kGreatestDrag);
  MarkChanged();
}

void RigidBody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  MarkChanged();
}

void RigidBody::SetKinematic(bool isKinematic) {
  _isKinematic = isKinematic;
  MarkChanged();
}

void RigidBody::SetFrozen(const FrozenAxes& frozen) {
  _frozen = frozen;
  MarkChanged();
}

void RigidBody::SetVelocity(const Vector3& velocity) {
  _velocity = velocity;
  MarkChanged();
}

// An impulse of 10 on a mass of 2 adds 5 units per second.
void RigidBody::AddImpulse(const Vector3& impulse) { SetVelocity(_velocity + impulse / _mass); }

void RigidBody::AddForce(const Vector3& force) {
  // One NaN or infinite force would spoil the whole sum. A force given while the body is not
  // running is dropped, not kept for later.
  if (IsRunning() && IsFinite(force)) _force += force;
  MarkChanged();
}

void RigidBody::MarkChanged() {
  if (IsRunning()) PerRun<PhysicsWorld>().Review(*this);
}

void RigidBody::OnEnabled() { PerRun<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisabled() { PerRun<PhysicsWorld>().Remove(*this); }

}  // namespace Piecemeal

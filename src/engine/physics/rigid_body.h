#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

class LooseBody;

/// The world axes along and about which physics may not move a body. Content writes "None", "Position",
/// "Rotation", "All", a single axis such as "PositionY" or "RotationX", or a list of them.
struct FrozenAxes {
  static FrozenAxes FromContent(const ContentValue& value);

  static constexpr FrozenAxes None() { return {}; }
  static constexpr FrozenAxes All() { return {{true, true, true}, {true, true, true}}; }

  bool operator==(const FrozenAxes&) const = default;

  std::array<bool, 3> position = {};
  std::array<bool, 3> rotation = {};
};

/// Makes the colliders at and below its object one body.
///
/// A body is *held* while it is kinematic or has all its axes frozen: its transform and its parents move it,
/// physics never does, and it still reports every contact on its way. Use that for whatever code or a tween
/// moves, projectiles included. Otherwise it is *loose*: physics moves it, smoothly between steps, and
/// setting its transform teleports it.
///
/// A part that is carried around and later breaks off, itself or as a copy, is set up as
///
///     "layer": "Pieces", "BoxCollider": {},
///     "RigidBody": { "frozen": "All", "useGravity": false, "looseLayer": "Debris" }
///
/// and set free, in any order and from any callback, by `SetFrozen(FrozenAxes::None())`,
/// `SetUseGravity(true)` and `AddImpulse`. It then meets only what its loose layer does, so the parts and the
/// obstacle that it starts inside do not throw it about.
class RigidBody final : public Component {
 public:
  static void Describe(Type<RigidBody>& type);

  RigidBody();
  ~RigidBody() override;

  /// Kilograms; kept above zero.
  float Mass() const { return _mass; }
  void SetMass(float mass);

  /// How fast its speed and its spin die away, per second.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  bool UsesGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool isKinematic);
  const FrozenAxes& Frozen() const { return _frozen; }
  void SetFrozen(const FrozenAxes& frozen);
  bool IsLoose() const { return !_isKinematic && _frozen != FrozenAxes::All(); }

  /// Units per second. A body that is still held at the next physics step loses what it was given.
  const Vector3& Velocity() const { return _velocity; }
  void SetVelocity(const Vector3& velocity);

  /// Changes its velocity at once by `impulse` over its mass.
  void AddImpulse(const Vector3& impulse);
  /// Pushes it throughout the next physics step; call it on every step for a continuous force.
  void AddForce(const Vector3& force);

 private:
  friend class LooseBody;
  friend class PhysicsWorld;

  /// A layer that content gives by its name.
  struct NamedLayer {
    static NamedLayer FromContent(const ContentValue& value);
    int index = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override { MarkChanged(); }
  void MarkChanged();

  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  FrozenAxes _frozen;
  std::optional<NamedLayer> _looseLayer;  ///< What its solid colliders count as while it is loose.

  Vector3 _velocity = kZero;
  Vector3 _angularVelocity = kZero;  ///< Degrees per second about the world's axes.
  Vector3 _force = kZero;
  bool _changed = false;
  std::unique_ptr<LooseBody> _loose;
};

}  // namespace Piecemeal

#pragma once

namespace Piecemeal {

class Collider;

/// Implemented, publicly, by a component that wants the contacts of the colliders on its object and, when
/// its object has a `RigidBody` or `CharacterMotor`, of those that it carries.
///
/// A contact is a trigger contact when either collider is a trigger, else a collision. It is entered once,
/// stays on every later physics step, and is exited once unless one of the two was destroyed. The whole way
/// between two steps counts, so nothing is skipped at any speed or frame rate. Colliders that one body or
/// motor carries never touch each other, and a disabled component hears nothing.
class ContactListener {
 public:
  virtual void OnTriggerEntered(Collider& /*other*/) {}
  virtual void OnTriggerStayed(Collider& /*other*/) {}
  virtual void OnTriggerExited(Collider& /*other*/) {}

  virtual void OnCollisionEntered(Collider& /*other*/) {}
  virtual void OnCollisionStayed(Collider& /*other*/) {}
  virtual void OnCollisionExited(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace Piecemeal

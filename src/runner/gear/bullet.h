#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace Piecemeal::Drennix::Player {

/// Flies straight ahead and spends itself on the first shootable obstacle; it passes all others.
class Bullet : public Component, public ContactListener {
 public:
  static void Describe(Type<Bullet>& type);

  float damage = 20;

  /// It is gone once it has flown `distance`.
  void Init(float distance, float speed);

 private:
  void Update() override;
  void OnCollisionEntered(Collider& other) override;

  float _distance = 10;
  float _speed = 10;
  bool _spent = false;
};

}  // namespace Piecemeal::Drennix::Player

/*
 * Moves a bullet forward and ends it either by a timer or on a damageable obstacle, which then
 * receives its damage.
 */
#include "runner/gear/bullet.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "runner/gear/bullet_damageable.h"

namespace Piecemeal::Drennix::Player {

void Bullet::Describe(Type<Bullet>& type) {
  type.Field("damage", &Bullet::damage)
      .Field("_distance", &Bullet::_distance)
      .Field("_speed", &Bullet::_speed);
}

void Bullet::Init(float distance, float speed) {
  _distance = distance;
  _speed = speed;
  // A distance of 30 at speed 15 gives 2 seconds. The speed must be above 0 for this division.
  DestroyAfter(object(), _distance / _speed);
}

void Bullet::Update() { transform().Translate(kForward * _speed * Time::Delta()); }

void Bullet::OnCollisionEntered(Collider& other) {
  if (_spent || !other.object().HasTag("Obstacle")) return;
  const Ref<BulletDamageable> target = other.object().GetComponentInChildren<BulletDamageable>();
  if (!target) return;
  // Keeps a further contact from dealing the damage again before the object is gone.
  _spent = true;
  target->Hit(damage);
  Destroy(object());
}

}  // namespace Piecemeal::Drennix::Player

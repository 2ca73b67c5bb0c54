/*
 * Counts down hit points as bullets land, shows what is left as text, and carries a stack of rigid
 * bodies to let go at the end. Start fills the count and makes the stack; Hit lowers the count and
 * calls Burst once it is zero or less. Burst throws the bodies off, raises onBurst and destroys
 * the object.
 */
#include "runner/gear/bullet_damageable.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace Piecemeal::Drennix::Player {

void BulletDamageable::Describe(Type<BulletDamageable>& type) {
  constexpr int kMostCollectibles = 100;
  type.Field("collectibleAmount", &BulletDamageable::collectibleAmount, 0, kMostCollectibles)
      .Required("collectiblePrefab", &BulletDamageable::collectiblePrefab)
      .Field("hitPoints", &BulletDamageable::hitPoints)
      .Required("healthText", &BulletDamageable::healthText)
      .Required("placement", &BulletDamageable::placement)
      .Field("spread", &BulletDamageable::spread)
      .Field("onBurst", &BulletDamageable::onBurst);
}

void BulletDamageable::Start() {
  _currentHitPoints = hitPoints;
  healthText->SetText(ToText(Hp()));
  const Placement onTop{transform().Parent(), placement->Position() + kUp * spread, kNoRotation};
  for (int i = 0; i < collectibleAmount; ++i) _collectibles.push_back(Instantiate(collectiblePrefab, onTop));
}

void BulletDamageable::Hit(float damage) {
  if (_burst) return;
  // A swell that began inside another would leave it larger for good.
  if (!_swell.IsRunning()) _swell = Tweens::Swell(transform(), 1.2f, 0.1f).SetEase(Ease::InBounce);
  // With 100 points and hits of 30 the text goes 70, 40, 10; the fourth hit leaves -20 and bursts.
  // Hp rounds up, so a remainder of 0.4 still shows as 1.
  _currentHitPoints -= damage;
  healthText->SetText(ToText(Hp()));
  if (_currentHitPoints <= 0) Burst();
}

void BulletDamageable::Burst() {
  constexpr float kSpillImpulse = 2;
  // Set before onBurst fires, so a Hit that comes from a listener returns at once and nothing
  // spills twice.
  _burst = true;
  healthText->SetText("");
  for (const Ref<RigidBody>& collectible : _collectibles) {
    // The player may have picked it off the top already.
    if (!collectible) continue;
    collectible->AddImpulse({Random::Range(-1, 1), kSpillImpulse, kSpillImpulse});
    // The bodies were made under this object's parent; without a parent they no longer move with
    // it.
    collectible->transform().SetParent({});
  }
  onBurst.Fire();
  Destroy(object());
}

}  // namespace Piecemeal::Drennix::Player

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Piecemeal {
class RigidBody;
class Text;
}  // namespace Piecemeal

namespace Piecemeal::Drennix::Player {

/// An obstacle that bullets wear down; it carries collectibles and spills them when it bursts.
class BulletDamageable : public Component {
 public:
  static void Describe(Type<BulletDamageable>& type);

  int collectibleAmount = 3;
  Ref<RigidBody> collectiblePrefab;
  float hitPoints = 100;
  Ref<Text> healthText;
  Ref<Transform> placement;
  float spread = 1;  ///< How far above `placement` the collectibles start.
  Event<> onBurst;   ///< For effects; fired just before its object goes.

  int Hp() const { return CeilToInt(_currentHitPoints); }
  void Hit(float damage);

 private:
  void Start() override;
  void Burst();

  float _currentHitPoints = 0;
  std::vector<Ref<RigidBody>> _collectibles;
  bool _burst = false;
  Tween _swell;
};

}  // namespace Piecemeal::Drennix::Player

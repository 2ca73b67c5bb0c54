#pragma once

#include "arcade_idle/player/sensors/player_sensor_resource.h"

namespace Piecemeal::ArcadeIdle::Player {
class PlayerAnimation;
}

namespace Piecemeal::ArcadeIdle::Stats {
class Stat;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// Swings the player's tool while plants are near; each hit lands on all of them.
class Harvester : public Player::PlayerSensorResource {
 public:
  static void Describe(Type<Harvester>& type);

  Ref<Player::PlayerAnimation> animation;
  Ref<Stats::Stat> reachStat;  ///< Optional; its value is the scale of this object and so of its collider.
  float swingSeconds = 0.55f;  ///< Longer than the hit clip, and than a plant's rest between hits.

 private:
  void OnEnabled() override;
  void Update() override;
  void MatchReach();
  void Hit();

  double _swingEndsAt = 0;
  bool _swinging = false;
  std::vector<Ref<Resource::ResourceGrowable>> _struck;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring

#include "arcade_idle/wiring/harvester.h"

#include "arcade_idle/player/movement/player_animation.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "arcade_idle/world/stats/stat.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void Harvester::Describe(Type<Harvester>& type) {
  type.Required("animation", &Harvester::animation)
      .Field("reachStat", &Harvester::reachStat)
      .Field("swingSeconds", &Harvester::swingSeconds);
}

void Harvester::OnEnabled() {
  if (!reachStat) return;
  MatchReach();
  reachStat->OnUpdate.Add(WhileEnabled(), [this] { MatchReach(); });
}

void Harvester::MatchReach() { transform().SetLocalScale(kOne * reachStat->CurrentValue()); }

void Harvester::Update() {
  if (Time::Now() < _swingEndsAt) return;
  const bool wasSwinging = std::exchange(_swinging, !ResourcesNearby().empty());
  if (_swinging) {
    _swingEndsAt = Time::Now() + swingSeconds;
    animation->DoHit([this] { Hit(); });
  } else if (wasSwinging) {
    animation->EndHit();
  }
}

void Harvester::Hit() {
  // A plant that is used up leaves the sensor's list in the middle of its hit.
  _struck = ResourcesNearby();
  for (const Ref<Resource::ResourceGrowable>& plant : _struck) {
    if (plant) plant->Interact(1);
  }
}

}  // namespace Piecemeal::ArcadeIdle::Wiring

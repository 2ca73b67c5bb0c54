#include "arcade_idle/wiring/harvester.h"

#include <cmath>

#include "arcade_idle/player/movement/player_animation.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "arcade_idle/world/stats/stat.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"

namespace Piecemeal::ArcadeIdle::Wiring {
namespace {

/// The frames at 60 a second in which a swing of `seconds` has ended: those in which it is no longer under
/// way, as the swing has always counted them, so 34 for the default, whose float lies just above 33 frames.
double TunedSwing(float seconds) {
  return std::ceil(static_cast<double>(seconds) * Time::kTunedFrameRate) / Time::kTunedFrameRate;
}

}  // namespace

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
  if (!HasTimeCome(_swingEndsAt, Clock::Game)) return;
  const bool wasSwinging = std::exchange(_swinging, !ResourcesNearby().empty());
  if (_swinging) {
    // A swing that follows another starts when that one ended, not in the frame that found it ended, and
    // lasts the whole frames that it lasts at 60 frames a second: so it swings as often at any frame rate.
    _swingEndsAt = (wasSwinging ? _swingEndsAt : Time::Now()) + TunedSwing(swingSeconds);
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

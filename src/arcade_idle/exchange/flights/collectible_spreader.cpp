/*
 * Throws resource pick-ups out of a point so that they arc down around it. `SpitOutCollectible`
 * asks the virtual `GetOutputPoint` for each landing point, so a subclass can change the spread,
 * and leaves the flight to `ThrowCollectible`. The tweens run on by themselves, so the returned
 * pick-ups are still in the air.
 */
#include "arcade_idle/exchange/flights/collectible_spreader.h"

#include <algorithm>

#include "arcade_idle/exchange/flights/tumble.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/exchange/wallet/resource_data.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::ArcadeIdle::Helper {
namespace {

constexpr float kThrowSeconds = 1;
const Vector3 kRestingAngles{20, 0, 0};

}  // namespace

Vector3 RandomLandingPoint(const Vector3& source, float radius) {
  const Vector2 inCircle = Random::InsideUnitCircle() * radius;
  const Vector3 offset{inCircle.x, 0, inCircle.y};
  // The push along the offset's own direction keeps pick-ups clear of the source: an offset of
  // (0.6, 0, 0.8) with a push of 1.5 lands 2.5 units away.
  return source + offset + Normalized(offset) * Random::Range(1, 2);
}

Ref<Trigger::CollectResourceTrigger> ThrowCollectible(const Resource::ResourceData& kind, const Vector3& from,
                                                      const Vector3& to, Ref<Transform> parent) {
  const Ref<Trigger::CollectResourceTrigger> pickUp =
      Instantiate(kind.unitCollectibleObject, {parent, from, kNoRotation});
  Transform& transform = pickUp->transform();
  CatmullRomPath path({from, MoveAnimations::RandomArcTop(from, to), to});
  // Has to precede the rotation tween, which eases from this random turn to the resting angles.
  // That tween lasts as long as the path, so activation falls at the landing.
  MoveAnimations::TurnAtRandom(transform);
  Tweens::LocalRotate(transform, kRestingAngles, kThrowSeconds).OnComplete(pickUp, [pickUp] {
    pickUp->Activate();
  });
  Tweens::FollowPath(transform, std::move(path), kThrowSeconds);
  return pickUp;
}

void CollectibleSpreader::Describe(Type<CollectibleSpreader>& type) {
  type.Field("parent", &CollectibleSpreader::parent).Field("radius", &CollectibleSpreader::radius);
}

std::vector<Ref<Trigger::CollectResourceTrigger>> CollectibleSpreader::SpitOutCollectible(
    int amount, const Vector3& from, Ref<Resource::ResourceData> resource) const {
  std::vector<Ref<Trigger::CollectResourceTrigger>> thrown;
  // A negative amount would become a huge unsigned size here; clamped, it gives an empty list.
  thrown.reserve(std::max(amount, 0));
  for (int i = 0; i < amount; ++i) {
    thrown.push_back(ThrowCollectible(*resource, from, GetOutputPoint(from), parent));
  }
  return thrown;
}

}  // namespace Piecemeal::ArcadeIdle::Helper

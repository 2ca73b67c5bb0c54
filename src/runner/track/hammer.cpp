/*
 * Starts one endless tween on the required hammer transform, between its local position at the
 * start and `localMoveTo`. The fields are read once, in `Start`, so nothing here picks up later
 * changes to them.
 */
#include "runner/track/hammer.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::Runner::BodyPart::Obstacle {

void Hammer::Describe(Type<Hammer>& type) {
  type.Field("localMoveTo", &Hammer::localMoveTo)
      .Field("hitDuration", &Hammer::hitDuration)
      .Field("waitDuration", &Hammer::waitDuration)
      .Required("hammer", &Hammer::hammer)
      .Field("hitEase", &Hammer::hitEase);
}

void Hammer::Start() {
  Tweens::LocalMove(hammer, localMoveTo, hitDuration)
      .SetEase(hitEase)
      .SetDelay(waitDuration)
      .SetLoops(kForEver, LoopType::ThereAndBack);
}

}  // namespace Piecemeal::Runner::BodyPart::Obstacle

/*
 * Moves the object once, as it starts, to a world x drawn between `-xLimit` and `xLimit`, and
 * keeps its world y and z.
 */
#include "runner/track/random_placement_x.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "shell/helpers/transform_utils.h"

namespace Piecemeal::Runner::Level {

void RandomPlacementX::Describe(Type<RandomPlacementX>& type) {
  type.Field("xLimit", &RandomPlacementX::xLimit);
}

void RandomPlacementX::Start() {
  transform().SetPosition(
      Zuvel::TransformUtils::WithX(transform().Position(), Random::Range(-xLimit, xLimit)));
}

}  // namespace Piecemeal::Runner::Level

/*
 * Registers enabled environments and hands out the values of the newest. `Validate` turns down
 * values that contradict each other.
 */
#include "engine/graphics/environment.h"

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/scene/running.h"

namespace Piecemeal {

void Environment::Describe(Type<Environment>& type) {
  type.Field<Color>("sky", &Environment::sky)
      .Field<Color>("horizon", &Environment::horizon)
      .Field<Vector2>("fog", &Environment::fog)
      .Field<Vector3>("sun", &Environment::sun)
      .Field<Color>("shadow", &Environment::shadow)
      .Field<float>("groundHeight", &Environment::groundHeight);
}

// Returns a copy of the `Atmosphere` part, so later changes to the component do not reach a caller
// that keeps it.
Atmosphere Environment::InForce() {
  const Ref<Environment> newest = Running<Environment>::Newest();
  return newest ? Atmosphere(*newest) : Atmosphere();
}

void Environment::Validate() {
  if (sun.y <= 0) throw ContentError("the sun must stand above the horizon");
  // Equal distances are refused too, so the fog's range is never zero wide.
  if (fog.y <= fog.x) throw ContentError("the fog must begin before it ends");
}

void Environment::OnEnabled() { Running<Environment>::Add(*this); }
void Environment::OnDisabled() { Running<Environment>::Remove(*this); }

}  // namespace Piecemeal

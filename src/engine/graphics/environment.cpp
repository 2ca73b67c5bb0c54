#include "engine/graphics/environment.h"

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/graphics/running.h"

namespace Piecemeal {

void Environment::Describe(Type<Environment>& type) {
  type.Field("sky", &Environment::sky)
      .Field("horizon", &Environment::horizon)
      .Field("fog", &Environment::fog)
      .Field("sun", &Environment::sun)
      .Field("shadow", &Environment::shadow)
      .Field("groundHeight", &Environment::groundHeight);
}

void Environment::Validate() {
  if (sun.y <= 0) throw ContentError("the sun must stand above the horizon");
  if (fog.y <= fog.x) throw ContentError("the fog must begin before it ends");
}

void Environment::OnEnabled() { Running<Environment>::Add(*this); }
void Environment::OnDisabled() { Running<Environment>::Remove(*this); }

}  // namespace Piecemeal

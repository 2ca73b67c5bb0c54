#pragma once

#include <vector>

#include "engine/core/fields/content_value.h"
#include "engine/core/maths.h"

namespace Piecemeal {

/// One of the copies that a placement's "repeat" asks for.
struct Repetition {
  Vector3 offset = kZero;         ///< Added to the placement's position.
  Vector3 turn = kZero;           ///< Degrees about the parent's origin, after the offset.
  const Json* changes = nullptr;  ///< Members that differ for this copy.
};

std::vector<Repetition> ReadRepeat(const ContentValue& repeat);

}  // namespace Piecemeal

/*
 * Builds new vectors from old ones and leaves the argument untouched, so a call whose result is
 * dropped changes nothing.
 */
#pragma once

#include "engine/core/maths.h"

/// Vectors with one coordinate changed.
namespace Piecemeal::Zuvel::TransformUtils {

inline Vector3 WithX(const Vector3& v, float newX) { return {newX, v.y, v.z}; }
inline Vector3 WithY(const Vector3& v, float newY) { return {v.x, newY, v.z}; }
inline Vector3 WithZ(const Vector3& v, float newZ) { return {v.x, v.y, newZ}; }
inline Vector3 AddY(const Vector3& v, float toAddY) { return WithY(v, v.y + toAddY); }

}  // namespace Piecemeal::Zuvel::TransformUtils

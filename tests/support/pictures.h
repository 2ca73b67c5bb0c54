#pragma once

#include "engine/graphics/display.h"

namespace Piecemeal {

/// The red, green and blue, from 0 to 1, at a screen point.
inline Vector3 ColorAt(const Picture& picture, const Vector2Int& point) {
  const auto index = static_cast<size_t>((picture.size.y - 1 - point.y) * picture.size.x + point.x);
  const uint8_t* pixel = &picture.pixels.at(4 * index);
  return Vector3(pixel[0], pixel[1], pixel[2]) / 255.f;
}

}  // namespace Piecemeal

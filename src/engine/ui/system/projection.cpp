/*
 * Maps between the screen and a flat interface object, whose points have z = 0 in its own space.
 * Both directions go through device coordinates, from -1 to 1 across the current screen.
 */
#include "engine/ui/system/projection.h"

#include <limits>

#include "engine/device/screen.h"

namespace Piecemeal {

std::optional<Vector2> Unproject(const Matrix& toClip, const Vector2& screenPoint) {
  const auto withoutDepth = [&](int column) {
    return Vector3(toClip[column].x, toClip[column].y, toClip[column].w);
  };
  // With z at 0 the third column adds nothing, which leaves a 3 by 3 matrix to invert.
  const glm::mat3 plane(withoutDepth(0), withoutDepth(1), withoutDepth(3));
  if (glm::determinant(plane) == 0) return std::nullopt;
  const Vector2 device = screenPoint / Vector2(Screen::Current().size) * 2.f - 1.f;
  const Vector3 point = glm::inverse(plane) * Vector3(device, 1);
  // The inverse gives (x / w, y / w, 1 / w), so a positive z means in front of the camera, and
  // dividing by it restores x and y.
  return point.z > 0 ? std::optional(Vector2(point) / point.z) : std::nullopt;
}

std::optional<ScreenRectangle> Project(const Matrix& toClip, const Vector2& size) {
  // A corner behind the camera lands far off the screen, on the side where the rectangle leaves it.
  constexpr float kNearest = 1e-3f;
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const Vector2 screen(Screen::Current().size);
  // Starts inside out, so that the first corner sets both ends.
  ScreenRectangle bounds{Vector2(kEndless), Vector2(-kEndless)};
  bool inRange = false;
  for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
    const Vector4 clip = toClip * Vector4(corner * size / 2.f, 0, 1);
    inRange |= std::abs(clip.z) < clip.w;
    const Vector2 point = (Vector2(clip) / std::max(clip.w, kNearest) + 1.f) / 2.f * screen;
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  const bool hasArea = bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y;
  return inRange && hasArea && bounds.Overlaps({Vector2(0), screen}) ? std::optional(bounds) : std::nullopt;
}

}  // namespace Piecemeal

#pragma once

#include <optional>

#include "engine/ui/ui.h"

// Between the plane of an interface object, given by its `toClip` matrix, and the screen.
namespace Piecemeal {

/// The point of the plane that shows at a screen point; none when it is flattened or behind the camera.
std::optional<Vector2> Unproject(const Matrix& toClip, const Vector2& screenPoint);

/// The bounds of a rectangle around the plane's origin; none when it has no area or is out of view.
std::optional<ScreenRectangle> Project(const Matrix& toClip, const Vector2& size);

}  // namespace Piecemeal

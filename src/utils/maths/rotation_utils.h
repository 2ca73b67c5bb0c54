#pragma once

namespace Piecemeal::Tessavine::Utils::RotationUtils {

/// The angle at the share `t` (clamped to 0..1) of the short way from `a` to `b`, in degrees. The way
/// starts from `a` taken into 0..360 and may leave that range.
float Lerp(float a, float b, float t);

}  // namespace Piecemeal::Tessavine::Utils::RotationUtils

#pragma once

namespace Piecemeal::Zuvel::MathsUtils {

/// Carries `source` from one range into another, without clamping.
constexpr float Remap(float source, float sourceFrom, float sourceTo, float targetFrom, float targetTo) {
  return (source - sourceFrom) * (targetTo - targetFrom) / (sourceTo - sourceFrom) + targetFrom;
}

}  // namespace Piecemeal::Zuvel::MathsUtils

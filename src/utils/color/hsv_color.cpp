#include "utils/color/hsv_color.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"

namespace Piecemeal::Tessavine::Utils {

HSVColor::operator Color() const {
  // Each channel follows the same trapezium round the six sectors of the hue, a third of a turn apart.
  const auto channel = [this](float firstSector) {
    const float sector = Wrap(firstSector + h * 6, 6);
    return v * (1 - s * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), a};
}

HSVColor::operator std::string() const {
  return fmt::format("HSVA({}, {}, {}, {})", ToText(h), ToText(s), ToText(v), ToText(a));
}

}  // namespace Piecemeal::Tessavine::Utils

/*
 * Shortens large amounts to one decimal and a unit letter.
 */
#include "shell/helpers/arcade_idle_helper.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/core/text.h"

namespace Piecemeal::Zuvel::ArcadeIdleHelper {
namespace {

struct Unit {
  int size;
  char suffix;
};

// The order matters: the first unit that fits is taken, so sizes must run from the largest down.
constexpr std::array<Unit, 3> kUnits{{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};

}  // namespace

std::string ToFormattedTextValue(int num) {
  for (const auto [size, suffix] : kUnits) {
    if (num < size) continue;
    // For 1,250 the quotient is 1.25; times 10 that is 12.5, which rounds to 13 and gives "1.3K".
    const double quotient = static_cast<float>(num) / static_cast<float>(size);
    // Formatting alone would take a half to the even digit.
    return fmt::format("{:.1f}{}", std::round(quotient * 10) / 10, suffix);
  }
  return ToText(num);
}

}  // namespace Piecemeal::Zuvel::ArcadeIdleHelper

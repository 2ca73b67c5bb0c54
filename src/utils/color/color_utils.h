#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace Piecemeal::Tessavine::Utils::ColorUtils {

/// Reads "RRGGBB" or "RRGGBBAA", without a leading "#"; in a text of any other length, what follows
/// the blue digits is ignored. A bad text is logged and gives transparent black.
Color ParseHTML(std::string_view colorString);

}  // namespace Piecemeal::Tessavine::Utils::ColorUtils

#pragma once

#include <string>

namespace Piecemeal::Zuvel::ArcadeIdleHelper {

/// An amount in short: "999", "1.5K", "2.5M", "1.0B". Negative amounts are written out.
std::string ToFormattedTextValue(int num);

}  // namespace Piecemeal::Zuvel::ArcadeIdleHelper

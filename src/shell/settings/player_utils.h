#pragma once

#include <string_view>

/// The build's define symbols as a running game sees them: every one is present, and none can change.
namespace Piecemeal::Zuvel::PlayerUtils {

inline bool IsDefineDirectiveExists(std::string_view /*defineDirective*/) { return true; }
inline void SetDefineDirective(std::string_view /*defineDirective*/) {}
inline void RemoveDefineDirective(std::string_view /*defineDirective*/) {}

}  // namespace Piecemeal::Zuvel::PlayerUtils

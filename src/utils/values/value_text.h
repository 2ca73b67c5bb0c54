#pragma once

#include <fmt/core.h>

#include <any>
#include <concepts>
#include <string>

#include "engine/core/object.h"
#include "engine/core/text.h"
#include "utils/values/none.h"

namespace Piecemeal::Tessavine::Utils {

/// The text of a boxed flag, number or text; of anything else, the name of its type.
std::string TextOfBoxed(const std::any& boxed);

/// The text of any value: that of `ToText` where there is one, an engine object's name, "(a, b)" for a
/// pair, `noneText` for none, and as a last resort the name of its type.
template <class T>
std::string TextOf(const T& value, std::string_view noneText = "null") {
  if (IsNone(value)) return std::string(noneText);

  if constexpr (std::same_as<T, std::any>) {
    return TextOfBoxed(value);
  } else if constexpr (std::constructible_from<std::string, const T&>) {
    return std::string(value);
  } else if constexpr (Nullable<T>) {
    return TextOf(*value, noneText);
  } else if constexpr (std::derived_from<T, Object>) {
    return value.Name();
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (requires { ToText(value); }) {
    return ToText(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (requires { value.second; }) {
    return fmt::format("({}, {})", TextOf(value.first, noneText), TextOf(value.second, noneText));
  } else {
    return FullTypeName(typeid(value));
  }
}

}  // namespace Piecemeal::Tessavine::Utils

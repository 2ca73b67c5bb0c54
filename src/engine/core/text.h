#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace Piecemeal {

/// Values as the game prints them: shortest form, no locale, flags as "True" and "False".
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
std::string ToText(const Vector2& value);
std::string ToText(const Vector3& value);
std::string ToText(const Vector2Int& value);
std::string ToText(const Vector3Int& value);
std::string ToText(const Color& value);
std::string ToText(const char*) = delete;

/// The whole text read as a number, or none.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);

/// A type's name with its namespaces, such as "Runner.Level.BonusBlock".
std::string FullTypeName(const std::type_info& type);
/// A type's name alone, such as "BonusBlock".
std::string SimpleTypeName(const std::type_info& type);

namespace Detail {

inline constexpr size_t kMostEnumerators = 40;

/// Cuts the enumerator's name out of a function signature; empty for a value that has none.
std::string_view EnumeratorIn(std::string_view signature);

template <auto kValue>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

template <class Enum, size_t... kValues>
std::array<std::string_view, sizeof...(kValues)> EnumNames(std::index_sequence<kValues...>) {
  return {EnumeratorIn(Signature<static_cast<Enum>(kValues)>())...};
}

}  // namespace Detail

/// The names of a scoped enumeration's values, indexed by value (0 to 39); unused values are empty.
template <class Enum>
const auto& EnumNames() {
  static const auto kNames = Detail::EnumNames<Enum>(std::make_index_sequence<Detail::kMostEnumerators>());
  return kNames;
}

/// The value's name, or its number when it has none.
template <class Enum>
requires std::is_enum_v<Enum> std::string ToText(Enum value) {
  const auto index = static_cast<size_t>(value);
  const auto& names = EnumNames<Enum>();
  return index < names.size() && !names[index].empty() ? std::string(names[index])
                                                       : ToText(static_cast<int>(value));
}

}  // namespace Piecemeal

#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "utils/sequences/sequence.h"
#include "utils/values/value_text.h"

/// Safe ways out of a box, and copies of sequences and dictionaries.
namespace Piecemeal::Tessavine::Utils::CastExtensions {

/// Boxes a value; an enumerator goes in as its underlying integer, which is what it counts as.
template <class T>
std::any Box(T value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return value;
  }
}

/// Takes a 32-bit integer or the low half of a 64-bit one; anything else gives -1 and false.
bool TryUnboxToInt(const std::any& value, int& intValue);
/// Takes a `float` or a `double`; anything else gives -1 and false.
bool TryUnboxToFloat(const std::any& value, float& floatValue);
bool TryUnboxToBoolean(const std::any& value, bool& booleanValue);
/// Takes a text, or an empty box as none; anything else, a null text pointer too, gives the empty text and
/// false.
bool TryCastToString(const std::any& value, std::optional<std::string>& stringValue);

constexpr int ToInt(bool flag) { return flag ? 1 : 0; }

/// A snapshot of the elements.
template <Enumerable Source>
std::vector<ElementOf<Source>> ToIEnumerable(Source&& source) {
  std::vector<ElementOf<Source>> list;
  std::ranges::copy(source, std::back_inserter(list));
  return list;
}

/// Lazily, each element's text.
template <Enumerable Source>
Sequence<std::string> ToStringIEnumerable(Source&& source) {
  return Select(std::forward<Source>(source), [](const auto& element) { return TextOf(element); });
}

/// The texts of each key and value, in the dictionary's order. Two keys with one text raise
/// `ArgumentError`.
std::vector<std::pair<std::string, std::string>> ToStringDictionary(const Enumerable auto& dictionary) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [key, value] : dictionary) {
    std::string keyText = TextOf(key);
    if (std::ranges::any_of(texts, [&](const auto& known) { return known.first == keyText; })) {
      throw ArgumentError("Two keys have the same text: " + keyText);
    }
    texts.emplace_back(std::move(keyText), TextOf(value));
  }
  return texts;
}

/// A copy that may be changed.
template <Enumerable Dictionary>
Dictionary ToDictionary(const Dictionary& readonlyDictionary) {
  return readonlyDictionary;
}

}  // namespace Piecemeal::Tessavine::Utils::CastExtensions

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields/type.h"
#include "framework/save/date_time.h"

/// The JSON texts of saved values: flags, numbers, texts, bytes (as Base64), date-times (as ISO 8601),
/// and described records and lists.
namespace Piecemeal::Tessavine::Lite::Utils::SaveValue {

using Bytes = std::vector<uint8_t>;

namespace Detail {

std::string WriteJson(const std::function<void(const ContentWriter&)>& write);
/// Does not call `read` for a null.
void ReadJson(std::string_view text, const std::function<void(const ContentValue&)>& read);

}  // namespace Detail

/// Raises an `ArgumentError` for a value that its text could not carry unchanged, such as a NaN.
template <class T>
std::string Encode(const T& value) {
  return Detail::WriteJson([&](const ContentWriter& writer) { WriteValue(writer, value); });
}

std::string Encode(const char* value);
std::string Encode(const Bytes& value);
std::string Encode(const DateTime& value);

/// None for a null; raises a `ContentError` when the text is not the JSON of a `T`.
template <class T>
std::optional<T> Decode(std::string_view text) {
  std::optional<T> result;
  Detail::ReadJson(text, [&](const ContentValue& value) { result = Read<T>(value); });
  return result;
}

template <>
std::optional<Bytes> Decode<Bytes>(std::string_view text);

template <class T>
std::string TypeName() {
  if constexpr (std::same_as<T, std::string>) return "String";
  if constexpr (std::same_as<T, Bytes>) return "Byte[]";
  return SimpleTypeName(typeid(T));
}

}  // namespace Piecemeal::Tessavine::Lite::Utils::SaveValue

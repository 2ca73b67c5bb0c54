#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/fields/content_value.h"
#include "engine/core/fields/type_info.h"
#include "engine/core/maths.h"
#include "engine/core/text.h"

// How each kind of field is read from content, written to a stored record and remapped in a copy.
// A field may be a flag, number, text, vector, rotation, colour, scoped enumeration or `Ref`; a record
// with its own `Describe`; a class with `static T FromContent(const ContentValue&)`; or a `std::vector`,
// `std::optional` or text-keyed `std::map` of those.
namespace Piecemeal {

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

template <class T>
concept Described = requires {
  &T::Describe;
};

void ReadPlain(const ContentValue& value, bool& into);
void ReadPlain(const ContentValue& value, int& into);
void ReadPlain(const ContentValue& value, float& into);
void ReadPlain(const ContentValue& value, std::string& into);
void ReadPlain(const ContentValue& value, Vector2& into);
void ReadPlain(const ContentValue& value, Vector3& into);
void ReadPlain(const ContentValue& value, Vector4& into);
void ReadPlain(const ContentValue& value, Vector2Int& into);
void ReadPlain(const ContentValue& value, Vector3Int& into);
void ReadPlain(const ContentValue& value, Quaternion& into);
void ReadPlain(const ContentValue& value, Color& into);

template <class T>
WantedType Wanted() {
  const TypeInfo* assetType = nullptr;
  if constexpr (std::derived_from<T, Asset>) assetType = &TypeOf<T>();
  return {typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }, assetType};
}

template <class T>
void ReadReference(const ContentValue& value, Ref<T>& into) {
  into = value.IsNull() ? nullptr : dynamic_cast<T*>(&value.Source().Follow(value, Wanted<T>()));
}

template <class T>
void RemapReference(Ref<T>& reference, const CopyMap& copies) {
  const auto found = copies.find(reference.GetObject());
  if (found != copies.end()) reference = dynamic_cast<T*>(found->second);
}

}  // namespace Detail

/// Reads over `into`; the members that a record leaves out keep their values.
template <class T>
void ReadInto(const ContentValue& value, T& into) {
  if constexpr (std::is_enum_v<T>) {
    into = static_cast<T>(value.AsChoice(EnumNames<T>()));
  } else if constexpr (Detail::kIs<T, Ref>) {
    Detail::ReadReference(value, into);
  } else if constexpr (Detail::kIs<T, std::vector>) {
    into.clear();
    for (const ContentValue& item : value.Items()) ReadInto(item, into.emplace_back());
  } else if constexpr (Detail::kIs<T, std::map>) {
    into.clear();
    for (const auto& [name, member] : value.Members()) ReadInto(member, into[name]);
  } else if constexpr (Detail::kIs<T, std::optional>) {
    into.reset();
    if (!value.IsNull()) ReadInto(value, into.emplace(typename T::value_type{}));
  } else if constexpr (requires { T::FromContent(value); }) {
    into = T::FromContent(value);
  } else if constexpr (Detail::Described<T>) {
    TypeOf<T>().ReadRecord(&into, value);
  } else {
    Detail::ReadPlain(value, into);
  }
}

template <class T>
T Read(const ContentValue& value) {
  T result{};
  ReadInto(value, result);
  return result;
}

/// One number of a vector, read alone. Like every coordinate, it must lie within a million of 0.
float ReadCoordinate(const ContentValue& value);

/// Writes flags, numbers, texts, enumerations, and records and lists of them; anything else stays null.
template <class T>
void WriteValue(const ContentWriter& writer, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    writer.Set(ToText(value));
  } else if constexpr (Detail::kIs<T, std::vector>) {
    writer.BeginList();
    for (const auto& item : value) WriteValue(writer.Append(), item);
  } else if constexpr (Detail::Described<T>) {
    TypeOf<T>().WriteRecord(&value, writer);
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    writer.Set(value);
  }
}

/// Turns the references inside `value` that lead to originals into references to their copies.
template <class T>
void RemapValue(T& value, const CopyMap& copies) {
  if constexpr (Detail::kIs<T, Ref>) {
    Detail::RemapReference(value, copies);
  } else if constexpr (Detail::kIs<T, std::vector>) {
    for (auto& item : value) RemapValue(item, copies);
  } else if constexpr (Detail::kIs<T, std::map>) {
    for (auto& [name, member] : value) RemapValue(member, copies);
  } else if constexpr (Detail::kIs<T, std::optional>) {
    if (value) RemapValue(*value, copies);
  } else if constexpr (Detail::Described<T>) {
    TypeOf<T>().RemapRecord(&value, copies);
  }
}

}  // namespace Piecemeal

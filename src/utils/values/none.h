#pragma once

#include <any>
#include <concepts>

#include "engine/core/ref.h"

namespace Piecemeal::Tessavine::Utils {

/// Something that may or may not lead to a value: an optional, a pointer or a `Ref`.
template <class T>
concept Nullable = requires(const T& value) {
  *value;
  static_cast<bool>(value);
}
&&!std::is_array_v<T>;

/// True for an empty optional, pointer or box, and for a `Ref` without a live target.
template <class T>
bool IsNone([[maybe_unused]] const T& value) {
  if constexpr (std::same_as<T, std::any>) {
    return !value.has_value();
  } else if constexpr (Nullable<T>) {
    return !value;
  } else {
    return false;
  }
}

/// Hands `value` back, or raises `NullReferenceError` when it is none.
template <class T>
const T& NotNone(const T& value) {
  if (IsNone(value)) ThrowNullReference();
  return value;
}

}  // namespace Piecemeal::Tessavine::Utils

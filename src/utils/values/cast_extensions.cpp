/*
 * Reads typed values out of a `std::any` without a bad cast exception: each function first sets
 * its result to a default, and `Take` overwrites it only on an exact type match. Since -1 and
 * false are also real values, callers must go by the returned flag.
 */
#include "utils/values/cast_extensions.h"

#include <cstdint>

namespace Piecemeal::Tessavine::Utils::CastExtensions {
namespace {

/// Converts what `boxed` holds when that is exactly a `Held`.
template <class Held, class Result>
bool Take(const std::any& boxed, Result& result) {
  const Held* held = std::any_cast<Held>(&boxed);
  if (held) result = static_cast<Result>(*held);
  return held != nullptr;
}

}  // namespace

bool TryUnboxToInt(const std::any& value, int& intValue) {
  intValue = -1;
  // `int64_t` may be `long` or `long long`, which are distinct types even at the same width, so
  // both are tried.
  return Take<int>(value, intValue) || Take<int64_t>(value, intValue) || Take<long long>(value, intValue);
}

bool TryUnboxToFloat(const std::any& value, float& floatValue) {
  floatValue = -1;
  return Take<float>(value, floatValue) || Take<double>(value, floatValue);
}

bool TryUnboxToBoolean(const std::any& value, bool& booleanValue) {
  booleanValue = false;
  return Take<bool>(value, booleanValue);
}

bool TryCastToString(const std::any& value, std::optional<std::string>& stringValue) {
  stringValue.reset();
  if (!value.has_value()) return true;
  stringValue.emplace();
  const char* const* text = std::any_cast<const char*>(&value);
  // A null pointer must not reach the string assignment; it falls through to the `std::string`
  // test and fails there.
  if (text && *text) {
    stringValue = *text;
    return true;
  }
  return Take<std::string>(value, stringValue);
}

}  // namespace Piecemeal::Tessavine::Utils::CastExtensions

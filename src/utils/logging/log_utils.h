#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "utils/values/value_text.h"

/// Logging from the middle of an expression: each function hands its item back, and logs its own errors
/// instead of raising them. In a format, {0} is the item and {1}, {2}, ... are the getters' results.
namespace Piecemeal::LogUtils {

std::string FillFormat(std::string_view format, const std::vector<std::string>& texts);

template <class T, class... Getters>
std::string BuildPiece(const T& item, std::string_view format, const Getters&... valueGetters) {
  using Tessavine::Utils::TextOf;
  return FillFormat(format, {TextOf(item, ""), TextOf(std::invoke(valueGetters, item), "")...});
}

/// Writes one info line, whose context is the item when that is a live engine object.
template <class T, class... Getters>
T Log(T item, std::string_view format = "{0}", const Getters&... valueGetters) {
  Guarded({}, [&] {
    Ref<Object> context;
    if constexpr (requires { item.GetObject(); }) context = item.GetObject();
    Piecemeal::Log::Write(LogLevel::Info, BuildPiece(item, format, valueGetters...), context);
  });
  return item;
}

}  // namespace Piecemeal::LogUtils

#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace Piecemeal {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
  LogLevel level;
  std::string text;
  Ref<Object> context;  ///< The object that the line is about, if any.
};

/// The engine's log. It has no output of its own: programs and tests listen to it.
namespace Log {

void Write(LogLevel level, std::string text, Ref<Object> context = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Writes an exception entry for the error being handled, naming `source`. Call it inside a `catch`.
void CurrentException(Owner source = {});

/// Hears every line until `owner` ends; may be called before an engine exists.
void Listen(Owner owner, std::function<void(const LogLine&)> listener);

/// The line as programs print it, such as "warning: no sound device".
std::string Format(const LogLine& line);
/// A listener that prints to standard output at once.
void Print(const LogLine& line);

}  // namespace Log

/// Runs a hook or callback; what it raises is logged against `source` and the frame goes on.
template <class Callback>
void Guarded(Owner source, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Log::CurrentException(source);
  }
}

}  // namespace Piecemeal

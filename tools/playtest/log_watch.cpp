/*
 * Collects log lines as they arrive: all go into a queue that `SkipPast` eats from the front, and
 * errors are also kept with the script's place for `UnexpectedError`.
 */
#include "playtest/log_watch.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Piecemeal::Playtest {

LogWatch::LogWatch() {
  Log::Listen(_listening, [this](const LogLine& line) {
    _unread.push_back(Log::Format(line));
    // `place` is copied now, as it moves on with the script.
    if (line.level >= LogLevel::Error) _errors.push_back({_unread.back(), place});
  });
}

bool LogWatch::SkipPast(std::string_view text) {
  while (!_unread.empty()) {
    const bool found = _unread.front().find(text) != std::string::npos;
    // A line is dropped whether it matches or not, so no later call sees it again.
    _unread.pop_front();
    if (found) return true;
  }
  return false;
}

std::optional<std::string> LogWatch::UnexpectedError() const {
  for (const LoggedError& error : _errors) {
    const auto excuses = [&](const std::string& text) { return error.line.find(text) != std::string::npos; };
    if (std::ranges::none_of(_allowed, excuses)) {
      return fmt::format("{}: the game logged {}", error.place, error.line);
    }
  }
  return std::nullopt;
}

}  // namespace Piecemeal::Playtest

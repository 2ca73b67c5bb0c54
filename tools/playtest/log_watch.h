#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"

namespace Piecemeal::Playtest {

/// Reads the log for a script. Make it before the engine and ask it afterwards, so that it misses nothing.
class LogWatch {
 public:
  LogWatch();

  /// Passes over the lines up to the first that holds `text`, and says whether there was one.
  bool SkipPast(std::string_view text);

  /// Errors that hold `text` are expected, whenever they were logged.
  void AllowError(std::string text) { _allowed.push_back(std::move(text)); }
  /// The first error or exception that was not expected, led by the place where it was logged.
  std::optional<std::string> UnexpectedError() const;

  std::string place = "at start-up";  ///< Where the script stands.

 private:
  struct LoggedError {
    std::string line;
    std::string place;
  };

  std::deque<std::string> _unread;
  std::vector<LoggedError> _errors;
  std::vector<std::string> _allowed;
  Lifetime _listening;
};

}  // namespace Piecemeal::Playtest

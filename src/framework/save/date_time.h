#pragma once

#include <compare>
#include <ctime>
#include <string>

namespace Piecemeal {
class ContentValue;
}

namespace Piecemeal::Tessavine::Lite::Utils {

/// A moment on the wall clock, to the second, that prints in the device's time zone.
struct DateTime {
  static DateTime Now();
  /// Reads ISO 8601; a text without an offset is local time.
  static DateTime FromContent(const ContentValue& value);

  /// "2026-03-07T18:05:09+01:00"
  std::string ToIsoText() const;
  /// "03/07/2026 18:05:09"
  std::string ToInvariantText() const;

  auto operator<=>(const DateTime&) const = default;

  std::time_t unixSeconds = 0;
};

}  // namespace Piecemeal::Tessavine::Lite::Utils

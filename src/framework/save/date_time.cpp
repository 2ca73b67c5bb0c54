/*
 * Converts between wall-clock texts and Unix seconds.
 */
#include "framework/save/date_time.h"

#include <fmt/chrono.h>

#include <cstring>

#include "engine/core/fields/content_value.h"

namespace Piecemeal::Tessavine::Lite::Utils {

DateTime DateTime::Now() { return {std::time(nullptr)}; }

DateTime DateTime::FromContent(const ContentValue& value) {
  std::tm fields{};
  // Lets mktime work out whether summer time applies; the zero from the initialiser would assert
  // that it does not.
  fields.tm_isdst = -1;
  const char* rest = strptime(value.AsText().c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  if (!rest) value.Fail("expected a date and time");
  // Fractions of a second are skipped, not rounded.
  rest += std::strspn(rest, ".0123456789");
  if (*rest == '\0') return {std::mktime(&fields)};

  rest = strptime(rest, "%z", &fields);
  if (!rest || *rest != '\0') value.Fail("expected a time zone offset");
  // Copied out before timegm normalises the fields. timegm takes them as UTC, so 18:05:09+01:00
  // becomes 17:05:09 UTC once the 3600 is subtracted.
  const long offset = fields.tm_gmtoff;
  return {timegm(&fields) - offset};
}

std::string DateTime::ToIsoText() const {
  std::string text = fmt::format("{:%Y-%m-%dT%H:%M:%S%z}", fmt::localtime(unixSeconds));
  // Turns the +0100 that %z prints into +01:00.
  return text.insert(text.size() - 2, ":");
}

std::string DateTime::ToInvariantText() const {
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::localtime(unixSeconds));
}

}  // namespace Piecemeal::Tessavine::Lite::Utils

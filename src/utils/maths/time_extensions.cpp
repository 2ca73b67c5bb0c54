/*
 * Measures and adds hours against the system clock. Sums are made in UTC with microsecond steps,
 * and the local variant shifts that result by the zone's offset.
 */
#include "utils/maths/time_extensions.h"

#include <cmath>
#include <ctime>

#include "engine/core/errors.h"

namespace Piecemeal::Tessavine::Utils::TimeExtensions {
namespace {

using Hours = std::chrono::duration<double, std::chrono::hours::period>;

// Ten thousand years are about 3.2e17 microseconds, which a 64-bit count holds with room to spare.
constexpr Hours kLongestSpan = std::chrono::years(10'000);

UtcDateTime UtcNow() { return std::chrono::floor<UtcDateTime::duration>(std::chrono::system_clock::now()); }

// The offset in force at the moment of the call, in seconds east of UTC: two hours ahead gives
// 7200.
std::chrono::seconds LocalOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

float HoursUntilUtcDateFromNow(UtcDateTime utcDateTime) {
  return static_cast<float>(Hours(utcDateTime - UtcNow()).count());
}

bool IsUtcDateInThePast(UtcDateTime utcDateTime) { return utcDateTime < UtcNow(); }

UtcDateTime UtcDateTimeAfterHours(float hours) {
  // NaN needs its own test because it compares false with the limit; infinity fails the limit
  // itself.
  if (std::isnan(hours) || Hours(std::abs(hours)) > kLongestSpan) throw ArgumentOutOfRangeError("hours");
  return UtcNow() + std::chrono::round<UtcDateTime::duration>(Hours(hours));
}

LocalDateTime LocalDateTimeAfterHours(float hours) {
  return LocalDateTime(UtcDateTimeAfterHours(hours).time_since_epoch() + LocalOffset());
}

}  // namespace Piecemeal::Tessavine::Utils::TimeExtensions

#pragma once

#include <chrono>

#include "engine/core/maths.h"

/// Conversions between units of time, which truncate towards zero, and sums with the calendar clock.
namespace Piecemeal::Tessavine::Utils::TimeExtensions {

using UtcDateTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

inline constexpr float kSecondsInMinute = 60;
inline constexpr float kMinutesInHour = 60;
inline constexpr float kSecondsInHour = 3600;

inline int HoursToMinutes(float hours) { return ToInt(hours * kMinutesInHour); }
inline int MinutesToFullHours(float minutes) { return ToInt(minutes / kMinutesInHour); }
inline int MinutesToSeconds(float minutes) { return ToInt(minutes * kSecondsInMinute); }
inline int SecondsToFullMinutes(float seconds) { return ToInt(seconds / kSecondsInMinute); }
inline int HoursToSeconds(float hours) { return ToInt(hours * kSecondsInHour); }
inline int SecondsToFullHours(float seconds) { return ToInt(seconds / kSecondsInHour); }

/// Both are UTC or both are local.
template <class DateTime>
float DifferenceInMinutesFrom(DateTime time, DateTime fromTime) {
  return static_cast<float>(
      std::chrono::duration<double, std::chrono::minutes::period>(time - fromTime).count());
}

/// Negative once it has passed.
float HoursUntilUtcDateFromNow(UtcDateTime utcDateTime);
bool IsUtcDateInThePast(UtcDateTime utcDateTime);

/// These raise `ArgumentOutOfRangeError` for hours that lead off the calendar.
UtcDateTime UtcDateTimeAfterHours(float hours);
LocalDateTime LocalDateTimeAfterHours(float hours);

}  // namespace Piecemeal::Tessavine::Utils::TimeExtensions

#pragma once

#include <chrono>
#include <cstdint>

// The stand-in's dates and times are the numbers YYYYMMDD and HHMM.

namespace studies::standin {

inline constexpr std::int32_t kMinutesInHour = 60;
inline constexpr std::int32_t kHoursInDay = 24;

struct Moment {
  double date = 0;
  double time = 0;
};

constexpr std::int32_t EncodeDate(std::int32_t year, std::int32_t month, std::int32_t day) {
  return year * 10000 + month * 100 + day;
}

constexpr std::chrono::year_month_day DecodeDate(std::int32_t date) {
  return std::chrono::year(date / 10000) / (date / 100 % 100) / (date % 100);
}

constexpr std::int32_t EncodeTime(std::int32_t hour, std::int32_t minute) {
  return hour * 100 + minute;
}

constexpr std::int32_t MinuteOfDay(std::int32_t time) {
  return time / 100 * kMinutesInHour + time % 100;
}

/// A minute before or after the day wraps round midnight.
constexpr std::int32_t TimeOfMinute(std::int32_t minute) {
  constexpr std::int32_t kDay = kHoursInDay * kMinutesInHour;
  const std::int32_t wrapped = (minute % kDay + kDay) % kDay;
  return EncodeTime(wrapped / kMinutesInHour, wrapped % kMinutesInHour);
}

}  // namespace studies::standin

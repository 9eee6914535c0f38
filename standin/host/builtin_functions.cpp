/*
 * Works out the rounding, date, time and text functions that studies call. Dates and times go
 * through the calendar's YYYYMMDD and HHMM helpers, and texts are left in members whose memory the
 * returned pointers use.
 */
#include "standin/host/builtin_functions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include "runtime/support/to_int32.h"
#include "standin/host/calendar.h"

namespace studies::standin {

// Halves round away from zero, so -2.5 with 0 decimals gives -3. With 2 decimals 1.239 becomes
// 123.9, then 124, then 1.24. Negative decimals leave the scale at 1 and round to a whole number.
double BuiltinFunctions::Round(double value, std::int32_t decimals) {
  double scale = 1;
  for (std::int32_t i = 0; i < decimals; ++i) scale *= 10;
  return std::round(value * scale) / scale;
}

double BuiltinFunctions::Abs(double value) { return std::fabs(value); }

double BuiltinFunctions::WholePart(double value) { return std::trunc(value); }

// Days count from 1 January 1970, so 19700102 gives 1. DaysToDate counts from the same day.
double BuiltinFunctions::DateToDays(std::int32_t date) {
  return static_cast<double>(std::chrono::sys_days(DecodeDate(date)).time_since_epoch().count());
}

double BuiltinFunctions::DaysToDate(std::int32_t days) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
  return EncodeDate(static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                    static_cast<int>(unsigned{date.day()}));
}

const char* BuiltinFunctions::NumToText(double value, std::int32_t decimals) {
  return numbers.Write(value, decimals).data();
}

// A negative count gives an empty text, and one beyond the end gives the whole text.
const char* BuiltinFunctions::LeftText(const char* text, std::int32_t count) {
  left = std::string_view(text).substr(0, std::max(count, 0));
  return left.c_str();
}

double BuiltinFunctions::TimeToMinutes(std::int32_t time) { return MinuteOfDay(time); }

// Rounding comes before wrapping: 1439.6 becomes 1440 and so 0, while -1 becomes 2359.
std::int32_t BuiltinFunctions::MinutesToTime(double minutes) {
  return TimeOfMinute(ToInt32(std::round(minutes)));
}

}  // namespace studies::standin

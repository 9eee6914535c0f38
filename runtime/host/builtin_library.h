#pragma once

#include <cstdint>

namespace studies {

/// The host's built-in functions, called during a calculation. Dates and times are in the host's
/// own encoding, that of the bar data. A text that is returned is the host's, and need last only
/// until the next call.
class BuiltinLibrary {
 public:
  virtual double Round(double value, std::int32_t decimals) = 0;
  virtual double Abs(double value) = 0;
  /// A whole number made from `value`: the last step of a position size.
  virtual double WholePart(double value) = 0;

  /// A day number: the difference of two is a number of days.
  virtual double DateToDays(std::int32_t date) = 0;
  /// The inverse of `DateToDays`.
  virtual double DaysToDate(std::int32_t days) = 0;

  // The date and the time of day now, not those of the bar.
  virtual double CurrentDate() = 0;
  virtual double CurrentTime() = 0;

  /// `value` written with that many decimals.
  virtual const char* NumToText(double value, std::int32_t decimals) = 0;
  /// The first `count` characters of `text`, which may be shorter.
  virtual const char* LeftText(const char* text, std::int32_t count) = 0;
  /// Called once, before a study prints its first line.
  virtual void PrintStart() = 0;

  /// A time as a count that can be added and subtracted.
  virtual double TimeToMinutes(std::int32_t time) = 0;
  /// The inverse of `TimeToMinutes`. The count may lie before or after the day.
  virtual std::int32_t MinutesToTime(double minutes) = 0;

 protected:
  ~BuiltinLibrary() = default;
};

}  // namespace studies

/*
 * Serves a study's built-in calls from a fixed clock and two text buffers. The numeric functions
 * keep no state, while a text result lasts only until the same function is called again.
 */
#pragma once

#include <cstdint>
#include <string>

#include "runtime/host/builtin_library.h"
#include "standin/host/calendar.h"
#include "standin/host/number_text.h"

namespace studies::standin {

class BuiltinFunctions : public BuiltinLibrary {
 public:
  /// The clock stands still at `now`, so that a replay that runs past midnight stays in one piece.
  explicit BuiltinFunctions(Moment now) : now(now) {}

  double Round(double value, std::int32_t decimals) override;
  double Abs(double value) override;
  double WholePart(double value) override;
  double DateToDays(std::int32_t date) override;
  double DaysToDate(std::int32_t days) override;
  double CurrentDate() override { return now.date; }
  double CurrentTime() override { return now.time; }
  const char* NumToText(double value, std::int32_t decimals) override;
  const char* LeftText(const char* text, std::int32_t count) override;
  // Nothing to prepare: the host receives a line's values together in one Print call.
  void PrintStart() override {}
  double TimeToMinutes(std::int32_t time) override;
  std::int32_t MinutesToTime(double minutes) override;

 private:
  Moment now;
  // Separate from the buffer of LeftText, so that a number's text can be passed to LeftText and
  // still be intact while it is read.
  NumberWriter numbers;
  std::string left;
};

}  // namespace studies::standin

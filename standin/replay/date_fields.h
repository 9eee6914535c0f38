#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standin/files/fields.h"
#include "standin/host/calendar.h"

namespace studies::standin {

/// The digits of `text` as one number, if it has the shape of `pattern`, where "#" is any digit.
inline std::optional<std::int32_t> DigitsOf(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  std::int32_t number = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (pattern[i] != '#') {
      if (text[i] != pattern[i]) return std::nullopt;
    } else {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      number = number * 10 + (text[i] - '0');
    }
  }
  return number;
}

inline std::optional<double> ParseDate(std::string_view text) {
  const auto date = DigitsOf(text, "####-##-##");
  if (!date || *date < EncodeDate(1, 1, 1) || !DecodeDate(*date).ok()) return std::nullopt;
  return *date;
}

inline std::optional<double> ParseTime(std::string_view text) {
  auto time = DigitsOf(text, "##:##");
  if (!time) time = DigitsOf(text, "##:##:00");
  // Too many hours or minutes would come back as another time.
  if (!time || TimeOfMinute(MinuteOfDay(*time)) != *time) return std::nullopt;
  return *time;
}

inline std::string NotADate(std::string_view text) {
  return Quoted(text) + " is not a date (YYYY-MM-DD)";
}

inline std::string NotATime(std::string_view text) {
  return Quoted(text) + " is not a time (HH:MM or HH:MM:00)";
}

}  // namespace studies::standin

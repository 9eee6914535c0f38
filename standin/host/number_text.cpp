#include "standin/host/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace studies::standin {

std::string_view NumberWriter::Write(double value, std::int32_t decimals) {
  if (std::isnan(value)) return "nan";

  // The digits of the largest number, with its sign, its point and the zero byte.
  constexpr std::size_t kRoom = std::numeric_limits<double>::max_exponent10 + 4;
  decimals = std::max(decimals, 0);
  if (buffer.size() < kRoom + decimals) buffer.resize(kRoom + decimals);

  char* const start = buffer.data();
  char* const end =
      std::to_chars(start, start + buffer.size(), value, std::chars_format::fixed, decimals).ptr;
  *end = '\0';

  std::string_view text(start, end);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos) {
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace studies::standin

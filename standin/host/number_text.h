#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace studies::standin {

/// Writes numbers as `%.*f` does in the C locale, but with no minus sign on a NaN or before nothing
/// but zeros.
class NumberWriter {
 public:
  /// The text is followed by a zero byte, and lasts until the next call.
  std::string_view Write(double value, std::int32_t decimals);

 private:
  std::string buffer;
};

}  // namespace studies::standin

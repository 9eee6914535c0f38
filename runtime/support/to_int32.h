#pragma once

#include <cstdint>
#include <limits>

namespace studies {

/// Truncates toward zero. A NaN or a value out of range gives -2147483648, where a plain cast would
/// be undefined.
constexpr std::int32_t ToInt32(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  const bool fits = value > Limits::min() - 1.0 && value < Limits::max() + 1.0;
  return fits ? static_cast<std::int32_t>(value) : Limits::min();
}

}  // namespace studies

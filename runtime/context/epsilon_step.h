#pragma once

#include <array>
#include <cstdint>

namespace studies {

/// The machine epsilon times 10^8, 10^6, 10^4, 10^2 and 1, then zero; and round again.
constexpr double EpsilonStep(std::uint32_t step) {
  constexpr std::array kSteps{2.220446049250313e-08, 2.220446049250313e-10, 2.220446049250313e-12,
                              2.220446049250313e-14, 2.220446049250313e-16, 0.0};
  return kSteps[step % kSteps.size()];
}

}  // namespace studies

#pragma once

#include <cstdint>

#include "runtime/context/comparisons.h"
#include "runtime/context/study_context.h"

namespace studies {

inline double RoundFigure(const StudyContext& s, double figure) {
  constexpr std::int32_t kDecimals = 2;
  return s.builtins->Round(figure, kDecimals);
}

/// For a watched bar: a change of the closed profit counts as one trade, won or lost.
void UpdateTradeStatistics(auto& s) {
  const double now = s.closedprofit();
  const double before = s.closedprofit[1];
  if (EqualTo(s, now, before)) return;

  if (GreaterThan(s, now, before)) {
    s.wins() += 1;
    s.winmoney() += now - before;
  } else if (LessThan(s, now, before)) {
    s.losss() += 1;
    s.lossmoney() += before - now;
  }
  s.kellyf() = RoundFigure(s, s.f__kellyfraction());
  s.edgevalue() = RoundFigure(s, s.f__expectancy());
}

}  // namespace studies

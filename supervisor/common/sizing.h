#pragma once

#include "runtime/context/comparisons.h"
#include "runtime/data/simple_variable.h"
#include "runtime/support/to_int32.h"
#include "supervisor/common/once.h"
#include "supervisor/common/trade_statistics.h"

namespace studies {

// The values of `riskparitytype`: which capital the size `rk` is worked out from.
inline constexpr double kFixedCapital = 1;
inline constexpr double kRunningForAYear = 2;
inline constexpr double kRunningSinceDate = 3;

/// The value of `evaluationtype` that picks the expected value; any other picks the Kelly fraction.
inline constexpr double kByExpectedValue = 1;

bool HasRiskParityType(auto& s, double type) { return EqualTo(s, s.riskparitytype(), type); }

/// Sets `myriskdate` to 360 days before today, and says whether the bar is later than that.
bool IsWithinAYear(auto& s) {
  constexpr double kDaysInYear = 360;
  const double today = s.builtins->DateToDays(ToInt32(s.builtins->CurrentDate()));
  s.myriskdate() = s.builtins->DaysToDate(ToInt32(today - kDaysInYear));
  return GreaterThan(s, s.Date(), s.myriskdate());
}

bool IsAfterStartDate(auto& s) { return GreaterThan(s, s.Date(), s.riskparitydate()); }

/// Keeps `capitaladd`: the starting capital plus the profit closed since it was seeded. That is
/// worked out anew each time rather than summed, so it is right however often a bar is calculated
/// and whatever the host has done to the variable in between.
class RunningCapital {
 public:
  /// Counts from the start of the current bar, unless `seeded` says that counting has begun.
  void Seed(auto& s, SimpleVariable<bool>& seeded) {
    Once(seeded, [&] { closedbefore = s.closedprofit[1]; });
  }

  void Update(auto& s) const {
    s.capitaladd() = s.riskparitycapital() + (s.closedprofit() - closedbefore);
  }

 private:
  double closedbefore = 0;
};

void FormEvaluation(auto& s) {
  const bool byvalue = EqualTo(s, s.evaluationtype(), kByExpectedValue);
  const double quality = byvalue ? s.edgevalue() : s.kellyf();
  s.evaluation() = RoundFigure(s, quality * s.rk());
}

}  // namespace studies

#pragma once

#include "runtime/context/comparisons.h"
#include "runtime/host/study_host.h"
#include "supervisor/common/side_conditions.h"

// The virtual equity curve of the watched side, all in money:
//
//   openprofit = closedprofit + nowprofit   the curve
//   rh                                      its running high
//   dd = openprofit - rh                    the drawdown, never above 0
//   mdd                                     the lowest dd since dd last stood at 0
//   retrdd = dd - mdd                       the retracement from that low

namespace studies {

// The values of `actmode`.
inline constexpr double kActive = 1;
inline constexpr double kPaused = 0;

/// One side takes the host's closed profit only from bars on which its own position shrank.
void TakeClosedProfit(auto& s) {
  s.value1() = s.host->ClosedProfit();
  if (WatchesBothSides(s)) {
    s.closedprofit() = s.value1();
  } else if (s.condition3() || s.condition4() || s.chengeorderini()) {
    s.closedprofit() += s.value1() - s.value1[1];
  }
}

void ResumeFromHere(auto& s) {
  s.rh() = s.openprofit();
  s.actmode() = kActive;
}

void MeasureDrawdown(auto& s) {
  if (GreaterThan(s, s.openprofit(), s.rh())) ResumeFromHere(s);
  s.dd() = s.openprofit() - s.rh();
  if (LessThan(s, s.dd(), s.mdd())) s.mdd() = s.dd();
  s.retrdd() = s.dd() - s.mdd();
  if (EqualTo(s, s.dd(), 0)) s.mdd() = 0;
}

/// Both switches look at the bar before. The pause comes second, so it wins where both hold.
void SwitchActiveMode(auto& s) {
  const auto inmoney = [&](double points) { return points * s.host->PointValue(kOwnData); };

  const double retracement = s.retrdd[1];
  if (GreaterThan(s, retracement, inmoney(s.rddon()))) ResumeFromHere(s);

  const double drawdown = s.mdd[1];
  if (LessThan(s, drawdown, inmoney(-s.mddoff()))) s.actmode() = kPaused;

  if (GreaterThan(s, s.actmode(), s.actmode[1])) {
    s.actmodeturn() += 1;
    s.rh() = s.openprofit();
  }
}

/// For a watched bar. `openmoney` gives the position's open profit; it is not asked on the bar of a
/// reversal into the watched side.
void UpdateEquityCurve(auto& s, auto openmoney) {
  s.nowprofit() = s.condition5() ? 0 : openmoney();
  TakeClosedProfit(s);
  s.openprofit() = s.nowprofit() + s.closedprofit();
  MeasureDrawdown(s);
  SwitchActiveMode(s);
}

}  // namespace studies

#pragma once

#include "runtime/context/comparisons.h"
#include "runtime/context/study_context.h"
#include "supervisor/common/position_figures.h"
#include "supervisor/common/side_conditions.h"

// The position that the record reports: `mp` while `itarding` holds, else `lastimp`, the position
// that the throttle last accepted.

namespace studies {

/// The date counts too: daily bars all have the same time of day.
inline bool DiffersFromBarBefore(const StudyContext& s) {
  return NotEqual(s, s.Time(), s.Time(1)) || NotEqual(s, s.Date(), s.Date(1));
}

/// Accepts a limited number of position changes within one bar, which `intime` identifies. An
/// acceptance after the bar's first counts twice, so a limit N lets floor(N / 2) + 1 through.
void ThrottlePositionChanges(auto& s) {
  constexpr double kNoLimit = 0;
  constexpr double kSmallestChange = 1;

  s.imp() = GeneralPosition::SignedSize(s);
  s.ichange() = s.lastimp() - s.imp();
  if (EqualTo(s, s.intrabartradingcount(), kNoLimit)) {
    s.itarding() = true;
    return;
  }

  if (DiffersFromBarBefore(s)) s.intime() = s.Stamp();
  const bool samebar = EqualTo(s, s.intime(), s.iltime());
  const auto changed = [&] {
    return GreaterOrEqual(s, s.builtins->Abs(s.ichange()), kSmallestChange);
  };
  const auto withinlimit = [&] { return LessOrEqual(s, s.icount(), s.intrabartradingcount()); };

  if (!samebar) {
    s.icount() = 0;
  } else if (changed() && withinlimit()) {
    s.icount() += 1;
  }

  s.itarding() = changed() && (!samebar || withinlimit());
  if (s.itarding()) {
    s.lastimp() = s.imp();
    s.iltime() = s.intime();
    s.ichange() = 0;
    s.icount() += 1;
  }
}

/// Whatever is not held on the watched side is reported as flat; a change of what is, is dated.
void SettleReportedPosition(auto& s) {
  if (!IsWatchedBar(s) || IsFlat(s) || s.chengeorderini()) {
    s.mp() = 0;
    s.lastimp() = 0;
    s.nowprofit() = 0;
    s.entryd() = 0;
  } else if (NotEqual(s, s.mp(), s.mp[1])) {
    s.entryd() = s.Date();
  }
}

}  // namespace studies

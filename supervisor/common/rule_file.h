#pragma once

#include <cstdint>

#include "runtime/calls/call_site.h"
#include "runtime/context/comparisons.h"
#include "runtime/context/study_context.h"
#include "supervisor/common/paths.h"

namespace studies {

/// Which element of a strategy's rule file replaces which figure.
struct RuleFile {
  static constexpr std::int32_t kEdgeValue = 1;
  static constexpr std::int32_t kKellyFraction = 2;
  static constexpr std::int32_t kSize = 3;
  static constexpr std::int32_t kEvaluation = 4;
};

inline bool IsLastBar(const StudyContext& s, const CallSite<double>& lastdate,
                      const CallSite<double>& lasttime) {
  return EqualTo(s, s.Date(), lastdate()) && EqualTo(s, s.Time(), lasttime());
}

bool UsesRuleFile(auto& s) { return TextEqual(s, s.setrule(), "Y"); }

/// On the last bar, replaces the four sizing figures by the rule file's, unrounded.
void ApplyRuleFile(auto& s) {
  if (!IsLastBar(s, s.f_lastcalcdate_1, s.f_lastcalctime_1) || !UsesRuleFile(s)) return;
  s.readf() = RulePath(s);
  s.edgevalue() = s.f__filevalue_1();
  s.kellyf() = s.f__filevalue_2();
  s.rk() = s.f__filevalue_3();
  s.evaluation() = s.f__filevalue_4();
}

}  // namespace studies

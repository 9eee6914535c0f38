// The position that the supervisors report.

#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace studies::test {
namespace {

constexpr int kPosition = 11;

Step Holding(double position, When when = kNextMinute) { return {position, 0, 0, 0, when}; }

// Each test runs on both supervisors, and positions are compared as the text of the record.
struct Throttle : testing::TestWithParam<const char*> {
  static Lines Reported(int limit, const Steps& steps) {
    return Scenario(GetParam(), "intrabartradingcount=" + std::to_string(limit))
        .Trace(steps, {kPosition});
  }
};

TEST_P(Throttle, AcceptsHalfTheLimitPlusOneChangesInABar) {
  const Steps steps{
      Holding(0),           Holding(1),
      Holding(1, kSameBar),  // No change, so it does not count.
      Holding(2, kSameBar), Holding(3, kSameBar),
      Holding(4, kSameBar),
      Holding(4),  // The count starts anew.
      Holding(5, kSameBar),
  };
  // The half is a whole-number division: limits 2 and 3 both allow 2 changes, 4 allows 3, and 1
  // and -1 allow 1. A limit of 0 holds nothing back. Under limit 1 the second bar stops at 1, and
  // the third accepts 4 but not 5.
  const std::pair<int, const char*> cases[] = {{0, "0 1 1 2 3 4 4 5"}, {1, "0 1 1 1 1 1 4 4"},
                                               {2, "0 1 1 2 2 2 4 5"}, {3, "0 1 1 2 2 2 4 5"},
                                               {4, "0 1 1 2 3 3 4 5"}, {-1, "0 1 1 1 1 1 4 4"}};
  for (const auto& [limit, positions] : cases) {
    EXPECT_EQ(Reported(limit, steps), Split(positions, ' ')) << "limit " << limit;
  }
}

TEST_P(Throttle, StartsAfreshOnEachDailyBar) {
  // Limit 1 allows one change a bar, so 3 is held back on the bar that already accepted 2.
  EXPECT_EQ(Reported(1, {Holding(1), Holding(0, kNextDay), Holding(2, kNextDay),
                         Holding(3, kSameBar), Holding(-1, kNextDay)}),
            (Lines{"1", "0", "2", "2", "-1"}));
}

TEST_P(Throttle, NeverHoldsBackFlatButIgnoresLessThanOneUnit) {
  // The return to 0 passes although the move to 2 has used up that bar's only change. Going from 2
  // to 2.9 still reports 2.
  EXPECT_EQ(Reported(1, {Holding(0), Holding(2), Holding(0, kSameBar), Holding(2), Holding(2.9)}),
            (Lines{"0", "2", "0", "2", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Each, Throttle, testing::Values(kSignal, kIndicator));

TEST(OneSidedThrottle, OnlyTheSignalSpendsItsLimitOnTheOtherSide) {
  // The signal spends the bar's one change on the short, which it reports as flat, so the long
  // that follows is held back. The indicator does not count the short.
  const Steps steps{Holding(0), Holding(-1), Holding(1, kSameBar)};
  const auto last = [&](const char* study) {
    return Scenario(study, "bors=B intrabartradingcount=1").LastFields(steps, {kPosition});
  };
  EXPECT_EQ(last(kSignal), "0");
  EXPECT_EQ(last(kIndicator), "1");
}

}  // namespace
}  // namespace studies::test

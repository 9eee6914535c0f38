// Trade statistics and the size. Here a size equals the capital that it was worked out from.

#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace studies::test {
namespace {

// Field numbers count from 1, as in the record.
constexpr int kEdge = 4, kKelly = 5, kSize = 6, kEvaluation = 7;

// A flat step, so that the closed profit alone moves the figures.
Step Closed(double profit, When when = kNextMinute) { return {0, 0, 0, profit, when}; }

/// The fields that each step leaves, as the record of a bar after it reports them.
Lines After(Scenario& scenario, const Steps& steps, const std::vector<int>& fields = {kSize}) {
  Lines figures;
  Steps chart;
  for (const Step& step : steps) {
    chart.push_back(step);
    // The probe bar repeats the closed profit, so it adds no trade of its own and its record shows
    // what the step left behind.
    chart.push_back(Closed(step.closed));
    figures.push_back(scenario.LastFields(chart, fields));
    // The probe must go before the next step is added. Otherwise a kSameBar step would recalculate
    // the probe and not the step before it.
    chart.pop_back();
  }
  return figures;
}

// With p the share of wins and b the average win over the average loss, the edge is b * p - (1 -
// p) / b and the Kelly figure is p - (1 - p) / b. After 100 and 50 there is one win of 100 and one
// loss of 50: p = 0.5 and b = 2 give 0.75 and 0.25. The recalculation at 80 makes that loss 20, so
// b = 5 gives 2.40 and 0.40, and going back to 50 restores the first pair.
TEST(Sizing, StatisticsCountEachChangeOfClosedProfitOnce) {
  const Steps steps{Closed(100), Closed(50),  Closed(80, kSameBar), Closed(50, kSameBar),
                    Closed(50),  Closed(250), Closed(200)};
  for (const char* study : {kSignal, kIndicator}) {
    Scenario byvalue(study, "riskparitycapital=3");
    EXPECT_EQ(After(byvalue, steps, {kEdge, kKelly, kEvaluation}),
              (Lines{"0.00 0.00 0.00", "0.75 0.25 2.25", "2.40 0.40 7.20", "0.75 0.25 2.25",
                     "0.75 0.25 2.25", "1.89 0.56 5.67", "1.33 0.33 3.99"}));
    // These two types multiply the size by the Kelly figure instead of the edge. The rounded
    // figure is used: 0.33 * 4 = 1.32, where the unrounded third would give 1.33.
    for (const char* type : {"evaluationtype=0", "evaluationtype=2"}) {
      Scenario bykelly(study, Words("riskparitycapital=4", type));
      EXPECT_EQ(After(bykelly, steps, {kEvaluation}).back(), "1.32") << type;
    }
  }
}

TEST(Sizing, TheRecordOfATradesBarHasTheFiguresOfTheBarBefore) {
  // Every trade moves the size, so an evaluation made with an earlier size would show.
  const Steps steps{Closed(100), Closed(50), Closed(250), Closed(200)};
  for (const char* study : {kSignal, kIndicator}) {
    // In the third record 0.75 * 10050 = 7537.50; the size before it, 10100, would give 7575.00.
    EXPECT_EQ(Scenario(study, "riskparitytype=3").Trace(steps, {kEdge, kKelly, kSize, kEvaluation}),
              (Lines{"0.00 0.00 0.00 0.00", "0.00 0.00 10100.00 0.00", "0.75 0.25 10050.00 7537.50",
                     "1.89 0.56 10250.00 19372.50"}))
        << study;
  }
}

TEST(Sizing, EachTypeHasItsOwnCapital) {
  // The start date is 3 January in both running types: in type 2, today is 28 December.
  const Steps steps{Closed(100), Closed(300, kNextDay), Closed(300, kNextDay), Closed(250),
                    Closed(250)};
  const std::tuple<const char*, int, const char*> cases[] = {
      {kSignal, 1, "10000 10000 10000 10000 10000"},
      {kIndicator, 1, "10000 10000 10000 10000 10000"},
      {kSignal, 2, "10000 10000 0 9950 9950"},
      {kIndicator, 2, "0 0 10000 9950 9950"},
      {kSignal, 3, "0 0 0 9950 9950"},
      {kIndicator, 3, "0 0 10000 9950 9950"},
      {kSignal, 4, "0 0 0 0 0"},
      {kIndicator, 4, "0 0 0 0 0"}};
  for (const auto& [study, type, sizes] : cases) {
    Scenario scenario(study, "riskparitytype=" + std::to_string(type));
    // Type 2 works its start date out from the clock, type 3 takes it from riskparitydate. Either
    // way the 300 closed by 3 January is left out and only the later loss of 50 counts: 10000 - 50
    // = 9950.
    scenario.settings.now.date = type == 2 ? 20241228 : 20200101;
    scenario.settings.inputs["riskparitydate"] = type == 3 ? "20240103" : "0";
    Lines wanted = Split(sizes, ' ');
    for (std::string& size : wanted) size += ".00";
    EXPECT_EQ(After(scenario, steps), wanted) << study << " type " << type;
  }
}

struct RunningCapital : testing::TestWithParam<std::tuple<const char*, const char*>> {
  static Lines Sizes(const Steps& steps) {
    Scenario scenario(std::get<0>(GetParam()), std::get<1>(GetParam()));
    return After(scenario, steps);
  }
};

// The first two changes are both -500, so comparing a change with the one before it would miss the
// second. The last step loses 11000 and takes the capital below zero, where it is not held at a
// floor.
TEST_P(RunningCapital, CountsEqualChangesOnConsecutiveBars) {
  EXPECT_EQ(Sizes({Closed(-500), Closed(-1000), Closed(-1000), Closed(-12000)}),
            (Lines{"9500.00", "9000.00", "9000.00", "-2000.00"}));
}

// A recalculation replaces what its bar added: 150 after 100 gives 10150, not 10250. The last step
// returns to the profit of the bar before, so the 20 must be taken back.
TEST_P(RunningCapital, FollowsTheLatestCalculationOfABar) {
  EXPECT_EQ(Sizes({Closed(100), Closed(100, kSameBar), Closed(150, kSameBar), Closed(170),
                   Closed(150, kSameBar)}),
            (Lines{"10100.00", "10100.00", "10150.00", "10170.00", "10150.00"}));
}

INSTANTIATE_TEST_SUITE_P(Each, RunningCapital,
                         testing::Combine(testing::Values(kSignal, kIndicator),
                                          testing::Values("riskparitytype=2", "riskparitytype=3")));

}  // namespace
}  // namespace studies::test

// The curve, its sides and the active mode. A step is {position, entry, close, closed profit}.

#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace studies::test {
namespace {

// Fields of the report line, and of the status record.
constexpr int kHigh = 3, kCurve = 5, kDd = 7, kMdd = 9, kRdd = 11;
constexpr int kActive = 8, kPosition = 11, kOpenProfit = 12, kRecordDd = 13, kRecordMdd = 14;

Steps LongCurve(const std::vector<double>& profits) {
  Steps steps;
  for (const double profit : profits) steps.push_back({1, 1000, 1000 + profit});
  return steps;
}

Steps Mirrored(Steps steps) {
  for (Step& step : steps) {
    step = {-step.position, 200 - step.entry, 200 - step.close, step.closed, step.when};
  }
  return steps;
}

TEST(EquityCurve, PausesOnADrawdownAndResumesAfterARetracement) {
  const Steps steps = LongCurve({200, 50, 80, 150, 140, 145, 145});
  EXPECT_EQ(
      Scenario(kReport).Trace(steps, {kHigh, kDd, kMdd, kRdd}),
      (Lines{"200.00 0.00 0.00 0.00", "200.00 -150.00 -150.00 0.00", "200.00 -120.00 -150.00 30.00",
             "200.00 -50.00 -150.00 100.00", "140.00 -60.00 -150.00 90.00",
             "145.00 0.00 0.00 150.00", "145.00 0.00 0.00 0.00"}));
  for (const char* study : {kSignal, kIndicator}) {
    EXPECT_EQ(Scenario(study).Trace(steps, {kActive, kRecordDd, kRecordMdd}),
              (Lines{"1 0 0", "1 -150 -150", "0 -120 -150", "0 -50 -150", "0 -60 -150", "0 0 0",
                     "1 0 0"}));
  }
}

TEST(EquityCurve, ThresholdsArePointsAndMustBeExceeded) {
  Scenario scenario(kSignal, "mddoff=10 rddon=1000");
  scenario.settings.pointvalue = 50;
  // The second 1 only equals the high. The 2 resumes, and the high stays there when the curve
  // falls.
  EXPECT_EQ(scenario.Trace(LongCurve({-10, -10.5, -10.5, 1, 1, 2, 1, 1}), {kActive, kRecordMdd}),
            (Lines{"1 -500", "1 -525", "0 -525", "0 0", "0 0", "1 0", "1 -50", "1 -50"}));
}

TEST(EquityCurve, ARetracementMustExceedItsThresholdToMoveTheHigh) {
  // The retracement is 50 on the second bar and 51 on the third; each is judged a bar later.
  EXPECT_EQ(Scenario(kReport, "rddon=50").Trace(LongCurve({-80, -30, -29, -29}), {kHigh}),
            (Lines{"0.00", "0.00", "0.00", "-29.00"}));
}

TEST(EquityCurve, OneSideCountsOnlyItsOwnTrades) {
  const Steps steps{
      {1, 100, 102, 3},    // Entered: profit closed here is not counted.
      {3, 101, 104, 5},    // Added to: nor here.
      {3, 101, 103, 7},    // Kept: nor here.
      {2, 101, 105, 11},   // Reduced: 4 closed.
      {-1, 106, 104, 21},  // Reversed out: 10 closed, and the short's 2 count on this bar.
      {-1, 106, 90, 21},   // The other side.
      {2, 95, 98, 32},     // Reversed in: the short's 11 are not counted.
      {0, 0, 90, 22},      // Closed: 10 lost.
      {-1, 90, 80, 22},    // The other side.
      {0, 0, 80, 32},      // Its exit: the 10 are not counted.
      {1, 80, 81, 32},     // Entered: nor are they now.
  };
  for (const auto& [side, chart] : {std::pair{"bors=B", steps}, {"bors=S", Mirrored(steps)}}) {
    SCOPED_TRACE(side);
    // The report leaves out the open profit on the bar of a reversal in; the supervisors count it.
    EXPECT_EQ(Scenario(kReport, side).Trace(chart, {kCurve}),
              (Lines{"2.00", "9.00", "6.00", "12.00", "16.00", "16.00", "14.00", "4.00", "4.00",
                     "4.00", "5.00"}));
    for (const char* study : {kSignal, kIndicator}) {
      EXPECT_EQ(Scenario(study, side).Trace(chart, {kOpenProfit, kRecordDd}),
                (Lines{"2 0", "9 0", "6 -3", "8 0", "0 0", "0 0", "6 0", "0 -16", "0 -16", "0 -16",
                       "1 -15"}));
    }
  }
  EXPECT_EQ(Scenario(kReport, "bors=BS").Trace(steps, {kCurve}),
            (Lines{"5.00", "14.00", "13.00", "19.00", "23.00", "37.00", "38.00", "22.00", "32.00",
                   "32.00", "33.00"}));
}

TEST(EquityCurve, OneSideStaysActiveOnTheFlatBarsAfterALosingExit) {
  const Steps steps{
      {1, 100, 100, 0},  // Entered.
      {0, 0, 85, -15},   // Closed: 15 lost, which is beyond mddoff.
      {0, 0, 85, -15},   // Flat, so not watched.
      {0, 0, 85, -15},   // Nor here.
      {1, 85, 85, -15},  // Entered: the next watched bar, which pauses.
  };
  for (const auto& [side, chart] : {std::pair{"bors=B", steps}, {"bors=S", Mirrored(steps)}}) {
    for (const char* study : {kSignal, kIndicator}) {
      SCOPED_TRACE(Words(study, side));
      EXPECT_EQ(Scenario(study, Words(side, "mddoff=10")).Trace(chart, {kActive}),
                (Lines{"1", "1", "1", "1", "0"}));
    }
  }
}

TEST(EquityCurve, AnUnknownSideWatchesNothing) {
  const Steps steps{{2, 100, 90, 50}};
  EXPECT_EQ(Scenario(kSignal, "bors=b").Trace(steps, {kPosition, kRecordDd}), Lines{"0 0"});
  EXPECT_EQ(Scenario(kReport, "bors=b").Run(steps),
            Lines{"20240102.00  930.00,HighProfit,   0.00,OpenProfit,   0.00,DD,   0.00,"
                  "MDD,   0.00,RDD,   0.00,MP,   2.00"});
}

TEST(EquityCurve, ARecalculationKeepsTheExtremesButCountsClosedProfitOnce) {
  const Steps steps{
      {2, 100, 100, 0}, {1, 100, 130, 30}, {1, 100, 90, 30, kSameBar}, {1, 100, 110, 30, kSameBar}};
  EXPECT_EQ(Scenario(kReport, "bors=B").Trace(steps, {kHigh, kCurve, kMdd, kRdd}),
            (Lines{"0.00 0.00 0.00 0.00", "60.00 60.00 0.00 0.00", "60.00 20.00 -40.00 0.00",
                   "60.00 40.00 -40.00 20.00"}));
}

TEST(EquityCurve, TheReportWritesAFigureOfAnySizeWhole) {
  EXPECT_EQ(Scenario(kReport).Trace({{1, 0, 1e15}, {1e308, 0, 1e308}}, {kCurve, kDd}),
            (Lines{"1000000000000000.00 0.00", "inf nan"}));
}

}  // namespace
}  // namespace studies::test

// Which host operation each figure comes from, on a host whose strategy is short 7 from 130 while
// its general position is long 2 from 100.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/scenario.h"
#include "tests/support/spy_host.h"

namespace studies::test {
namespace {

struct HostCalls : testing::Test {
  /// The last line of output after that many bars.
  std::string Run(const char* study, std::string_view inputs = "", std::size_t bars = 1) {
    Scenario scenario(study, inputs);
    scenario.WriteRules("1\n2\n3\n4\n");
    const auto rows = Rows(Steps(bars, {2, 100, 110, 5}));
    SpyHost host(Libraries(), scenario.Begin(rows.back()), watch);
    scenario.Play(host, rows);
    return scenario.Output().at(bars - 1);
  }

  Watch watch{.figures = {}, .distinct = true};
};

TEST_F(HostCalls, TheSignalWatchesTheStrategyButThrottlesAndPricesTheGeneralPosition) {
  EXPECT_EQ(Run(kSignal),
            "SYM,alpha,core,0.00,0.00,0.00,0.00,1,20240102,100.00,-7,140,0,0,1,110.00,1.00,2");
  // clang-format off
  EXPECT_EQ(watch.figures.Take(), (Lines{
      "StrategyDirection 0", "StrategyQuantity", "StrategyDirection 0", "StrategyQuantity",
      "StrategyEntryPrice", "StrategyQuantity", "PointValue 0", "ClosedProfit",  // The curve.
      "PointValue 0", "PointValue 0",                                            // The switches.
      "PointValue 0",                                                            // The size.
      "PositionDirection", "PositionQuantity",                                   // The throttle.
      "PointValue 0", "FirstTime 0", "BarInterval 0", "BarInterval 0",
      "MaxContracts", "PositionEntryPrice", "DataName 0",                        // The record.
      "FinishBar 1"}));
  // clang-format on

  // With no change to accept, the throttle reports the last one that it accepted.
  EXPECT_EQ(Split(Run(kSignal, "intrabartradingcount=1", 2), ',').at(10), "2");
}

TEST_F(HostCalls, TheIndicatorKnowsOnlyTheGeneralPosition) {
  EXPECT_EQ(Run(kIndicator),
            "SYM,alpha,core,0.00,0.00,0.00,0.00,1,20240102,100.00,2,20,0,0,1,110.00,1.00,10.5");
  // clang-format off
  EXPECT_EQ(watch.figures.Take(), (Lines{
      "PositionDirection", "PositionQuantity", "PositionDirection", "PositionQuantity",
      "PositionEntryPrice", "PositionQuantity", "PointValue 0", "ClosedProfit",
      "PointValue 0", "PointValue 0",
      "PointValue 0",
      "PositionDirection", "PositionQuantity",
      "PointValue 0",
      "PositionEntryPrice", "DataName 0"}));
  // clang-format on
}

TEST_F(HostCalls, SoDoesTheReport) {
  EXPECT_EQ(Run(kReport),
            "20240102.00  930.00,HighProfit,  25.00,OpenProfit,  25.00,DD,   0.00,MDD,   0.00,"
            "RDD,   0.00,MP,   2.00");
  EXPECT_EQ(watch.figures.Take(),
            (Lines{"PrintStart", "PositionDirection", "PositionQuantity", "PositionDirection",
                   "PositionQuantity", "PositionEntryPrice", "PositionQuantity", "PointValue 0",
                   "ClosedProfit", "PointValue 0", "PointValue 0", "Print 2"}));

  Run(kReport, "", 3);
  EXPECT_EQ(std::ranges::count(watch.figures.Take(), "PrintStart"), 1);
}

TEST_F(HostCalls, BothKindsOfRecordTakeTheirPriceFromTheSameOperations) {
  // A study that watches the side which its position is not on reports itself flat.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kSignal, "bors=S", "100.00"},
      {kSignal, "bors=B", "141.00"},
      {kIndicator, "bors=B", "100.00"},
      {kIndicator, "bors=S", "0.00"}};
  for (const auto& [study, side, price] : cases) {
    for (const char* rule : {"setrule=N", "setrule=Y"}) {
      EXPECT_EQ(Split(Run(study, Words(side, rule)), ',').at(9), price) << Words(study, side, rule);
    }
  }
}

}  // namespace
}  // namespace studies::test

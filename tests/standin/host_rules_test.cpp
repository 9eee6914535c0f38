// The stand-in's rules, where a mistake would change a figure.

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "standin/host/host.h"
#include "tests/support/recorded_objects.h"
#include "tests/support/scenario.h"

namespace studies::test {
namespace {

using standin::ChartRow;
using testing::ElementsAre;

// The report study keeps the host going, while the test looks on as another study would.
struct HostRules : testing::Test {
  HostRules() { host.Load(kReport); }

  // The close equals the high, so a test that reads closes gets the highs it passed in.
  void Bar(double date, double time, double high, double low) {
    host.Calculate({.date = date, .time = time, .high = high, .low = low, .close = high});
  }

  double Series(std::int32_t index, double barsback) {
    return *host.BarData()->Series(index)->View(0)->At(barsback);
  }

  // The arguments fill the slots in order and must outlive the function's use. The caller has to
  // name a function that returns a number, since the cast at the end is not checked.
  FunctionInterface<double>& Function(const char* name,
                                      const std::vector<Value<double>*>& arguments) {
    FunctionCore* function = host.OpenFunction(name, nullptr, 0);
    for (std::uint32_t i = 0; i < arguments.size(); ++i) {
      *function->ArgumentSlot(i) = AsArgument(arguments[i]);
    }
    return static_cast<FunctionInterface<double>&>(*function);
  }

  // The order of the members matters: the host is built from what scenario.Begin returns, and both
  // recorded values write to the journal declared before them.
  Scenario scenario{kReport};
  standin::Host host{Libraries(), scenario.Begin({})};
  Journal journal;
  RecordedValue<double> zero{journal, "zero", ArgumentKind::Constant, 0};
  RecordedValue<double> three{journal, "three", ArgumentKind::Constant, 3};
};

TEST_F(HostRules, TheFirstBarStandsForEarlierOnesAndARepeatedRowReplacesItsBar) {
  // Written out, because a host that never saw our constants must find the same series.
  constexpr std::int32_t kClose = 3, kDate = 6, kTime = 7, kStamp = 11;
  // With a single bar, a read two bars back is answered from that bar.
  Bar(20240102, 930, 10, 9);
  EXPECT_EQ(Series(kClose, 2), 10);
  Bar(20240102, 931, 11, 9);
  Bar(20240102, 931, 12, 9);
  // Three rows make two bars, because the third has the date and time of the second: the close is
  // 12 instead of 11, the stamp is 2 and not 3, and one bar back is still 930.
  EXPECT_THAT((std::array{Series(kClose, 0), Series(kClose, 1), Series(kStamp, 0), Series(kTime, 1),
                          Series(kDate, 0)}),
              ElementsAre(12, 10, 2, 930, 20240102));
}

TEST_F(HostRules, ADaysRangeNeverLooksAheadAndForgetsAReplacedRow) {
  auto& high = Function("f_highd", {&zero});
  auto& low = Function("f_lowd", {&zero});
  Bar(20240102, 930, 20, 10);
  Bar(20240102, 931, 26, 15);
  Bar(20240103, 930, 14, 12);
  // The next row replaces this one, so neither 99 nor 1 may remain in the day's range.
  Bar(20240103, 931, 99, 1);
  Bar(20240103, 931, 13, 11);

  Lines ranges;
  // At 0 the second day spans 14 to 11, and at 1 it has only its first bar, 14 to 12. At 2 the
  // first day is complete with 26 to 10, and at 3 it is back to 20 to 10. A step of 4 goes past
  // the first bar and stays there.
  for (const double back : {0, 1, 2, 3, 4}) {
    host.PushBarsBack(back);
    ranges.push_back(Words(*high.EvaluateAt(0), *low.EvaluateAt(0)));
    host.PopBarsBack();
  }
  EXPECT_EQ(ranges, (Lines{"14 11", "14 12", "26 10", "20 10", "20 10"}));
  // The day's highs at 0, 1 and 2 bars back are 14, 14 and 26, and 54 / 3 is 18.
  EXPECT_EQ(*Function("f_averagefc", {high.ValueInterface(), &three}).EvaluateAt(0), 18);
  // The chart has two days, so a third day back does not exist.
  EXPECT_THROW(Function("f_highd", {&three}).EvaluateAt(0), std::out_of_range);
}

TEST_F(HostRules, PositionFiguresComeFromTheRows) {
  Lines figures;
  for (const ChartRow& row :
       Rows({{0, 5}, {-2.5, 100}, {4, 101, 0, 0, kSameBar}, {1, 102}, {0, 7}})) {
    host.Calculate(row);
    figures.push_back(Words(host.PositionDirection(), host.PositionQuantity(),
                            host.StrategyPositionPrice(1), host.MaxContracts()));
  }
  // The entry price of 5 does not count while the position is flat. The most contracts stay at 4
  // when the position shrinks to 1, and once it is closed its price of 102 and its 4 contracts
  // remain readable.
  EXPECT_EQ(figures, (Lines{"0 0 0 0", "-1 2.5 100 2.5", "1 4 101 4", "1 1 102 4", "0 0 102 4"}));
}

struct StoredVariables : testing::Test {
  // The initial value must be set before the store loads it, or there would be nothing to load.
  VariableHandle<double>& New(DeclFlags flags) {
    VariableHandle<double>& variable = *store.NewVariable<double>(flags);
    variable.SetInitial(&initial);
    store.LoadInitialValues();
    return variable;
  }

  void Calculate(double time, const std::function<void()>& study) {
    const ChartRow row{.time = time};
    // Repeats has to be asked before Take makes this row the latest one. RestartBar comes before
    // the study, so that it starts from the restored values, and Keep comes after it, to store
    // what it left behind.
    if (bars.Repeats(row)) store.RestartBar();
    bars.Take(row);
    study();
    store.Keep();
  }

  Journal journal;
  RecordedValue<double> initial{journal, "initial", ArgumentKind::Constant, 100};
  // The store is built on bars, so bars must be declared first.
  standin::BarHistory bars;
  standin::VariableStore store{bars};
};

TEST_F(StoredVariables, OnlyBarVariablesGoBackWhenABarIsCalculatedAgain) {
  auto& bar = New(DeclBar | DeclHistory);
  auto& intrabar = New(DeclIntrabar | DeclHistory);
  const double* cell = bar.At(0);

  Lines seen;
  for (const double time : {930, 930, 931, 931, 931, 932}) {
    Calculate(time, [&] {
      seen.push_back(Words(++*bar.At(0), *bar.At(1), ++*intrabar.At(0), *intrabar.At(1)));
    });
  }
  // On the repeated 930 the bar variable starts again from 100 and gives 101 twice, while the
  // intrabar one goes on to 102. One bar back is the value left by the last calculation of that
  // bar: at 932 this is 102 for the one and 105 for the other.
  EXPECT_EQ(seen, (Lines{"101 100 101 100", "101 100 102 100", "102 101 103 102", "102 101 104 102",
                         "102 101 105 102", "103 102 106 105"}));
  // The current value keeps its address from bar to bar, so a pointer to it can be held.
  EXPECT_EQ(bar.At(0), cell);
}

TEST_F(StoredVariables, HistoryIsBounded) {
  auto& variable = New(DeclBar | DeclHistory);
  for (int time = 1; time <= 100; ++time) Calculate(time, [&] { *variable.At(0) = time; });
  // After 100 bars, 31 back is bar 69. That is the furthest read: with the current value, 32 can
  // be reached.
  EXPECT_EQ(*variable.At(31), 69);
  for (const double back : {32.0, -1.0, std::nan("")}) {
    EXPECT_THROW(variable.At(back), std::out_of_range) << back;
  }
}

TEST(Builtins, WriteNumbers) {
  standin::BuiltinFunctions builtins({});
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Exact halves go to the even digit, so 12.5 gives 12 and 13.5 gives 14. The minus sign goes
  // when the rounded figure is zero, as with -0.004, and also on NaN, but it stays on infinity.
  const std::tuple<double, int, const char*> cases[] = {{12.5, 0, "12"},
                                                        {13.5, 0, "14"},
                                                        {0.125, 2, "0.12"},
                                                        {-0.004, 2, "0.00"},
                                                        {-0.0, 0, "0"},
                                                        {-0.006, 2, "-0.01"},
                                                        {kInfinity, 2, "inf"},
                                                        {-kInfinity, 0, "-inf"},
                                                        {-std::nan(""), 2, "nan"},
                                                        {1e22, 2, "10000000000000000000000.00"}};
  for (const auto& [value, decimals, text] : cases) {
    EXPECT_STREQ(builtins.NumToText(value, decimals), text);
  }
  // This is the longest case at two decimals: a sign, 309 digits, the point and two more digits,
  // 313 characters in all.
  EXPECT_THAT(builtins.NumToText(std::numeric_limits<double>::lowest(), 2),
              testing::AllOf(testing::StartsWith("-17976931"), testing::EndsWith("858368.00")));
}

TEST(Builtins, RoundAndCount) {
  standin::BuiltinFunctions builtins({});
  // Here halves go away from zero, unlike in NumToText, which writes the same 0.125 as 0.12.
  EXPECT_EQ(builtins.Round(0.125, 2), 0.13);
  EXPECT_EQ(builtins.Round(-0.125, 2), -0.13);
  EXPECT_EQ(builtins.WholePart(-1.9), -1);
  EXPECT_EQ(builtins.DaysToDate(static_cast<int>(builtins.DateToDays(20250223)) - 360), 20240229);
  // 00:15 is minute 15 and 01:30 is minute 90. The difference of -75 wraps to 1365 minutes, which
  // is 22:45 on the day before.
  EXPECT_EQ(builtins.MinutesToTime(builtins.TimeToMinutes(15) - builtins.TimeToMinutes(130)), 2245);
}

}  // namespace
}  // namespace studies::test

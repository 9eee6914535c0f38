// The four function libraries, called as a study would call them.

#include <gtest/gtest.h>

#include <deque>

#include "standin/host/study_instance.h"
#include "tests/support/recording_host.h"
#include "tests/support/scenario.h"

namespace studies::test {
namespace {

/// One call site of a function of numbers, on the stand-in host. The bar's range is 25 points.
class Site {
 public:
  Site(const char* name, std::uint32_t count, double pointvalue = 1)
      : host(Libraries(), Settings(pointvalue)),
        function(static_cast<FunctionInterface<double>*>(host.OpenFunction(name, nullptr, 0))) {
    for (std::uint32_t i = 0; i < count; ++i) {
      *function->ArgumentSlot(i) =
          AsArgument(&arguments.emplace_back(journal, "", ArgumentKind::Computed));
    }
    host.Load(kReport);
    host.Calculate({.high = 4025, .low = 4000});
  }

  double operator()(const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) arguments[i].value = values[i];
    return *function->EvaluateAt(0);
  }

 private:
  standin::HostSettings Settings(double pointvalue) {
    scenario.settings.pointvalue = pointvalue;
    return scenario.Begin({});
  }

  Scenario scenario{kReport};
  Journal journal;
  std::deque<RecordedValue<double>> arguments;
  standin::Host host;
  FunctionInterface<double>* function;
};

TEST(Functions, KellyFraction) {
  Site kelly("f__kellyfraction", 4);
  EXPECT_EQ(kelly({2, 0, 300, 0}), 0);  // No loss yet.
  EXPECT_EQ(kelly({3, 1, 300, 100}), 0.5);
  EXPECT_EQ(kelly({5, 0, 900, 0}), 0.5);    // Both guards fail.
  EXPECT_EQ(kelly({0, 2, 300, 100}), 0.5);  // Either count alone fails both.
  EXPECT_EQ(kelly({2, 0, 300, 100}), 0.5);
  EXPECT_EQ(kelly({1, 1, 0, 100}), 0);         // p is new, b is still 1.
  EXPECT_EQ(kelly({1, 3, 900, 2e-12}), -0.5);  // The same for the other sum.
  EXPECT_EQ(kelly({1, 1, 1e-11, 100}), -0.5);  // b is too small to divide by.
  EXPECT_EQ(kelly({1, 1, 200, -100}), 0.75);   // A negative sum is taken as it comes.
}

TEST(Functions, ExpectedValue) {
  Site expectancy("f__expectancy", 4);
  EXPECT_EQ(expectancy({0, 2, 0, 100}), 0);  // No win yet.
  EXPECT_EQ(expectancy({2, 2, 300, 100}), 1.3333333333333333);
  EXPECT_EQ(expectancy({0, 2, 0, 100}), 1.3333333333333333);  // Both guards fail, from either side.
  EXPECT_EQ(expectancy({2, 0, 300, 0}), 1.3333333333333333);
  EXPECT_EQ(expectancy({1, 3, 300, -100}), 0.5);  // p1 is new, b1 is still 3.
}

TEST(Functions, RiskParitySize) {
  Site size("f__riskparitysize", 2, 50);
  EXPECT_EQ(size({0, 0.02}), 0);
  EXPECT_EQ(size({100000, 0.02}), 1);    // 1.6
  EXPECT_EQ(size({124625, 0.02}), 1);    // 1.994 is rounded to 1.99 before it is made whole,
  EXPECT_EQ(size({124750, 0.02}), 2);    // and 1.996 to 2.00.
  EXPECT_EQ(size({1e-12, 0.02}), 2);     // No capital: the earlier size stands.
  EXPECT_EQ(size({-100000, 0.02}), -1);  // Toward zero.
  EXPECT_EQ(size({100000, 0}), 0);
  EXPECT_EQ(Site("f__riskparitysize", 2, 0)({100000, 0.02}), 0);  // No division by zero.
}

RecordingHost& HostOf(ExternalContext* context) {
  return *reinterpret_cast<RecordingHost*>(context);
}

TEST(Functions, FileValueReadsGetsAndClearsInsideABracket) {
  RecordingHost host;
  const auto offer = [&](const char* name, auto* function) {
    host.externals[name] = reinterpret_cast<void*>(function);
  };
  offer(
      "ListN_New", +[](ExternalContext*) { return 17.0; });
  offer(
      "ListN_ReadFile", +[](ExternalContext* context, double id, const char* path) {
        return HostOf(context).Note("read", id, path), -1;
      });
  offer(
      "ListN_Get", +[](ExternalContext* context, double id, std::int32_t element) {
        return HostOf(context).Note("get", id, element), 0.125;
      });
  offer(
      "ListN_Clear",
      +[](ExternalContext* context, double id) { return HostOf(context).Note("clear", id), -1; });

  RecordedValue<StudyText> path(host, "argument", ArgumentKind::Computed, StudyText("rules.txt"));
  RecordedValue<double> element(host, "argument", ArgumentKind::Computed, 2.9);
  const auto study = standin::CreateStudy(Libraries().Open("f__filevalue"), &host);
  auto& function = static_cast<FunctionInterface<double>&>(*study);
  *function.ArgumentSlot(0) = AsArgument(&path);
  *function.ArgumentSlot(1) = AsArgument(&element);
  function.Build();
  function.Start();
  function.Prepare(true);
  host.LoadInitialValues();
  host.Take();

  EXPECT_EQ(*function.ValueInterface()->ValueAt(0), 0.125);
  EXPECT_EQ(host.TakeWithout({"DllBinder", "BeginCall", "Function", "External", "EndCall"}),
            (Lines{"BeginEvaluation 0 self 0 0", "holder.SelectDataNumber 0", "argument.ValueAt 0",
                   "read 17 rules.txt", "holder.At 0", "argument.ValueAt 0", "get 17 2", "clear 17",
                   "EndEvaluation", "holder.At 0"}));
}

}  // namespace
}  // namespace studies::test

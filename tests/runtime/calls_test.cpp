// Calls of other studies and of external libraries.

#include <gtest/gtest.h>

#include "runtime/calls/call_table.h"
#include "runtime/calls/external_function.h"
#include "runtime/data/input.h"
#include "runtime/study/chart_study_bases.h"
#include "runtime/study/study_factory.h"
#include "tests/support/recording_host.h"

namespace studies::test {
namespace {

// The smallest study that shows all three cases: bare has no arguments, fixed has only constant
// ones, and moving has one that refers to a variable.
struct Caller final : StrategyStudyBase {
  auto Calls() {
    // limit and bare are listed beside Sum because the table cannot look into the method. They
    // have to match what Sum reads.
    return CallTable(Call(bare),  //
                     Call(fixed, Closure(&Caller::Sum, limit, bare), ValueOf(bare)),
                     Call(moving, Ref(total), Closure(&Caller::Sum, limit, bare)));
  }

  // Linking needs the call sites to exist, so it happens in the constructor body, after all
  // members are initialised. Binding waits for Build.
  Caller(StudyHost* host, DeclFlags flags) : StrategyStudyBase(host, flags) { Calls().Link(this); }
  void Build() override { Calls().Bind(this); }
  void Start() override {}
  void CalcBar() override {}
  double Sum(double) { return limit() + bare(); }

  CallSite<double> bare{this, "bare"};
  CallSite<double> fixed{this, "fixed"};
  CallSite<double> moving{this, "moving"};
  NamedInput<double> limit{*this, "limit"};
  VariableTable variables{this};
  History<double> total{variables, 0, "total", DeclBar};
};

TEST(CallBinding, FollowsFromWhatEachArgumentReads) {
  RecordingHost host;
  auto* study = static_cast<Caller*>(NewStudy<Caller>(&host, 0, 0x4));
  // The 0x4 given at creation is still set in 0x104 and 0x16. The link from bare to fixed appears
  // twice because two arguments of fixed read bare, the closure and the ValueOf.
  EXPECT_EQ(host.TakeWithout({"Allocate", "Builtins", "BarData", "Series"}),
            (Lines{"call bare#1 self 0x104", "call fixed#1 self 0x104", "call moving#1 self 0x104",
                   "input limit number", R"(variable 0 "total" nobody 0x16 number host)",
                   "link bare#1 fixed#1", "link bare#1 fixed#1", "link bare#1 moving#1"}));

  // Only bare and fixed get SetCallMode 2, as no argument of theirs varies. The reference to total
  // gives moving a flag of 0, which also keeps the dependencies of its second argument from being
  // recorded.
  study->Build();
  // clang-format off
  EXPECT_EQ(host.Take(), (Lines{
      "fixed#1.ArgumentSlot 0", "Allocate 1", "fixed#1.ArgumentSlot 1",
      "moving#1.ArgumentSlot 0", "Allocate 2", "moving#1.ArgumentSlot 1", "Allocate 3",

      "SetCallMode bare#1 2",
      "bare#1.barsback.SetConstantFlag 1", "bare#1.datanumber.SetConstantFlag 1",

      "SetCallMode fixed#1 2",
      "fixed#1.0.AddDependency limit", "fixed#1.0.AddDependency bare#1",
      "fixed#1.1.AddDependency bare#1",
      "fixed#1.0.SetConstantFlag 1", "fixed#1.1.SetConstantFlag 1",
      "fixed#1.barsback.SetConstantFlag 1", "fixed#1.datanumber.SetConstantFlag 1",

      "moving#1.0.SetConstantFlag 0", "moving#1.1.SetConstantFlag 1",
      "moving#1.barsback.SetConstantFlag 1", "moving#1.datanumber.SetConstantFlag 1"}));
  // clang-format on
  DeleteStudy<Caller>(&host, study);
}

// The recording host gives itself as the external context.
std::int32_t Echo(ExternalContext* context, std::int32_t number) {
  // The cast holds only because the recording host passes itself as the context.
  reinterpret_cast<RecordingHost*>(context)->Note("echo", number);
  return number;
}

struct ExternalCalls : testing::Test {
  void SetUp() override {
    // The cast to void* drops the signature, so Echo must keep the form in which an
    // ExternalFunction of int32 calls it: the context first, then the number.
    host.externals["echo"] = reinterpret_cast<void*>(&Echo);
    // Drops the notes made while the fixture was constructed, so that the first test sees the
    // binding alone.
    host.Take();
    BindLibrary(&context, "library", Import(first, "echo"), Import(second, "echo"));
  }

  RecordingHost host;
  StudyContext context{&host, 0};
  ExternalFunction<std::int32_t> first;
  ExternalFunction<std::int32_t> second;
};

TEST_F(ExternalCalls, AskForTheBinderAnewAtEveryStep) {
  EXPECT_EQ(host.Take(), (Lines{"DllBinder", "bind echo#1 library {} 0", "DllBinder",
                                "bind echo#2 library {} 0", "DllBinder", "commit"}));
  EXPECT_EQ(second.CallInContext(7), 7);
  EXPECT_EQ(host.Take(),
            (Lines{"DllBinder", "BeginCall echo#2 0 0", "DllBinder", "FunctionPointer echo#2",
                   "ExternalContext", "echo 7", "DllBinder", "EndCall echo#2"}));
  // The result is kept per ExternalFunction: both import echo, yet the call through second leaves
  // first at 0.
  EXPECT_EQ(second.lastresult, 7);
  EXPECT_EQ(first.lastresult, 0);
}

TEST_F(ExternalCalls, EndEveryCallThatWasBegun) {
  // A failing BeginCall has begun nothing, so no EndCall may follow it. From FunctionPointer
  // onwards the call is open and EndCall must be the last note, even when the external function
  // itself throws.
  const std::pair<const char*, const char*> cases[] = {{"BeginCall", "BeginCall echo#1 0 0"},
                                                       {"FunctionPointer", "EndCall echo#1"},
                                                       {"echo", "EndCall echo#1"},
                                                       {"EndCall", "EndCall echo#1"}};
  for (const auto& [failing, last] : cases) {
    host.failon = failing;
    EXPECT_THROW(first.CallInContext(7), Injected) << failing;
    EXPECT_EQ(host.Take().back(), last);
  }
}

}  // namespace
}  // namespace studies::test

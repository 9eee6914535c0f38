// Inputs and the three kinds of variable.

#include <gtest/gtest.h>

#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/nodes/series_ref_node.h"
#include "tests/support/recording_host.h"

namespace studies::test {
namespace {

struct Data : testing::Test {
  // Clears the notes from constructing the context, so that each test compares only its own.
  void SetUp() override { host.Take(); }

  RecordingHost host;
  StudyContext context{&host, 0};
};

TEST_F(Data, AnInputBindsByTheKindOfItsSource) {
  using enum ArgumentKind;
  // With follow set, a constant is read once while binding, at the reference's offset, and later
  // reads ask nothing. In the other cases the offset is added to the bars back at each read:
  // offset 2 read 1 bar back asks for ValueAt 3.
  const struct {
    ArgumentKind kind;
    double offset;
    bool follow;
    Lines binding, reading;
  } cases[] = {
      {Constant, 0, true, {"v.ValueAt 0"}, {}},  {Constant, 0, false, {}, {"v.ValueAt 1"}},
      {Constant, 2, true, {"v.ValueAt 2"}, {}},  {Reference, 0, true, {}, {"v.ValueAt 1"}},
      {Reference, 2, true, {}, {"v.ValueAt 3"}}, {Reference, 2, false, {}, {"v.ValueAt 3"}},
      {Computed, 0, true, {}, {"v.ValueAt 1"}},
  };
  Input<double> input(context);  // One for all cases: each binding must undo the one before.
  for (const auto& [kind, offset, follow, binding, reading] : cases) {
    SCOPED_TRACE(Words("kind", static_cast<int>(kind), "offset", offset, "follow", follow));
    RecordedValue<double> value(host, "v", kind, 42);
    SeriesRefNode<double> reference(&value, offset);
    *input.SourceSlot() = AsArgument(&reference);
    input.Refresh(follow);
    EXPECT_EQ(host.Take(), binding);
    EXPECT_EQ(input.ReadNumber(1), 42);
    EXPECT_EQ(host.Take(), reading);
  }
}

TEST_F(Data, ATextInputKeepsItsOwnCopyUntilItBindsAgain) {
  RecordedValue<StudyText> value(host, "v", ArgumentKind::Constant, StudyText("before"));
  Input<StudyText> input(context);
  *input.SourceSlot() = AsArgument(&value);
  // Notifying the context binds the input, since the input registered itself there when it was
  // constructed.
  context.NotifyAll(true);
  value.value = StudyText("after");
  EXPECT_STREQ(input.ReadText(0).Characters(), "before");
  context.NotifyAll(true);
  EXPECT_STREQ(input.ReadText(0).Characters(), "after");
}

TEST_F(Data, AnInputForwardsOnlyOnceItIsBound) {
  RecordedValue<double> value(host, "v", ArgumentKind::Computed);
  Input<double> input(context);
  EXPECT_EQ(input.SourceDescriptor(), nullptr);
  *input.SourceSlot() = AsArgument(&value);
  EXPECT_EQ(input.SourceDescriptor(), DescriptorOf<double>(&value));
  // The source is already in its slot in the first round, but Refresh has not run, so word 1 is
  // dropped. Only word 2 reaches the value.
  for (const std::int32_t word : {1, 2}) {
    input.ForwardReservedHook(word);
    input.ForwardReservedTail();
    input.Refresh(true);
  }
  EXPECT_EQ(host.Take(), (Lines{"v.ReservedHook 2", "v.ReservedTail"}));
}

TEST_F(Data, ACachedVariableAsksTheHostOnlyWithoutItsCache) {
  RecordedVariable<double> handle(host, "v");
  CachedVariable<double> variable(&handle, context);
  // Current(5) still yields the present value, so a cached variable must not be used to look back.
  const auto read = [&] {
    host.Take();
    EXPECT_EQ(variable.Current(5), &handle.value);
    return host.Take();
  };

  EXPECT_EQ(read(), Lines{"v.At 0"});
  context.NotifyAll(true);
  // Clearing cachevalid does not affect a cached variable, unlike a bar series. Only
  // NotifyAll(false) makes it drop its pointer.
  context.cachevalid = false;
  EXPECT_EQ(read(), Lines{});
  context.NotifyAll(false);
  EXPECT_EQ(read(), Lines{"v.At 0"});
}

TEST_F(Data, AVariableWithHistoryAsksTheHostEveryTime) {
  RecordedVariable<double> handle(host, "v");
  VariableRef<double> variable(&handle, context);
  context.NotifyAll(true);
  host.Take();
  // Since C++17 the right side of an assignment is evaluated first, hence At 1 before At 0 in the
  // notes.
  variable() = variable[1] + 1;
  EXPECT_EQ(host.Take(), (Lines{"v.At 1", "v.At 0"}));
}

TEST_F(Data, AStudyStoredVariableLoadsACopyOfItsInitialValueAndHasNoHistory) {
  SimpleVariable<StudyText> variable(context, 0, 0, nullptr, "v");
  const auto text = [&] { return std::string(variable.ValueAt(3)->Characters()); };

  variable() = StudyText("assigned");
  EXPECT_EQ(text(), "assigned");
  // Without an initial expression, loading still overwrites the assigned text, with an empty one.
  host.LoadInitialValues();
  EXPECT_EQ(text(), "");

  RecordedValue<StudyText> initial(host, "initial", ArgumentKind::Computed, StudyText("1"));
  variable.SetInitialExpression(&initial);
  host.LoadInitialValues();
  // The initial value is copied at loading, even from a computed source, so this change shows only
  // after the next load.
  initial.value = StudyText("2");
  EXPECT_EQ(text(), "1");
  host.LoadInitialValues();
  EXPECT_EQ(text(), "2");
}

}  // namespace
}  // namespace studies::test

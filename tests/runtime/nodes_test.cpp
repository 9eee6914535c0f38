// Argument nodes and their release.

#include <gtest/gtest.h>

#include <limits>

#include "runtime/nodes/closure_node.h"
#include "runtime/nodes/constant_node.h"
#include "runtime/nodes/series_ref_node.h"
#include "tests/support/counting_heap.h"
#include "tests/support/recording_host.h"

namespace studies::test {
namespace {

// Checks how argument nodes pass a read on, when they count as constant and who releases them. A
// test builds references over the recording series, or closures over a member of Caller, reads
// them, and compares the lines that reached the host's journal. Take hands over those lines and
// empties the journal, so it also follows the setup, to drop what building the nodes wrote.
struct Caller final : Recorded, StudyContext {
  explicit Caller(RecordingHost& host) : Recorded(host, "caller"), StudyContext(&host, 0) {}

  // The note comes before the increment and takes down cachevalid as it stands during the call,
  // which shows whether the closure has switched it off.
  double Count(double barsback) {
    return Note("Count", barsback, "cachevalid", cachevalid), ++count;
  }
  StudyText Name(double) { return StudyText(Words("a long text, number", ++count)); }

  template <class T>
  ClosureValueNode<T>& Closure(T (Caller::*member)(double)) {
    auto* node = KeepNode(ownednodes, MakeClosureValue(host, this, member));
    journal.Take();
    return *node;
  }

  double count = 0;
};

struct Nodes : testing::Test {
  RecordingHost host;
  Caller caller{host};
  RecordedValue<double> series{host, "series", ArgumentKind::Reference};
};

TEST_F(Nodes, AChainOfReferencesAddsItsOffsets) {
  SeriesRefNode<double> inner(&series, 1);
  SeriesRefNode<double> idle(&inner, 0);
  SeriesRefNode<double> outer(&idle, 2);
  host.Take();

  // The 4 asked for, 2 from outer, 0 from idle and 1 from inner make 7.
  outer.ValueAt(4);
  EXPECT_EQ(host.Take(), Lines{"series.ValueAt 7"});
  double offset = 10;
  EXPECT_EQ(outer.Resolve(&offset), &series);
  EXPECT_EQ(offset, 13);
}

TEST_F(Nodes, AReferenceStepsAsideOnlyWhenItsOffsetIsNearlyZero) {
  // A NaN offset has to keep its reference, or the read would go ahead unshifted.
  const std::pair<double, bool> cases[] = {{0, true},
                                           {1e-13, true},
                                           {1.5e-12, false},
                                           {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const auto& [offset, aside] : cases) {
    SeriesRefNode<double> reference(&series, offset);
    EXPECT_EQ(reference.Unwrap() == &series, aside) << offset;
  }
}

TEST_F(Nodes, ANodeThatCannotBeKeptIsReleased) {
  auto* node = NewTextConstant(&host, "long enough for a block");
  // The node exists by now, so the request that fails is KeepNode's own, and KeepNode must release
  // the node it could not store.
  TestHeap()->FailRequest(1);
  EXPECT_THROW(KeepNode(caller.ownednodes, node), std::bad_alloc);
  EXPECT_EQ(host.memory.BlocksOut(), 0);
}

TEST_F(Nodes, AClosureIsShiftedByTheHostAndRunsWithTheCachesOff) {
  auto& closure = caller.Closure(&Caller::Count);
  closure.ValueAt(-0.0);
  EXPECT_EQ(host.Take(), Lines{"caller.Count -0 cachevalid 0"});
  closure.ValueAt(2);
  EXPECT_EQ(host.Take(), (Lines{"PushBarsBack 2", "caller.Count 2 cachevalid 0", "PopBarsBack"}));
  closure.ValueAt(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(host.Take().back(), "PopBarsBack");
  EXPECT_TRUE(caller.cachevalid);

  caller.cachevalid = false;  // As inside another closure.
  closure.ValueAt(0);
  // The closure puts back the value it found; setting true would turn the caches on inside the
  // outer closure.
  EXPECT_FALSE(caller.cachevalid);
}

TEST_F(Nodes, AFailureThroughAClosureClosesOnlyWhatWasOpened) {
  auto& closure = caller.Closure(&Caller::Count);
  host.failon = "caller.Count";
  EXPECT_THROW(closure.ValueAt(1), Injected);
  EXPECT_EQ(host.Take().back(), "PopBarsBack");
  EXPECT_TRUE(caller.cachevalid);

  // A push that fails has opened nothing, so a pop here would undo a shift made by someone else.
  host.failon = "PushBarsBack";
  EXPECT_THROW(closure.ValueAt(1), Injected);
  EXPECT_EQ(host.Take(), Lines{"PushBarsBack 1"});
}

TEST_F(Nodes, AClosuresResultLastsForTenReads) {
  auto& closure = caller.Closure(&Caller::Name);
  const StudyText* first = closure.ValueAt(0);
  // Reads 2 to 10 leave the first result alone; the eleventh reuses its place, so the pointer is
  // the same and the text is new.
  for (int i = 0; i < 9; ++i) closure.ValueAt(0);
  EXPECT_STREQ(first->Characters(), "a long text, number 1");
  EXPECT_EQ(closure.ValueAt(0), first);
  EXPECT_STREQ(first->Characters(), "a long text, number 11");
}

TEST_F(Nodes, AClosureIsConstantByItsFlagAndAllItsDependencies) {
  auto& closure = caller.Closure(&Caller::Count);
  RecordedValue<double> fixed(host, "fixed", ArgumentKind::Constant);
  closure.AddDependency(&fixed);
  EXPECT_FALSE(closure.IsConstant());
  EXPECT_EQ(host.Take(), Lines{});

  closure.SetConstantFlag(true);
  EXPECT_TRUE(closure.IsConstant());
  EXPECT_EQ(closure.Kind(), ArgumentKind::Computed);

  // The series is not constant and ends the search, so the second entry for fixed is not asked.
  closure.AddDependency(&series);
  closure.AddDependency(&fixed);
  host.Take();
  EXPECT_FALSE(closure.IsConstant());
  EXPECT_EQ(host.Take(), (Lines{"fixed.IsConstant", "series.IsConstant"}));
}

}  // namespace
}  // namespace studies::test

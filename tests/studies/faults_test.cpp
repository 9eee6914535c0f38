// Failures swept through a short life of each chart study, and through it of the four functions.

#include <gtest/gtest.h>

#include "tests/support/counting_heap.h"
#include "tests/support/scenario.h"
#include "tests/support/spy_host.h"

namespace studies::test {
namespace {

// Long 1, a reversal to short 2, a recalculation of that same bar with other figures, then a
// reversal back to long 1.
const Steps kLife{{1, 100, 101, 0}, {-2, 102, 99, 20}, {-2, 102, 98, 10, kSameBar}, {1, 98, 97, 5}};

// With setrule=Y the signal and the indicator read the rule file that the constructor of Faults
// writes. Without that file a life would throw even when no failure is set.
const char* InputsFor(const std::string& study) {
  return study == kReport ? "bors=BS"
                          : "setrule=Y riskparitytype=3 groupname=a_group_with_a_long_name";
}

struct Faults : testing::TestWithParam<const char*> {
  Faults() { scenario.WriteRules("1\n2\n3\n4\n"); }

  void Live(Watch& watch) {
    const auto rows = Rows(kLife);
    SpyHost host(Libraries(), scenario.Begin(rows.back()), watch);
    scenario.Play(host, rows);
    host.Unload();
    EXPECT_EQ(host.BlocksOut(), 0);
  }

  template <class Failure>
  void ExpectToFail(Watch& watch) {
    EXPECT_THROW(Live(watch), Failure);
    EXPECT_EQ(watch.openbrackets, 0);
    // The throw has unwound Live and destroyed its host, so a higher count here means a block that
    // was not given back on the way out.
    EXPECT_EQ(heap.live, liveatstart);
  }

  Scenario scenario{GetParam(), InputsFor(GetParam())};
  Heap& heap = *TestHeap();
  // Declared last because members are initialised in order: it reads through heap, and it must
  // count whatever the scenario already holds.
  const std::int64_t liveatstart = heap.live;
};

TEST_P(Faults, EveryAllocationMayFail) {
  const std::int64_t before = heap.requests;
  Watch undisturbed;
  Live(undisturbed);
  EXPECT_EQ(heap.live, liveatstart);
  const std::int64_t allocations = heap.requests - before;
  // With no requests the loop below would not run, and the test would pass without failing
  // anything.
  ASSERT_GT(allocations, 0);

  for (std::int64_t nth = 1; nth <= allocations && !HasFailure(); ++nth) {
    SCOPED_TRACE(Words("allocation", nth));
    Watch watch;
    heap.FailRequest(nth);
    ExpectToFail<std::bad_alloc>(watch);
  }
  RecordProperty("allocations", static_cast<int>(allocations));
}

TEST_P(Faults, EveryHostReadAndExternalCallMayFail) {
  Watch undisturbed;
  Live(undisturbed);
  ASSERT_GT(undisturbed.chances, 0);

  for (int nth = 1; nth <= undisturbed.chances && !HasFailure(); ++nth) {
    SCOPED_TRACE(Words("call", nth));
    Watch watch;
    watch.failing = nth;
    ExpectToFail<Injected>(watch);
  }
  RecordProperty("calls", undisturbed.chances);
}

TEST_P(Faults, TwoInstancesDoNotAffectEachOther) {
  const Steps otherlife{{-3, 50, 70, -40}, {0, 0, 60, 90}, {2, 61, 65, 70}, {2, 61, 40, 70}};
  Scenario other(GetParam(), InputsFor(GetParam()));
  other.WriteRules("5\n6\n7\n8\n");
  // Records of the bar before show what was calculated, not what the rule file holds.
  for (const char* rule : {"Y", "N"}) {
    // The first scenario keeps setrule=Y, so in the second round the two instances run under
    // different rules.
    if (scenario.study != kReport) other.settings.inputs["setrule"] = rule;
    const std::array alone{scenario.Run(kLife), other.Run(otherlife)};

    const std::array rows{Rows(kLife), Rows(otherlife)};
    standin::Host first(Libraries(), scenario.Begin(rows[0].back()));
    standin::Host second(Libraries(), other.Begin(rows[1].back()));
    first.Load(GetParam());
    second.Load(GetParam());
    // Both lives have four steps, so one index serves both. Taking turns bar by bar lets state
    // shared between the instances reach the other's output.
    for (std::size_t i = 0; i < kLife.size(); ++i) {
      first.Calculate(rows[0][i]);
      second.Calculate(rows[1][i]);
    }
    EXPECT_EQ((std::array{scenario.Output(), other.Output()}), alone);
    // If the two outputs were equal, a mix-up between the instances would go unseen.
    EXPECT_NE(alone[0], alone[1]);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, Faults, testing::Values(kSignal, kIndicator, kReport));

}  // namespace
}  // namespace studies::test

// After the first, a supervisor's ordinary bar allocates nothing, in the study or in the host.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/support/counting_heap.h"
#include "tests/support/scenario.h"

namespace {

std::int64_t newcalls = 0;

}  // namespace

// Not inlined, or the compiler takes the pairing of new and free for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++newcalls;
  return std::malloc(size);
}
void* operator new(std::size_t size) { return operator new(size, std::nothrow); }
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

namespace studies::test {
namespace {

TEST(Allocation, NoneOnAnOrdinaryBar) {
  Steps steps;
  for (int i = 0; i < 100; ++i) {
    const When when = i == 50 ? kNextDay : i % 4 == 1 ? kSameBar : kNextMinute;
    steps.push_back({i % 5 - 2.0, 100, 100.0 + i % 7, i % 3 * 10.0, when});
  }
  const auto rows = Rows(steps);

  for (const char* study : {kSignal, kIndicator}) {
    for (const char* inputs : {"riskparitytype=1 bors=B", "riskparitytype=2 setrule=Y",
                               "riskparitytype=3 riskparitydate=20240102 intrabartradingcount=2",
                               "bors=a_text_too_long_to_be_kept_in_place"}) {
      Scenario scenario(study, inputs);
      standin::Host host(Libraries(), scenario.Begin({.date = 20250101}));
      host.Load(study);
      host.Calculate(rows.front());

      const std::int64_t before = newcalls + TestHeap()->requests;
      for (std::size_t i = 1; i < rows.size(); ++i) host.Calculate(rows[i]);
      EXPECT_EQ(newcalls + TestHeap()->requests - before, 0) << study << ' ' << inputs;
    }
  }
  EXPECT_GT(newcalls, 0);
}

}  // namespace
}  // namespace studies::test

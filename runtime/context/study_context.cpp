/*
 * Sets up the state that a study shares with its series, inputs and cached variables, and renews
 * their caches when NotifyAll runs.
 */
#include "runtime/context/study_context.h"

#include <utility>

#include "runtime/context/epsilon_step.h"

namespace studies {
namespace {

// Step 2 is 2.220446049250313e-12, so numbers 1e-12 apart compare as equal and numbers 1e-11 apart
// do not.
constexpr std::uint32_t kToleranceStep = 2;

// Goes by index, and no further than the count at the start: a refresh may register more.
template <class Entry>
void RefreshEach(const RunnerList<Entry*>& list, bool on) {
  const std::size_t count = list.Count();
  for (std::size_t i = 0; i < count; ++i) list.At(i)->Refresh(on);
}

// Each series registers its own address with the context, so it must be built in its final place;
// returning the braced array directly does this without a copy.
template <std::int32_t... Index>
std::array<BarDataSeries, kSeriesCount> OpenSeries(
    StudyContextCore& context, std::integer_sequence<std::int32_t, Index...> /*indexes*/) {
  return {BarDataSeries(context.host->BarData()->Series(Index), context)...};
}

}  // namespace

StudyContextCore::StudyContextCore(StudyHost* host, DeclFlags flags)
    : host(host),
      declflags(flags),
      tolerance(EpsilonStep(kToleranceStep)),
      builtins(host->Builtins()),
      hostcopy(host),
      ownednodes(host) {}

void StudyContextCore::NotifyAll(bool on) {
  cachevalid = true;
  RefreshEach(series, on);
  RefreshEach(inputs, on);
  RefreshEach(cachedvariables, on);
}

BarDataContext::BarDataContext(StudyHost* host, DeclFlags flags)
    : StudyContextCore(host, flags),
      barseries(OpenSeries(*this, std::make_integer_sequence<std::int32_t, kSeriesCount>())) {}

}  // namespace studies

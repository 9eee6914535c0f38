#pragma once

#include <array>
#include <cstdint>

#include "runtime/context/bar_data_series.h"
#include "runtime/context/owned_node.h"
#include "runtime/host/context_interface.h"
#include "runtime/host/decl_flags.h"
#include "runtime/host/study_host.h"
#include "runtime/support/runner_list.h"

namespace studies {

/// Ties a study to its host, owns its argument nodes and knows all that `Prepare` must renew.
class StudyContextCore : public ContextInterface {
 public:
  void RegisterInput(InputBase* input) override { inputs.Append(input); }
  void RegisterSeries(Refreshable* entry) override { series.Append(entry); }
  void RegisterCachedVariable(Refreshable* variable) override { cachedvariables.Append(variable); }
  bool* CacheValidFlag() override { return &cachevalid; }
  StudyHost* Host() override { return host; }

  /// Refreshes the bar data, then the inputs, then the cached variables.
  void NotifyAll(bool on);

  StudyHost* const host;
  const std::uint64_t declflags;
  std::uint8_t studyflag = 0;
  const double tolerance;
  BuiltinLibrary* const builtins;
  StudyHost* const hostcopy;
  OwnedNodeList ownednodes;
  RunnerList<InputBase*> inputs;
  RunnerList<Refreshable*> series;
  RunnerList<Refreshable*> cachedvariables;
  bool cachevalid = true;

 protected:
  StudyContextCore(StudyHost* host, DeclFlags flags);
  ~StudyContextCore() = default;
};

/// Adds the host's series of bar data.
class BarDataContext : public StudyContextCore {
 public:
  double Close() const { return barseries[kCloseSeries][0]; }
  double Date(double barsback = 0) const { return barseries[kDateSeries][barsback]; }
  double Time(double barsback = 0) const { return barseries[kTimeSeries][barsback]; }
  double Stamp() const { return barseries[kStampSeries][0]; }

  std::array<BarDataSeries, kSeriesCount> barseries;

 protected:
  BarDataContext(StudyHost* host, DeclFlags flags);
  ~BarDataContext() = default;
};

/// The context that every study inherits.
class StudyContext : public BarDataContext, public ContextAccess {
 public:
  StudyContext(StudyHost* host, DeclFlags flags) : BarDataContext(host, flags) {}

  const double* ToleranceAddress() override { return &tolerance; }
  StudyHost* HostLink() override { return host; }

  ContextAccess* const access = this;
  const std::uintptr_t reserveda = 0;
  const std::uintptr_t reservedb = 0;
};

}  // namespace studies

#pragma once

#include <cstdint>

#include "runtime/host/bar_data.h"
#include "runtime/host/context_interface.h"

namespace studies {

/// One series of bar data with its view cached. The cache is passed by while a closure argument
/// runs, because the host may then have moved to another bar.
class BarDataSeries final : public Refreshable {
 public:
  BarDataSeries(BarDataHandle* handle, ContextInterface& context)
      : handle(handle), cachevalidflag(context.CacheValidFlag()) {
    context.RegisterSeries(this);
  }
  BarDataSeries(const BarDataSeries&) = delete;
  BarDataSeries& operator=(const BarDataSeries&) = delete;

  void Refresh(bool on) override { cache = on ? Fetch(kDefaultView) : nullptr; }

  BarSeriesView* Fetch(std::int32_t selector) const { return handle->View(selector); }

  BarSeriesView* At(std::int32_t selector) const {
    const bool cached = cache != nullptr && selector == kDefaultView && *cachevalidflag;
    return cached ? cache : Fetch(selector);
  }

  double operator[](double barsback) const { return *At(kDefaultView)->At(barsback); }

 private:
  BarDataHandle* handle;
  BarSeriesView* cache = nullptr;
  const bool* cachevalidflag;
};

}  // namespace studies

/*
 * Lets studies read the bar ring by field. A study gets a handle from the table by index, the
 * handle serves as its own view, and At adds the host's current shift before it finds the bar.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/host/bar_data.h"
#include "standin/host/bar_history.h"

namespace studies::standin {

/// One field of the bars as a series, or a series of zeros where there is no field.
class BarSeries final : public BarDataHandle, public BarSeriesView {
 public:
  BarSeries(const BarHistory& bars, const double Bar::*field) : bars(&bars), field(field) {}

  BarSeriesView* View(std::int32_t /*selector*/) override { return this; }

  // The pointer leads into the ring itself, so its value changes when the bar is calculated again
  // or its place is reused 32 bars later. A series without a field ignores the distance and so
  // cannot fail for a bar too far back.
  const double* At(double barsback) override {
    static constexpr double kZero = 0;
    return field != nullptr ? &(bars->At(barsback).*field) : &kZero;
  }

 private:
  // A pointer rather than a reference, so that the table can assign over its entries.
  const BarHistory* bars;
  const double Bar::*field;
};

class BarSeriesTable final : public BarDataProvider {
 public:
  // Every index starts as zeros, and the known ones are then replaced. The vector never grows
  // afterwards, which keeps the handles given out by Series valid.
  explicit BarSeriesTable(const BarHistory& bars) : series(kSeriesCount, {bars, nullptr}) {
    series[kOpenSeries] = {bars, &Bar::open};
    series[kHighSeries] = {bars, &Bar::high};
    series[kLowSeries] = {bars, &Bar::low};
    series[kCloseSeries] = {bars, &Bar::close};
    series[kDateSeries] = {bars, &Bar::date};
    series[kTimeSeries] = {bars, &Bar::time};
    series[kStampSeries] = {bars, &Bar::number};
  }

  BarDataHandle* Series(std::int32_t index) override { return &series.at(index); }

 private:
  static constexpr std::int32_t kOpenSeries = 0;
  static constexpr std::int32_t kHighSeries = 1;
  static constexpr std::int32_t kLowSeries = 2;

  std::vector<BarSeries> series;
};

}  // namespace studies::standin

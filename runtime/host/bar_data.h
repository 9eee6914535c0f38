#pragma once

#include <cstdint>

namespace studies {

inline constexpr std::int32_t kSeriesCount = 28;

// The series that the studies read. They fetch the others too, and never look at them.
inline constexpr std::int32_t kCloseSeries = 3;
inline constexpr std::int32_t kDateSeries = 6;    ///< Later dates are larger numbers.
inline constexpr std::int32_t kTimeSeries = 7;    ///< Later times of day are larger numbers.
inline constexpr std::int32_t kStampSeries = 11;  ///< Must differ from one bar to the next.

inline constexpr std::int32_t kDefaultView = 0;

class BarSeriesView {
 public:
  /// The series' value on that bar. The study reads it at once.
  virtual const double* At(double barsback) = 0;

 protected:
  ~BarSeriesView() = default;
};

class BarDataHandle {
 public:
  /// The view fetched in `Prepare` is used on every bar until the next `Prepare`. One fetched at
  /// any other time is used for a single read.
  virtual BarSeriesView* View(std::int32_t selector) = 0;

 protected:
  ~BarDataHandle() = default;
};

class BarDataProvider {
 public:
  /// The host's handle of series 0 to 27. The study keeps it for life.
  virtual BarDataHandle* Series(std::int32_t index) = 0;

 protected:
  ~BarDataProvider() = default;
};

}  // namespace studies

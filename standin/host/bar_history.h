#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "standin/host/chart_row.h"

namespace studies::standin {

/// How many bars the host holds, the current one included, of bar data and of every variable.
inline constexpr std::size_t kHeldBars = 32;

/// The place of a bar, numbered from 1, in a ring of `kHeldBars`.
constexpr std::size_t PlaceOf(std::int64_t bar) {
  return static_cast<std::size_t>(bar) % kHeldBars;
}

struct Bar : ChartRow {
  double number = 0;
  // Of the bar's date, up to and including this bar.
  double dayhigh = 0;
  double daylow = 0;
};

/// The latest bars, and how far back the reading is moved at the moment.
class BarHistory {
 public:
  BarHistory();

  /// Whether `row` calculates the current bar again.
  bool Repeats(const ChartRow& row) const;
  /// Starts a new bar with `row`, or replaces the current bar's data if it repeats that.
  void Take(const ChartRow& row);

  void PushShift(double barsback) { shifts.push_back(shifts.back() + barsback); }
  void PopShift() { shifts.pop_back(); }

  /// The current bar's number; 0 before the first.
  std::int64_t Count() const { return count; }

  /// The number of the bar that a read means, shift included; below 1 before the first bar. Fails
  /// for a bar that is no longer held, or not yet.
  std::int64_t NumberAt(double barsback) const {
    const double back = shifts.back() + barsback;
    if (back >= 0 && back < kHeldBars) return count - static_cast<std::int64_t>(back);
    FailToReach(back);
  }

  /// The first bar stands for all before it.
  const Bar& At(double barsback) const {
    const std::int64_t number = NumberAt(barsback);
    return bars[PlaceOf(number < 1 ? 1 : number)];
  }

  const Bar& Current() const { return bars[PlaceOf(count)]; }

 private:
  [[noreturn]] static void FailToReach(double barsback);

  std::array<Bar, kHeldBars> bars{};
  std::int64_t count = 0;
  std::vector<double> shifts{0.0};
};

}  // namespace studies::standin

/*
 * Fills a ring of the latest 32 bars, giving each bar its running number and its day's range so
 * far. A study reads the ring through the shift stack, so Take has to run before the study
 * calculates the bar.
 */
#include "standin/host/bar_history.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace studies::standin {

BarHistory::BarHistory() {
  constexpr std::size_t kUsualNesting = 8;
  shifts.reserve(kUsualNesting);  // So that no bar has to allocate.
}

bool BarHistory::Repeats(const ChartRow& row) const {
  return count > 0 && row.date == Current().date && row.time == Current().time;
}

void BarHistory::Take(const ChartRow& row) {
  if (!Repeats(row)) ++count;
  Bar& bar = bars[PlaceOf(count)];
  bar = {row, static_cast<double>(count), row.high, row.low};

  // The range starts from the row and the bar before, not from this bar's earlier calculation, so
  // a high that a repeated row no longer has disappears again. The first bar has none before it:
  // place 0 is still empty then.
  const Bar& before = bars[PlaceOf(count - 1)];
  if (count > 1 && before.date == row.date) {
    bar.dayhigh = std::max(bar.dayhigh, before.dayhigh);
    bar.daylow = std::min(bar.daylow, before.daylow);
  }
}

void BarHistory::FailToReach(double barsback) {
  std::ostringstream message;
  message << "a study read " << barsback << " bars back, and the host holds only 0 to "
          << kHeldBars - 1;
  throw std::out_of_range(message.str());
}

}  // namespace studies::standin

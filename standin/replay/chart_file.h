#pragma once

#include <deque>
#include <string>

#include "standin/host/chart_row.h"

namespace studies::standin {

/// A deque, because it never needs room for two copies of itself while it grows.
using Chart = std::deque<ChartRow>;

/// Reads and checks a whole chart, which has at least one row. Throws `BadInput`.
Chart ReadChart(const std::string& path);

}  // namespace studies::standin

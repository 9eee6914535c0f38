#pragma once

namespace studies::standin {

/// What the host knows for one calculation of a bar.
struct ChartRow {
  double date = 0;  ///< YYYYMMDD
  double time = 0;  ///< HHMM
  double open = 0;
  double high = 0;
  double low = 0;
  double close = 0;
  double position = 0;  ///< Above 0 long, below 0 short.
  double entryprice = 0;
  double closedprofit = 0;  ///< Money to date.
};

}  // namespace studies::standin

/*
 * Reads the whole chart, then loads the study into a host and calculates once for each row, in
 * file order. The chart comes first because the host is told the moment of its last row.
 */
#include "standin/replay/replay.h"

#include <ctime>

#include "standin/host/calendar.h"
#include "standin/host/file_stem.h"
#include "standin/host/host.h"
#include "standin/replay/chart_file.h"

namespace studies::standin {
namespace {

Moment LocalClock() {
  constexpr int kFirstYear = 1900;
  const std::time_t seconds = std::time(nullptr);
  // `tm_year` counts from 1900 and `tm_mon` from 0.
  const std::tm& now = *std::localtime(&seconds);
  return {static_cast<double>(EncodeDate(kFirstYear + now.tm_year, now.tm_mon + 1, now.tm_mday)),
          static_cast<double>(EncodeTime(now.tm_hour, now.tm_min))};
}

}  // namespace

void Replay(const Request& request, LibraryFolder& libraries, const LineSink& print) {
  const Chart chart = ReadChart(request.chart);
  const Moment clock = LocalClock();

  // A given `today` replaces only the date; the time stays the clock's. `chart.back()` relies on
  // `ReadChart` refusing an empty chart.
  Host host(libraries, {.inputs = request.inputs,
                        .pointvalue = request.pointvalue,
                        .symbol = request.symbol.value_or(FileStem(request.chart)),
                        .now = {request.today.value_or(clock.date), clock.time},
                        .lastbar = {chart.back().date, chart.back().time},
                        .print = print});
  host.Load(request.study);
  for (const ChartRow& row : chart) host.Calculate(row);
}

}  // namespace studies::standin

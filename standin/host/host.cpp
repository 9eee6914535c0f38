#include "standin/host/host.h"

#include <algorithm>
#include <utility>

#include "runtime/support/to_int32.h"
#include "standin/host/calendar.h"
#include "standin/host/platform_studies.h"

namespace studies::standin {

Host::Host(LibraryFolder& libraries, const HostSettings& settings)
    : libraries(libraries),
      pointvalue(settings.pointvalue),
      symbol(settings.symbol),
      lastbar(settings.lastbar),
      services(bars, settings.inputs),
      builtins(settings.now),
      printer(settings.print) {}

// Each phase ends for all studies before the next begins: a function's inputs bind to what its
// caller's Build stored, and an initial value may call what Start bound.
void Host::Load(const std::string& name) {
  chartstudy = CreateStudy(libraries.Open(name), this);
  services.inputs.Check();

  auto& study = static_cast<StudyBase&>(*chartstudy);
  study.Build();
  for (const auto& function : functions) function->Build();
  study.Prepare();
  for (const auto& function : functions) function->Prepare(true);
  study.Start();
  for (const auto& function : functions) function->Start();
  services.variables.LoadInitialValues();
}

void Host::Calculate(const ChartRow& row) {
  if (bars.Count() == 0) firsttime = row.time;
  if (bars.Repeats(row)) services.variables.RestartBar();
  bars.Take(row);
  if (row.position != 0) latestentryprice = row.entryprice;
  largestquantity = std::max(largestquantity, Quantity());

  static_cast<StudyBase&>(*chartstudy).CalcBar();
  services.variables.Keep();
}

void Host::Unload() {
  chartstudy.reset();
  while (!functions.empty()) functions.pop_back();
}

FunctionCore* Host::OpenFunction(const char* name, StudyRoot* /*caller*/, std::uint64_t /*flags*/) {
  std::shared_ptr<FunctionCore> function = NewPlatformStudy(name, bars, lastbar);
  if (function == nullptr) {
    const std::shared_ptr<StudyRoot> study = CreateStudy(libraries.Open(name), this);
    function = std::static_pointer_cast<FunctionCore>(study);
  }
  return functions.emplace_back(std::move(function)).get();
}

// A chart states no interval, so this is the time of day that has passed since the bar before.
double Host::BarInterval(std::int32_t /*data*/) {
  const auto minute = [this](double barsback) {
    return MinuteOfDay(ToInt32(bars.At(barsback).time));
  };
  return TimeOfMinute(minute(0) - minute(1));
}

std::int32_t Host::Print(std::int32_t /*mode*/, PrintSpecSource* specs, std::va_list* values) {
  printer.Print(*specs, *values);
  return 0;
}

double Host::Direction() const {
  const double position = bars.Current().position;
  return position == 0 ? 0 : std::copysign(1.0, position);
}

}  // namespace studies::standin

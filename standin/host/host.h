#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host/study_host.h"
#include "standin/host/bar_history.h"
#include "standin/host/bar_series.h"
#include "standin/host/builtin_functions.h"
#include "standin/host/folder_binder.h"
#include "standin/host/library_folder.h"
#include "standin/host/line_printer.h"
#include "standin/host/service_desk.h"
#include "standin/host/study_instance.h"

namespace studies::standin {

struct HostSettings {
  InputTexts inputs;
  double pointvalue = 1;
  std::string symbol;
  Moment now;
  Moment lastbar;
  LineSink print;
};

/// The stand-in platform for one chart study and the functions that it calls. After a failure the
/// only thing left to do with it is to end it.
class Host : public StudyHost {
 public:
  Host(LibraryFolder& libraries, const HostSettings& settings);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host() { Unload(); }

  /// Creates the named chart study and makes it ready for its first bar. Once.
  void Load(const std::string& name);
  /// One calculation. A row with the date and time of the row before calculates that bar again.
  void Calculate(const ChartRow& row);
  /// Destroys every study instance.
  void Unload();
  /// How many blocks of the host's allocator the studies hold.
  std::size_t BlocksOut() const { return services.memory.BlocksOut(); }

  BuiltinLibrary* Builtins() override { return &builtins; }
  studies::IndicatorObject* IndicatorObject() override { return nullptr; }
  FunctionCore* OpenFunction(const char* name, StudyRoot* caller, std::uint64_t flags) override;
  studies::DllBinder* DllBinder() override { return &binder; }
  studies::ExternalContext* ExternalContext() override { return nullptr; }
  std::int32_t** DefaultDataNumber() override { return &defaultdatapointer; }
  HostServices* Services() override { return &services; }
  BarDataProvider* BarData() override { return &series; }

  double PointValue(std::int32_t) override { return pointvalue; }
  const char* DataName(std::int32_t) override { return symbol.c_str(); }
  double FirstTime(std::int32_t) override { return firsttime; }
  double BarInterval(std::int32_t) override;

  double PositionDirection() override { return Direction(); }
  double PositionEntryPrice() override { return bars.Current().entryprice; }
  double PositionQuantity() override { return Quantity(); }
  double ClosedProfit() override { return bars.Current().closedprofit; }
  double StrategyEntryPrice() override { return bars.Current().entryprice; }
  double MaxContracts() override { return largestquantity; }
  double StrategyDirection(double) override { return Direction(); }
  double StrategyPositionPrice(double) override { return latestentryprice; }
  double StrategyQuantity() override { return Quantity(); }

  std::int32_t Print(std::int32_t mode, PrintSpecSource* specs, std::va_list* values) override;
  void PushBarsBack(double barsback) override { bars.PushShift(barsback); }
  void PopBarsBack() override { bars.PopShift(); }
  void BeginEvaluation(std::int32_t, FunctionCore*, double barsback, std::int32_t) override {
    bars.PushShift(barsback);
  }
  void EndEvaluation() override { bars.PopShift(); }
  void FinishBar(double) override {}

 private:
  double Direction() const;
  double Quantity() const { return std::fabs(bars.Current().position); }

  LibraryFolder& libraries;
  const double pointvalue;
  const std::string symbol;
  const Moment lastbar;

  BarHistory bars;
  BarSeriesTable series{bars};
  ServiceDesk services;
  BuiltinFunctions builtins;
  FolderBinder binder{libraries};
  LinePrinter printer;
  std::int32_t defaultdata = 0;
  std::int32_t* defaultdatapointer = &defaultdata;

  double firsttime = 0;
  double latestentryprice = 0;
  double largestquantity = 0;

  std::vector<std::shared_ptr<FunctionCore>> functions;  // Each after those that it calls.
  StudyInstance chartstudy;
};

}  // namespace studies::standin

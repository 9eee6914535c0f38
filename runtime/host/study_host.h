#pragma once

#include <cstdarg>
#include <cstdint>

#include "runtime/host/bar_data.h"
#include "runtime/host/builtin_library.h"
#include "runtime/host/dll_binder.h"
#include "runtime/host/function_interface.h"
#include "runtime/host/host_services.h"
#include "runtime/host/print_spec.h"

namespace studies {

class ExternalContext;  // Opaque to the studies.
class IndicatorObject;  // Opaque to the studies.

// The fixed arguments that the studies pass below.
inline constexpr std::int32_t kOwnData = 0;
inline constexpr double kOpenPosition = 0.0;
inline constexpr double kLatestPosition = 1.0;
inline constexpr std::int32_t kPrintLine = 2;
inline constexpr std::int32_t kPlainEvaluation = 0;
inline constexpr double kBarFinished = 1.0;

/// The platform, as a study sees it. Whatever it hands out is the host's and, unless a line says
/// otherwise, must live as long as the study. Figures are asked for only during a calculation.
class StudyHost {
 public:
  /// Asked once, while a study is constructed.
  virtual BuiltinLibrary* Builtins() = 0;
  /// Asked once, while an indicator is constructed, and never used. May be null.
  virtual studies::IndicatorObject* IndicatorObject() = 0;
  /// A new instance of the named function study for one call site, asked while `caller` is still
  /// being constructed. The host builds, starts, prepares and destroys it. Besides the function
  /// studies in libraries, a host offers these of its own:
  ///   f_iff, f_iffstring, f_ifflogic (condition, a, b)  a where the condition holds, else b
  ///   f_lastcalcdate, f_lastcalctime                    of the last bar that will be calculated
  ///   f_highd, f_lowd (days back)                       the high and the low of that day
  ///   f_averagefc (value, length)                       the average over the last `length` bars
  virtual FunctionCore* OpenFunction(const char* name, StudyRoot* caller, std::uint64_t flags) = 0;
  /// Asked anew for each use, and not kept.
  virtual studies::DllBinder* DllBinder() = 0;
  /// Asked before each call of the list library, and passed to it as the first argument.
  virtual studies::ExternalContext* ExternalContext() = 0;
  /// Asked once by a function study, which reads through both pointers at every evaluation that
  /// has no data number.
  virtual std::int32_t** DefaultDataNumber() = 0;

  /// The money that one price point is worth.
  virtual double PointValue(std::int32_t data) = 0;
  /// The symbol. The study copies it at once.
  virtual const char* DataName(std::int32_t data) = 0;
  /// The time of day of the first bar, encoded as the bars' times are.
  virtual double FirstTime(std::int32_t data) = 0;

  // The general position figures. The direction is above 0 when long and below 0 when short, and
  // the quantity 0 when flat.
  virtual double PositionDirection() = 0;
  virtual double PositionEntryPrice() = 0;
  virtual double PositionQuantity() = 0;
  /// Closed profit to date, in money.
  virtual double ClosedProfit() = 0;

  // The figures of the strategy in which the study runs. No indicator asks for them.
  virtual double StrategyEntryPrice() = 0;
  /// The largest quantity held.
  virtual double MaxContracts() = 0;
  virtual double StrategyDirection(double position) = 0;
  /// The price to report while flat.
  virtual double StrategyPositionPrice(double position) = 0;
  virtual double StrategyQuantity() = 0;

  /// The length of a bar, as a time that `BuiltinLibrary::TimeToMinutes` takes.
  virtual double BarInterval(std::int32_t data) = 0;
  /// Prints one line. `values` holds one value for each of `specs`; all are the study's and end
  /// when the call returns. The result is not used.
  virtual std::int32_t Print(std::int32_t mode, PrintSpecSource* specs, std::va_list* values) = 0;

  /// Moves every read `barsback` bars further back until the matching pop. Never called with 0.
  virtual void PushBarsBack(double barsback) = 0;
  /// Follows every push that returned, also when a failure passes. Brackets nest.
  virtual void PopBarsBack() = 0;
  /// Asked anew for each use, and not kept.
  virtual HostServices* Services() = 0;
  /// Moves every read to that bar and data stream (0: the caller's) while `function` calculates.
  virtual void BeginEvaluation(std::int32_t kind, FunctionCore* function, double barsback,
                               std::int32_t datanumber) = 0;
  /// Follows every begin that returned, also when a failure passes. Brackets nest.
  virtual void EndEvaluation() = 0;
  /// Asked once for each series while a study is constructed, and not kept.
  virtual BarDataProvider* BarData() = 0;
  /// The last call of a strategy's calculation.
  virtual void FinishBar(double state) = 0;

 protected:
  ~StudyHost() = default;
};

}  // namespace studies

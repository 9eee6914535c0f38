#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "standin/host/host.h"
#include "standin/host/platform_function.h"
#include "tests/support/journal.h"

namespace studies::test {

/// What a `SpyHost` saw, kept apart so that it outlasts the host.
struct Watch {
  Journal figures;        ///< Which figures were asked for.
  int openbrackets = 0;   ///< Pushes, evaluations and external calls.
  int chances = 0;        ///< Calls so far that could have failed.
  int failing = 0;        ///< The one of them that does; 0 none.
  bool distinct = false;  ///< Whether the strategy's figures differ from the general ones.
};

/// The stand-in host, watched, and made to fail on request.
class SpyHost final : public standin::Host {
 public:
  // With `Watch::distinct`, the strategy is short while the general position follows the chart.
  static constexpr double kStrategyDirection = -1;
  static constexpr double kStrategyQuantity = 7;
  static constexpr double kStrategyEntryPrice = 130;
  static constexpr double kStrategyPositionPrice = 140;  // Plus the number of the position.

  SpyHost(standin::LibraryFolder& libraries, const standin::HostSettings& settings, Watch& watch)
      : Host(libraries, settings),
        watch(watch),
        builtins(*this, settings.now),
        binder(*this, *Host::DllBinder()) {}

  // clang-format off
  double PointValue(std::int32_t n) override      { return Ask("PointValue", n), Host::PointValue(n); }
  const char* DataName(std::int32_t n) override   { return Ask("DataName", n), Host::DataName(n); }
  double FirstTime(std::int32_t n) override       { return Ask("FirstTime", n), Host::FirstTime(n); }
  double BarInterval(std::int32_t n) override     { return Ask("BarInterval", n), Host::BarInterval(n); }
  double PositionDirection() override             { return Ask("PositionDirection"), Host::PositionDirection(); }
  double PositionEntryPrice() override            { return Ask("PositionEntryPrice"), Host::PositionEntryPrice(); }
  double PositionQuantity() override              { return Ask("PositionQuantity"), Host::PositionQuantity(); }
  double ClosedProfit() override                  { return Ask("ClosedProfit"), Host::ClosedProfit(); }
  double MaxContracts() override                  { return Ask("MaxContracts"), Host::MaxContracts(); }
  void FinishBar(double n) override               { Ask("FinishBar", n); }
  // clang-format on

  double StrategyDirection(double n) override {
    Ask("StrategyDirection", n);
    return watch.distinct ? kStrategyDirection : Host::StrategyDirection(n);
  }
  double StrategyPositionPrice(double n) override {
    Ask("StrategyPositionPrice", n);
    return watch.distinct ? kStrategyPositionPrice + n : Host::StrategyPositionPrice(n);
  }
  double StrategyQuantity() override {
    Ask("StrategyQuantity");
    return watch.distinct ? kStrategyQuantity : Host::StrategyQuantity();
  }
  double StrategyEntryPrice() override {
    Ask("StrategyEntryPrice");
    return watch.distinct ? kStrategyEntryPrice : Host::StrategyEntryPrice();
  }

  void PushBarsBack(double barsback) override { Open(), Host::PushBarsBack(barsback); }
  void PopBarsBack() override { --watch.openbrackets, Host::PopBarsBack(); }
  void BeginEvaluation(std::int32_t kind, FunctionCore* function, double barsback,
                       std::int32_t number) override {
    Open(), Host::BeginEvaluation(kind, function, barsback, number);
  }
  void EndEvaluation() override { --watch.openbrackets, Host::EndEvaluation(); }

  std::int32_t Print(std::int32_t mode, PrintSpecSource* specs, std::va_list* values) override {
    return Ask("Print", mode), Host::Print(mode, specs, values);
  }

  BuiltinLibrary* Builtins() override { return &builtins; }
  studies::DllBinder* DllBinder() override { return &binder; }

  /// "f_lowd" can fail too: it is what a closure reads while the host is moved bars back.
  FunctionCore* OpenFunction(const char* name, StudyRoot* caller, std::uint64_t flags) override {
    MayFail();
    FunctionCore* real = Host::OpenFunction(name, caller, flags);
    if (name != std::string_view("f_lowd")) return real;
    return &lows.emplace_back([this, real](double barsback, Value<double>& daysback) {
      MayFail();
      *real->ArgumentSlot(0) = AsArgument(&daysback);
      return *static_cast<FunctionInterface<double>*>(real)->EvaluateAt(barsback);
    });
  }

 private:
  class Library final : public standin::BuiltinFunctions {
   public:
    Library(SpyHost& spy, standin::Moment now) : BuiltinFunctions(now), spy(spy) {}

    void PrintStart() override { spy.Ask("PrintStart"); }

   private:
    SpyHost& spy;
  };

  class Binder final : public studies::DllBinder {
   public:
    Binder(SpyHost& spy, studies::DllBinder& real) : spy(spy), real(real) {}

    void Commit(StudyContext* context) override { spy.MayFail(), real.Commit(context); }
    void* FunctionPointer(void* holder) override {
      spy.MayFail();
      return spy.IsDue() ? reinterpret_cast<void*>(&Fail) : real.FunctionPointer(holder);
    }
    void BeginCall(void*, double, std::int32_t) override { spy.Open(); }
    void EndCall(void*) override { --spy.watch.openbrackets; }
    void Bind(StudyContext* context, const char* path, const char* name, void* holder,
              const Signature* signature, std::int32_t flag) override {
      spy.MayFail(), real.Bind(context, path, name, holder, signature, flag);
    }

   private:
    SpyHost& spy;
    studies::DllBinder& real;
  };

  [[noreturn]] static void Fail() { throw Injected(); }
  bool IsDue() { return ++watch.chances == watch.failing; }
  void MayFail() {
    if (IsDue()) Fail();
  }
  void Open() { MayFail(), ++watch.openbrackets; }
  void Ask(const auto&... words) { MayFail(), watch.figures.Note(words...); }

  Watch& watch;
  Library builtins;
  Binder binder;
  std::deque<standin::PlatformFunction<double, double>> lows;
};

}  // namespace studies::test

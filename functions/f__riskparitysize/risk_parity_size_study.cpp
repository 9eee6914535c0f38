/*
 * Sizes a position from the capital, the fraction at risk and the recent daily ranges. Calls
 * states the arguments of the three call sites once; the constructor links them and Build binds
 * them, both ahead of CalcBar. CalcBar evaluates f_averagefc, whose closure argument runs
 * DayRange, which in turn evaluates f_highd and f_lowd.
 */
#include "functions/function_study.h"
#include "runtime/calls/call_table.h"
#include "runtime/context/comparisons.h"
#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/study/study_factory.h"

namespace studies {
namespace {

constexpr std::int32_t kToday = 0;
constexpr std::int32_t kAveragedBars = 3;
constexpr std::int32_t kSizeDecimals = 2;

/// A position size: capital * risk / (the day's range, averaged over three bars, in money), rounded
/// to two decimals and then made whole. With no capital or no range the earlier size stands.
class RiskParitySizeStudy final : public FunctionStudy {
  // None of these arguments reads a variable, so Bind settles all three as constant calls and
  // makes f_highd and f_lowd dependencies of argument 0 of f_averagefc. Whatever else DayRange
  // comes to read must be named here too.
  auto Calls() {
    return CallTable(Call(f_highd, Literal(kToday)),  //
                     Call(f_lowd, Literal(kToday)),
                     Call(f_averagefc, Closure(&RiskParitySizeStudy::DayRange, f_highd, f_lowd),
                          Literal(kAveragedBars)));
  }

 public:
  RiskParitySizeStudy(StudyHost* host, std::uint64_t creationword, std::uint64_t flags)
      : FunctionStudy(host, creationword, flags) {
    studyflag = 0;
    Calls().Link(this);
  }

  void Build() override {
    Calls().Bind(this);
    variables.SetInitialValues();
  }

  void Start() override {}

  void CalcBar() override {
    const double pointvalue = host->PointValue(kOwnData);
    traderisk() = f_averagefc() * pointvalue;
    // When either test fails, the return cell is not written, but traderisk already holds its new
    // value.
    if (NotEqual(*this, capital(), 0) && NotEqual(*this, traderisk(), 0)) {
      double& cell = ReturnCell();
      // With capital 100000, risk 0.01, an average range of 12.5 and a point value of 50,
      // traderisk is 625 and size 1.6, which gives 1. Rounding first lets 2.9999999 count as 3,
      // where the whole part alone would be 2.
      const double size = (capital() * risk()) / traderisk();
      cell = builtins->WholePart(builtins->Round(size, kSizeDecimals));
    }
  }

 private:
  double DayRange(double /*barsback*/) {
    // The local fixes the order of the two calls, high before low as in Calls; within a single
    // subtraction C++ would leave it open.
    const double high = f_highd();
    return high - f_lowd();
  }

  // clang-format off
  CallSite<double> f_highd    {this, "f_highd"};
  CallSite<double> f_lowd     {this, "f_lowd"};
  CallSite<double> f_averagefc{this, "f_averagefc"};

  Input<double> capital{*this};
  Input<double> risk   {*this};  // The fraction of the capital that is put at risk.

  // The host expects all thirteen; only traderisk is used.
  VariableTable  variables      {this};
  Simple<double> profitriskratio{variables,  0, "profitriskratio", DeclBar,      0};
  Simple<double> dd             {variables,  1, "dd",              DeclBar,      0};
  Simple<double> mdd            {variables,  2, "mdd",             DeclBar,      0};
  Simple<double> rh             {variables,  3, "rh",              DeclBar,      0};
  Simple<double> capitaladd     {variables,  4, "capitaladd",      DeclBar,      0};
  Simple<double> retrdd         {variables,  5, "retrdd",          DeclBar,      0};
  Simple<double> ldd            {variables,  6, "ldd",             DeclBar,      0};
  Simple<double> avgldd         {variables,  7, "avgldd",          DeclBar,      0};
  Simple<double> avgatrl        {variables,  8, "avgatrl",         DeclBar,      0};
  Simple<double> avgatrs        {variables,  9, "avgatrs",         DeclBar,      0};
  Simple<double> avgatrsp       {variables, 10, "avgatrsp",        DeclBar,      0};
  Simple<double> traderisk      {variables, 11, "traderisk",       DeclBar,      0};
  Simple<double> openprofit     {variables, 12, "openprofit",      DeclIntrabar, 0};
  // clang-format on
};

}  // namespace

const StudyFactory kLibraryStudy = kFactoryOf<RiskParitySizeStudy>;

}  // namespace studies

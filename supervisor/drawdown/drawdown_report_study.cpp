#include "supervisor/drawdown/drawdown_report_study.h"

#include "runtime/calls/call_table.h"
#include "runtime/study/study_factory.h"
#include "supervisor/common/equity_curve.h"
#include "supervisor/common/position_figures.h"
#include "supervisor/common/side_conditions.h"
#include "supervisor/drawdown/print_spec_list.h"

namespace studies {
namespace {

constexpr std::int32_t kWidth = 7;
constexpr std::int32_t kDecimals = 2;
constexpr PrintSpec kNumberSpec{PrintKind::Number, kWidth, kDecimals};
constexpr PrintSpec kTextSpec{PrintKind::Text, kWidth, kDecimals};

const PrintSpec* SpecOf(double /*number*/) { return &kNumberSpec; }
const PrintSpec* SpecOf(const char* /*text*/) { return &kTextSpec; }

void PrintLine(StudyHost* host, auto... items) {
  PrintSpecList list(sizeof...(items), SpecOf(items)...);
  PrintFormatted(host, kPrintLine, &list, items...);
}

struct DrawdownLine {
  double mp, retrdd, mdd, dd, openprofit, rh, time, date;
};

}  // namespace

using Report = DrawdownReportStudy;

const StudyFactory kLibraryStudy = kFactoryOf<Report>;

auto Report::Calls() {
  return CallTable(Call(f_iff, Closure(&Report::IffCondition, mp), Closure(&Report::IffThen),
                        Closure(&Report::IffElse)));
}

bool Report::IffCondition(double) { return IsLong(*this); }
double Report::IffThen(double) { return GeneralPosition::LongGain(*this); }
double Report::IffElse(double) { return GeneralPosition::ShortGain(*this); }

Report::DrawdownReportStudy(StudyHost* host, DeclFlags flags) : IndicatorStudyBase(host, flags) {
  studyflag = 0;
}

void Report::Build() {
  Calls().Bind(this);
  variables.SetInitialValues();
}

void Report::CalcBar() {
  Once(ONCE_VAR1, [this] { builtins->PrintStart(); });
  TakePosition<GeneralPosition>(*this);
  SetSideConditions(*this);
  if (IsWatchedBar(*this)) {
    UpdateEquityCurve(*this, [this] { return GeneralPosition::InMoney(*this, f_iff()); });
  }
  PrintDrawdownLine();
}

void Report::PrintDrawdownLine() {
  const DrawdownLine line{mp(), retrdd(), mdd(), dd(), openprofit(), rh(), Time(), Date()};
  // clang-format off
  PrintLine(host, line.date, " ", line.time,
            ",", "HighProfit,", line.rh,
            ",", "OpenProfit,", line.openprofit,
            ",", "DD,",         line.dd,
            ",", "MDD,",        line.mdd,
            ",", "RDD,",        line.retrdd,
            ",", "MP,",         line.mp);
  // clang-format on
}

}  // namespace studies

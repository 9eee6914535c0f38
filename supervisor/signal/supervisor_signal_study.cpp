#include "supervisor/signal/supervisor_signal_study.h"

#include "runtime/calls/call_table.h"
#include "runtime/study/study_factory.h"
#include "runtime/support/to_int32.h"
#include "supervisor/common/equity_curve.h"
#include "supervisor/common/paths.h"
#include "supervisor/common/position_figures.h"
#include "supervisor/common/rule_file.h"
#include "supervisor/common/side_conditions.h"
#include "supervisor/common/status_record.h"
#include "supervisor/common/throttle.h"
#include "supervisor/common/trade_statistics.h"

namespace studies {

using Signal = SupervisorSignalStudy;

const StudyFactory kLibraryStudy = kFactoryOf<Signal>;

// clang-format off
auto Signal::Calls() {
  return CallTable(
      Call(f_iffstring,         Closure(&Signal::IffStringCondition, strategydisk),
                                Closure(&Signal::IffStringThen, strategydisk),
                                Closure(&Signal::IffStringElse, strategydisk)),
      Call(f_iff_1,             Closure(&Signal::Iff1Condition, mp),
                                Closure(&Signal::Iff1Then), Closure(&Signal::Iff1Else)),
      Call(f_iff_2,             Closure(&Signal::Iff2Condition, mp),
                                Literal(0), Closure(&Signal::Iff2Else, f_iff_1)),
      Call(f_iff_3,             Closure(&Signal::Iff3Condition, mp),
                                Closure(&Signal::Iff3Then), Closure(&Signal::Iff3Else)),
      Call(f_iff_4,             Ref(itarding), Ref(mp), Ref(lastimp)),
      Call(f_iff_5,             Closure(&Signal::Iff5Condition, mp),
                                Closure(&Signal::Iff5Then), Closure(&Signal::Iff5Else)),
      Call(f_iff_6,             Ref(itarding), Ref(mp), Ref(lastimp)),
      Call(f__kellyfraction,    Ref(wins), Ref(losss), Ref(winmoney), Ref(lossmoney)),
      Call(f__expectancy,       Ref(wins), Ref(losss), Ref(winmoney), Ref(lossmoney)),
      Call(f__riskparitysize_1, Ref(riskparitycapital), Ref(fixedrisk)),
      Call(f__riskparitysize_2, Ref(capitaladd),        Ref(fixedrisk)),
      Call(f__riskparitysize_3, Ref(capitaladd),        Ref(fixedrisk)),
      Call(f__riskparitysize_4, Ref(riskparitycapital), Ref(fixedrisk)),
      Call(f__riskparitysize_5, Ref(capitaladd),        Ref(fixedrisk)),
      Call(f__riskparitysize_6, Ref(capitaladd),        Ref(fixedrisk)),
      Call(f_lastcalcdate_1),
      Call(f_lastcalcdate_2),
      Call(f_lastcalctime_1),
      Call(f_lastcalctime_2),
      Call(f__filevalue_1,      Ref(readf), Literal(RuleFile::kEdgeValue)),
      Call(f__filevalue_2,      Ref(readf), Literal(RuleFile::kKellyFraction)),
      Call(f__filevalue_3,      Ref(readf), Literal(RuleFile::kSize)),
      Call(f__filevalue_4,      Ref(readf), Literal(RuleFile::kEvaluation)),
      Call(f_ifflogic_1,        Closure(&Signal::IffLogic1Condition, autotrading),
                                Closure(&Signal::IffLogic1Then, logclose), Literal(true)),
      Call(f_ifflogic_2,        Closure(&Signal::IffLogic2Condition, nowtimeon2firsttime, logclose),
                                Literal(true), ValueOf(f_ifflogic_1)));
}

bool      Signal::IffStringCondition(double) { return IsHouseDisk(*this); }
StudyText Signal::IffStringThen(double)      { return HouseFolder(*this); }
StudyText Signal::IffStringElse(double)      { return PlainFolder(*this); }
bool      Signal::Iff1Condition(double)      { return IsLong(*this); }
double    Signal::Iff1Then(double)           { return StrategyPosition::LongGain(*this); }
double    Signal::Iff1Else(double)           { return StrategyPosition::ShortGain(*this); }
bool      Signal::Iff2Condition(double)      { return IsFlat(*this); }
double    Signal::Iff2Else(double)           { return StrategyPosition::InMoney(*this, f_iff_1()); }
bool      Signal::Iff3Condition(double)      { return IsFlat(*this); }
double    Signal::Iff3Then(double)           { return host->StrategyPositionPrice(kLatestPosition); }
double    Signal::Iff3Else(double)           { return host->PositionEntryPrice(); }
bool      Signal::Iff5Condition(double)      { return IsFlat(*this); }
double    Signal::Iff5Then(double)           { return host->StrategyPositionPrice(kLatestPosition); }
double    Signal::Iff5Else(double)           { return host->PositionEntryPrice(); }
bool      Signal::IffLogic1Condition(double) { return TextEqual(*this, autotrading(), "Y"); }
bool      Signal::IffLogic1Then(double)      { return CloseHasMoved(); }
// clang-format on

bool Signal::IffLogic2Condition(double) {
  const double opening = nowtimeon2firsttime();
  return LessThan(*this, builtins->CurrentTime(), opening) && CloseHasMoved();
}

Signal::SupervisorSignalStudy(StudyHost* host, DeclFlags flags) : StrategyStudyBase(host, flags) {
  studyflag = 0;
  Calls().Link(this);
}

void Signal::Build() {
  Calls().Bind(this);
  variables.SetInitialValues();
}

void Signal::Start() { BindOutputLibrary(*this); }

void Signal::CalcBar() {
  Once(ONCE_VAR9, [this] { mydisk() = f_iffstring(); });
  TakePosition<StrategyPosition>(*this);
  SetSideConditions(*this);
  if (IsWatchedBar(*this)) {
    UpdateEquityCurve(*this, [this] { return f_iff_2(); });
    UpdateTradeStatistics(*this);
  }
  TakeRiskParitySize();
  FormEvaluation(*this);
  ApplyRuleFile(*this);
  ThrottlePositionChanges(*this);
  SettleReportedPosition(*this);
  mypointvalue() = host->PointValue(kOwnData);
  KeepTimeFigures();
  if (OutputGateIsOpen()) {
    WriteStatusRecord(*this, {f_iff_3, f_iff_4, outputfile_1}, {f_iff_5, f_iff_6, outputfile_2});
  }
  logclose() = Close();
  host->FinishBar(kBarFinished);
}

void Signal::TakeRiskParitySize() {
  if (HasRiskParityType(*this, kFixedCapital)) {
    rk() = f__riskparitysize_1();
  } else if (HasRiskParityType(*this, kRunningForAYear)) {
    rk() = IsWithinAYear(*this)
               ? SizeOnRunningCapital(ONCE_VAR10, f__riskparitysize_2, f__riskparitysize_3)
               : f__riskparitysize_4();
  } else if (HasRiskParityType(*this, kRunningSinceDate) && IsAfterStartDate(*this)) {
    rk() = SizeOnRunningCapital(ONCE_VAR11, f__riskparitysize_5, f__riskparitysize_6);
  }
}

// The capital is seeded only by the first change of the closed profit, and is 0 until then.
double Signal::SizeOnRunningCapital(SimpleVariable<bool>& seeded, const CallSite<double>& onchange,
                                    const CallSite<double>& otherwise) {
  const double change = closedprofit() - closedprofit[1];
  const bool isnew = NotEqual(*this, imoney(), change);
  if (isnew) {
    imoney() = change;
    capital.Seed(*this, seeded);
  }
  if (seeded()) capital.Update(*this);
  return isnew ? onchange() : otherwise();
}

// One bar before the first bar's time, and one bar after this bar's.
void Signal::KeepTimeFigures() {
  const auto minutes = [this](double time) { return builtins->TimeToMinutes(ToInt32(time)); };

  const double first = minutes(host->FirstTime(kOwnData));
  nowtimeon2firsttime() = builtins->MinutesToTime(first - minutes(host->BarInterval(kOwnData)));

  const double now = minutes(Time());
  nowrunbartime() = builtins->MinutesToTime(minutes(host->BarInterval(kOwnData)) + now);
}

bool Signal::CloseHasMoved() {
  const double kept = logclose();
  return NotEqual(*this, Close(), kept);
}

// Every bar of the last date writes; with `autotrading` "Y", only when the close has moved.
bool Signal::OutputGateIsOpen() {
  return EqualTo(*this, Date(), f_lastcalcdate_2()) &&
         LessOrEqual(*this, Time(), f_lastcalctime_2()) && f_ifflogic_2();
}

StudyText Signal::ContractsField() { return AsWhole(*this, host->MaxContracts()); }

}  // namespace studies

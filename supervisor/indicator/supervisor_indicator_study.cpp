#include "supervisor/indicator/supervisor_indicator_study.h"

#include "runtime/calls/call_table.h"
#include "runtime/study/study_factory.h"
#include "supervisor/common/equity_curve.h"
#include "supervisor/common/paths.h"
#include "supervisor/common/position_figures.h"
#include "supervisor/common/rule_file.h"
#include "supervisor/common/side_conditions.h"
#include "supervisor/common/status_record.h"
#include "supervisor/common/throttle.h"
#include "supervisor/common/trade_statistics.h"

namespace studies {

using Indicator = SupervisorIndicatorStudy;

const StudyFactory kLibraryStudy = kFactoryOf<Indicator>;

// clang-format off
auto Indicator::Calls() {
  return CallTable(
      Call(f_iffstring,         Closure(&Indicator::IffStringCondition, strategydisk),
                                Closure(&Indicator::IffStringThen, strategydisk),
                                Closure(&Indicator::IffStringElse, strategydisk)),
      Call(f_iff_1,             Closure(&Indicator::Iff1Condition, mp),
                                Closure(&Indicator::Iff1Then), Closure(&Indicator::Iff1Else)),
      Call(f_iff_2,             Closure(&Indicator::Iff2Condition, mp),
                                Literal(0), Closure(&Indicator::Iff2Else)),
      Call(f_iff_3,             Ref(itarding), Ref(mp), Ref(lastimp)),
      Call(f_iff_4,             Closure(&Indicator::Iff4Condition, mp),
                                Literal(0), Closure(&Indicator::Iff4Else)),
      Call(f_iff_5,             Ref(itarding), Ref(mp), Ref(lastimp)),
      Call(f__kellyfraction,    Ref(wins), Ref(losss), Ref(winmoney), Ref(lossmoney)),
      Call(f__expectancy,       Ref(wins), Ref(losss), Ref(winmoney), Ref(lossmoney)),
      Call(f__riskparitysize_1, Ref(riskparitycapital), Ref(fixedrisk)),
      Call(f__riskparitysize_2, Ref(capitaladd),        Ref(fixedrisk)),
      Call(f__riskparitysize_3, Ref(capitaladd),        Ref(fixedrisk)),
      Call(f_lastcalcdate_1),
      Call(f_lastcalcdate_2),
      Call(f_lastcalctime_1),
      Call(f_lastcalctime_2),
      Call(f__filevalue_1,      Ref(readf), Literal(RuleFile::kEdgeValue)),
      Call(f__filevalue_2,      Ref(readf), Literal(RuleFile::kKellyFraction)),
      Call(f__filevalue_3,      Ref(readf), Literal(RuleFile::kSize)),
      Call(f__filevalue_4,      Ref(readf), Literal(RuleFile::kEvaluation)));
}

bool      Indicator::IffStringCondition(double) { return IsHouseDisk(*this); }
StudyText Indicator::IffStringThen(double)      { return HouseFolder(*this); }
StudyText Indicator::IffStringElse(double)      { return PlainFolder(*this); }
bool      Indicator::Iff1Condition(double)      { return IsLong(*this); }
double    Indicator::Iff1Then(double)           { return GeneralPosition::LongGain(*this); }
double    Indicator::Iff1Else(double)           { return GeneralPosition::ShortGain(*this); }
bool      Indicator::Iff2Condition(double)      { return IsFlat(*this); }
double    Indicator::Iff2Else(double)           { return host->PositionEntryPrice(); }
bool      Indicator::Iff4Condition(double)      { return IsFlat(*this); }
double    Indicator::Iff4Else(double)           { return host->PositionEntryPrice(); }
// clang-format on

Indicator::SupervisorIndicatorStudy(StudyHost* host, DeclFlags flags)
    : IndicatorStudyBase(host, flags) {
  studyflag = 0;
}

void Indicator::Build() {
  Calls().Bind(this);
  variables.SetInitialValues();
}

void Indicator::Start() { BindOutputLibrary(*this); }

void Indicator::CalcBar() {
  ChooseFolder();
  TakePosition<GeneralPosition>(*this);
  SetSideConditions(*this);
  if (IsWatchedBar(*this)) {
    UpdateEquityCurve(*this, [this] { return GeneralPosition::InMoney(*this, f_iff_1()); });
    UpdateTradeStatistics(*this);
  }
  TakeRiskParitySize();
  FormEvaluation(*this);
  ApplyRuleFile(*this);
  if (IsWatchedBar(*this)) ThrottlePositionChanges(*this);
  SettleReportedPosition(*this);
  mypointvalue() = host->PointValue(kOwnData);
  if (IsLastBar(*this, f_lastcalcdate_2, f_lastcalctime_2)) {
    WriteStatusRecord(*this, {f_iff_2, f_iff_3, outputfile_1}, {f_iff_4, f_iff_5, outputfile_2});
  }
}

// When the first bar is calculated again the host puts `mydisk` back but not the once-flag, so the
// choice is kept in a member.
void Indicator::ChooseFolder() {
  Once(ONCE_VAR3, [this] { folder = f_iffstring(); });
  mydisk() = folder;
}

void Indicator::TakeRiskParitySize() {
  if (HasRiskParityType(*this, kFixedCapital)) {
    rk() = f__riskparitysize_1();
  } else if (HasRiskParityType(*this, kRunningForAYear)) {
    if (IsWithinAYear(*this)) rk() = SizeOnRunningCapital(ONCE_VAR4, f__riskparitysize_2);
  } else if (HasRiskParityType(*this, kRunningSinceDate) && IsAfterStartDate(*this)) {
    rk() = SizeOnRunningCapital(ONCE_VAR5, f__riskparitysize_3);
  }
}

// The capital is seeded by the first bar after the start date, whether or not it closes a trade.
double Indicator::SizeOnRunningCapital(SimpleVariable<bool>& seeded, const CallSite<double>& size) {
  capital.Seed(*this, seeded);
  capital.Update(*this);
  return size();
}

StudyText Indicator::ContractsField() const { return maxcontracts.ReadText(0); }

}  // namespace studies

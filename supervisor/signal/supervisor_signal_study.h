/*
 * Gathers everything a strategy study needs to watch its own position: two external output calls,
 * the function calls made through the host, the inputs and 55 numbered variables. Constructing the
 * study declares the calls, inputs and variables one after the other, so the order of the members
 * is part of the contract with the host. The host then drives Build, Start and CalcBar. Steps such
 * as the sizing one take and return nothing, so their results travel through the members, while
 * the Iff methods serve as arguments for the function calls.
 */
#pragma once

#include <cstdint>

#include "runtime/calls/call_site.h"
#include "runtime/calls/external_function.h"
#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/study/chart_study_bases.h"
#include "supervisor/common/once.h"
#include "supervisor/common/sizing.h"

namespace studies {

/// The supervisor that runs inside a strategy, and watches that strategy's own position.
class SupervisorSignalStudy final : public StrategyStudyBase {
 public:
  SupervisorSignalStudy(StudyHost* host, DeclFlags flags);

  // The host reaches these overrides by their position in the virtual table, as the lifecycle test
  // does, so their order and signatures are fixed by the base class.
  void Build() override;
  void Start() override;
  void CalcBar() override;

  /// The last field of the status record.
  StudyText ContractsField();

  // The host sees these in this order, the variables that nothing reads included. They are public
  // for the steps in supervisor/common.
  // clang-format off
  ExternalFunction<std::int32_t> outputfile_1;  // "N" record.
  // Both external functions are constructed empty, without the study or a name. They have to be
  // imported with BindLibrary before a call, and each keeps a lastresult of its own.
  ExternalFunction<std::int32_t> outputfile_2;  // "Y" record.

  // C++ initialises members in the order of their declaration, whatever a constructor lists, so
  // moving a line here changes what the host sees. Sites of one function pass the same name: the
  // six f_iff sites differ for the host only by their place.
  CallSite<StudyText> f_iffstring        {this, "f_iffstring"};        // The folder.
  CallSite<double>    f_iff_1            {this, "f_iff"};              // Open profit in points.
  CallSite<double>    f_iff_2            {this, "f_iff"};              // Open profit in money.
  CallSite<double>    f_iff_3            {this, "f_iff"};              // Price, "N" record.
  CallSite<double>    f_iff_4            {this, "f_iff"};              // Position, "N" record.
  CallSite<double>    f_iff_5            {this, "f_iff"};              // Price, "Y" record.
  CallSite<double>    f_iff_6            {this, "f_iff"};              // Position, "Y" record.
  CallSite<double>    f__kellyfraction   {this, "f__kellyfraction"};
  CallSite<double>    f__expectancy      {this, "f__expectancy"};
  // Arguments are bound per site, so each branch of the sizing has its own set. A further branch
  // needs a further site rather than a second use of one of these.
  CallSite<double>    f__riskparitysize_1{this, "f__riskparitysize"};  // Type 1.
  CallSite<double>    f__riskparitysize_2{this, "f__riskparitysize"};  // Type 2, on a change.
  CallSite<double>    f__riskparitysize_3{this, "f__riskparitysize"};  // Type 2, no change.
  CallSite<double>    f__riskparitysize_4{this, "f__riskparitysize"};  // Type 2, too early.
  CallSite<double>    f__riskparitysize_5{this, "f__riskparitysize"};  // Type 3, on a change.
  CallSite<double>    f__riskparitysize_6{this, "f__riskparitysize"};  // Type 3, no change.
  CallSite<double>    f_lastcalcdate_1   {this, "f_lastcalcdate"};     // Rule-file gate.
  CallSite<double>    f_lastcalcdate_2   {this, "f_lastcalcdate"};     // Output gate.
  CallSite<double>    f_lastcalctime_1   {this, "f_lastcalctime"};     // Rule-file gate.
  CallSite<double>    f_lastcalctime_2   {this, "f_lastcalctime"};     // Output gate.
  CallSite<double>    f__filevalue_1     {this, "f__filevalue"};
  CallSite<double>    f__filevalue_2     {this, "f__filevalue"};
  CallSite<double>    f__filevalue_3     {this, "f__filevalue"};
  CallSite<double>    f__filevalue_4     {this, "f__filevalue"};
  // Because f_ifflogic_2 reads this result, the arguments listed in Calls() have to show it, so
  // that the two sites get linked the way bare is linked to fixed in the call tests.
  CallSite<bool>      f_ifflogic_1       {this, "f_ifflogic"};         // Read by the next.
  CallSite<bool>      f_ifflogic_2       {this, "f_ifflogic"};         // Output gate.

  // The quoted text is the name under which the host lists the input, so it is more than a label.
  // An input has no source until the host fills its slot, and a constant source may be copied when
  // the study is prepared.
  NamedInput<StudyText> setrule             {*this, "setrule"};
  NamedInput<StudyText> bors                {*this, "bors"};
  NamedInput<StudyText> strategyname        {*this, "strategyname"};
  NamedInput<StudyText> strategydisk        {*this, "strategydisk"};
  NamedInput<StudyText> groupname           {*this, "groupname"};
  NamedInput<double>    mddoff              {*this, "mddoff"};
  NamedInput<double>    rddon               {*this, "rddon"};
  NamedInput<double>    riskparitytype      {*this, "riskparitytype"};
  NamedInput<double>    riskparitydate      {*this, "riskparitydate"};
  NamedInput<double>    riskparitycapital   {*this, "riskparitycapital"};
  NamedInput<double>    fixedrisk           {*this, "fixedrisk"};
  NamedInput<double>    evaluationtype      {*this, "evaluationtype"};
  NamedInput<double>    intrabartradingcount{*this, "intrabartradingcount"};
  NamedInput<StudyText> autotrading         {*this, "autotrading"};

  // Has to stand before the variables: each one takes a reference to the table in its initialiser,
  // and a table declared further down would not be constructed yet.
  VariableTable     variables          {this};
  // The second initialiser is the variable's place in the table. The places run from 0 to 54
  // without a gap or a repeat, in step with the declarations, so a variable added at the end takes
  // 55.
  Cached<bool>      condition1         {variables,  0, "condition1",          DeclBar};
  Cached<bool>      condition2         {variables,  1, "condition2",          DeclBar};
  Cached<bool>      condition3         {variables,  2, "condition3",          DeclBar};
  Cached<bool>      condition4         {variables,  3, "condition4",          DeclBar};
  Cached<bool>      condition5         {variables,  4, "condition5",          DeclBar};
  // A Simple variable is stored in the study and has no history: asking for it three bars back
  // gives the present value. A step that compares with an earlier bar needs a History variable.
  Simple<bool>      condition6         {variables,  5, "condition6",          DeclBar};
  // A History variable goes to the host at every access, which is what makes values of earlier
  // bars reachable.
  History<double>   value1             {variables,  6, "value1",              DeclBar};
  Simple<StudyText> output             {variables,  7, "output",              DeclIntrabar, ""};
  // The last initialiser is the initial value. Construction alone does not apply it: it is handed
  // on when the table's SetInitialValues runs, as the lifecycle test shows for total.
  History<double>   actmode            {variables,  8, "actmode",             DeclBar,      1};
  History<double>   closedprofit       {variables,  9, "closedprofit",        DeclBar,      0};
  Simple<double>    openprofit         {variables, 10, "openprofit",          DeclBar,      0};
  // A Cached variable is stored by the host, but keeps a pointer to its current value once the
  // study is prepared, so using it repeatedly within a bar costs no further host call.
  Cached<double>    nowprofit          {variables, 11, "nowprofit",           DeclBar,      0};
  Simple<double>    cp                 {variables, 12, "cp",                  DeclBar,      0};
  History<double>   mp                 {variables, 13, "mp",                  DeclBar,      0};
  Cached<double>    entryd             {variables, 14, "entryd",              DeclBar,      0};
  Simple<double>    lookback           {variables, 15, "lookback",            DeclBar,      200};
  Simple<double>    myedgevalue        {variables, 16, "myedgevalue",         DeclBar,      1};
  Simple<double>    mykelly            {variables, 17, "mykelly",             DeclBar,      0.2};
  Simple<double>    myrisk             {variables, 18, "myrisk",              DeclBar,      1};
  Simple<double>    thathold           {variables, 19, "thathold",            DeclBar,      0.3};
  Simple<StudyText> readf              {variables, 20, "readf",               DeclBar,      ""};
  Simple<StudyText> txtname            {variables, 21, "txtname",             DeclBar,      "1"};
  Cached<StudyText> mydisk             {variables, 22, "mydisk",              DeclIntrabar, ""};
  Simple<bool>      chengeorderini     {variables, 23, "chengeorderini",      DeclBar,      false};
  Simple<double>    avgld              {variables, 24, "avgld",               DeclBar,      0};
  History<double>   mdd                {variables, 25, "mdd",                 DeclIntrabar, 0};
  Cached<double>    dd                 {variables, 26, "dd",                  DeclIntrabar, 0};
  History<double>   retrdd             {variables, 27, "retrdd",              DeclIntrabar, 0};
  Cached<double>    rh                 {variables, 28, "rh",                  DeclIntrabar, 0};
  Cached<double>    actmodeturn        {variables, 29, "actmodeturn",         DeclBar,      0};
  Cached<double>    wins               {variables, 30, "wins",                DeclBar,      0};
  Cached<double>    losss              {variables, 31, "losss",               DeclBar,      0};
  Cached<double>    winmoney           {variables, 32, "winmoney",            DeclBar,      0};
  Cached<double>    lossmoney          {variables, 33, "lossmoney",           DeclBar,      0};
  History<double>   kellyf             {variables, 34, "kellyf",              DeclBar,      0};
  History<double>   edgevalue          {variables, 35, "edgevalue",           DeclBar,      0};
  History<double>   rk                 {variables, 36, "rk",                  DeclIntrabar, 0};
  Cached<double>    capitaladd         {variables, 37, "capitaladd",          DeclIntrabar, 0};
  Simple<double>    myriskdate         {variables, 38, "myriskdate",          DeclBar,      0};
  Cached<double>    imoney             {variables, 39, "imoney",              DeclIntrabar, 0};
  History<double>   evaluation         {variables, 40, "evaluation",          DeclBar,      0};
  Simple<double>    imp                {variables, 41, "imp",                 DeclIntrabar, 0};
  Cached<double>    lastimp            {variables, 42, "lastimp",             DeclIntrabar, 0};
  Simple<double>    ichange            {variables, 43, "ichange",             DeclIntrabar, 0};
  Cached<double>    icount             {variables, 44, "icount",              DeclIntrabar, 0};
  Cached<bool>      itarding           {variables, 45, "itarding",            DeclIntrabar, false};
  Cached<double>    iltime             {variables, 46, "iltime",              DeclIntrabar, 0};
  Cached<double>    intime             {variables, 47, "intime",              DeclIntrabar, 0};
  Simple<double>    mypointvalue       {variables, 48, "mypointvalue",        DeclBar,      0};
  Simple<double>    nowtimeon2firsttime{variables, 49, "nowtimeon2firsttime", DeclBar,      0};
  Simple<double>    nowrunbartime      {variables, 50, "nowrunbartime",       DeclBar,      0};
  Cached<double>    logclose           {variables, 51, "logclose",            DeclIntrabar, 0};
  // The leading blank belongs to the name given to the host. These three take kOnceFlag where the
  // others have DeclBar or DeclIntrabar, and they are given no initial value.
  Simple<bool>      ONCE_VAR9          {variables, 52, " ONCE_VAR9",          kOnceFlag};
  Simple<bool>      ONCE_VAR10         {variables, 53, " ONCE_VAR10",         kOnceFlag};
  Simple<bool>      ONCE_VAR11         {variables, 54, " ONCE_VAR11",         kOnceFlag};
  // clang-format on

 private:
  // The return type is deduced, so a use compiles only after the definition has been seen in the
  // same source file.
  auto Calls();

  // Each of these methods computes one argument of a call site. The double parameter is the form
  // that Closure expects, and whatever a method reads must also be listed in its Closure: the host
  // learns of dependencies and constant arguments from that list, not from the body.
  bool IffStringCondition(double barsback);
  StudyText IffStringThen(double barsback);
  StudyText IffStringElse(double barsback);
  bool Iff1Condition(double barsback);
  double Iff1Then(double barsback);
  double Iff1Else(double barsback);
  bool Iff2Condition(double barsback);
  // Only an argument that is a formula needs a method. A plain variable or call result can be
  // passed with Ref or ValueOf, so a site may have fewer methods than arguments.
  double Iff2Else(double barsback);
  bool Iff3Condition(double barsback);
  double Iff3Then(double barsback);
  double Iff3Else(double barsback);
  bool Iff5Condition(double barsback);
  double Iff5Then(double barsback);
  double Iff5Else(double barsback);
  bool IffLogic1Condition(double barsback);
  bool IffLogic1Then(double barsback);
  bool IffLogic2Condition(double barsback);

  void TakeRiskParitySize();
  // Types 2 and 3 each have one site for a change and one for no change. Taking the flag and both
  // sites as parameters lets one body serve either type; the flag is a non-const reference, so the
  // body can set it.
  double SizeOnRunningCapital(SimpleVariable<bool>& seeded, const CallSite<double>& onchange,
                              const CallSite<double>& otherwise);
  void KeepTimeFigures();
  bool CloseHasMoved();
  bool OutputGateIsOpen();

  // Takes neither the study nor a name, so unlike the variables above it is not declared to the
  // host.
  RunningCapital capital;
};

}  // namespace studies

#pragma once

#include "runtime/calls/call_site.h"
#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/study/chart_study_bases.h"
#include "supervisor/common/once.h"

namespace studies {

/// An indicator that keeps only the supervisors' equity curve, and prints it once for every bar.
class DrawdownReportStudy final : public IndicatorStudyBase {
 public:
  DrawdownReportStudy(StudyHost* host, DeclFlags flags);

  void Build() override;
  void Start() override {}
  void CalcBar() override;

  // The host sees these in this order, the variables that nothing reads included. They are public
  // for the steps in supervisor/common.
  // clang-format off
  CallSite<double> f_iff{this, "f_iff"};  // Open profit in points.

  NamedInput<StudyText> bors  {*this, "bors"};
  NamedInput<double>    mddoff{*this, "mddoff"};
  NamedInput<double>    rddon {*this, "rddon"};

  VariableTable     variables     {this};
  Cached<bool>      condition1    {variables,  0, "condition1",     DeclBar};
  Cached<bool>      condition2    {variables,  1, "condition2",     DeclBar};
  Cached<bool>      condition3    {variables,  2, "condition3",     DeclBar};
  Cached<bool>      condition4    {variables,  3, "condition4",     DeclBar};
  Cached<bool>      condition5    {variables,  4, "condition5",     DeclBar};
  Simple<bool>      condition6    {variables,  5, "condition6",     DeclBar};
  History<double>   value1        {variables,  6, "value1",         DeclBar};
  Simple<StudyText> output        {variables,  7, "output",         DeclIntrabar, ""};
  History<double>   actmode       {variables,  8, "actmode",        DeclBar,      1};
  Cached<double>    closedprofit  {variables,  9, "closedprofit",   DeclBar,      0};
  Cached<double>    openprofit    {variables, 10, "openprofit",     DeclBar,      0};
  Simple<double>    nowprofit     {variables, 11, "nowprofit",      DeclBar,      0};
  Simple<double>    cp            {variables, 12, "cp",             DeclBar,      0};
  History<double>   mp            {variables, 13, "mp",             DeclBar,      0};
  Simple<double>    entryd        {variables, 14, "entryd",         DeclBar,      0};
  Simple<double>    lookback      {variables, 15, "lookback",       DeclBar,      200};
  Simple<double>    myedgevalue   {variables, 16, "myedgevalue",    DeclBar,      1};
  Simple<double>    mykelly       {variables, 17, "mykelly",        DeclBar,      0.2};
  Simple<double>    myrisk        {variables, 18, "myrisk",         DeclBar,      1};
  Simple<double>    thathold      {variables, 19, "thathold",       DeclBar,      0.3};
  Simple<StudyText> readf         {variables, 20, "readf",          DeclBar,      ""};
  Simple<StudyText> mydisk        {variables, 21, "mydisk",         DeclBar,      ""};
  Simple<StudyText> txtname       {variables, 22, "txtname",        DeclBar,      "1"};
  Simple<bool>      chengeorderini{variables, 23, "chengeorderini", DeclBar,      false};
  Simple<double>    avgld         {variables, 24, "avgld",          DeclBar,      0};
  History<double>   mdd           {variables, 25, "mdd",            DeclIntrabar, 0};
  Cached<double>    dd            {variables, 26, "dd",             DeclIntrabar, 0};
  History<double>   retrdd        {variables, 27, "retrdd",         DeclIntrabar, 0};
  Cached<double>    rh            {variables, 28, "rh",             DeclIntrabar, 0};
  Cached<double>    actmodeturn   {variables, 29, "actmodeturn",    DeclBar,      0};
  Simple<bool>      ONCE_VAR1     {variables, 30, " ONCE_VAR1",     kOnceFlag};
  // clang-format on

 private:
  auto Calls();

  bool IffCondition(double barsback);
  double IffThen(double barsback);
  double IffElse(double barsback);

  void PrintDrawdownLine();
};

}  // namespace studies

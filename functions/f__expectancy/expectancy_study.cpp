#include "functions/function_study.h"
#include "runtime/context/comparisons.h"
#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/study/study_factory.h"

namespace studies {
namespace {

/// The expected value p1 * b1 - b2 * p2, where p1 is the share of winning trades, p2 = 1 - p1, b1
/// is the average win over the average loss and b2 its inverse. A figure whose guard fails keeps
/// its earlier value.
class ExpectancyStudy final : public FunctionStudy {
 public:
  ExpectancyStudy(StudyHost* host, std::uint64_t creationword, std::uint64_t flags)
      : FunctionStudy(host, creationword, flags) {
    studyflag = 0;
  }

  void Build() override { variables.SetInitialValues(); }
  void Start() override {}

  void CalcBar() override {
    if (Positive(wincount()) && Positive(losscount())) {
      p1() = wincount() / (losscount() + wincount());
    }
    if (Positive(losssum()) && Positive(winsum())) {
      mywinmoney() = winsum() / wincount();
      mylossmoney() = losssum() / losscount();
      b1() = mywinmoney() / mylossmoney();
      b2() = mylossmoney() / mywinmoney();
    }
    p2() = 1 - p1();
    exv() = p1() * b1() - b2() * p2();
    ReturnCell() = exv();
  }

 private:
  bool Positive(double value) const { return GreaterThan(*this, value, 0); }

  Input<double> wincount{*this};
  Input<double> losscount{*this};
  Input<double> winsum{*this};
  Input<double> losssum{*this};  // A positive amount.

  // clang-format off
  VariableTable  variables  {this};
  Cached<double> p1         {variables, 0, "p1",          DeclBar, 0};
  Cached<double> b1         {variables, 1, "b1",          DeclBar, 0};
  Simple<double> p2         {variables, 2, "p2",          DeclBar, 0};
  Cached<double> b2         {variables, 3, "b2",          DeclBar, 0};
  Simple<double> exv        {variables, 4, "exv",         DeclBar, 0};
  Simple<double> mywinmoney {variables, 5, "mywinmoney",  DeclBar, 0};
  Simple<double> mylossmoney{variables, 6, "mylossmoney", DeclBar, 0};
  // clang-format on
};

}  // namespace

const StudyFactory kLibraryStudy = kFactoryOf<ExpectancyStudy>;

}  // namespace studies

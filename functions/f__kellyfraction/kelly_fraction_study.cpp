#include "functions/function_study.h"
#include "runtime/context/comparisons.h"
#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/study/study_factory.h"

namespace studies {
namespace {

/// The Kelly fraction f = p - q / b, where p is the share of winning trades, q = 1 - p, and b is
/// the average win over the average loss. A figure whose guard fails keeps its earlier value.
class KellyFractionStudy final : public FunctionStudy {
 public:
  KellyFractionStudy(StudyHost* host, std::uint64_t creationword, std::uint64_t flags)
      : FunctionStudy(host, creationword, flags) {
    studyflag = 0;
  }

  void Build() override { variables.SetInitialValues(); }
  void Start() override {}

  void CalcBar() override {
    if (NotZero(wincount()) && NotZero(losscount())) {
      p() = wincount() / (losscount() + wincount());
    }
    if (NotZero(losssum()) && NotZero(winsum()) && NotZero(wincount()) && NotZero(losscount())) {
      b() = (winsum() / wincount()) / (losssum() / losscount());
    }
    q() = 1 - p();
    if (NotZero(b())) f() = p() - q() / b();
    ReturnCell() = f();
  }

 private:
  bool NotZero(double value) const { return NotEqual(*this, value, 0); }

  Input<double> wincount{*this};
  Input<double> losscount{*this};
  Input<double> winsum{*this};
  Input<double> losssum{*this};  // A positive amount.

  VariableTable variables{this};
  Cached<double> p{variables, 0, "p", DeclBar, 0};
  Cached<double> b{variables, 1, "b", DeclBar, 0};
  Cached<double> f{variables, 2, "f", DeclBar, 0};
  Simple<double> q{variables, 3, "q", DeclBar, 0};
};

}  // namespace

const StudyFactory kLibraryStudy = kFactoryOf<KellyFractionStudy>;

}  // namespace studies

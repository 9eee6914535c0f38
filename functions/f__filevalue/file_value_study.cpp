#include "functions/function_study.h"
#include "runtime/calls/external_function.h"
#include "runtime/data/input.h"
#include "runtime/data/variable_table.h"
#include "runtime/host/external_libraries.h"
#include "runtime/nodes/closure_node.h"
#include "runtime/study/study_factory.h"
#include "runtime/support/to_int32.h"

namespace studies {
namespace {

/// One element of a rule file. Every evaluation reads the whole file anew through the list library,
/// so a file that is edited takes effect at once.
class FileValueStudy final : public FunctionStudy {
 public:
  FileValueStudy(StudyHost* host, std::uint64_t creationword, std::uint64_t flags)
      : FunctionStudy(host, creationword, flags) {
    studyflag = 0;
  }

  void Build() override {
    id.SetInitialExpression(
        KeepNode(ownednodes, MakeClosureValue(host, this, &FileValueStudy::NewList)));
  }

  void Start() override {
    BindLibrary(this, kListLibrary,  //
                Import(listnew, "ListN_New"), Import(listreadfile, "ListN_ReadFile"),
                Import(listget, "ListN_Get"), Import(listclear, "ListN_Clear"));
  }

  void CalcBar() override {
    listreadfile.CallInContext(id(), filepath().Characters());
    double& cell = ReturnCell();
    cell = listget.CallInContext(id(), ToInt32(element()));
    listclear.CallInContext(id());
  }

  const double* EvaluateAt(double x) override { return Evaluate(x, Bracket::Always); }

 private:
  double NewList(double /*barsback*/) { return listnew.CallInContext(); }

  ExternalFunction<double> listnew;
  ExternalFunction<std::int32_t> listreadfile;
  ExternalFunction<double> listget;
  ExternalFunction<std::int32_t> listclear;

  Input<StudyText> filepath{*this};
  Input<double> element{*this};  // Counted from 1.

  VariableTable variables{this};
  Simple<double> id{variables, 0, "id", DeclBar};  // Of the one list that this instance uses.
};

}  // namespace

const StudyFactory kLibraryStudy = kFactoryOf<FileValueStudy>;

}  // namespace studies

/*
 * Carries one evaluation of a function study from the caller's request to the number it gets back.
 * Evaluate adds the requested shift to the bars back, Calculate resolves the data number, opens
 * the host's evaluation where needed and runs CalcBar, and the result is then copied out of the
 * return cell.
 */
#include "functions/function_study.h"

#include "runtime/support/scope_exit.h"

namespace studies {

ReturnHolder* CreateReturnHolder(std::int32_t kind, StudyHost* host, void* study,
                                 std::uint64_t creationword, std::uint64_t flags) {
  return host->Services()->NewReturnHolder(kind, study, creationword, flags);
}

FunctionStudyBase::FunctionStudyBase(StudyHost* host, ReturnHolder* holder, DeclFlags flags)
    : StudyContext(host, flags),
      returnholder(holder),
      defaultdatanumber(host->DefaultDataNumber()) {}

void FunctionStudyBase::Prepare(bool on) {
  if (inputs.Count() != 0) returnholder->PrepareInputs(inputs.begin(), inputs.Count());
  NotifyAll(on);
}

ArgumentDescriptor* FunctionStudyBase::ArgumentDescriptor(std::uint32_t index) {
  return inputs.At(index)->SourceDescriptor();
}

ArgumentDescriptor* FunctionStudyBase::BarsBackDescriptor() { return DescriptorOf(barsbacksource); }

ArgumentDescriptor* FunctionStudyBase::DataNumberDescriptor() {
  return DescriptorOf(datanumbersource);
}

double FunctionStudyBase::BarsBack() const {
  return barsbacksource != nullptr ? *barsbacksource->ValueAt(0) : barsback;
}

std::int32_t FunctionStudyBase::DataNumber() const {
  return datanumbersource != nullptr ? *datanumbersource->ValueAt(0) : datanumber;
}

// Data number 1 gives index 0. Without a number, the host's default is read through the stored
// pointers at each call, so a later change to it is seen.
std::int32_t FunctionStudyBase::HolderIndex(std::int32_t number) const {
  if (number == kNoDataNumber) return **defaultdatanumber;
  return static_cast<std::int32_t>(std::int64_t{number} - 1);  // The lowest number wraps.
}

FunctionStudy::FunctionStudy(StudyHost* host, std::uint64_t creationword, std::uint64_t flags)
    : FunctionStudyBase(host, CreateReturnHolder(kNumberHolder, host, this, creationword, flags),
                        static_cast<DeclFlags>(flags)) {}

const double* FunctionStudy::Evaluate(double x, Bracket bracket) {
  Calculate(BarsBack() + x, bracket);
  // The copy keeps the caller's number apart from the return cell, which a later calculation may
  // overwrite.
  double* cell = resultring.Next();
  *cell = ReturnCell();
  return cell;
}

void FunctionStudy::Calculate(double offset, Bracket bracket) {
  const std::int32_t number = DataNumber();
  const std::int32_t index = HolderIndex(number);
  const bool bracketed = bracket == Bracket::Always || offset != 0.0 || number != kNoDataNumber;

  if (bracketed) host->BeginEvaluation(kPlainEvaluation, this, offset, number);
  // Set up only once BeginEvaluation has returned, so that each end has its begin; it also runs
  // when CalcBar throws.
  const ScopeExit end([&] {
    if (bracketed) host->EndEvaluation();
  });
  returnholder->SelectDataNumber(index);
  CalcBar();
}

}  // namespace studies
